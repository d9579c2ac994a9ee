/*
 * Declares a membership test for vectors of 32-bit integers.
 */
#pragma once

#include <cstdint>
#include <vector>

bool ContainsValue(const std::vector<std::int32_t>& values, std::int32_t value);
