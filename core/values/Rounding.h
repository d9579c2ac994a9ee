#pragma once

#include "Currency.h"

#include <cstdint>
#include <vector>

// floor(|value| × 10^decimals + 0.5) / 10^decimals with the sign put back: halves round away
// from zero. The product is a double before the floor, so a value whose binary form lies just
// below a half rounds towards zero.
double RoundToDecimals(double value, std::uint32_t decimals);
// A shown amount rounds as the Currency it came from (RoundCurrency).
double RoundToDecimals(DisplayDouble, std::uint32_t) = delete;

double AbsValue(double value);
// The largest element; 0 for an empty list. A list of negatives gives its largest negative.
double MaxOf(std::vector<double> values);
