#pragma once

#include <cstdint>

// floor(|value| × 10^decimals + 0.5) / 10^decimals with the sign put back: halves round away
// from zero. The product is a double before the floor, so a value whose binary form lies just
// below a half rounds towards zero.
double RoundToDecimals(double value, std::uint32_t decimals);
