/*
 * Creates the windows on demand and hands each the services and the other windows it works with.
 * Every accessor passes its own slot of one shared Windows record to ProgramWindow, together with
 * the constructor's arguments. Because some arguments are accessors themselves, asking for one
 * window first makes those it depends on: PayrollWnd brings in EmployeeWnd, which brings in the
 * contribution year and month windows. These calls must not form a circle.
 */
#include "PayrollWindows.h"

#include "Book.h"
#include "EmployeeContributionMonthForm.h"
#include "EmployeeContributionYearForm.h"
#include "EmployeeForm.h"
#include "EwHealthContributionForm.h"
#include "EwZUSForm.h"
#include "HealthContributionForm.h"
#include "HealthPrevPeriodForm.h"
#include "PayrollForm.h"
#include "ProgramServices.h"
#include "ShellServices.h"
#include "YearlyHealthContributionForm.h"
#include "ZUSForm.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// One owning slot for each window; an empty slot means that the window is not made at the moment.
struct Windows
{
    std::unique_ptr<TZUSWnd> ZUS;
    std::unique_ptr<THealthContributionWnd> Health;
    std::unique_ptr<TYearlyHealthContributionWnd> YearlyHealth;
    std::unique_ptr<THealthPrevPeriodWnd> HealthPrevPeriod;
    std::unique_ptr<TEwZUSWnd> EwZUS;
    std::unique_ptr<TEwHealthContributionWnd> EwHealth;
    std::unique_ptr<TEmployeeContributionYearWnd> EmployeeContributionYear;
    std::unique_ptr<TEmployeeContributionMonthWnd> EmployeeContributionMonth;
    std::unique_ptr<TEmployeeWnd> Employee;
    std::unique_ptr<TPayrollWnd> Payroll;
};

// The record is a local static, so it comes into being at the first call and all the accessors
// share it.
Windows& Made()
{
    static Windows windows;
    return windows;
}

// Every book of the open data set.
std::unique_ptr<Lgdataspace::TBooksList> LoadAllBooks()
{
    auto books = std::make_unique<Lgdataspace::TBooksList>();
    books->Retrieve();
    return books;
}

} // namespace

THealthPrevPeriodWnd& HealthPrevPeriodWnd()
{
    // The loader is passed as a function, not as a finished list, so the books are read when the
    // window asks for them.
    return ProgramWindow(Made().HealthPrevPeriod, ShellUi(), &LoadAllBooks);
}

THealthContributionWnd& HealthContributionWnd()
{
    return ProgramWindow(Made().Health, ShellUi(), HealthPrevPeriodWnd());
}

TYearlyHealthContributionWnd& YearlyHealthContributionWnd()
{
    return ProgramWindow(Made().YearlyHealth, ShellUi());
}

TZUSWnd& ZUSWnd()
{
    return ProgramWindow(Made().ZUS, ShellUi(), HealthContributionWnd(),
                         YearlyHealthContributionWnd());
}

TEwHealthContributionWnd& EwHealthContributionWnd()
{
    return ProgramWindow(Made().EwHealth, ShellUi());
}

TEwZUSWnd& EwZUSWnd()
{
    return ProgramWindow(Made().EwZUS, ShellUi(), EwHealthContributionWnd());
}

TEmployeeContributionYearWnd& EmployeeContributionYearWnd()
{
    // The constructor of this window takes only a parent, so no services are passed.
    return ProgramWindow(Made().EmployeeContributionYear);
}

TEmployeeContributionMonthWnd& EmployeeContributionMonthWnd()
{
    return ProgramWindow(Made().EmployeeContributionMonth, ShellUi(), ProgramPrinting(),
                         ProgramCalendar());
}

TEmployeeWnd& EmployeeWnd()
{
    Windows& made = Made();
    // The slot is tested before ProgramWindow fills it, so the set-up below runs once for each
    // window made, not at each call.
    if (!made.Employee) {
        TEmployeeWnd& wnd =
            ProgramWindow(made.Employee, ShellUi(), ProgramPrinting(), ProgramCalendar(),
                          EmployeeContributionYearWnd(), EmployeeContributionMonthWnd());
        wnd.RunCalculator = [](bool civil) { RunProgramCalc(civil ? cvtCSalary : cvtLSalary); };
        // A calculator whose program is missing is not offered.
        const bool labor = ProgramCalcInstalled(cvtLSalary);
        const bool civil = ProgramCalcInstalled(cvtCSalary);
        // The menu's actions are found by object name, so these names must match the ones given
        // where the menu is built; findChild answers null for an unknown name.
        wnd.CalculatorsMenu->findChild<QAction*>(u"popLabor"_s)->setEnabled(labor);
        wnd.CalculatorsMenu->findChild<QAction*>(u"popCivil"_s)->setEnabled(civil);
        // One installed calculator is enough for the button: with labor true and civil false it is
        // enabled and only the civil entry is greyed out.
        wnd.BCalculator->setEnabled(labor || civil);
    }
    return *made.Employee;
}

TPayrollWnd& PayrollWnd()
{
    return ProgramWindow(Made().Payroll, ShellUi(), ProgramPrinting(), ProgramSignaturePrompts(),
                         EmployeeWnd());
}
