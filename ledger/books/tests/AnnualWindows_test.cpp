// The book window's yearly windows driven as a user drives them, on a real ledger store: the
// report dialog and the report in turns, the yearly income summary, and the page exports.
#include "AnnualBookReportWnd.h"
#include "AnnualReportParamsWnd.h"
#include "BookMonthsFrame.h"
#include "BookPickFrames.h"
#include "BookPrintingTestSupport.h"
#include "BookSummaryWnd.h"
#include "BookTestSupport.h"
#include "BookWindowsTestSupport.h"
#include "BookWnd.h"
#include "BookWndLogic.h"
#include "PartnersListFrame.h"
#include "SaveBookWnds.h"
#include "SelectResultFrame.h"
#include "SelectResultGrid.h"
#include "ShellServices.h"
#include "SmartListModel.h"
#include "SmartListView.h"
#include "WindowsTestSupport.h"

#include "AppSettings.h"
#include "Book.h"
#include "EquipmentRecord.h"
#include "ListOutput.h"
#include "MultiStorage.h"
#include "NumberUtils.h"
#include "SelectQuery.h"
#include "StockTakingTable.h"
#include "TempDir.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace Lgdataspace;

namespace {

// The summary's labels end with a space after the two decimals, as in "0,00 ", and the comparison
// is exact.
QString Amount(Currency value)
{
    return CurrencyToText(value, 2, true, false) + u' ';
}

// Unchecks the other books as well as checking the wanted one. It changes the list items directly,
// so the caller follows it with BookCheckChanged to have the dialog look at the choice again.
void CheckOnly(TBooksFrame& frame, std::uint32_t bookId)
{
    for (int row = 0; row < frame.RowCount(); ++row) {
        TSmartListItem& item = frame.ListView->Items().Items(row);
        item.SetChecked(static_cast<const TBook*>(item.Data())->Id() == bookId);
    }
}

// Gives each test a fresh ledger, settings and data folder, and a scripted user interface. Answers
// are queued on FUi before the code that opens the dialogs is started; each modal dialog takes the
// next one, and the value a handler returns is the dialog's result. ScriptUsedUp at a test's end
// shows that every expected dialog really opened.
class AnnualWindows : public testing::Test
{
protected:
    static void SetUpTestSuite() { UseBookPrintingTestEnvironment(); }

    void SetUp() override
    {
        // Settings are shared by the whole process, so a company name set by one test would
        // otherwise reach the next.
        RecreateSettings();
        // A fixed day makes 2026 the current year whenever the tests are run; the choice of books
        // expected below depends on it.
        FUi.SetNow(QDateTime(QDate(2026, 3, 5), QTime(10, 0)));
        EquipmentRecord();
        // The program's book windows save the data file through the shell, into a folder of
        // this test.
        SetShellUi(&FUi);
        MultiStorage().SingleModeFolder = FDataFolder.Path();
        MultiStorage().Mode = TMultiStorageMode::Single;
    }
    // The shell holds a plain pointer to FUi, a member of this fixture; it must be cleared before
    // the fixture is destroyed.
    void TearDown() override { SetShellUi(nullptr); }

