// The registers list with the new-register dialog, and the stock-taking tables window.
#include "StorageTestSupport.h"
#include "WindowsTestSupport.h"

#include "AppSettings.h"
#include "Book.h"
#include "BookItem.h"
#include "BookMonth.h"
#include "CalendarWnd.h"
#include "CashRegister.h"
#include "CashRegisterItemWnd.h"
#include "CashRegisterPeriodFrame.h"
#include "CashRegisterWnd.h"
#include "CashRegistersListWnd.h"
#include "LibraryUnits.h"
#include "ListOutput.h"
#include "NewCashRegisterWnd.h"
#include "PrintCashRegisterWnd.h"
#include "ScriptedUi.h"
#include "SelectResultFrame.h"
#include "SelectResultGrid.h"
#include "StockTakingTables.h"
#include "StockTakingTablesListWnd.h"
#include "StockTakingTypeFrame.h"

#include "DateTime.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTest>

#include <map>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace Lgdataspace;

namespace {

struct RegisterLists : ::testing::Test
{
    LedgerDatabase Db;
    ScriptedUi Ui;
    FakePrinting Printing;
    FakeSignaturePrompts Signature;
    TCalendarWnd Calendar;

    RegisterLists()
    {
        LoadPolishTexts();
        RecreateSettings();
        // A function-local static is initialised once per process, while a new fixture is built
        // for each test, so the library is bound a single time.
        static const bool bound = [] {
            InitPixkit(QStringLiteral(LG_BINARY_DIR "/pixkit.so"));
            return true;
        }();
        (void)bound;
    }
    // Tests write to the shared Settings(), such as ChosenReportMonth and the company data;
    // recreating them here as well as in the constructor keeps those values from reaching a later
    // test.
    ~RegisterLists() override { RecreateSettings(); }

