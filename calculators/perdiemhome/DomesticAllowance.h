#pragma once

#include "Currency.h"

#include <QString>

#include <cstdint>

// One domestic per-diem computation: the trip and the meals received free in, the amount due out.
struct CDomesticAllowance
{
    // 0 from 8 up to 12 hours, 1 over 12 up to 24, 2 more than 24 hours.
    std::uint8_t DurationKind = 0;
    std::int32_t WholeDays = 1; // with kind 2
    // After the whole days: 0 none, 1 up to 8 hours, 2 over 8 hours (kind 2).
    std::uint8_t LastDayKind = 0;
    bool OwnRate = false;
    Currency OwnDailyRate;
    bool Breakfast = false;
    bool Dinner = false;
    bool Supper = false;
    Currency Result; // 2 decimals
};

// The statutory daily rate, 45.00.
Currency DomesticAllowanceRate();
// The rate used: the own rate (its absolute value) or the statutory one.
Currency DomesticDailyRate(const CDomesticAllowance& allowance);
// Fills Result: the parts of the trip each rounded, less a share of the full daily rate for every
// counted day for free meals (breakfast 25 %, dinner 50 %, supper 25 %), never below 0. Every
// part and the deduction is the exact product rounded once to grosze, halves up.
void CalculateDomesticAllowance(CDomesticAllowance& allowance);
QString DomesticDurationText(const CDomesticAllowance& allowance);
QString DomesticMealsText(const CDomesticAllowance& allowance);
