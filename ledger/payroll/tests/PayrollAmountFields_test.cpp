// The amount fields of the contribution, employee and health windows, typed as a user types: a
// text with a digit too many or a stray comma stays red in the field with its reason beside it,
// nothing is stored from it and the save names the field; a whole amount is stored as typed.
#include "BookBuilder.h"
#include "CalendarWnd.h"
#include "ContributionMonthsFrm.h"
#include "Employee.h"
#include "EmployeeContributionMonth.h"
#include "EmployeeContributionMonthForm.h"
#include "EmployeeContributionMonthsFrm.h"
#include "EmployeeContributionYear.h"
#include "EmployeeContributionYearForm.h"
#include "EmployeeForm.h"
#include "EmploymentTypeFrm.h"
#include "EwBook.h"
#include "EwContributionMonthsFrm.h"
#include "EwHealthContributionForm.h"
#include "EwZUSForm.h"
#include "HealthContributionForm.h"
#include "HealthPrevPeriodForm.h"
#include "IncidentalSalaryItem.h"
#include "IncidentalSalaryItemsFrm.h"
#include "InputGuard.h"
#include "LedgerTestSupport.h"
#include "ListFrameTestSupport.h"
#include "Partner.h"
#include "PartnersListFrame.h"
#include "Payroll.h"
#include "Salary.h"
#include "ScriptedUi.h"
#include "SmartListCellDelegate.h"
#include "SmartListView.h"
#include "TDateFrame.h"
#include "TypedField.h"
#include "WindowsTestSupport.h"
#include "YearlyHealthContributionForm.h"
#include "ZUSForm.h"

#include "Currency.h"
#include "NumberUtils.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

using namespace Lgdataspace;
using namespace Qt::StringLiterals;

namespace {

// Types into the amount, rate, date and year fields of the payroll and health windows and checks
// that a refused text stays where it was typed, with its reason, while the model keeps its old
// value. Each test opens a window on fresh model objects, types by key events, and then saves or
// starts an action that needs the field. The refusal comes as a message answered from FUi, so the
// answer has to be queued before the action. Tests then count the messages, read the model and end
// with ScriptUsedUp, which shows that each expected message came.
struct PolishTexts
{
    PolishTexts() { LoadPolishTexts(); }
};

// Tells as a message box does while it shows: the focus is in the box, and what closes meanwhile
// (a grid's cell editor the focus left) is gone once it returns.
class ModalMessagesUi : public ScriptedUi
{
public:
    // Off by default, so messages are answered without moving the focus. A test that needs the
    // effect turns it on, and off again at its end.
    bool Modal = false;
    // Acts out the side effects of a real message box and leaves the answer itself to the script.
    int AskMessage(const QString& text, unsigned flags, const QString& caption) override
    {
        if (Modal) {
            // A widget of its own takes the focus; it lives on the stack and is gone again before
            // the scripted answer is given.
            QLineEdit box;
            box.show();
            box.activateWindow();
            box.setFocus();
            // Delivers the focus change, on which an open cell editor may decide to close.
            QApplication::processEvents();
            // Objects given to deleteLater are not destroyed by processEvents when no event loop
            // is running, so their deletion is sent explicitly, for any receiver. Without it a
            // closed editor would outlive the message and a pointer kept to it would seem good.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        return ScriptedUi::AskMessage(text, flags, caption);
    }
};

// The members are public because the table of fields takes addresses such as &F::OpenZus inside a
// test, which is a derived class; C++ does not allow that for protected members named through the
// base. The PolishTexts base is built before the windows.
class PayrollAmountFields : public testing::Test, private PolishTexts
{
public:
    // The body runs when the windows below already exist but before a test adds model objects or
    // loads a window.
    PayrollAmountFields()
    {
        QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
        UseLedgerFactory();
        UsePixkit();
    }
    // The default locale is process-wide and has to be given back to the other tests.
    ~PayrollAmountFields() override { QLocale::setDefault(QLocale::c()); }

    // One amount field of a window that opens with every amount at 100,00: what the field
    // stores and how the user saves the window.
    struct Field
    {
        // Goes into the trace to tell the rows apart; the lookup does not use it.
        const char* Window;
        // The object name of the line edit, by which findChild finds it in the opened window.
        QString Edit;
        // The name the refusal message must give the field, in the quotes „ and ”.
        QString Caption;
        QWidget& (PayrollAmountFields::*Open)();
        // A function and not a value, because it is read many times and because FEmployee and
        // FMonth are set only when Open has run, after the table was built.
        std::function<Currency()> Stored;
        // Answers whether the window was accepted, so a refused save reads as false.
        bool (PayrollAmountFields::*Save)();
        // An amount that cannot be negative: a minus is refused too.
        bool WithoutMinus = false;
    };

    // Whether the user's OK, done by ok, closed the window as accepted.
    template <class Ok> static bool Accepted(QDialog& window, Ok ok)
    {
        // The windows are used again and again, and a result of Accepted left from an earlier save
        // would make a refused OK look like a successful one.
        window.setResult(QDialog::Rejected);
        ok();
        return window.result() == QDialog::Accepted;
    }

    QWidget& OpenZus()
    {
        // The loss is switched on together with its amount, since the test requires the field to
        // be enabled.
        FBook.Own().IncludeLoss.SetValue(true);
        FBook.Own().Loss.SetValue(FloatToCurr(100));
        FZus.Book = &FBook.Book;
        FZus.Initialize();
        return FZus;
    }
    bool SaveZus()
    {
        // Calls the button's handler directly, without a mouse or a focus change.
        return Accepted(FZus, [this] { FZus.BOKClick(); });
    }

    // The year, the base mode and the amount are all set before Initialize, which loads the window
    // from the record.
    QWidget& OpenEwZus()
    {
        FEwBook.Year.SetValue(2026);
        FEwBook.Company->Contributions->HealthBaseMode.SetValue(1u);
        FEwBook.Company->Contributions->HealthPrevYearBase.SetValue(FloatToCurr(100));
        FEwZus.EwBook = &FEwBook;
        FEwZus.Initialize();
        return FEwZus;
    }
    bool SaveEwZus()
    {
        return Accepted(FEwZus, [this] { FEwZus.BOKClick(); });
    }

    // Adds another employee on each call and points FEmployee at it, so a row of the table starts
    // at 100 whatever the rows before have saved.
    QWidget& OpenEmployee()
    {
        FEmployee =
            static_cast<TEmployee*>(FPayroll.Employees->AddItem(std::make_unique<TEmployee>()));
        FEmployee->LastName.SetAsString(u"Nowak"_s);
        FEmployee->Salary->BaseSalary.SetValue(FloatToCurr(100));
        FEmployeeWnd.Object = FEmployee;
        FEmployeeWnd.BeginEdit(true);
        return FEmployeeWnd;
    }
    bool SaveEmployee()
    {
        // The window is closed through done, and a refused field has to stop it there: the result
        // then stays Rejected.
        return Accepted(FEmployeeWnd, [this] { FEmployeeWnd.done(QDialog::Accepted); });
    }

