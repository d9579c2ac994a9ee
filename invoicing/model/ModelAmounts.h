#pragma once

#include "Currency.h"

// Exact products and shares of amounts, rounded halves away from zero.

// a × b to the given decimals (0 to 4).
Currency MultiplyAmounts(Currency a, Currency b, int decimals);
// amount × part ÷ whole to the given decimals; 0 when whole is 0.
Currency ShareOfAmount(Currency amount, Currency part, Currency whole, int decimals);
// An amount rounded to the given decimals (0 to 4).
Currency RoundAmount(Currency amount, int decimals);
