/*
 * Declares the level between a salary and its contribution months. A month climbs from its list to
 * this year, then through the years list to the salary.
 */
#pragma once

#include "EmployeeContributionMonth.h"

namespace Lgdataspace {

// The twelve contribution months of one calendar year of a salary.
class TEmployeeContributionYear : public TBasicDataObject
{
public:
    static constexpr std::uint16_t kClassId = 47;
    explicit TEmployeeContributionYear(TBasicDataObject* owner = nullptr, int linkColumn = 0,
                                       bool bare = false);

    // Calculate takes the period's rules and the yearly cap from this number.
    TUnsignedIntegerProperty Year{this, 0, 1002};
    TUnsignedIntegerProperty SalaryId{this, 0, 1003};
    TEmployeeContributionMonthsList* Months = nullptr;
};

// The 47 must equal the item's kClassId.
class TEmployeeContributionYearsList : public TItemsListBase<TEmployeeContributionYear, 47, 42>
{
public:
    using TItemsListBase::TItemsListBase;
    virtual TEmployeeContributionYear* GetLastYear() const;
    virtual TEmployeeContributionYear* FindYear(std::uint32_t year) const;
};

} // namespace Lgdataspace
