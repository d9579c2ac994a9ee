#pragma once

#include "DateTime.h"

#include <QDate>
#include <QString>

class UiServices;

namespace Lgdataspace {
class TEmployeeContributionYear;
class TEmployeeContributionYearsList;
class TSalary;
} // namespace Lgdataspace

// The rules of the employee window that need no window: which salary settings apply to an
// employment type, the defaults a change of type brings, the settlement years added and
// deleted, and the date of birth a PESEL offers.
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
    // The month (1-12) the year's pay list opens on, as a book's months open: this month in this
    // year, else the last month with pay, else January.
    static int MonthAtHand(const Lgdataspace::TEmployeeContributionYear& year, QDate today);

    // The date of birth a PESEL carries (its first six digits, the month telling the century);
    // the empty date 0 when the text is no valid PESEL or names no real day.
    static TDateTime PeselBirthDate(const QString& pesel);
    // The date of birth once the PESEL became pesel: the PESEL's date when the shown date is
    // empty or is still the one offered last; a date typed otherwise stays.
    static TDateTime BirthDateAfterPesel(TDateTime shown, TDateTime offeredLast,
                                         const QString& pesel);

private:
    UiServices& FUi;
};
