#pragma once

#include "Currency.h"

#include <cstdint>
#include <functional>

// The monthly health contribution of a tax-book taxpayer (the owner or one partner) and its
// yearly settlement, computed from the book and the contributions records. Each function fills
// the record's results and Status; nothing is raised.
namespace Lgdataspace {

class TBook;
class TContributions;
class TEwBook;

struct THealthPrevPeriodData
{
    std::int32_t Year = 0;
    std::int32_t Month = 0;
    Currency Revenue;
    Currency Costs;
    Currency ExcludedAmount;
    Currency StockTakingAdjustment;
    bool IncludeStockTaking = false;
    Currency PaidSocialInsurance;
};

// Fills the month before the one computed where the open book does not hold it (the December
// before a January, the month before a book's first one); sets accepted when the figures are to
// be used.
using THealthPrevPeriodCallback = std::function<void(THealthPrevPeriodData& data, bool& accepted)>;

struct THealthContributionParams
{
    // Both set by the caller; not owned.
    TContributions* Contributions = nullptr;
    TBook* Book = nullptr;
    std::int32_t Month = 0;
    bool FirstInsuredMonth = false;
    Currency Revenue;
    Currency Costs;
    Currency ExcludedAmount;
    Currency StockTakingAdjustment;
    bool IncludeStockTaking = false;
    Currency Income;
    Currency PaidSocialInsurance;
    Currency CalculatedBasis;
    Currency UsedBasis;
    Currency CalculatedContribution;
    Currency DueContribution;
    // 1 computed; 2 the December figures were not accepted; 3 a year without rules; 4 a month
    // before the book's first; 5 no data of the month before; 6 partner not found.
    std::int32_t Status = 0;
    THealthPrevPeriodCallback OnGetPrevPeriodData;
};

struct TYearlyHealthContributionParams
{
    TContributions* Contributions = nullptr;
    TBook* Book = nullptr;
    std::int32_t FirstMonth = 1;
    std::int32_t LastMonth = 12;
    Currency Revenue;
    Currency Costs;
    Currency ExcludedAmount;
    Currency StockTakingAdjustment;
    bool IncludeStockTaking = false;
    Currency Income;
    Currency PaidSocialInsurance;
    Currency CalculatedBasis;
    Currency UsedBasis;
    Currency CalculatedContribution;
    Currency DueContribution;
    // 1 computed; 2 a year without rules; 3 partner not found.
    std::int32_t Status = 0;
};

// The monthly contribution of a lump-sum taxpayer: the amount of the revenue band.
struct TEwHealthContributionParams
{
    // Both set by the caller; not owned.
    TContributions* Contributions = nullptr;
    TEwBook* EwBook = nullptr;
    std::int32_t Month = 0;
    // Of the month.
    Currency Revenue;
    Currency ExcludedRevenue;
    Currency PaidSocialInsurance;
    Currency RevenueAfterDeductions;
    Currency Reserved;
    Currency Contribution;
    // 1 computed; 3 a year before the lump-sum rules; 5 a month before the record's first or
    // missing; 6 partner not found.
    std::int32_t Status = 0;
    // The revenue that chose the band: the year's revenue up to the month after the excluded
    // revenue and the social insurance paid, or the previous year's base when the
    // contributions record says so.
    Currency BandRevenue;
};

void CalcHealthContribution(THealthContributionParams& params);
void CalcYearlyHealthContribution(TYearlyHealthContributionParams& params);
void CalcLumpSumHealthContribution(TEwHealthContributionParams& params);

} // namespace Lgdataspace
