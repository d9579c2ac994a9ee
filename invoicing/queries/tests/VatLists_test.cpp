/*
 * Stores nine sales documents before each test, runs queries 109, 116 and 44 over them and
 * compares document numbers, column ids and chosen cells with fixed expectations. A request is a
 * list of text lines whose position gives their meaning, so the tests build such lists, pass them
 * to RunQuery and read the result through Rows or Numbers. The documents differ in kind, currency,
 * sale date and duplicate flag, so that each filter has something to keep and something to drop.
 * Changing a document in SetUp therefore changes the expectations of several tests.
 */
#include "DBStorage.h"
#include "Properties.h"
#include "QueryTestSupport.h"
#include "SalesFixture.h"

#include <gtest/gtest.h>

using namespace Dbstorage;
using namespace Qt::StringLiterals;

namespace {

// Scans the currency dictionary for the entry whose property 326 equals the code. A result of 0
// would be misleading later, because query 109 reads a currency line of 0 as every currency.
std::uint32_t CurrencyId(const char* iso)
{
    const TGlobalContainer& currencies = *DBStorage()->FindContainer(31);
    for (int i = 0; i < currencies.GetCount(); ++i)
        if (currencies.GetObject(i)->FindProperty(326)->GetAsUTF8() == iso)
            return currencies.GetObject(i)->Id();
    return 0;
}

// Lines 0-9 of query 109: the period, the flags of types 1, 2, 5 and 9, the date mode, national
// only, the kept currency and the JPK mode.
QByteArrayList Vat109(const char* from, const char* to, const char* mode,
                      const QByteArray& national = "0", const QByteArray& currency = "0",
                      const QByteArray& types = "1111")
{
    QByteArrayList lines = {from, to};
    for (const char flag : types)
        lines.append(QByteArray(1, flag));
    return lines + QByteArrayList({mode, national, currency, "1"});
}

class VatLists : public testing::Test
{
protected:
    void SetUp() override
    {
        QueryStorage();
        LoadBuiltInDictionaries();
        // Needs the dictionaries loaded above, and must come before the euro invoices below, which
        // take their currency from it.
        FEuro = CurrencyId("EUR");
        StoreInvoice(
            Spec(1, u"FV/1/2024"_s, Day(2024, 1, 5), {{u"Towar A"_s, 100}, {u"Towar B"_s, 50, 8}}));
        // Issued in January but sold in February, so the date mode decides which month lists it.
        InvoiceSpec continuous = Spec(1, u"FV/2/2024"_s, Day(2024, 1, 31), {{u"Abonament"_s, 10}});
        continuous.SaleDate = Day(2024, 2, 10);
        continuous.ContinuousSale = true;
        StoreInvoice(continuous);
        InvoiceSpec euro = Spec(1, u"FV/3/2024"_s, Day(2024, 1, 10), {{u"Licencja"_s, 100}});
        // Recalculated into currency 1 at 4, so 100 net is expected as 400 and the invoice passes
        // the national-only filter. FV/4 below has the same currency without recalculation and is
        // dropped by that filter.
        euro.Currency = FEuro;
        euro.RecalcCurrency = 1;
        euro.Rate = 4;
        StoreInvoice(euro);
        InvoiceSpec euroOnly = Spec(1, u"FV/4/2024"_s, Day(2024, 1, 11), {{u"Licencja"_s, 100}});
        euroOnly.Currency = FEuro;
        StoreInvoice(euroOnly);
        // Expected in none of the lists, although its type and dates would fit.
        InvoiceSpec duplicate = Spec(1, u"FV/5/2024"_s, Day(2024, 1, 12), {{u"Towar A"_s, 100}});
        duplicate.Duplicate = true;
        StoreInvoice(duplicate);
        StoreInvoice(Spec(8, u"WEW/1/2024"_s, Day(2024, 1, 13), {{u"Towar A"_s, 100}}));
        StoreCorrectingInvoice(u"FK/1/2024"_s, Day(2024, 1, 20), 5, 3);
        StoreMarginInvoice(u"VM/1/2024"_s, Day(2024, 1, 21));
        StoreDailyReport(u"DZS/1/2024"_s, Day(2024, 1, 22));
    }

