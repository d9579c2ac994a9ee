/*
 * Runs the ledger's numbered queries and checks the columns, rows and error codes they give. Each
 * test makes its own LedgerDatabase, stores the objects it needs and then asks by query number
 * with text parameters. A request comes back with Symbols, one id per column, and Values, a flat
 * list holding row after row; Rows gives the rows as texts joined by '|'. Amounts are stored as
 * raw integers of 1/10000, so 1000000 shows as 100.
 */
#include "StorageTestSupport.h"

#include "BasicDocument.h"
#include "BookItemTemplate.h"
#include "Customer.h"
#include "DateTime.h"
#include "EquipmentRecord.h"
#include "ObjectFactory.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace Dbstorage;
using namespace Lgdataspace;

namespace {

// Turns a failed query into its code, with 0 meaning that nothing was thrown. An exception of
// another type passes through and fails the test.
int ErrorCode(LedgerDatabase& db, std::uint32_t queryId, const QStringList& params = {})
{
    try {
        db.Query(queryId, params);
    } catch (const EDatabaseError& e) {
        return e.Code();
    }
    return 0;
}

// Looks the months up through index 282 with the book's id as key and takes entry 0. The book must
// have been stored with its months before this is called.
std::uint32_t FirstMonthId(LedgerDatabase& db, std::uint32_t book)
{
    return db.Store.FindContainer(20)->FindMultiIndex(282)->Get(book, 0)->Id();
}

} // namespace

TEST(LedgerQueries, FailuresReachTheCallerWithTheirCodes)
{
    LedgerDatabase db;
    struct Case
    {
        std::uint32_t Query;
        QStringList Params;
        int Code;
    };
    // For query 27 an empty first parameter counts as a missing one: both rows expect 28.
    const Case cases[] = {
        {2, {}, 22},
        {56, {}, 22},
        {20, {}, 7},
        {43, {}, 7},
        {51, {u"1"_s}, 7},
        {29, {u"1"_s, u"2024-01-01"_s, u"2024-12-31"_s, u"1"_s}, 5},
        {30, {u"1"_s}, 7},
        {36, {}, 7},
        {31, {u"2024-01-01"_s}, 28},
        {27, {}, 28},
        {27, {u""_s}, 28},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ErrorCode(db, c.Query, c.Params), c.Code) << c.Query;
    // A checked list fails before its column, an inline one after it.
    TQueryRequest checked;
    checked.QueryId = 43;
    // The store is called directly so that the request outlives the exception and shows how far
    // the build got.
    EXPECT_THROW(db.Store.BuildQueryResult(checked), EStorageError);
    EXPECT_TRUE(checked.Symbols.isEmpty());
    TQueryRequest inlineList;
    inlineList.QueryId = 20;
    EXPECT_THROW(db.Store.BuildQueryResult(inlineList), EStorageError);
    EXPECT_EQ(inlineList.Symbols, QList<QByteArray>{"231"});
}

TEST(LedgerQueries, ChildListsGiveTheMembersOfTheirOwner)
{
    LedgerDatabase db;
    // Each entry starts with month, column and raw amount: two fall in January and one in
    // February. Query 22 still gives twelve rows, because a book has all its months whether or not
    // they hold entries.
    const std::uint32_t book = StoreBook(db.Store, 2024, {{1, 1, 100}, {1, 2, 200}, {2, 1, 50}});
    const std::uint32_t january = FirstMonthId(db, book);
    EXPECT_EQ(db.Rows(22, {QString::number(book)}).size(), 12);
    EXPECT_EQ(db.Rows(20, {QString::number(january)}).size(), 2);
    // An owner id that matches nothing is no error: the column is still named, but there are no
    // values.
    const TQueryRequest none = db.Query(20, {u"999999"_s});
    EXPECT_EQ(none.Symbols, QList<QByteArray>{"231"});
    EXPECT_TRUE(none.Values.isEmpty());
    // Contractors: one row per directory entry whose contractor exists, in both queries.
    TCustomer kept, dropped;
    kept.Name.SetAsString(u"Zakład \"Ą&B\""_s);
    dropped.Name.SetAsString(u"Gone"_s);
    db.Store.InsertObject(kept);
    db.Store.InsertObject(dropped);
    for (const std::uint32_t id : {kept.Id(), dropped.Id()}) {
        TCustomersDirItem entry;
        entry.Customer.SetValue(id);
        db.Store.InsertObject(entry);
    }
    // Deleted after its directory entry was stored, so the queries must give the kept contractor
    // alone.
    db.Store.DeleteObject(16, dropped.Id());
    const QStringList customers = db.Rows(24);
    ASSERT_EQ(customers.size(), 1);
    // Quotes, the ampersand and Polish letters have to come through unescaped.
    EXPECT_TRUE(customers.front().startsWith(QString::number(kept.Id()) + u"|Zakład \"Ą&B\""_s));
    EXPECT_EQ(db.Rows(25), customers);
}

TEST(LedgerQueries, BooksListTheirYearlyTotals)
{
    LedgerDatabase db;
    // Without a book the eight columns are still described, so a caller can draw an empty table.
    EXPECT_EQ(db.Query(26).Symbols.size(), 8);
    EXPECT_TRUE(db.Query(26).Values.isEmpty());
    const std::uint32_t book =
        StoreBook(db.Store, 2024, {{1, 1, 1000000}, {2, 2, 55000}, {3, 3, 400000}, {4, 6, 12345}},
                  true, u"Firma ŁĄCKA"_s);
    // The entries add up as 100 + 5.5 = 105.5. Those of columns 3 and 6 are summed together, 40 +
    // 1.2345 = 41.2345, and taken off: 105.5 - 41.2345 = 64.2655.
    EXPECT_EQ(db.Rows(26),
              QStringList{u"%1|Firma ŁĄCKA|2024|100|5.5|105.5|41.2345|64.2655"_s.arg(book)});
}

