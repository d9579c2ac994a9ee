#include "DBStorage.h"
#include "FvDataObject.h"
#include "QueryFrame.h"
#include "QueryTestSupport.h"
#include "SalesFixture.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace Dbstorage;
using namespace Qt::StringLiterals;

namespace {

TDateTime Today()
{
    return Day(2024, 3, 1);
}

// Every kind of sales document the document queries walk, in each payment state: net, gross
// and per-product calculation, a foreign currency recalculated, an advance, a pro forma, a
// duplicate, a blank number, a fiscal receipt printed; payment information not kept, nothing
// paid and overdue, part paid late, paid in full on the day, paid more than due.
void StoreEveryKind()
{
    InvoiceSpec partLate =
        Spec(1, u"FV/1/2024"_s, Day(2024, 1, 1),
             {{u"Towar A"_s, 100}, {u"Towar B"_s, 50, 8, 2}, {u"Zwolniony"_s, 7, 0}});
    partLate.StorePayments = true;
    partLate.Due = Day(2024, 1, 10);
    partLate.Payments = {{Day(2024, 1, 5), 20}, {Day(2024, 1, 11), 50}};
    const std::uint32_t printed = StoreInvoice(partLate);

    InvoiceSpec gross = Spec(2, u"FV/2/2024"_s, Day(2024, 2, 15),
                             {{u"Towar A"_s, 123.45, 23, 3}, {u"Towar C"_s, 10.01, 5, 7}});
    gross.CalculationMode = 2;
    gross.StorePayments = true;
    gross.Due = Day(2024, 2, 29);
    gross.Payments = {{Day(2024, 2, 29), 449.49}};
    gross.Scope = 2;
    StoreInvoice(gross);

    InvoiceSpec perProduct =
        Spec(1, u"FV/3/2024"_s, Day(2024, 2, 1),
             {{u"Śruba"_s, 0.3333, 23, 1.5, 4}, {u"Nakrętka"_s, 0.1234, 23, 250, 4}});
    perProduct.CalculationMode = 3;
    perProduct.StorePayments = true;
    perProduct.Due = Day(2024, 2, 8);
    StoreInvoice(perProduct);

    InvoiceSpec foreign = Spec(1, u"FV/4/2024"_s, Day(2024, 1, 20), {{u"Usługa"_s, 1000}});
    foreign.Currency = 2;
    foreign.RecalcCurrency = 1;
    foreign.Rate = 4.3121;
    foreign.StorePayments = true;
    foreign.Due = Day(2024, 2, 20);
    foreign.Payments = {{Day(2024, 1, 25), 1500}};
    StoreInvoice(foreign);

    StoreInvoice(Spec(6, u"PRO/1/2024"_s, Day(2024, 1, 31), {{u"Usługa"_s, 200}}));
    InvoiceSpec duplicate = Spec(1, u"FV/5/2024"_s, Day(2024, 3, 2), {{u"Towar A"_s, 100}});
    duplicate.Duplicate = true;
    StoreInvoice(duplicate);
    StoreInvoice(Spec(1, u"  "_s, Day(2024, 1, 15), {{u"Bez numeru"_s, 1}}));
    InvoiceSpec cash = Spec(8, u"FW/1/2024"_s, Day(2024, 2, 2), {{u"Eksport"_s, 300, 0}});
    cash.Due = Day(2024, 2, 9);
    cash.PaymentMode = 0;
    StoreInvoice(cash);

    StoreReceipt(u"PA/1/2024"_s, Day(2024, 1, 3), {{u"Chleb"_s, 4.99, 5, 2}, {u"Kawa"_s, 19.9}});
    StoreMarginInvoice(u"VM/1/2024"_s, Day(2024, 2, 10));
    StoreDailyReport(u"DZS/1/2024"_s, Day(2024, 1, 20));
    StoreCorrectingNote(u"NK/1/2024"_s, Day(2024, 1, 25));
    StoreRRInvoice(u"RR/1/2024"_s, Day(2024, 1, 12), {{u"Zboże"_s, 800, 7, 2.5}});
    StoreCorrectingInvoice(u"KOR/1/2024"_s, Day(2024, 1, 30), 5, 3);
    AddStored(85, {{1753, QString::number(printed)}, {1754, u"28"_s}});
}

QByteArray Escaped(const QByteArray& cell)
{
    QByteArray out;
    for (const char c : cell) {
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\n':
            out += "\\n";
            break;
        default:
            out += c;
        }
    }
    return out;
}

// A query's result as lines: the query and its parameter lines, the column ids, then a line a
// row with its cells escaped and tab-separated.
QByteArrayList ResultLines(std::uint32_t queryId, const QByteArrayList& params)
{
    const TQueryRequest result = RunQuery(queryId, params);
    QByteArrayList lines = {"# " + QByteArray::number(queryId) + ' ' + params.join('|'),
                            result.Symbols.join('\t')};
    const qsizetype columns = result.Symbols.size();
    for (qsizetype first = 0; columns > 0 && first < result.Values.size(); first += columns) {
        QByteArrayList row;
        for (qsizetype c = 0; c < columns && first + c < result.Values.size(); ++c)
            row.append(Escaped(result.Values[first + c]));
        lines.append(row.join('\t'));
    }
    return lines;
}

} // namespace

// The whole text of every cell of the sales document queries over every document kind, as the
// queries gave it when each invoice was loaded whole and its cells read through its classes.
TEST(QueryResultTexts, EveryCellOfTheSalesQueriesOverEveryDocumentKind)
{
    QueryStorage();
    LoadBuiltInDictionaries();
    SetQueryClock(&Today);
    SetFvTodaySource(&Today);
    StoreEveryKind();
    const QByteArrayList year = {"2024-01-01", "2024-12-31"};
    const std::pair<std::uint32_t, QByteArrayList> queries[] = {
        {35, {}},
        {35, {"", "", "", "1", "0", "0", "", "0", "1"}},
        {35, {"1;2;8", "2024-01-01", "2024-01-31", "1", "1", "0", "", "0", "0"}},
        {44, year + QByteArrayList({"1", "1", "1", "1", "1", "1", "1", "1", "0"})},
        {44, year + QByteArrayList({"1", "1", "1", "1", "1", "1", "1", "1", "1"})},
        {25, year + QByteArrayList({"1", "1"})},
        {26, year + QByteArrayList({"1", "1"})},
        {27, year + QByteArrayList({"1", "1"})},
        {28, year + QByteArrayList({"1", "1"})},
        {29, year + QByteArrayList({"1", "1"})},
        {31, year + QByteArrayList({"1", "1"})},
        {109, year + QByteArrayList({"1", "1", "1", "1", "1", "0", "0", "1"})},
    };
    QByteArrayList actual;
    for (const auto& [id, params] : queries)
        actual += ResultLines(id, params);
    SetFvTodaySource(nullptr);
    SetQueryClock(nullptr);

    QFile file(QStringLiteral(LG_TEST_DATA "/sales_query_texts.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArrayList expected = file.readAll().split('\n');
    if (!expected.isEmpty() && expected.last().isEmpty())
        expected.removeLast();
    for (qsizetype i = 0; i < std::max(actual.size(), expected.size()); ++i)
        EXPECT_EQ(i < actual.size() ? actual[i] : QByteArray("<none>"),
                  i < expected.size() ? expected[i] : QByteArray("<none>"))
            << "line " << i + 1;
}
