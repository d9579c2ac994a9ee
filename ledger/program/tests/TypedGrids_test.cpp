// The grids whose cells store into their objects as the user types, driven as the user drives them:
// the cell's editor opened, its amount selected and typed over key by key, then left with Enter,
// Tab, the window's OK or a click on another cell. Every key stays as typed; a taken amount is
// stored exactly, a refused one stays red in the open cell with its reason beside it, the grid
// stays at that cell, nothing is stored from it and OK stops.
#include "CalendarWnd.h"
#include "CashRegister.h"
#include "CashRegisterItemWnd.h"
#include "CashRegisterPaymentsFrame.h"
#include "DepreciationMonthsFrm.h"
#include "Employee.h"
#include "EmployeeContributionMonth.h"
#include "EmployeeContributionMonthForm.h"
#include "EmployeeContributionYear.h"
#include "FirstDepreciationYearForm.h"
#include "FixedAsset.h"
#include "FixedAssetForm.h"
#include "FixedAssetPrintSettingsForm.h"
#include "IncidentalSalaryItem.h"
#include "IncidentalSalaryItemsFrm.h"
#include "InputGuard.h"
#include "ListFrameTestSupport.h"
#include "MessageBoxes.h"
#include "MonthBounds.h"
#include "NextDepreciationYearForm.h"
#include "Payroll.h"
#include "ProportionalTaxSettlementWnd.h"
#include "RecalculateDepreciationForm.h"
#include "Salary.h"
#include "ScriptedUi.h"
#include "SmartListCellDelegate.h"
#include "SmartListDateFrame.h"
#include "SmartListView.h"
#include "VatItem.h"
#include "VatItemsFrame.h"
#include "WindowsTestSupport.h"

#include "Currency.h"
#include "DateTime.h"
#include "NumberUtils.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <tuple>

using namespace Lgdataspace;
using namespace Qt::StringLiterals;

namespace {

// One store-on-change grid in its window, opened afresh for every typing: the cell typed into
// holds 400,00 when the window opens.
struct OpenGrid
{
    // The objects the window edits; they outlive it.
    std::shared_ptr<void> Objects;
    // Members are destroyed in reverse order, so the window goes before the Objects declared above
    // it. View and Ok point into the window, and may not be used once it is gone.
    std::unique_ptr<QDialog> Window;
    // The cell typed into is Row and Column of this view. Both start at 0, and the openers below
    // set them only where their grid differs.
    TSmartListView* View = nullptr;
    int Row = 0;
    int Column = 0;
    // Another cell of the grid that takes typing, clicked to leave the cell.
    int OtherRow = 1;
    QPushButton* Ok = nullptr;
    // Reads the amount from the edited object and not from the grid's text, so a cell that merely
    // shows the new amount does not pass for a stored one.
    std::function<Currency()> Stored;
    // The cell's name in the message that stops the save.
    QString Caption = u"Kwota"_s;
    // The date of the row typed into, in a grid with a date column.
    std::function<TDateTime()> StoredDate;
};

// Each opener below builds a window around its own objects and hands it over as an OpenGrid, so
// one test body can drive four different grids. The windows are built on the fixture's fakes and
// dialogs, so an OpenGrid must be gone before the fixture is; the tests keep theirs as a local.
class TypedGrids : public testing::Test, private ListPolishTexts
{
public:
    TypedGrids()
    {
        // The amounts are typed and compared with the Polish decimal comma and digit grouping. The
        // default locale belongs to the whole process, which is why the destructor sets it to the
        // C locale again.
        QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
        UseLedgerFactory();
        UsePixkit();
    }
    ~TypedGrids() override { QLocale::setDefault(QLocale::c()); }

