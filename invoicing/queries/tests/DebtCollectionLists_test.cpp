/*
 * Checks the queries that list payment reminders, demands, interest notes and accounting notes,
 * both as one row per document and as one row per record. The fixture stores the same seven
 * documents before each test, in the order the tests expect their rows. RunQuery() answers with
 * flat cells, which Rows() turns into maps from column id to cell; the tests compare whole rows,
 * or single cells where a document has no records or payments. The dates and amounts in SetUp()
 * are chosen so that delays, interest and balances can be worked out by hand.
 */
#include "DBStorage.h"
#include "FinanceFixture.h"
#include "QueryFrame.h"
#include "QueryTestSupport.h"
#include "SalesFixture.h"

#include <gtest/gtest.h>

using namespace Dbstorage;
using namespace Qt::StringLiterals;

namespace {

// Reminders, demands, interest notes and accounting notes, each charging its lines at their own
// rates (interest: amount x rate x days / 365).
class DebtCollectionLists : public testing::Test
{
protected:
    void SetUp() override
    {
        QueryStorage();
        LoadBuiltInDictionaries();
        // 800 pending for 30 days, 500 not yet due, 300 paid in full.
        FReminder = StoreReminder(
            14, u"UP/1/2024"_s, Day(2024, 2, 9),
            {{u"FV/1/2024"_s, Day(2024, 1, 1), 1000, Day(2024, 1, 10), 200, 0.1},
             {u"FV/2/2024"_s, Day(2024, 2, 1), 500, Day(2024, 2, 15), 0, 0.1},
             {u"FV/3/2024"_s, Day(2024, 1, 2), 300, Day(2024, 1, 20), 300, 0.1234567}});
        // 1000 for 30 days at 10%: 8.22 interest.
        FDemand =
            StoreReminder(15, u"WZP/1/2024"_s, Day(2024, 3, 1),
                          {{u"FV/4/2024"_s, Day(2024, 1, 15), 1000, Day(2024, 1, 31), 0, 0.1}});
        // A demand without records. Its last argument, 7, puts the due date at 2024-04-12, seven
        // days after its date; the demand above, stored without that argument, is expected on
        // 2024-03-15, fourteen days after.
        StoreReminder(15, u"WZP/2/2024"_s, Day(2024, 4, 5), {}, 7);
        // 2000 paid 30 days late at 10%: 16.44; 500 paid early. Two payments of 10, the later
        // one first.
        NoteTerms paid{1, Day(2024, 3, 24), true, {{Day(2024, 3, 20), 10}, {Day(2024, 3, 18), 10}}};
        FNote = StoreInterestNote(
            u"NO/1/2024"_s, Day(2024, 3, 10),
            {{u"FV/5/2024"_s, Day(2024, 1, 2), 2000, Day(2024, 1, 16), Day(2024, 2, 15), 0.1},
             {u"FV/6/2024"_s, Day(2024, 1, 5), 500, Day(2024, 2, 1), Day(2024, 1, 25), 0.1}},
            paid);
        // No lines, payment mode 2 and no payments. The due date given here shows in the export as
        // 2024-04-15 but not in the list, because the list leaves it out for this mode.
        StoreInterestNote(u"NO/2/2024"_s, Day(2024, 4, 1), {}, {2, Day(2024, 4, 15)});
        // The first amounts add up to 500 + 120.5 = 620.5 and the second to 100. With 200 paid,
        // 620.5 - 100 - 200 = 320.5 stays open.
        FAccounting = StoreAccountingNote(
            u"NK/1/2024"_s, Day(2024, 1, 15),
            {{u"Kara umowna"_s, 500, 0}, {u"Odsetki"_s, 120.5, 0}, {u"Kara umowna"_s, 0, 100}},
            {2, Day(2024, 1, 29), true, {{Day(2024, 1, 20), 200}}});
        // The opposite of the note above: mode 1, no lines, no payments.
        StoreAccountingNote(u"NK/2/2024"_s, Day(2024, 2, 1), {}, {1, Day(2024, 2, 15)});
    }

