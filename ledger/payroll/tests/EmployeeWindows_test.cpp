// The employee window, its settlement years and the month salary window: settings stored as
// shown, and a month computed through the window as the month object computes it.
#include "CalendarWnd.h"
#include "Employee.h"
#include "EmployeeContributionMonthForm.h"
#include "EmployeeContributionMonthsFrm.h"
#include "EmployeeContributionYearForm.h"
#include "EmployeeForm.h"
#include "EmployeeFrm.h"
#include "EmploymentTypeFrm.h"
#include "IncidentalSalaryItem.h"
#include "IncidentalSalaryItemsFrm.h"
#include "LedgerTestSupport.h"
#include "ListFrameTestSupport.h"
#include "Payroll.h"
#include "Salary.h"
#include "ScriptedUi.h"
#include "TDateFrame.h"
#include "TextcodecUnit.h"
#include "WindowsTestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

using namespace Lgdataspace;
using namespace Qt::StringLiterals;

namespace {

// Drives the employee window and the salary month window through their own widgets and checks
// three places after each step: the text shown, the payroll model behind it and the messages
// asked. The fixture puts one employee with a base salary of 5000 into a payroll, and Open binds
// that employee to the window and loads it. Dialogs and messages run inside the call that raises
// them, so a test queues its answers in FUi before the action. Closing with Accepted keeps the
// edit and closing with Rejected puts the model back. ScriptUsedUp at the end of a test shows that
// each queued answer was really asked for.
struct PolishTexts
{
    PolishTexts() { LoadPolishTexts(); }
};

// PolishTexts is a base and not a member because bases are constructed before members:
// LoadPolishTexts has run by the time the windows below are built.
class EmployeeWindows : public testing::Test, private PolishTexts
{
protected:
    // Runs after the windows were constructed as members and before the test body. UsePixkit binds
    // its library once per process, so repeating the call for each test costs nothing.
    void SetUp() override
    {
        // The default locale is process-wide. The texts typed and expected here, such as 1,67 and
        // 5 000,00, rely on the Polish decimal comma and group separator.
        QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
        UseLedgerFactory();
        UsePixkit();
        // The object is handed over to the payroll's list; FEmployee is a plain pointer to it and
        // must not be deleted.
        FEmployee =
            static_cast<TEmployee*>(FPayroll.Employees->AddItem(std::make_unique<TEmployee>()));
        FEmployee->LastName.SetAsString(u"Nowak"_s);
        FEmployee->Salary->BaseSalary.SetValue(FloatToCurr(5000));
    }
    // Puts the process-wide locale back, so that a test running later in the same program does not
    // inherit the Polish one.
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
    // Object has to be set before BeginEdit, which loads it. Tests call Open again after changing
    // the model directly, because the window does not show such a change until it is reloaded.
    void Open()
    {
        FWnd.Object = FEmployee;
        FWnd.BeginEdit(true);
    }
    // Adds to the model, not to the window. Years stay in the order of the calls, and the returned
    // reference lets a test go on to fill the year's months.
    TEmployeeContributionYear& AddYear(std::uint32_t number)
    {
        auto* year = static_cast<TEmployeeContributionYear*>(
            FEmployee->Salary->Years->AddItem(std::make_unique<TEmployeeContributionYear>()));
        year->Year.SetValue(number);
        return *year;
    }
    // Expected amounts are written with an ordinary space, while the locale groups digits with its
    // own separator, a no-break space for Polish. Each space in the text is replaced, so pass the
    // amount alone and not a label with it.
    static QString Pl(QString text) { return text.replace(u' ', QLocale().groupSeparator()); }