    // A cash register item with two payments, 400 and 100. The first is typed into, and the second
    // gives the click a row to go to. It is the one opener that sets StoredDate, for the date
    // tests.
    OpenGrid CashRegisterPayments()
    {
        struct Objects
        {
            TCashRegister Record;
        };
        auto objects = std::make_shared<Objects>();
        objects->Record.Year.SetValue(2026);
        TCashRegisterItem& item = *objects->Record.Items->CreateItem();
        item.SeqNo = u"FV/7"_s;
        item.IssueDate.SetValue(EncodeDate(2026, 7, 3));
        item.ItemType.SetValue(1);
        item.TotalNetAmount.SetValue(FloatToCurr(5000));
        item.SetInserted(true);
        TCashRegisterPayment& payment = *item.Payments->CreateItem();
        payment.Amount.SetValue(FloatToCurr(400));
        payment.PaymentDate.SetValue(EncodeDate(2026, 7, 10));
        payment.SetInserted(true);
        TCashRegisterPayment& later = *item.Payments->CreateItem();
        later.Amount.SetValue(FloatToCurr(100));
        later.PaymentDate.SetValue(EncodeDate(2026, 7, 20));
        later.SetInserted(true);
        auto window = std::make_unique<TCashRegisterItemWnd>(FUi, FPrinting, FSignature, FCalendar);
        // The window edits the caller's item in place, through a plain pointer. The item belongs
        // to the record in objects, which therefore has to travel with the window.
        window->ExternalObject = &item;
        window->UpdateControls(TObjectBaseWnd::kCallersObject);
        OpenGrid grid;
        grid.View = window->PaymentsFrame->ListView;
        grid.Column = 2;
        grid.Ok = window->BSave;
        grid.Stored = [&payment] { return payment.Amount.GetValue(); };
        grid.StoredDate = [&payment] { return payment.PaymentDate.GetValue(); };
        // Moved last, as the lines above still read through window. View and Ok stay good
        // afterwards, because the move hands over ownership and leaves the dialog where it is.
        grid.Window = std::move(window);
        // A shared_ptr<void> made from a typed one keeps the original deleter, so the local struct
        // is destroyed properly although its type is unknown outside this method. It also keeps
        // alive the payment that the two lambdas refer to.
        grid.Objects = objects;
        return grid;
    }

    // Builds the chain the month window needs, from payroll through employee, year and month down
    // to two salary items, 400 and 100. The lists own what is added, and the plain pointers stay
    // good as long as objects does.
    OpenGrid IncidentalSalaryItems()
    {
        struct Objects
        {
            TPayroll Payroll;
        };
        auto objects = std::make_shared<Objects>();
        auto* employee = static_cast<TEmployee*>(
            objects->Payroll.Employees->AddItem(std::make_unique<TEmployee>()));
        auto* year = static_cast<TEmployeeContributionYear*>(
            employee->Salary->Years->AddItem(std::make_unique<TEmployeeContributionYear>()));
        year->Year.SetValue(2026);
        auto* month = static_cast<TEmployeeContributionMonth*>(
            year->Months->AddItem(std::make_unique<TEmployeeContributionMonth>()));
        month->Month.SetValue(7u);
        month->GrossAmount.SetValue(FloatToCurr(6240));
        auto* bonus = static_cast<TIncidentalSalaryItem*>(
            month->Items->AddItem(std::make_unique<TIncidentalSalaryItem>()));
        bonus->Title.SetAsString(u"Premia"_s);
        bonus->Amount.SetValue(FloatToCurr(400));
        auto* award = static_cast<TIncidentalSalaryItem*>(
            month->Items->AddItem(std::make_unique<TIncidentalSalaryItem>()));
        award->Title.SetAsString(u"Nagroda"_s);
        award->Amount.SetValue(FloatToCurr(100));
        auto window = std::make_unique<TEmployeeContributionMonthWnd>(FUi, FPrinting, FCalendar);
        window->Object = month;
        window->BeginEdit(true);
        OpenGrid grid;
        grid.View = window->IncidentalSalaryItemsFrame->ListView;
        grid.Column = 2;
        grid.Ok = window->BOK;
        grid.Stored = [bonus] { return bonus->Amount.GetValue(); };
        grid.Window = std::move(window);
        grid.Objects = objects;
        return grid;
    }