    // Builds the whole path from employee to year to month anew, with the four amounts the table
    // edits at 100. FMonth moves to the new month, and the Stored functions follow it.
    QWidget& OpenMonth()
    {
        FEmployee =
            static_cast<TEmployee*>(FPayroll.Employees->AddItem(std::make_unique<TEmployee>()));
        auto* year = static_cast<TEmployeeContributionYear*>(
            FEmployee->Salary->Years->AddItem(std::make_unique<TEmployeeContributionYear>()));
        year->Year.SetValue(2026);
        FMonth = static_cast<TEmployeeContributionMonth*>(
            year->Months->AddItem(std::make_unique<TEmployeeContributionMonth>()));
        FMonth->Month.SetValue(4u);
        FMonth->GrossAmount.SetValue(FloatToCurr(100));
        FMonth->GrossDeductions.SetValue(FloatToCurr(100));
        FMonth->Costs.SetValue(FloatToCurr(100));
        FMonth->TaxDue.SetValue(FloatToCurr(100));
        FMonthWnd.Object = FMonth;
        FMonthWnd.BeginEdit(true);
        return FMonthWnd;
    }
    bool SaveMonth()
    {
        return Accepted(FMonthWnd, [this] { FMonthWnd.done(QDialog::Accepted); });
    }

    QWidget& OpenPrevPeriod()
    {
        FPrevData.Year = 2025;
        FPrevData.IncludeStockTaking = true;
        // All five amounts are reset on each call, because this window writes into one structure
        // shared by its rows of the table.
        for (Currency* amount :
             {&FPrevData.Revenue, &FPrevData.Costs, &FPrevData.StockTakingAdjustment,
              &FPrevData.ExcludedAmount, &FPrevData.PaidSocialInsurance})
            *amount = FloatToCurr(100);
        // The window works on the fixture's structure through a pointer, so StoreData shows its
        // effect in FPrevData.
        FPrevPeriod.Data = &FPrevData;
        FPrevPeriod.LoadData();
        return FPrevPeriod;
    }
    // As the health calculator does: the figures are taken only when the window is accepted.
    bool SavePrevPeriod()
    {
        if (!Accepted(FPrevPeriod, [this] { FPrevPeriod.BOKClick(); }))
            return false;
        // Reached only after an accepted OK; calling it regardless would store from a refused
        // field and hide what the test looks for.
        FPrevPeriod.StoreData();
        return true;
    }

    // The order of these members matters: each window receives ones declared above it, as FZus
    // does FHealth and FYearly, and FHealth does FPrevPeriod.
    ModalMessagesUi FUi;
    FakePrinting FPrinting;
    TCalendarWnd FCalendar;
    THealthPrevPeriodWnd FPrevPeriod{FUi, nullptr};
    THealthContributionWnd FHealth{FUi, FPrevPeriod};
    TYearlyHealthContributionWnd FYearly{FUi};
    TZUSWnd FZus{FUi, FHealth, FYearly};
    TEwHealthContributionWnd FEwHealth{FUi};
    TEwZUSWnd FEwZus{FUi, FEwHealth};
    TEmployeeContributionYearWnd FYearWnd;
    TEmployeeContributionMonthWnd FMonthWnd{FUi, FPrinting, FCalendar};
    // Given the same month window as the tests hold, so whether a month was opened can be read
    // from FMonthWnd.
    TEmployeeWnd FEmployeeWnd{FUi, FPrinting, FCalendar, FYearWnd, FMonthWnd};

