/*
 * Decides what the asset window should do without touching any widget; the answers come from the
 * asset, the picker values and the user's replies. Questions go through the UiServices reference,
 * which must outlive this object. PickMode only asks and returns an action, so the caller applies
 * it and runs ClearForOneOff when told to. The date functions are pure and treat 0 as an empty
 * date.
 */
#include "FixedAssetFormLogic.h"

#include "FixedAsset.h"
#include "MessageBoxes.h"
#include "MonthBounds.h"
#include "UiServices.h"

#include <algorithm>
#include <string_view>

using namespace Lgdataspace;
using namespace Qt::StringLiterals;

namespace {

struct IncompleteCheck
{
    bool (*Lacks)(const TFixedAsset& asset);
    std::u16string_view Text;
};

// Table order is the order of the questions. The lambdas capture nothing, so they convert to plain
// function pointers and the table can be constexpr.
constexpr IncompleteCheck kIncompleteChecks[] = {
    {[](const TFixedAsset& a) { return a.Name.GetValue().isEmpty(); },
     u"Nie podano nazwy środka trwałego."},
    {[](const TFixedAsset& a) { return a.Symbol.GetValue().isEmpty(); },
     u"Nie podano symbolu KŚT."},
    {[](const TFixedAsset& a) { return a.AcquisitionDocument.GetValue().isEmpty(); },
     u"Nie określono dokumentu nabycia."},
    {[](const TFixedAsset& a) { return a.RegistrationDate.GetValue() == 0.0; },
     u"Nie podano daty wprowadzenia środka trwałego do ewidencji."},
    {[](const TFixedAsset& a) {
         // The date and the reason matter only once the asset is marked liquidated; lacking either
         // one raises this single question.
         return a.Liquidated.GetValue() &&
                (a.LiquidationDate.GetValue() == 0.0 || a.LiquidationReason.GetValue().isEmpty());
     },
     u"Jeżeli środek trwały uległ likwidacji (zbyciu) powinna zostać podana data i przyczyna "
     u"likwidacji (zbycia)."},
};

} // namespace

FixedAssetFormLogic::FixedAssetFormLogic(UiServices& ui) : FUi(ui)
{}

std::vector<QString> FixedAssetFormLogic::IncompleteData(const TFixedAsset& asset)
{
    std::vector<QString> questions;
    for (const IncompleteCheck& check : kIncompleteChecks)
        if (check.Lacks(asset))
            questions.push_back(
                QString::fromUtf16(check.Text.data(), qsizetype(check.Text.size())) +
                u" Na pewno kontynuować z niekompletnymi danymi?"_s);
    return questions;
}

bool FixedAssetFormLogic::ConfirmIncompleteData(const TFixedAsset& asset) const
{
    for (const QString& question : IncompleteData(asset))
        if (!ConfirmDoubtfulMsg(FUi, question))
            return false;
    return true;
}

// Compares the picked mode with the one still stored in the asset, so it must run before the
// controls are written back; afterwards a switch to one-off would look like no change.
FixedAssetFormLogic::ModePick FixedAssetFormLogic::PickMode(const TFixedAsset& asset, int mode,
                                                            int frequency) const
{
    if (!IsPeriodic(mode) && asset.DepreciationMode.GetValue() != TFixedAsset::dmOneOff) {
        if (asset.Years->GetActiveCount() > 0 &&
            !ConfirmDeleteMsg(FUi,
                              u"Przełączenie sposobu amortyzacji na jednorazową w sytuacji, gdy "
                              u"są już wprowadzone roczne plany amortyzacji dla tego środka "
                              u"trwałego, spowoduje ich usunięcie i zastąpienie jednorazowym "
                              u"rozliczeniem. Na pewno zachować to ustawienie?"_s))
            return {ModeAction::Revert, frequency};
        return {ModeAction::OneOff, 0};
    }
    // A periodic method needs a frequency, and ClearForOneOff leaves 0, so a switch back from
    // one-off starts as monthly.
    if (IsPeriodic(mode) && frequency == 0)
        return {ModeAction::Keep, int(TFixedAsset::dfMonthly)};
    return {ModeAction::Keep, frequency};
}

void FixedAssetFormLogic::ClearForOneOff(TFixedAsset& asset)
{
    asset.Years->MarkAllDeleted();
    asset.DepreciationFrequency.SetValue(0u);
    asset.DepreciationMultiplier.SetValue(1.0);
    asset.DepreciationRate.SetValue(0.0);
    asset.PreviousDepreciation.SetValue(Currency());
}

bool FixedAssetFormLogic::IsPeriodic(int mode)
{
    return mode != int(TFixedAsset::dmOneOff);
}

// With use on 10 March and registration on 5 March the later date counts, giving 30 April. An
// empty date is 0 and loses to a filled one.
TDateTime FixedAssetFormLogic::FirstWriteOffDate(const UseDates& dates)
{
    const TDateTime latest = std::max(dates.Use, dates.Registration);
    return latest == 0 ? 0 : LastDayOfNextMonth(latest);
}

TDateTime FixedAssetFormLogic::FollowDates(TDateTime firstWriteOff, const UseDates& before,
                                           const UseDates& after)
{
    // An empty first write-off is filled in regardless of the earlier dates. A date differing from
    // the one computed from before counts as the user's own.
    if (firstWriteOff != 0 && firstWriteOff != FirstWriteOffDate(before))
        return firstWriteOff;
    // If use moves from 10 March to 2 May, a first write-off of 30 April becomes 30 June. When
    // both dates are cleared, the present value stays.
    const TDateTime following = FirstWriteOffDate(after);
    return following != 0 ? following : firstWriteOff;
}
