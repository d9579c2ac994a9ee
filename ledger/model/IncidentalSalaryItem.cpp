/*
 * Adds up the amounts of incidental salary items, either all of them or those flagged for one
 * particular base. The public sums differ only in the flag they hand to one shared loop, so an
 * item counts in as many sums as it has flags set.
 */
#include "IncidentalSalaryItem.h"

#include "Amounts.h"

namespace Lgdataspace {

TIncidentalSalaryItem::TIncidentalSalaryItem(TBasicDataObject* owner, int linkColumn, bool)
    : TBasicDataObject(kClassId, owner, linkColumn)
{}

// Takes a pointer to the flag member to test; null means no test. With items of 100 (flagged), 50
// (not flagged) and 30 (flagged but deleted), the flagged sum is 100 and the full sum 150. An
// empty list gives zero.
Currency TIncidentalSalaryItemsList::SumWhere(TBooleanProperty TIncidentalSalaryItem::*flag) const
{
    Currency total;
    for (int i = 0; i < GetCount(); ++i) {
        const TIncidentalSalaryItem* item = GetItem(i);
        if (!item->Deleted() && (!flag || (item->*flag).GetValue()))
            total += item->Amount.GetValue();
    }
    return total;
}

Currency TIncidentalSalaryItemsList::SumAllItems() const
{
    return SumWhere(nullptr);
}
Currency TIncidentalSalaryItemsList::SumRetirementItems() const
{
    return SumWhere(&TIncidentalSalaryItem::InRetirementBase);
}
Currency TIncidentalSalaryItemsList::SumDisabilityItems() const
{
    return SumWhere(&TIncidentalSalaryItem::InDisabilityBase);
}
Currency TIncidentalSalaryItemsList::SumAccidentalItems() const
{
    return SumWhere(&TIncidentalSalaryItem::InAccidentalBase);
}
Currency TIncidentalSalaryItemsList::SumSicknessItems() const
{
    return SumWhere(&TIncidentalSalaryItem::InSicknessBase);
}
Currency TIncidentalSalaryItemsList::SumFpItems() const
{
    return SumWhere(&TIncidentalSalaryItem::InFpBase);
}
Currency TIncidentalSalaryItemsList::SumFgspItems() const
{
    return SumWhere(&TIncidentalSalaryItem::InFgspBase);
}
Currency TIncidentalSalaryItemsList::SumHealthItems() const
{
    return SumWhere(&TIncidentalSalaryItem::InHealthBase);
}
Currency TIncidentalSalaryItemsList::SumTaxItems() const
{
    return SumWhere(&TIncidentalSalaryItem::InTaxBase);
}
Currency TIncidentalSalaryItemsList::SumMidClassItems() const
{
    return SumWhere(&TIncidentalSalaryItem::InMidClassBase);
}

} // namespace Lgdataspace
