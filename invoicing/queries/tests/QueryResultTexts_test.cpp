/*
 * Compares the complete output of the sales document queries with a stored text file, so that a
 * change in any cell shows up. The test pins the current day, stores a document of every kind,
 * runs each query with its parameter lines and turns the results into lines through ResultLines
 * and Escaped. Those lines are then matched one by one with the file. The order of the queries and
 * the line format are therefore part of the expected data.
 */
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

// A fixed day, so that cells depending on the current date come out the same on every run.
TDateTime Today()
{
    return Day(2024, 3, 1);
}

QByteArray Escaped(const QByteArray& cell)
{
    QByteArray out;
    for (const char c : cell) {
        // The backslash is doubled as well, so a real tab and a cell holding a backslash followed
        // by t remain distinguishable.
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
    // Values is flat, so each step takes one row's worth of cells. Without the test for columns a
    // result with none would never advance, and the inner bound copes with a short last row.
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
    // Both day sources are set before anything is stored, so storing and querying see the same
    // day.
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
    // Reset before the file is opened, because a failing ASSERT_TRUE leaves the test at once and
    // would keep the day pinned for later tests.
    SetFvTodaySource(nullptr);
    SetQueryClock(nullptr);

    QFile file(QStringLiteral(LG_TEST_DATA "/sales_query_texts.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Cells have their line breaks escaped, so splitting at newlines yields exactly one entry per
    // row.
    QByteArrayList expected = file.readAll().split('\n');
    if (!expected.isEmpty() && expected.last().isEmpty())
        expected.removeLast();
    for (qsizetype i = 0; i < std::max(actual.size(), expected.size()); ++i)
        EXPECT_EQ(i < actual.size() ? actual[i] : QByteArray("<none>"),
                  i < expected.size() ? expected[i] : QByteArray("<none>"))
            << "line " << i + 1;
}
