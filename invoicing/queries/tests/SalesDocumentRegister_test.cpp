/*
 * Tests query 35, the register of sales documents, in two ways. The first fixture stores a few
 * documents with known figures and checks columns, cells, order and filters against literal
 * values. The second stores every document kind and compares the normal query with a run that
 * reads each document whole, so the two must agree even after unread parts are filled or an
 * invoice is edited. Both fixtures reset the shared store and pin the clock to 1 March 2024,
 * because overdue and paid-late results depend on the current day.
 */
#include "Corrections.h"
#include "Customer.h"
#include "DailyReport.h"
#include "DocumentCells.h"
#include "FvQueries.h"
#include "InvoiceLineLists.h"
#include "MarginInvoice.h"
#include "ObjectFactory.h"
#include "Payments.h"
#include "Product.h"
#include "Properties.h"
#include "Quantities.h"
#include "QueryFrame.h"
#include "QueryTestSupport.h"
#include "RegularInvoice.h"
#include "SaleDocuments.h"
#include "SalesFixture.h"

#include <gtest/gtest.h>

#include <map>

using namespace Dbstorage;
using namespace Qt::StringLiterals;

namespace {

// The test company's "today".
TDateTime Today()
{
    return Day(2024, 3, 1);
}

// Stores seven documents, six of which the register shows. They are stored in an order that
// differs from the expected output: the note goes in before the daily report and the margin
// invoice but is listed last.
class SalesDocumentRegister : public testing::Test
{
protected:
    void SetUp() override
    {
        QueryStorage();
        LoadBuiltInDictionaries();
        SetQueryClock(&Today);
        // The values are positional: type, number, issue day, lines, whether payment information
        // is kept, due day, payments and, for FV/2, the scope. Reordering the members of
        // InvoiceSpec would change what these calls mean.
        FLate = StoreInvoice({1,
                              u"FV/1/2024"_s,
                              Day(2024, 1, 1),
                              {{u"Towar A"_s, 100}, {u"Towar B"_s, 50, 8, 2}},
                              true,
                              Day(2024, 1, 10),
                              {{Day(2024, 1, 11), 50}}});
        StoreInvoice({6, u"PRO/1/2024"_s, Day(2024, 1, 31), {{u"Usługa"_s, 200}}, false, 0, {}});
        StoreInvoice({1, u"  "_s, Day(2024, 1, 15), {{u"Bez numeru"_s, 1}}, false, 0, {}});
        FScope2 = StoreInvoice({2,
                                u"FV/2/2024"_s,
                                Day(2024, 2, 15),
                                {{u"Towar A"_s, 100}},
                                true,
                                Day(2024, 2, 29),
                                {{Day(2024, 2, 29), 123}},
                                2});
        StoreCorrectingNote(u"NK/1/2024"_s, Day(2024, 1, 25));
        StoreDailyReport(u"DZS/1/2024"_s, Day(2024, 1, 20));
        StoreMarginInvoice(u"VM/1/2024"_s, Day(2024, 2, 10));
        // This object refers to FV/1 by id and class, and FV/1 is the one regular invoice whose
        // cell 2711 is checked to be 1; the margin invoice and the daily report have no such
        // object and show 0.
        AddStored(85, {{1753, QString::number(FLate)}, {1754, u"28"_s}});
    }
    // The clock outlives the fixture object, and some tests swap in another one, so it is put back
    // here for the tests that follow.
    void TearDown() override { SetQueryClock(nullptr); }

    // The id of FV/1, expected again in cell 2701 and stored in the class 85 object.
    std::uint32_t FLate = 0;
    std::uint32_t FScope2 = 0;
};

} // namespace

