#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

// The library's 32-bit integer arithmetic. Sums and differences are taken in 64 bits and
// their low 32 bits kept, so a result outside the 32-bit range wraps instead of being undefined.
namespace shapemath::detail {

constexpr std::int32_t Low32(std::int64_t value) noexcept
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

constexpr std::int32_t Add(std::int32_t a, std::int64_t b) noexcept
{
    return Low32(a + b);
}

constexpr std::int32_t Sub(std::int32_t a, std::int32_t b) noexcept
{
    return Low32(std::int64_t{a} - b);
}

// |a - b|, the plain distance between two coordinates.
constexpr std::int32_t Distance(std::int32_t a, std::int32_t b) noexcept
{
    const std::int64_t d = std::int64_t{a} - b;
    return Low32(d < 0 ? -d : d);
}

// Truncation toward zero into a 64-bit integer, low 32 bits kept. Values no 64-bit integer
// holds (NaN, infinities, huge numbers) give 0 or saturate rather than being undefined.
inline std::int32_t Truncated(double value) noexcept
{
    if (std::isnan(value))
        return 0;
    constexpr double kLimit = 9223372036854775808.0; // 2^63
    if (value >= kLimit)
        return Low32(std::numeric_limits<std::int64_t>::max());
    if (value < -kLimit)
        return Low32(std::numeric_limits<std::int64_t>::min());
    return Low32(static_cast<std::int64_t>(value));
}

// Add 0.5 and truncate toward zero: 2.5 -> 3, -2.5 -> -2, -0.7 -> 0.
inline std::int32_t Rounded(double value) noexcept
{
    return Truncated(value + 0.5);
}

} // namespace shapemath::detail
