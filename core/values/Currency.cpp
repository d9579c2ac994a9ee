#include "Currency.h"

#include "Exception.h"

#include <QString>

#include <cfenv>
#include <cmath>
#include <cstdint>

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

void Currency::RefuseOutOfRange()
{
    throw ERangeError(QStringLiteral("Wynik działania na kwotach wykracza poza zakres kwot, jakie "
                                     "program może zapisać (do 922 337 203 685 477,5807)."));
}

Currency FloatToCurr(double value)
{
    Currency result;
    if (!TryFloatToCurr(value, result))
        throw EConvertError(
            QStringLiteral("%1 is not a valid currency value").arg(value, 0, 'g', 17));
    return result;
}

Currency RoundCurrency(Currency amount, int decimals)
{
    __int128 step = 1;
    for (int i = decimals < 0 ? 0 : decimals; i < Currency::kDecimals; ++i)
        step *= 10;
    // In magnitudes, so a half goes away from zero on both sides.
    const __int128 raw = amount.Raw();
    const __int128 magnitude = raw < 0 ? -raw : raw;
    __int128 rounded = (magnitude + step / 2) / step * step;
    // A count rounded up past the largest amount stays a whole step below it.
    const __int128 limit = raw < 0 ? -__int128(INT64_MIN) : __int128(INT64_MAX);
    if (rounded > limit)
        rounded -= step;
    return Currency::FromRaw(std::int64_t(raw < 0 ? -rounded : rounded));
}