    // The plan's year is added through the window's own button handler, so the months come from
    // the program. July is then given 400 to start from the same amount as the other grids.
    OpenGrid DepreciationPlanMonths()
    {
        struct Objects
        {
            TFixedAssetsRecord Record;
        };
        auto objects = std::make_shared<Objects>();
        auto* asset = static_cast<TFixedAsset*>(
            objects->Record.Assets->AddItem(std::make_unique<TFixedAsset>()));
        asset->Name.SetAsString(u"Koparka"_s);
        asset->Symbol.SetAsString(u"491"_s);
        asset->AcquisitionDocument.SetAsString(u"FV 1"_s);
        asset->InitialValue.SetValue(FloatToCurr(12000));
        asset->DepreciationRate.SetValue(0.2);
        asset->UseDate.SetValue(LastDayOf(2026, 6));
        asset->DepreciationStart.SetValue(LastDayOf(2026, 7));
        auto window = std::make_unique<TFixedAssetWnd>(
            FUi, FPrinting, FCalendar, FixedAssetDialogs{FFirst, FNext, FRecalc, FPrint});
        window->Object = asset;
        window->BeginEdit(true);
        // Adding a year opens a modal dialog, so its answer has to be queued before the handler is
        // called.
        FUi.AnswerModal(QDialog::Accepted);
        window->BAddNextDepreciationYearClick();
        // The months count from 0, so item 6 is July, and row 6 of the grid shows it. Row 7,
        // August, is the other cell to click.
        TDepreciationMonth& july = *asset->Years->GetItem(0)->Months->GetItem(6);
        july.Amount.SetValue(FloatToCurr(400));
        // The amount was set on the object behind the grid's back; without the refresh the cell
        // would still show the planned one.
        window->DepreciationMonthsFrame->RefreshList();
        OpenGrid grid;
        grid.View = window->DepreciationMonthsFrame->ListView;
        grid.Row = 6;
        grid.Column = 1;
        grid.OtherRow = 7;
        grid.Ok = window->BOK;
        grid.Stored = [&july] { return july.Amount.GetValue(); };
        grid.Window = std::move(window);
        grid.Objects = objects;
        return grid;
    }

    // This window makes its own lines, so Objects stays empty and the line typed into lives inside
    // the window. Stored may be called after OK has closed the window, but not after the window is
    // destroyed.
    OpenGrid SettledVatLines()
    {
        auto window = std::make_unique<TProportionalTaxSettlementWnd>(FUi);
        window->Prepare();
        TVatItemsFrame& lines = *window->VatItemsFrame;
        lines.BAdd->click();
        lines.BAdd->click();
        TSmartListItem& line = lines.ListView->Items().Items(0);
        // Setting the cell's text alone does not reach the line's VatItem, which Stored reads.
        // ComputeFromNet carries the net amount over, and the test then starts from 400 in both
        // places.
        line.SetValues(0, u"400,00"_s);
        lines.ComputeFromNet(line);
        OpenGrid grid;
        grid.View = lines.ListView;
        grid.Ok = window->Button1;
        grid.Stored = [&line] {
            // The object is looked up again at every call. The cast to a reference throws if the
            // line holds something other than a TVatItem, so a wrong object fails the test and is
            // not read.
            return dynamic_cast<const TVatItem&>(*TObjectsFrame::ObjectOf(line))
                .NetValue.GetValue();
        };
        grid.Caption = u"Netto"_s;
        grid.Window = std::move(window);
        return grid;
    }

    // The cell's editor with the focus, its amount selected with Ctrl+A, as the user opens it.
    static QLineEdit* OpenCell(TSmartListView& view, int row, int column)
    {
        // Climbs from the view to the window and brings to the front each stacked page on the way.
        // QTabWidget keeps its pages in such a stack, so this also opens the tab the grid is on; a
        // grid on a hidden page could not take the focus.
        for (QWidget* w = &view; w; w = w->parentWidget())
            if (auto* pages = qobject_cast<QStackedWidget*>(w->parentWidget()))
                pages->setCurrentWidget(w);
        view.setFocus();
        // The two kinds of grid open differently: one edited in place opens its selected cell on
        // F2, the other keeps editors in its cells and needs only the focus on the right one.
        if (view.NavigationMode() == nmGrid) {
            view.Select(row, column);
            QTest::keyClick(&view, Qt::Key_F2);
        } else {
            view.OpenEditorsInView();
            view.FocusCell(row, column);
        }
        // The editor is taken to be whatever line edit has the focus now. If the focus is
        // elsewhere, or outside this view, the result is null, which callers must check.
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        if (!editor || !view.isAncestorOf(editor))
            return nullptr;
        // With the old amount selected the first key replaces it: "400,00" becomes "9", not
        // "400,009".
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        return editor;
    }

    // A click on the cell as a user clicks it: on its open editor where it keeps one, else on the
    // grid where the cell is drawn.
    static void ClickCell(TSmartListView& view, int row, int column)
    {
        const QModelIndex cell = view.model()->index(row, column);
        // Scrolled into sight first, because the place of the click is worked out from where the
        // cell is drawn.
        view.scrollTo(cell);
        const auto* delegate = view.findChild<SmartListCellDelegate*>();
        if (QWidget* editor = delegate->EditorAt(cell); editor && editor->isVisible()) {
            // QTest sends the click to the very widget it is given and does not look for a child
            // under the point. An editor made of several parts therefore needs the part at its
            // centre picked out; a plain one has no child there and is clicked itself.
            QWidget* part = editor->childAt(editor->rect().center());
            QTest::mouseClick(part ? part : editor, Qt::LeftButton);
            return;
        }
        // An item view takes its mouse events on the viewport, and visualRect is measured in the
        // viewport's coordinates.
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.visualRect(cell).center());
    }

