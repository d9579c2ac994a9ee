/*
 * Computes products, shares and roundings of amounts, with the product and the division done in
 * one MulDiv call.
 */
#include "ModelAmounts.h"

Currency MultiplyAmounts(Currency a, Currency b, int decimals)
{
    return Currency::MulDiv(a, b.Raw(), Currency::kScale, decimals,
                            AmountRounding::HalfAwayFromZero);
}

Currency ShareOfAmount(Currency amount, Currency part, Currency whole, int decimals)
{
    // Checked first because whole is the divisor below.
    if (whole == Currency())
        return {};
    return Currency::MulDiv(amount, part.Raw(), whole.Raw(), decimals,
                            AmountRounding::HalfAwayFromZero);
}

Currency RoundAmount(Currency amount, int decimals)
{
    return RoundCurrency(amount, decimals);
}
