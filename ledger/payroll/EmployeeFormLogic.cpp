#include "EmployeeFormLogic.h"

#include "DateUtils.h"
#include "EmployeeContributionMonth.h"
#include "EmployeeContributionYear.h"
#include "MessageBoxes.h"
#include "Salary.h"

#include <memory>

using namespace Lgdataspace;
using namespace Qt::StringLiterals;

EmployeeFormLogic::EmployeeFormLogic(UiServices& ui) : FUi(ui)
{}

EmployeeFormLogic::SalaryControls EmployeeFormLogic::SalaryControlsFor(int employmentType)
{
    return {employmentType == TSalary::etEmploymentContract,
            employmentType == TSalary::etCivilContract};
}

void EmployeeFormLogic::ApplyEmploymentTypeDefaults(TSalary& salary)
{
    if (salary.EmploymentType.GetValue() == TSalary::etEmploymentContract)
        salary.SetEmploymentContractDefaults();
    else
        salary.SetCivilContractDefaults();
}

int EmployeeFormLogic::ProposedYear(const TEmployeeContributionYearsList& years, int currentYear)
{
    const TEmployeeContributionYear* last = years.GetLastYear();
    return last ? int(last->Year.GetValue()) + 1 : currentYear;
}

TEmployeeContributionYear* EmployeeFormLogic::AddYear(TEmployeeContributionYearsList& years,
                                                      int year) const
{
    if (years.GetLastYear() && years.FindYear(std::uint32_t(year))) {
        ErrorMsg(FUi, u"Rok %1 już istnieje."_s.arg(year));
        return nullptr;
    }
    auto* added = static_cast<TEmployeeContributionYear*>(
        years.AddItem(std::make_unique<TEmployeeContributionYear>()));
    added->SetInserted(true);
    added->Year.SetValue(std::uint32_t(year));
    return added;
}

bool EmployeeFormLogic::ConfirmDeleteYear() const
{
    return ConfirmMsg(FUi, u"Czy na pewno chcesz usunąć wybrany rok rozliczeniowy? Nie zaleca "
                           u"się dokonywać tej operacji o ile nie jest to rzeczywiście "
                           u"niezbędne!"_s);
}

EmployeeContributionMonthFormLogic::EmployeeContributionMonthFormLogic(UiServices& ui) : FUi(ui)
{}

Currency
EmployeeContributionMonthFormLogic::ShownGrossAmount(const TEmployeeContributionMonth& month)
{
    const TSalary* salary = month.GetSalary();
    return Currency::FromRaw(month.GrossAmount.GetValue() != 0 || !salary
                                 ? month.GrossAmount.GetValue()
                                 : salary->BaseSalary.GetValue());
}

TDateTime EmployeeContributionMonthFormLogic::ShownPaidDate(const TEmployeeContributionMonth& month)
{
    const TEmployeeContributionYear* year = month.GetYear();
    if (month.PaidDate.GetValue() != 0.0 || !year || year->Year.GetValue() == 0)
        return month.PaidDate.GetValue();
    return LastDayOfMonthOf(int(year->Year.GetValue()), int(month.Month.GetValue()));
}

Currency
EmployeeContributionMonthFormLogic::EmployeeSocialTotal(const TEmployeeContributionMonth& month)
{
    return Currency::FromRaw(month.Sickness.GetValue() + month.DisabilityEmployee.GetValue() +
                             month.RetirementEmployee.GetValue());
}

Currency
EmployeeContributionMonthFormLogic::EmployerSocialTotal(const TEmployeeContributionMonth& month)
{
    return Currency::FromRaw(month.Accidental.GetValue() + month.DisabilityEmployer.GetValue() +
                             month.RetirementEmployer.GetValue());
}

bool EmployeeContributionMonthFormLogic::ConfirmCalculation() const
{
    return ConfirmMsg(FUi, u"Ta operacja obliczy wynagrodzenie zatrudnionego za ten miesiąc "
                           u"opierając się na wprowadzonych parametrach. Kontynuować?"_s);
}
