#pragma once

#include <cstdint>
#include <span>

// Statutory figures change by year or by month: each rule keeps a table of rows ordered by the
// period from which they hold, and a row holds until the next row's period starts. The last row
// holds for every later period.
namespace Lgdataspace {

constexpr std::uint32_t PeriodStart(std::uint32_t year, std::uint32_t month = 1)
{
    return year * 100 + month;
}

// The row in force in the period; null before the first row.
template <typename Row> const Row* RowInForce(std::span<const Row> rows, std::uint32_t period)
{
    const Row* found = nullptr;
    for (const Row& row : rows) {
        if (row.From > period)
            break;
        found = &row;
    }
    return found;
}

// The row of exactly that year; null for a year without one.
template <typename Row> const Row* RowOfYear(std::span<const Row> rows, std::uint32_t year)
{
    for (const Row& row : rows)
        if (row.From == PeriodStart(year))
            return &row;
    return nullptr;
}

} // namespace Lgdataspace
