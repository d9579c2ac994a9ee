#include "HealthContributionRules.h"

#include "Amounts.h"
#include "LedgerValues.h"
#include "OwnerContributions.h"
#include "PeriodTables.h"

#include <iterator>

namespace Lgdataspace {

namespace {

// The minimum basis is the minimum wage of the year (75 % of it in 2025); January belongs to
// the contribution year that began the February before. First year 2022: January still under
// the former rules, 75 % of the average wage of Q4 2021 (6,221.04).
// clang-format off
constexpr HealthContributionYearRules kHealthContributionYears[] = {
    {PeriodStart(2022), Pln(4665.78), Pln(3010), Pln(3010), Pln(3010), Pln(3010), Pln(3010),
     false, false},
    {PeriodStart(2023), {}, Pln(3010), Pln(3490), Pln(3010), Pln(3490), Pln(3490), false, true},
    {PeriodStart(2024), {}, Pln(3490), Pln(4242), Pln(3490), Pln(4242), Pln(4242), false, true},
    {PeriodStart(2025), {}, Pln(4242), Pln(3499.50), Pln(4242), Pln(3499.50), Pln(3499.50), true,
     true},
    {PeriodStart(2026), {}, Pln(3499.50), Pln(4806), Pln(3499.50), Pln(4806), Pln(4806), true,
     true},
};
// clang-format on

struct LumpSumHealthRow
{
    std::uint32_t From;
    // Up to 60,000, up to 300,000 and above: 60 %, 100 % and 180 % of the average wage of the
    // last quarter of the year before, times 9 %.
    Currency Amounts[3];
};

constexpr LumpSumHealthRow kLumpSumHealth[] = {
    {PeriodStart(2022), {Pln(335.94), Pln(559.89), Pln(1007.81)}},
    {PeriodStart(2023), {Pln(376.16), Pln(626.93), Pln(1128.48)}},
    {PeriodStart(2024), {Pln(419.46), Pln(699.11), Pln(1258.39)}},
    {PeriodStart(2025), {Pln(461.66), Pln(769.43), Pln(1384.97)}},
    {PeriodStart(2026), {Pln(498.35), Pln(830.58), Pln(1495.04)}},
};

constexpr Currency kLumpSumBandLimits[] = {Pln(60000), Pln(300000)};

} // namespace

const HealthContributionYearRules* HealthContributionYear(std::int32_t year)
{
    if (year <= 0)
        return nullptr;
    return RowOfYear<HealthContributionYearRules>(kHealthContributionYears, std::uint32_t(year));
}

Currency HealthContributionRate(std::uint32_t taxMode)
{
    return taxMode == 1 ? kFullHealthContributionRate : Pln(0.049);
}

Currency HealthContributionOf(Currency basis, Currency rate)
{
    return TimesRate(basis, rate);
}

Currency LumpSumHealthContribution(std::int32_t year, Currency revenue)
{
    const auto* row =
        year > 0 ? RowInForce<LumpSumHealthRow>(kLumpSumHealth, PeriodStart(std::uint32_t(year)))
                 : nullptr;
    if (!row)
        return {};
    std::size_t band = 0;
    while (band < std::size(kLumpSumBandLimits) && revenue > kLumpSumBandLimits[band])
        ++band;
    return row->Amounts[band];
}

Currency LumpSumHealthRevenue(const TContributions& contributions, Currency revenueSoFar)
{
    if (contributions.HealthBaseMode.GetValue() == 1)
        return contributions.HealthPrevYearBase.GetValue();
    return revenueSoFar;
}

} // namespace Lgdataspace
