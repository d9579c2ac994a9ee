/*
 * Checks the two fiscal receipt queries, 93 and 94, against three receipts that SetUp stores
 * before each test. Receipt 17 has three lines and a link to a stored invoice, 18 has no lines,
 * and 19 links to an id that is not stored. The tests pass parameter lines to RunQuery and read
 * the answer through Rows, or through Ordinals where only the number and order of rows matter. Row
 * indexes in the assertions rely on the order in which SetUp stores the receipts.
 */
#include "DBStorage.h"
#include "FinanceFixture.h"
#include "QueryTestSupport.h"
#include "SalesFixture.h"

#include <gtest/gtest.h>

using namespace Dbstorage;
using namespace Qt::StringLiterals;

namespace {

class FiscalReceiptLists : public testing::Test
{
protected:
    void SetUp() override
    {
        QueryStorage();
        LoadBuiltInDictionaries();
        // Stored first because its id goes into receipts 17 and 18, once with class 28 and once
        // with class 35; only the first link leads to an invoice number.
        const std::uint32_t invoice =
            StoreInvoice(Spec(1, u"FV/F/1/2024"_s, Day(2024, 5, 6), {{u"Chleb"_s, 10}}));
        // Paid by card, printed for the invoice; bread twice.
        FReceipt = StoreFiscalReceipt(
            {Day(2024, 5, 6),
             u"10:30:00"_s,
             17,
             2,
             true,
             invoice,
             28,
             {{u"CHLEB"_s, 4.5, 2, 5}, {u"MLEKO"_s, 3.2, 1, 5, 3}, {u"CHLEB"_s, 4.5, 1, 5}}});
        // The invoice's id under another class; an invoice that is not stored.
        StoreFiscalReceipt({Day(2024, 5, 31), u"18:00:00"_s, 18, 7, false, invoice, 35, {}});
        StoreFiscalReceipt({Day(2024, 6, 1), {}, 19, 1, true, 9999, 28, {{u"WODA"_s, 2}}});
    }

    // Id of receipt 17, expected in column 1761.
    std::uint32_t FReceipt = 0;
};

// Takes column 1757 of each row, so a receipt listed line by line repeats its ordinal: 17, 17, 17
// for the first one.
QByteArrayList Ordinals(const TQueryRequest& result)
{
    QByteArrayList ordinals;
    for (const Row& row : Rows(result))
        ordinals.append(row.at("1757"));
    return ordinals;
}

} // namespace

TEST_F(FiscalReceiptLists, RowsPerReceiptOrPerLine)
{
    struct Case
    {
        std::uint32_t QueryId;
        QByteArrayList Lines;
        QByteArrayList Ordinals;
    };
    // The first two lines bound the date of issue, both days included. Two empty dates or a lone
    // first date leave the list whole: 2024-06-01 alone still returns 17 and 18 from May.
    const Case cases[] = {
        {93, {}, {"17", "18", "19"}},
        // A row per line in both queries; a receipt without lines still gives one.
        {93, {"", "", "1"}, {"17", "17", "17", "18", "19"}},
        {94, {"2024-05-01", "2024-05-31", "1"}, {"17", "17", "17", "18"}},
        {94, {"2024-05-01", "2024-05-31"}, {"17", "18"}},
        {94, {"2024-06-01"}, {"17", "18", "19"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Ordinals(RunQuery(c.QueryId, c.Lines)), c.Ordinals)
            << c.QueryId << " " << c.Lines.join('|').constData();
    // The other tests look cells up by column id, so the column order is pinned only by these two
    // lists.
    EXPECT_EQ(RunQuery(93).Symbols, QByteArrayList({"1761", "1795", "1757", "1766", "1763", "1764",
                                                    "1755", "1752", "1767", "1765"}));
    EXPECT_EQ(RunQuery(94).Symbols,
              QByteArrayList({"1757", "1766", "1763", "1764", "1755", "1752", "1767", "472", "1784",
                              "464", "463", "465", "467", "468", "1786"}));
}

TEST_F(FiscalReceiptLists, ReceiptCells)
{
    const std::vector<Row> rows = Rows(RunQuery(93));
    ASSERT_EQ(rows.size(), 3u);
    // 2 x 4.50 + 3.20 + 4.50 gross at 5%; the products each once.
    const Row receipt = {{"1761", QByteArray::number(FReceipt)},
                         {"1795", "2024-05-06"},
                         {"1757", "17"},
                         {"1766", "2024-05-06 10:30:00"},
                         {"1763", "16.7"},
                         // The tax of 16.70 gross at 5%, reckoned per rate.
                         {"1764", "0.8"},
                         {"1755", "karta"},
                         {"1752", "1"},
                         {"1767", "FV/F/1/2024"},
                         {"1765", "CHLEB\r\nMLEKO\r\n"}};
    // Rounding the tax line by line would give 0.43 + 0.15 + 0.21 = 0.79; 0.8 comes only from
    // taxing the 16.70 as one sum.
    EXPECT_EQ(rows[0], receipt);
    // Mode 7 has no caption; an invoice of another class or one no longer stored gives none.
    EXPECT_EQ(rows[1].at("1755"), "");
    EXPECT_EQ(rows[1].at("1752"), "0");
    EXPECT_EQ(rows[1].at("1767"), "");
    EXPECT_EQ(rows[1].at("1765"), "");
    EXPECT_EQ(rows[1].at("1763"), "0");
    EXPECT_EQ(rows[2].at("1767"), "");
}

TEST_F(FiscalReceiptLists, LineCells)
{
    const TQueryRequest result = RunQuery(94, {"2024-05-06", "2024-05-06", "1"});
    const std::vector<Row> rows = Rows(result);
    ASSERT_EQ(rows.size(), 3u);
    // The first seven cells describe the whole receipt, so 1763 stays 16.7 here while this line's
    // own gross, 3.2, is in 1786.
    const Row line = {{"1757", "17"},
                      {"1766", "2024-05-06 10:30:00"},
                      {"1763", "16.7"},
                      {"1764", "0.8"},
                      {"1755", "karta"},
                      {"1752", "1"},
                      {"1767", "FV/F/1/2024"},
                      {"472", "MLEKO"},
                      {"1784", "1"},
                      {"464", "szt."},
                      {"463", "S-MLE"},
                      {"465", "0"},
                      // At the product's three decimals.
                      {"467", "3.200"},
                      {"468", "0.05"},
                      {"1786", "3.2"}};
    EXPECT_EQ(rows[1], line);
    EXPECT_EQ(rows[0].at("1784"), "2");
    // The unit price keeps its two decimals, whereas the line's gross, 2 x 4.50, is written
    // without trailing zeros.
    EXPECT_EQ(rows[0].at("467"), "4.50");
    EXPECT_EQ(rows[0].at("1786"), "9");
    // A receipt without lines: one row, its line cells empty.
    const std::vector<Row> empty = Rows(RunQuery(94, {"2024-05-31", "2024-05-31", "1"}));
    ASSERT_EQ(empty.size(), 1u);
    // Skips the seven receipt columns that open query 94; a column added among them would have to
    // move this offset.
    for (const QByteArray& column : result.Symbols.mid(7))
        EXPECT_EQ(empty[0].at(column), "") << column.constData();
}