    BookBuilder FBook{2026};
    TEwBook FEwBook;
    TPayroll FPayroll;
    // Null until a test or one of the Open methods adds an employee; the payroll's list holds the
    // object.
    TEmployee* FEmployee = nullptr;
    TEmployeeContributionMonth* FMonth = nullptr;
    THealthPrevPeriodData FPrevData;
};

TEST_F(PayrollAmountFields, ADigitTooManyIsRefusedBesideTheFieldAndAWholeAmountIsStored)
{
    using F = PayrollAmountFields;
    // Bound to the fixture's book, so the first row's lambda can capture it by reference.
    TContributions& own = FBook.Own();
    // The previous-period window has five rows, one for each amount. Rows without the final true
    // are not tried with a minus: the tax due, the previous year's base and the revenue, costs and
    // stock difference of the previous period.
    const Field fields[] = {
        {"ZUS i PIT", u"ELoss"_s, u"Rozlicz stratę z lat poprzednich"_s, &F::OpenZus,
         [&own] { return own.Loss.GetValue(); }, &F::SaveZus, true},
        {"lump-sum ZUS", u"EEwHealthPrevYearBase"_s, u"wg podstawy z roku poprzedniego"_s,
         &F::OpenEwZus,
         [this] { return FEwBook.Company->Contributions->HealthPrevYearBase.GetValue(); },
         &F::SaveEwZus},
        {"employee", u"EAmount"_s, u"Wynagrodzenie zasadnicze"_s, &F::OpenEmployee,
         [this] { return FEmployee->Salary->BaseSalary.GetValue(); }, &F::SaveEmployee, true},
        {"salary month, base", u"EAmount"_s, u"Wynagrodzenie zasadnicze brutto"_s, &F::OpenMonth,
         [this] { return FMonth->GrossAmount.GetValue(); }, &F::SaveMonth, true},
        {"salary month, deductions", u"ECompensation"_s, u"Potrącenia brutto"_s, &F::OpenMonth,
         [this] { return FMonth->GrossDeductions.GetValue(); }, &F::SaveMonth, true},
        {"salary month, costs", u"ECosts"_s, u"Koszty uzyskania przychodu"_s, &F::OpenMonth,
         [this] { return FMonth->Costs.GetValue(); }, &F::SaveMonth, true},
        {"salary month, calculated", u"ETaxDue"_s, u"Należna zaliczka / data wpłaty do US"_s,
         &F::OpenMonth, [this] { return FMonth->TaxDue.GetValue(); }, &F::SaveMonth},
        {"previous period", u"ERevenues"_s, u"Przychód podatkowy"_s, &F::OpenPrevPeriod,
         [this] { return FPrevData.Revenue; }, &F::SavePrevPeriod},
        {"previous period", u"ECosts"_s, u"Koszty podatkowe"_s, &F::OpenPrevPeriod,
         [this] { return FPrevData.Costs; }, &F::SavePrevPeriod},
        {"previous period", u"EStockTaking"_s, u"Różnice remanentowe"_s, &F::OpenPrevPeriod,
         [this] { return FPrevData.StockTakingAdjustment; }, &F::SavePrevPeriod},
        {"previous period", u"ESkipFromHealth"_s, u"Wykluczenie z podstawy składki zdrowotnej"_s,
         &F::OpenPrevPeriod, [this] { return FPrevData.ExcludedAmount; }, &F::SavePrevPeriod, true},
        {"previous period", u"EPaidRetirement"_s, u"Zapłacone ubezpieczenie społeczne"_s,
         &F::OpenPrevPeriod, [this] { return FPrevData.PaidSocialInsurance; }, &F::SavePrevPeriod,
         true},
    };
    for (const Field& field : fields) {
        SCOPED_TRACE(field.Window);
        SCOPED_TRACE(field.Edit.toStdString());
        // Opens first and looks up the field afterwards. Rows of the same window get the same
        // widget again, reloaded with 100.
        QWidget& window = (this->*field.Open)();
        auto* found = window.findChild<QLineEdit*>(field.Edit);
        ASSERT_TRUE(found);
        QLineEdit& edit = *found;
        window.show();
        window.activateWindow();
        // A field on a hidden tab page cannot take the focus or the keys, so its page is brought
        // to the front.
        ShowPageOf(edit);
        QApplication::processEvents();
        // Keys sent to a disabled field would change nothing and the checks after them would mean
        // little.
        ASSERT_TRUE(edit.isEnabled());
        // Past an amount's reach: once read as 0,00 in silence.
        std::vector<QString> refused{u"1,234"_s, u"12,3,4"_s, u"1000000000000000"_s,
                                     u"922337203685478"_s};
        // Added only for amounts that cannot be negative; -5,00 is a well-formed number and is
        // refused for its sign alone.
        if (field.WithoutMinus)
            refused.push_back(u"-5,00"_s);
        // The texts go wrong in different ways: three decimals, a second comma, and two whole
        // numbers too large to hold. Each is typed over the one before without closing the window.
        for (const QString& typed : refused) {
            SCOPED_TRACE(typed.toStdString());
            TypeOver(edit, typed);
            // Return is the moment the field tries to take its text, as on leaving it.
            QTest::keyClick(&edit, Qt::Key_Return);
            QApplication::processEvents();
            EXPECT_EQ(edit.text(), typed) << "the refused text stays for mending";
            const TInputGuard* guard = TInputGuard::Of(edit);
            // Both pointers are asserted, since the label is read in the next lines.
            ASSERT_TRUE(guard && guard->Note()) << "the reason shows beside the field";
            EXPECT_FALSE(guard->Note()->text().isEmpty());
            if (typed.startsWith(u'-')) {
                EXPECT_TRUE(guard->Note()->text().endsWith(u"Ta wartość nie może być ujemna."_s))
                    << guard->Note()->text().toStdString();
            }
            // An empty text means the note is well placed; comparing texts makes a failure print
            // what is wrong with its place.
            EXPECT_EQ(NotePlaceFault(*guard->Note(), edit).toStdString(), "");
            EXPECT_EQ(field.Stored(), FloatToCurr(100));
            // Counted anew for each text, so that one save is seen to raise exactly one message,
            // whatever came before.
            const std::size_t asked = FUi.Questions().size();
            // Queued before the save, which asks the message and waits for its answer.
            FUi.AnswerMessage(kIdOk);
            EXPECT_FALSE((this->*field.Save)());
            ASSERT_EQ(FUi.Questions().size(), asked + 1);
            EXPECT_TRUE(FUi.Questions().back().Text.startsWith(
                u"Nie zapisano: pole „%1”"_s.arg(field.Caption)))
                << FUi.Questions().back().Text.toStdString();
            EXPECT_EQ(field.Stored(), FloatToCurr(100)) << "nothing is stored from it";
            EXPECT_EQ(edit.text(), typed);
        }
        // Taken while the last refused text and its note are still showing.
        SaveScreenshot(window, u"amount-refused-%1-%2"_s.arg(window.objectName(), field.Edit));
        // A space between the thousands is accepted: the field stores 1234.56. The good text also
        // lifts the refusal, so the same save now goes through.
        TypeOver(edit, u"1 234,56"_s);
        EXPECT_TRUE((this->*field.Save)());
        EXPECT_EQ(field.Stored(), FloatToCurr(1234.56));
        // Hidden so that the next row's window can be the active one.
        window.hide();
    }
    EXPECT_TRUE(FUi.ScriptUsedUp());
}

// The month table of "ZUS i PIT" takes its amounts as the fields do: paid health of 830,585 or
// "12a,5" and paid social of -1,23 (a contribution is never below zero) stay in their cells, red,
// with the reason, and OK stops; what the cell holds is stored.
TEST_F(PayrollAmountFields, TheMonthTableRefusesWhatItsCellsCannotHold)
{
    QWidget& window = OpenZus();
    window.show();
    window.activateWindow();
    TSmartListView& grid = *FZus.ContributionMonthsFrame->ListView;
    // The same month the grid shows in its June row, read directly from the book.
    TContributionMonth& june = *FBook.Own().Months->FindMonth(6);
    // Rows count from 0, so row 5 is month 6.
    constexpr int kJune = 5, kPaidSocial = 1, kPaidHealth = 3;
    // Looks the editor up afresh each time and gives null when the cell is not being edited, which
    // lets a test tell an open cell from a closed one.
    const auto cellAt = [&grid](int column) {
        auto* delegate = grid.findChild<SmartListCellDelegate*>();
        return qobject_cast<QLineEdit*>(delegate->EditorAt(grid.model()->index(kJune, column)));
    };
    const auto cell = [&cellAt] { return cellAt(kPaidHealth); };
    const struct
    {
        int Column;
        QString Typed;
        QString Caption;
    } cases[] = {{kPaidHealth, u"830,585"_s, u"Zapłacone zdrow."_s},
                 {kPaidHealth, u"12a,5"_s, u"Zapłacone zdrow."_s},
                 {kPaidSocial, u"-1,23"_s, u"Zapłacone społ."_s},
                 {kPaidHealth, u"-0,01"_s, u"Zapłacone zdrow."_s}};
    for (const auto& c : cases) {
        const QString& typed = c.Typed;
        SCOPED_TRACE(typed.toStdString());
        grid.setFocus();
        // Selecting a cell does not open it; the Return after it does.
        grid.Select(kJune, c.Column);
        QTest::keyClick(&grid, Qt::Key_Return);
        QLineEdit* edit = cellAt(c.Column);
        ASSERT_NE(edit, nullptr);
        edit->selectAll();
        QTest::keyClicks(edit, typed);
        QTest::keyClick(edit, Qt::Key_Return);
        // The pointers are compared, so an editor closed and opened again on the cell would not
        // pass for the one left open.
        ASSERT_EQ(cellAt(c.Column), edit) << "the cell stays open on its refused text";
        EXPECT_EQ(edit->text(), typed);
        const TInputGuard* guard = TInputGuard::Of(*edit);
        ASSERT_TRUE(guard && guard->Note());
        FUi.AnswerMessage(kIdOk);
        // OK is pressed with the cell still open, and has to notice the text that the grid has not
        // taken.
        EXPECT_FALSE(SaveZus());
        EXPECT_TRUE(
            FUi.Questions().back().Text.startsWith(u"Nie zapisano: pole „%1”"_s.arg(c.Caption)))
            << FUi.Questions().back().Text.toStdString();
        // The June amounts were never set, so zero is what must remain. Both columns are checked,
        // whichever was typed in.
        EXPECT_EQ(june.PaidHealth.GetValue(), Currency()) << "nothing is stored from it";
        EXPECT_EQ(june.PaidSocial.GetValue(), Currency()) << "nothing is stored from it";
        // Gives up the text and closes the cell, so the next case can open its own editor.
        QTest::keyClick(edit, Qt::Key_Escape);
    }
    SaveScreenshot(window, u"zus-month-table"_s);
    grid.setFocus();
    grid.Select(kJune, kPaidHealth);
    QTest::keyClick(&grid, Qt::Key_Return);
    // The editor is fetched again through cell() at each step, because Return closes it once the
    // text is good.
    ASSERT_NE(cell(), nullptr);
    cell()->selectAll();
    QTest::keyClicks(cell(), u"830,58"_s);
    QTest::keyClick(cell(), Qt::Key_Return);
    // 830,58 is the same amount without the third decimal, and with it the window closes and June
    // holds the value.
    EXPECT_TRUE(SaveZus());
    EXPECT_EQ(june.PaidHealth.GetValue(), FloatToCurr(830.58));
    EXPECT_TRUE(FUi.ScriptUsedUp());
}

// A refused text in the month table of a partnership's "ZUS i PIT" stays in its cell, red, with its
// reason, however the user moves on: a click on another month's cell does not enter it, and
// picking the other partner under "Ubezpieczony" is refused, told, and keeps the first partner's
// table as it is. Once Esc gives the cell back its amount, both go on.
TEST_F(PayrollAmountFields, ARefusedMonthCellHoldsAgainstAClickAndAnotherInsured)
{
    // The partners are added before the window is opened, since its picker is filled on loading;
    // the count of 2 confirms it.
    TPartner& first = FBook.AddPartner(0.5);
    first.LastName.SetAsString(u"Nowak"_s);
    TPartner& second = FBook.AddPartner(0.5);
    second.LastName.SetAsString(u"Kowalska"_s);
    QWidget& window = OpenZus();
    // From here a message takes the focus from the cell, which is the moment an editor not held
    // open would be lost.
    FUi.Modal = true;
    window.show();
    window.activateWindow();
    // The checks below depend on the focus, which needs a window that is really active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QComboBox& insured = *FZus.PartnersListFrame->CBPartners;
    ASSERT_EQ(insured.count(), 2);
    TSmartListView& grid = *FZus.ContributionMonthsFrame->ListView;
    constexpr int kJune = 5, kJuly = 6, kPaidHealth = 3;
    const QModelIndex june = grid.model()->index(kJune, kPaidHealth);
    const auto cell = [&grid, june] {
        return qobject_cast<QLineEdit*>(grid.findChild<SmartListCellDelegate*>()->EditorAt(june));
    };
    grid.setFocus();
    grid.Select(kJune, kPaidHealth);
    QTest::keyClick(&grid, Qt::Key_Return);
    QLineEdit* edit = cell();
    ASSERT_NE(edit, nullptr);
    edit->selectAll();
    QTest::keyClicks(edit, u"1,234"_s);
    // The same state is checked after each attempt to leave. An ASSERT in a lambda returns from
    // the lambda alone, so the test goes on to the next attempt.
    const auto heldAtJune = [&] {
        ASSERT_EQ(cell(), edit) << "the cell stays open on its refused text";
        EXPECT_EQ(edit->text(), u"1,234"_s);
        EXPECT_EQ(edit->palette().color(QPalette::Text), QColor(Qt::red));
        const TInputGuard* guard = TInputGuard::Of(*edit);
        ASSERT_TRUE(guard && guard->Note()) << "its reason beside it";
        EXPECT_EQ(window.focusWidget(), edit) << "the cell keeps the focus";
        // The selection must not have moved to the clicked row while the text stayed behind in
        // June.
        EXPECT_EQ(grid.SelectedCell(), june);
        EXPECT_EQ(first.Contributions->Months->FindMonth(6)->PaidHealth.GetValue(), Currency());
    };

    // Item views take the mouse on their viewport, so the click is aimed there at the middle of
    // the July cell.
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {},
                      grid.visualRect(grid.model()->index(kJuly, kPaidHealth)).center());
    QApplication::processEvents();
    {
        SCOPED_TRACE("a click on July");
        heldAtJune();
    }

