#pragma once

#include "Currency.h"

#include <cstdint>

// The income-tax figures of each tax year: the progressive scale with its thresholds and
// tax-reducing amounts, the linear rate, the 2022 relief for middle incomes and the cap of the
// health contribution that a linear taxpayer may deduct. No state; amounts in, amount out.
namespace Lgdataspace {

// How a scale row applies its tax-reducing amount.
enum class TaxReducingRule
{
    // Subtracted in the lower band when asked; without it the upper band adds it back.
    AskedOrAddedAbove,
    // Subtracted in the lower band only, and only when asked; the upper band has none.
    LowerBandWhenAsked,
    // Always subtracted in the lower band; already part of the upper band's base amount.
    LowerBandOnly,
};

struct ProgressiveScaleRow
{
    std::uint32_t From; // PeriodStart
    Currency Threshold;
    Currency LowerRate;
    Currency UpperRate;
    Currency UpperBase; // the tax of the lower band's whole width
    Currency ReducingAmount;
    TaxReducingRule Rule;
};

const ProgressiveScaleRow& ProgressiveScaleFor(std::uint32_t year, std::uint32_t month);

// Never negative; 0 for an income that is not above 0.
Currency CalcProgressiveTax(Currency income, std::uint32_t year, std::uint32_t month,
                            bool applyTaxReducingAmount);
Currency CalcLinearTax(Currency income);
// The relief on the revenue summed from the start of the year.
Currency CalcMiddleClassRelief(Currency revenue, std::uint32_t year, std::uint32_t month);
// The relief on one month's revenue.
Currency CalcMonthlyMiddleClassRelief(Currency revenue, std::uint32_t year, std::uint32_t month);
// The part of the health contributions paid in the year so far that a linear taxpayer may deduct
// in the advance for the month.
Currency LimitLinearTaxHealthDeduction(Currency paid, std::uint32_t year, std::uint32_t month);

} // namespace Lgdataspace