    // The cell has the focus: the grid's selection in a grid edited in place, its editor's focus
    // where the cells keep editors open.
    static bool Entered(const TSmartListView& view, int row, int column)
    {
        const QModelIndex cell = view.model()->index(row, column);
        if (view.NavigationMode() == nmGrid)
            return view.SelectedCell() == cell;
        const QWidget* editor = view.findChild<SmartListCellDelegate*>()->EditorAt(cell);
        const QWidget* focus = QApplication::focusWidget();
        // The editor may be a frame around the field that has the focus, so focus on a widget
        // inside it counts too.
        return editor && focus && (focus == editor || editor->isAncestorOf(focus));
    }

    ScriptedUi FUi;
    FakePrinting FPrinting;
    FakeSignaturePrompts FSignature;
    TCalendarWnd FCalendar;
    TFirstDepreciationYearWnd FFirst;
    TNextDepreciationYearWnd FNext;
    TRecalculateDepreciationWnd FRecalc;
    TFixedAssetPrintSettingsWnd FPrint;
};

// An amount as the user reads it, so that a failure shows it.
std::string Shown(Currency amount)
{
    return CurrencyToText(amount, 2, true, false).toStdString();
}

std::string Shown(const QString& text)
{
    return text.toStdString();
}

// The ways to end typing. LeaveName indexes its names by these values, so a new way needs its name
// at the same place there.
enum class Leave
{
    Enter,
    Tab,
    Ok,
    // A click on another cell of the grid.
    Click
};

const char* LeaveName(Leave leave)
{
    constexpr const char* kNames[] = {"Enter", "Tab", "OK", "a click on another cell"};
    return kNames[int(leave)];
}

// One grid to run the typings on. Name becomes part of the test's name, so it may hold only
// letters, digits and underscores. Open is a pointer to member, as the window has to be built
// inside the running test on its own fixture.
struct Grid
{
    const char* Name;
    OpenGrid (TypedGrids::*Open)();
};
const Grid kGrids[] = {
    {"CashRegisterPayments", &TypedGrids::CashRegisterPayments},
    {"IncidentalSalaryItems", &TypedGrids::IncidentalSalaryItems},
    {"DepreciationPlanMonths", &TypedGrids::DepreciationPlanMonths},
    {"SettledVatLines", &TypedGrids::SettledVatLines},
};

// One typing with what must come of it. A null Reason means the amount is taken, and Stored is
// then the new amount; for a refused text Stored is the 400 the cell began with. Shown is null
// where it is not looked at: after OK, which closes the window, and after a refusal.
struct Typing
{
    const char16_t* Typed;
    Leave How;
    const char16_t* Reason; // null: taken
    double Stored;
    const char16_t* Shown; // the cell once left, grouped as the locale groups
};
// The place in this table is the number in the test's name and picks the typing that is
// photographed, so a new case is best put at the end.
const Typing kTypings[] = {
    {u"980", Leave::Tab, nullptr, 980, u"980,00"},
    {u"1250", Leave::Enter, nullptr, 1250, u"1 250,00"},
    {u"850", Leave::Ok, nullptr, 850, nullptr},
    {u"552,83", Leave::Ok, nullptr, 552.83, nullptr},
    {u"1,234", Leave::Tab, u"„1,234” ma 3 cyfry", 400, nullptr},
    {u"1,234", Leave::Ok, u"„1,234” ma 3 cyfry", 400, nullptr},
    {u"abc", Leave::Enter, u"„abc” nie jest liczbą", 400, nullptr},
    {u"1250", Leave::Click, nullptr, 1250, u"1 250,00"},
    {u"1,234", Leave::Click, u"„1,234” ma 3 cyfry", 400, nullptr},
    {u"abc", Leave::Click, u"„abc” nie jest liczbą", 400, nullptr},
    // Past an amount's reach: once stored as 0,00, or as 115,00 from the "1E15" the cell showed.
    {u"1000000000000000", Leave::Ok, u"„1000000000000000” to więcej", 400, nullptr},
    {u"922337203685478", Leave::Tab, u"„922337203685478” to więcej", 400, nullptr},
    // Within an amount's reach, past the most an amount of the program holds.
    {u"100000000000", Leave::Tab, u"„100000000000” to więcej", 400, nullptr},
};

