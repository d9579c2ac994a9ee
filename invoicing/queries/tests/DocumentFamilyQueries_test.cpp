#include "DBStorage.h"
#include "QueryFrame.h"
#include "QueryTestSupport.h"
#include "SalesFixture.h"

#include <gtest/gtest.h>

using namespace Dbstorage;
using namespace Qt::StringLiterals;

namespace {

// One document of each kind in January 2024, plus two that the filters must drop: a margin invoice
// of February and a note whose number is blank.
class DocumentFamilyQueries : public testing::Test
{
protected:
    void SetUp() override
    {
        QueryStorage();
        LoadBuiltInDictionaries();
        StoreMarginInvoice(u"VM/1/2024"_s, Day(2024, 1, 10));
        StoreMarginInvoice(u"VM/2/2024"_s, Day(2024, 2, 10));
        StoreDailyReport(u"DZS/1/2024"_s, Day(2024, 1, 20));
        StoreCorrectingNote(u"NK/1/2024"_s, Day(2024, 1, 25));
        StoreCorrectingNote(u"  "_s, Day(2024, 1, 26));
        StoreCorrectingInvoice(u"FK/1/2024"_s, Day(2024, 1, 28), 5, 3);
    }
};

} // namespace

TEST_F(DocumentFamilyQueries, ColumnsFollowTheFlags)
{
    struct Case
    {
        std::uint32_t QueryId;
        QByteArrayList Lines;
        int Columns;
    };
    const Case cases[] = {{30, {}, 13},
                          {30, {"", "", "0", "1"}, 17},
                          {30, {"", "", "1"}, 19},
                          {30, {"2024-01-01", "2024-01-31", "1", "1"}, 23},
                          {51, {}, 25},
                          // The daily register has no payment flag: line 2 is never read.
                          {34, {"", "", "1"}, 10},
                          {34, {"", "", "0", "1"}, 14},
                          {55, {}, 25},
                          {33, {}, 8},
                          {54, {}, 12},
                          {32, {}, 16},
                          {32, {"", "", "1", "1"}, 24},
                          {53, {}, 27}};
    for (const Case& c : cases) {
        const TQueryRequest result = RunQuery(c.QueryId, c.Lines);
        EXPECT_EQ(result.Symbols.size(), c.Columns)
            << c.QueryId << " " << c.Lines.join('|').constData();
        // Rows lie end to end in Values, so a remainder means that some row lacks a cell or has
        // one too many.
        EXPECT_EQ(result.Values.size() % result.Symbols.size(), 0) << c.QueryId;
    }
}

TEST_F(DocumentFamilyQueries, MarginInvoices)
{
    EXPECT_EQ(Numbers(RunQuery(30)), QByteArrayList({"VM/1/2024", "VM/2/2024"}));
    const std::vector<Row> rows = Rows(RunQuery(30, {"2024-01-01", "2024-01-31", "1", "1"}));
    // ASSERT ends the test here, since rows[0] of an empty vector would be undefined.
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].at("12"), "35");
    EXPECT_EQ(rows[0].at("422"), "Nowak");
    // A margin invoice is a local sale whatever its territoriality says (here: export).
    EXPECT_EQ(rows[0].at("1855"), "krajowa");
    EXPECT_EQ(rows[0].at("543"), "500");
    EXPECT_EQ(rows[0].at("2714"), "500");
    EXPECT_EQ(rows[0].at("2709"), "0");
    EXPECT_EQ(rows[0].at("2707"), "Antyk\r\n");

    const std::vector<Row> lines = Rows(RunQuery(51, {"2024-01-01", "2024-01-31"}));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].at("213"), "Antyk");
    // A price keeps its decimals, 500.00, while an amount drops trailing zeros, 500.
    EXPECT_EQ(lines[0].at("576"), "500.00");
    EXPECT_EQ(lines[0].at("577"), "500");
    EXPECT_EQ(lines[0].at("468"), "0.23");
    EXPECT_EQ(lines[0].at("2705"), "500");
}

TEST_F(DocumentFamilyQueries, DailyReports)
{
    const std::vector<Row> rows = Rows(RunQuery(34, {"", "", "", "1"}));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].at("1855"), "krajowa");
    // 8% of 30 is 2.4, and net plus tax gives 32.4.
    EXPECT_EQ(rows[0].at("603"), "30");
    EXPECT_EQ(rows[0].at("604"), "2.4");
    EXPECT_EQ(rows[0].at("605"), "32.4");
    EXPECT_EQ(rows[0].at("2707"), "Bułki\r\n");
    const std::vector<Row> lines = Rows(RunQuery(55, {"", "", "1"}));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].at("2763"), "Firma Testowa");
    EXPECT_EQ(lines[0].at("213"), "Bułki");
    EXPECT_EQ(lines[0].at("214"), "3");
    EXPECT_EQ(lines[0].at("2703"), "30");
}

TEST_F(DocumentFamilyQueries, CorrectingNotes)
{
    const std::vector<Row> rows = Rows(RunQuery(33));
    ASSERT_EQ(rows.size(), 1u);
    // The id is only known after storing, so 2701 is copied from the row itself and only its
    // presence is checked. Comparing whole maps also catches a surplus column.
    const Row expected = {{"12", "44"},     {"2701", rows[0].at("2701")}, {"1793", "NK/1/2024"},
                          {"1799", "0"},    {"1795", "2024-01-25"},       {"642", "FV/1/2024"},
                          {"422", "Nowak"}, {"2550", "PL7250001122"}};
    EXPECT_EQ(rows[0], expected);
    const std::vector<Row> export54 = Rows(RunQuery(54, {"2024-01-01", "2024-01-31"}));
    ASSERT_EQ(export54.size(), 1u);
    EXPECT_EQ(export54[0].at("1800"), "1899-12-30");
    // The export keeps the blank and the dashes of the tax number, which query 33 gives as
    // PL7250001122.
    EXPECT_EQ(export54[0].at("2768"), "PL 725-000-11-22");
    EXPECT_EQ(export54[0].at("672"), "Nabywca: Kowalsky");
    EXPECT_EQ(export54[0].at("673"), "Nabywca:\r\nKowalski");
}

TEST_F(DocumentFamilyQueries, CorrectingInvoicesListTheirChanges)
{
    const std::vector<Row> rows = Rows(RunQuery(32));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].at("642"), "FV/1/2024");
    EXPECT_EQ(rows[0].at("2707"), "Towar A\r\n");
    const std::vector<Row> lines = Rows(RunQuery(53));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].at("644"), "2024-01-01");
    EXPECT_EQ(lines[0].at("213"), "Towar A");
    EXPECT_EQ(lines[0].at("1123"), "zmiana ilości");
    // From 5 to 3 at 10 net: two less; the unit is the one after the correction.
    EXPECT_EQ(lines[0].at("214"), "-2");
    EXPECT_EQ(lines[0].at("464"), "kg");
    EXPECT_EQ(lines[0].at("216"), "-20");
    // In net mode a line changes no tax and no gross amount of its own.
    EXPECT_EQ(lines[0].at("217"), "0");
    EXPECT_EQ(lines[0].at("218"), "0");
    // Compared with the other query's cell rather than a literal, so the export's document total
    // cannot drift from the list's.
    EXPECT_EQ(lines[0].at("2703"), rows[0].at("1163"));
}
