// The entry grid without its widgets, on a real ledger store: row texts and sums, the actions a
// month allows, dates fitted into the month, adding and booking entries and receipts, moving,
// sorting, deleting and storing.
#include "BookItemEquipment.h"
#include "BookItemsFrameLogic.h"
#include "BookItemsRows.h"
#include "BookSettings.h"
#include "BookTestSupport.h"
#include "BookWndLogic.h"

#include "AppSettings.h"
#include "BasicDocument.h"
#include "Book.h"
#include "CashRegisterBooking.h"
#include "ColumnRanges.h"
#include "Company.h"
#include "CostUpdateReceipt.h"
#include "DateUtils.h"
#include "EditSession.h"
#include "EditSessions.h"
#include "EquipmentRecord.h"
#include "EwBook.h"
#include "EwBookItem.h"
#include "FixedAsset.h"
#include "LgDBStorage.h"
#include "NumberUtils.h"
#include "OwnerContributions.h"
#include "Stream.h"
#include "UnreadableCells.h"

#include <gtest/gtest.h>

#include <random>

using namespace Qt::StringLiterals;
using namespace Lgdataspace;

namespace {

// Drives the entry grid's logic against a ledger store, with scripted answers and editors in place
// of windows, and compares shown texts, held objects and stored data. A test usually shows a
// month, runs an action, then reads the outcome from the grid or from a fresh record retrieved
// under the same id. The fixture's members are new for each test, while the settings are shared
// and recreated. Tests of failing stores and random edits compare whole snapshots. The last two
// tests run outside the fixture and repeat seeded edits, each run on its own database.
class BookItemsLogic : public testing::Test
{
protected:
    // Runs once, before the suite's first fixture is built, and so covers the texts compared in
    // all its tests.
    static void SetUpTestSuite() { UseBookTestLanguage(); }

    void SetUp() override
    {
        // The settings outlive a test and some tests write to them, so each test starts from
        // recreated ones.
        RecreateSettings();
        // Fixes today at 5 March 2026. January and February 2026 are then past, March is current
        // and April onwards is later, which decides the day that a date fitted into a month gets.
        FUi.SetNow(QDateTime(QDate(2026, 3, 5), QTime(17, 4)));
    }

    // Makes a month the grid's current one. The layout is built last, after the items and the view
    // are set, because Cell finds its column through it. The month must exist in the book, as the
    // result of FindMonth is dereferenced at once.
    TBookMonth& Show(TBook& book, int month, BookItemsView view = BookItemsView::Book)
    {
        TBookMonth& m = *book.Months->FindMonth(month);
        FLogic.SetBookItems(m.Items);
        FLogic.SetViewMode(view);
        FLogic.BuildLayout();
        return m;
    }

    // A 2026 lump-sum record kept without VAT, its month shown.
    TEwBookMonth& ShowEw(TEwBook& record, int month)
    {
        // The record's year and VAT setting are put in place before its month is shown. Without
        // VAT the grid does not offer the purchase action, and the VAT view shows dashes.
        record.Year.SetValue(2026);
        record.VatTaxable.SetValue(false);
        TEwBookMonth& m = *record.Months->FindMonth(month);
        FLogic.SetEwBookItems(m.Items);
        FLogic.SetViewMode(BookItemsView::EwBook);
        FLogic.BuildLayout();
        return m;
    }

    // Adds an entry straight to the month, past the grid's add action, so no editor runs and
    // nothing is stored until StoreBook. The date comes from the book's year, the month and the
    // day, and the document number from the day alone: day 4 gives FV/4. A caller that afterwards
    // changes whether the entry counts in the book must renumber again.
    TBookItem& Entry(TBookMonth& month, int account, double amount, int day)
    {
        TBookItem& e = *month.Items->CreateItem();
        // Marks the entry as new, so that a store inserts it. The tests of failing stores leave
        // this mark out on an item with an unknown id, and the store then throws.
        e.SetInserted(true);
        e.Account.SetValue(std::uint32_t(account));
        e.Amount.SetValue(FloatToCurr(amount));
        e.EventDate.SetValue(
            EncodeDate(month.GetBook()->Year.GetValue(), month.Month.GetValue(), day));
        e.DocumentSeqNo.SetAsString(u"FV/%1"_s.arg(day));
        month.GetBook()->Months->RenumberAll();
        return e;
    }

    // Returns one cell of an entry's row by role. A role the view lacks is recorded as a failure
    // and gives an empty text, so that -1 never indexes the row. EXPECT is used because a fatal
    // ASSERT cannot return from a function that has a result.
    QString Cell(const TBasicDataObject& entry, ColumnRole role)
    {
        const int column = FLogic.Columns()[role];
        EXPECT_GE(column, 0);
        return column < 0 ? QString() : FLogic.RowTexts(entry)[column];
    }

    // The text of an amount in a cell. A readable sum carries one blank more at its end, which the
    // tests append themselves: a sum of 150 is Money(150) followed by a blank.
    static QString Money(double value)
    {
        return CurrencyToText(FloatToCurr(value), 2, true, false);
    }

    // What the user adds up: each summed column's shown cells against the sum under it.
    void ExpectCellsAddUpToSums()
    {
        const std::vector<BookItemsColumn>& layout = FLogic.Layout();
        const QStringList sums = FLogic.SumTexts();
        int summed = 0;
        for (std::size_t c = 0; c < layout.size(); ++c) {
            if (!layout[c].Summed)
                continue;
            ++summed;
            // Adds up the texts as shown, parsed back into amounts, and not the stored values, so
            // a difference made by formatting would be found too.
            Currency shown;
            for (const TBasicDataObject* row : FLogic.Rows()) {
                const QString cell = FLogic.RowTexts(*row)[qsizetype(c)];
                // A dash stands for a value that enters no sum, so it is passed over and never
                // parsed as an amount.
                if (cell != u"-"_s)
                    shown += TextToCurrency(cell);
            }
            EXPECT_EQ(SumText(shown), sums[qsizetype(c)]) << layout[c].Caption.toStdString();
        }
        // Without this check a layout with no summed columns would pass, since the loop would
        // compare nothing.
        EXPECT_GT(summed, 1);
    }

