#include "Currency.h"

#include "Exception.h"
#include "NumberUtils.h"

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

QString Currency::OutOfRangeMessage()
{
    return QStringLiteral("Wynik działania na kwotach wykracza poza zakres kwot, jakie program "
                          "może zapisać (do 922 337 203 685 477,5807).");
}

void Currency::RefuseOutOfRange()
{
    throw ERangeError(OutOfRangeMessage());
}

Currency FloatToCurr(double value)
{
    Currency result;
    if (!TryFloatToCurr(value, result)) {
        QString named = NumberInMessageText(value);
        named = std::isfinite(value) ? QStringLiteral("Liczba ") + named
                                     : named.left(1).toUpper() + named.mid(1);
        throw EConvertError(QStringLiteral("%1 nie jest kwotą, jaką program może zapisać "
                                           "(do 922 337 203 685 477,5807).")
                                .arg(named));
    }
    return result;
}

namespace {

using Wide = __int128;
using UnsignedWide = unsigned __int128;

// 10^(4 − decimals), decimals taken within 0..4: the counts one unit of the rounding holds.
std::int64_t Step(int decimals)
{
    std::int64_t step = 1;
    for (int i = decimals < 0 ? 0 : decimals; i < Currency::kDecimals; ++i)
        step *= 10;
    return step;
}

// numerator ÷ denominator rounded to a whole number. In magnitudes, so a half goes the same way
// on both sides; unsigned, so the lowest count and a product of two of them have one.
Wide RoundedQuotient(Wide numerator, Wide denominator, AmountRounding rounding)
{
    if (denominator == 0)
        Currency::RefuseOutOfRange();
    const bool negative = (numerator < 0) != (denominator < 0);
    const UnsignedWide n = numerator < 0 ? 0 - UnsignedWide(numerator) : UnsignedWide(numerator);
    const UnsignedWide d =
        denominator < 0 ? 0 - UnsignedWide(denominator) : UnsignedWide(denominator);
    UnsignedWide quotient = n / d;
    const UnsignedWide rest = n % d;
    bool up = false;
    switch (rounding) {
    case AmountRounding::HalfAwayFromZero:
        up = rest * 2 >= d;
        break;
    case AmountRounding::HalfEven:
        up = rest * 2 > d || (rest * 2 == d && (quotient & 1) != 0);
        break;
    case AmountRounding::TowardZero:
        break;
    case AmountRounding::AwayFromZero:
        up = rest != 0;
        break;
    }
    if (up)
        ++quotient;
    // Both operands are at most 2^126 in size here, so the quotient fits the signed type.
    return negative ? -Wide(quotient) : Wide(quotient);
}

} // namespace

Currency Currency::MulDiv(Currency amount, std::int64_t factor, std::int64_t divisor, int decimals,
                          AmountRounding rounding)
{
    const std::int64_t step = Step(decimals);
    return FromWide(RoundedQuotient(Wide(amount.FRaw) * factor, Wide(divisor) * step, rounding) *
                    step);
}

std::int64_t Currency::Units(int decimals, AmountRounding rounding) const
{
    return std::int64_t(RoundedQuotient(FRaw, Step(decimals), rounding));
}

Currency RoundCurrency(Currency amount, int decimals, AmountRounding rounding)
{
    return Currency::MulDiv(amount, 1, 1, decimals, rounding);
}

std::int64_t WholeQuotient(Currency dividend, Currency divisor, AmountRounding rounding)
{
    const Wide quotient = RoundedQuotient(dividend.Raw(), divisor.Raw(), rounding);
    if (quotient < INT64_MIN || quotient > INT64_MAX)
        Currency::RefuseOutOfRange();
    return std::int64_t(quotient);
}