// The parameter is a pair of indexes, into kGrids and then kTypings. Four grids with thirteen
// typings make 52 tests, each with a window of its own.
class TypedCell : public TypedGrids, public testing::WithParamInterface<std::tuple<int, int>>
{
};

TEST_P(TypedCell, KeepsEveryKeyAndStoresWhatWasTyped)
{
    const Grid& g = kGrids[std::get<0>(GetParam())];
    const Typing& t = kTypings[std::get<1>(GetParam())];
    const QString typed = QString::fromUtf16(t.Typed);
    SCOPED_TRACE(testing::Message()
                 << g.Name << ": " << typed.toStdString() << ", " << LeaveName(t.How));
    OpenGrid grid = (this->*g.Open)();
    QDialog& window = *grid.Window;
    window.show();
    window.activateWindow();
    // The focus widget is known to the application only while the window is active, so typing must
    // wait for that.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    ASSERT_EQ(Shown(grid.Stored()), Shown(FloatToCurr(400)));
    QLineEdit* editor = OpenCell(*grid.View, grid.Row, grid.Column);
    ASSERT_TRUE(editor) << "the cell's editor takes the focus";
    bool keptEveryKey = true;
    for (int i = 1; i <= typed.size(); ++i) {
        QTest::keyClick(editor, typed[i - 1].toLatin1());
        // Compared after each key: for "1250" the cell must show "1", "12", "125" and "1250". Only
        // the first difference is reported, as the later ones would follow from it.
        if (keptEveryKey && editor->text() != typed.left(i)) {
            ADD_FAILURE() << "after " << i << " keys the cell shows " << Shown(editor->text());
            keptEveryKey = false;
        }
    }
    // One picture of each grid is enough, so it is taken with the first typing alone.
    if (std::get<1>(GetParam()) == 0)
        SaveScreenshot(window, u"typed-grid-"_s + QString::fromLatin1(g.Name));
    // Leaving the cell may destroy its editor. The QPointer turns null then, where the plain
    // pointer would be left dangling, so the checks after the switch go through open.
    const QPointer<QLineEdit> open(editor);
    // Put back to Rejected before the cell is left, so that an Accepted found later can only come
    // from what follows.
    window.setResult(QDialog::Rejected);
    // The answer is queued now because for Leave::Ok the message comes up inside the switch below.
    // A taken amount gets none, as its save has nothing to ask.
    if (t.Reason)
        FUi.AnswerMessage(kIdOk); // the save names the refused cell
    switch (t.How) {
    case Leave::Enter:
        QTest::keyClick(editor, Qt::Key_Return);
        break;
    case Leave::Tab:
        QTest::keyClick(editor, Qt::Key_Tab);
        break;
    case Leave::Ok:
        QTest::mouseClick(grid.Ok, Qt::LeftButton);
        break;
    case Leave::Click:
        ClickCell(*grid.View, grid.OtherRow, grid.Column);
        break;
    }
    // Lets events posted while leaving the cell be handled before its state is looked at.
    QApplication::processEvents();
    if (!t.Reason) {
        if (t.How == Leave::Click) {
            EXPECT_TRUE(Entered(*grid.View, grid.OtherRow, grid.Column))
                << "the click goes on to the other cell";
        }
        if (t.How != Leave::Ok) {
            // The table writes "1 250,00" with a plain space, while the Polish locale groups
            // digits with a no-break space, so the space is exchanged before the comparison.
            EXPECT_EQ(Shown(Cell(*grid.View, grid.Row, grid.Column)),
                      Shown(QString::fromUtf16(t.Shown).replace(u' ', QLocale().groupSeparator())));
            // An editor that was closed or hidden passes. One that stays open must show the same
            // text as the cell, "980,00" and not the "980" that was typed.
            EXPECT_FALSE(open && open->isVisible() &&
                         open->text() != Cell(*grid.View, grid.Row, grid.Column))
                << "the cell shows what was stored";
            // After Enter, Tab or a click the window is still open, so OK follows here. Every
            // taken amount is thus also checked through a full save.
            QTest::mouseClick(grid.Ok, Qt::LeftButton);
        }
        EXPECT_EQ(window.result(), QDialog::Accepted) << "saved and closed";
        EXPECT_FALSE(window.isVisible());
        EXPECT_EQ(Shown(grid.Stored()), Shown(FloatToCurr(t.Stored)));
        EXPECT_TRUE(FUi.ScriptUsedUp());
        return;
    }
    // The editor is read through open from here on, so the test cannot go on if it was destroyed.
    ASSERT_TRUE(open) << "a refused text stays in its cell for mending";
    EXPECT_EQ(Shown(open->text()), Shown(typed));
    const TInputGuard* guard = TInputGuard::Of(*open);
    ASSERT_TRUE(guard);
    // The table holds only the beginning of each reason, so the rest of the sentence may change
    // without breaking the test.
    EXPECT_TRUE(guard->Refusal().startsWith(QString::fromUtf16(t.Reason)))
        << guard->Refusal().toStdString();
    EXPECT_EQ(open->palette().color(QPalette::Text), QColor(Qt::red));
    if (t.How == Leave::Click) {
        EXPECT_TRUE(Entered(*grid.View, grid.Row, grid.Column)) << "the other cell is not entered";
        EXPECT_FALSE(Entered(*grid.View, grid.OtherRow, grid.Column));
    }
    // With Leave::Ok the save has already been tried and its message answered. The other ways try
    // it now, so the single queued answer is used once on either path.
    if (t.How != Leave::Ok) {
        EXPECT_TRUE(guard->Note()) << "the reason shows beside the cell";
        SaveScreenshot(window, u"typed-grid-refused-"_s + QString::fromLatin1(g.Name));
        // OK stops while the cell holds it.
        QTest::mouseClick(grid.Ok, Qt::LeftButton);
    }
    // ASSERT, because the next check takes the last question, and there would be none had no
    // message come up.
    ASSERT_TRUE(FUi.ScriptUsedUp()) << "OK told why it stopped";
    EXPECT_TRUE(FUi.Questions().back().Text.contains(grid.Caption))
        << "naming the cell: " << FUi.Questions().back().Text.toStdString();
    EXPECT_TRUE(window.isVisible());
    EXPECT_NE(window.result(), QDialog::Accepted);
    // The amount is still the 400 of the start: neither leaving the cell nor the attempted save
    // may store a part of the text.
    EXPECT_EQ(Shown(grid.Stored()), Shown(FloatToCurr(400)))
        << "nothing stored from a refused text";
}