    // Ids of the stored documents, set again for each test. The expected id cells are built from
    // them, so no test relies on a fixed id.
    std::uint32_t FReminder = 0;
    std::uint32_t FDemand = 0;
    std::uint32_t FNote = 0;
    std::uint32_t FAccounting = 0;
};

// The party cells that the record queries repeat on all rows of a document. The tax number keeps
// its separators here, while column 2550 of the lists shows the same number as PL7250001122.
const Row kParties = {{"2763", "Firma Testowa"},     {"2764", "ul. Polna 1, Poznań"},
                      {"2765", "779-000-00-01"},     {"2766", "Kowalski Sp. z o.o."},
                      {"2767", "ul. Długa 5, Łódź"}, {"2768", "PL 725-000-11-22"}};

// Adds the cells of one record to the cells its document repeats. The row comes by value, so the
// caller's base row can be used again for the next record. A column already in the row keeps its
// cell, because insert() does not overwrite; the two parts must therefore have no column in
// common.
Row With(Row row, const Row& more)
{
    row.insert(more.begin(), more.end());
    return row;
}

} // namespace

TEST_F(DebtCollectionLists, WhichDocumentsEachQueryLists)
{
    struct Case
    {
        std::uint32_t QueryId;
        QByteArrayList Lines;
        QByteArrayList Numbers;
    };
    // Query 67 takes a document type and then a period; type 0, or text that reads as 0, keeps
    // both types. The other queries take two dates and a flag. In 70, 72 and 77 the flag gives a
    // row per record, so NO/1/2024 with two lines comes twice and NK/1/2024 with three comes three
    // times; a document without lines still gives one row. In 69 and 76 it leaves the number of
    // rows alone. Both dates belong to the period. An empty first date leaves the start open, but
    // a first date with an empty second one finds nothing.
    const Case cases[] = {
        {67, {"15"}, {"WZP/1/2024", "WZP/2/2024"}},
        {67, {"14"}, {"UP/1/2024"}},
        {67, {"0", "2024-02-09", "2024-03-01"}, {"UP/1/2024", "WZP/1/2024"}},
        // With two lines the period is not read.
        {67, {"abc", "2024-03-01"}, {"UP/1/2024", "WZP/1/2024", "WZP/2/2024"}},
        {70, {}, {"UP/1/2024"}},
        {70, {"", "", "1"}, {"UP/1/2024", "UP/1/2024", "UP/1/2024"}},
        {71, {"2024-03-01", "2024-04-30", "1"}, {"WZP/1/2024", "WZP/2/2024"}},
        {71, {"2024-03-02", "2024-04-04"}, {}},
        {69, {}, {"NO/1/2024", "NO/2/2024"}},
        {69, {"2024-03-10", "2024-03-10", "1"}, {"NO/1/2024"}},
        {72, {"", "", "1"}, {"NO/1/2024", "NO/1/2024", "NO/2/2024"}},
        {72, {}, {"NO/1/2024", "NO/2/2024"}},
        {76, {}, {"NK/1/2024", "NK/2/2024"}},
        {76, {"", "2024-01-31"}, {"NK/1/2024"}},
        {76, {"2024-01-01", ""}, {}},
        {77, {"", "", "1"}, {"NK/1/2024", "NK/1/2024", "NK/1/2024", "NK/2/2024"}},
        {77, {}, {"NK/1/2024", "NK/2/2024"}},
    };
    // Numbers are compared in order and with their repeats, so a lost or doubled record row fails
    // too.
    for (const Case& c : cases) {
        const TQueryRequest result = RunQuery(c.QueryId, c.Lines);
        EXPECT_EQ(Numbers(result), c.Numbers) << c.QueryId << " " << c.Lines.join('|').constData();
    }
}

TEST_F(DebtCollectionLists, TheReminderListNeedsItsTypeLine)
{
    TQueryRequest record;
    // Without its type line the query is refused before any column is announced, so the caller
    // does not get the headings of an empty list.
    EXPECT_EQ(QueryError(67, {}, &record), qecInvalidQueryParams);
    EXPECT_TRUE(record.Symbols.isEmpty());
    EXPECT_TRUE(record.Values.isEmpty());
}