TEST_F(SalesDocumentRegister, EveryIssuedDocumentWithItsOwnTotals)
{
    const TQueryRequest result = RunQuery(35);
    // Symbols and types run in parallel, one entry per column: 17 of each when no optional columns
    // are requested.
    EXPECT_EQ(result.Symbols,
              QByteArrayList({"12", "2701", "1792", "1793", "1799", "1795", "422", "2550", "1868",
                              "2703", "2704", "2705", "2714", "326", "2707", "2711", "1893"}));
    EXPECT_EQ(result.Types, QByteArrayList({"3", "3", "3", "6", "6", "8", "6", "6", "12", "5", "5",
                                            "5", "5", "12", "10", "1", "12"}));
    const std::vector<Row> rows = Rows(result);
    ASSERT_EQ(rows.size(), 6u);
    // By class (regular invoices, margin invoices, daily reports, notes), each in stored order;
    // the blank number left out.
    EXPECT_EQ(Numbers(result), QByteArrayList({"FV/1/2024", "PRO/1/2024", "FV/2/2024", "VM/1/2024",
                                               "DZS/1/2024", "NK/1/2024"}));
    const Row first = rows[0];
    // The whole row is compared, so a missing or an extra column fails as well. The tax is 23 + 8
    // = 31. Cell 2550 is the stored "PL 725-000-11-22" without its space and dashes.
    const Row expected = {{"12", "28"},
                          {"2701", QByteArray::number(FLate)},
                          {"1792", "1"},
                          {"1793", "FV/1/2024"},
                          {"1799", "0"},
                          {"1795", "2024-01-01"},
                          {"422", "Kowalski Sp. z o.o."},
                          {"2550", "PL7250001122"},
                          {"1868", "całość"},
                          // 100 at 23% and 2 x 50 at 8%.
                          {"2703", "200"},
                          {"2704", "31"},
                          {"2705", "231"},
                          {"2714", "231"},
                          {"326", "PLN"},
                          {"2707", "Towar A\r\nTowar B\r\n"},
                          {"2711", "1"},
                          {"1893", ""}};
    EXPECT_EQ(first, expected);
    const Row margin = rows[3];
    EXPECT_EQ(margin.at("12"), "35");
    EXPECT_EQ(margin.at("422"), "Nowak");
    // The entered price of 500 is the total as it stands; adding 23% on top would have given 615.
    EXPECT_EQ(margin.at("2705"), "500");
    EXPECT_EQ(margin.at("2714"), "500");
    EXPECT_EQ(margin.at("2707"), "Antyk\r\n");
    EXPECT_EQ(margin.at("2711"), "0");
    // A correcting note is stored without lines, so its total is 0 and its list of names is empty.
    const Row note = rows[5];
    EXPECT_EQ(note.at("12"), "44");
    EXPECT_EQ(note.at("2705"), "0");
    EXPECT_EQ(note.at("2707"), "");
    const Row daily = rows[4];
    EXPECT_EQ(daily.at("12"), "38");
    // The fixture stores a daily report without a recipient, which leaves both recipient cells
    // empty.
    EXPECT_EQ(daily.at("422"), "");
    EXPECT_EQ(daily.at("2550"), "");
    // 3 x 10 = 30 net, 8% of it is 2.4, together 32.4.
    EXPECT_EQ(daily.at("2703"), "30");
    EXPECT_EQ(daily.at("2704"), "2.4");
    EXPECT_EQ(daily.at("2705"), "32.4");
    EXPECT_EQ(daily.at("2707"), "Bułki\r\n");
    EXPECT_EQ(daily.at("2711"), "0");
}

// Parameter lines are read by position: the first lists document types separated by semicolons,
// the second and third give the period, the eighth the scope. A shorter list leaves the later
// filters off.
TEST_F(SalesDocumentRegister, TypesPeriodAndScopeLines)
{
    struct Case
    {
        QByteArrayList Lines;
        QByteArrayList Numbers;
    };
    const QByteArrayList all = {"FV/1/2024", "PRO/1/2024", "FV/2/2024",
                                "VM/1/2024", "DZS/1/2024", "NK/1/2024"};
    // A blank type line means all types, but a list in which nothing matches, such as "0;x", gives
    // no rows. Both ends of the period count: FV/1 of 1 January and PRO/1 of 31 January are in. A
    // start with a blank end matches nothing, whereas two blank ends switch the period off. Scope
    // 0 does not filter.
    const Case cases[] = {
        {{"1;2;6"}, {"FV/1/2024", "PRO/1/2024", "FV/2/2024"}},
        {{"6"}, {"PRO/1/2024"}},
        {{"  "}, all},
        {{"30"}, {}},
        {{"0;x"}, {}},
        {{"10;99"}, {"DZS/1/2024"}},
        // Two lines: the period is not read.
        {{"", "2024-02-01"}, all},
        {{"", "2024-01-01", "2024-01-31"}, {"FV/1/2024", "PRO/1/2024", "DZS/1/2024", "NK/1/2024"}},
        {{"9;4"}, {"VM/1/2024", "NK/1/2024"}},
        {{"", "2024-02-01", ""}, {}},
        {{"", "", "", "0", "0", "0", "", "2"}, {"FV/2/2024"}},
        {{"", "", "", "0", "0", "0", "", "0"}, all},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Numbers(RunQuery(35, c.Lines)), c.Numbers) << c.Lines.join('|').constData();
}

