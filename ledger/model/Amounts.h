#pragma once

#include "Currency.h"

#include <cstdint>

// The amount arithmetic of the ledger's rules: products of amounts to the nearest ten-thousandth
// (halves to even), cents and whole złoty with halves away from zero.
namespace Lgdataspace {

// An amount written in złoty, for tables of statutory figures.
consteval Currency Pln(long double value)
{
    const long double scaled = value * 10000.0L;
    return Currency::FromRaw(static_cast<std::int64_t>(scaled + (scaled < 0 ? -0.5L : 0.5L)));
}

constexpr Currency operator+(Currency a, Currency b) { return Currency::FromRaw(a.Raw() + b.Raw()); }
constexpr Currency operator-(Currency a, Currency b) { return Currency::FromRaw(a.Raw() - b.Raw()); }
constexpr Currency operator-(Currency a) { return Currency::FromRaw(-a.Raw()); }
inline Currency& operator+=(Currency& a, Currency b) { return a = a + b; }
inline Currency& operator-=(Currency& a, Currency b) { return a = a - b; }
constexpr Currency MaxZero(Currency a) { return a.Raw() < 0 ? Currency() : a; }

// a × b to the nearest ten-thousandth, halves to even.
Currency CurrencyProduct(Currency a, Currency b);
// A rate given as a fraction becomes an amount (nearest ten-thousandth) before it multiplies.
Currency CurrencyProduct(Currency a, double rate);
// Halves away from zero.
Currency RoundToCents(Currency value);
Currency RoundToZloty(Currency value);
// The raw count divided by n, truncated toward zero.
Currency DividedBy(Currency value, std::int64_t n);

} // namespace Lgdataspace