TEST_F(DebtCollectionLists, ReminderListRows)
{
    const std::vector<Row> rows = Rows(RunQuery(67, {"0"}));
    ASSERT_EQ(rows.size(), 3u);
    // Of the three records 1000 - 200 = 800 is overdue on 9 February; 500 is not due until the
    // 15th and 300 is paid. Hence 800 to pay and no interest. 1899-12-30 is day zero of TDateTime
    // and shows that a reminder has no due date.
    const Row reminder = {{"1271", QByteArray::number(FReminder)},
                          {"1792", "14"},
                          {"1793", "UP/1/2024"},
                          {"1795", "2024-02-09"},
                          {"422", "Kowalski Sp. z o.o."},
                          {"2550", "PL7250001122"},
                          {"1279", "800"},
                          {"1275", "0"},
                          {"1276", "800"},
                          {"326", "PLN"},
                          {"1278", "1899-12-30"}};
    EXPECT_EQ(rows[0], reminder);
    // From 31 January to 1 March 2024 there are 30 days, February having 29. The interest is 1000
    // x 0.1 x 30 / 365 = 8.219, rounded to 8.22, and is added to the amount to pay.
    const Row demand = {{"1271", QByteArray::number(FDemand)},
                        {"1792", "15"},
                        {"1793", "WZP/1/2024"},
                        {"1795", "2024-03-01"},
                        {"422", "Kowalski Sp. z o.o."},
                        {"2550", "PL7250001122"},
                        {"1279", "1000"},
                        {"1275", "8.22"},
                        {"1276", "1008.22"},
                        {"326", "PLN"},
                        {"1278", "2024-03-15"}};
    EXPECT_EQ(rows[1], demand);
    EXPECT_EQ(rows[2].at("1278"), "2024-04-12");
}

TEST_F(DebtCollectionLists, ReminderRecords)
{
    const std::vector<Row> rows = Rows(RunQuery(70, {"", "", "1"}));
    ASSERT_EQ(rows.size(), 3u);
    // Column 1274 counts all that is unpaid, 800 + 500 = 1300, while 1276 takes the overdue 800
    // alone.
    const Row reminder = With(kParties, {{"1793", "UP/1/2024"},
                                         {"1795", "2024-02-09"},
                                         {"1403", "PLN"},
                                         {"1274", "1300"},
                                         {"1275", "0"},
                                         {"1276", "800"},
                                         {"1278", "1899-12-30"},
                                         {"1801", ""}});
    struct Record
    {
        QByteArray Number, Date, Total, Paid, Pending, Maturity, Delay, Rate;
    };
    // Delay runs from the due date to the reminder's date, 9 February: 30 days from 10 January, 20
    // from 20 January, and 0 rather than a negative number for 15 February. The third record shows
    // its delay although it is paid. Its rate, 0.1234567, becomes 12.3457 percent, rounded to four
    // decimals.
    const Record records[] = {
        {"FV/1/2024", "2024-01-01", "1000", "200", "800", "2024-01-10", "30", "10"},
        {"FV/2/2024", "2024-02-01", "500", "0", "500", "2024-02-15", "0", "10"},
        {"FV/3/2024", "2024-01-02", "300", "300", "0", "2024-01-20", "20", "12.3457"}};
    for (std::size_t i = 0; i < 3; ++i) {
        const Record& r = records[i];
        // The stored fraction of a year shows as a percent. A payment reminder charges no interest.
        EXPECT_EQ(rows[i], With(reminder, {{"1224", r.Number},
                                           {"1225", r.Date},
                                           {"1226", r.Total},
                                           {"1228", r.Paid},
                                           {"1231", r.Pending},
                                           {"1227", r.Maturity},
                                           {"1232", r.Delay},
                                           {"1229", r.Rate},
                                           {"1233", "0"}}))
            << i;
    }
    // A demand without records: one row, the record cells empty.
    const TQueryRequest demands = RunQuery(71, {"2024-04-01", "2024-04-30"});
    const std::vector<Row> empty = Rows(demands);
    ASSERT_EQ(empty.size(), 1u);
    for (const QByteArray column :
         {"1224", "1225", "1226", "1228", "1231", "1227", "1232", "1229", "1233"})
        EXPECT_EQ(empty[0].at(column), "") << column.constData();
    // Document totals are still written as numbers when the record cells are empty.
    EXPECT_EQ(empty[0].at("1274"), "0");
    EXPECT_EQ(empty[0].at("1278"), "2024-04-12");
    // A demand does charge interest on its record, unlike the reminder above with the same rate
    // and number of days.
    EXPECT_EQ(Rows(RunQuery(71)).front().at("1233"), "8.22");
}