    // Texts come in displayed row order, so comparing the result with a list checks the sorting
    // too. An empty grid gives an empty list.
    static QStringList Column(const SelectResultGrid& grid, int column)
    {
        QStringList texts;
        for (int i = 0; i < grid.RowCount(); ++i)
            texts << grid.CellText(i, column).toString();
        return texts;
    }
};

TEST_F(RegisterLists, NewRegisterFromTwoThousandTwentyFive)
{
    TNewCashRegisterWnd wnd(Ui);
    wnd.FormShow();
    wnd.UDYear->setValue(2024);
    EXPECT_EQ(wnd.EName->text(), u"Ewidencja kasowa 2024"_s);
    // Queued before the click because the message is asked inside BSaveClick.
    Ui.AnswerMessage(kIdOk);
    wnd.BSaveClick();
    EXPECT_EQ(Ui.Questions().back().Text,
              u"Ewidencję kasową PIT można prowadzić poczynając od roku 2025."_s);
    EXPECT_NE(wnd.result(), QDialog::Accepted);

    // A name typed by hand does not survive a change of year: going from 2024 to 2025 replaces
    // "Moja" with the suggested name. The texts tried below are therefore set after the year.
    wnd.EName->setText(u"Moja"_s);
    wnd.UDYear->setValue(2025);
    EXPECT_EQ(wnd.EName->text(), u"Ewidencja kasowa 2025"_s);
    wnd.EName->setText(u"   "_s);
    Ui.AnswerMessage(kIdOk);
    wnd.BSaveClick();
    EXPECT_EQ(Ui.Questions().back().Text,
              u"Należy podać nazwę krótko opisującą tę ewidencję kasową."_s);
    // No answer is queued this time, as the save has nothing to ask. The outer spaces are dropped,
    // so " Sklep " is returned as "Sklep".
    wnd.EName->setText(u" Sklep "_s);
    wnd.BSaveClick();
    EXPECT_EQ(wnd.result(), QDialog::Accepted);
    EXPECT_EQ(wnd.GetName(), u"Sklep"_s);
}

TEST_F(RegisterLists, NewRegisterIsStoredThroughTheRegisterWindow)
{
    TCashRegisterItemWnd itemWnd(Ui, Printing, Signature, Calendar);
    TPrintCashRegisterWnd printWnd(Ui);
    TCashRegisterWnd registerWnd(Ui, Printing, Signature, itemWnd, printWnd);
    TNewCashRegisterWnd newWnd(Ui);
    TCashRegistersListWnd list(Ui, Printing, registerWnd, newWnd);
    list.RunQuery();
    list.ReloadResults();
    EXPECT_EQ(list.SelectResultFrame->Grid().RowCount(), 0);

    // Cancelled in the register window: nothing is added.
    Ui.AnswerModal([&](QDialog&) {
        newWnd.FormShow();
        newWnd.UDYear->setValue(2025);
        newWnd.BSaveClick();
        // Passing on the dialog's own result, not a fixed acceptance, lets a year or name refused
        // by BSaveClick stop the addition here too.
        return newWnd.result();
    });
    // The second answer belongs to the register window, which opens after the first dialog is
    // accepted and already carries the name made there.
    Ui.AnswerModal([&](QDialog&) {
        EXPECT_EQ(registerWnd.EName->text(), u"Ewidencja kasowa 2025"_s);
        return 2;
    });
    list.AAddExternal->trigger();
    EXPECT_EQ(Db.Rows(48).size(), 0);

    Ui.AnswerModal([&](QDialog&) {
        newWnd.FormShow();
        newWnd.UDYear->setValue(2026);
        newWnd.BSaveClick();
        return newWnd.result();
    });
    Ui.AnswerModal([&](QDialog&) {
        registerWnd.BSave->click();
        return registerWnd.result();
    });
    list.AAddExternal->trigger();
    // One commit in total covers both attempts: the cancelled one made none, and the save made
    // exactly one.
    EXPECT_EQ(Db.Commits, 1);
    ASSERT_EQ(Db.Rows(48).size(), 1);
    // The test does not call RunQuery or ReloadResults again, so the list must have refreshed
    // itself after the addition.
    EXPECT_EQ(list.SelectResultFrame->Grid().RowCount(), 1);
    EXPECT_TRUE(Column(list.SelectResultFrame->Grid(), 0).contains(u"Ewidencja kasowa 2026"_s));
    list.resize(720, 300);
    list.show();
    SaveScreenshot(list, u"CashRegistersListWnd"_s);
    list.hide();
}

// Enter on the list opens the highlighted register, not a new one, and the register opens on the
// month at hand (as the period dialogs open): that month in its own year, December in an earlier
// year's register.
TEST_F(RegisterLists, EnterOpensTheHighlightedRegisterOnTheMonthAtHand)
{
    // The clock stands in December 2026 while the month last worked on is July 2026. Expecting 7
    // for the 2026 register thus proves that the setting decides, not the clock.
    Ui.SetNow(QDateTime(QDate(2026, 12, 29), QTime(23, 0)));
    Settings().ChosenReportMonth = 202607; // July 2026 was last worked on
    for (const auto& [year, name] : {std::pair{2025, u"Sklep 2025"_s}, {2026, u"Hurt 2026"_s}}) {
        TCashRegister record;
        record.Year.SetValue(year);
        record.Name = name;
        record.Insert();
    }
    TCashRegisterItemWnd itemWnd(Ui, Printing, Signature, Calendar);
    TPrintCashRegisterWnd printWnd(Ui);
    TCashRegisterWnd registerWnd(Ui, Printing, Signature, itemWnd, printWnd);
    TNewCashRegisterWnd newWnd(Ui);
    TCashRegistersListWnd list(Ui, Printing, registerWnd, newWnd);
    list.RunQuery();
    list.ReloadResults();
    const SelectResultGrid& grid = list.SelectResultFrame->Grid();
    ASSERT_EQ(grid.RowCount(), 2);
    list.show();
    QApplication::setActiveWindow(&list);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    QTableView* view = list.SelectResultFrame->List;
    view->setFocus();

    // Keyed by name and not by row, so the check holds whichever register the list puts first.
    const std::map<QString, int> monthOf{{u"Sklep 2025"_s, 12}, {u"Hurt 2026"_s, 7}};
    // Shown, the list has the keyboard with its first row selected; Down moves on.
    for (int downs = 0; downs <= 1; ++downs) {
        SCOPED_TRACE(downs);
        // Round 0 presses nothing and opens the first row; round 1 presses Down once and opens the
        // second, so both registers are covered.
        for (int i = 0; i < downs; ++i)
            QTest::keyClick(view, Qt::Key_Down);
        ASSERT_TRUE(view->currentIndex().isValid());
        // Read before Enter, so that the opened register is compared with the row highlighted when
        // the key was pressed.
        const QString highlighted = grid.CellText(view->currentIndex().row(), 0).toString();
        ASSERT_TRUE(monthOf.contains(highlighted)) << highlighted.toStdString();
        QString opened;
        int month = 0;
        Ui.AnswerModal([&](QDialog& dialog) {
            EXPECT_EQ(&dialog, &registerWnd) << dialog.objectName().toStdString();
            opened = registerWnd.EName->text();
            month = registerWnd.PeriodFrame->GetPeriod();
            return 2;
        });
        QTest::keyClick(view, Qt::Key_Return);
        // A leftover answer would mean that Enter opened no dialog; opened would then still be
        // empty and month 0.
        EXPECT_TRUE(Ui.ScriptUsedUp());
        EXPECT_EQ(opened, highlighted);
        EXPECT_EQ(month, monthOf.at(highlighted));
    }
    list.hide();
}

TEST_F(RegisterLists, StockTakingsOfABookSortedByDate)
{
    TBook book;
    book.Year.SetValue(2025);
    // Listed out of date order, with one plain sale that must be left out: the grid has to show 1
    // January, 30 June and 31 December.
    const struct
    {
        int Month, Day;
        std::uint32_t Type;
        const char16_t* Text;
        bool StockTaking;
    } entries[] = {{12, 31, 3, u"Remanent końcowy", true},
                   {1, 1, 1, u"Remanent początkowy", true},
                   {6, 30, 2, u"Spis w ciągu roku", true},
                   {6, 1, 0, u"Sprzedaż", false}};
    for (const auto& e : entries) {
        // Items hang under their month, so an existing month is reused: 30 June creates month 6
        // and the sale of 1 June finds it.
        TBookMonth* month = nullptr;
        for (int i = 0; i < book.Months->GetCount(); ++i)
            if (book.Months->GetItem(i)->Month.GetValue() == e.Month)
                month = book.Months->GetItem(i);
        if (!month) {
            month = book.Months->CreateItem();
            month->Month.SetValue(e.Month);
        }
        TBookItem& item = *month->Items->CreateItem();
        item.EventDate.SetValue(EncodeDate(2025, e.Month, e.Day));
        item.EventDescription = QString::fromUtf16(e.Text);
        // Raw amounts count ten-thousandths, so 10000000 is 1000.00.
        item.Amount.SetValue(Currency::FromRaw(10000000));
        item.StockTaking.SetValue(e.StockTaking);
        item.StockTakingType.SetValue(e.Type);
    }
    Settings().CompanyFullName = u"Firma"_s;
    Settings().CompanyVatid = u"5260001246"_s;

    TStockTakingTablesListWnd wnd(Ui, Printing);
    wnd.Book = &book;
    wnd.RunQuery();
    wnd.ReloadResults();
    const SelectResultGrid& grid = wnd.SelectResultFrame->Grid();
    ASSERT_EQ(grid.RowCount(), 3);
    EXPECT_EQ(Column(grid, 1), (QStringList{u"Remanent początkowy"_s, u"Spis w ciągu roku"_s,
                                            u"Remanent końcowy"_s}));
    // Row 1 is the June item with type 2. Stored types count from 1, whereas the same text has
    // index 1 in the type frame's combo box.
    EXPECT_EQ(Column(grid, 3)[1], u"w ciągu roku"_s);
    wnd.resize(720, 300);
    wnd.show();
    SaveScreenshot(wnd, u"StockTakingTablesListWnd"_s);
    wnd.hide();

    TTableScriptParams params;
    wnd.Output->BeforeMakeTable(params);
    EXPECT_EQ(params.Title,
              StockTakingPrintTitle(u"Tabela spisów z natury (remanentów)"_s,
                                    Settings().CompanyDescriptiveName(), u"5260001246"_s));
    // The comparison above uses the same title helper; the literal start and end check the wording
    // independently of it.
    EXPECT_TRUE(params.Title.startsWith(u"Tabela spisów z natury (remanentów) dla "_s));
    EXPECT_TRUE(params.Title.endsWith(u" NIP 5260001246"_s));

    // Switching to an empty book after three rows were shown proves that a reload clears the old
    // rows.
    TBook empty;
    wnd.Book = &empty;
    wnd.RunQuery();
    wnd.ReloadResults();
    EXPECT_EQ(grid.RowCount(), 0);
}

TEST(StockTakingTypes, ThreeKindsInOrder)
{
    // This test has no fixture, so it loads the Polish texts itself.
    LoadPolishTexts();
    TStockTakingTypeFrame frame;
    ASSERT_EQ(frame.CBDictionary->count(), 3);
    EXPECT_EQ(frame.CBDictionary->itemText(0), u"na początek roku / działalności"_s);
    EXPECT_EQ(frame.CBDictionary->itemText(1), u"w ciągu roku"_s);
    EXPECT_EQ(frame.CBDictionary->itemText(2), u"na koniec roku / działalności"_s);
    frame.SetValue(2);
    EXPECT_EQ(frame.GetValue(), 2);
}

} // namespace
