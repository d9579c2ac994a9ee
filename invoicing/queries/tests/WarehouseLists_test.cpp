#include "DBStorage.h"
#include "FinanceFixture.h"
#include "QueryTestSupport.h"
#include "SalesFixture.h"

#include <gtest/gtest.h>

using namespace Dbstorage;
using namespace Qt::StringLiterals;

namespace {

class WarehouseLists : public testing::Test
{
protected:
    void SetUp() override
    {
        QueryStorage();
        LoadBuiltInDictionaries();
        // The same product stands on two lines, so the note list must name it once while the line
        // list must keep both rows. The price with three decimals tests output at the product's
        // own precision.
        FNote = StoreDispatchNote(18, u"WZ/1/2024"_s, Day(2024, 3, 1),
                                  {{u"Śruba"_s, 2.5, 4, 23, 2, u"SR"_s},
                                   {u"Nakrętka"_s, 1.234, 10, 8, 3, u"NK"_s},
                                   {u"Śruba"_s, 2.5, 2, 23, 2, u"SR"_s}},
                                  true);
        // Has no lines, which gives the empty product list, the zero totals and the single row of
        // empty line cells expected below.
        StoreDispatchNote(19, u"WZK/1/2024"_s, Day(2024, 3, 15), {}, false, 2);
        // The price 12.3 is taken as gross here, unlike in WZ/1. Being the only note in April, it
        // also shows whether a period is applied.
        StoreDispatchNote(18, u"WZ/2/2024"_s, Day(2024, 4, 2), {{u"Klej"_s, 12.3}}, false, 2);
        FReceived = StoreReceivedNote(20, u"PZ/1/2024"_s, Day(2024, 3, 5),
                                      {{u"Farba"_s, 20, 3}, {u"Pędzel"_s, 5, 1.5}}, false);
        StoreReceivedNote(21, u"PZK/1/2024"_s, Day(2024, 3, 20), {}, true);
    }

    // The ids given on storing, expected back in column 1591 of the note lists.
    std::uint32_t FNote = 0;
    std::uint32_t FReceived = 0;
};

} // namespace

TEST_F(WarehouseLists, EachListKeepsItsClassesAndDocumentType)
{
    struct Case
    {
        std::uint32_t QueryId;
        QByteArrayList Lines;
        QByteArrayList Numbers;
    };
    // Each of the queries 83, 85, 84 and 86 keeps one document type, 18 to 21 in that order, and
    // 88, 90, 89 and 91 do the same for lines. An end date alone still limits the period: query 88
    // up to 31 March leaves out WZ/2 of 2 April. WZ/1 appears three times there because it has
    // three lines.
    const Case cases[] = {
        // Dispatched notes of both types before received notes of both types.
        {82, {"2024-03-01", "2024-03-31"}, {"WZ/1/2024", "WZK/1/2024", "PZ/1/2024", "PZK/1/2024"}},
        // One line sets no period.
        {82, {"2024-03-01"}, {"WZ/1/2024", "WZK/1/2024", "WZ/2/2024", "PZ/1/2024", "PZK/1/2024"}},
        {83, {}, {"WZ/1/2024", "WZ/2/2024"}},
        {83, {"2024-04-01", "2024-04-30"}, {"WZ/2/2024"}},
        {85, {}, {"WZK/1/2024"}},
        {84, {}, {"PZ/1/2024"}},
        {86, {}, {"PZK/1/2024"}},
        {88, {"", "2024-03-31", "1"}, {"WZ/1/2024", "WZ/1/2024", "WZ/1/2024"}},
        {90, {}, {"WZK/1/2024"}},
        // Two empty lines set no period either.
        {89, {"", "", "1"}, {"PZ/1/2024", "PZ/1/2024"}},
        {89, {}, {"PZ/1/2024"}},
        {91, {}, {"PZK/1/2024"}},
    };
    for (const Case& c : cases) {
        // Numbers holds one entry per row, so the comparison checks the row count and the order as
        // well as the filter.
        const TQueryRequest result = RunQuery(c.QueryId, c.Lines);
        EXPECT_EQ(Numbers(result), c.Numbers) << c.QueryId << " " << c.Lines.join('|').constData();
    }
}