TEST(LedgerQueries, BookSummaryGivesEachMonthAndTheYear)
{
    LedgerDatabase db;
    const std::uint32_t book =
        StoreBook(db.Store, 2024, {{1, 1, 1000000}, {2, 1, 500000}, {2, 3, 200000}});
    const QStringList rows = db.Rows(27, {QString::number(book)});
    // Twelve months and a closing year row, marked "**" where the others have the month number.
    ASSERT_EQ(rows.size(), 13);
    EXPECT_EQ(rows[0], u"0|1|100|0|100|0|100"_s);
    // February: 500000 raw is 50, the column 3 entry is 20, and 50 - 20 leaves 30. The year row
    // adds January's 100: 150 - 20 = 130.
    EXPECT_EQ(rows[1], u"0|2|50|0|50|20|30"_s);
    EXPECT_EQ(rows[12], u"0|**|150|0|150|20|130"_s);
    // With the tax part the rows run to the last open month, year to date, without a year row.
    const TQueryRequest tax = db.Query(27, {QString::number(book), u"0"_s, u"1"_s});
    EXPECT_EQ(tax.Symbols.size(), 13);
    ASSERT_EQ(tax.Values.size(), 2 * 13);
    // The second row starts at index 13, so 13 + 2 is its third column: January's 100 plus
    // February's 50.
    EXPECT_EQ(tax.Values[13 + 2], "150");
    // The same book twice sums it twice.
    const QStringList twice = db.Rows(27, {u"%1;%1"_s.arg(book)});
    EXPECT_EQ(twice[12], u"0|**|300|0|300|40|260"_s);
}

TEST(LedgerQueries, VatRegisterListsEachItemOfTheRecordsInThePeriod)
{
    LedgerDatabase db;
    const std::uint32_t book =
        StoreBook(db.Store, 2024,
                  {{1, 1, 10000, 1, 1, 3, u"Kupiec"_s}, // first day: in, three items
                   {1, 1, 20000, 31, 1, 1},             // last day: in
                   {2, 1, 30000, 1, 1, 1},              // after the period
                   {1, 1, 40000, 10, 16, 1},            // intra-Community acquisition
                   {1, 1, 50000, 11, 1, 0}});           // no items: never
    // The last argument is false here, and this book's entry of 5 January must add no row although
    // the book is named in the list.
    const std::uint32_t other = StoreBook(db.Store, 2024, {{1, 1, 60000, 5, 1, 1}}, false);
    const QString books = u"%1;%2"_s.arg(book).arg(other);
    const QStringList sales =
        db.Rows(29, {u"1"_s, u"2024-01-01"_s, u"2024-01-31"_s, books, u"1"_s});
    // Three rows for the three items of the first record and one for the record of the 31st. Both
    // ends of the period belong to it.
    ASSERT_EQ(sales.size(), 4);
    EXPECT_EQ(
        db.Query(29, {u"1"_s, u"2024-01-01"_s, u"2024-01-31"_s, books, u"1"_s}).Symbols.size(), 14);
    EXPECT_TRUE(sales[0].startsWith(u"FV/1/1|2024-01-01|2024-01-01|Kupiec|"_s))
        << sales[0].toStdString();
    // The first three figures cover the whole record, 3 x 1, 3 x 0.1 and 3 x 1.1; the three after
    // 23.000000 belong to the single item.
    EXPECT_TRUE(
        sales[0].endsWith(u"|3.000000|0.300000|3.300000|23.000000|1.000000|0.100000|1.100000|1"_s))
        << sales[0].toStdString();
    EXPECT_TRUE(sales[2].startsWith(u"FV/1/1|"_s));
    EXPECT_TRUE(sales[3].startsWith(u"FV/1/31|2024-01-31|"_s)) << sales[3].toStdString();
    const TQueryRequest purchase =
        db.Query(29, {u"2"_s, u"2024-01-01"_s, u"2024-01-31"_s, books, u"1040"_s});
    // First parameter 2 gives two columns more than 1 and 3 do. As Values is flat, a size of 16
    // means exactly one row.
    EXPECT_EQ(purchase.Symbols.size(), 16);
    EXPECT_EQ(purchase.Values.size(), 16); // only the acquisition passes the purchase test
    EXPECT_EQ(purchase.Values[15 - 1], "opodatk.");
    EXPECT_EQ(
        db.Query(29, {u"3"_s, u"2024-01-01"_s, u"2024-01-31"_s, books, u"1"_s}).Symbols.size(), 14);
}

TEST(LedgerQueries, TemplatesShowTheirEntry)
{
    LedgerDatabase db;
    TBookItemTemplate entryTemplate;
    entryTemplate.TemplateName.SetAsString(u"Czynsz"_s);
    entryTemplate.BookItem->EventDescription.SetAsString(u"Najem biura"_s);
    entryTemplate.BookItem->Amount.SetValue(Currency::FromRaw(15000000));
    auto* vat = entryTemplate.BookItem->FindChildObject(43, 0, false);
    vat->FindProperty(1172)->SetAsString(u"1"_s);
    // Stores the template together with its nested entry. The row below needs both: "Czynsz" is
    // the template's own name, "Najem biura" the description held by the entry.
    db.Store.InsertObjectTree(entryTemplate);
    const QStringList rows = db.Rows(33);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_TRUE(rows[0].startsWith(u"%1|Czynsz|Najem biura|"_s.arg(entryTemplate.Id())));
    EXPECT_TRUE(rows[0].endsWith(u"|n/d"_s));
}