    // The order of these members matters. FLogic is built from the services and the user
    // interface, so both must be declared before it. Members are destroyed in reverse order, so
    // the logic goes first and the database last.
    LedgerDatabase FDb;
    ScriptedUi FUi;
    ScriptedBookServices FServices;
    BookItemsFrameLogic FLogic{FServices, FUi};
};

TEST_F(BookItemsLogic, BookViewCellsAndSums)
{
    auto book = MakeStoredBook(2025, 1);
    TBookMonth& month = Show(*book, 2);
    TBookItem& sale = Entry(month, 1, 1234.5, 3);
    sale.CustomerObject->Name.SetAsString(u"Kontrahent & Syn"_s);
    TBookItem& investment = Entry(month, 6, 100, 4);
    investment.Investment.SetValue(true);
    TBookItem& stock = Entry(month, 3, 50, 5);
    stock.StockTaking.SetValue(true);
    stock.UndefinedCustomer.SetValue(true);
    stock.FreeColumn.SetValue(FloatToCurr(7));
    // Entry numbered these entries before their marks were set. The investment mark takes its
    // entry out of the numbering, so the positions are worked out again before they are read.
    book->Months->RenumberAll();

    EXPECT_EQ(Cell(sale, ColumnRole::Position), u"1"_s);
    EXPECT_EQ(Cell(investment, ColumnRole::Position), u"-"_s);
    EXPECT_EQ(Cell(sale, ColumnRole::ContractorName), u"Kontrahent & Syn"_s);
    EXPECT_EQ(Cell(stock, ColumnRole::ContractorName), u"-"_s);
    EXPECT_EQ(Cell(sale, ColumnRole::Sales), Money(1234.5));
    EXPECT_EQ(Cell(sale, ColumnRole::TotalRevenue), Money(1234.5));
    EXPECT_EQ(Cell(sale, ColumnRole::Goods), Money(0));
    // An entry without a free column value shows nothing there, while a booking column it does not
    // use, such as goods, shows a zero amount.
    EXPECT_EQ(Cell(sale, ColumnRole::FreeColumn), QString());
    EXPECT_EQ(Cell(stock, ColumnRole::FreeColumn), Money(7));
    EXPECT_EQ(Cell(investment, ColumnRole::OtherExpenses), u"-"_s);
    EXPECT_EQ(Cell(investment, ColumnRole::TotalExpenses), u"-"_s);
    EXPECT_EQ(Cell(sale, ColumnRole::EventDate), DateToText(EncodeDate(2025, 2, 3), false));

    // A stock-taking entry counts in no total and shows a dash there, as an investment entry,
    // outside the book, does.
    EXPECT_EQ(Cell(stock, ColumnRole::Goods), u"-"_s);
    const QStringList sums = FLogic.SumTexts();
    EXPECT_EQ(sums[FLogic.Columns()[ColumnRole::Sales]], Money(1234.5) + u' ');
    // The investment entry of 100 is booked to this column but lies outside the book, so the sum
    // stays zero.
    EXPECT_EQ(sums[FLogic.Columns()[ColumnRole::OtherExpenses]], Money(0) + u' ');
    EXPECT_EQ(sums[FLogic.Columns()[ColumnRole::Goods]], Money(0) + u' ');
    EXPECT_EQ(sums[FLogic.Columns()[ColumnRole::Description]], QString());

    Show(*book, 2, BookItemsView::Vat);
    // The VAT view gives an empty list of sums and not a row of blank texts, so a caller must not
    // index it by column there.
    EXPECT_TRUE(FLogic.SumTexts().isEmpty());
}

// An entry outside the book or the record (Lp. "-") stays in the month's list, and each
// summed column's cells add up to the sum under it. A stock-taking, at the year's start, during
// it or at its end, keeps its Lp. and shows its value (amount and free column, as the year's
// stock-taking table counts it) in its remarks, never in a summed column.
TEST_F(BookItemsLogic, ShownCellsAddUpToTheSums)
{
    auto book = MakeStoredBook(2026, 1);
    TBookMonth& month = Show(*book, 10);
    Entry(month, 1, 2500, 1);
    Entry(month, 6, 310.2, 2);
    Entry(month, 5, 4000, 3);
    TBookItem& asset = Entry(month, 6, 14672, 4);
    asset.Investment.SetValue(true);
    Entry(month, 9, 80, 5);
    // The asset of 14672 became an investment only after Entry had numbered it, so the numbering
    // runs again before the month is shown.
    book->Months->RenumberAll();
    Show(*book, 10);
    EXPECT_EQ(Cell(asset, ColumnRole::Position), u"-"_s);
    EXPECT_EQ(Cell(asset, ColumnRole::DocumentNo), u"FV/4"_s);
    // Five entries were added and all five are still listed; leaving the asset out of the book
    // takes its number, not its row.
    EXPECT_EQ(FLogic.Rows().size(), 5u);
    ExpectCellsAddUpToSums();

    // Value is what the remarks must show, the amount and the free column together: 3300 + 12.5 =
    // 3312.5 in the June case. After carries the separator with the entry's own remarks, or
    // nothing when it has none, as in January and December. The accounts differ because the
    // booking column must not matter.
    const struct
    {
        int Month, Day;
        std::uint32_t Type;
        int Account;
        double Amount, Free;
        const char16_t* Remarks;
        double Value;
        const char16_t* After; // the entry's own remarks after the value
    } stockTakings[] = {
        {1, 1, 1, GoodsPurchase, 5120.4, 0, u"", 5120.4, u""},
        {6, 30, 2, Sales, 3300, 12.5, u"spis częściowy", 3312.5, u"; spis częściowy"},
        {12, 31, 3, OtherExpenses, 7384.2, 0, u"", 7384.2, u""},
    };
    for (const auto& c : stockTakings) {
        SCOPED_TRACE(c.Month);
        TBookMonth& stockMonth = *book->Months->FindMonth(c.Month);
        // Two ordinary entries give the month real sums, 1000 in sales and 615.45 in other
        // expenses, so a stock-taking value that slipped into a summed column would show as a
        // difference.
        Entry(stockMonth, 1, 1000, 15);
        Entry(stockMonth, 6, 615.45, 16);
        TBookItem& stock = Entry(stockMonth, c.Account, c.Amount, c.Day);
        stock.StockTaking.SetValue(true);
        stock.StockTakingType.SetValue(c.Type);
        stock.FreeColumn.SetValue(FloatToCurr(c.Free));
        stock.Remarks.SetAsString(QString::fromUtf16(c.Remarks));
        stock.DocumentSeqNo.SetAsString(u"SN 1/2026"_s);
        book->Months->RenumberAll();
        Show(*book, c.Month);
        EXPECT_EQ(Cell(stock, ColumnRole::Position), QString::number(stock.ItemPos.GetValue()));
        // Guards the comparison above: an entry left without a number would hold 0 here, while a
        // stock-taking has to keep a real one.
        EXPECT_NE(stock.ItemPos.GetValue(), 0);
        EXPECT_EQ(Cell(stock, ColumnRole::DocumentNo), u"SN 1/2026"_s);
        // Every booking, total and research column shows a dash, even the one the entry's account
        // names, since the value appears in the remarks alone.
        for (const ColumnRole role :
             {ColumnRole::Sales, ColumnRole::OtherRevenue, ColumnRole::TotalRevenue,
              ColumnRole::Goods, ColumnRole::IncidentalCosts, ColumnRole::Salaries,
              ColumnRole::OtherExpenses, ColumnRole::TotalExpenses, ColumnRole::Research})
            EXPECT_EQ(Cell(stock, role), u"-"_s) << int(role);
        EXPECT_EQ(Cell(stock, ColumnRole::Remarks),
                  u"Remanent: "_s + Money(c.Value) + QString::fromUtf16(c.After));
        EXPECT_EQ(FLogic.Rows().size(), 3u);
        ExpectCellsAddUpToSums();
    }

    TEwBook record;
    TEwBookMonth& ewMonth = ShowEw(record, 10);
    // This entry totals 1500, from 1200 at 8.5 and 300 at 3. The one after it holds 900 but is
    // skipped, so its total is a dash and the sums must come out without it.
    TEwBookItem& counted = *ewMonth.Items->CreateItem();
    counted.Amounts->SetAmountAtRate(FloatToCurr(1200), 8.5);
    counted.Amounts->SetAmountAtRate(FloatToCurr(300), 3);
    TEwBookItem& hidden = *ewMonth.Items->CreateItem();
    hidden.Amounts->SetAmountAtRate(FloatToCurr(900), 8.5);
    hidden.SkipFromBook.SetValue(true);
    ewMonth.Items->Renumber();
    EXPECT_EQ(Cell(hidden, ColumnRole::Position), u"-"_s);
    EXPECT_EQ(Cell(hidden, ColumnRole::Total), u"-"_s);
    EXPECT_EQ(FLogic.Rows().size(), 2u);
    ExpectCellsAddUpToSums();
}

TEST_F(BookItemsLogic, VatViewCells)
{
    auto book = MakeStoredBook(2026, 1);
    TBookMonth& month = Show(*book, 1, BookItemsView::Vat);
    TBookItem& noVat = Entry(month, 1, 10, 2);
    // The skip mark on the entry alone is enough to blank its VAT part, although the book itself
    // is kept with VAT.
    noVat.VatRecordObject->SkipVatAccounting.SetValue(true);
    TBookItem& purchase = Entry(month, 3, 10, 3);
    // Qualification 1024 makes a pure purchase: scope Z, a receipt date and no sale date.
    // Qualification 16 below counts on both sides, so its scope is S+Z and both dates are shown.
    purchase.VatRecordObject->VatQualification.SetValue(1024);
    TBookItem& wnt = Entry(month, 3, 10, 4);
    wnt.VatRecordObject->VatQualification.SetValue(16);
    TBookItem& excluded = Entry(month, 3, 10, 5);
    excluded.VatRecordObject->VatQualification.SetValue(16);
    // The same qualification 16, but with this mode and these options the entry belongs to neither
    // side, and its scope is empty.
    excluded.VatRecordObject->VatQualificationMode.SetValue(2);
    excluded.VatRecordObject->VatQualificationOptions.SetValue(3);

    const QStringList texts = FLogic.RowTexts(noVat);
    // Checks from the issue date to the last column, which relies on the VAT part standing at the
    // end of the row. Columns further left, such as the document number, still show their values.
    for (int c = FLogic.Columns()[ColumnRole::IssueDate]; c < texts.size(); ++c)
        EXPECT_EQ(texts[c], u"-"_s) << c;
    EXPECT_EQ(Cell(noVat, ColumnRole::DocumentNo), u"FV/2"_s);
    EXPECT_EQ(Cell(purchase, ColumnRole::SaleDate), QString());
    EXPECT_FALSE(Cell(purchase, ColumnRole::ReceiptDate).isEmpty());
    EXPECT_EQ(Cell(purchase, ColumnRole::Scope), u"Z"_s);
    EXPECT_FALSE(Cell(wnt, ColumnRole::SaleDate).isEmpty());
    EXPECT_FALSE(Cell(wnt, ColumnRole::ReceiptDate).isEmpty());
    EXPECT_EQ(Cell(wnt, ColumnRole::Scope), u"S+Z"_s);
    EXPECT_EQ(Cell(excluded, ColumnRole::Scope), QString());

    // A book without VAT shows no VAT part even without the skip mark.
    book->VatTaxable.SetValue(false);
    // EntryHasVat has to look at the book as well as the entry: this purchase has no skip mark,
    // and turning VAT off for the book is enough to make its net amount a dash.
    EXPECT_FALSE(EntryHasVat(purchase));
    EXPECT_EQ(Cell(purchase, ColumnRole::Net), u"-"_s);
}

TEST_F(BookItemsLogic, LumpSumViewCellsSumsAndActions)
{
    TEwBook record;
    TEwBookMonth& month = ShowEw(record, 5);
    // The counted entry gives 100 at 8.5 and 50 at 3, so its total is 150. The skipped one has 40
    // at rate 3, and the sum of that rate must still read 50.
    TEwBookItem& counted = *month.Items->CreateItem();
    counted.Amounts->SetAmountAtRate(FloatToCurr(100), 8.5);
    counted.Amounts->SetAmountAtRate(FloatToCurr(50), 3);
    counted.UndefinedCustomer.SetValue(true);
    TEwBookItem& skipped = *month.Items->CreateItem();
    skipped.Amounts->SetAmountAtRate(FloatToCurr(40), 3);
    skipped.SkipFromBook.SetValue(true);
    EXPECT_EQ(Cell(counted, ColumnRole::Rate8_5), Money(100));
    // A rate the entry does not use shows a zero amount; the dash is kept for values that do not
    // apply.
    EXPECT_EQ(Cell(counted, ColumnRole::Rate17), Money(0));
    EXPECT_EQ(Cell(counted, ColumnRole::Total), Money(150));
    EXPECT_EQ(Cell(counted, ColumnRole::ContractorName), u"-"_s);
    const QStringList sums = FLogic.SumTexts();
    EXPECT_EQ(sums[FLogic.Columns()[ColumnRole::Rate3]], Money(50) + u' ');
    EXPECT_EQ(sums[FLogic.Columns()[ColumnRole::Total]], Money(150) + u' ');

    month.Status.SetValue(3);
    // Two rows with none selected are enough for adding and sorting. Actions that belong to the
    // book of revenues and expenses, such as depreciation and the cash register import, stay off
    // for a lump-sum record.
    const auto s = FLogic.States(2, 0, -1);
    EXPECT_TRUE(s.AddEwRevenue && s.Sort && s.NewInternalReceipt);
    EXPECT_FALSE(s.AddEwPurchaseVisible); // a record kept without VAT
    EXPECT_FALSE(s.AddSales || s.ImportCashRegisterVisible || s.BookDepreciation);
    // The same month in the VAT view cannot be sorted. The layout has to be rebuilt after the
    // switch, or Cell would look for the net column in the lump-sum layout.
    FLogic.SetViewMode(BookItemsView::Vat);
    FLogic.BuildLayout();
    EXPECT_FALSE(FLogic.States(2, 0, -1).Sort);
    EXPECT_EQ(Cell(counted, ColumnRole::Net), u"-"_s);
}

// A month whose sales sum passes the reach, with an entry dated past every calendar and one
// in a column the book does not have: each value that cannot be read shows as unreadable, in
// its cell and in every sum it enters; every other value and sum as stored.
TEST_F(BookItemsLogic, UnreadableValuesShowAsSuchAndTheRestAsStored)
{
    const UnreadableBook stored = StoreUnreadableBook();
    // The book is read into a new object, so the odd values reach the grid by way of the store and
    // not from memory.
    TBook book;
    book.SetId(stored.Id);
    book.Retrieve(0);
    Show(book, UnreadableBook::kMonth);
    const std::vector<TBasicDataObject*> rows = FLogic.Rows();
    // The constants of UnreadableBook serve as row indexes below, so the row count is asserted
    // before they are used.
    ASSERT_EQ(rows.size(), 5u);
    const QString unreadable = QString::fromUtf16(kUnreadableCell);
    // The largest amount a Currency can hold: a raw 9223372036854775807 with four decimal places
    // is 922337203685477.5807, shown to two places as ,58. Two of these in one column cannot be
    // added.
    const QString top = InLocale(u"922 337 203 685 477,58");
    struct CellCase
    {
        int Entry;
        ColumnRole Role;
        QString Text;
    };
    // Only the value that cannot be read is marked, not its whole row. The entry with the far date
    // still shows its cost of 1 and its description. The entry in an unknown column is marked in
    // the booking columns, because its amount has no column to stand in, yet keeps its number and
    // date.
    const CellCase cells[] = {
        {UnreadableBook::kTop, ColumnRole::Sales, top},
        {UnreadableBook::kTop, ColumnRole::TotalRevenue, top},
        {UnreadableBook::kTop, ColumnRole::OtherExpenses, Money(0)},
        {UnreadableBook::kSecondTop, ColumnRole::Sales, top},
        {UnreadableBook::kReal, ColumnRole::OtherExpenses, Money(1234.56)},
        {UnreadableBook::kReal, ColumnRole::TotalExpenses, Money(1234.56)},
        {UnreadableBook::kReal, ColumnRole::EventDate, u"03.10.2026"_s},
        {UnreadableBook::kFarDate, ColumnRole::EventDate, unreadable},
        {UnreadableBook::kFarDate, ColumnRole::IncidentalCosts, Money(1)},
        {UnreadableBook::kFarDate, ColumnRole::Description, u"Data spoza kalendarza"_s},
        {UnreadableBook::kUnknownColumn, ColumnRole::Sales, unreadable},
        {UnreadableBook::kUnknownColumn, ColumnRole::OtherExpenses, unreadable},
        {UnreadableBook::kUnknownColumn, ColumnRole::Position, u"5"_s},
        {UnreadableBook::kUnknownColumn, ColumnRole::EventDate, u"05.10.2026"_s},
    };
    for (const CellCase& c : cells) {
        SCOPED_TRACE(testing::Message() << c.Entry << " " << int(c.Role));
        EXPECT_EQ(Cell(*rows[std::size_t(c.Entry)], c.Role), c.Text);
    }
    const QStringList sums = FLogic.SumTexts();
    struct SumCase
    {
        ColumnRole Role;
        QString Text;
    };
    // Sales and total revenue fail because two top amounts pass the range together. The amount in
    // the unknown column does not spoil other expenses, which stay at 1234.56, and the cost of the
    // entry with the far date is counted as usual. An unreadable sum has no blank at its end.
    const SumCase sumCases[] = {
        {ColumnRole::Sales, unreadable},
        {ColumnRole::TotalRevenue, unreadable},
        {ColumnRole::OtherRevenue, Money(0) + u' '},
        {ColumnRole::IncidentalCosts, Money(1) + u' '},
        {ColumnRole::OtherExpenses, Money(1234.56) + u' '},
        {ColumnRole::TotalExpenses, Money(1234.56) + u' '},
    };
    for (const SumCase& c : sumCases) {
        SCOPED_TRACE(int(c.Role));
        EXPECT_EQ(sums[FLogic.Columns()[c.Role]], c.Text);
    }
    // The user is told of the entries by their numbers and documents, and of the sums.
    const QStringList lines = FLogic.UnreadableLines();
    // Entries come first, in list order with one line each, then the sums in column order. The
    // fifth entry has several unreadable cells and still takes a single line, which names the
    // first of them.
    ASSERT_EQ(lines.size(), 4) << lines.join(u'\n').toStdString();
    EXPECT_TRUE(lines[0].startsWith(u"wpis Lp. 4 (dowód „FV/4/10/2026”): 2. Data zdarzenia"_s))
        << lines[0].toStdString();
    EXPECT_TRUE(lines[1].startsWith(u"wpis Lp. 5 (dowód „FV/5/10/2026”): 9. Sprzedane"_s))
        << lines[1].toStdString();
    EXPECT_TRUE(lines[2].contains(u"9. Sprzedane"_s) && lines[3].contains(u"11. Razem"_s));

    // A month read whole has nothing to tell.
    Entry(*book.Months->FindMonth(11), 1, 10, 2);
    Show(book, 11);
    EXPECT_TRUE(FLogic.UnreadableLines().isEmpty());
}

// The lump-sum record shares the reading: an entry whose amounts pass the reach together shows
// its total, and the month's, as unreadable; its rates' amounts as stored.
TEST_F(BookItemsLogic, LumpSumTotalsPastTheReachShowAsUnreadable)
{
    TEwBook record;
    TEwBookMonth& month = ShowEw(record, 10);
    TEwBookItem& past = *month.Items->CreateItem();
    // The first amount is the largest possible and the second adds 1. Each rate's cell and sum can
    // still be shown, but not the total, because the two together pass the range.
    past.Amounts->SetAmountAtRate(Currency::FromRaw(INT64_MAX), 8.5);
    past.Amounts->SetAmountAtRate(FloatToCurr(1), 3);
    // So many days lie far past any calendar, so the date cannot be turned into a day.
    past.RevenueDate.SetValue(1e300);
    const QString unreadable = QString::fromUtf16(kUnreadableCell);
    EXPECT_EQ(Cell(past, ColumnRole::Rate8_5), InLocale(u"922 337 203 685 477,58"));
    EXPECT_EQ(Cell(past, ColumnRole::Rate3), Money(1));
    EXPECT_EQ(Cell(past, ColumnRole::Total), unreadable);
    EXPECT_EQ(Cell(past, ColumnRole::RevenueDate), unreadable);
    const QStringList sums = FLogic.SumTexts();
    EXPECT_EQ(sums[FLogic.Columns()[ColumnRole::Total]], unreadable);
    EXPECT_EQ(sums[FLogic.Columns()[ColumnRole::Rate3]], Money(1) + u' ');
    EXPECT_EQ(sums[FLogic.Columns()[ColumnRole::Rate8_5]], InLocale(u"922 337 203 685 477,58 "));
    // One line is for the entry, though both its date and its total are unreadable, and one for
    // the month's total.
    EXPECT_EQ(FLogic.UnreadableLines().size(), 2);
}

TEST_F(BookItemsLogic, ActionsFollowTheMonthStatusAndView)
{
    // Unlike the other books here, this one is made with 0 as the second argument, and its month
    // allows no action until the status is set to Open.
    auto book = MakeStoredBook(2024, 0);
    TBookMonth& month = Show(*book, 5);
    Entry(month, 1, 1, 1);
    Entry(month, 1, 1, 2);
    // The arguments act as the number of rows, the number selected and the place of a single
    // selected row, with -1 when there is none.
    auto s = FLogic.States(2, 1, 0);
    EXPECT_FALSE(s.AddSales || s.Sort || s.Up || s.Down || s.Delete || s.BookPayroll);

    month.Status.SetValue(TBookMonth::Open);
    s = FLogic.States(2, 1, 0);
    EXPECT_TRUE(s.AddSales && s.AddPurchase && s.BookDepreciation && s.Sort && s.Down);
    // The selected row is the first of two, so it can go down but not up.
    EXPECT_FALSE(s.Up);
    EXPECT_FALSE(s.ImportCashRegister); // books before 2025
    // A single row leaves nothing to sort. With two rows selected, as in the next checks, deleting
    // is possible but moving is not, because a move needs one row.
    EXPECT_FALSE(FLogic.States(1, 0, -1).Sort);
    EXPECT_TRUE(FLogic.States(2, 2, -1).Delete);
    EXPECT_FALSE(FLogic.States(2, 2, -1).Up);

    // Changing the year on the open book is enough for the import to appear: the states are worked
    // out on each call and not kept from the time the month was shown.
    book->Year.SetValue(2025);
    EXPECT_TRUE(FLogic.States(2, 0, -1).ImportCashRegister);
    Show(*book, 5, BookItemsView::Vat);
    EXPECT_FALSE(FLogic.States(2, 0, -1).Sort);
}

TEST_F(BookItemsLogic, DatesFitIntoTheMonth)
{
    auto book = MakeStoredBook(2026, 1);
    // A day of 0 means that the entry starts out dated 1 December 2025, outside the month under
    // test. Any other day places it inside the month, where the fit must leave it alone.
    struct Case
    {
        int month;
        int day;
        TDateTime expected;
    };
    // Today is 5 March 2026: a past or the current month takes its last day, a later one its
    // first day; an entry already in the month stays.
    const Case cases[] = {
        {2, 0, EncodeDate(2026, 2, 28)},
        {3, 0, EncodeDate(2026, 3, 31)},
        {4, 0, EncodeDate(2026, 4, 1)},
        {4, 17, EncodeDate(2026, 4, 17)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.month * 100 + c.day);
        TBookMonth& month = Show(*book, c.month);
        TBookItem& e = *month.Items->CreateItem();
        e.EventDate.SetValue(c.day ? EncodeDate(2026, c.month, c.day) : EncodeDate(2025, 12, 1));
        // A date far from any expected one, so a VAT date equal to the fitted day can only have
        // been written by the fit.
        e.VatRecordObject->VatDate.SetValue(EncodeDate(2000, 1, 1));
        FLogic.FitDateToMonth(e);
        EXPECT_EQ(e.EventDate.GetValue(), c.expected);
        // The VAT and reception dates are checked only where the event date had to move.
        if (c.day == 0) {
            EXPECT_EQ(e.VatRecordObject->VatDate.GetValue(), c.expected);
            EXPECT_EQ(e.VatRecordObject->ReceptionDate.GetValue(), c.expected);
        }
        month.Items->DeleteItem(&e);
    }
}

// Catching up on a past month: a new lump-sum entry is booked within the month, never today.
TEST_F(BookItemsLogic, NewLumpSumEntriesAreBookedWithinTheirMonth)
{
    // A record of a year that is over, so the clock's today lies outside every month of it.
    auto record = MakeStoredEwBook(2020, 1);
    // February 2020 is past and belongs to a leap year, so the day expected below is the 29th.
    TEwBookMonth& month = *record->Months->FindMonth(2);
    FLogic.SetEwBookItems(month.Items);
    FLogic.SetViewMode(BookItemsView::EwBook);
    FLogic.BuildLayout();
    TBasicDataObject* revenue = FLogic.AddEwRevenue();
    ASSERT_NE(revenue, nullptr);
    auto& r = static_cast<TEwBookItem&>(*revenue);
    EXPECT_EQ(r.RevenueDate.GetValue(), EncodeDate(2020, 2, 29));
    EXPECT_EQ(r.BookingDate.GetValue(), EncodeDate(2020, 2, 29));
    // A purchase has no revenue date: the month's date.
    record->VatTaxable.SetValue(true);
    auto& p = static_cast<TEwBookItem&>(*FLogic.AddEwPurchase());
    // A date of 0 stands for no date. The booking date must then come from the month itself, as
    // there is no revenue date to take over.
    EXPECT_EQ(p.RevenueDate.GetValue(), 0.0);
    EXPECT_EQ(p.BookingDate.GetValue(), EncodeDate(2020, 2, 29));

    // Today is 5 March 2026: a booking date in the month stays; one outside it takes the
    // revenue date when that is in the month, else the month's last day (a past or the current
    // month) or first day (a later month).
    auto current = MakeStoredEwBook(2026, 1);
    struct Case
    {
        int Month;
        TDateTime Booking;
        TDateTime Revenue;
        TDateTime Expected;
    };
    // In the first case the booking date of 5 March lies in the month and wins over the revenue
    // date. In the second it lies outside and 14 February is taken. In the third the revenue date
    // of 30 January is outside February too, so the month's last day is used. The last two have no
    // revenue date and differ only in February being past and April later.
    const Case cases[] = {
        {3, EncodeDate(2026, 3, 5), EncodeDate(2026, 3, 2), EncodeDate(2026, 3, 5)},
        {2, EncodeDate(2026, 3, 5), EncodeDate(2026, 2, 14), EncodeDate(2026, 2, 14)},
        {2, EncodeDate(2026, 3, 5), EncodeDate(2026, 1, 30), EncodeDate(2026, 2, 28)},
        {2, EncodeDate(2026, 3, 5), 0, EncodeDate(2026, 2, 28)},
        {4, EncodeDate(2026, 3, 5), 0, EncodeDate(2026, 4, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Month);
        TEwBookMonth& m = *current->Months->FindMonth(c.Month);
        FLogic.SetEwBookItems(m.Items);
        TEwBookItem& e = *m.Items->CreateItem();
        e.BookingDate.SetValue(c.Booking);
        e.RevenueDate.SetValue(c.Revenue);
        // The entry is changed in place and nothing is stored, so the case can drop it from the
        // list afterwards.
        FLogic.FitEwBookingDateToMonth(e);
        EXPECT_EQ(e.BookingDate.GetValue(), c.Expected);
        m.Items->DeleteItem(&e);
    }
}

// The entries of a month as the store holds them: (amount, position) in list order.
std::vector<std::pair<Currency, std::int32_t>> StoredEntries(std::uint32_t bookId, int month)
{
    // A new object is retrieved on each call, so the result shows what reached the store and not
    // what the window holds.
    TBook stored;
    stored.SetId(bookId);
    stored.Retrieve(0);
    std::vector<std::pair<Currency, std::int32_t>> entries;
    const TBookItemsList& items = *stored.Months->FindMonth(month)->Items;
    for (int i = 0; i < items.GetCount(); ++i)
        entries.emplace_back(items.GetItem(i)->Amount.GetValue(),
                             items.GetItem(i)->ItemPos.GetValue());
    return entries;
}

TEST_F(BookItemsLogic, NewSalesAndPurchaseEntries)
{
    // Sales and purchases get different accounts and qualifications, so an add that read the other
    // kind's settings would be caught.
    Settings().BookItemSalesAccount = 2;
    Settings().BookItemSalesVatQualification = 4;
    Settings().BookItemPurchaseAccount = 3;
    Settings().BookItemPurchaseVatQualification = 256;
    Settings().BookItemVatSalesType = 3;
    auto book = MakeStoredBook(2025, 1);
    TBookMonth& month = Show(*book, 6);

    TBasicDataObject* sale = FLogic.AddSales();
    ASSERT_NE(sale, nullptr);
    auto& s = static_cast<TBookItem&>(*sale);
    EXPECT_EQ(s.Account.GetValue(), 2u);
    EXPECT_EQ(s.VatRecordObject->VatQualification.GetValue(), 4u);
    // June 2025 is past by the fixed clock, so a new entry takes the month's last day, and its
    // sale date follows.
    EXPECT_EQ(s.EventDate.GetValue(), EncodeDate(2025, 6, 30));
    EXPECT_EQ(s.VatRecordObject->DateOfSale.GetValue(), EncodeDate(2025, 6, 30));
    // An id, no marks left and a position together show that the add has already numbered and
    // stored the entry, without a call of StoreBook.
    EXPECT_NE(sale->Id(), 0u);
    EXPECT_FALSE(sale->HasMarks());
    EXPECT_EQ(s.ItemPos.GetValue(), 1);

    auto& p = static_cast<TBookItem&>(*FLogic.AddPurchase());
    EXPECT_EQ(p.Account.GetValue(), 3u);
    EXPECT_EQ(p.VatRecordObject->VatQualification.GetValue(), 256u);
    EXPECT_EQ(p.VatRecordObject->VatSalesType.GetValue(), 3u);

    // Each add stored at once and durable; a cancelled editor leaves no trace in the month nor
    // in the store.
    EXPECT_EQ(FServices.Saves, 2);
    EXPECT_EQ(StoredEntries(book->Id(), 6).size(), 2u);
    // An editor that returns false stands for a cancelled dialog. The add must then give null and
    // take its entry out of the month again, so the counts stay at two.
    FServices.EditBook = [](TBookItem&) { return false; };
    EXPECT_EQ(FLogic.AddSales(), nullptr);
    EXPECT_EQ(month.Items->GetCount(), 2);
    EXPECT_EQ(StoredEntries(book->Id(), 6).size(), 2u);
}

TEST_F(BookItemsLogic, InternalReceiptsAreBookedOnlyUnderTheirNumber)
{
    auto book = MakeStoredBook(2025, 1);
    TBookMonth& month = Show(*book, 2);
    // A receipt of kind 2 is booked to the sales account with qualification 1; those of kind 1
    // further down go to the purchase account with 1024.
    const std::uint32_t sale = StoreReceipt(2, u"DW/1/2025"_s, 150, EncodeDate(2025, 1, 20));
    // The id the scripted receipt picker hands back; the booking reads the receipt from the store
    // by it.
    FServices.Picked = sale;
    auto* entry = static_cast<TBookItem*>(FLogic.BookInternalReceipt());
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->Account.GetValue(), Settings().BookItemSalesAccount);
    EXPECT_EQ(entry->VatRecordObject->VatQualification.GetValue(), 1u);
    EXPECT_TRUE(entry->UndefinedCustomer.GetValue());
    EXPECT_TRUE(entry->VatRecordObject->SkipVatAccounting.GetValue());
    // The receipt's date, not fitted into the month.
    EXPECT_EQ(entry->EventDate.GetValue(), EncodeDate(2025, 1, 20));
    EXPECT_EQ(FServices.Saves, 1);
    TInternalReceipt stored;
    stored.SetId(sale);
    stored.Retrieve(0);
    // These two values mark the receipt as booked. Deleting the entry sets both back to 0, as the
    // test of deletion shows, and the receipt can then be booked again.
    EXPECT_EQ(stored.DocumentData->BookItemId.GetValue(), 0xFFFFFFFFu);
    EXPECT_EQ(stored.DocumentData->BookItemId2.GetValue(), 18u);

    // Blanks added around the number still book; another number does not.
    const std::uint32_t purchase = StoreReceipt(1, u"DW/2/2025"_s, 10, EncodeDate(2025, 2, 1));
    const std::uint32_t other = StoreReceipt(1, u"DW/3/2025"_s, 10, EncodeDate(2025, 2, 1));
    // The scripted editor changes the document number after the booking has filled it in, which is
    // where a user could change it too.
    FServices.EditBook = [](TBookItem& e) {
        e.DocumentSeqNo.SetAsString(u"  "_s + e.DocumentSeqNo.GetAsString() + u"\t"_s);
        return true;
    };
    FServices.Picked = purchase;
    auto* second = static_cast<TBookItem*>(FLogic.BookInternalReceipt());
    EXPECT_EQ(second->Account.GetValue(), Settings().BookItemPurchaseAccount);
    EXPECT_EQ(second->VatRecordObject->VatQualification.GetValue(), 1024u);
    FServices.EditBook = [](TBookItem& e) {
        e.DocumentSeqNo.SetAsString(u"DW/3a/2025"_s);
        return true;
    };
    FServices.Picked = other;
    EXPECT_NE(FLogic.BookInternalReceipt(), nullptr);
    // Under the number "DW/3a/2025" the entry no longer matches its receipt, so that receipt must
    // stay unbooked, while the one with added blanks is marked.
    for (const auto& [id, booked] : {std::pair{purchase, true}, std::pair{other, false}}) {
        TInternalReceipt r;
        r.SetId(id);
        r.Retrieve(0);
        EXPECT_EQ(r.DocumentData->BookItemId.GetValue() == 0xFFFFFFFFu, booked) << id;
    }
    // The entry with the changed number is still added; only the mark on its receipt is withheld.
    // The month therefore holds all three.
    EXPECT_EQ(month.Items->GetActiveCount(), 3);
}

TEST_F(BookItemsLogic, CostUpdateReceiptGivesASignedEntryAndItsPeriod)
{
    auto book = MakeStoredBook(2025, 1);
    Show(*book, 4);
    // Kind 5 lowers costs, so its 100 is booked as -100; kind 4 below raises them and is booked as
    // +100.
    FServices.Picked = StoreReceipt(5, u"AK/1"_s, 100, EncodeDate(2025, 4, 2));
    auto* decrease = static_cast<TBookItem*>(FLogic.NewCostUpdateReceipt());
    ASSERT_NE(decrease, nullptr);
    // The receipt is asked for with the shown month and year, and the same pair is stored with it
    // as the update period.
    EXPECT_EQ(FServices.ReceiptPeriod, (std::pair{4, 2025}));
    EXPECT_EQ(decrease->Amount.GetValue(), FloatToCurr(-100));
    EXPECT_EQ(decrease->EventDescription.GetAsString(),
              u"zmn. koszt w art. 22p ustawy o p.d.o.f."_s);
    TCostUpdateReceipt stored;
    stored.SetId(*FServices.Picked);
    stored.Retrieve(0);
    EXPECT_EQ(stored.DocumentData->BookItemId.GetValue(), 0xFFFFFFFFu);
    EXPECT_EQ(stored.DocumentData->BookItemId2.GetValue(), 18u);
    EXPECT_EQ(stored.Data->UpdateMonth.GetValue(), 4u);
    EXPECT_EQ(stored.Data->UpdateYear.GetValue(), 2025u);

    FServices.Picked = StoreReceipt(4, u"AK/2"_s, 100, EncodeDate(2025, 4, 2));
    auto* increase = static_cast<TBookItem*>(FLogic.BookCostUpdateReceipt());
    EXPECT_EQ(increase->Amount.GetValue(), FloatToCurr(100));
    EXPECT_EQ(increase->Account.GetValue(), Settings().BookItemPurchaseAccount);
}

TEST_F(BookItemsLogic, DepreciationOfAMonthWithoutWriteOffs)
{
    Settings().SeqNoMode = 2;
    auto book = MakeStoredBook(2024, 1);
    TBookMonth& month = Show(*book, 2);
    // The scripted answer of the depreciation dialog; its title becomes the entry's description.
    FServices.Depreciation = DepreciationBookingAnswer{u"Amortyzacja 02.2024"_s, true};
    const auto added = FLogic.BookDepreciation();
    ASSERT_EQ(added.size(), 1u);
    // No fixed asset has a write-off here, so the dialog is shown a zero amount, and confirming it
    // still books an entry.
    EXPECT_EQ(FServices.DepreciationAsked->Amount, Currency());
    auto& entry = static_cast<TBookItem&>(*added[0]);
    // The month's last day, which is the 29th in the leap year 2024.
    EXPECT_EQ(entry.EventDate.GetValue(), EncodeDate(2024, 2, 29));
    EXPECT_EQ(entry.Account.GetValue(), 6u);
    EXPECT_EQ(entry.Amount.GetValue(), Currency());
    EXPECT_EQ(entry.EventDescription.GetAsString(), u"Amortyzacja 02.2024"_s);
    EXPECT_NE(entry.Id(), 0u);
    EXPECT_EQ(entry.DocumentSeqNo.GetAsString(), u"DW/1"_s);
    // Reads the year's receipts back from the store: the booking has also made one receipt, with
    // the entry's number and date.
    const QStringList receipts = FDb.Rows(31, {u"2024-01-01"_s, u"2024-12-31"_s});
    ASSERT_EQ(receipts.size(), 1);
    EXPECT_TRUE(receipts[0].contains(u"|DW/1|2024-02-29|"_s)) << receipts[0].toStdString();
    EXPECT_TRUE(receipts[0].endsWith(u"|1"_s));
    EXPECT_EQ(month.Items->GetCount(), 1);

    // An empty answer stands for a cancelled dialog, which must give no entries and leave the
    // month as it was.
    FServices.Depreciation.reset();
    EXPECT_TRUE(FLogic.BookDepreciation().empty());
    EXPECT_EQ(month.Items->GetCount(), 1);
}

TEST_F(BookItemsLogic, PayrollTotalsBookToTheirColumns)
{
    auto book = MakeStoredBook(2024, 1);
    Show(*book, 1);
    // Kind 0 books to account 5 and kind 2 to account 6.
    for (int kind : {0, 2}) {
        FServices.Payroll = PayrollBookingAnswer{kind, u" Tytuł"_s, 15, 12, 2023, false};
        const auto added = FLogic.BookPayroll();
        ASSERT_EQ(added.size(), 1u);
        auto& entry = static_cast<TBookItem&>(*added[0]);
        EXPECT_EQ(entry.Account.GetValue(), kind == 0 ? 5u : 6u);
        EXPECT_EQ(entry.EventDescription.GetAsString(), u" Tytuł"_s);
        // Only the day 15 of the answer enters the date. The month and year are those shown,
        // January 2024, and not the 12 and 2023 that the answer also carries.
        EXPECT_EQ(entry.EventDate.GetValue(), EncodeDate(2024, 1, 15));
        EXPECT_EQ(entry.VatRecordObject->ReceptionDate.GetValue(), EncodeDate(2024, 1, 15));
        EXPECT_TRUE(entry.DocumentSeqNo.GetAsString().isEmpty());
    }
    // Per employee: a payroll without employees books nothing.
    FServices.Payroll = PayrollBookingAnswer{1, {}, 31, 1, 2024, false};
    // Kind 1 makes one entry per employee. With none there is nothing to add, and the result is an
    // empty list.
    EXPECT_TRUE(FLogic.BookPayroll().empty());
}

TEST_F(BookItemsLogic, CashRegisterPaymentsBecomeStoredEntriesOfTheMonth)
{
    auto book = MakeStoredBook(2026, 1);
    TBookMonth& month = Show(*book, 3);
    Entry(month, 1, 10, 1);
    FLogic.StoreBook();
    // The store above was counted as well, so the counter starts again and below counts the saves
    // of the import alone.
    FServices.Saves = 0;
    std::vector<CashRegisterBooking::AddedEntry> added;
    TBookItemsList converted;
    // Fills the list as a conversion of payments would. The list is shared by the import runs of
    // this test, so it is cleared first.
    auto convert = [&](std::initializer_list<double> amounts) {
        converted.ClearItems();
        for (const double amount : amounts) {
            TBookItem& entry = *converted.CreateItem();
            entry.Amount.SetValue(FloatToCurr(amount));
            entry.EventDate.SetValue(EncodeDate(2026, 3, 9));
            entry.CashAccounting.SetValue(true);
        }
    };
    // One flag per offered entry, in list order; the second of the three is refused.
    FServices.PickImported = [](const TBasicObjectList& entries) {
        EXPECT_EQ(entries.GetCount(), 3);
        return std::optional<std::vector<bool>>({true, false, true});
    };
    FServices.CashRegisterImport = [&](CashRegisterBooking& booking) {
        EXPECT_EQ(&booking.BookMonth(), &month);
        convert({100.0, 5.0, 23.45});
        EXPECT_TRUE(booking.AcceptEntries(converted));
        // A refused entry is marked deleted and stays in the list, so the places of the others do
        // not shift.
        EXPECT_FALSE(converted.GetItem(1)->IsNotDeleted());
        // The import opens a session of its own around AddEntries. The book's store joins it, and
        // the save to disk waits for the commit.
        Dbstorage::TEditSession session;
        added = booking.AddEntries(converted);
        // Nothing is durable before the payments' marks are stored too.
        EXPECT_EQ(FServices.Saves, 0);
        session.Commit();
        return true;
    };
    const std::vector<TBasicDataObject*> entries = FLogic.ImportCashRegister();
    EXPECT_EQ(FServices.PickedWithVatColumns, std::vector<bool>{false});
    ASSERT_EQ(entries.size(), 2u);
    ASSERT_EQ(added.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        const auto& entry = static_cast<const TBookItem&>(*entries[i]);
        // The list still holds the refused entry at place 1, so the two added ones are found at 0
        // and 2, which is i * 2.
        EXPECT_EQ(added[i].first, converted.GetItem(int(i) * 2));
        EXPECT_NE(added[i].second, 0u);
        EXPECT_EQ(added[i].second, entry.Id());
        EXPECT_EQ(entry.Amount.GetValue(), added[i].first->Amount.GetValue());
        EXPECT_TRUE(entry.CashAccounting.GetValue());
    }
    EXPECT_EQ(month.Items->GetCount(), 3);
    // One entry was there before, so the two added ones take positions 2 and 3.
    EXPECT_EQ(static_cast<const TBookItem&>(*entries[1]).ItemPos.GetValue(), 3);
    EXPECT_EQ(FServices.Saves, 1);
    const std::vector<std::pair<Currency, std::int32_t>> before = {
        {FloatToCurr(10), 1}, {FloatToCurr(100), 2}, {FloatToCurr(23.45), 3}};
    EXPECT_EQ(StoredEntries(book->Id(), 3), before);

    // A step after the book's store failed, so the import's session rolled back: the entries
    // leave the month and the store again.
    FServices.PickImported = nullptr;
    FServices.CashRegisterImport = [&](CashRegisterBooking& booking) {
        convert({1.0, 2.0});
        EXPECT_TRUE(booking.AcceptEntries(converted));
        // This session is never committed, so leaving the function rolls it back.
        Dbstorage::TEditSession session;
        EXPECT_EQ(booking.AddEntries(converted).size(), 2u);
        // Inside the open session the store already shows the new entries, three from before and
        // two new; after the rollback it must give the earlier three again.
        EXPECT_EQ(StoredEntries(book->Id(), 3).size(), 5u);
        EXPECT_EQ(FLogic.Rows().size(), 5u);
        return false;
    };
    EXPECT_TRUE(FLogic.ImportCashRegister().empty());
    EXPECT_EQ(FLogic.Rows().size(), 3u);
    EXPECT_EQ(StoredEntries(book->Id(), 3), before);
    // Still the one save of the first import, since a run that was rolled back must not write the
    // data file.
    EXPECT_EQ(FServices.Saves, 1);

    // The pick cancelled: nothing added.
    FServices.PickImported = [](const TBasicObjectList&) {
        // No list of flags at all means that the pick was cancelled, which differs from a list
        // that refuses each entry.
        return std::optional<std::vector<bool>>();
    };
    FServices.CashRegisterImport = [&](CashRegisterBooking& booking) {
        convert({1.0});
        return booking.AcceptEntries(converted);
    };
    EXPECT_TRUE(FLogic.ImportCashRegister().empty());
    EXPECT_EQ(FLogic.Rows().size(), 3u);
}

TEST_F(BookItemsLogic, MovingKeepsPositionsAndMovesLinksWithTheData)
{
    auto book = MakeStoredBook(2025, 1);
    TBookMonth& month = Show(*book, 3);
    TBookItem& first = Entry(month, 1, 10, 1);
    TBookItem& second = Entry(month, 6, 20, 2);
    FLogic.StoreBook();
    // An equipment item tied to the second entry by id and position. The exchange has to carry
    // both links along.
    TEquipmentRecordItem& item = *EquipmentRecord().Items->CreateItem();
    item.SetInserted(true);
    item.BookItemId.SetValue(second.Id());
    item.BookItemPos.SetValue(2);
    const std::uint32_t firstId = first.Id();
    const std::uint32_t secondId = second.Id();

    // The exchange swaps what the entries hold and leaves ids and positions in place. The first
    // object keeps its id and position 1 but now has the amount 20, so whatever pointed at the 20
    // has to point at the first id.
    ASSERT_TRUE(FLogic.ExchangeEntries(first, second));
    EXPECT_EQ(first.Id(), firstId);
    EXPECT_EQ(first.Amount.GetValue(), FloatToCurr(20));
    EXPECT_EQ(first.ItemPos.GetValue(), 1);
    EXPECT_EQ(second.ItemPos.GetValue(), 2);
    EXPECT_EQ(item.BookItemId.GetValue(), firstId);
    EXPECT_EQ(item.BookItemPos.GetValue(), 1u);
    ASSERT_EQ(FServices.Exchanged.size(), 1u);
    // The services are told of the pair, so that links kept outside the book can be swapped as
    // well.
    EXPECT_EQ(FServices.Exchanged[0], (std::pair{firstId, secondId}));
    // The equipment record is shared and not part of the fixture, so the item must not stay behind
    // for other tests.
    EquipmentRecord().Items->DeleteItem(&item);
}

TEST_F(BookItemsLogic, SortingByDateAsksRenumbersAndStores)
{
    auto book = MakeStoredBook(2025, 1);
    TBookMonth& month = Show(*book, 3);
    Entry(month, 1, 3, 20);
    Entry(month, 1, 1, 5);
    // Two entries share day 5, so the check below asks only that dates never fall; it does not fix
    // the order within a day.
    Entry(month, 1, 2, 5);
    // Answer 7 refuses the question and answer 6 agrees. After a refusal nothing may be sorted or
    // stored.
    FUi.AnswerMessage(7);
    EXPECT_FALSE(FLogic.SortByDate());
    EXPECT_EQ(FServices.Saves, 0);
    FUi.AnswerMessage(6);
    ASSERT_TRUE(FLogic.SortByDate());
    std::vector<TDateTime> dates;
    for (TBasicDataObject* row : FLogic.Rows())
        dates.push_back(static_cast<TBookItem*>(row)->EventDate.GetValue());
    EXPECT_TRUE(std::is_sorted(dates.begin(), dates.end()));
    EXPECT_EQ(static_cast<TBookItem*>(FLogic.Rows()[0])->ItemPos.GetValue(), 1);
    EXPECT_GE(FServices.Saves, 1);
}

TEST_F(BookItemsLogic, DeletingReleasesPaymentsAndBookedReceipts)
{
    auto book = MakeStoredBook(2025, 1);
    TBookMonth& month = Show(*book, 2);
    FServices.Picked = StoreReceipt(2, u"DW/7/2025"_s, 150, EncodeDate(2025, 2, 20));
    TBookItem* booked = static_cast<TBookItem*>(FLogic.BookInternalReceipt());
    ASSERT_NE(booked, nullptr);
    FLogic.StoreBook();
    // This entry is never stored, so nothing can be linked to it, and the services hear of the
    // booked entry's id alone.
    TBookItem& fresh = Entry(month, 1, 5, 3);
    // The id is read now, because the entry must not be used once it has been deleted.
    const std::uint32_t bookedId = booked->Id();

    FUi.AnswerMessage(7);
    EXPECT_FALSE(FLogic.DeleteEntries({booked, &fresh}, true));
    FUi.AnswerMessage(6);
    ASSERT_TRUE(FLogic.DeleteEntries({booked, &fresh}, true));
    ASSERT_EQ(FServices.Unbooked.size(), 1u);
    EXPECT_EQ(FServices.Unbooked[0], std::vector<std::uint32_t>{bookedId});
    EXPECT_TRUE(FLogic.Rows().empty());
    // The receipt can be booked again.
    TInternalReceipt receipt;
    receipt.SetId(*FServices.Picked);
    receipt.Retrieve(0);
    EXPECT_EQ(receipt.DocumentData->BookItemId.GetValue(), 0u);
    EXPECT_EQ(receipt.DocumentData->BookItemId2.GetValue(), 0u);
}

TEST_F(BookItemsLogic, DeletingADepreciationEntryGivesTheMonthBack)
{
    // The fixed assets are kept in a record of their own, which must be in the store before it can
    // be retrieved and filled.
    EnsureFixedAssetsRecordStored();
    {
        TFixedAssetsRecord record;
        record.Retrieve(0);
        // Two assets with a write-off for February 2024: 100 and 23.45, booked together as 123.45.
        for (double amount : {100.0, 23.45}) {
            TFixedAsset& asset = *record.Assets->CreateItem();
            asset.SetInserted(true);
            TDepreciationYear& year = *asset.Years->CreateItem();
            year.SetInserted(true);
            year.Year.SetValue(2024);
            year.Months->FindMonth(2)->Amount.SetValue(FloatToCurr(amount));
        }
        TSmartColsRange all;
        all.Include(0);
        record.SetUpdateColumns(all);
        record.Update(false);
    }
    // Counts the assets marked as booked for February 2024. The record is read from the store on
    // each call, so the count also shows that the marks were stored.
    auto booked = [] {
        TFixedAssetsRecord record;
        record.Retrieve(0);
        int count = 0;
        for (int i = 0; i < record.Assets->GetCount(); ++i)
            count += record.Assets->GetItem(i)
                         ->Years->FindYear(2024)
                         ->Months->FindMonth(2)
                         ->Booked.GetValue();
        return count;
    };
    auto book = MakeStoredBook(2024, 1);
    Show(*book, 2);
    FServices.Depreciation = DepreciationBookingAnswer{u"Amortyzacja 02.2024"_s, false};
    const auto added = FLogic.BookDepreciation();
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(static_cast<TBookItem*>(added[0])->Amount.GetValue(), FloatToCurr(123.45));
    EXPECT_EQ(booked(), 2);
    FLogic.StoreBook();

    // Another entry of the month leaves the marks; the depreciation entry gives them back.
    TBookMonth& month = *book->Months->FindMonth(2);
    TBookItem& other = Entry(month, 6, 50, 3);
    FLogic.StoreBook();
    // With false no question is asked, so no answer has been scripted for it.
    ASSERT_TRUE(FLogic.DeleteEntries({&other}, false));
    EXPECT_EQ(booked(), 2);
    ASSERT_TRUE(FLogic.DeleteEntries({added[0]}, false));
    EXPECT_EQ(booked(), 0);
}

// A store that fails in the middle of an edit (here the equipment record, stored last, holds an
// item the store does not know) leaves the store and the window's own book as they were before
// the edit began; with the store mended, the same edit goes through and the book reads back as
// the window holds it.
TEST_F(BookItemsLogic, AFailedStoreLeavesTheStoreAndTheWindowsBookAsBefore)
{
    // Adds one raw unit, the smallest step an amount can take, so even the least change must be
    // undone by a failed store and kept by a good one.
    const auto edit = [this](TBookItem& entry) {
        entry.Amount.SetValue(entry.Amount.GetValue() + Currency::FromRaw(1));
        entry.EventDate.SetValue(EncodeDate(2025, 3, 2));
        return true;
    };
    // Taking the first entry out of the book, or putting it back, shifts the numbers of those
    // after it, so the store has to deal with more than the edited entry.
    const auto flipShown = [](TBookItem& entry) {
        entry.Investment.SetValue(!entry.Investment.GetValue());
        return true;
    };
    // What a dialog over the book writes when confirmed.
    const auto properties = [](TBook& book) {
        return [&book] {
            BookSettingsValues values = LoadBookSettings(book);
            values.FirstMonth = 2;
            values.Continues = true;
            values.Openings[0] = u"1200,50"_s;
            values.InitialItemPos = u"7"_s;
            SaveBookSettings(values, book);
            book.Description.SetAsString(u"Księga główna"_s);
            book.Company->FullName.SetAsString(u"Firma Sp. j."_s);
            return true;
        };
    };
    const auto contributions = [](TBook& book) {
        return [&book] {
            book.Company->Contributions->TaxMode.SetValue(2);
            book.Company->Contributions->Loss.SetValue(FloatToCurr(1500));
            return true;
        };
    };
    // The entry an entry editor holds, not stored yet.
    const auto editorsEntry = [](TBook& book) -> TBookItem& {
        TBookItemsList& may = *book.Months->FindMonth(5)->Items;
        if (may.GetCount() > 0)
            return *may.GetItem(0);
        TBookItem& entry = *may.CreateItem();
        entry.Account.SetValue(4);
        entry.Amount.SetValue(FloatToCurr(899));
        entry.EventDate.SetValue(EncodeDate(2025, 5, 12));
        return entry;
    };
    struct Case
    {
        const char* Name;
        std::function<void(BookItemsFrameLogic&, TBook&)> Run;
        // What is in the window before the edit begins.
        std::function<void(TBook&)> Prepare = nullptr;
    };
    const Case cases[] = {
        {"add", [](BookItemsFrameLogic& grid, TBook&) { grid.AddPurchase(); }},
        {"change",
         [&](BookItemsFrameLogic& grid, TBook&) {
             FServices.EditBook = edit;
             bool renumbered = false;
             grid.EditEntry(*grid.Rows()[1], renumbered);
         }},
        {"renumber",
         [&](BookItemsFrameLogic& grid, TBook&) {
             FServices.EditBook = flipShown;
             bool renumbered = false;
             grid.EditEntry(*grid.Rows()[0], renumbered);
         }},
        {"delete",
         [](BookItemsFrameLogic& grid, TBook&) {
             grid.DeleteEntries({grid.Rows()[0], grid.Rows()[2]}, false);
         }},
        {"move", [](BookItemsFrameLogic& grid,
                    TBook&) { grid.ExchangeEntries(*grid.Rows()[0], *grid.Rows()[3]); }},
        {"sort",
         [this](BookItemsFrameLogic& grid, TBook&) {
             FUi.AnswerMessage(6);
             grid.SortByDate();
         }},
        {"month cleared",
         [this](BookItemsFrameLogic& grid, TBook& book) {
             FUi.AnswerMessage(6);
             // The question is answered in advance, as the month action asks before it clears the
             // entries.
             BookMonthActions(grid, FServices, FUi)
                 .Run(BookMonthActions::Action::Delete, book, book.Months->FindMonth(3));
         }},
        {"month closed",
         [](BookItemsFrameLogic&, TBook& book) {
             StoreMonthStatus(book, *book.Months->FindMonth(3), TBookMonth::Closed);
         }},
        {"properties",
         [&](BookItemsFrameLogic&, TBook& book) { StoreRecordDialog(book, properties(book)); }},
        {"contributions",
         [&](BookItemsFrameLogic&, TBook& book) { StoreRecordDialog(book, contributions(book)); }},
        {"entry stored for an equipment item",
         [&](BookItemsFrameLogic&, TBook& book) {
             FUi.AnswerMessage(6);
             AddBookItemToEquipment(editorsEntry(book), FUi,
                                    [](TEquipmentRecordItem&) { return false; });
         },
         [&](TBook& book) { editorsEntry(book); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        auto book = MakeStoredBook(2025, 1);
        TBookMonth& march = Show(*book, 3);
        // The days 20, 5, 12 and 8 are out of order on purpose, so that sorting has something to
        // change. The case that moves an entry needs the fourth row.
        for (const auto& [amount, day] : {std::pair{10.0, 20}, {20.0, 5}, {30.0, 12}, {40.0, 8}})
            Entry(march, 1, amount, day);
        // An entry in a later month, so changes in the numbering of March can reach past the month
        // shown.
        Entry(*book->Months->FindMonth(4), 6, 50, 3);
        FLogic.StoreBook();
        if (c.Prepare)
            c.Prepare(*book);
        // Both sides are recorded. The store must come back through the rollback, and the objects
        // in the window must be put back as well.
        const std::string storeBefore = StoredBook(book->Id());
        const std::string bookBefore = HeldBook(*book, true);

        // The item has an id the store does not hold and no mark as new, so the store throws when
        // it reaches it, after the book's part has been written.
        TEquipmentRecordItem& unknown = *EquipmentRecord().Items->CreateItem();
        unknown.SetId(999999);
        EXPECT_ANY_THROW(c.Run(FLogic, *book));
        EXPECT_EQ(StoredBook(book->Id()), storeBefore);
        EXPECT_EQ(HeldBook(*book, true), bookBefore);
        // A session left open here would swallow the stores of the next cases.
        EXPECT_FALSE(InEditSession());

        EquipmentRecord().Items->DeleteItem(&unknown);
        // The same edit runs again on the same objects, so this also shows that the failure left
        // them fit for use.
        c.Run(FLogic, *book);
        // Shows that the edit changes something at all; otherwise the unchanged state after the
        // failure would prove nothing.
        EXPECT_NE(StoredBook(book->Id()), storeBefore);
        EXPECT_EQ(StoredBook(book->Id()), HeldBook(*book, false));
        // The scripted editor is dropped, so that the next case does not inherit it.
        FServices.EditBook = nullptr;
    }
}

// A lump-sum record's own values, its company's, its months' statuses and entries, in list order,
// with their marks.
std::string HeldEwBook(const TEwBook& book)
{
    const TContributions& contributions = *book.Company->Contributions;
    QStringList lines{u"%1 %2 %3 %4 %5 %6 %7"_s.arg(book.InitialItemPos.GetValue())
                          .arg(book.FirstMonth.GetValue())
                          .arg(book.InitialAmounts->GetAmountAtRate(3.0).Raw())
                          .arg(book.Description.GetAsString(), book.Company->FullName.GetAsString())
                          .arg(contributions.HealthBaseMode.GetValue())
                          .arg(contributions.HealthPrevYearBase.GetValue().Raw())};
    for (int m = 0; m < book.Months->GetCount(); ++m) {
        const TEwBookMonth& month = *book.Months->GetItem(m);
        lines << u"%1:%2"_s.arg(month.Month.GetValue()).arg(month.Status.GetValue());
        for (int i = 0; i < month.Items->GetCount(); ++i) {
            const TEwBookItem& e = *month.Items->GetItem(i);
            lines << u"  %1 %2 %3 %4%5"_s.arg(e.Id())
                         .arg(e.ItemPos.GetValue())
                         .arg(e.Remarks.GetAsString())
                         .arg(e.Inserted())
                         .arg(e.Deleted());
        }
    }
    return lines.join(u'\n').toStdString();
}

// Reads the record into a new object and writes it with the same function as the held one, so that
// the two texts can be compared directly.
std::string StoredEwBook(std::uint32_t id)
{
    TEwBook stored;
    stored.SetId(id);
    stored.Retrieve(0);
    return HeldEwBook(stored);
}

// The same for the edits of a lump-sum record outside its grid; the store fails on an entry it
// does not know, marked changed in another month.
TEST_F(BookItemsLogic, AFailedStoreLeavesTheStoreAndTheWindowsLumpSumRecordAsBefore)
{
    struct Case
    {
        const char* Name;
        // Stands for the dialog: it writes to the record and returns true when confirmed.
        std::function<bool(TEwBook&)> Dialog;
    };
    const Case cases[] = {
        {"properties",
         [](TEwBook& book) {
             // As the record's page writes a later first month and a predecessor.
             book.FirstMonth.SetValue(2);
             // With February as the first month, January falls before the record begins, so its
             // status has to change along with it.
             book.Months->FindMonth(1)->Status.SetValue(TEwBookMonth::NotApplicable);
             book.HasExternalPredecessor.SetValue(true);
             book.InitialAmounts->SetAmountAtRate(FloatToCurr(800), 3.0);
             book.InitialItemPos.SetValue(7);
             book.Description.SetAsString(u"Ewidencja główna"_s);
             book.Company->FullName.SetAsString(u"Firma Sp. j."_s);
             return true;
         }},
        {"contributions",
         [](TEwBook& book) {
             book.Company->Contributions->HealthBaseMode.SetValue(1);
             book.Company->Contributions->HealthPrevYearBase.SetValue(FloatToCurr(52000));
             return true;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        auto book = MakeStoredEwBook(2025, 1);
        // Two entries in March and one in April, so the numbering runs over more than one month.
        for (const auto& [month, remarks] : {std::pair{3, u"a"_s}, {3, u"b"_s}, {4, u"c"_s}}) {
            TEwBookItem& entry = *book->Months->FindMonth(month)->Items->CreateItem();
            entry.SetInserted(true);
            entry.Remarks.SetAsString(remarks);
        }
        book->Months->RenumberItems();
        StoreWholeEwBook(*book);
        TEwBookItemsList& june = *book->Months->FindMonth(6)->Items;
        TEwBookItem& unknown = *june.CreateItem();
        // The id is not in the store and the entry is not marked as new. The change mark is what
        // makes the store try to update it and fail.
        unknown.SetId(999999);
        unknown.MarkChanged();
        // Taken after the unknown entry was added, so the record is expected to hold it still once
        // the store has failed.
        const std::string storeBefore = StoredEwBook(book->Id());
        const std::string bookBefore = HeldEwBook(*book);

        const auto dialog = [&] { return c.Dialog(*book); };
        EXPECT_ANY_THROW(StoreRecordDialog(*book, dialog));
        EXPECT_EQ(StoredEwBook(book->Id()), storeBefore);
        EXPECT_EQ(HeldEwBook(*book), bookBefore);
        EXPECT_FALSE(InEditSession());

        // With the unknown entry gone, the same dialog has to go through.
        june.DeleteItem(&unknown);
        EXPECT_TRUE(StoreRecordDialog(*book, dialog).Confirmed);
        EXPECT_NE(StoredEwBook(book->Id()), storeBefore);
        EXPECT_EQ(StoredEwBook(book->Id()), HeldEwBook(*book));
    }
}

// Random edits through the grid's actions, some of them failing in the middle of their store:
// after each, the window holds what the store holds, and the store hands out the months and
// entries in the order a whole reload of what it would save gives.
TEST_F(BookItemsLogic, RandomGridEditsKeepTheWindowTheStoreAndAReloadInOneOrder)
{
    // The seeds are fixed, so a failing run can be repeated; the trace names the seed and the
    // step.
    for (const unsigned seed : {3u, 11u, 20261219u}) {
        auto book = MakeStoredBook(2026, 1);
        std::mt19937 random(seed);
        // Gives a number from 0 to n - 1, so n must be at least 1.
        const auto pick = [&](int n) {
            return std::uniform_int_distribution<int>(0, n - 1)(random);
        };
        for (int step = 0; step < 80; ++step) {
            SCOPED_TRACE(u"seed %1 step %2"_s.arg(seed).arg(step).toStdString());
            const int month = 1 + pick(3);
            Show(*book, month);
            const std::vector<TBasicDataObject*> rows = FLogic.Rows();
            // Needs at least one row. The switch below keeps to that by choosing only the add
            // actions while there are fewer than two.
            const auto any = [&] { return rows[std::size_t(pick(int(rows.size())))]; };
            const int amount = 1 + pick(100000);
            // The values are captured by copy, so the editor does not depend on this step's
            // locals. The day is 1 to 28 and exists in any month: amount 100 gives 100 % 28 = 16,
            // so the 17th.
            FServices.EditBook = [=](TBookItem& entry) {
                entry.Amount.SetValue(Currency::FromRaw(amount));
                entry.EventDate.SetValue(EncodeDate(2026, month, 1 + amount % 28));
                // Out of the book's numbering or back in: renumbers what follows.
                if (amount % 4 == 0)
                    entry.Investment.SetValue(!entry.Investment.GetValue());
                return true;
            };
            // About one step in five is made to fail.
            const bool failing = pick(5) == 0;
            TEquipmentRecordItem* unknown = nullptr;
            if (failing) {
                unknown = static_cast<TEquipmentRecordItem*>(EquipmentRecord().Items->CreateItem());
                unknown->SetId(999999);
            }
            const std::string before = HeldBook(*book, false);
            bool renumbered = false;
            try {
                switch (rows.size() < 2 ? pick(2) : pick(6)) {
                case 0:
                case 1:
                    FLogic.AddPurchase();
                    break;
                case 2:
                    FLogic.EditEntry(*any(), renumbered);
                    break;
                case 3:
                    // The two picks are independent, so an entry may also be exchanged with
                    // itself.
                    FLogic.ExchangeEntries(*any(), *any());
                    break;
                case 4:
                    FUi.AnswerMessage(6);
                    FLogic.SortByDate();
                    break;
                case 5:
                    FLogic.DeleteEntries({any()}, false);
                    break;
                }
                // Reached only when no exception came, so a step meant to fail must not get here.
                // The catch below checks the other way round: an exception in an ordinary step
                // ends the test.
                ASSERT_FALSE(failing) << "the failing store went through";
            } catch (const Exception&) {
                ASSERT_TRUE(failing);
                // After a failure the window must hold what it held before the step. The
                // comparison with the store further down runs for failed and successful steps
                // alike.
                EXPECT_EQ(HeldBook(*book, false), before);
            }
            // The unknown item must go before the next step, or every later store would fail as
            // well.
            if (unknown)
                EquipmentRecord().Items->DeleteItem(unknown);
            ASSERT_EQ(StoredBook(book->Id()), HeldBook(*book, false));
            // Compares the order of children in the live store with the one a reload would build,
            // so an edit that leaves the two apart is caught at the step that caused it.
            ASSERT_EQ(ChildOrder(FDb.Store), ReloadedOrder(FDb.Store));
        }
    }
    FServices.EditBook = nullptr;
}

TEST_F(BookItemsLogic, StoringSavesTheWholeBook)
{
    auto book = MakeStoredBook(2025, 1);
    TBookMonth& month = Show(*book, 7);
    Entry(month, 1, 99.99, 9);
    FLogic.StoreBook();
    // Entry does not go through the grid's add action, so StoreBook accounts for the only save.
    EXPECT_EQ(FServices.Saves, 1);
    TBook again;
    again.SetId(book->Id());
    again.Retrieve(0);
    const TBookMonth* stored = again.Months->FindMonth(7);
    ASSERT_EQ(stored->Items->GetActiveCount(), 1);
    EXPECT_EQ(stored->Items->GetItem(0)->Amount.GetValue(), FloatToCurr(99.99));
}

} // namespace

namespace {

// Everything stored, as the data file would hold it, without the header's save time.
QByteArray StoredState(Dbstorage::TLgDBStorage& store)
{
    TMemoryStream stream;
    store.SaveToStream(stream, false);
    return stream.Bytes().mid(Dbstorage::kArchiveHeaderSize);
}

// What the random edit sequences need of a record kind: a stored record, a month shown in the
// grid, the two add actions and a scripted entry editor.
struct BookKind
{
    static std::unique_ptr<TBook> Make() { return MakeStoredBook(2026, 1); }
    // No layout is built here, as the edit sequences run actions and read rows but never look at
    // cells.
    static void Show(BookItemsFrameLogic& logic, TBook& book, int month)
    {
        logic.SetBookItems(book.Months->FindMonth(month)->Items);
        logic.SetViewMode(BookItemsView::Book);
    }
    static void Add(BookItemsFrameLogic& logic, bool purchase)
    {
        purchase ? logic.AddPurchase() : logic.AddSales();
    }
    static void ScriptEditor(ScriptedBookServices& services, int month, int amount)
    {
        // Captures by copy, because the editor is called after this function has returned.
        services.EditBook = [=](TBookItem& entry) {
            // Amounts from 1 to 100000 become 0.01 to 1000.00.
            entry.Amount.SetValue(FloatToCurr(amount / 100.0));
            entry.EventDate.SetValue(EncodeDate(2026, month, 1 + amount % 28));
            // The brackets, the ampersand and the quotation marks make the stored text more than
            // plain letters.
            entry.EventDescription.SetAsString(u"Opis <%1> & „cudzysłów”"_s.arg(amount));
            // Only seven different names can arise, so the same contractor turns up on several
            // entries.
            entry.CustomerObject->Name.SetAsString(u"Kontrahent %1"_s.arg(amount % 7));
            entry.VatRecordObject->VatDate.SetValue(entry.EventDate.GetValue());
            return true;
        };
    }
    // Does nothing for a book; it is here so that the shared sequence can call it for both kinds.
    static void EditOpeningAmounts(TBook&, int) {}
};

// The lump-sum counterpart of BookKind, with the same member names working on the record's own add
// actions and editor.
struct EwBookKind
{
    static std::unique_ptr<TEwBook> Make() { return MakeStoredEwBook(2026, 1); }
    static void Show(BookItemsFrameLogic& logic, TEwBook& book, int month)
    {
        logic.SetEwBookItems(book.Months->FindMonth(month)->Items);
        logic.SetViewMode(BookItemsView::EwBook);
    }
    static void Add(BookItemsFrameLogic& logic, bool purchase)
    {
        purchase ? logic.AddEwPurchase() : logic.AddEwRevenue();
    }
    static void ScriptEditor(ScriptedBookServices& services, int month, int amount)
    {
        services.EditEw = [=](TEwBookItem& entry) {
            const TDateTime day = EncodeDate(2026, month, 1 + amount % 28);
            entry.RevenueDate.SetValue(day);
            entry.BookingDate.SetValue(day);
            entry.Remarks.SetAsString(u"Uwagi <%1> & „cudzysłów”"_s.arg(amount));
            entry.CustomerObject->Name.SetAsString(u"Kontrahent %1"_s.arg(amount % 7));
            entry.VatRecordObject->VatDate.SetValue(day);
            // The remainder keeps the index inside the table of rates, whatever the amount is.
            const double rate = kLumpSumRates[std::size_t(amount) % std::size(kLumpSumRates)];
            // Sets one rate and leaves the others, so an entry edited several times can collect
            // amounts at several rates.
            entry.Amounts->SetAmountAtRate(FloatToCurr(amount / 100.0), rate);
            // Left out of the record or back in: renumbers the record.
            if (amount % 5 == 0)
                entry.SkipFromBook.SetValue(!entry.SkipFromBook.GetValue());
            return true;
        };
    }
    static void EditOpeningAmounts(TEwBook& book, int amount)
    {
        book.InitialAmounts->SetAmountAtRate(FloatToCurr(amount / 100.0), 8.5);
    }
};

// A random edit sequence on a record through the grid's actions and the record's own windows
// (which change the company, its partners and contributions, and the opening amounts in place),
// each followed by a store. With whole set every object of the record is marked changed before
// each store, as a whole-record update of old stored it; otherwise only what the actions marked
// goes to the store. Returns the stored state after each step.
template <typename Kind> std::vector<QByteArray> RunEdits(unsigned seed, bool whole)
{
    LedgerDatabase db;
    ScriptedUi ui;
    ui.SetNow(QDateTime(QDate(2026, 3, 5), QTime(17, 4)));
    ScriptedBookServices services;
    BookItemsFrameLogic logic{services, ui};
    auto record = Kind::Make();
    // The partner is made once and changed again in later steps. It is marked as new, so the first
    // store inserts it.
    TPartner& partner = *record->Company->Partners->CreateItem();
    partner.SetInserted(true);
    std::mt19937 random(seed);
    const auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    std::vector<QByteArray> states;
    for (int step = 0; step < 60; ++step) {
        const int month = 1 + pick(3);
        Kind::Show(logic, *record, month);
        const std::vector<TBasicDataObject*> rows = logic.Rows();
        const int amount = 1 + pick(100000);
        Kind::ScriptEditor(services, month, amount);
        // With fewer than two rows only the add actions can come up, so the picks among rows below
        // always have something to choose from.
        const int action = rows.size() < 2 ? pick(2) : pick(7);
        bool renumbered = false;
        switch (action) {
        case 0:
        case 1:
            Kind::Add(logic, action == 1);
            break;
        case 2:
            logic.EditEntry(*rows[std::size_t(pick(int(rows.size())))], renumbered);
            break;
        case 3:
            logic.ExchangeEntries(*rows[std::size_t(pick(int(rows.size())))],
                                  *rows[std::size_t(pick(int(rows.size())))]);
            break;
        case 4:
            ui.AnswerMessage(6); // Yes
            logic.SortByDate();
            break;
        case 5:
            ui.AnswerMessage(6); // Yes
            logic.DeleteEntries({rows[std::size_t(pick(int(rows.size())))]}, true);
            break;
        case 6: {
            // This step changes the company and the partner in place, past the grid's logic. With
            // whole unset, only the marks these changes leave behind can bring them to the store.
            TCompany& company = *record->Company;
            company.FullName.SetAsString(u"Firma %1"_s.arg(amount));
            partner.LastName.SetAsString(u"Wspólnik %1"_s.arg(amount));
            // One of the twelve months, picked by its place in the list from 0 to 11.
            company.Contributions->Months->GetItem(pick(12))->PaidSocial.SetValue(
                Currency::FromRaw(amount));
            Kind::EditOpeningAmounts(*record, amount);
            break;
        }
        }
        // The marks have to be set before the store, which is what writes marked objects. Setting
        // them draws no random number, so both runs stay in step.
        if (whole)
            record->MarkChanged(true);
        // The grid's actions may have stored already, but the changes to the company are stored
        // only here.
        logic.StoreBook();
        // The state is kept after every step, so a difference is tied to the step that first
        // caused it.
        states.push_back(StoredState(db.Store));
    }
    return states;
}

// Runs each seed twice, once storing only what was marked and once storing everything, and
// compares the two step by step. The language and the settings are prepared here because these
// tests do not use the fixture.
template <typename Kind> void CompareWithWholeUpdates()
{
    UseBookTestLanguage();
    RecreateSettings();
    for (const unsigned seed : {1u, 7u, 20261218u}) {
        SCOPED_TRACE(seed);
        const std::vector<QByteArray> marked = RunEdits<Kind>(seed, false);
        const std::vector<QByteArray> whole = RunEdits<Kind>(seed, true);
        // Fatal, since the loop reads both lists by the same index.
        ASSERT_EQ(marked.size(), whole.size());
        for (std::size_t step = 0; step < marked.size(); ++step)
            ASSERT_EQ(marked[step], whole[step]) << "after step " << step;
    }
}

} // namespace

// The store of what an edit marked gives, after every step of random edit sequences, exactly the
// stored state that storing the whole book or lump-sum record gives.
TEST(ChangedObjectsUpdate, StoresWhatAWholeBookUpdateStores)
{
    CompareWithWholeUpdates<BookKind>();
}

TEST(ChangedObjectsUpdate, StoresWhatAWholeLumpSumRecordUpdateStores)
{
    CompareWithWholeUpdates<EwBookKind>();
}