    insured.setFocus();
    FUi.AnswerMessage(kIdOk);
    // Down on a closed combo box picks the next entry, here the second partner.
    QTest::keyClick(&insured, Qt::Key_Down);
    QApplication::processEvents();
    {
        SCOPED_TRACE("the other partner picked");
        ASSERT_TRUE(FUi.ScriptUsedUp()) << "the user is told why the partner stays";
        EXPECT_TRUE(FUi.Questions().back().Text.contains(u"„Zapłacone zdrow.”"_s))
            << FUi.Questions().back().Text.toStdString();
        // The picker has to return to the first partner; otherwise its name would stand over the
        // other one's table.
        EXPECT_EQ(insured.currentIndex(), 0);
        heldAtJune();
    }
    SaveScreenshot(window, u"zus-partner-held"_s);

    // Esc closes the cell with its old amount. The same click and the same key as before are then
    // repeated and both have their effect.
    QTest::keyClick(edit, Qt::Key_Escape);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {},
                      grid.visualRect(grid.model()->index(kJuly, kPaidHealth)).center());
    EXPECT_EQ(grid.SelectedCell(), grid.model()->index(kJuly, kPaidHealth));
    insured.setFocus();
    QTest::keyClick(&insured, Qt::Key_Down);
    EXPECT_EQ(insured.currentIndex(), 1);
    // Compares objects and not amounts: the table now edits the second partner's own
    // contributions.
    EXPECT_EQ(FZus.GetCurrentContributions(), second.Contributions);
    EXPECT_TRUE(FUi.ScriptUsedUp());
    // Turned off before the windows are taken down.
    FUi.Modal = false;
}