TEST_F(WarehouseLists, ListColumns)
{
    // The columns that open every note list checked here. Query 85 puts the totals and currency
    // between them and the last two columns, while 82, which mixes dispatched and received notes,
    // has no totals.
    const QByteArrayList common = {"12", "1591", "1792", "1793", "1795", "422", "2550"};
    EXPECT_EQ(RunQuery(82).Symbols, (common + QByteArrayList{"1595", "1583"}));
    EXPECT_EQ(RunQuery(84).Symbols, (common + QByteArrayList{"1595", "1583"}));
    EXPECT_EQ(RunQuery(85).Symbols,
              (common + QByteArrayList{"1665", "1666", "1667", "326", "1595", "1583"}));
    EXPECT_EQ(RunQuery(88).Symbols,
              QByteArrayList({"1793", "1795", "2763", "2764", "2765", "1669", "1670", "1671",
                              "1665", "1666", "1667", "1668", "1583", "1613", "1614", "464",
                              "463",  "465",  "466",  "467",  "468",  "1615", "1616", "1617"}));
    // Half the columns of query 88: lines of received notes carry product, quantity and unit, but
    // no prices or totals.
    EXPECT_EQ(RunQuery(91).Symbols,
              QByteArrayList({"1793", "1795", "2763", "2764", "2765", "1714", "1715", "1716",
                              "1583", "1732", "1733", "464"}));
}

TEST_F(WarehouseLists, DispatchedNoteRows)
{
    // Net is 15.00 + 12.34 = 27.34. VAT is 3.45 at 23% plus 0.9872 rounded to 0.99 at 8%, 4.44
    // together, which makes 31.78 gross.
    const std::vector<Row> rows = Rows(RunQuery(83, {"2024-03-01", "2024-03-01"}));
    ASSERT_EQ(rows.size(), 1u);
    // 2.50 x 6 at 23% and 1.234 x 10 at 8%; Śruba once among the products.
    const Row expected = {{"12", "81"},
                          {"1591", QByteArray::number(FNote)},
                          {"1792", "18"},
                          {"1793", "WZ/1/2024"},
                          {"1795", "2024-03-01"},
                          {"422", "Kowalski Sp. z o.o."},
                          {"2550", "PL7250001122"},
                          {"1665", "27.34"},
                          {"1666", "4.44"},
                          {"1667", "31.78"},
                          {"326", "PLN"},
                          {"1595", "Śruba\r\nNakrętka\r\n"},
                          {"1583", "1"}};
    // Comparing whole maps fails on an extra or absent column too, not only on a wrong cell.
    EXPECT_EQ(rows[0], expected);
    // Not accepted: -1 in the lists.
    const std::vector<Row> corrections = Rows(RunQuery(85));
    ASSERT_EQ(corrections.size(), 1u);
    EXPECT_EQ(corrections[0].at("1583"), "-1");
    EXPECT_EQ(corrections[0].at("1595"), "");
    // Totals of a note without lines are "0", not empty.
    EXPECT_EQ(corrections[0].at("1667"), "0");
}

TEST_F(WarehouseLists, ReceivedNoteRowsNameTheSupplier)
{
    // Read through the mixed list 82, so the shared customer columns 422 and 2550 must hold the
    // supplier for a received note.
    const std::vector<Row> rows = Rows(RunQuery(82, {"2024-03-05", "2024-03-05"}));
    ASSERT_EQ(rows.size(), 1u);
    const Row expected = {{"12", "84"},
                          {"1591", QByteArray::number(FReceived)},
                          {"1792", "20"},
                          {"1793", "PZ/1/2024"},
                          {"1795", "2024-03-05"},
                          {"422", "Hurtownia Sp. z o.o."},
                          {"2550", "PL1112223344"},
                          {"1595", "Farba\r\nPędzel\r\n"},
                          {"1583", "-1"}};
    EXPECT_EQ(rows[0], expected);
}

