/*
 * Converts an amount in place, so a second call starts from the converted amount.
 */
#include "CurrencyConversion.h"

#include "InvoicingHelpers.h"

Currency TCurrencyConversion::ToPLN()
{
    Amount = ProportionalAmount(Amount, Decimals, Rate, Denominator);
    return Amount;
}

Currency TCurrencyConversion::FromPLN()
{
    Amount = InverseProportionalAmount(Amount, Decimals, Rate, Denominator);
    return Amount;
}

int ResultDecimals(Currency value)
{
    // Raw counts ten-thousandths: 23.6155 is 236155, remainder 55, so 4.
    return value.Raw() % 100 == 0 ? 2 : 4;
}
