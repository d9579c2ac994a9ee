/*
 * Rounds amounts to whole złoty by asking RoundCurrency for zero decimals.
 */
#include "Amounts.h"

namespace Lgdataspace {

Currency RoundToZloty(Currency value)
{
    return RoundCurrency(value, 0);
}

} // namespace Lgdataspace