    // Members are built in the order declared. FUi, FPrinting and FCalendar come before the
    // windows that receive them, and FYearWnd and FMonthWnd before FWnd, which opens them; moving
    // one below its user would hand over an object not yet constructed.
    ScriptedUi FUi;
    FakePrinting FPrinting;
    TCalendarWnd FCalendar;
    TEmployeeContributionYearWnd FYearWnd;
    TEmployeeContributionMonthWnd FMonthWnd{FUi, FPrinting, FCalendar};
    TEmployeeWnd FWnd{FUi, FPrinting, FCalendar, FYearWnd, FMonthWnd};
    TPayroll FPayroll;
    TEmployee* FEmployee = nullptr;
};

// Goes through the year list in three rounds: an employee with no year, a gap between two years,
// and a year that is there already.
TEST_F(EmployeeWindows, YearsAreProposedAppendedAndRefused)
{
    Open();
    EXPECT_EQ(FWnd.CBContributionYears->count(), 0);
    EXPECT_FALSE(FWnd.CBContributionYears->isEnabled());
    EXPECT_FALSE(FWnd.ContributionMonthsFrame->isVisibleTo(&FWnd));
    // Queued before the click, because the click runs the dialog to its end before it returns.
    // Rejecting the proposal leaves the employee without years for the next round.
    FUi.AnswerModal([](QDialog& dialog) {
        EXPECT_EQ(dynamic_cast<TYearChoiceWnd&>(dialog).GetYear(), 2026); // the scripted today
        return int(QDialog::Rejected);
    });
    FWnd.BAddNextContributionsYearClick();

    // The later year goes in first, so that the proposal of 2024 cannot come from the year added
    // last (2021 + 1 = 2022); it follows the highest one, 2023.
    AddYear(2023);
    AddYear(2021);
    Open();
    FUi.AnswerModal([](QDialog& dialog) {
        // A dynamic_cast to a reference throws when another dialog is shown, so the wrong window
        // cannot pass unnoticed.
        auto& year = dynamic_cast<TYearChoiceWnd&>(dialog);
        EXPECT_EQ(year.GetYear(), 2024);
        // The proposal is only a starting value: 2022, lying between the two years held, is
        // accepted, becomes the current year and brings its twelve months.
        year.SetYear(2022);
        return int(QDialog::Accepted);
    });
    FWnd.BAddNextContributionsYearClick();
    ASSERT_EQ(FWnd.CBContributionYears->count(), 3);
    EXPECT_EQ(FWnd.CBContributionYears->currentText(), u"2022"_s);
    EXPECT_EQ(FWnd.ContributionMonthsFrame->GetCount(), 12);

    FUi.AnswerModal([](QDialog& dialog) {
        dynamic_cast<TYearChoiceWnd&>(dialog).SetYear(2021);
        return int(QDialog::Accepted);
    });
    // Two answers serve one click: the modal gives back 2021, then the window reports the
    // duplicate in a message. The count stays at 3, which the deletion below relies on.
    FUi.AnswerMessage(kIdOk);
    FWnd.BAddNextContributionsYearClick();
    EXPECT_EQ(FUi.Questions().back().Text, u"Rok 2021 już istnieje."_s);

    // Deleting asks first; with Yes the list goes from 3 years to 2.
    FUi.AnswerMessage(kIdYes);
    FWnd.BDeleteContributionsYearClick();
    EXPECT_EQ(FWnd.CBContributionYears->count(), 2);
    // Cancel undoes the years added and deleted.
    FWnd.done(QDialog::Rejected);
    EXPECT_EQ(FEmployee->Salary->Years->GetActiveCount(), 2);
    EXPECT_TRUE(FUi.ScriptUsedUp());
}

// A stored employee looked through (every page, the other year's months) goes by Esc without a
// question; a salary typed, even with the other year in view, asks, and "Tak" puts the stored
// salary back.
TEST_F(EmployeeWindows, LookingThroughIsNoChangeATypedSalaryIs)
{
    // Both years are marked as inserted, which makes them part of the stored employee this test
    // starts from and not additions still to be saved.
    AddYear(2025).SetInserted(true);
    TEmployeeContributionYear& paid = AddYear(2026);
    paid.SetInserted(true);
    // Gives one month computed figures before the window is opened. They belong to the state
    // loaded, so showing them must not count as an edit.
    FindMonthItem(*paid.Months, 1)->Calculate();
    // The events are processed so that the window is really shown before keys are sent to its
    // fields.
    const auto show = [&] {
        Open();
        FWnd.show();
        QApplication::processEvents();
    };
    // Makes each page current once, from the last down to the first, then returns to the page with
    // the years and switches to the first of them. The index is set in code and the handler is
    // then called directly, so the months of that year come into view.
    const auto lookThrough = [&] {
        for (int page = FWnd.PageControl->count() - 1; page >= 0; --page)
            FWnd.PageControl->setCurrentIndex(page);
        FWnd.PageControl->setCurrentIndex(2);
        FWnd.CBContributionYears->setCurrentIndex(0);
        FWnd.CBContributionYearsSelect();
    };
    show();
    lookThrough();
    // Esc goes to a child widget, as it does for a user, and has to find its way to the dialog. No
    // answer is queued, since no question is expected.
    QTest::keyClick(FWnd.CBContributionYears, Qt::Key_Escape);
    EXPECT_FALSE(FWnd.isVisible());
    EXPECT_TRUE(FUi.Questions().empty());

    show();
    FWnd.PageControl->setCurrentIndex(1);
    FWnd.EAmount->setFocus();
    FWnd.EAmount->selectAll();
    // Typed key by key over the selected text, because QLineEdit reports keys as an edit by the
    // user, which setText does not do.
    QTest::keyClicks(FWnd.EAmount, u"6000"_s);
    // Looking through again after typing brings the other year into view; the unsaved salary must
    // still be noticed from there.
    lookThrough();
    FUi.AnswerMessage(kIdYes);
    QTest::keyClick(FWnd.CBContributionYears, Qt::Key_Escape);
    // One question in the whole test: the first closing added none.
    EXPECT_EQ(FUi.Questions().size(), 1u);
    EXPECT_FALSE(FWnd.isVisible());
    EXPECT_EQ(FEmployee->Salary->BaseSalary.GetValue(), FloatToCurr(5000));
}

TEST_F(EmployeeWindows, SalarySettingsAsShownAndStored)
{
    // A count of 5 is shown as 1/12, and OK stores what is shown: the 5 becomes 1 although nobody
    // touched the box.
    FEmployee->Salary->TaxReductionCount.SetValue(5);
    Open();
    EXPECT_EQ(FWnd.CBTaxReductionCount->currentText(), u"1/12"_s);
    EXPECT_FALSE(FWnd.RBRateCosts->isEnabled());
    EXPECT_TRUE(FWnd.CBCommuter->isEnabled());
    // Typed in per cent and stored as a fraction: 1,67 becomes 0.0167.
    FWnd.EAccidentalRate->setText(u"1,67"_s);
    FWnd.done(QDialog::Accepted);
    EXPECT_DOUBLE_EQ(FEmployee->Salary->AccidentalRate.GetValue(), 0.0167);
    EXPECT_EQ(FEmployee->Salary->TaxReductionCount.GetValue(), 1);

    // The civil-law contract stores the screen, then takes its defaults.
    Open();
    FWnd.EAmount->setText(u"3000"_s);
    // The frame is set in code and the handler called directly, in place of a user's choice. The
    // 3000 typed just before reaches the salary without OK.
    FWnd.EmploymentTypeFrame->SetEmploymentType(2);
    FWnd.EmploymentTypeChanged();
    // A reference to the live salary: the defaults of the new employment are expected in the model
    // while the window is still open.
    const TSalary& s = *FEmployee->Salary;
    EXPECT_EQ(s.BaseSalary.GetValue(), FloatToCurr(3000));
    EXPECT_EQ(s.CostsMode.GetValue(), TSalary::cmByRate);
    EXPECT_FALSE(s.TaxReduction.GetValue());
    EXPECT_FALSE(s.PaysFp.GetValue());
    // The controls follow the employment at once: costs by rate, disabled before the change, can
    // now be chosen, while the commuter and middle-class boxes go out of use.
    EXPECT_TRUE(FWnd.RBRateCosts->isChecked());
    EXPECT_TRUE(FWnd.RBRateCosts->isEnabled());
    EXPECT_FALSE(FWnd.CBCommuter->isEnabled());
    EXPECT_FALSE(FWnd.CBMidClass->isEnabled());
    EXPECT_TRUE(FWnd.CBSkipTax->isEnabled());
    FWnd.PageControl->setCurrentIndex(1);
    SaveScreenshot(FWnd, u"EmployeeWnd-salary"_s);
}

// The employee's PESEL and NIP are checked as they are typed: a wrong check digit is warned about
// on leaving the field, and the number stays as typed.
TEST_F(EmployeeWindows, AMistypedPeselIsWarnedAbout)
{
    Open();
    TEmployeeFrame& frame = *FWnd.EmployeeFrame;
    FUi.AnswerMessage(kIdOk);
    // The weights 1, 3, 7, 9 repeated over 9001011234 give 9+0+0+9+0+3+7+18+3+12 = 61, so the
    // check digit is 10 - 1 = 9 and the 5 typed here is wrong.
    QTest::keyClicks(frame.EPesel, u"90010112345"_s);
    QTest::keyClick(frame.EPesel, Qt::Key_Return);
    ASSERT_EQ(FUi.Questions().size(), 1u);
    EXPECT_EQ(FUi.Questions()[0].Text,
              u"Numer PESEL 90010112345 jest nieprawidłowy: nie zgadza się liczba cyfr lub cyfra "
              u"kontrolna. Sprawdź, czy został wpisany poprawnie."_s);
    frame.EPesel->clear();
    QTest::keyClicks(frame.EPesel, u"90010112349"_s);
    QTest::keyClick(frame.EPesel, Qt::Key_Return);
    // The hyphens are typed as part of the number. The weighted sum of 725180112 is 138, and 138
    // mod 11 = 6, which is the last digit, so no warning is due.
    QTest::keyClicks(frame.ENip, u"725-18-01-126"_s);
    QTest::keyClick(frame.ENip, Qt::Key_Return);
    // Still the single warning from the first number: neither clearing the field nor the two
    // correct numbers added another.
    EXPECT_EQ(FUi.Questions().size(), 1u);
    FWnd.done(QDialog::Accepted);
    EXPECT_EQ(FEmployee->Pesel.GetValue(), u"90010112349"_s);
    EXPECT_TRUE(FUi.ScriptUsedUp());
}

TEST_F(EmployeeWindows, BirthDateIsTypedAndOfferedByThePesel)
{
    Open();
    TEmployeeFrame& frame = *FWnd.EmployeeFrame;
    TTDateFrame& birth = *frame.BirthDateFrame;
    // An empty date takes the PESEL's, and follows the PESEL while it is the PESEL's.
    QTest::keyClicks(frame.EPesel, u"85031212343"_s);
    // The first six digits are year, month and day: 850312 with a plain month number means 12
    // March 1985. Both numbers used in this test have correct check digits, so no message is
    // queued.
    EXPECT_EQ(birth.TakenDate(), EncodeDate(1985, 3, 12));
    frame.EPesel->clear();
    QTest::keyClicks(frame.EPesel, u"88071512349"_s);
    EXPECT_EQ(birth.TakenDate(), EncodeDate(1988, 7, 15));
    // The hint beside the date stays hidden while the date and the PESEL agree.
    EXPECT_FALSE(frame.LPeselBirthDate->isVisibleTo(&FWnd));

    // Typed like any date; a PESEL typed afterwards keeps it and shows its own date beside it.
    birth.EDate->selectAll();
    // Day first: 01.02.1990 is 1 February. From here on the date is the user's own and no longer
    // follows the PESEL.
    QTest::keyClicks(birth.EDate, u"01.02.1990"_s);
    EXPECT_EQ(birth.TakenDate(), EncodeDate(1990, 2, 1));
    frame.EPesel->clear();
    QTest::keyClicks(frame.EPesel, u"85031212343"_s);
    EXPECT_EQ(birth.TakenDate(), EncodeDate(1990, 2, 1));
    EXPECT_TRUE(frame.LPeselBirthDate->isVisibleTo(&FWnd));
    EXPECT_EQ(frame.LPeselBirthDate->text(), u"PESEL wskazuje: 12.03.1985"_s);
    SaveScreenshot(FWnd, u"EmployeeWnd-birth-date"_s);
    FWnd.done(QDialog::Accepted);
    // OK stores the typed date, not the one the PESEL points to.
    EXPECT_EQ(FEmployee->BirthDate.GetValue(), EncodeDate(1990, 2, 1));
    EXPECT_TRUE(FUi.ScriptUsedUp());
}

// Enter opens the highlighted month; no part of the keystroke reaches the month's window (its
// "Dodaj" would add an empty item), nor does the release of an Enter pressed elsewhere open one.
TEST_F(EmployeeWindows, EnterOpensTheHighlightedMonthWithNothingAdded)
{
    TEmployeeContributionYear& year = AddYear(2024);
    Open();
    FWnd.PageControl->setCurrentIndex(2);
    FWnd.show();
    TEmployeeContributionMonthsFrame& months = *FWnd.ContributionMonthsFrame;
    months.ListView->setFocus();
    // Rows count from 0, so row 3 is April, month 4 of the year.
    months.ListView->setCurrentIndex(months.ListView->model()->index(3, 0));
    // A release without its press, sent while no modal answer is queued: nothing may open here.
    QTest::keyRelease(months.ListView, Qt::Key_Return);
    FUi.AnswerModal([](QDialog& dialog) {
        auto& month = dynamic_cast<TEmployeeContributionMonthWnd&>(dialog);
        EXPECT_EQ(month.windowTitle(), u"Składniki wynagrodzenia za miesiąc kwiecień 2024r."_s);
        // Checked on opening, when an Enter passed on to this window would already have added an
        // item.
        EXPECT_EQ(month.IncidentalSalaryItemsFrame->GetCount(), 0);
        month.done(QDialog::Accepted);
        return month.result();
    });
    QTest::keyClick(months.ListView, Qt::Key_Return);
    EXPECT_TRUE(FWnd.isVisible());
    const TEmployeeContributionMonth& april = *FindMonthItem(*year.Months, 4);
    // The window showed no item, and after OK the month itself holds none either.
    EXPECT_EQ(april.Items->GetCount(), 0);
    EXPECT_TRUE(FUi.ScriptUsedUp());
}

// 5,000.00 gross on an employment contract paid in March 2024 (rates of the social insurance
// act art. 22 and the FP/FGŚP acts for 2024; tax 12 % less 300.00; health 9 %): employee
// 488.00 + 75.00 + 122.50, health 388.31, advance 188, net 3,738.19; employer 488.00 + 325.00 +
// 83.50 + 122.50 + 5.00, gross cost 6,024.00.
TEST_F(EmployeeWindows, MonthComputedThroughTheWindow)
{
    TEmployeeContributionYear& year = AddYear(2024);
    Open();
    FWnd.PageControl->setCurrentIndex(2);
    SaveScreenshot(FWnd, u"EmployeeWnd-years"_s);
    // The answer to the question whether to compute is queued inside the modal, just before the
    // click that asks it; hence the capture of this.
    FUi.AnswerModal([this](QDialog& dialog) {
        auto& month = dynamic_cast<TEmployeeContributionMonthWnd&>(dialog);
        EXPECT_EQ(month.windowTitle(), u"Składniki wynagrodzenia za miesiąc marzec 2024r."_s);
        // The month has no pay of its own yet, so the window offers the employee's base salary,
        // and the last day of the month as the date of payment.
        EXPECT_EQ(month.EAmount->text(), Pl(u"5 000,00"_s));
        EXPECT_EQ(month.PaidDateFrame->TakenDate(), EncodeDate(2024, 3, 31));
        FUi.AnswerMessage(kIdYes);
        month.BRecalculateClick();
        EXPECT_EQ(month.PageControl->currentIndex(), 1);
        EXPECT_EQ(month.LTotalSocialEmployee->text(), u"685,50"_s);
        EXPECT_EQ(month.EHealthDeductible->text().isEmpty(), false);
        // The base is 5000 - 685.50 - 250 of costs = 4064.50, rounded to 4065; 12 % of it less 300
        // is 187.80, and the advance is rounded to 188.
        EXPECT_EQ(month.ETaxDue->text(), u"188,00"_s);
        // 5000 - 685.50 - 388.31 - 188 = 3738.19.
        EXPECT_EQ(month.LNetAmount->text(), Pl(u"3 738,19"_s));
        EXPECT_EQ(month.LEmployerGrossAmount->text(), Pl(u"6 024,00"_s));
        SaveScreenshot(month, u"EmployeeContributionMonthWnd"_s);
        month.done(QDialog::Accepted);
        return month.result();
    });
    TEmployeeContributionMonthsFrame& months = *FWnd.ContributionMonthsFrame;
    // Row 2 is March. The call runs the month window to its end, so the model and the list can be
    // checked right after it.
    months.OpenMonth(months.ListView->Items().Items(2));
    const TEmployeeContributionMonth& march = *FindMonthItem(*year.Months, 3);
    EXPECT_EQ(march.GrossAmount.GetValue(), FloatToCurr(5000));
    EXPECT_EQ(march.TaxDue.GetValue(), FloatToCurr(188));
    // The list in the employee window has to be refreshed after the month is accepted; the cell
    // shows the new tax without reopening.
    EXPECT_EQ(Cell(*FWnd.ContributionMonthsFrame->ListView, 2, 4), u"188,00"_s);
    EXPECT_TRUE(FUi.ScriptUsedUp());
}

TEST_F(EmployeeWindows, IncidentalItemsFollowAndCancelRestores)
{
    TEmployeeContributionYear& year = AddYear(2024);
    TEmployeeContributionMonth& april = *FindMonthItem(*year.Months, 4);
    april.GrossAmount.SetValue(FloatToCurr(4000));
    // The month window is used on its own here, without the employee window around it.
    FMonthWnd.Object = &april;
    FMonthWnd.BeginEdit(true);
    TIncidentalSalaryItemsFrame& items = *FMonthWnd.IncidentalSalaryItemsFrame;
    items.AddNew();
    ASSERT_EQ(items.GetCount(), 1);
    SetCell(*items.ListView, 0, 2, u"1000"_s);
    SetCell(*items.ListView, 0, 1, u"Premia uznaniowa"_s);
    FMonthWnd.PageControl->setCurrentIndex(0);
    SaveScreenshot(FMonthWnd, u"EmployeeContributionMonthWnd-items"_s);
    // The item is in the month before OK is pressed; the cancel at the end therefore has something
    // to undo.
    EXPECT_EQ(april.Items->SumAllItems(), Amount(1000));
    // The gross base and the item: the employer's cost follows at once.
    EXPECT_EQ(FMonthWnd.LEmployerGrossAmount->text(), Pl(u"5 000,00"_s));
    // Typing keeps the label current.
    FMonthWnd.ERetirementEmployee->setText(u"100"_s);
    // The text was set in code, so the refresh is called by hand.
    FMonthWnd.RefreshValues();
    EXPECT_EQ(FMonthWnd.LTotalSocialEmployee->text(), u"100,00"_s);
    FMonthWnd.done(QDialog::Rejected);
    // Currency() is zero, the value held before 100 was typed.
    EXPECT_EQ(april.RetirementEmployee.GetValue(), Currency());
    EXPECT_EQ(april.Items->GetActiveCount(), 0);
}

} // namespace

