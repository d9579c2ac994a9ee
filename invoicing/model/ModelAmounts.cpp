#include "ModelAmounts.h"

namespace {

using Wide = __int128;

// numerator ÷ denominator in ten-thousandths, rounded to a multiple of 10^(4 - decimals).
Currency Quotient(Wide numerator, Wide denominator, int decimals)
{
    if (denominator == 0)
        return {};
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    Wide step = 1;
    for (int i = decimals; i < 4; ++i)
        step *= 10;
    const Wide d = denominator * step;
    const Wide magnitude = numerator < 0 ? -numerator : numerator;
    Wide units = (magnitude + d / 2) / d;
    if (numerator < 0)
        units = -units;
    return Currency::FromWide(units * step);
}

} // namespace

Currency MultiplyAmounts(Currency a, Currency b, int decimals)
{
    return Quotient(Wide(a.Raw()) * b.Raw(), 10000, decimals);
}

Currency ShareOfAmount(Currency amount, Currency part, Currency whole, int decimals)
{
    return Quotient(Wide(amount.Raw()) * part.Raw(), whole.Raw(), decimals);
}

Currency RoundAmount(Currency amount, int decimals)
{
    return RoundCurrency(amount, decimals);
}
