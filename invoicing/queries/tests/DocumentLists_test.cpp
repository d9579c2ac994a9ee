/*
 * Checks the queries that list invoices, pro formas, receipts and VAT RR invoices, one row per
 * document, and those that export their items, one row per line. The fixture stores a small set of
 * documents; a test runs a query by number, turns the result into rows keyed by column symbol and
 * compares whole rows or single cells. Expected totals follow from the prices, rates and
 * quantities in the fixture, so changing a stored line shifts figures in several tests. Tests that
 * need unusual amounts add their own invoices in March, away from the fixture's January and
 * February.
 */
#include "DBStorage.h"
#include "Exception.h"
#include "QueryFrame.h"
#include "QueryTestSupport.h"
#include "SalesFixture.h"

#include <gtest/gtest.h>

using namespace Dbstorage;
using namespace Qt::StringLiterals;

namespace {

class DocumentLists : public testing::Test
{
protected:
    void SetUp() override
    {
        QueryStorage();
        LoadBuiltInDictionaries();
        // An item gives name and price, then rate and quantity, which are 23 and 1 when left out.
        // The net is 100 + 2 x 50 + 10 = 210, spread over two rates. Towar A appears twice, so a
        // list that merged equal names would show.
        FVat = StoreInvoice({1,
                             u"FV/1/2024"_s,
                             Day(2024, 1, 1),
                             {{u"Towar A"_s, 100}, {u"Towar B"_s, 50, 8, 2}, {u"Towar A"_s, 10}},
                             true,
                             Day(2024, 1, 10),
                             {{Day(2024, 1, 11), 50}}});
        StoreInvoice({6, u"PRO/1/2024"_s, Day(2024, 1, 31), {{u"Usługa"_s, 200}}, false, 0, {}});
        // No lines at all, and issued the day after January ends: it tests an empty document and
        // the upper edge of a period.
        StoreInvoice({1, u"FV/2/2024"_s, Day(2024, 2, 1), {}, false, 0, {}});
        // A blank number keeps a document out of the lists, though its type and date would fit
        // query 25.
        StoreInvoice({1, u" "_s, Day(2024, 1, 15), {{u"Bez numeru"_s, 1}}, false, 0, {}});
        StoreInvoice({2, u"MP/1/2024"_s, Day(2024, 1, 31), {{u"Towar A"_s, 100}}, false, 0, {}, 2});
        StoreReceipt(u"R/1/2024"_s, Day(2024, 1, 5), {{u"Chleb"_s, 5, 8, 2}});
    }

    // Id of FV/1/2024, known only after storing, for the 2701 column.
    std::uint32_t FVat = 0;
};

} // namespace

TEST_F(DocumentLists, EachListKeepsItsDocumentType)
{
    struct Case
    {
        std::uint32_t QueryId;
        QByteArrayList Numbers;
        QByteArrayList Columns;
    };
    // An empty Columns leaves the columns unchecked, as for 26. Query 28 finds no document here,
    // yet it must still name its columns.
    const Case cases[] = {
        {25,
         {"FV/1/2024", "FV/2/2024"},
         {"12", "2701", "1793", "1799", "1795", "422", "2550", "1868", "273", "274", "275", "2714",
          "326", "2707", "2711", "1893"}},
        {26, {"MP/1/2024"}, {}},
        {27,
         {"PRO/1/2024"},
         {"12", "2701", "1793", "1799", "1795", "422", "2550", "1868", "273", "274", "275", "2714",
          "326", "2707", "2711"}},
        {28,
         {},
         {"12", "2701", "1793", "1799", "1795", "422", "2550", "273", "274", "275", "2714", "326",
          "2707"}},
        {31,
         {"R/1/2024"},
         {"12", "2701", "1793", "1799", "1795", "422", "2550", "503", "326", "2707"}},
    };
    for (const Case& c : cases) {
        const TQueryRequest result = RunQuery(c.QueryId);
        EXPECT_EQ(Numbers(result), c.Numbers) << c.QueryId;
        if (!c.Columns.isEmpty()) {
            EXPECT_EQ(result.Symbols, c.Columns) << c.QueryId;
        }
        EXPECT_EQ(result.Values.size() % result.Symbols.size(), 0) << c.QueryId;
    }
}