    std::uint32_t FEuro = 0;
};

} // namespace

TEST_F(VatLists, TenLinesAreNeeded)
{
    // Both queries must refuse nine lines with error 28 and leave the record without columns or
    // values, not with a partial result.
    for (const std::uint32_t query : {109u, 116u}) {
        TQueryRequest record;
        QByteArrayList nine = Vat109("2024-01-01", "2024-01-31", "1");
        nine.removeLast();
        EXPECT_EQ(QueryError(query, nine, &record), 28u) << query;
        EXPECT_TRUE(record.Symbols.isEmpty() && record.Values.isEmpty()) << query;
    }
}

TEST_F(VatLists, KindsCurrenciesAndDatesOfQuery109)
{
    struct Case
    {
        QByteArrayList Lines;
        QByteArrayList Numbers;
    };
    // The currency id is taken from the dictionary at run time, so the case does not depend on a
    // fixed number.
    const QByteArray euro = QByteArray::number(FEuro);
    // Numbers are compared in order, and that order is not by date: FV/2 of 31 January precedes
    // FV/3 of 10 January. Empty dates match nothing in mode 1 but everything listed in mode 7, and
    // a period whose start lies after its end is empty.
    const Case cases[] = {
        // By date of issue; duplicates and internal invoices never, every currency.
        {Vat109("2024-01-01", "2024-01-31", "1"),
         {"FV/1/2024", "FV/2/2024", "FV/3/2024", "FV/4/2024", "FK/1/2024", "VM/1/2024"}},
        {Vat109("2024-01-01", "2024-01-31", "1", "1"),
         {"FV/1/2024", "FV/2/2024", "FV/3/2024", "FK/1/2024", "VM/1/2024"}},
        {Vat109("2024-01-01", "2024-01-31", "1", "0", euro), {"FV/3/2024", "FV/4/2024"}},
        {Vat109("2024-01-01", "2024-01-31", "1", "0", "0", "0010"), {"FK/1/2024"}},
        {Vat109("2024-01-01", "2024-01-31", "1", "0", "0", "0000"), {}},
        // By date of sale: the continuous sale falls on the month's end.
        {Vat109("2024-02-01", "2024-02-29", "2"), {"FV/2/2024"}},
        {Vat109("2024-01-20", "2024-01-20", "2"), {"FK/1/2024"}},
        {Vat109("2024-01-05", "2024-01-05", "3"), {"FV/1/2024"}},
        {Vat109("", "", "1"), {}},
        {Vat109("", "", "7"),
         {"FV/1/2024", "FV/2/2024", "FV/3/2024", "FV/4/2024", "FK/1/2024", "VM/1/2024"}},
        {Vat109("2024-01-31", "2024-01-01", "1"), {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Numbers(RunQuery(109, c.Lines)), c.Numbers) << c.Lines.join('|').constData();
}

TEST_F(VatLists, CellsOfQuery109)
{
    const std::vector<Row> rows = Rows(RunQuery(109, Vat109("2024-01-01", "2024-02-29", "1", "1")));
    // FV/4 is left out by the national-only flag, which fixes the indices used below: FV/1, FV/2,
    // FV/3, FK/1, VM/1.
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0].at("1922"), "2024-01-05");
    // 100 + 50 net; the VAT below is 23 on the first line and 4 on the second, 27 together.
    EXPECT_EQ(rows[0].at("2703"), "150");
    EXPECT_EQ(rows[0].at("2704"), "27");
    EXPECT_EQ(rows[0].at("2706"), "PLN");
    EXPECT_EQ(rows[0].at("1811"), "Kowalski Sp. z o.o.");
    EXPECT_EQ(rows[0].at("424"), "PL 725-000-11-22");
    // Sold on 10 February as a continuous sale, so the cell shows the last day of that month, the
    // 29th in 2024.
    EXPECT_EQ(rows[1].at("1922"), "2024-02-29");
    // Recalculated into the national currency at 4.
    EXPECT_EQ(rows[2].at("2703"), "400");
    EXPECT_EQ(rows[2].at("2706"), "PLN / EUR");
    EXPECT_EQ(rows[2].at("1803"), "1");
    EXPECT_EQ(rows[2].at("1804"), "1");
    // A correcting invoice has no date of sale of its own.
    EXPECT_EQ(rows[3].at("1922"), "1899-12-30");
    // Although the sale date cell above holds the zero date, the list by date of sale still finds
    // this document on 20 January, its day of issue.
    EXPECT_EQ(rows[3].at("12"), "58");
}