namespace {

// Enter in a field of the month window never presses "Dodaj": an empty incidental item would
// join the month.
TEST_F(EmployeeWindows, EnterInTheMonthWindowAddsNoItem)
{
    TEmployeeContributionYear& year = AddYear(2024);
    TEmployeeContributionMonth& april = *FindMonthItem(*year.Months, 4);
    FMonthWnd.Object = &april;
    FMonthWnd.BeginEdit(true);
    FMonthWnd.PageControl->setCurrentIndex(0);
    FMonthWnd.show();
    // Focus set on a field takes effect only in the active window.
    QApplication::setActiveWindow(&FMonthWnd);
    // The element type is spelled out because the two widgets have different classes and would not
    // deduce a common one. The list is empty, so Enter in it has no row to act on.
    for (QWidget* field : std::initializer_list<QWidget*>{
             FMonthWnd.EAmount, FMonthWnd.IncidentalSalaryItemsFrame->ListView}) {
        field->setFocus();
        // A QDialog passes an unused Return to its default button, which is the way a key in a
        // field could press a button.
        QTest::keyClick(field, Qt::Key_Return);
    }
    EXPECT_EQ(FMonthWnd.IncidentalSalaryItemsFrame->GetCount(), 0);
    EXPECT_EQ(april.Items->GetActiveCount(), 0);
    FMonthWnd.done(QDialog::Rejected);
}

// The pay card printed from the month window gives as its gross revenue the one the month's
// income is computed from: the base pay after deductions and the taxed incidental items.
TEST_F(EmployeeWindows, ThePayCardsGrossRevenueIsTheOneItsIncomeComesFrom)
{
    struct CardCase
    {
        const char* Name;
        // Revenue is Gross - Deductions + Taxed, and Income is that less the costs of 250 set for
        // each case. In the third case 5600 - 100 + 582.19 = 6082.19 and 6082.19 - 250 = 5832.19;
        // the untaxed 300 enters neither.
        double Gross, Deductions, Taxed, Untaxed;
        const char16_t *Revenue, *Income;
    };
    const CardCase cases[] = {
        {"base pay only", 5600, 0, 0, 0, u"5 600,00", u"5 350,00"},
        {"a taxed bonus", 5600, 0, 582.19, 0, u"6 182,19", u"5 932,19"},
        {"a deduction and an untaxed item", 5600, 100, 582.19, 300, u"6 082,19", u"5 832,19"},
    };
    // The card's texts pass through the text codec library, as the program binds it.
    static const bool bound = [] {
        // Runs once per process, since the result is kept in a static; a repeated test does not
        // bind the library again.
        InitTextcodec(QStringLiteral(LG_BINARY_DIR "/textcodec.so"));
        return true;
    }();
    (void)bound;
    TEmployeeContributionYear& year = AddYear(2024);
    std::uint32_t number = 3;
    for (const CardCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Incremented before use, so the cases take April, May and June: each starts from a month
        // without the items of the case before.
        TEmployeeContributionMonth& month = *FindMonthItem(*year.Months, ++number);
        month.GrossAmount.SetValue(FloatToCurr(c.Gross));
        month.GrossDeductions.SetValue(FloatToCurr(c.Deductions));
        month.Costs.SetValue(FloatToCurr(250));
        for (const auto& [amount, taxed] : {std::pair{c.Taxed, true}, std::pair{c.Untaxed, false}})
            if (amount != 0) {
                // CreateItem makes the item inside the month's own list, so there is nothing to
                // hand over or free here.
                auto& item = static_cast<TIncidentalSalaryItem&>(*month.Items->CreateItem());
                item.Amount.SetValue(FloatToCurr(amount));
                item.InTaxBase.SetValue(taxed);
            }
        FMonthWnd.Object = &month;
        FMonthWnd.BeginEdit(true);
        FMonthWnd.BPrint->click();
        // The card is already in FPrinting; closing frees the window for the next case.
        FMonthWnd.done(QDialog::Rejected);
        const QString card = FPrinting.LastScript.join(u'\n');
        // Matches label, cell markup and value as one piece. The closing < makes sure the value
        // ends there, so a longer text beginning with the same characters does not match.
        const auto row = [](const QString& label, const QString& value) {
            return label + u"</tcell><tcell class=\"rightcell\"><text valign=\"middle\">"_s +
                   Pl(value) + u"<"_s;
        };
        EXPECT_TRUE(card.contains(row(u"Przychód brutto:"_s, QString::fromUtf16(c.Revenue))))
            << card.toStdString();
        EXPECT_TRUE(card.contains(row(u"Dochód w miesiącu:"_s, QString::fromUtf16(c.Income))))
            << card.toStdString();
    }
}

} // namespace
