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

// Fills the December before a January; sets accepted when the figures are to be used.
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

void CalcHealthContribution(THealthContributionParams& params);
void CalcYearlyHealthContribution(TYearlyHealthContributionParams& params);

} // namespace Lgdataspace
