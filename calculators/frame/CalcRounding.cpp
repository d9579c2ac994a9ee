#include "CalcRounding.h"

#include <cmath>
#include <limits>

// The rule depends on the extended precision of x87 long double: with only 53 bits the product
// of 16.665 and 100 would already fall below the half.
static_assert(std::numeric_limits<long double>::digits >= 64,
              "RoundHalfUp needs an 80-bit long double");

double RoundHalfUp(double value, int decimals)
{
    const long double scale = std::pow(10.0L, decimals);
    const long double p = static_cast<long double>(value) * scale + 0.5L;
    return std::floor(static_cast<double>(p)) / static_cast<double>(scale);
}
