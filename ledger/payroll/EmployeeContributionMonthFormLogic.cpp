/*
 * Works out what a month's window shows from the month record and, where that holds nothing yet,
 * from the salary or year it belongs to. The functions on a month only read it and keep no state;
 * the services passed to the constructor serve the confirmation question alone.
 */
#include "EmployeeContributionMonthFormLogic.h"

#include "DateUtils.h"
#include "EmployeeContributionMonth.h"
#include "EmployeeContributionYear.h"
#include "MessageBoxes.h"
#include "Salary.h"

using namespace Lgdataspace;
using namespace Qt::StringLiterals;

EmployeeContributionMonthFormLogic::EmployeeContributionMonthFormLogic(UiServices& ui) : FUi(ui)
{}

Currency
EmployeeContributionMonthFormLogic::ShownGrossAmount(const TEmployeeContributionMonth& month)
{
    const TSalary* salary = month.GetSalary();
    // A zero gross counts as not entered: with a base salary of 5000, gross 0 shows 5000 and gross
    // 4800 shows 4800. Without a salary the zero itself is returned.
    return month.GrossAmount.GetValue() != Currency() || !salary ? month.GrossAmount.GetValue()
                                                                 : salary->BaseSalary.GetValue();
}

TDateTime EmployeeContributionMonthFormLogic::ShownPaidDate(const TEmployeeContributionMonth& month)
{
    const TEmployeeContributionYear* year = month.GetYear();
    // A date of 0 means no pay day. Without a year, or with year number 0, no last day can be
    // worked out, so that 0 is returned.
    if (month.PaidDate.GetValue() != 0.0 || !year || year->Year.GetValue() == 0)
        return month.PaidDate.GetValue();
    // Month 2 of 2024 gives 29 February 2024.
    return LastDayOfMonthOf(int(year->Year.GetValue()), int(month.Month.GetValue()));
}

Currency
EmployeeContributionMonthFormLogic::EmployeeSocialTotal(const TEmployeeContributionMonth& month)
{
    return month.Sickness.GetValue() + month.DisabilityEmployee.GetValue() +
           month.RetirementEmployee.GetValue();
}

Currency
EmployeeContributionMonthFormLogic::EmployerSocialTotal(const TEmployeeContributionMonth& month)
{
    return month.Accidental.GetValue() + month.DisabilityEmployer.GetValue() +
           month.RetirementEmployer.GetValue();
}

bool EmployeeContributionMonthFormLogic::ConfirmCalculation() const
{
    return ConfirmMsg(FUi, u"Ta operacja obliczy wynagrodzenie zatrudnionego za ten miesiąc "
                           u"opierając się na wprowadzonych parametrach. Kontynuować?"_s);
}
