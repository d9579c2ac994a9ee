#include "Currency.h"

#include "Exception.h"

#include <QString>

#include <cfenv>
#include <cmath>

bool TryFloatToCurr(double value, Currency& out)
{
    const double scaled = value * static_cast<double>(Currency::kScale);
    // 2^63 is exactly representable; anything at or beyond it does not fit the count.
    if (!(scaled >= -9223372036854775808.0 && scaled < 9223372036854775808.0))
        return false;
    // nearbyint follows the rounding mode, which is round-half-even unless someone changed it.
    const int savedMode = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double rounded = std::nearbyint(scaled);
    std::fesetround(savedMode);
    if (!(rounded < 9223372036854775808.0))
        return false;
    out = Currency::FromRaw(static_cast<std::int64_t>(rounded));
    return true;
}

Currency FloatToCurr(double value)
{
    Currency result;
    if (!TryFloatToCurr(value, result))
        throw EConvertError(
            QStringLiteral("%1 is not a valid currency value").arg(value, 0, 'g', 17));
    return result;
}
