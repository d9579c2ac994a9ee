#include "MonthBounds.h"

namespace Lgdataspace {

TDateTime FirstDayOf(int year, int month)
{
    return EncodeDate(year, month, 1);
}

TDateTime LastDayOf(int year, int month)
{
    return EncodeDate(year, month, DaysInAMonth(year, month));
}

} // namespace Lgdataspace