// The fifth line asks for overdue documents and the sixth for those paid late; 0 in both leaves
// the list unfiltered.
TEST_F(SalesDocumentRegister, OverdueAndPaidLateFilters)
{
    struct Case
    {
        QByteArray Overdue;
        QByteArray PaidLate;
        QByteArrayList Numbers;
    };
    // FV/1: due 10 January, 50 of 231 paid on the 11th. FV/2: due 29 February, paid in full on
    // the day. The others keep no payment information.
    const Case cases[] = {
        {"1", "0", {"FV/1/2024"}},
        {"0", "1", {"FV/1/2024"}},
        {"1", "1", {"FV/1/2024"}},
        {"0",
         "0",
         {"FV/1/2024", "PRO/1/2024", "FV/2/2024", "VM/1/2024", "DZS/1/2024", "NK/1/2024"}}};
    for (const Case& c : cases)
        EXPECT_EQ(Numbers(RunQuery(35, {"", "", "", "0", c.Overdue, c.PaidLate})), c.Numbers)
            << c.Overdue.constData() << c.PaidLate.constData();
    // Seen from the due day itself, FV/1 is not overdue yet.
    SetQueryClock([] { return Day(2024, 1, 10) + 0.5; });
    EXPECT_TRUE(Numbers(RunQuery(35, {"", "", "", "0", "1"})).isEmpty());
    // Due tomorrow: never paid late.
    SetQueryClock([] { return Day(2024, 1, 9); });
    EXPECT_TRUE(Numbers(RunQuery(35, {"", "", "", "0", "0", "1"})).isEmpty());
}

TEST_F(SalesDocumentRegister, PaymentAndTaxReportingColumns)
{
    // With the fourth and ninth lines set to 1, ten columns join the usual 17, placed among them
    // and not at the end. Lookups by symbol through Rows do not depend on that placement.
    const TQueryRequest result = RunQuery(35, {"", "", "", "1", "0", "0", "", "0", "1"});
    EXPECT_EQ(
        result.Symbols,
        QByteArrayList({"12",   "2701", "1792", "1793", "1799", "1795", "422",  "2550", "1868",
                        "1855", "1858", "1881", "1879", "2796", "2794", "2703", "2704", "2705",
                        "2714", "1194", "2709", "2710", "1859", "326",  "2707", "2711", "1893"}));
    const std::vector<Row> rows = Rows(result);
    ASSERT_EQ(rows.size(), 6u);
    const Row& late = rows[0];
    EXPECT_EQ(late.at("2796"), "przelew");
    EXPECT_EQ(late.at("2794"), "2024-01-10");
    EXPECT_EQ(late.at("1194"), "2024-01-11");
    EXPECT_EQ(late.at("2709"), "50");
    // 231 due less 50 paid leaves 181.
    EXPECT_EQ(late.at("2710"), "181");
    EXPECT_EQ(late.at("1859"), "1");
    EXPECT_EQ(late.at("1855"), "krajowa");
    EXPECT_EQ(rows[2].at("1868"), "zaliczka");
    const Row& proforma = rows[1];
    // 1899-12-30 is how a zero TDateTime reads, so it stands for "no date". The balance below is 0
    // and not the gross 246, as this document keeps no payment information.
    EXPECT_EQ(proforma.at("1194"), "1899-12-30");
    EXPECT_EQ(proforma.at("2709"), "0");
    EXPECT_EQ(proforma.at("2710"), "0");
    EXPECT_EQ(proforma.at("1859"), "0");
    // Payment mode 7 is no transfer or cash: no due date.
    EXPECT_EQ(proforma.at("2794"), "1899-12-30");
    // A margin invoice is of the local kind whatever it stores; a note has no tax-reporting
    // cells and no payment terms.
    EXPECT_EQ(rows[3].at("1855"), "krajowa");
    const Row& note = rows[5];
    // Blank even for 1855, where the fixture stores a value for the note.
    for (const QByteArray column : {"1855", "1858", "1881", "1879"})
        EXPECT_EQ(note.at(column), "") << column.constData();
    EXPECT_EQ(note.at("2796"), "nie dotyczy");
    const Row& daily = rows[4];
    EXPECT_EQ(daily.at("2796"), "nie dotyczy");
    EXPECT_EQ(daily.at("2794"), "1899-12-30");
    EXPECT_EQ(daily.at("1858").size(), 10);
    // A daily report is of the local kind whatever it stores.
    EXPECT_EQ(daily.at("1855"), "krajowa");
    EXPECT_EQ(daily.at("1881"), "");
}

