#pragma once

#include "Currency.h"

// One conversion of an amount at a rate for Denominator units.
struct TCurrencyConversion
{
    Currency Amount;
    int Decimals = 0; // 0 means 2
    double Rate = 0;
    int Denominator = 0;

    // Amount × Rate / Denominator in exact decimal (the rate as the decimals it was typed or
    // published with, not its binary neighbour), rounded once to Decimals, halves away from
    // zero; unchanged without a positive rate and denominator. Throws EConvertError for a result
    // beyond an amount's range.
    Currency ToPLN();
    // Amount × Denominator / Rate, rounded as ToPLN.
    Currency FromPLN();
};

// 2 for an amount of at most two decimal places, else 4.
int ResultDecimals(Currency value);
