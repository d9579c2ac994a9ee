#pragma once

#include "Currency.h"

#include <cstdint>

// The health-contribution figures of each year from 2022: minimum and first-month bases, what
// the basis leaves out, and the lump-sum taxpayers' amounts by revenue band. Contributions are
// whole grosze, halves away from zero.
namespace Lgdataspace {

class TContributions;

struct HealthContributionYearRules
{
    std::uint32_t From; // PeriodStart of the year
    // January of the first year pays on a fixed basis under the former rules; zero in later
    // years, whose January is computed on the December before.
    Currency FixedJanuaryBasis;
    Currency FirstInsuredJanuaryBasis;
    Currency FirstInsuredBasis;
    Currency MinimumJanuaryBasis;
    Currency MinimumBasis;
    // Each settled month's part of the yearly minimum basis.
    Currency YearlyMinimumBasis;
    // The monthly basis leaves out the revenue excluded from it.
    bool ExcludedAmountSubtracted;
    // A stock-taking difference counts whatever its sign; otherwise only an increase in stock.
    bool StockTakingEitherSign;
};

// Null for a year without rules (before 2022 or after the last published year).
const HealthContributionYearRules* HealthContributionYear(std::int32_t year);

// 9 % on the progressive scale (tax mode 1), 4.9 % otherwise.
Currency HealthContributionRate(std::uint32_t taxMode);
inline constexpr Currency kFullHealthContributionRate = Currency::FromRaw(900);
// The basis times the rate in whole grosze.
Currency HealthContributionOf(Currency basis, Currency rate);

// A lump-sum taxpayer's monthly contribution for the band of the revenue (after the excluded
// revenue and the social insurance paid); a year after the last row pays that row's amounts,
// a year before 2022 nothing.
Currency LumpSumHealthContribution(std::int32_t year, Currency revenue);
// The revenue that chooses the band: the previous year's when the contributions record says so
// (HealthBaseMode 1, HealthPrevYearBase), otherwise the year's revenue so far.
Currency LumpSumHealthRevenue(const TContributions& contributions, Currency revenueSoFar);

} // namespace Lgdataspace
