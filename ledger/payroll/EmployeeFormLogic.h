#pragma once

class UiServices;

namespace Lgdataspace {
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
