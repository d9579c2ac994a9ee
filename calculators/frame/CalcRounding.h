#pragma once

#include "Currency.h"

#include <cstdint>

class ExactDecimal;

// The calculators' rounding of an amount: its exact decimal value, or that value divided by a
// whole divisor, rounded once to 0..4 decimals, halves away from zero: 16.665 gives 16.67 and
// 112.575 gives 112.58, figures a double would hold just below the half. A value beyond an
// amount's reach (or a divisor of 0) is refused as a sum past the reach is (ERangeError).
Currency RoundHalfUp(const ExactDecimal& value, int decimals);
Currency RoundHalfUp(const ExactDecimal& value, std::int64_t divisor, int decimals);
