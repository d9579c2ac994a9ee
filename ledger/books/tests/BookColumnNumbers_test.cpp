// One numbering of the book's columns per form version: the grid, the account choice, the entry
// editor, the book's opening values and the yearly summary name every column by the number the
// printed form of the book's year gives it.
#include "BookAccounts.h"
#include "BookFrame.h"
#include "BookItemWnd.h"
#include "BookItemsColumns.h"
#include "BookPickFrames.h"
#include "BookSummaryWnd.h"
#include "BookTestSupport.h"
#include "BookWindowsTestSupport.h"
#include "PrintingTestEnvironment.h"
#include "WindowsTestSupport.h"

#include "AppSettings.h"
#include "Book.h"
#include "BookColumns.h"
#include "StockTakingTable.h"

#include <QComboBox>
#include <QLabel>
#include <QSpinBox>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace Lgdataspace;

namespace {

class BookColumnNumbers : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // The test compares whole Polish captions, so the language has to be set before any window
        // is created.
        UseBookTestLanguage();
        SetUpPrintingEnvironment();
    }
    void SetUp() override { RecreateSettings(); }

    LedgerDatabase FDb;
    ScriptedUi FUi;
    FakePrinting FPrinting;
    FakeSignaturePrompts FSignature;
};

TEST_F(BookColumnNumbers, OneNumberPerColumnEverywhere)
{
    TestBookWindows windows(FUi, FPrinting, FSignature);
    TBookFrame frame;
    TBookSummaryWnd summaryWnd(FUi, FPrinting, FSignature);
    // 2015: the first form, 2025: the second, 2026: the third with the KSeF columns.
    for (int year : {2015, 2025, 2026}) {
        SCOPED_TRACE(year);
        // Gives the expected number as text, ready to be put into a caption. The year is captured
        // by value, so each round of the loop has its own.
        const auto number = [year](ColumnRole role) {
            return QString::number(BookColumnNumber(role, year));
        };
        // The same column is reached by two routes, by its role and by its column value, and both
        // must give one number.
        for (const SummedBookColumn& column : kSummedBookColumns)
            EXPECT_EQ(BookColumnNumber(column.Role, year),
                      PrintedColumnNumber(column.Column, year));
        // The caption checks below take their expected number from BookColumnNumber itself and
        // would follow a mistake in it. This line pins one column to fixed figures: 7 for 2015 and
        // 2025, 9 for 2026.
        EXPECT_EQ(number(ColumnRole::Sales), year < 2026 ? u"7"_s : u"9"_s);

        // The order matters: entry i here is compared with account item i, so a new or moved
        // account needs the same change in this list.
        const ColumnRole accountColumns[] = {ColumnRole::Sales,    ColumnRole::OtherRevenue,
                                             ColumnRole::Goods,    ColumnRole::IncidentalCosts,
                                             ColumnRole::Salaries, ColumnRole::OtherExpenses,
                                             ColumnRole::Research};
        const std::vector<BookAccountItem> accounts = BookAccountItems(year);
        // Stops the test on a different length, because the loop below indexes accountColumns by
        // the position of the account.
        ASSERT_EQ(accounts.size(), std::size(accountColumns));
        for (std::size_t i = 0; i < accounts.size(); ++i)
            EXPECT_TRUE(accounts[i].Caption.endsWith(u"(%1)"_s.arg(number(accountColumns[i]))))
                << accounts[i].Caption.toStdString();

        // QSpinBox keeps a value within its range, so the frame must accept all three years;
        // otherwise the labels would show the numbers of another year.
        frame.UDYear->setValue(year);
        EXPECT_EQ(frame.OpeningLabels[0]->text(),
                  u"Wartość sprzedanych towarów i usług (%1):"_s.arg(number(ColumnRole::Sales)));
        EXPECT_EQ(frame.OpeningLabels[6]->text(),
                  u"Działalność badawczo-rozwojowa (%1):"_s.arg(number(ColumnRole::Research)));

        auto book = MakeStoredBook(year, 1);
        TBookItem& entry = *book->Months->FindMonth(1)->Items->CreateItem();
        // The answer is queued before Edit opens the editor and runs while the dialog is up. The
        // cast is unchecked, so the entry editor must be the next modal dialog.
        FUi.AnswerModal([&](QDialog& dialog) {
            auto& editor = static_cast<TBookItemWnd&>(dialog);
            EXPECT_EQ(editor.LFreeColumn->text(),
                      u"Kolumna %1:"_s.arg(number(ColumnRole::FreeColumn)));
            EXPECT_EQ(editor.LRemarks->text(),
                      u"Uwagi (kolumna %1):"_s.arg(number(ColumnRole::Remarks)));
            EXPECT_TRUE(editor.LResearchAndDevelopmentDescription->text().contains(
                u"(kolumna %1)"_s.arg(number(ColumnRole::Research))));
            EXPECT_EQ(editor.BookAccountFrame->CBBookAccount->itemText(0),
                      u"sprzedane towary i usługi (%1)"_s.arg(number(ColumnRole::Sales)));
            return 2;
        });
        windows.BookItemWnd().Edit(entry, nullptr);

        TBookSummary summary;
        summary.Year.SetValue(std::uint32_t(year));
        summaryWnd.ExternalObject = &summary;
        summaryWnd.UpdateControls(TObjectBaseWnd::kCallersObject);
        EXPECT_EQ(summaryWnd.FCaptions[0]->text(),
                  u"1) Przychód (kolumna %1)"_s.arg(number(ColumnRole::TotalRevenue)));
        EXPECT_TRUE(summaryWnd.FCaptions[6]->text().endsWith(
            u"(kolumna %1)"_s.arg(number(ColumnRole::TotalExpenses))));
        // The summary is a local of this round while the window outlives it. The window therefore
        // has to let go of the object and refresh before the round ends, or it would keep a
        // pointer to a destroyed summary.
        summaryWnd.ExternalObject = nullptr;
        summaryWnd.UpdateControls(TObjectBaseWnd::kCallersObject);
    }
    // Proves that all three queued dialog answers ran. If an editor had not opened, the label
    // checks inside its answer would have been skipped without a failure.
    EXPECT_TRUE(FUi.ScriptUsedUp());
}

} // namespace
