#pragma once

#include "Currency.h"
#include "DateTime.h"

class UiServices;

namespace Lgdataspace {
class TEmployeeContributionMonth;
class TEmployeeContributionYear;
class TEmployeeContributionYearsList;
class TSalary;
} // namespace Lgdataspace

// The rules of the employee window that need no window: which salary settings apply to an
// employment type, the defaults a change of type brings, and the settlement years added and
// deleted.
class EmployeeFormLogic
{
public:
    // The salary settings that apply to the type; the others are shown disabled.
    struct SalaryControls
    {
        bool CommuterAndMidClass = false; // an employment contract's
        bool RateCostsAndSkipTax = false; // a civil-law contract's
    };

    explicit EmployeeFormLogic(UiServices& ui);

    static SalaryControls SalaryControlsFor(int employmentType);
    // The defaults of the salary's (new) employment type.
    static void ApplyEmploymentTypeDefaults(Lgdataspace::TSalary& salary);
    // The year proposed for a new settlement year: the one after the last, else this year.
    static int ProposedYear(const Lgdataspace::TEmployeeContributionYearsList& years,
                            int currentYear);
    // The new settlement year, inserted; null, told, when the year is there already.
    Lgdataspace::TEmployeeContributionYear*
    AddYear(Lgdataspace::TEmployeeContributionYearsList& years, int year) const;
    bool ConfirmDeleteYear() const;

private:
    UiServices& FUi;
};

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
