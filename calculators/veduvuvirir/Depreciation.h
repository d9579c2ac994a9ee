#pragma once

#include "CommonContainer.h"
#include "Currency.h"

#include <cstdint>

namespace Vartaxcalc {

// One year of a depreciation schedule.
struct CAnnualDeprec
{
    std::int32_t Year = 0;
    Currency Yearly;
    Currency Monthly;
    std::int32_t Months = 0;
    Currency Remaining; // after this year: the previous remainder less Yearly
};

// The schedule's rows in year order.
class CDeprecTable : public CommonContainer<CAnnualDeprec>
{
};

} // namespace Vartaxcalc

// What a schedule is drawn up from.
struct CDeprecInput
{
    std::uint8_t Method = 0; // 0 straight-line, 1 declining-balance
    double InitialValue = 0; // 2 decimals
    double Rate = 0;         // yearly, as a fraction
    double Multiplier = 1;   // 4 decimals, above 0
    std::int32_t StartMonth = 1;
    std::int32_t StartYear = 0;
    Vartaxcalc::CDeprecTable* Schedule = nullptr; // lent, receives the rows
};

// Appends the schedule's rows to the input's table. The first year takes its share of months
// from the start month; a later year in which less than one yearly amount is left writes it off
// over the months it needs. Declining-balance holds while its amount is not below the
// straight-line one and goes on straight-line from the year it would be. A year whose amount
// rounds to 0.00 writes off what is left, so every schedule ends. Every amount is in whole grosze,
// computed in exact decimal and rounded once.
void CalculateDepreciation(const CDeprecInput& input);