namespace {

// The classes the Store functions of the sales fixture create. StoreEveryKind puts at least one
// document in each, so the loop over them below always has something to fill.
constexpr int kRegisterClasses[] = {28, 32, 35, 38, 44, 45, 58};

// Gives each part of a tree something to read, down to the given depth: a text in every blank
// text value, an amount in every zero one and an item in every empty list (the parts standing for
// objects of their own tables left as they are).
void FillEveryPart(TBasicDataObject& object, int depth)
{
    for (int i = 0; i < object.GetPropertyCount(); ++i) {
        TObjectProperty& property = *object.GetProperty(i);
        auto* text = dynamic_cast<TStringProperty*>(&property);
        auto* amount = dynamic_cast<TCurrencyProperty*>(&property);
        if (text && text->IsBlank())
            text->SetAsString(u"Nieczytane"_s);
        else if (amount && amount->GetValue() == Currency())
            amount->SetValue(FloatToCurr(12.34));
        else
            continue;
        // Marks the column as changed for the later UpdateObjectTree; values that were skipped are
        // not marked.
        object.UpdateColumns().Include(property.PropertyId());
    }
    if (depth == 0)
        return;
    for (int i = 0; i < object.GetChildCount(); ++i) {
        TBasicDataObject& child = *object.GetChild(i);
        if (child.Referential())
            continue;
        TBasicObjectList* list = child.AsList();
        if (!list) {
            FillEveryPart(child, depth - 1);
            continue;
        }
        // CreateItem may return null; the list then stays empty and the loop below does nothing. A
        // new item is marked inserted because it has no stored record yet.
        if (list->GetCount() == 0)
            if (TBasicDataObject* item = list->CreateItem())
                item->SetInserted(true);
        for (int n = 0; n < list->GetCount(); ++n)
            FillEveryPart(*list->GetItem(n), depth - 1);
    }
}

// Query 35 reading every part of each document.
TQueryRequest ReadingWhole(const QByteArrayList& params)
{
    TQueryRequest query;
    query.QueryId = 35;
    query.Params = params;
    // Named, so that it lives until the function returns and covers the whole register call.
    const TInvoiceFiguresScope figures;
    TQueryFrame frame(*DBStorage(), query);
    FvQueries::SalesDocumentRegister(frame, {});
    return query;
}

// These combine no parameters, all columns, the overdue filter, the paid-late filter with scope 2,
// and types with a period. The entry at index 1 must stay free of filters, since the edit test
// looks up FV/1 with it.
const QByteArrayList kRegisterParams[] = {
    {},
    {"", "", "", "1", "0", "0", "", "0", "1"},
    {"", "", "", "1", "1", "0", "", "0", "1"},
    {"", "", "", "1", "0", "1", "", "2", "1"},
    {"1;2;8", "2024-01-01", "2024-01-31", "1", "1", "0", "", "0", "0"},
};

// Both runs see the same stored data, so this checks that they agree, not that cells keep earlier
// values. The trace names the parameter set that failed.
void ExpectAsReadWhole()
{
    for (const QByteArrayList& params : kRegisterParams) {
        SCOPED_TRACE(params.join('|').toStdString());
        const TQueryRequest read = RunQuery(35, params);
        const TQueryRequest whole = ReadingWhole(params);
        EXPECT_EQ(read.Symbols, whole.Symbols);
        EXPECT_EQ(read.Values, whole.Values);
    }
}

class SalesDocumentRegisterReading : public testing::Test
{
protected:
    void SetUp() override
    {
        QueryStorage();
        LoadBuiltInDictionaries();
        // Both sources of "today" are fixed before anything is stored, so whatever asks for the
        // date while the documents are built gets the same day as the queries.
        SetQueryClock(&Today);
        SetFvTodaySource(&Today);
        StoreEveryKind();
    }
    void TearDown() override
    {
        SetFvTodaySource(nullptr);
        SetQueryClock(nullptr);
    }
};

} // namespace

