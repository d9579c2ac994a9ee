#pragma once

#include "DataVersions.h"
#include "LedgerClassIds.h"
#include "ObjectList.h"
#include "Properties.h"

namespace Lgdataspace {

// One month of the owner's social-insurance and health contributions and tax advance.
class TContributionMonth : public TBasicDataObject
{
public:
    explicit TContributionMonth(TBasicDataObject* owner = nullptr, int linkColumn = 0,
                                bool bare = false, bool referential = false);

    TUnsignedIntegerProperty Month{this, 0, 762};
    TCurrencyProperty PaidSocial{this, {}, 763};
    TCurrencyProperty Health{this, {}, 764};
    // 0: computed automatically.
    TCurrencyProperty TaxAdvance{this, {}, 765};
    TCurrencyProperty ExtraAmount{this, {}, 766};
    TUnsignedIntegerProperty ContributionsId{this, 0, 767};
    TCurrencyProperty PaidHealth{this, {}, 768, Sign(DataVersion::LG830VAR22)};
};

class TContributionMonthsList
    : public TItemsListBase<TContributionMonth, kContributionMonthClass, 37>
{
public:
    // Starts with the twelve months.
    explicit TContributionMonthsList(TBasicDataObject* owner = nullptr, int linkColumn = 0);
    // The first month not marked deleted with that number; null when none.
    TContributionMonth* FindMonth(std::uint32_t month) const;
    // Deletes every month, then adds months 1 to 12, each marked to be inserted.
    void ResetMonths();
};

// The year's income-tax rules of the company or of one partner, with its twelve months.
class TContributions : public TBasicDataObject
{
public:
    explicit TContributions(TBasicDataObject* owner = nullptr, int linkColumn = 0,
                            bool bare = false, bool referential = false);

    // 1 progressive scale, 2 flat tax.
    TUnsignedIntegerProperty TaxMode{this, 1, 782};
    TBooleanProperty UseTaxFreeAmount{this, true, 783};
    TBooleanProperty IncludeLoss{this, false, 784};
    TCurrencyProperty Loss{this, {}, 785};
    // 0 not applied, 1 monthly, 2 at the end of the year.
    TUnsignedIntegerProperty MidClassMode{this, 0, 786, Sign(DataVersion::LG800VAR22)};
    // 1 the previous year's revenue, 2 the current year's.
    TUnsignedIntegerProperty HealthBaseMode{this, 2, 787, Sign(DataVersion::LG1200VR26)};
    TCurrencyProperty HealthPrevYearBase{this, {}, 788, Sign(DataVersion::LG1200VR26)};

    // Owned; null for a bare object.
    TContributionMonthsList* Months = nullptr;
};

} // namespace Lgdataspace