// The ranges follow the sizes of the two tables, so a new grid or typing is run without a change
// here.
INSTANTIATE_TEST_SUITE_P(Grids, TypedCell,
                         testing::Combine(testing::Range(0, int(std::size(kGrids))),
                                          testing::Range(0, int(std::size(kTypings)))),
                         [](const testing::TestParamInfo<TypedCell::ParamType>& row) {
                             // gtest needs names that are unique and free of spaces, hence the
                             // grid's name and the typing's index, as in CashRegisterPayments_0.
                             return std::string(kGrids[std::get<0>(row.param)].Name) + "_" +
                                    std::to_string(std::get<1>(row.param));
                         });

// Going from the open cell to another control of the window, on its page or another, leaves the
// cell there: the edit ends as Tab ends it, and the focus stays where the user put it.
TEST_F(TypedGrids, AnotherControlOfTheWindowLeavesTheCell)
{
    // Pairs a grid with a way out of it: a click on a field beside the grid, and a click on
    // another tab, which hides the page the grid is on.
    struct Case
    {
        OpenGrid (TypedGrids::*Open)();
        std::function<void(QDialog&)> GoElsewhere;
    };
    const Case cases[] = {
        {&TypedGrids::IncidentalSalaryItems,
         [](QDialog& window) {
             QTest::mouseClick(window.findChild<QLineEdit*>(u"EAmount"_s), Qt::LeftButton);
         }},
        {&TypedGrids::DepreciationPlanMonths,
         [](QDialog& window) {
             QTabBar& tabs = *window.findChild<QTabWidget*>(u"PageControl"_s)->tabBar();
             QTest::mouseClick(&tabs, Qt::LeftButton, {}, tabs.tabRect(1).center());
         }},
    };
    for (const Case& c : cases) {
        OpenGrid grid = (this->*c.Open)();
        QDialog& window = *grid.Window;
        SCOPED_TRACE(window.objectName().toStdString());
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        QLineEdit* editor = OpenCell(*grid.View, grid.Row, grid.Column);
        ASSERT_TRUE(editor);
        QTest::keyClicks(editor, u"980"_s);
        // Makes sure an edit is really under way, as the check after the move would otherwise pass
        // for a cell that was never open.
        ASSERT_TRUE(grid.View->Editing());
        c.GoElsewhere(window);
        EXPECT_FALSE(grid.View->Editing()) << "the cell was left";
        const QWidget* focus = QApplication::focusWidget();
        // The focus must be on some widget, and neither on the grid nor inside it: a grid that
        // takes the focus back when its editor closes fails here.
        EXPECT_TRUE(focus && focus != grid.View && !grid.View->isAncestorOf(focus))
            << "the focus stays where the user put it";
        // The amount is already in the object although OK was not pressed; leaving the cell is
        // what stores it.
        EXPECT_EQ(Shown(grid.Stored()), Shown(FloatToCurr(980)));
        EXPECT_EQ(Shown(Cell(*grid.View, grid.Row, grid.Column)), "980,00");
        window.done(QDialog::Rejected);
    }
}