TEST_F(DocumentLists, AVatInvoiceRowWithPayments)
{
    // Start and end are both the invoice's own day, so both ends of the period count.
    const TQueryRequest result = RunQuery(25, {"2024-01-01", "2024-01-01", "1", "1"});
    ASSERT_EQ(Rows(result).size(), 1u);
    // Tax is 110 x 0.23 + 100 x 0.08 = 25.3 + 8 = 33.3, and the gross of 243.3 less the payment of
    // 50 leaves 193.3 in 2710. Cell 1858 is copied from the result, so only its presence is
    // tested.
    const Row expected = {{"12", "28"},
                          {"2701", QByteArray::number(FVat)},
                          {"1793", "FV/1/2024"},
                          {"1799", "0"},
                          {"1795", "2024-01-01"},
                          {"422", "Kowalski Sp. z o.o."},
                          {"2550", "PL7250001122"},
                          {"1868", "całość"},
                          {"1855", "krajowa"},
                          {"1858", Rows(result)[0].at("1858")},
                          {"1881", ""},
                          {"1879", ""},
                          {"2795", "przelew"},
                          {"2794", "2024-01-10"},
                          // 100 and 10 at 23%, 2 x 50 at 8%.
                          {"273", "210"},
                          {"274", "33.3"},
                          {"275", "243.3"},
                          {"2714", "243.3"},
                          {"1194", "2024-01-11"},
                          {"2709", "50"},
                          {"2710", "193.3"},
                          {"1859", "1"},
                          {"326", "PLN"},
                          {"2707", "Towar A\r\nTowar B\r\nTowar A\r\n"},
                          {"2711", "0"},
                          {"1893", ""}};
    EXPECT_EQ(Rows(result)[0], expected);
}

TEST_F(DocumentLists, PeriodLines)
{
    struct Case
    {
        QByteArrayList Lines;
        QByteArrayList Numbers;
    };
    // Two lines make a period, and an empty one leaves that end open. A lone date is no period, so
    // the fourth case lists both invoices although FV/1 is older than February.
    const Case cases[] = {{{"2024-01-01", "2024-01-31"}, {"FV/1/2024"}},
                          {{"", "2024-01-31"}, {"FV/1/2024"}},
                          {{"2024-02-01", "2024-02-29"}, {"FV/2/2024"}},
                          {{"2024-02-01"}, {"FV/1/2024", "FV/2/2024"}},
                          {{"2024-03-01", ""}, {}}};
    for (const Case& c : cases)
        EXPECT_EQ(Numbers(RunQuery(25, c.Lines)), c.Numbers) << c.Lines.join('|').constData();
}

TEST_F(DocumentLists, ReceiptsListTheirGrossTotal)
{
    const std::vector<Row> rows = Rows(RunQuery(31, {"", "", "1"}));
    ASSERT_EQ(rows.size(), 1u);
    // 2 x 5, already gross: no tax is added on top.
    EXPECT_EQ(rows[0].at("503"), "10");
    EXPECT_EQ(rows[0].at("422"), "Nowak");
    EXPECT_EQ(rows[0].at("1859"), "0");
    // The receipt has no payment, so its payment date is the empty date, day zero of TDateTime.
    EXPECT_EQ(rows[0].at("1194"), "1899-12-30");
    EXPECT_EQ(rows[0].at("2707"), "Chleb\r\n");
}