// The employee's rates hold two decimals of a per cent, as the contributions take them: 1,675 is
// refused, never used as 1,68, and -1,234 for its minus; 1,67 % of June's 5 870,00 is 98,03
// (98,029).
TEST_F(PayrollAmountFields, ARateHoldsTwoDecimalsOfAPerCentAndThePayTakesItExactly)
{
    FEmployee = static_cast<TEmployee*>(FPayroll.Employees->AddItem(std::make_unique<TEmployee>()));
    FEmployee->Salary->BaseSalary.SetValue(FloatToCurr(5870));
    // Set before BeginEdit, because costs by rate are open to a civil-law contract and the loop
    // requires all three rate fields to be enabled.
    FEmployee->Salary->EmploymentType.SetValue(TSalary::etCivilContract);
    FEmployeeWnd.Object = FEmployee;
    FEmployeeWnd.BeginEdit(true);
    QWidget& window = FEmployeeWnd;
    window.show();
    window.activateWindow();
    TSalary& salary = *FEmployee->Salary;
    const struct
    {
        const char* Edit;
        // A pointer to the member, so one loop can read each of the three settings from the same
        // salary.
        TDoubleProperty TSalary::*Setting;
    } rates[] = {{"ECostsRate", &TSalary::CostsRate},
                 {"EAccidentalRate", &TSalary::AccidentalRate},
                 {"ETaxRate", &TSalary::TaxRate}};
    for (const auto& rate : rates) {
        SCOPED_TRACE(rate.Edit);
        auto* edit = window.findChild<QLineEdit*>(QString::fromLatin1(rate.Edit));
        ASSERT_TRUE(edit);
        ShowPageOf(*edit);
        ASSERT_TRUE(edit->isEnabled());
        // The rate loaded, whatever it is; after each refusal the setting must equal it exactly.
        const double before = (salary.*rate.Setting).GetValue();
        // A minus is refused for the minus, whatever the decimals; a rate of the pay takes at
        // most the whole of it.
        for (const auto& [typed, reason] :
             {std::pair{u"1,675"_s, u"„1,675” ma 3 cyfry"_s},
              std::pair{u"-1,234"_s, u"Ta wartość nie może być ujemna."_s},
              std::pair{u"100,01"_s, u"„100,01” to więcej, niż ta wartość może wynosić"_s},
              std::pair{u"101"_s, u"„101” to więcej, niż ta wartość może wynosić"_s}}) {
            SCOPED_TRACE(typed.toStdString());
            // Each text but the first follows an Esc, so it is typed over the rate held and not
            // over a refused text.
            TypeOver(*edit, typed);
            QTest::keyClick(edit, Qt::Key_Return);
            const TInputGuard* guard = TInputGuard::Of(*edit);
            ASSERT_TRUE(guard && guard->Note()) << "the reason shows beside the field";
            // The reason has to fit the text: 100,01 has a permitted number of decimals and is
            // refused for its size.
            EXPECT_TRUE(guard->Note()->text().contains(reason))
                << guard->Note()->text().toStdString();
            FUi.AnswerMessage(kIdOk);
            EXPECT_FALSE(SaveEmployee());
            EXPECT_TRUE(FUi.Questions().back().Text.startsWith(u"Nie zapisano:"_s));
            EXPECT_EQ((salary.*rate.Setting).GetValue(), before);
            QTest::keyClick(edit, Qt::Key_Escape);
            // The guard stays with the field and is asked again: after Esc it has no refusal left.
            EXPECT_EQ(guard->Refusal(), QString()) << "Esc gives back the rate held";
        }
    }
    auto* tax = window.findChild<QLineEdit*>(u"ETaxRate"_s);
    // The upper limit itself is allowed: 100 % is taken and stored as 1.0.
    TypeOver(*tax, u"100"_s);
    EXPECT_TRUE(SaveEmployee());
    EXPECT_DOUBLE_EQ(salary.TaxRate.GetValue(), 1.0);
    auto* accidental = window.findChild<QLineEdit*>(u"EAccidentalRate"_s);
    TypeOver(*accidental, u"1,67"_s);
    // A second save of the same open window; the 1,67 typed last is taken without a Return.
    EXPECT_TRUE(SaveEmployee());
    EXPECT_TRUE(FUi.ScriptUsedUp());

    // The year is added to the model after the save, and the month is computed there without a
    // window, from the rate the field stored.
    auto* year = static_cast<TEmployeeContributionYear*>(
        salary.Years->AddItem(std::make_unique<TEmployeeContributionYear>()));
    year->Year.SetValue(2026u);
    TEmployeeContributionMonth& june = *FindMonthItem(*year->Months, 6);
    june.Calculate();
    // A rate rounded to 1,68 would give 98.616, so 98.62; the expected 98.03 tells the two apart.
    EXPECT_EQ(june.Accidental.GetValue(), FloatToCurr(98.03));
}

// "ZUS / PIT" opens on the month at hand, as a book's months do: this month in this year, else
// the last month with pay, else January.
// Opening a month of "ZUS / PIT" reads the employee's salary into the month: with the salary
// refused, a row clicked, Enter on a row or a double click stops, names the field and opens no
// month, whatever the last salary taken was.
TEST_F(PayrollAmountFields, ARefusedSalaryOpensNoMonth)
{
    const struct
    {
        const char* Way;
        // Carries out one way of opening a month on the given row.
        std::function<void(TSmartListView&, const QModelIndex&)> Open;
        // The field has the focus for mending; a double click's second press lands where the
        // user pressed.
        bool FocusOnField = true;
    } ways[] = {
        {"click",
         [](TSmartListView& view, const QModelIndex& row) {
             // A single click on the row, without giving the list the focus first.
             QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.visualRect(row).center());
         }},
        {"Enter",
         [](TSmartListView& view, const QModelIndex& row) {
             // Enter needs both the focus and a current row, and is sent to the list itself.
             view.setFocus();
             view.setCurrentIndex(row);
             QTest::keyClick(&view, Qt::Key_Return);
         }},
        // Pressed twice through the window system, as a user's double click comes; the first
        // click stops it.
        {"double click",
         [](TSmartListView& view, const QModelIndex& row) {
             // The event is sent to the native window, so the position in the list's viewport has
             // to be mapped into window coordinates.
             QWidget* window = view.window();
             QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, {},
                                view.viewport()->mapTo(window, view.visualRect(row).center()));
         },
         false},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.Way);
        FEmployee =
            static_cast<TEmployee*>(FPayroll.Employees->AddItem(std::make_unique<TEmployee>()));
        FEmployee->Salary->BaseSalary.SetValue(FloatToCurr(5000));
        auto* year = static_cast<TEmployeeContributionYear*>(
            FEmployee->Salary->Years->AddItem(std::make_unique<TEmployeeContributionYear>()));
        // The month list shows the months of a year, so the employee needs one for a row to exist.
        year->Year.SetValue(2026);
        FEmployeeWnd.Object = FEmployee;
        FEmployeeWnd.BeginEdit(true);
        FEmployeeWnd.show();
        FEmployeeWnd.activateWindow();
        auto* salary = FEmployeeWnd.findChild<QLineEdit*>(u"EAmount"_s);
        ASSERT_TRUE(salary);
        ShowPageOf(*salary);
        QApplication::processEvents();
        TypeOver(*salary, u"6000x"_s);
        // Leaving by Tab is allowed with a refused text and asks nothing; the message is due when
        // a month is to be opened.
        QTest::keyClick(salary, Qt::Key_Tab);
        auto* months = FEmployeeWnd.findChild<TEmployeeContributionMonthsFrame*>();
        ASSERT_TRUE(months);
        // The list sits on another page than the salary and has to be visible for the mouse.
        ShowPagesOf(*months);
        QApplication::processEvents();
        TSmartListView& view = *months->ListView;
        // Row 7 is August.
        const QModelIndex row = view.model()->index(7, 1);
        ASSERT_TRUE(row.isValid());
        // Cleared so that an opened month would show itself by setting the pointer.
        FMonthWnd.Object = nullptr;
        const std::size_t asked = FUi.Questions().size();
        FUi.AnswerMessage(kIdOk);
        way.Open(view, row);
        QApplication::processEvents();
        EXPECT_EQ(FMonthWnd.Object, nullptr) << "no month opens";
        EXPECT_FALSE(FMonthWnd.isVisible());
        // One message for the whole gesture: with a double click, the second press must not raise
        // another.
        ASSERT_EQ(FUi.Questions().size(), asked + 1) << "stopped once, told which field";
        EXPECT_TRUE(FUi.Questions().back().Text.startsWith(
            u"Nie można wykonać polecenia: pole „Wynagrodzenie zasadnicze”"_s))
            << FUi.Questions().back().Text.toStdString();
        if (way.FocusOnField) {
            EXPECT_EQ(QApplication::focusWidget(), salary) << "the field is shown for mending";
        }
        EXPECT_EQ(salary->text(), u"6000x"_s);
        EXPECT_EQ(FEmployee->Salary->BaseSalary.GetValue(), FloatToCurr(5000));
        // Closed in code as rejected, which needs no scripted answer, and the window is free for
        // the next way.
        FEmployeeWnd.done(QDialog::Rejected);
    }
    EXPECT_TRUE(FUi.ScriptUsedUp());
}

