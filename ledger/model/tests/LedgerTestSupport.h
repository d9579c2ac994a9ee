#pragma once

#include "Currency.h"

#include <cstdint>

// Registers the ledger factory once per process and makes it the default.
void UseLedgerFactory();

// Amounts written as in the books: Amount(123.45) is 123.45 zł.
inline Currency Amount(double value)
{
    return FloatToCurr(value);
}
