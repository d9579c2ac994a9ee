#pragma once

#include "Currency.h"

#include <QString>

#include <cstdint>

namespace Vartaxcalc {
struct CForeignTripCountry;
}

// One foreign per-diem computation: the trip and the meals received free in, the amount due out.
struct CAbroadAllowance
{
    // 0 up to 8 hours, 1 over 8 up to 12, 2 over 12 up to 24, 3 more than 24 hours.
    std::uint8_t DurationKind = 3;
    std::int32_t WholeDays = 1; // with kind 3
    // After the whole days: 0 none, 1 up to 8 hours, 2 over 8 up to 12, 3 over 12 (kind 3).
    std::uint8_t LastDayKind = 0;
    bool OwnRate = false;
    Currency OwnDailyRate;
    const Vartaxcalc::CForeignTripCountry* Country = nullptr; // lent
    bool Breakfast = false;
    bool Dinner = false;
    bool Supper = false;
    Currency Result; // in the country's currency, 2 decimals
};

// The daily rate used: the own rate (its absolute value) or the country's.
Currency AbroadDailyRate(const CAbroadAllowance& allowance);
// Fills Result: the parts of the trip each rounded, less a share of the whole for free meals
// (breakfast 15 %, dinner and supper 30 % each), never below 0. Every part and the deduction is
// the exact product or quotient rounded once to grosze, halves up.
void CalculateAbroadAllowance(CAbroadAllowance& allowance);
// "do 8 godzin", ..., or the full days followed by the last day ("2 pełne doby + 1 niepełna
// doba ponad 8 do 12 godz.").
QString AbroadDurationText(const CAbroadAllowance& allowance);
// The meals received, "śniadanie (15%)+obiad (30%)", or "brak".
QString AbroadMealsText(const CAbroadAllowance& allowance);
