#pragma once

#include "Currency.h"

#include <QString>

#include <functional>
#include <optional>

class UiServices;

namespace Lgdataspace {
class TDepreciationMonth;
class TDepreciationYear;
class TFixedAsset;
} // namespace Lgdataspace

// The depreciation plan of one asset as its tab edits it: adding the first or the next year,
// deleting a year and recalculating the unbooked months of the last year. The amounts come
// from the model's TDepreciationYear::CalculateMonths; this class decides when it may run.
class DepreciationPlan
{
public:
    // The year dialog: the lowest year it offers and the year it proposes; nothing when the
    // user cancels. first is true for the plan's first year.
    using YearPrompt = std::function<std::optional<int>(bool first, int minYear, int proposed)>;
    // The month a recalculation starts from (1 to 12); nothing when the user cancels.
    using StartMonthPrompt = std::function<std::optional<int>()>;

    explicit DepreciationPlan(UiServices& ui);

    // The new year, already computed; null when refused or cancelled (the plan is unchanged).
    Lgdataspace::TDepreciationYear* AddYear(Lgdataspace::TFixedAsset& asset,
                                            const YearPrompt& askYear) const;
    // Asks first; false when the user declines.
    bool DeleteYear(Lgdataspace::TFixedAsset& asset, Lgdataspace::TDepreciationYear& year) const;
    // False when refused or cancelled; the months are unchanged then.
    bool Recalculate(Lgdataspace::TDepreciationYear& year, const StartMonthPrompt& askMonth) const;

private:
    UiServices& FUi;
};

// The grid of one plan year's months: amount with two decimals, booked mark.
QString DepreciationAmountText(const Lgdataspace::TDepreciationMonth& month);
// An unreadable amount is 0; amounts are rounded to whole grosze, halves away from zero.
void ReadDepreciationMonth(Lgdataspace::TDepreciationMonth& month, const QString& amountText,
                           bool booked);
// The most a plan month may write off: the asset's value less what the plan writes off in its
// other months and what was written off before the record; never below zero. Nothing for a
// month of no asset's plan.
std::optional<Currency> MostDepreciationOf(const Lgdataspace::TDepreciationMonth& month);
