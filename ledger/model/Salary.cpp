/*
 * Builds the salary and contribution-year objects with their child lists, looks years up, and
 * presets the salary flags for the two kinds of contract. The presets overwrite only some
 * properties, so the result depends on what was set before.
 */
#include "Salary.h"

namespace Lgdataspace {

TEmployeeContributionYear::TEmployeeContributionYear(TBasicDataObject* owner, int linkColumn,
                                                     bool bare)
    : TBasicDataObject(kClassId, owner, linkColumn)
{
    if (!bare)
        Months = &Attach(std::make_unique<TEmployeeContributionMonthsList>(this, 990));
}

// Compares every item, so the list needs no order; an empty list gives null, and of equal years
// the first one stays.
TEmployeeContributionYear* TEmployeeContributionYearsList::GetLastYear() const
{
    TEmployeeContributionYear* last = nullptr;
    for (int i = 0; i < GetCount(); ++i)
        if (auto* item = GetItem(i); !last || item->Year.GetValue() > last->Year.GetValue())
            last = item;
    return last;
}

TEmployeeContributionYear* TEmployeeContributionYearsList::FindYear(std::uint32_t year) const
{
    for (int i = 0; i < GetCount(); ++i)
        if (auto* item = GetItem(i); item->Year.GetValue() == year)
            return item;
    return nullptr;
}

TSalary::TSalary(TBasicDataObject* owner, int linkColumn, bool bare)
    : TBasicDataObject(kClassId, owner, linkColumn)
{
    if (!bare)
        Years = &Attach(std::make_unique<TEmployeeContributionYearsList>(this, 1003));
}

// Leaves EmploymentType, the rates, MidClass and Commuter as they are.
void TSalary::SetEmploymentContractDefaults()
{
    CostsMode.SetValue(cmFixed);
    TaxReduction.SetValue(true);
    for (TBooleanProperty* pays : {&PaysRetirement, &PaysDisability, &PaysSickness, &PaysHealth,
                                   &PaysAccidental, &PaysFgsp, &PaysFp})
        pays->SetValue(true);
    SkipTax.SetValue(false);
}

// Leaves EmploymentType, SkipTax and the retirement, disability, sickness, health and accidental
// flags untouched, so after the employment preset those five contributions stay on.
void TSalary::SetCivilContractDefaults()
{
    CostsMode.SetValue(cmByRate);
    for (TBooleanProperty* off : {&TaxReduction, &MidClass, &Commuter, &PaysFgsp, &PaysFp})
        off->SetValue(false);
}

} // namespace Lgdataspace
