#pragma once

#include "LedgerValues.h"

#include <cstdint>

// Amounts of the ledger's statutory tables and the roundings its rules add.
namespace Lgdataspace {

// An amount written in złoty, for tables of statutory figures.
consteval Currency Pln(long double value)
{
    const long double scaled = value * 10000.0L;
    // amount-count: worked out while compiling, where a count past the reach is an error
    return Currency::FromRaw(static_cast<std::int64_t>(scaled + (scaled < 0 ? -0.5L : 0.5L)));
}

constexpr Currency MaxZero(Currency a)
{
    return a.Raw() < 0 ? Currency() : a;
}
// Halves away from zero.
Currency RoundToZloty(Currency value);

} // namespace Lgdataspace
