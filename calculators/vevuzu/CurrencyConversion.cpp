#include "CurrencyConversion.h"

#include "Rounding.h"

void TCurrencyConversion::Convert(long double rate)
{
    if (!(rate > 0) || Denominator <= 0)
        return;
    const long double value = static_cast<long double>(Amount.ToDouble()) * rate / Denominator;
    Amount = FloatToCurr(RoundToDecimals(double(value), std::uint32_t(Decimals ? Decimals : 2)));
}

Currency TCurrencyConversion::ToPLN()
{
    Convert(Rate);
    return Amount;
}

Currency TCurrencyConversion::FromPLN()
{
    if (Rate > 0)
        Convert(static_cast<long double>(Denominator) / Rate * Denominator);
    return Amount;
}

int ResultDecimals(Currency value)
{
    return value.Raw() % 100 == 0 ? 2 : 4;
}