// The employee's fields are applied together or not at all: with "6000x" in the salary, applying
// them (as opening a month does) stops before the name typed meanwhile is stored, so no half of
// the edit can be saved later.
TEST_F(PayrollAmountFields, ARefusedSalaryAppliesNothingOfTheEmployee)
{
    FEmployee = static_cast<TEmployee*>(FPayroll.Employees->AddItem(std::make_unique<TEmployee>()));
    // The stored name differs from the one typed below, so storing the first field before checking
    // the second would be seen.
    FEmployee->LastName.SetAsString(u"Kowalski"_s);
    FEmployee->Salary->BaseSalary.SetValue(FloatToCurr(5000));
    FEmployeeWnd.Object = FEmployee;
    FEmployeeWnd.BeginEdit(true);
    FEmployeeWnd.show();
    FEmployeeWnd.activateWindow();
    auto* last = FEmployeeWnd.findChild<QLineEdit*>(u"ELastName"_s);
    auto* salary = FEmployeeWnd.findChild<QLineEdit*>(u"EAmount"_s);
    ASSERT_TRUE(last && salary);
    ShowPageOf(*last);
    // A good text in one field, followed by a refused one in another: the pair the test is about.
    TypeOver(*last, u"Nowak"_s);
    ShowPageOf(*salary);
    QApplication::processEvents();
    TypeOver(*salary, u"6000x"_s);
    QTest::keyClick(salary, Qt::Key_Tab);
    FUi.AnswerMessage(kIdOk);
    // The stop comes as an exception after the message, so the caller's remaining steps are
    // skipped too. The message needs its answer queued beforehand.
    EXPECT_THROW(FEmployeeWnd.ApplyControls(false), TActionStop);
    // All fields have to be checked before the first is stored; had they been stored one by one,
    // the name would now be Nowak.
    EXPECT_EQ(FEmployee->LastName.GetValue(), u"Kowalski"_s);
    EXPECT_EQ(FEmployee->Salary->BaseSalary.GetValue(), FloatToCurr(5000));
    FEmployeeWnd.done(QDialog::Rejected);
    EXPECT_TRUE(FUi.ScriptUsedUp());
}

// Another employment chosen while the salary holds "6000x": its defaults would be worked out
// from the last salary taken and shown over the typed text. The choice is stopped, naming the
// field; the employment and the text stay.
TEST_F(PayrollAmountFields, ARefusedSalaryKeepsTheEmploymentChosenBefore)
{
    FEmployee = static_cast<TEmployee*>(FPayroll.Employees->AddItem(std::make_unique<TEmployee>()));
    FEmployee->Salary->BaseSalary.SetValue(FloatToCurr(5000));
    FEmployeeWnd.Object = FEmployee;
    FEmployeeWnd.BeginEdit(true);
    FEmployeeWnd.show();
    FEmployeeWnd.activateWindow();
    auto* salary = FEmployeeWnd.findChild<QLineEdit*>(u"EAmount"_s);
    auto* employment = FEmployeeWnd.findChild<TEmploymentTypeFrame*>();
    ASSERT_TRUE(salary && employment);
    ShowPageOf(*salary);
    QApplication::processEvents();
    // Read before the attempt, since the default employment of a new employee is not spelled out
    // here.
    const int before = employment->GetEmploymentType();
    TypeOver(*salary, u"6000x"_s);
    QTest::keyClick(salary, Qt::Key_Tab);
    const std::size_t asked = FUi.Questions().size();
    FUi.AnswerMessage(kIdOk);
    employment->CBDictionary->setFocus();
    // Goes down the list, or up when the last entry is current: at the end Down would change
    // nothing and the test would prove nothing.
    QTest::keyClick(employment->CBDictionary,
                    employment->CBDictionary->currentIndex() + 1 < employment->CBDictionary->count()
                        ? Qt::Key_Down
                        : Qt::Key_Up);
    QApplication::processEvents();
    ASSERT_EQ(FUi.Questions().size(), asked + 1) << "stopped once, told which field";
    EXPECT_TRUE(FUi.Questions().back().Text.startsWith(
        u"Nie można wykonać polecenia: pole „Wynagrodzenie zasadnicze”"_s))
        << FUi.Questions().back().Text.toStdString();
    // The frame has to go back to the earlier choice, although the key had already moved the combo
    // box.
    EXPECT_EQ(employment->GetEmploymentType(), before);
    EXPECT_EQ(salary->text(), u"6000x"_s);
    EXPECT_EQ(FEmployee->Salary->BaseSalary.GetValue(), FloatToCurr(5000));
    EXPECT_TRUE(FUi.ScriptUsedUp());
    FEmployeeWnd.done(QDialog::Rejected);
}