TEST_F(VatLists, Query116AddsDailyReportsAndInternalInvoicesInNationalCurrency)
{
    // Lines 2-8: types 1, 2, 5, 9, 10, 8 and 3; line 9 the date mode.
    const QByteArrayList lines = {"2024-01-01", "2024-01-31", "1", "1", "1",
                                  "1",          "1",          "1", "1", "1"};
    const TQueryRequest result = RunQuery(116, lines);
    EXPECT_EQ(result.Symbols,
              QByteArrayList({"13",   "12",   "1793", "1795", "1922", "1858", "1792",
                              "1811", "424",  "1855", "1881", "1879", "2703", "2704",
                              "2705", "1802", "1804", "1803", "2706", "2711", "1893"}));
    // FV/4 is absent with no flag asking for it, since it has no national currency amounts; the
    // duplicate FV/5 is absent too.
    EXPECT_EQ(Numbers(result), QByteArrayList({"FV/1/2024", "FV/2/2024", "FV/3/2024", "WEW/1/2024",
                                               "FK/1/2024", "VM/1/2024", "DZS/1/2024"}));
    const std::vector<Row> rows = Rows(result);
    // The daily report shows its day of issue as the date of sale and an empty customer name.
    EXPECT_EQ(rows[6].at("1922"), "2024-01-22");
    EXPECT_EQ(rows[6].at("1811"), "");
    EXPECT_EQ(rows[6].at("1855"), "krajowa");
}

TEST_F(VatLists, SalesRegisterGivesARowPerRate)
{
    // Lines 2-6: types 1, 2, 10, 5, 8; 7-9: kinds 0, 1, 2; 10: leave out fiscal receipts.
    const QByteArrayList lines = {"2024-01-01", "2024-01-31", "1", "0", "1", "0",
                                  "0",          "1",          "0", "0", "0"};
    // The flags keep types 1 and 10 only, so the internal and correcting invoices give no rows.
    const TQueryRequest result = RunQuery(44, lines);
    EXPECT_EQ(result.Symbols, QByteArrayList({"864", "865", "866", "867", "868", "869", "874",
                                              "875", "876", "870", "871", "872", "873"}));
    const std::vector<Row> rows = Rows(result);
    // Two rows for FV/1, one each for FV/2, FV/3 and the daily report.
    ASSERT_EQ(rows.size(), 5u);
    // FV/1 at 23% and 8%, each row with the document's totals.
    EXPECT_EQ(rows[0].at("864"), "FV/1/2024");
    EXPECT_EQ(rows[1].at("864"), "FV/1/2024");
    // 100 + 50, repeated on both rows, so adding this column up over the rows would count the
    // document twice.
    EXPECT_EQ(rows[0].at("874"), "150.000000");
    EXPECT_EQ(rows[1].at("874"), "150.000000");
    // Only the difference is checked, so the order of the two rates is left open.
    EXPECT_NE(rows[0].at("870"), rows[1].at("870"));
    EXPECT_EQ(rows[0].at("867"), "Kowalski Sp. z o.o.");
    EXPECT_EQ(rows[0].at("868"), "ul. Długa 5, Łódź");
    // The continuous sale keeps its stored date of sale.
    EXPECT_EQ(rows[2].at("866"), "2024-02-10");
    // Recalculated at 4; then the daily report without customer.
    EXPECT_EQ(rows[3].at("871"), "400.000000");
    EXPECT_EQ(rows[4].at("864"), "DZS/1/2024");
    EXPECT_EQ(rows[4].at("867"), "");
    // Ten lines are one short of the eleven this query needs.
    EXPECT_EQ(QueryError(44, lines.mid(0, 10)), 28u);
}