// Two lines each within an amount's reach whose sum is not: the list refuses with the amount's
// message where a wrapped sum would show a figure of the other sign.
TEST_F(DocumentLists, AGrossPastAnAmountsReachIsRefused)
{
    // The gross values are 500 trillion x 1.23 = 615 trillion and 400 trillion x 1.08 = 432
    // trillion, 1047 trillion together, while the nets add up to only 900 trillion.
    StoreInvoice({1,
                  u"FV/3/2024"_s,
                  Day(2024, 3, 1),
                  {{u"Hurt"_s, 500000000000000}, {u"Hurt"_s, 400000000000000, 8}},
                  false,
                  0,
                  {}});
    // The oversized invoice lies outside this period, and the list must still work with it in
    // storage: the refusal comes only when the period takes it in.
    EXPECT_EQ(Numbers(RunQuery(25, {"2024-01-01", "2024-02-29"})),
              QByteArrayList({"FV/1/2024", "FV/2/2024"}));
    // A try block instead of EXPECT_THROW, because the message is examined too. Reaching
    // ADD_FAILURE means that nothing was thrown; an exception of an unrelated type passes the
    // handler and fails the test.
    try {
        RunQuery(25, {"2024-03-01", "2024-03-31"});
        ADD_FAILURE() << "a wrapped gross listed";
    } catch (const ERangeError& e) {
        EXPECT_TRUE(e.Message().contains(u"poza zakres"_s)) << e.what();
    }
}

TEST_F(DocumentLists, ItemExportsGiveTheFirstLineOrEveryLine)
{
    // FV/2 has no lines and gives no row.
    const TQueryRequest first = RunQuery(46, {"", "", "0"});
    EXPECT_EQ(Numbers(first), QByteArrayList({"FV/1/2024"}));
    const TQueryRequest all = RunQuery(46, {"", "", "1"});
    // Numbers gives one entry per row, so the invoice shows up once for each of its three lines.
    EXPECT_EQ(Numbers(all), QByteArrayList({"FV/1/2024", "FV/1/2024", "FV/1/2024"}));
    // A missing flag line counts as 0.
    EXPECT_EQ(Numbers(RunQuery(46, {"", ""})), QByteArrayList({"FV/1/2024"}));
    const std::vector<Row> rows = Rows(all);
    // Document cells and line cells share one row. 1858 and 1922 are copied from the result; the
    // rest is fixed, and comparing the maps fails on a missing or extra column.
    const Row firstLine = {{"1793", "FV/1/2024"},
                           {"1795", "2024-01-01"},
                           {"1800", "1899-12-30"},
                           {"1858", rows[0].at("1858")},
                           {"1922", rows[0].at("1922")},
                           {"2706", "PLN"},
                           {"1805", "1.000000"},
                           {"1797", ""},
                           {"1864", "0"},
                           {"1865", "0"},
                           {"2763", "Firma Testowa"},
                           {"2764", "ul. Polna 1, Poznań"},
                           {"2765", "779-000-00-01"},
                           {"2766", "Kowalski Sp. z o.o."},
                           {"2767", "ul. Długa 5, Łódź"},
                           {"2768", "PL 725-000-11-22"},
                           {"213", "Towar A"},
                           {"214", "1"},
                           {"464", "szt."},
                           {"463", ""},
                           {"465", "0"},
                           // Net prices given: the gross price column shows zero.
                           {"466", "100.00"},
                           {"467", "0.00"},
                           {"468", "0.23"},
                           // Net mode: the model reckons VAT by rate, not by line.
                           {"216", "100"},
                           {"217", "0"},
                           {"218", "0"},
                           {"2703", "210"},
                           {"2704", "33.3"},
                           {"2705", "243.3"},
                           {"1801", ""},
                           {"2795", "przelew"},
                           {"2794", "2024-01-10"},
                           {"2711", "0"}};
    EXPECT_EQ(rows[0], firstLine);
    EXPECT_EQ(rows[1].at("213"), "Towar B");
    EXPECT_EQ(rows[1].at("214"), "2");
    EXPECT_EQ(rows[1].at("468"), "0.08");
    // Price times quantity, 2 x 50.
    EXPECT_EQ(rows[1].at("216"), "100");
    // The document's cells repeat on every row.
    for (const char* column : {"1793", "2703", "2766", "2794"})
        EXPECT_EQ(rows[2].at(column), rows[0].at(column)) << column;
}

