// The payroll list: its rows, archival search, editing and closing.
#include "DateTime.h"
#include "Employee.h"
#include "EmployeeContributionMonthForm.h"
#include "EmployeeContributionYearForm.h"
#include "EmployeeForm.h"
#include "EmployeesFrm.h"
#include "LedgerTestSupport.h"
#include "ListFrameTestSupport.h"
#include "MonthBounds.h"
#include "Payroll.h"
#include "PayrollForm.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace Lgdataspace;
using namespace Qt::StringLiterals;

namespace {

// Members are initialised in order of declaration, so the year and month windows stand before the
// employee window that takes them, and that one before FWnd. FUi, FPrinting, FCalendar and
// FSignature come from the base fixture and exist by then.
class PayrollList : public RecordListTest
{
protected:
    // The list owns the new employee, so the reference holds only while FPayroll keeps it.
    // Everyone is called Jan, hence names such as "Kowalski Jan" in the rows.
    TEmployee& Add(const QString& last, const QString& street, bool archival)
    {
        auto* e =
            static_cast<TEmployee*>(FPayroll.Employees->AddItem(std::make_unique<TEmployee>()));
        e->FirstName.SetAsString(u"Jan"_s);
        e->LastName.SetAsString(last);
        e->Street.SetAsString(street);
        e->Archival.SetValue(archival);
        return *e;
    }
    TEmployeeContributionYearWnd FYearWnd;
    TEmployeeContributionMonthWnd FMonthWnd{FUi, FPrinting, FCalendar};
    TEmployeeWnd FEmployeeWnd{FUi, FPrinting, FCalendar, FYearWnd, FMonthWnd};
    TPayrollWnd FWnd{FUi, FPrinting, FSignature, FEmployeeWnd};
    TPayroll FPayroll;
};

TEST_F(PayrollList, ArchivalSearchAndEditing)
{
    Add(u"Kowalski"_s, u"Długa"_s, false);
    TEmployee& former = Add(u"Nowak"_s, u"Krótka"_s, true);
    FWnd.ExternalObject = &FPayroll;
    FWnd.UpdateControls(2);
    TEmployeesFrame& frame = *FWnd.EmployeesFrame;
    // Two employees were added, but the archival one is hidden until CBShowArchival is ticked.
    ASSERT_EQ(frame.GetCount(), 1);
    EXPECT_EQ(Cell(*frame.ListView, 0, 1), u"Kowalski Jan"_s);
    EXPECT_EQ(Cell(*frame.ListView, 0, 5), u"umowa o pracę"_s);
    frame.CBShowArchival->click();
    ASSERT_EQ(frame.GetCount(), 2);

    // The lower-case phrase has to find "Kowalski", so the search ignores case. A hit shows as a
    // check mark on the row.
    frame.ESearchPhrase->setText(u"kowal"_s);
    frame.SBSearchItemClick();
    EXPECT_TRUE(frame.ListView->Items().Items(0).GetChecked());
    // Field 1 searches the street: "krót" occurs in "Krótka" of row 1 and in neither name.
    frame.CBSearchField->setCurrentIndex(1);
    frame.ESearchPhrase->setText(u"krót"_s);
    frame.SBSearchItemClick();
    EXPECT_TRUE(frame.ListView->Items().Items(1).GetChecked());
    SaveScreenshot(FWnd, u"PayrollWnd"_s);

    // Unmarking the archival flag with archival rows hidden keeps the row; marking removes it.
    frame.CBShowArchival->click();
    // The answer must be queued before EditItem, which opens the dialog modally and runs this
    // function in the user's place.
    FUi.AnswerModal([](QDialog& dialog) {
        auto& wnd = dynamic_cast<TEmployeeWnd&>(dialog);
        wnd.CBArchival->setChecked(true);
        wnd.done(QDialog::Accepted);
        return wnd.result();
    });
    frame.EditItem(frame.ListView->Items().Items(0));
    // The row leaves the view only. The employee is still item 0 of the payroll, now archival.
    EXPECT_EQ(frame.GetCount(), 0);
    EXPECT_TRUE(FPayroll.Employees->GetItem(0)->Archival.GetValue());
    EXPECT_TRUE(former.Archival.GetValue());
    EXPECT_TRUE(FUi.ScriptUsedUp());
}

// Enter on the highlighted row opens its employee, as in every list, and the list stays open:
// the keys as a user presses them from where the opened list puts the focus.
TEST_F(PayrollList, EnterOnTheHighlightedRowOpensItsEmployee)
{
    TEmployee& first = Add(u"Kowalski"_s, u"Długa"_s, false);
    TEmployee& second = Add(u"Nowak"_s, u"Krótka"_s, false);
    FWnd.ExternalObject = &FPayroll;
    FWnd.UpdateControls(2);
    // With two rows, the second Down in the last case has nowhere to go and the highlight stays on
    // the last row.
    const struct
    {
        const char* Name;
        std::vector<Qt::Key> Keys;
        const TEmployee* Opened;
    } cases[] = {
        {"Enter", {Qt::Key_Return}, &first},
        {"Down, then Enter", {Qt::Key_Down, Qt::Key_Return}, &second},
        {"Down, Down, then the keypad's Enter",
         {Qt::Key_Down, Qt::Key_Down, Qt::Key_Enter},
         &second},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // The window is reused for every case, so the result of the round before is cleared.
        FWnd.setResult(0);
        FWnd.show();
        FWnd.activateWindow();
        // Keys go to the application's focus widget, which is null until a window is active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&FWnd));
        // Starting from null makes a round in which no employee window opens fail the comparison
        // below.
        const TBasicDataObject* opened = nullptr;
        FUi.AnswerModal([&](QDialog& dialog) {
            opened = dynamic_cast<TEmployeeWnd&>(dialog).Object;
            return int(QDialog::Rejected);
        });
        for (const Qt::Key key : c.Keys)
            QTest::keyClick(QApplication::focusWidget(), key);
        EXPECT_EQ(opened, c.Opened);
        EXPECT_TRUE(FWnd.isVisible()) << "the list stays open";
        EXPECT_TRUE(FUi.ScriptUsedUp());
        FWnd.hide();
    }
}

} // namespace
