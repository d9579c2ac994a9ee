/*
 * Holds the decisions of the employee window that need no controls: which salary fields a contract
 * type allows, which year and month to offer, and which birth date follows from a PESEL number.
 * Most functions are static and work from their arguments; adding a year and confirming a deletion
 * also use the services to show messages.
 */
#include "EmployeeFormLogic.h"

#include "EmployeeContributionYear.h"
#include "IdentifierCheck.h"
#include "MessageBoxes.h"
#include "MonthAtStart.h"
#include "Salary.h"

#include <memory>

using namespace Lgdataspace;
using namespace Qt::StringLiterals;

EmployeeFormLogic::EmployeeFormLogic(UiServices& ui) : FUi(ui)
{}

EmployeeFormLogic::SalaryControls EmployeeFormLogic::SalaryControlsFor(int employmentType)
{
    // At most one of the two flags is set; a type that is neither contract turns both off.
    return {employmentType == TSalary::etEmploymentContract,
            employmentType == TSalary::etCivilContract};
}

void EmployeeFormLogic::ApplyEmploymentTypeDefaults(TSalary& salary)
{
    // Every type other than the employment contract gets the civil contract defaults.
    if (salary.EmploymentType.GetValue() == TSalary::etEmploymentContract)
        salary.SetEmploymentContractDefaults();
    else
        salary.SetCivilContractDefaults();
}

int EmployeeFormLogic::ProposedYear(const TEmployeeContributionYearsList& years, int currentYear)
{
    const TEmployeeContributionYear* last = years.GetLastYear();
    // A last year of 2024 proposes 2025; an empty list proposes the current year.
    return last ? int(last->Year.GetValue()) + 1 : currentYear;
}

TEmployeeContributionYear* EmployeeFormLogic::AddYear(TEmployeeContributionYearsList& years,
                                                      int year) const
{
    if (years.GetLastYear() && years.FindYear(std::uint32_t(year))) {
        ErrorMsg(FUi, u"Rok %1 już istnieje."_s.arg(year));
        return nullptr;
    }
    // The list takes ownership of the new year, and the pointer returned is only borrowed from it.
    auto* added = static_cast<TEmployeeContributionYear*>(
        years.AddItem(std::make_unique<TEmployeeContributionYear>()));
    added->SetInserted(true);
    added->Year.SetValue(std::uint32_t(year));
    return added;
}

bool EmployeeFormLogic::ConfirmDeleteYear() const
{
    return ConfirmDeleteMsg(FUi,
                            u"Czy na pewno chcesz usunąć wybrany rok rozliczeniowy? Nie zaleca "
                            u"się dokonywać tej operacji o ile nie jest to rzeczywiście "
                            u"niezbędne!"_s);
}

int EmployeeFormLogic::MonthAtHand(const TEmployeeContributionYear& year, QDate today)
{
    // One entry for each calendar month, January at index 0, all without entries at first. Missing
    // months or a missing list therefore count as empty.
    std::vector<MonthAtStart> months(12, MonthAtStart{true, false, true});
    for (int i = 0; year.Months && i < year.Months->GetCount(); ++i) {
        const TEmployeeContributionMonth* month = year.Months->GetItem(i);
        const std::uint32_t number = month->Month.GetValue();
        // Deleted months and those with zero gross do not count as entries. The range check also
        // keeps number - 1 within the twelve elements.
        if (month->IsNotDeleted() && number >= 1 && number <= 12 &&
            month->GetGrossTotal() != Currency())
            months[number - 1].HasEntries = true;
    }
    return StartMonth(months, int(year.Year.GetValue()), today, 0);
}

TDateTime EmployeeFormLogic::PeselBirthDate(const QString& pesel)
{
    const std::optional<QString> digits = IdentifierDigits(TIdentifierKind::Pesel, pesel);
    if (!digits || !IsValidIdentifier(TIdentifierKind::Pesel, *digits))
        return 0;
    const auto number = [&](int at) { return digits->mid(at, 2).toInt(); };
    // Each century adds 20 to the month: 1900s from 1, 2000s from 21, ... 1800s from 81.
    const int coded = number(2);
    // A coded month of 12 gives 1900 and December, 32 gives 1900 + 100 * 1 = 2000 and 32 % 20 =
    // 12, and 81 gives 1800 and January.
    const int century = coded > 80 ? 1800 : 1900 + 100 * (coded / 20);
    TDateTime date = 0;
    // A coded month such as 20 leaves month 0, and a day may not exist in its month; both end as
    // 0, meaning no date.
    if (!TryEncodeDate(century + number(0), coded % 20, number(4), date))
        return 0;
    return date;
}

TDateTime EmployeeFormLogic::BirthDateAfterPesel(TDateTime shown, TDateTime offeredLast,
                                                 const QString& pesel)
{
    const TDateTime offered = PeselBirthDate(pesel);
    // A date that is neither empty nor the one offered last was entered by the user and stays. A
    // date offered before is replaced when the number changes, but a number without a valid date
    // leaves it as shown.
    if (offered == 0 || (shown != 0 && shown != offeredLast))
        return shown;
    return offered;
}