TEST_F(WarehouseLists, DispatchedNoteLines)
{
    const std::vector<Row> rows = Rows(RunQuery(88, {"2024-03-01", "2024-03-01", "1"}));
    ASSERT_EQ(rows.size(), 3u);
    // Repeated unchanged on every line row of the note. The tax number keeps its separators here,
    // while column 2550 of the note lists drops them.
    const Row document = {{"1793", "WZ/1/2024"},
                          {"1795", "2024-03-01"},
                          {"2763", "Firma Testowa"},
                          {"2764", "ul. Polna 1, Poznań"},
                          {"2765", "779-000-00-01"},
                          {"1669", "Kowalski Sp. z o.o."},
                          {"1670", "ul. Długa 5, Łódź"},
                          {"1671", "PL 725-000-11-22"},
                          {"1665", "27.34"},
                          {"1666", "4.44"},
                          {"1667", "31.78"},
                          {"1668", "PLN"},
                          {"1583", "1"}};
    struct LineCells
    {
        // The cells that differ from line to line. Rates are fractions, so 23% is "0.23", and Net
        // is price times quantity: 2.50 x 4 = 10.
        QByteArray Product, Quantity, Symbol, NetPrice, GrossPrice, Rate, Net;
    };
    // Prices at each product's precision; priced from net, so every gross price is 0.
    const LineCells lines[] = {{"Śruba", "4", "SR", "2.50", "0.00", "0.23", "10"},
                               {"Nakrętka", "10", "NK", "1.234", "0.000", "0.08", "12.34"},
                               {"Śruba", "2", "SR", "2.50", "0.00", "0.23", "5"}};
    for (std::size_t i = 0; i < 3; ++i) {
        Row expected = document;
        // Inserting into a map keeps existing keys, so this works only because no line column is
        // also a document column.
        expected.insert({{"1613", lines[i].Product},
                         {"1614", lines[i].Quantity},
                         {"464", "szt."},
                         {"463", lines[i].Symbol},
                         {"465", "0"},
                         {"466", lines[i].NetPrice},
                         {"467", lines[i].GrossPrice},
                         {"468", lines[i].Rate},
                         {"1615", lines[i].Net},
                         // Priced from net, the model reckons VAT per rate, not per line.
                         {"1616", "0"},
                         {"1617", "0"}});
        EXPECT_EQ(rows[i], expected) << i;
    }
    // Without the flag the first line only.
    const std::vector<Row> first = Rows(RunQuery(88, {"2024-03-01", "2024-03-01"}));
    ASSERT_EQ(first.size(), 1u);
    // The single row must equal the first of the three rows above, document cells included.
    EXPECT_EQ(first[0], rows[0]);
}

TEST_F(WarehouseLists, GrossPricedNotesAndNotesWithoutLines)
{
    // Priced from gross: 0 at the product's precision for every net price.
    const std::vector<Row> gross = Rows(RunQuery(88, {"2024-04-01", "2024-04-30"}));
    // WZ/2 is the only note dispatched in April.
    ASSERT_EQ(gross.size(), 1u);
    EXPECT_EQ(gross[0].at("466"), "0.00");
    // Prices are padded to the product's two decimals, while the document total below stays
    // "12.3".
    EXPECT_EQ(gross[0].at("467"), "12.30");
    EXPECT_EQ(gross[0].at("1667"), "12.3");
    // In the line lists a note that is not accepted shows 0, where the note lists show -1.
    EXPECT_EQ(gross[0].at("1583"), "0");
    // A note without lines: one row, every line cell empty.
    const TQueryRequest empty = RunQuery(90, {"", "", "1"});
    const std::vector<Row> rows = Rows(empty);
    // The note must still appear once, although the all-lines flag is set and there is no line to
    // give a row.
    ASSERT_EQ(rows.size(), 1u);
    // The first 13 columns, up to 1583, describe the document; the line columns start after them.
    // Adding a document column would need this offset changed.
    for (const QByteArray& column : empty.Symbols.mid(13))
        EXPECT_EQ(rows[0].at(column), "") << column.constData();
    EXPECT_EQ(rows[0].at("1583"), "0");
}

TEST_F(WarehouseLists, ReceivedNoteLines)
{
    // With an empty start, the end date alone must still let the March note through.
    const std::vector<Row> rows = Rows(RunQuery(89, {"", "2024-12-31", "1"}));
    ASSERT_EQ(rows.size(), 2u);
    const Row expected = {{"1793", "PZ/1/2024"},
                          {"1795", "2024-03-05"},
                          {"2763", "Firma Testowa"},
                          {"2764", "ul. Polna 1, Poznań"},
                          {"2765", "779-000-00-01"},
                          {"1714", "Hurtownia Sp. z o.o."},
                          {"1715", "ul. Składowa 2\r\nKraków"},
                          {"1716", "PL 111-222-33-44"},
                          {"1583", "0"},
                          {"1732", "Pędzel"},
                          {"1733", "1.5"},
                          {"464", "szt."}};
    // The second row is compared whole; for the first, only product and quantity are checked
    // below.
    EXPECT_EQ(rows[1], expected);
    EXPECT_EQ(rows[0].at("1732"), "Farba");
    EXPECT_EQ(rows[0].at("1733"), "3");
}