TEST_F(DebtCollectionLists, InterestNoteList)
{
    EXPECT_EQ(RunQuery(69).Symbols,
              QByteArrayList({"1361", "1793", "1795", "422", "2550", "1364", "326"}));
    const TQueryRequest result = RunQuery(69, {"", "2024-12-31", "1"});
    // The flag puts the extra columns among the others and not at the end: 326 moves from the
    // seventh place to the thirteenth. Code that reads cells by position has to know whether the
    // flag was sent.
    EXPECT_EQ(result.Symbols, QByteArrayList({"1361", "1793", "1795", "422", "2550", "2795", "2794",
                                              "1364", "1194", "1365", "1366", "1343", "326"}));
    const std::vector<Row> rows = Rows(result);
    ASSERT_EQ(rows.size(), 2u);
    // Overpaid by 3.56; the payment date is the one at the last position.
    const Row note = {{"1361", QByteArray::number(FNote)},
                      {"1793", "NO/1/2024"},
                      {"1795", "2024-03-10"},
                      {"422", "Kowalski Sp. z o.o."},
                      {"2550", "PL7250001122"},
                      {"2795", "przelew"},
                      {"2794", "2024-03-24"},
                      {"1364", "16.44"},
                      {"1194", "2024-03-18"},
                      {"1365", "20"},
                      {"1366", "-3.56"},
                      {"1343", "1"},
                      {"326", "PLN"}};
    // Two payments of 10 against 16.44 of interest leave 16.44 - 20 = -3.56, so an overpayment is
    // shown as a negative balance and not cut to 0.
    EXPECT_EQ(rows[0], note);
    // Paid in cash and keeping no payments: no due date, nothing paid.
    EXPECT_EQ(rows[1].at("2794"), "1899-12-30");
    EXPECT_EQ(rows[1].at("1194"), "1899-12-30");
    EXPECT_EQ(rows[1].at("1365"), "0");
    EXPECT_EQ(rows[1].at("1366"), "0");
    EXPECT_EQ(rows[1].at("1343"), "0");
}

TEST_F(DebtCollectionLists, InterestNoteRecords)
{
    const std::vector<Row> rows = Rows(RunQuery(72, {"", "", "1"}));
    // Two rows for the lines of NO/1/2024 and one for NO/2/2024, which has none.
    ASSERT_EQ(rows.size(), 3u);
    const Row note = With(kParties, {{"1793", "NO/1/2024"},
                                     {"1795", "2024-03-10"},
                                     {"1403", "PLN"},
                                     {"2795", "przelew"},
                                     {"2794", "2024-03-24"},
                                     {"1364", "16.44"},
                                     {"1801", ""}});
    // Paid on 15 February, 30 days after 16 January: 2000 x 0.1 x 30 / 365 = 16.438, rounded to
    // 16.44. The second line adds nothing, so the note's total is the same.
    EXPECT_EQ(rows[0], With(note, {{"1314", "FV/5/2024"},
                                   {"1315", "2024-01-02"},
                                   {"1316", "2000"},
                                   {"1317", "2024-01-16"},
                                   {"1318", "2024-02-15"},
                                   {"1321", "30"},
                                   {"1319", "10"},
                                   {"1322", "16.44"}}));
    // Paid before it was due.
    EXPECT_EQ(rows[1].at("1321"), "0");
    EXPECT_EQ(rows[1].at("1322"), "0");
    // Paid in cash: the export still computes the due date.
    EXPECT_EQ(rows[2].at("2794"), "2024-04-15");
    // Record cells are empty because there is no line to take them from; the total is a sum over
    // no lines and is written as 0.
    EXPECT_EQ(rows[2].at("1314"), "");
    EXPECT_EQ(rows[2].at("1322"), "");
    EXPECT_EQ(rows[2].at("1364"), "0");
}

