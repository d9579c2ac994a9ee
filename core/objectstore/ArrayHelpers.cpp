/*
 * Searches front to back, so the values need no order.
 */
#include "ArrayHelpers.h"

#include <algorithm>

bool ContainsValue(const std::vector<std::int32_t>& values, std::int32_t value)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}