// The cash register's payment date, typed into its cell as into a date field: a day taken is the
// row's and saved, one the calendar has not or no date at all stays red in the cell with its
// reason beside it and stops OK, naming the cell; Esc gives the cell back. The date shows whole,
// and the calendar opens on it.
TEST_F(TypedGrids, ADateCellIsTypedAsADateField)
{
    constexpr int kDateColumn = 1;
    // The day of the first payment in CashRegisterPayments. The two have to agree, as a refused
    // text must leave exactly this day stored.
    const TDateTime held = EncodeDate(2026, 7, 10);
    const struct
    {
        const char16_t* Typed;
        Leave How;
        const char16_t* Reason; // null: taken
        TDateTime Stored;
    } cases[] = {
        {u"15.09.2026", Leave::Enter, nullptr, EncodeDate(2026, 9, 15)},
        {u"15.09.2026", Leave::Tab, nullptr, EncodeDate(2026, 9, 15)},
        {u"1.08.2026", Leave::Ok, nullptr, EncodeDate(2026, 8, 1)},
        {u"31.06.2026", Leave::Tab, u"„31.06.2026” nie jest datą", held},
        {u"31.06.2026", Leave::Ok, u"„31.06.2026” nie jest datą", held},
        {u"abc", Leave::Enter, u"„abc” nie jest datą", held},
    };
    // A new window and new objects for each case, so a day saved by one does not become the
    // starting day of the next.
    for (const auto& c : cases) {
        const QString typed = QString::fromUtf16(c.Typed);
        SCOPED_TRACE(typed.toStdString() + ", " + LeaveName(c.How));
        OpenGrid grid = CashRegisterPayments();
        QDialog& window = *grid.Window;
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        TSmartListView& view = *grid.View;
        const auto* delegate = view.findChild<SmartListCellDelegate*>();
        const QModelIndex cell = view.model()->index(grid.Row, kDateColumn);
        // Opened as the user opens it: F2 on the chosen cell of a grid, a click on the cell's own
        // editor where the cells keep theirs.
        view.setFocus();
        if (view.NavigationMode() == nmGrid) {
            view.Select(grid.Row, kDateColumn);
            QTest::keyClick(&view, Qt::Key_F2);
        } else {
            view.OpenEditorsInView();
        }
        // The cast gives null both for a missing editor and for one of another kind, and the
        // ASSERT below stops the test in either case.
        auto* frame = qobject_cast<TSmartListDateFrame*>(delegate->EditorAt(cell));
        ASSERT_TRUE(frame) << "the date cell has its editor";
        QLineEdit& edit = *frame->EDate;
        ASSERT_TRUE(edit.isVisible());
        if (!edit.hasFocus())
            QTest::mouseClick(&edit, Qt::LeftButton);
        ASSERT_TRUE(edit.hasFocus()) << "the date takes the focus";
        EXPECT_EQ(edit.text(), u"10.07.2026"_s);
        // The text's width in the field's own font must fit the inside of the field, or the end of
        // the date would be cut off.
        EXPECT_LE(edit.fontMetrics().horizontalAdvance(edit.text()), edit.contentsRect().width())
            << "shown whole";
        // The calendar opens on the cell's day.
        FUi.AnswerModal([](QDialog& calendar) {
            const QCalendarWidget& days = *calendar.findChild<QCalendarWidget*>();
            EXPECT_EQ(days.selectedDate(), QDate(2026, 7, 10));
            EXPECT_EQ(days.monthShown(), 7);
            // The calendar is left without a choice, so the cell still holds 10 July when the
            // typing starts.
            return int(QDialog::Rejected);
        });
        QTest::mouseClick(frame->SBDateOfSale, Qt::LeftButton);
        // The calendar may have taken the focus with it when it closed, so the field is clicked
        // again if need be before Ctrl+A and the typing.
        if (!edit.hasFocus())
            QTest::mouseClick(&edit, Qt::LeftButton);
        QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(&edit, typed);
        EXPECT_EQ(edit.text(), typed) << "every key kept";
        const QPointer<QLineEdit> open(&edit);
        window.setResult(QDialog::Rejected);
        if (c.Reason)
            FUi.AnswerMessage(kIdOk); // the save names the refused cell
        switch (c.How) {
        case Leave::Enter:
            QTest::keyClick(&edit, Qt::Key_Return);
            break;
        case Leave::Tab:
            QTest::keyClick(&edit, Qt::Key_Tab);
            break;
        case Leave::Ok:
        case Leave::Click:
            QTest::mouseClick(grid.Ok, Qt::LeftButton);
            break;
        }
        QApplication::processEvents();
        if (!c.Reason) {
            if (c.How != Leave::Ok) {
                // The grid keeps the date as a number and not as the text shown. Whole days are
                // whole numbers, so they can be compared exactly.
                EXPECT_EQ(view.Items().Items(grid.Row).GetValues(kDateColumn).toDouble(), c.Stored)
                    << "the row holds the day typed";
                QTest::mouseClick(grid.Ok, Qt::LeftButton);
            }
            EXPECT_EQ(window.result(), QDialog::Accepted) << "saved and closed";
            EXPECT_EQ(grid.StoredDate(), c.Stored);
            EXPECT_TRUE(FUi.ScriptUsedUp());
            continue;
        }
        ASSERT_TRUE(open) << "a refused text stays in its cell for mending";
        EXPECT_EQ(open->text(), typed);
        const TInputGuard* guard = TInputGuard::Of(*open);
        ASSERT_TRUE(guard);
        EXPECT_TRUE(guard->Refusal().startsWith(QString::fromUtf16(c.Reason)))
            << guard->Refusal().toStdString();
        EXPECT_EQ(open->palette().color(QPalette::Text), QColor(Qt::red));
        // As with the amounts, OK is pressed here only if it was not already the way out, and the
        // one queued answer serves either path.
        if (c.How != Leave::Ok) {
            EXPECT_TRUE(guard->Note()) << "the reason shows beside the cell";
            SaveScreenshot(window, u"typed-grid-refused-date"_s);
            QTest::mouseClick(grid.Ok, Qt::LeftButton);
        }
        ASSERT_TRUE(FUi.ScriptUsedUp()) << "OK told why it stopped";
        EXPECT_TRUE(FUi.Questions().back().Text.contains(u"„Data”"_s))
            << "naming the cell: " << FUi.Questions().back().Text.toStdString();
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(grid.StoredDate(), held) << "nothing stored from a refused text";
        // Esc gives the cell back its day.
        open->setFocus();
        QTest::keyClick(open, Qt::Key_Escape);
        QApplication::processEvents();
        EXPECT_EQ(view.Items().Items(grid.Row).GetValues(kDateColumn).toDouble(), held);
        // Closed without saving, as the window is still open after a refusal and the next case
        // opens its own.
        window.done(QDialog::Rejected);
    }
}