// The parts of a document the register leaves unread change none of its cells, of any document
// kind, whatever those parts hold.
TEST_F(SalesDocumentRegisterReading, PartsLeftUnreadChangeNoCell)
{
    for (const int objectType : kRegisterClasses) {
        const TGlobalContainer& documents = *DBStorage()->FindContainer(objectType);
        for (int i = 0; i < documents.GetCount(); ++i) {
            const std::unique_ptr<TBasicDocument> document =
                FvQueries::LoadDocument(*DBStorage(), *documents.GetObject(i));
            ASSERT_NE(document, nullptr);
            // Five levels are meant to reach the nested tables checked after the loop.
            FillEveryPart(*document, 5);
            DBStorage()->UpdateObjectTree(*document);
        }
    }
    // Bank accounts, translations and third parties: parts of a recipient and of a product.
    for (const int filled : {122, 114, 116})
        EXPECT_GT(DBStorage()->FindContainer(filled)->GetCount(), 0) << filled;
    ExpectAsReadWhole();
}

// An invoice changed between two queries reads as changed: a value of its recipient, a price, a
// line removed and a line added.
TEST_F(SalesDocumentRegisterReading, AnEditBetweenTwoQueriesIsRead)
{
    // Runs the query anew on each call. If FV/1 is missing the row is empty, and at() throws,
    // which fails the test.
    const auto firstInvoice = [] {
        for (const Row& row : Rows(RunQuery(35, kRegisterParams[1])))
            if (row.at("1793") == "FV/1/2024")
                return row;
        return Row();
    };
    // 100 + 2 x 50 + 7 = 207. Querying before the edit matters: anything kept from this first
    // reading would show up as a stale cell afterwards.
    EXPECT_EQ(firstInvoice().at("2703"), "207");
    ExpectAsReadWhole();

    const TGlobalContainer& invoices = *DBStorage()->FindContainer(28);
    const std::unique_ptr<TBasicInvoice> invoice =
        FvQueries::LoadNumberedDocument(*DBStorage(), *invoices.GetObject(0));
    // Index 0 relies on StoreEveryKind storing FV/1 first; this stops the test if that order
    // changes.
    ASSERT_EQ(invoice->Header()->Number().GetAsString(), u"FV/1/2024"_s);
    TCustomer& recipient = *invoice->GetRecipient();
    Set(recipient, 422, u"Nowak i Syn"_s);
    recipient.UpdateColumns().Include(422);
    auto& lines = dynamic_cast<TRegularInvoiceRecordsList&>(*invoice->GetLines());
    TProduct& priced = *lines.GetRecord(0)->Product();
    priced.NetPrice().SetValue(FloatToCurr(200));
    // A changed value of a stored object needs its column marked, as with the recipient above. The
    // added line is marked inserted instead, and the removed one deleted.
    priced.UpdateColumns().Include(priced.NetPrice().PropertyId());
    lines.GetRecord(1)->SetDeleted(true);
    auto& added = dynamic_cast<TStockManagingRecordBase&>(*lines.CreateItem());
    added.SetInserted(true);
    added.Product()->Name().SetAsString(u"Nowy"_s);
    added.Product()->VatRate().SetValue(23);
    added.Product()->NetPrice().SetValue(FloatToCurr(10));
    added.Quantity()->Value().SetValue(1);
    DBStorage()->UpdateObjectTree(*invoice);

    const Row edited = firstInvoice();
    EXPECT_EQ(edited.at("422"), "Nowak i Syn");
    EXPECT_EQ(edited.at("2707"), "Towar A\r\nZwolniony\r\nNowy\r\n");
    // 200 for the new price, 7 for the untouched line and 10 for the added one; the 100 of the
    // deleted line is gone.
    EXPECT_EQ(edited.at("2703"), "217");
    ExpectAsReadWhole();
}
