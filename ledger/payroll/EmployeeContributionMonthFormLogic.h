#pragma once

#include "Currency.h"
#include "DateTime.h"

class UiServices;

namespace Lgdataspace {
class TEmployeeContributionMonth;
} // namespace Lgdataspace

// The rules of an employee's month window that need no window: what its fields show before the
// month was settled, the social insurance totals and the question before a calculation.
class EmployeeContributionMonthFormLogic
{
public:
    explicit EmployeeContributionMonthFormLogic(UiServices& ui);

    // The gross pay of the month, or the employee's base salary while none is entered.
    static Currency ShownGrossAmount(const Lgdataspace::TEmployeeContributionMonth& month);
    // The pay day of the month, or its last day while none is entered.
    static TDateTime ShownPaidDate(const Lgdataspace::TEmployeeContributionMonth& month);
    // Retirement, disability and sickness insurance the employee pays.
    static Currency EmployeeSocialTotal(const Lgdataspace::TEmployeeContributionMonth& month);
    // Retirement, disability and accident insurance the employer pays.
    static Currency EmployerSocialTotal(const Lgdataspace::TEmployeeContributionMonth& month);
    // A calculation replaces the month's figures: asked first.
    bool ConfirmCalculation() const;

private:
    UiServices& FUi;
};