// "Dodaj kolejny rok..." takes the year as typed, key by key: a text that is no year the
// program serves stays refused beside the box and OK adds no year (no salary year 1250 for a
// typed "12.50", no 3106 for "31.06.2026").
TEST_F(PayrollAmountFields, TheNextSalaryYearIsTheYearTyped)
{
    // Fixes the day, so the year proposed by the dialog does not depend on the clock.
    FUi.SetNow(QDateTime(QDate(2026, 6, 15), QTime(10, 0)));
    const struct
    {
        const char16_t* Typed;
        int Added; // 0: none
    } cases[] = {
        {u"12.50", 0}, {u"31.06.2026", 0}, {u"1,234", 0},
        {u"2101", 0},  {u"20 27", 0},      {u"2027", 2027},
    };
    for (const auto& c : cases) {
        const QString typed = QString::fromUtf16(c.Typed);
        SCOPED_TRACE(typed.toStdString());
        // A new employee for each case, without years, so the count afterwards is 0 or 1.
        FEmployee =
            static_cast<TEmployee*>(FPayroll.Employees->AddItem(std::make_unique<TEmployee>()));
        FEmployeeWnd.Object = FEmployee;
        FEmployeeWnd.BeginEdit(true);
        FEmployeeWnd.show();
        auto* add = FEmployeeWnd.findChild<QPushButton*>(u"BAddNextContributionsYear"_s);
        ASSERT_TRUE(add);
        bool refusedBeside = false;
        const std::size_t asked = FUi.Questions().size();
        // Queued before the click although it is used inside the dialog, when OK is refused.
        if (c.Added == 0)
            FUi.AnswerMessage(kIdOk); // OK names the box, through the employee's window
        // Runs within the click on the button below, while the captured variables are still there.
        FUi.AnswerModal([&](QDialog& dialog) {
            dialog.show();
            dialog.activateWindow();
            auto* year = dialog.findChild<QSpinBox*>(u"UDYear"_s);
            // ASSERT cannot be used here, as it returns without a value and this lambda returns an
            // int; the failure is recorded and the dialog rejected.
            if (!year) {
                ADD_FAILURE() << "no year box";
                return int(QDialog::Rejected);
            }
            year->setFocus();
            year->selectAll();
            // Empties the box, so the keys do not join the year it proposes.
            QTest::keyClick(year, Qt::Key_Delete);
            // Sent one at a time because a spin box checks its text after each key and could drop
            // one: from "12.50" without the dot a number would remain.
            for (const QChar key : typed)
                QTest::keyClick(year, key.toLatin1());
            EXPECT_EQ(year->text(), typed) << "every key stays";
            // Cleared first, so the result read after the click comes from that click.
            dialog.setResult(QDialog::Rejected);
            dialog.findChild<QPushButton*>(u"BOK"_s)->click();
            // The guard belongs to the line edit inside the spin box, not to the spin box.
            const TInputGuard* guard = TInputGuard::Of(*year->findChild<QLineEdit*>());
            // Noted while the dialog is open and checked after the button has returned.
            refusedBeside = guard && guard->Note() && !guard->Note()->text().isEmpty();
            EXPECT_EQ(year->text(), typed);
            const int result = dialog.result();
            dialog.hide();
            return result;
        });
        add->click();
        EXPECT_TRUE(FUi.ScriptUsedUp());
        const TEmployeeContributionYearsList& years = *FEmployee->Salary->Years;
        if (c.Added == 0) {
            EXPECT_TRUE(refusedBeside) << "the reason shows beside the box";
            EXPECT_EQ(years.GetActiveCount(), 0);
            ASSERT_EQ(FUi.Questions().size(), asked + 2); // the modal, then the message
            EXPECT_TRUE(FUi.Questions().back().Text.startsWith(
                u"Nie zapisano: pole „Wybierz rok, który chcesz dodać do rozliczeń”"_s))
                << FUi.Questions().back().Text.toStdString();
        } else {
            EXPECT_FALSE(refusedBeside);
            ASSERT_EQ(years.GetActiveCount(), 1);
            EXPECT_EQ(int(years.GetItem(0)->Year.GetValue()), c.Added);
        }
        FEmployeeWnd.done(QDialog::Rejected);
    }
}

// Three cases for three rules: in 2026 today's month, June, wins over the pay in March; 2025 opens
// on September, its last month with pay; 2025 without pay opens on January.
TEST_F(PayrollAmountFields, TheYearsPayOpensOnTheMonthAtHand)
{
    FUi.SetNow(QDateTime(QDate(2026, 6, 15), QTime(10, 0)));
    struct Case
    {
        std::uint32_t Year;
        std::uint32_t PaidMonth; // 0: no pay yet
        int Current;
    };
    for (const Case& c : {Case{2026, 3, 6}, Case{2025, 9, 9}, Case{2025, 0, 1}}) {
        // Joins the two numbers into one trace, such as 202603.
        SCOPED_TRACE(c.Year * 100 + c.PaidMonth);
        FEmployee =
            static_cast<TEmployee*>(FPayroll.Employees->AddItem(std::make_unique<TEmployee>()));
        auto* year = static_cast<TEmployeeContributionYear*>(
            FEmployee->Salary->Years->AddItem(std::make_unique<TEmployeeContributionYear>()));
        year->Year.SetValue(c.Year);
        // A gross amount is what makes a month count as paid here.
        if (c.PaidMonth != 0)
            FindMonthItem(*year->Months, c.PaidMonth)->GrossAmount.SetValue(FloatToCurr(5870));
        FEmployeeWnd.Object = FEmployee;
        FEmployeeWnd.BeginEdit(true);
        FEmployeeWnd.show();
        auto* months = FEmployeeWnd.findChild<TEmployeeContributionMonthsFrame*>();
        ASSERT_TRUE(months);
        // Read right after opening, before a key or a click could have chosen a row.
        const QModelIndex current = months->ListView->currentIndex();
        ASSERT_TRUE(current.isValid()) << "a current row";
        // Goes from the row through the list item to the month object, so the check does not
        // assume that rows follow the calendar.
        const auto* month = dynamic_cast<const TEmployeeContributionMonth*>(
            months->ObjectOf(months->ListView->Items().Items(current.row())));
        ASSERT_TRUE(month);
        EXPECT_EQ(int(month->Month.GetValue()), c.Current);
        FEmployeeWnd.done(QDialog::Rejected);
    }
}

// The salary month's dates are typed like every date, and its incidental items take amounts as
// the fields do.
TEST_F(PayrollAmountFields, TheSalaryMonthsDatesAreTypedAndItsItemsHoldAmounts)
{
    QWidget& window = OpenMonth();
    window.show();
    window.activateWindow();
    struct DateCase
    {
        const char* Frame;
        // A reference to the month's property, so it shows the value after the save; OpenMonth
        // must have set FMonth first.
        const TDateProperty& Stored;
    };
    for (const DateCase& c : {DateCase{"PaidDateFrame", FMonth->PaidDate},
                              DateCase{"TaxPaymentDateFrame", FMonth->TaxPaymentDate}}) {
        SCOPED_TRACE(c.Frame);
        auto* frame = window.findChild<TTDateFrame*>(QString::fromLatin1(c.Frame));
        ASSERT_TRUE(frame);
        ShowPageOf(*frame->EDate);
        ASSERT_FALSE(frame->EDate->isReadOnly()) << "the date can be typed";
        TypeOver(*frame->EDate, u"10.05.2026"_s);
        QTest::keyClick(frame->EDate, Qt::Key_Tab);
        // The frame has taken the date on leaving the field; the month itself gets it with the
        // save further down.
        EXPECT_EQ(frame->TakenDate(), EncodeDate(2026, 5, 10));
    }
    auto* items = window.findChild<TIncidentalSalaryItemsFrame*>();
    ASSERT_TRUE(items);
    // The rule of the amount column is asked for directly: called with a text it gives the reason
    // for refusing it, or an empty text.
    const TInputCheck amount = items->ListView->Columns().Columns(2).InputCheck();
    ASSERT_TRUE(amount) << "an item's amount is on the rule";
    EXPECT_FALSE(amount(u"100,005"_s).isEmpty()) << "it holds two decimals";
    EXPECT_TRUE(SaveMonth());
    EXPECT_EQ(FMonth->PaidDate.GetValue(), EncodeDate(2026, 5, 10));
    EXPECT_EQ(FMonth->TaxPaymentDate.GetValue(), EncodeDate(2026, 5, 10));
}

