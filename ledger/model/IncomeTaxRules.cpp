#include "IncomeTaxRules.h"

#include "Amounts.h"
#include "PeriodTables.h"

#include <iterator>

namespace Lgdataspace {

namespace {

using enum TaxReducingRule;

// PIT act art. 27(1) in the wording of each period. In the advances of 2017-2021 the reducing
// amount holds only while the income of the year so far stays within the threshold (art. 27(1b)
// as then in force); the upper band's base amount is the lower band's whole tax. 17.75 % and
// 548.30 apply to the advances computed from 1 October 2019, so from September's (Dz.U. 2019
// poz. 1835 art. 6(3)); 12 % and 3,600 to those from the advance for June 2022 (Dz.U. 2022
// poz. 1265).
constexpr ProgressiveScaleRow kProgressiveScale[] = {
    {0, Pln(85528), Pln(0.18), Pln(0.32), Pln(14839.02), Pln(556.02), AskedOrAddedAbove},
    {PeriodStart(2017), Pln(85528), Pln(0.18), Pln(0.32), Pln(15395.04), Pln(556.02),
     LowerBandWhenAsked},
    {PeriodStart(2019, 9), Pln(85528), Pln(0.1775), Pln(0.32), Pln(15181.22), Pln(548.30),
     LowerBandWhenAsked},
    {PeriodStart(2020), Pln(85528), Pln(0.17), Pln(0.32), Pln(14539.76), Pln(525.12),
     LowerBandWhenAsked},
    {PeriodStart(2022), Pln(120000), Pln(0.17), Pln(0.32), Pln(15300), Pln(5100), LowerBandOnly},
    {PeriodStart(2022, 6), Pln(120000), Pln(0.12), Pln(0.32), Pln(10800), Pln(3600), LowerBandOnly},
};

constexpr Currency kLinearRate = Pln(0.19);

struct ReliefBand
{
    Currency To; // included; the band starts above the previous band's end
    Currency Rate;
    Currency Offset;
};

struct ReliefScale
{
    Currency Lowest;
    ReliefBand Bands[2];
};

struct MiddleClassReliefRow
{
    std::uint32_t From;
    std::uint32_t Until;
    Currency Divisor; // the lower scale rate the relief is grossed up by
    ReliefScale Yearly;
    ReliefScale Monthly;
};

constexpr MiddleClassReliefRow kMiddleClassRelief[] = {
    {PeriodStart(2022, 1),
     PeriodStart(2022, 5),
     Pln(0.17),
     {Pln(68412), {{Pln(102588), Pln(0.0668), Pln(-4566)}, {Pln(133692), Pln(-0.0735), Pln(9829)}}},
     {Pln(5701),
      {{Pln(8549), Pln(0.0668), Pln(-380.50)}, {Pln(11141), Pln(-0.0735), Pln(819.08)}}}},
};

struct HealthDeductionCapRow
{
    std::uint32_t From;
    Currency Cap;
};

// PIT act art. 26(1)(2)(b) and (13a), from the advance for June 2022, which deducts what was
// paid since January (Dz.U. 2022 poz. 1265); the earlier advances of 2022 deduct nothing. The
// cap of a year is announced for that year only: a year after the last row keeps its cap until
// a row is added.
constexpr HealthDeductionCapRow kHealthDeductionCap[] = {
    {PeriodStart(2022, 6), Pln(8700)}, {PeriodStart(2023), Pln(10200)},
    {PeriodStart(2024), Pln(11600)},   {PeriodStart(2025), Pln(12900)},
    {PeriodStart(2026), Pln(14100)},
};

Currency Relief(Currency revenue, std::uint32_t year, std::uint32_t month,
                ReliefScale MiddleClassReliefRow::*scale)
{
    const std::uint32_t period = PeriodStart(year, month);
    for (const auto& row : kMiddleClassRelief) {
        if (period < row.From || period > row.Until)
            continue;
        const ReliefScale& bands = row.*scale;
        if (revenue < bands.Lowest)
            return {};
        for (const ReliefBand& band : bands.Bands) {
            if (revenue > band.To)
                continue;
            // The product is rounded to the grosz before the constant is taken off, where the
            // statute's formula rounds only the relief; kept as the books have computed it (a
            // few grosze apart at most).
            const Currency part = TimesRate(revenue, band.Rate);
            return ScaledToCents(part + band.Offset, Currency::kScale, row.Divisor.Raw());
        }
        return {};
    }
    return {};
}

} // namespace

const ProgressiveScaleRow& ProgressiveScaleFor(std::uint32_t year, std::uint32_t month)
{
    return *RowInForce<ProgressiveScaleRow>(kProgressiveScale, PeriodStart(year, month));
}

Currency CalcProgressiveTax(Currency income, std::uint32_t year, std::uint32_t month,
                            bool applyTaxReducingAmount)
{
    if (income <= Currency())
        return {};
    const ProgressiveScaleRow& row = ProgressiveScaleFor(year, month);
    const bool lowerBand = income <= row.Threshold;
    Currency tax;
    if (lowerBand) {
        tax = TimesRate(income, row.LowerRate);
    } else {
        tax = TimesRate(income - row.Threshold, row.UpperRate) + row.UpperBase;
    }
    switch (row.Rule) {
    case AskedOrAddedAbove:
        if (lowerBand && applyTaxReducingAmount)
            tax -= row.ReducingAmount;
        else if (!lowerBand && !applyTaxReducingAmount)
            tax += row.ReducingAmount;
        break;
    case LowerBandWhenAsked:
        if (lowerBand && applyTaxReducingAmount)
            tax -= row.ReducingAmount;
        break;
    case LowerBandOnly:
        if (lowerBand)
            tax -= row.ReducingAmount;
        break;
    }
    return MaxZero(tax);
}

Currency CalcLinearTax(Currency income)
{
    if (income <= Currency())
        return {};
    return TimesRate(income, kLinearRate);
}

Currency CalcMiddleClassRelief(Currency revenue, std::uint32_t year, std::uint32_t month)
{
    return Relief(revenue, year, month, &MiddleClassReliefRow::Yearly);
}

Currency CalcMonthlyMiddleClassRelief(Currency revenue, std::uint32_t year, std::uint32_t month)
{
    return Relief(revenue, year, month, &MiddleClassReliefRow::Monthly);
}

Currency LimitLinearTaxHealthDeduction(Currency paid, std::uint32_t year, std::uint32_t month)
{
    const auto* row =
        RowInForce<HealthDeductionCapRow>(kHealthDeductionCap, PeriodStart(year, month));
    if (!row)
        return {};
    return paid > row->Cap ? row->Cap : paid;
}

} // namespace Lgdataspace