// A payment added by "Nowa" shows its day whole in its cell.
TEST_F(TypedGrids, ANewPaymentsDateShowsWhole)
{
    OpenGrid grid = CashRegisterPayments();
    QDialog& window = *grid.Window;
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    auto* add = window.findChild<QPushButton*>(u"BAddNew"_s);
    ASSERT_TRUE(add);
    QTest::mouseClick(add, Qt::LeftButton);
    QApplication::processEvents();
    TSmartListView& view = *grid.View;
    const int last = view.Count() - 1;
    // The opener makes two payments and the button adds a third, so the last row is 2.
    ASSERT_EQ(last, 2);
    // The new row came after the window was shown, so editors are opened once more, and the width
    // is then checked on the old rows as well as the new one.
    view.OpenEditorsInView();
    QApplication::processEvents();
    const auto* delegate = view.findChild<SmartListCellDelegate*>();
    for (int row = 0; row <= last; ++row) {
        const auto* frame =
            qobject_cast<TSmartListDateFrame*>(delegate->EditorAt(view.model()->index(row, 1)));
        if (!frame)
            continue; // a grid edited in place shows its cells drawn
        const QLineEdit& edit = *frame->EDate;
        EXPECT_LE(edit.fontMetrics().horizontalAdvance(edit.text()), edit.contentsRect().width())
            << "row " << row << ": " << edit.text().toStdString();
    }
    SaveScreenshot(window, u"cash-register-new-payment"_s);
    window.done(QDialog::Rejected);
}

} // namespace
