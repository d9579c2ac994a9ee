#pragma once

#include "Currency.h"

// One conversion of an amount at a rate for Denominator units.
struct TCurrencyConversion
{
    Currency Amount;
    int Decimals = 0; // 0 means 2
    double Rate = 0;
    int Denominator = 0;

    // Amount × Rate / Denominator, rounded half away from zero; unchanged without a positive
    // rate and denominator.
    Currency ToPLN();
    // Amount × Denominator / Rate.
    Currency FromPLN();

private:
    void Convert(long double rate);
};

// 2 for an amount of at most two decimal places, else 4.
int ResultDecimals(Currency value);
