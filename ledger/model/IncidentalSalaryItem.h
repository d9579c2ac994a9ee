/*
 * Models an extra salary item as one amount with a yes/no flag for each base it can count in, and
 * a list that totals such items base by base. The sums differ in the flag they look at, which
 * SumWhere receives as a pointer to the member.
 */
#pragma once

#include "Currency.h"
#include "ObjectList.h"
#include "Properties.h"

#include <cstdint>

namespace Lgdataspace {

// One further salary item of a month (sick pay, a bonus) with the bases it counts in.
class TIncidentalSalaryItem : public TBasicDataObject
{
public:
    // The same 49 stands in the list's template argument below, in kIncidentalSalaryItemClass and
    // in the factory's table; the four must agree.
    static constexpr std::uint16_t kClassId = 49;
    explicit TIncidentalSalaryItem(TBasicDataObject* owner = nullptr, int linkColumn = 0,
                                   bool bare = false);

    TVarcharProperty Title{this, {}, 1052};
    TCurrencyProperty Amount{this, {}, 1053};
    TBooleanProperty InRetirementBase{this, true, 1054};
    TBooleanProperty InDisabilityBase{this, true, 1055};
    TBooleanProperty InHealthBase{this, true, 1056};
    TBooleanProperty InTaxBase{this, true, 1057};
    TUnsignedIntegerProperty MonthId{this, 0, 1058};
    // The flags from here on start false and carry a data version sign, while the four above start
    // true: an item left at its defaults counts for retirement, disability, health and tax only.
    TBooleanProperty InAccidentalBase{this, false, 1059, "LG800VAR22"};
    TBooleanProperty InSicknessBase{this, false, 1060, "LG800VAR22"};
    TBooleanProperty InFpBase{this, false, 1061, "LG800VAR22"};
    TBooleanProperty InFgspBase{this, false, 1062, "LG800VAR22"};
    TBooleanProperty InMidClassBase{this, false, 1063, "LG800VAR22"};
};

// Sums of the amounts of the items not marked deleted.
class TIncidentalSalaryItemsList : public TItemsListBase<TIncidentalSalaryItem, 49, 44>
{
public:
    using TItemsListBase::TItemsListBase;

    virtual Currency SumAllItems() const;
    virtual Currency SumRetirementItems() const;
    virtual Currency SumDisabilityItems() const;
    virtual Currency SumAccidentalItems() const;
    virtual Currency SumSicknessItems() const;
    virtual Currency SumFpItems() const;
    virtual Currency SumFgspItems() const;
    virtual Currency SumHealthItems() const;
    virtual Currency SumTaxItems() const;
    virtual Currency SumMidClassItems() const;

private:
    Currency SumWhere(TBooleanProperty TIncidentalSalaryItem::*flag) const;
};

} // namespace Lgdataspace
