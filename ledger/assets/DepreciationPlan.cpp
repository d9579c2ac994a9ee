/*
 * Decides when the years of an asset's depreciation plan may be added, deleted or recalculated,
 * and converts a month's amount between the model and the grid's text. Each operation finishes its
 * checks and questions before it changes anything, so a refusal or a cancelled prompt leaves the
 * plan as it was. The year and the start month are asked for through callbacks, while messages go
 * through the services given at construction.
 */
#include "DepreciationPlan.h"

#include "Amounts.h"
#include "FixedAsset.h"
#include "MessageBoxes.h"
#include "NumberUtils.h"

using namespace Lgdataspace;
using namespace Qt::StringLiterals;

namespace {

int YearOf(double date)
{
    return DecodeDate(date).Year;
}

} // namespace

DepreciationPlan::DepreciationPlan(UiServices& ui) : FUi(ui)
{}

TDepreciationYear* DepreciationPlan::AddYear(TFixedAsset& asset, const YearPrompt& askYear) const
{
    // An asset with nothing left to write off raises a doubt that the user may confirm; unbooked
    // amounts, tested next, stop the addition outright.
    if (asset.GetRemainingValue() <= Currency() &&
        !ConfirmDoubtfulMsg(FUi,
                            u"Środek trwały został już najwyraźniej całkowicie umorzony. Na pewno "
                            u"dodać kolejny rok?"_s))
        return nullptr;
    if (!asset.Years->IsFullyBooked()) {
        ErrorMsg(FUi, u"Nie można dodać kolejnego roku amortyzacji jeśli w dotychczasowych latach "
                      u"nie są zaksięgowane wszystkie niezerowe kwoty umorzeń."_s);
        return nullptr;
    }
    const int minYear = YearOf(asset.UseDate.GetValue());
    const TDepreciationYear* last = asset.Years->GetLastYear();
    // A plan that ends in 2023 proposes 2024, and an empty plan proposes the year in which
    // depreciation starts. The lowest year comes from the date of use in both cases.
    const std::optional<int> year =
        last ? askYear(false, minYear, int(last->Year.GetValue()) + 1)
             : askYear(true, minYear, YearOf(asset.DepreciationStart.GetValue()));
    if (!year)
        return nullptr;
    // The prompt may return a year other than the proposed one, so a duplicate is caught here,
    // before a new year object exists.
    if (asset.Years->FindYear(std::uint32_t(*year))) {
        ErrorMsg(FUi, u"Plan amortyzacji zawiera już rok %1."_s.arg(*year));
        return nullptr;
    }
    // The list takes ownership of the new year; the pointer kept here and returned to the caller
    // does not own it.
    auto* added = static_cast<TDepreciationYear*>(
        asset.Years->AddItem(std::make_unique<TDepreciationYear>()));
    added->SetInserted(true);
    added->Year.SetValue(std::uint32_t(*year));
    added->CalculateMonths(false, 0);
    return added;
}

bool DepreciationPlan::DeleteYear(TFixedAsset& asset, TDepreciationYear& year) const
{
    if (!ConfirmDeleteMsg(FUi,
                          u"Czy na pewno chcesz usunąć wybrany rok amortyzacji? Nie zaleca się "
                          u"dokonywać tej operacji o ile nie jest to rzeczywiście niezbędne!"_s))
        return false;
    asset.Years->MarkDeleted(&year);
    return true;
}

bool DepreciationPlan::Recalculate(TDepreciationYear& year, const StartMonthPrompt& askMonth) const
{
    TFixedAsset* asset = year.GetAsset();
    // Compared by address: the object itself has to be the plan's last year. A year that belongs
    // to no asset gets the same refusal.
    if (!asset || asset->Years->GetLastYear() != &year) {
        ErrorMsg(FUi, u"Możliwe jest przeliczenie tylko ostatniego wprowadzonego do ewidencji roku "
                      u"amortyzacji."_s);
        return false;
    }
    for (int i = 0; i < asset->Years->GetCount(); ++i) {
        const TDepreciationYear* other = asset->Years->GetItem(i);
        if (other != &year && other->IsNotDeleted() && !other->Months->IsFullyBooked()) {
            ErrorMsg(FUi, u"Nie można dokonać przeliczenia jeśli w którymś z poprzednich lat "
                          u"występują niezaksięgowane niezerowe kwoty amortyzacji."_s);
            return false;
        }
    }
    const std::optional<int> start = askMonth();
    if (!start)
        return false;
    // Months before the start do not matter: with a start of 7, a booked June passes, while a
    // booked July refuses the whole recalculation.
    for (int i = 0; i < year.Months->GetCount(); ++i) {
        const TDepreciationMonth* month = year.Months->GetItem(i);
        if (month->IsNotDeleted() && int(month->Month.GetValue()) >= *start &&
            month->Booked.GetValue()) {
            ErrorMsg(FUi, u"Nie można dokonać przeliczenia jeśli którykolwiek z miesięcy, których "
                          u"ono dotyczy został oznaczony jako zaksięgowany."_s);
            return false;
        }
    }
    year.CalculateMonths(true, std::uint32_t(*start));
    return true;
}

QString DepreciationAmountText(const TDepreciationMonth& month)
{
    return CurrencyToText(month.Amount.GetValue(), 2, true, false);
}

void ReadDepreciationMonth(TDepreciationMonth& month, const QString& amountText, bool booked)
{
    // Rounding comes before storing, so the model holds what the grid shows with its two decimals.
    month.Amount.SetValue(RoundToCents(TextToCurrency(amountText)));
    month.Booked.SetValue(booked);
}

std::optional<Currency> MostDepreciationOf(const TDepreciationMonth& month)
{
    // Climbs from the month to its list, its year and its asset; a gap on the way means that no
    // limit can be given.
    const auto* months = dynamic_cast<const TDepreciationMonthsList*>(month.Owner());
    const TDepreciationYear* year = months ? months->GetYear() : nullptr;
    const TFixedAsset* asset = year ? year->GetAsset() : nullptr;
    if (!asset || !asset->Years)
        return std::nullopt;
    // The month's own year is among the asset's: the last of them is never missing.
    const Currency planned =
        asset->Years->GetLastYear()->GetCumulativeDepreciation() - month.Amount.GetValue();
    // The month's own amount is already out of the sum: with a value of 1200, 1100 planned in all
    // and 100 of it in this month, the limit is 200.
    return MaxZero(asset->GetDepreciableValue() - planned);
}