    // A stored book of the year; a partnership of Kowalski and Nowak (shares 0.6 and 0.4) when
    // partners is set. March holds a sale, other revenue, goods and an expense; May a loss.
    std::uint32_t StoreYear(int year, const QString& company, bool partners)
    {
        UseLedgerFactory();
        TBook book;
        book.Year.SetValue(year);
        book.Company->FullName.SetAsString(company);
        book.Company->Partnership.SetValue(partners);
        if (partners) {
            for (const auto& [name, share] : {std::pair{u"Kowalski"_s, 0.6}, {u"Nowak"_s, 0.4}}) {
                TPartner& partner = *book.Company->Partners->CreateItem();
                partner.SetInserted(true);
                partner.FirstName.SetAsString(u"Jan"_s);
                partner.LastName.SetAsString(name);
                partner.Share.SetValue(share);
            }
        }
        // No month is closed, so a report of closed months only would be empty. The report tests
        // clear that option for this reason, and one of them checks the message it leads to.
        for (int m = 1; m <= 12; ++m)
            book.Months->FindMonth(m)->Status.SetValue(TBookMonth::Open);
        book.Insert();
        // March comes to 10250.50 of revenue and 4000 + 1234.56 = 5234.56 of costs, an income of
        // 5015.94. With May's loss of 900 the year's income is 4115.94.
        const struct
        {
            int Month;
            std::uint32_t Account;
            double Amount;
        } entries[] = {{3, 1, 10000}, {3, 2, 250.5}, {3, 3, 4000}, {3, 6, 1234.56}, {5, 6, 900}};
        for (const auto& e : entries) {
            TBookItem& item = *book.Months->FindMonth(e.Month)->Items->CreateItem();
            item.SetInserted(true);
            item.Account.SetValue(e.Account);
            item.Amount.SetValue(FloatToCurr(e.Amount));
            item.EventDate.SetValue(EncodeDate(year, e.Month, 10));
            item.EventDescription.SetAsString(u"Wpis"_s);
        }
        // The entries get their numbers before the book is stored; the CSV test looks for number 1
        // at the start of the first entry.
        book.Months->RenumberAll();
        StoreWholeBook(book);
        return book.Id();
    }

    // Reads the book into a new object, so a test works with what was stored and not with what
    // StoreYear had in memory.
    std::unique_ptr<TBook> Load(std::uint32_t id)
    {
        auto book = std::make_unique<TBook>();
        book->SetId(id);
        book->Retrieve(0);
        return book;
    }