// "OBLICZ..." of the salary month computes from what the fields took: with a refused text in a
// field, a date or an item's amount it stops before asking whether to compute, names the field
// and says nothing was computed; the typed text stays and nothing is written over it.
TEST_F(PayrollAmountFields, TheSalaryMonthComputesNothingPastARefusedField)
{
    // In each case the base pay of 100 and an item of 100 must come through unchanged.
    struct Case
    {
        const char* Name;
        QString Typed;
        QString Caption;
        // Types the text where the case says; answers the field's text afterwards.
        std::function<std::function<QString()>(QWidget&)> Type;
    };
    // Makes the typing step for a plain field. The step returns a function that reads the field
    // later, or an empty one when the field is not found, which the test then asserts on.
    const auto inEdit = [](const QString& name, const QString& typed) {
        return [name, typed](QWidget& window) -> std::function<QString()> {
            QLineEdit* edit = window.findChild<QLineEdit*>(name);
            if (!edit)
                return {};
            ShowPageOf(*edit);
            TypeOver(*edit, typed);
            return [edit] { return edit->text(); };
        };
    };
    const Case cases[] = {
        {"base pay", u"1,234"_s, u"Wynagrodzenie zasadnicze brutto"_s,
         inEdit(u"EAmount"_s, u"1,234"_s)},
        {"pay date", u"31.06.2026"_s, u"Data wypłaty wynagrodzenia zatrudnionemu"_s,
         [](QWidget& window) -> std::function<QString()> {
             // June has 30 days, so the text has the form of a date but is none.
             auto* frame = window.findChild<TTDateFrame*>(u"PaidDateFrame"_s);
             if (!frame)
                 return {};
             ShowPageOf(*frame->EDate);
             TypeOver(*frame->EDate, u"31.06.2026"_s);
             return [edit = frame->EDate] { return edit->text(); };
         }},
        {"an item's amount", u"abc"_s, u"Kwota"_s,
         [](QWidget& window) -> std::function<QString()> {
             auto* items = window.findChild<TIncidentalSalaryItemsFrame*>();
             if (!items)
                 return {};
             TSmartListView& grid = *items->ListView;
             ShowPagesOf(grid);
             grid.setFocus();
             // The first row is the item the loop adds, and column 2 is its amount.
             grid.Select(0, 2);
             QTest::keyClick(&grid, Qt::Key_Return);
             auto* edit = qobject_cast<QLineEdit*>(
                 grid.findChild<SmartListCellDelegate*>()->EditorAt(grid.model()->index(0, 2)));
             if (!edit)
                 return {};
             edit->selectAll();
             QTest::keyClicks(edit, u"abc"_s);
             // Returns a fixed text in place of reading the editor, which need not last past the
             // message. The comparison at the end is skipped for this case.
             return [] { return u"abc"_s; };
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        QWidget& window = OpenMonth();
        auto* item = static_cast<TIncidentalSalaryItem*>(
            FMonth->Items->AddItem(std::make_unique<TIncidentalSalaryItem>()));
        item->Amount.SetValue(FloatToCurr(100));
        // Begins the edit again, because the item was added to the month after OpenMonth had
        // loaded the window.
        FMonthWnd.BeginEdit(true);
        window.show();
        window.activateWindow();
        QApplication::processEvents();
        const std::function<QString()> text = c.Type(window);
        ASSERT_TRUE(text);
        const std::size_t asked = FUi.Questions().size();
        FUi.AnswerMessage(kIdOk);
        // A real click on the button, so the field is left the way a user leaves it.
        QTest::mouseClick(FMonthWnd.BRecalculate, Qt::LeftButton);
        QApplication::processEvents();
        // One message means the refusal alone; a question whether to compute would have been a
        // second.
        ASSERT_EQ(FUi.Questions().size(), asked + 1) << "no question whether to compute";
        EXPECT_TRUE(
            FUi.Questions().back().Text.startsWith(u"Nie obliczono: pole „%1”"_s.arg(c.Caption)))
            << FUi.Questions().back().Text.toStdString();
        EXPECT_EQ(FMonth->GrossAmount.GetValue(), FloatToCurr(100)) << "nothing computed";
        EXPECT_EQ(item->Amount.GetValue(), FloatToCurr(100));
        if (c.Typed != u"abc"_s) {
            EXPECT_EQ(text(), c.Typed) << "the typed text stays for mending";
        }
        FMonthWnd.done(QDialog::Rejected);
    }
    EXPECT_TRUE(FUi.ScriptUsedUp());
}

// OK in the lump-sum ZUS window with two refused texts, one of them in a month's cell left open:
// the message names a field, and once it is dismissed (the cell's editor gone with it) the window
// shows the field still refused, with nothing stored and the window open.
TEST_F(PayrollAmountFields, TheLumpSumZusStopsSafelyWhenTheRefusedCellGoesWithTheMessage)
{
    QWidget& window = OpenEwZus();
    FUi.Modal = true;
    window.show();
    window.activateWindow();
    QApplication::processEvents();
    // Chooses the previous year's base, to which the field typed in next belongs.
    FEwZus.RBHealthPreviousYear->click();
    auto* base = window.findChild<QLineEdit*>(u"EEwHealthPrevYearBase"_s);
    ASSERT_TRUE(base);
    // The dot is not the Polish decimal sign, so 12.50 is refused.
    TypeOver(*base, u"12.50"_s);
    TSmartListView& grid = *FEwZus.EwContributionMonthsFrame->ListView;
    constexpr int kJuly = 6, kPaidHealth = 3;
    grid.setFocus();
    grid.Select(kJuly, kPaidHealth);
    QTest::keyClick(&grid, Qt::Key_Return);
    auto* cell = qobject_cast<QLineEdit*>(grid.findChild<SmartListCellDelegate*>()->EditorAt(
        grid.model()->index(kJuly, kPaidHealth)));
    ASSERT_NE(cell, nullptr);
    cell->selectAll();
    // The second refused text has three decimals and is left in its cell without Return, so the
    // editor is still open when OK is pressed.
    QTest::keyClicks(cell, u"498,355"_s);
    FUi.AnswerMessage(kIdOk);
    QTest::mouseClick(FEwZus.BOK, Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_FALSE(FUi.Questions().empty());
    // The start of the message is compared, not the caption, since either of the two refused
    // fields may be named.
    EXPECT_TRUE(FUi.Questions().back().Text.startsWith(u"Nie zapisano: pole „"_s))
        << FUi.Questions().back().Text.toStdString();
    EXPECT_TRUE(window.isVisible());
    // The 100 loaded at the start: neither text has reached the record.
    EXPECT_EQ(FEwBook.Company->Contributions->HealthPrevYearBase.GetValue(), FloatToCurr(100));
    EXPECT_EQ(base->text(), u"12.50"_s);
    EXPECT_NE(TInputGuard::Of(*base)->Note(), nullptr) << "the field still refused is shown";
    EXPECT_TRUE(FUi.ScriptUsedUp());
    FUi.Modal = false;
}

} // namespace
