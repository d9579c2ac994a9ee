/*
 * Small helpers for doubles: decimal rounding on the magnitude, absolute value and maximum.
 */
#include "Rounding.h"

#include <algorithm>
#include <cmath>

// 1.005 at two decimals gives 1.00, since its product is 100.49999999999999.
double RoundToDecimals(double value, std::uint32_t decimals)
{
    const double p = std::pow(10.0, static_cast<double>(decimals));
    const volatile double product = std::fabs(value) * p; // a double, not a wider register
    const double result = std::floor(product + 0.5) / p;
    return std::signbit(value) ? -result : result;
}

double AbsValue(double value)
{
    return std::fabs(value);
}

double MaxOf(std::vector<double> values)
{
    // max_element returns end() for an empty list, which must not be dereferenced.
    if (values.empty())
        return 0.0;
    return *std::max_element(values.begin(), values.end());
}