TEST_F(DocumentLists, ExportColumnsByQuery)
{
    struct Case
    {
        std::uint32_t QueryId;
        std::vector<QByteArray> Has;
        std::vector<QByteArray> HasNot;
    };
    // Has and HasNot name the columns that set similar exports apart, not the full list. Query 50
    // has no VAT RR invoice to read here, so its columns must be there even without rows.
    const Case cases[] = {
        {48, {"1864", "1865", "2711"}, {"1858"}},
        {49, {"1858"}, {"1864", "1865", "2711"}},
        {52, {"2565", "2566", "2706", "1805"}, {"1858", "1922", "463", "466", "2703", "2711"}},
        {50, {"2769", "713", "744"}, {"2706", "2711"}},
    };
    for (const Case& c : cases) {
        const TQueryRequest result = RunQuery(c.QueryId);
        for (const QByteArray& column : c.Has)
            EXPECT_TRUE(result.Symbols.contains(column)) << c.QueryId << " " << column.constData();
        for (const QByteArray& column : c.HasNot)
            EXPECT_FALSE(result.Symbols.contains(column)) << c.QueryId << " " << column.constData();
    }
    const std::vector<Row> receipt = Rows(RunQuery(52));
    ASSERT_EQ(receipt.size(), 1u);
    // The unit price with its decimals, then the line value 2 x 5 and the document total, equal
    // here because the receipt has a single line.
    EXPECT_EQ(receipt[0].at("2565"), "5.00");
    EXPECT_EQ(receipt[0].at("2566"), "10");
    EXPECT_EQ(receipt[0].at("2705"), "10");
}

TEST_F(DocumentLists, CellFormsOnce)
{
    // Price 12.5, rate 23, quantity 1.5 and three price decimals; the net is 12.5 x 1.5 = 18.75.
    StoreInvoice(Spec(1, u"FV/9/2024"_s, Day(2024, 3, 1), {{u"Śruba M8"_s, 12.5, 23, 1.5, 3}}));
    const std::vector<Row> rows = Rows(RunQuery(46, {"2024-03-01", "2024-03-31"}));
    ASSERT_EQ(rows.size(), 1u);
    struct Case
    {
        const char* Column;
        QByteArray Cell;
        const char* Form;
    };
    // Each case pins one way of writing a value as text; Form only names it when a comparison
    // fails.
    const Case cases[] = {
        {"214", "1.5", "a Double in the general form"},
        {"466", "12.500", "a price with the product's three decimals"},
        {"467", "0.000", "a zero price with them"},
        {"1805", "1.000000", "a Double property's six decimals"},
        {"2703", "18.75", "an amount, no trailing zeros"},
        {"1800", "1899-12-30", "the empty date"},
        {"1795", "2024-03-01", "a Date property"},
        {"213", "Śruba M8", "UTF-8 text"},
        {"468", "0.23", "a tax rate as a fraction"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rows[0].at(c.Column), c.Cell) << c.Form;
}

TEST_F(DocumentLists, VatRRInvoicesNameTheirFarmerTwice)
{
    StoreRRInvoice(u"RR/1/2024"_s, Day(2024, 1, 8), {{u"Zboże"_s, 1000, 7}});
    const TQueryRequest result = RunQuery(29);
    EXPECT_EQ(result.Symbols, QByteArrayList({"12", "2701", "1793", "1799", "1795", "422", "745",
                                              "432", "735", "736", "737", "743", "744", "2707"}));
    const std::vector<Row> rows = Rows(result);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].at("422"), "Jan Rolnik");
    EXPECT_EQ(rows[0].at("745"), "Jan Rolnik");
    // The list gives the digits alone, where query 50 below keeps the dash: 850101-12345.
    EXPECT_EQ(rows[0].at("432"), "85010112345");
    EXPECT_EQ(rows[0].at("735"), "1000");
    EXPECT_EQ(rows[0].at("2707"), "Zboże\r\n");
    const std::vector<Row> lines = Rows(RunQuery(50));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].at("2769"), "850101-12345");
    EXPECT_EQ(lines[0].at("213"), "Zboże");
}