    // Members are destroyed in reverse order, so the folder outlives the database and the services
    // declared after it.
    TempDir FDataFolder;
    LedgerDatabase FDb;
    ScriptedUi FUi;
    ScriptedBookServices FServices;
    FakePrinting FPrinting;
    FakeSignaturePrompts FSignature;
};

TEST_F(AnnualWindows, SummaryShowsTheYearsIncomeAndPrintsIt)
{
    const auto book = Load(StoreYear(2026, u"Firma"_s, false));
    TStockTakingTable table;
    // The stock-taking table has to be calculated first, as the summary takes its figures from it
    // as well as from the book.
    table.Calculate(*book);
    TBookSummary expected;
    expected.Calculate(*book, table);
    const ColumnTotals year = book->Months->GetYearTotals();
    // Ties the summary's revenue to the months' own totals before the window is compared with
    // them; if the two disagree, the checks below would mean little.
    ASSERT_EQ(expected.TotalRevenues.GetValue(), year[TotalRevenue]);

    TestBookWindows windows(FUi, FPrinting, FSignature);
    EXPECT_TRUE(windows.BookWnd().ABookSummary->isEnabled());
    // Counted before the window opens and compared at the end: looking at the summary and printing
    // it must not save the book.
    const int saves = FServices.Saves;
    // This handler is only queued here; it runs inside ShowBookSummary below. That is why the
    // local variables it captures by reference are still alive.
    FUi.AnswerModal([&](QDialog& dialog) {
        auto& wnd = dynamic_cast<TBookSummaryWnd&>(dialog);
        EXPECT_EQ(wnd.windowTitle(), u"Podsumowanie księgi - roczne obliczenie dochodu"_s);
        EXPECT_EQ(wnd.TotalRevenuesValue->text(), Amount(year[TotalRevenue]));
        EXPECT_EQ(wnd.TotalRevenuesValue2->text(), wnd.TotalRevenuesValue->text());
        EXPECT_EQ(wnd.GoodsAcquisitionValue->text(), Amount(year[GoodsPurchase]));
        EXPECT_EQ(wnd.TotalExpensesValue->text(), Amount(year[TotalExpenses]));
        EXPECT_EQ(wnd.TotalCostsValue->text(), Amount(year.TotalCosts()));
        EXPECT_EQ(wnd.IncomeValue->text(), Amount(year.Income()));
        // StoreYear enters no stock-taking, so the opening one is zero.
        EXPECT_EQ(wnd.BeginStockTakingValue->text(), u"0,00 "_s);
        wnd.BPrint->click();
        EXPECT_TRUE(FPrinting.LastScript.join(u'\n').contains(u"Dochód (a - b)"_s));
        wnd.show();
        SaveScreenshot(wnd, u"book-summary"_s);
        // The click sets the dialog's result, which is then handed back as the answer, so the
        // window is closed the way a user closes it.
        wnd.BClose->click();
        return wnd.result();
    });
    windows.ShowBookSummary(*book, nullptr);
    EXPECT_TRUE(FUi.ScriptUsedUp());
    // The window must not keep a pointer to the summary after it has closed, since it is reused
    // and the summary may be gone.
    EXPECT_EQ(windows.BookSummaryWnd().FSummary, nullptr);
    EXPECT_EQ(FServices.Saves, saves);
}

// One window shows two summaries in a row. The first fills every amount with the same figure, so
// an amount the second fails to replace would still read 1111.11.
TEST_F(AnnualWindows, SummaryReplacesEveryAmountAndShowsALoss)
{
    TBookSummaryWnd wnd(FUi, FPrinting, FSignature);
    TBookSummary profit;
    for (TCurrencyProperty* p :
         {&profit.TotalRevenues, &profit.BeginStockTaking, &profit.GoodsAcquisition,
          &profit.AcquisitionSideCosts, &profit.EndStockTaking, &profit.TotalExpenses,
          &profit.ExcludedWagesInKind, &profit.TotalCosts, &profit.Income})
        p->SetValue(FloatToCurr(1111.11));
    wnd.ExternalObject = &profit;
    wnd.UpdateControls(TObjectBaseWnd::kCallersObject);
    // Eleven labels for nine properties: revenue and costs are each shown twice, in their own part
    // and in the final subtraction.
    const QList<QLabel*> amounts = {wnd.TotalRevenuesValue,
                                    wnd.BeginStockTakingValue,
                                    wnd.GoodsAcquisitionValue,
                                    wnd.AcquisitionSideCostsValue,
                                    wnd.EndStockTakingValue,
                                    wnd.TotalExpensesValue,
                                    wnd.ExcludedWagesInKindValue,
                                    wnd.TotalCostsValue,
                                    wnd.TotalRevenuesValue2,
                                    wnd.TotalCostsValue2,
                                    wnd.IncomeValue};
    for (QLabel* label : amounts)
        EXPECT_EQ(label->text(), Amount(FloatToCurr(1111.11))) << label->objectName().toStdString();

    TBookSummary loss;
    // Revenue stays at zero, so costs of 500 give an income of -500. The other properties keep
    // their initial zeros.
    loss.TotalCosts.SetValue(FloatToCurr(500));
    loss.Income.SetValue(FloatToCurr(-500));
    wnd.ExternalObject = &loss;
    wnd.UpdateControls(TObjectBaseWnd::kCallersObject);
    EXPECT_EQ(wnd.IncomeValue->text(), u"-500,00 "_s);
    for (QLabel* label : amounts) {
        // The income and the two cost labels hold amounts other than zero here; the remaining
        // eight must have gone back to 0,00.
        if (label != wnd.IncomeValue && label != wnd.TotalCostsValue &&
            label != wnd.TotalCostsValue2) {
            EXPECT_EQ(label->text(), u"0,00 "_s) << label->objectName().toStdString();
        }
    }

    // Anything but a summary leaves the amounts shown.
    TBook other;
    wnd.ExternalObject = &other;
    wnd.UpdateControls(TObjectBaseWnd::kCallersObject);
    // An object of another type is dropped instead of being read as a summary, and the labels keep
    // the loss shown before.
    EXPECT_EQ(wnd.FSummary, nullptr);
    EXPECT_EQ(wnd.IncomeValue->text(), u"-500,00 "_s);
}

// From the book window: the books group hidden; the report shows the ledger's months; the dialog
// comes back after the report until it is cancelled.
TEST_F(AnnualWindows, ReportOfTheBookWindowsBookTakesTurnsWithItsDialog)
{
    Settings().CompanyFullName = u"Firma Żółw"_s;
    // The printed title expected below ends with this number, which is set nowhere else in the
    // test.
    Settings().CompanyVatid = u"5260001234"_s;
    const std::uint32_t id = StoreYear(2026, u"Firma Żółw"_s, false);
    const auto book = Load(id);
    TestBookWindows windows(FUi, FPrinting, FSignature);
    // Three dialogs follow each other: the parameters are confirmed with 1, the report is closed
    // with 2, and the parameters come back and are cancelled with 2.
    FUi.AnswerModal([&](QDialog& dialog) {
        auto& params = dynamic_cast<TAnnualReportParamsWnd&>(dialog);
        // isVisibleTo tells whether the group would show once its dialog does. A plain isVisible
        // would be false for each control at this point, as the dialog has not been shown yet.
        EXPECT_FALSE(params.GBBooks->isVisibleTo(&params));
        EXPECT_FALSE(params.GBPartnership->isEnabled());
        EXPECT_TRUE(params.RBTotal->isChecked());
        EXPECT_TRUE(params.CBShowContributions->isEnabled());
        EXPECT_TRUE(params.BOK->isEnabled());
        EXPECT_EQ(params.BookCount(), 1);
        // With all months open, leaving this checked would give no report to look at.
        params.CBClosedMonthsOnly->setChecked(false);
        params.show();
        SaveScreenshot(params, u"annual-report-params-book"_s);
        return 1;
    });
    FUi.AnswerModal([&](QDialog& dialog) {
        auto& report = dynamic_cast<TAnnualBookReportWnd&>(dialog);
        EXPECT_EQ(report.windowTitle(), u"Roczna struktura przychodu 2026 r."_s);
        EXPECT_EQ(report.FBookId, id);
        // The fourth value, closed months only, is 0 because the box was just cleared; no partner,
        // contributions or stock-takings were chosen.
        EXPECT_EQ(report.Query->Params(),
                  (QStringList{QString::number(id), u"0"_s, u"0"_s, u"0"_s, u"0"_s}));
        const SelectResultGrid& grid = report.SelectResultFrame->Grid();
        // Twelve months and the total, in the six columns of the report without contributions.
        EXPECT_EQ(grid.RowCount(), 13);
        EXPECT_EQ(grid.ColumnProportions.size(), 6u);
        // MakeTable hands back the parameters it worked with, so the title and widths can be
        // checked without parsing the HTML.
        TTableScriptParams used;
        report.Output->MakeTable(tsHTML, nullptr, false, false, &used);
        EXPECT_EQ(used.Title,
                  u"Roczna struktura przychodu 2026 r. dla Firma Żółw NIP 5260001234"_s);
        EXPECT_EQ(used.ColWidths.size(), 6u);
        report.resize(900, 460);
        report.show();
        SaveScreenshot(report, u"annual-report"_s);
        return 2;
    });
    FUi.AnswerModal([&](QDialog& dialog) {
        auto& params = dynamic_cast<TAnnualReportParamsWnd&>(dialog);
        EXPECT_FALSE(params.CBClosedMonthsOnly->isChecked()); // as last set
        return 2;
    });
    // The book window is given its book first; triggering the action then runs all three handlers
    // queued above before it returns.
    windows.BookWnd().ObjectId = id;
    windows.BookWnd().UpdateControls(TObjectBaseWnd::kOwnObject);
    windows.BookWnd().AAnnualReport->trigger();
    EXPECT_TRUE(FUi.ScriptUsedUp());
}

// With the stock-takings taken in, the report shows the difference its total takes in as a row
// of its own, so that the rows shown add up to the total.
TEST_F(AnnualWindows, ReportShowsTheStockTakingDifferenceItsTotalTakesIn)
{
    const std::uint32_t id = StoreYear(2026, u"Sklep"_s, false);
    auto book = Load(id);
    // A stock-taking entry dated the first day of the year is added to the stored book, which is
    // numbered and stored again so that the ledger's query sees it.
    TBookItem& stock = *book->Months->FindMonth(1)->Items->CreateItem();
    stock.SetInserted(true);
    stock.Account.SetValue(3);
    stock.Amount.SetValue(FloatToCurr(3280.4));
    stock.EventDate.SetValue(EncodeDate(2026, 1, 1));
    stock.StockTaking.SetValue(true);
    stock.StockTakingType.SetValue(1);
    book->Months->RenumberAll();
    StoreWholeBook(*book);
    TestBookWindows windows(FUi, FPrinting, FSignature);
    FUi.AnswerModal([&](QDialog& dialog) {
        auto& params = dynamic_cast<TAnnualReportParamsWnd&>(dialog);
        params.CBClosedMonthsOnly->setChecked(false);
        params.CBIncludeStockTakings->setChecked(true);
        return 1;
    });
    FUi.AnswerModal([&](QDialog& dialog) {
        auto& report = dynamic_cast<TAnnualBookReportWnd&>(dialog);
        report.resize(900, 520);
        report.show();
        // Lets pending events finish, so that the list's model is read in the state the user would
        // see.
        QApplication::processEvents();
        const QAbstractItemModel& model = *report.SelectResultFrame->List->model();
        // One row more than usual: the months are rows 0 to 11, the stock-taking difference is row
        // 12 and the total row 13.
        EXPECT_EQ(model.rowCount(), 14);
        const auto cell = [&](int row, int column) {
            return model.index(row, column).data().toString();
        };
        const auto amount = [&](int row, int column) {
            QString text = cell(row, column);
            // The cells hold text for reading, so the group separators (a plain, a no-break or a
            // narrow no-break space) are removed and the comma becomes a point: "-3 280,40" is
            // read as -3280.4.
            text.remove(u' ').remove(QChar(0xA0)).remove(QChar(0x202F)).replace(u',', u'.');
            bool ok = false;
            const double value = text.toDouble(&ok);
            EXPECT_TRUE(ok) << cell(row, column).toStdString();
            // Amounts are added as Currency, not as double, so that the sums below can be compared
            // for equality without rounding errors.
            return FloatToCurr(value);
        };
        EXPECT_EQ(cell(12, 0), u"Remanenty"_s);
        // The difference raises the costs in column 4 and lowers the income in column 5 by the
        // same 3280.40.
        EXPECT_EQ(amount(12, 4), FloatToCurr(3280.4));
        EXPECT_EQ(amount(12, 5), FloatToCurr(-3280.4));
        // Column 0 holds the row names. In each other column the first thirteen rows must add up
        // to the last.
        for (int column = 1; column < model.columnCount(); ++column) {
            Currency added;
            for (int row = 0; row < 13; ++row)
                added += amount(row, column);
            EXPECT_EQ(added, amount(13, column)) << column;
        }
        SaveScreenshot(report, u"annual-report-stock-taking"_s);
        return 2;
    });
    // The parameters dialog comes back after the report; a bare 2 cancels it without looking at
    // it.
    FUi.AnswerModal(2);
    windows.BookWnd().ObjectId = id;
    windows.BookWnd().UpdateControls(TObjectBaseWnd::kOwnObject);
    windows.BookWnd().AAnnualReport->trigger();
    EXPECT_TRUE(FUi.ScriptUsedUp());
}

// From the main window: this year's books checked; books of two years cannot be confirmed; a
// partnership's partner report carries the partner's name and share.
TEST_F(AnnualWindows, ReportOfChosenBooksAndOfAPartner)
{
    // Three books are in the store: the partnership's of 2026 and 2025, and a person's of 2026.
    // This gives a mix of kinds within one year and two years of one company.
    const std::uint32_t partnership = StoreYear(2026, u"Spółka Kowalski i Nowak"_s, true);
    StoreYear(2025, u"Spółka Kowalski i Nowak"_s, true);
    const std::uint32_t person = StoreYear(2026, u"Jan Żak"_s, false);
    TestBookWindows windows(FUi, FPrinting, FSignature);
    FUi.AnswerModal([&](QDialog& dialog) {
        auto& params = dynamic_cast<TAnnualReportParamsWnd&>(dialog);
        EXPECT_TRUE(params.GBBooks->isVisibleTo(&params));
        EXPECT_EQ(params.BooksFrame->RowCount(), 3);
        EXPECT_EQ(params.BookCount(), 2); // the two of 2026
        EXPECT_TRUE(params.BOK->isEnabled());
        // A person's book and a partnership's: no partner choice, contributions allowed.
        EXPECT_FALSE(params.IsPartnership());
        EXPECT_FALSE(params.RBSelectedPartner->isEnabled());
        EXPECT_TRUE(params.RBTotal->isChecked());
        params.show();
        SaveScreenshot(params, u"annual-report-params-choice"_s);
        // Checking by year replaces the choice: the two books of 2026 are unchecked and one
        // partnership is left, so a partner may now be chosen.
        params.BooksFrame->CheckYear(2025);
        params.BookCheckChanged();
        EXPECT_EQ(params.BookCount(), 1);
        EXPECT_TRUE(params.IsPartnership());
        // Contributions of a partnership only for a chosen partner.
        params.CBShowContributions->setChecked(true);
        EXPECT_FALSE(params.CBShowContributions->isEnabled());
        // The box is still checked but disabled, and the answer must be false. Once a partner is
        // chosen below, the same check mark counts again without another click.
        EXPECT_FALSE(params.ShowContributions());
        CheckOnly(*params.BooksFrame, partnership);
        params.BookCheckChanged();
        EXPECT_EQ(params.BookCount(), 1);
        params.RBSelectedPartner->click();
        EXPECT_TRUE(params.PartnersFrame->isEnabled());
        EXPECT_TRUE(params.CBShowContributions->isEnabled());
        EXPECT_TRUE(params.ShowContributions());
        // Index 1 is the second partner stored, Nowak with a share of 0.4, which the report's
        // caption gives as "udział 40%".
        params.PartnersFrame->CBPartners->setCurrentIndex(1);
        EXPECT_TRUE(params.CBClosedMonthsOnly->isChecked());
        return 1;
    });
    // Every month is open: a report of closed months only would be empty, and says so instead;
    // the options come back as they were left.
    FUi.AnswerMessage(kIdOk);
    // The dialog opens a second time after the message, with the partner and the book still
    // chosen; clearing the box now lets the report through.
    FUi.AnswerModal([&](QDialog& dialog) {
        auto& params = dynamic_cast<TAnnualReportParamsWnd&>(dialog);
        EXPECT_TRUE(params.RBSelectedPartner->isChecked());
        EXPECT_EQ(params.BookCount(), 1);
        params.CBClosedMonthsOnly->setChecked(false);
        return 1;
    });
    FUi.AnswerModal([&](QDialog& dialog) {
        auto& report = dynamic_cast<TAnnualBookReportWnd&>(dialog);
        // A choice made in the dialog goes into the list of ids even when it is a single book, and
        // the field for one book stays 0. The report opened from the book window does the
        // opposite.
        EXPECT_EQ(report.FBookId, 0u);
        EXPECT_EQ(report.FBookIds, std::vector<std::uint32_t>{partnership});
        EXPECT_EQ(report.windowTitle(), u"Roczna struktura przychodu narastająco 2026 r. - "
                                        u"wspólnik Jan Nowak udział 40%"_s);
        EXPECT_EQ(report.Query->Params()[1], QString::number(report.FPartnerId));
        EXPECT_NE(report.FPartnerId, 0u);
        // Contributions double the columns from six to twelve.
        EXPECT_EQ(report.SelectResultFrame->Grid().ColumnProportions.size(), 12u);
        // A partner's printed title stays the list's own.
        TTableScriptParams used;
        report.Output->MakeTable(tsHTML, nullptr, false, false, &used);
        EXPECT_FALSE(used.Title.contains(u" NIP "_s));
        return 2;
    });
    FUi.AnswerModal([&](QDialog& dialog) {
        auto& params = dynamic_cast<TAnnualReportParamsWnd&>(dialog);
        // Books of two years: OK stays off.
        params.BooksFrame->CheckYear(2026);
        // The year's two books are checked, and row 1 is added by hand. The count of 3 confirms
        // that it was the book of 2025, since any other row was checked already.
        params.BooksFrame->ListView->Items().Items(1).SetChecked(true);
        params.BookCheckChanged();
        EXPECT_EQ(params.BookCount(), 3);
        EXPECT_FALSE(params.BooksValid());
        EXPECT_FALSE(params.BOK->isEnabled());
        return 2;
    });
    // No book is passed, which is what makes the dialog offer the choice of books.
    windows.RunAnnualReport(nullptr, nullptr);
    EXPECT_TRUE(FUi.ScriptUsedUp());
    // Goes through all that was asked to make sure the message about closed months came exactly
    // once: for the first attempt, and not again after the box was cleared.
    int told = 0;
    for (const ScriptedUi::Asked& asked : FUi.Questions())
        if (asked.Kind == ScriptedUi::AskKind::Message) {
            ++told;
            EXPECT_TRUE(asked.Text.contains(u"nie zamknięto księgowania żadnego miesiąca"_s))
                << asked.Text.toStdString();
            EXPECT_EQ(asked.Caption, u"Raport roczny PKPiR"_s);
        }
    EXPECT_EQ(told, 1);
    (void)person;
}

TEST_F(AnnualWindows, BookPageExportsWriteTheSelectedMonth)
{
    const std::uint32_t id = StoreYear(2026, u"Firma"_s, false);
    TestBookWindows windows(FUi, FPrinting, FSignature);
    TBookWnd& wnd = windows.BookWnd();
    wnd.ObjectId = id;
    wnd.UpdateControls(TObjectBaseWnd::kOwnObject);
    // The exports write the month selected in the window. A fatal check, because the files
    // examined below have to hold March's four entries.
    ASSERT_EQ(wnd.BookMonthsFrame->GetSelectedBookMonth()->Month.GetValue(), 3);
    EXPECT_FALSE(wnd.BExport->isVisibleTo(&wnd));
    EXPECT_TRUE(wnd.popHTML->isEnabled());
    TempDir dir;
    FUi.AnswerModal(SaveFileAnswer(dir.File(u"marzec.html"_s), true));
    wnd.popHTML->trigger();
    const QString html = QString::fromUtf8(dir.Read(u"marzec.html"_s));
    EXPECT_TRUE(html.contains(u"7. Sprzedane towary i usługi"_s));
    // The expected amount is formatted by the same function and not typed in, so the test does not
    // depend on which space separates the thousands.
    EXPECT_TRUE(html.contains(CurrencyToText(FloatToCurr(10000), 2, true, false)));
    EXPECT_EQ(FUi.Questions().back().Text, dir.File(u"marzec.html"_s));

    FUi.AnswerModal(SaveFileAnswer(dir.File(u"marzec.xls"_s), false));
    wnd.popXLS->trigger();
    // The spreadsheet gets a bare number without separators, so that it can be calculated with,
    // unlike the text in the HTML page.
    EXPECT_TRUE(dir.Read(u"marzec.xls"_s).contains("<Data ss:Type=\"Number\">10000</Data>"));

    FUi.AnswerModal([&](QDialog& dialog) {
        auto& save = dynamic_cast<TSaveCsvBookWnd&>(dialog);
        save.SetPath(dir.File(u"marzec.csv"_s));
        // The amounts are written with a decimal comma, as "1234,56" below shows; the semicolon
        // between the fields keeps such an amount in one field.
        save.RBSemicolon->setChecked(true);
        save.CBDecimalSeparator->setCurrentIndex(0);
        save.CBIncludeHeadingRow->setChecked(true);
        return int(QDialog::Accepted);
    });
    wnd.popCSV->trigger();
    const QList<QByteArray> csv = dir.Read(u"marzec.csv"_s).split('\n');
    // A fatal check, since the lines are indexed below up to the fourth entry.
    ASSERT_EQ(csv.size(), 6); // the headings, four entries, the empty rest after the last CR LF
    EXPECT_TRUE(csv[0].startsWith("1. L.p.;")) << csv[0].toStdString();
    EXPECT_TRUE(csv[1].startsWith("1;10-03-2026;")) << csv[1].toStdString();
    // The sale of 10000 stands in its own column, then 0 for other revenue, then 10000 again as
    // total revenue; the cost columns that follow are zeros.
    EXPECT_TRUE(csv[1].contains(";10000;0;10000;0;0;0;0;0;")) << csv[1].toStdString();
    // The fourth entry is the expense, written once in its own column and once more in the total
    // beside it.
    EXPECT_TRUE(csv[4].contains(";1234,56;1234,56;")) << csv[4].toStdString();

    // Cancelling writes nothing.
    FUi.AnswerModal(QDialog::Rejected);
    wnd.popHTML->trigger();
    EXPECT_FALSE(QFile::exists(dir.File(u"nic.html"_s)));
    EXPECT_TRUE(FUi.ScriptUsedUp());
}

} // namespace