TEST_F(DebtCollectionLists, AccountingNoteRegister)
{
    // Nine columns without the flag and fifteen with it, as in the interest note list.
    EXPECT_EQ(RunQuery(76).Symbols.size(), 9);
    const TQueryRequest result = RunQuery(76, {"2024-01-01", "2024-01-31", "1"});
    EXPECT_EQ(result.Symbols.size(), 15);
    const std::vector<Row> rows = Rows(result);
    ASSERT_EQ(rows.size(), 1u);
    // Paid in cash: no due date in the register.
    const Row note = {{"1471", QByteArray::number(FAccounting)},
                      {"1793", "NK/1/2024"},
                      {"1795", "2024-01-15"},
                      {"422", "Kowalski Sp. z o.o."},
                      {"2550", "PL7250001122"},
                      {"2795", ""},
                      {"2794", "1899-12-30"},
                      {"1473", "620.5"},
                      {"1474", "100"},
                      {"1194", "2024-01-20"},
                      {"1476", "200"},
                      {"1475", "320.5"},
                      {"1453", "1"},
                      {"326", "PLN"},
                      {"1502", "Kara umowna\r\nOdsetki\r\nKara umowna\r\n"}};
    // Column 1502 joins the titles of all lines in one cell. A line break follows each title, the
    // last one included, and a repeated title stays repeated.
    EXPECT_EQ(rows[0], note);
    // A period of one day picks the second note alone. With no payments it counts as unpaid, and
    // with no lines the joined titles are an empty cell.
    const std::vector<Row> unpaid = Rows(RunQuery(76, {"2024-02-01", "2024-02-01", "1"}));
    ASSERT_EQ(unpaid.size(), 1u);
    EXPECT_EQ(unpaid[0].at("1476"), "0");
    EXPECT_EQ(unpaid[0].at("1453"), "0");
    EXPECT_EQ(unpaid[0].at("1502"), "");
}

TEST_F(DebtCollectionLists, AccountingNoteExport)
{
    const std::vector<Row> rows = Rows(RunQuery(77, {"", "", "1"}));
    // Three rows for the lines of NK/1/2024 and one for NK/2/2024, which has none.
    ASSERT_EQ(rows.size(), 4u);
    const Row note = With(kParties, {{"1793", "NK/1/2024"},
                                     {"1795", "2024-01-15"},
                                     {"1478", "PLN"},
                                     {"2795", ""},
                                     // The export computes the due date whatever the mode.
                                     {"2794", "2024-01-29"},
                                     {"1479", "620.5"},
                                     {"1480", "100"},
                                     {"1801", "Nota za\r\nkary"}});
    // Here each title stands in a row of its own without a line break, and an amount that was not
    // given is written as 0.
    EXPECT_EQ(rows[0], With(note, {{"1502", "Kara umowna"}, {"1503", "500"}, {"1504", "0"}}));
    EXPECT_EQ(rows[1], With(note, {{"1502", "Odsetki"}, {"1503", "120.5"}, {"1504", "0"}}));
    EXPECT_EQ(rows[2], With(note, {{"1502", "Kara umowna"}, {"1503", "0"}, {"1504", "100"}}));
    // Mode 1 is named in the cell, while mode 2 in the rows above leaves it empty.
    EXPECT_EQ(rows[3].at("2795"), "przelew");
    EXPECT_EQ(rows[3].at("2794"), "2024-02-15");
    for (const QByteArray column : {"1502", "1503", "1504"})
        EXPECT_EQ(rows[3].at(column), "") << column.constData();
    // Without the flag the first line only.
    EXPECT_EQ(Rows(RunQuery(77)).front(), rows[0]);
}
