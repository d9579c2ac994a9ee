/*
 * Builds a year's contribution settings together with the twelve months they own.
 */
#include "OwnerContributions.h"

namespace Lgdataspace {

// The bare flag is unnamed because a month owns no list; it is accepted so that the factory's Make
// fits this class too.
TContributionMonth::TContributionMonth(TBasicDataObject* owner, int linkColumn, bool,
                                       bool referential)
    : TBasicDataObject(kContributionMonthClass, owner, linkColumn, referential)
{}

TContributionMonthsList::TContributionMonthsList(TBasicDataObject* owner, int linkColumn)
    : TItemsListBase(owner, linkColumn)
{
    ResetMonths();
}

TContributionMonth* TContributionMonthsList::FindMonth(std::uint32_t month) const
{
    for (int i = 0; i < GetCount(); ++i) {
        TContributionMonth* item = GetItem(i);
        if (item && item->IsNotDeleted() && item->Month == month)
            return item;
    }
    return nullptr;
}

void TContributionMonthsList::ResetMonths()
{
    // Marking comes before adding, or the new months would be marked too. FindMonth skips marked
    // ones and so finds the new set.
    MarkAllDeleted();
    for (std::uint32_t month = 1; month <= 12; ++month) {
        auto item = std::make_unique<TContributionMonth>();
        item->SetInserted(true);
        item->Month.SetValue(month);
        AddItem(std::move(item));
    }
}

TContributions::TContributions(TBasicDataObject* owner, int linkColumn, bool bare, bool referential)
    : TBasicDataObject(kContributionsClass, owner, linkColumn, referential)
{
    // 767 is the number of TContributionMonth::ContributionsId, the column that ties a month to
    // its year.
    if (!bare)
        Months = &Attach(std::make_unique<TContributionMonthsList>(this, 767));
}

} // namespace Lgdataspace
