/*
 * Checks queries from the request pairs they send to the result table they load, search, sort and
 * widen. TSelectQuery sends its settings through the RecordingClient and parses the reply into its
 * TSelectResult, unless ExecuteTo passes the raw reply to a stream. The result tests load XML or
 * lists directly, without a query. Columns are addressed in two ways, by zero-based position and
 * by id, and many checks depend on keeping the two apart.
 */
#include "DatabaseClient.h"
#include "SelectQuery.h"
#include "TestSupport.h"

#include "Stream.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Builds a reply by filling a result and saving it, so the loader is fed the form that the saver
// writes. Ids run from 1 by position: column 0 has id 1. All columns share one type.
QByteArray ResultXml(const QStringList& columns, const QList<QStringList>& rows, int type = 6)
{
    TSelectResult result;
    for (int c = 0; c < columns.size(); ++c)
        result.InsertColumn(c, std::uint32_t(c + 1), std::uint32_t(type), columns[c]);
    for (const auto& row : rows) {
        TSelectRecord* record = result.AddRecord();
        for (const auto& v : row)
            record->AddField(v);
    }
    QByteArrayList lines;
    result.SaveToStrings(lines);
    return LinesToText(lines);
}

QStringList Column(const TSelectResult& r, int column)
{
    QStringList values;
    for (int i = 0; i < r.GetRecordCount(); ++i)
        values.append(r.GetRecord(i)->Value(column));
    return values;
}

// The partition written out plainly over CompareRecords, as a reference for the fast sort.
void ReferenceQuickSort(const TSelectResult& r, std::vector<TSelectRecord*>& v, int low, int high)
{
    const int mid = (low + high) / 2;
    // Held as a pointer, so the pivot stays the same record even after a swap moves it out of the
    // middle.
    TSelectRecord* pivot = v[mid];
    int i = low, j = high, out = 0;
    while (i <= j) {
        // Both scans stop at the middle position without comparing, whatever record stands there
        // by then.
        while (i != mid && r.CompareRecords(v[i], pivot, out) < 0)
            ++i;
        while (j != mid && r.CompareRecords(v[j], pivot, out) > 0)
            --j;
        // When i and j meet, the record is swapped with itself; the point is that both indexes
        // move on, which ends the loop.
        if (i <= j)
            std::swap(v[i++], v[j--]);
    }
    if (low < j)
        ReferenceQuickSort(r, v, low, j);
    if (i < high)
        ReferenceQuickSort(r, v, i, high);
}

} // namespace

TEST(SelectQuery, RequestPairs)
{
    RecordingClient client;
    client.Replies.push_back(ResultXml({u"a"_s}, {}));
    TSelectQuery query;
    query.SetQueryId(78);
    const QStringList params{u"x"_s, u"ż"_s, u""_s};
    query.SetParams(&params);
    query.Execute();
    // Parameters are named by position from 0, and an empty one is still sent. Without any
    // setting, the order is ascending by index 1.
    EXPECT_EQ(client.Pairs(0), QStringList({u"action=3"_s, u"query=78"_s, u"0=x"_s, u"1=ż"_s,
                                            u"2="_s, u"ascending=1"_s, u"orderbyindex=1"_s}));
    query.SetOrderByIndex(0);
    query.SetAscending(false);
    query.SetLimit(0, 25);
    client.Replies.push_back(ResultXml({u"a"_s}, {}));
    query.Execute();
    // The first five pairs are the action, the query id and the three parameters. Order index 0
    // removes orderbyindex from the request, while the direction is still sent.
    EXPECT_EQ(client.Pairs(1).mid(5), QStringList({u"ascending=0"_s, u"limit=0;25"_s}));
    // Reset drops order, direction and limit but keeps the query id, as the two remaining pairs
    // show.
    query.Reset();
    query.SetParams(nullptr);
    client.Replies.push_back(ResultXml({u"a"_s}, {}));
    query.Execute();
    EXPECT_EQ(client.Pairs(2), QStringList({u"action=3"_s, u"query=78"_s}));
    // Choosing an order column brings the direction back as ascending, so the false set before
    // Reset is forgotten.
    query.SetOrderByColumn(12);
    query.SetIndexColumn(3);
    TMemoryStream raw;
    client.Replies.push_back("raw,csv");
    query.ExecuteTo(raw);
    EXPECT_EQ(client.Pairs(3).mid(2),
              QStringList({u"ascending=1"_s, u"orderbycol=12"_s, u"csv="_s, u"indexcol=3"_s}));
    EXPECT_EQ(raw.Bytes(), QByteArray("raw,csv"));
    EXPECT_EQ(query.Result().GetColumnCount(), 1); // untouched by the export run
}

TEST(SelectQuery, HandlersRunAroundASuccessfulRunOnly)
{
    RecordingClient client;
    TSelectQuery query;
    QStringList calls;
    query.OnBeforeExecute = [&](TSelectQuery&) { calls.append(u"before"_s); };
    query.OnAfterExecute = [&](TSelectQuery&) { calls.append(u"after"_s); };
    client.Replies.push_back(ResultXml({u"a"_s}, {{u"1"_s}}));
    query.Execute();
    // This reply has no columns and is refused. The handler before the run has already been called
    // by then; the one after it must not be.
    client.Replies.push_back("<select/>");
    EXPECT_THROW(query.Execute(), EInvalidResponse);
    EXPECT_EQ(calls, QStringList({u"before"_s, u"after"_s, u"before"_s}));
}

TEST(SelectResult, XmlRoundTripWithAwkwardValues)
{
    const QString awkward = u"Zażółć & \"gęślą\" <jaźń>\r\nnext\ttab"_s;
    const QByteArray xml =
        ResultXml({u"Nazwa <1>"_s, u"Kwota"_s}, {{awkward, u"1.5"_s}, {u""_s, u""_s}});
    EXPECT_TRUE(XmllintAccepts(xml));
    TSelectResult result;
    ASSERT_TRUE(result.LoadFromText(xml));
    EXPECT_EQ(result.GetColumnAlias(0), u"Nazwa <1>"_s);
    EXPECT_EQ(result.GetColumnType(1), 6u);
    // Stops the test on a wrong count, since the lines below use the records through their
    // pointers.
    ASSERT_EQ(result.GetRecordCount(), 2);
    EXPECT_EQ(result.GetRecord(0)->Value(0), awkward);
    EXPECT_TRUE(result.GetRecord(1)->GetField(1).IsEmpty());
    // The alias is matched without regard to case.
    EXPECT_EQ(result.GetRecord(0)->FindFieldByAlias(u"KWOTA"_s).GetAsDouble(), 1.5);
    // The search takes a column id, not a position: id 2 is the second column. An unknown id finds
    // nothing.
    EXPECT_EQ(result.FindRecord(2, u"1.5"_s), result.GetRecord(0));
    EXPECT_EQ(result.FindRecord(9, u"1.5"_s), nullptr);
    // A position past the last column gives the alias 0 and type 0 instead of an error.
    EXPECT_EQ(result.GetColumnAlias(5), u"0"_s);
    EXPECT_EQ(result.GetColumnType(5), 0u);
    EXPECT_EQ(result.GetRecord(0)->GetField(1).GetColumnId(), 2u);
}

TEST(SelectResult, MalformedRepliesFailAndKeepWhatWasRead)
{
    const QByteArray wide =
        "<select><columns><column symbol=\"1\" alias=\"a\"/><column symbol=\"2\" alias=\"b\"/>"
        "</columns><record><fld value=\"1\"/><fld value=\"2\"/></record>"
        "<record><fld value=\"1\"/><fld value=\"2\"/><fld value=\"3\"/></record></select>";
    TSelectResult result;
    // The second record has three fields for two columns, so loading fails, yet both records stay
    // in the result. The missing type attribute is no error and reads as 0.
    EXPECT_FALSE(result.LoadFromText(wide));
    EXPECT_EQ(result.GetRecordCount(), 2);
    EXPECT_EQ(result.GetColumnType(0), 0u);
    // In turn: a record before any column, an empty column list, a column without alias, a field
    // without value, plain text and nothing at all.
    for (const char* bad : {"<select><record/></select>", "<select><columns/></select>",
                            "<select><columns><column symbol=\"1\"/></columns></select>",
                            "<select><columns><column symbol=\"1\" alias=\"a\"/></columns>"
                            "<record><fld/></record></select>",
                            "not xml", ""}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(result.LoadFromText(bad));
    }
    QByteArray text = "<select/>";
    TMemoryStream buffer(text);
    try {
        // Loading from a stream throws where loading from text returns false.
        result.LoadFromStream(buffer);
        FAIL();
    } catch (const EInvalidResponse& e) {
        EXPECT_EQ(e.Message(), u"Nieprawidłowa odpowiedź serwera."_s);
    }
}

TEST(SelectResult, LoadFromListsChecksTheShapeAndCompletesLineEnds)
{
    TSelectQueryData data;
    data.ColumnIds = {"1", "2"};
    data.Aliases = {u"Opis"_s.toUtf8(), "Ile"};
    data.Types = {"6", "2"};
    data.Values = {"a\nb\r", "1\n2", "x", "3", "y"};
    TSelectResult result;
    // Five values do not fill rows of two columns. After one is removed, four make two records,
    // filled row by row.
    EXPECT_THROW(result.LoadFromLists(data), EInvalidResponse);
    data.Values.removeLast();
    result.LoadFromLists(data);
    // In the type 6 column a lone LF or CR becomes CR LF. The type 2 value next to it keeps its
    // bare LF.
    EXPECT_EQ(result.GetRecord(0)->Value(0), u"a\r\nb\r\n"_s);
    EXPECT_EQ(result.GetRecord(0)->Value(1), u"1\n2"_s);
    TSelectQueryData empty;
    EXPECT_THROW(result.LoadFromLists(empty), EInvalidResponse);
    // The refused empty data leaves the two records loaded before in place.
    EXPECT_EQ(result.GetRecordCount(), 2);
}

TEST(SelectResult, SortMatchesThePlainPartitionIncludingEqualRows)
{
    for (const int type : {2, 5, 6, 8, 0}) {
        for (const bool ascending : {true, false}) {
            SCOPED_TRACE(type * 10 + ascending);
            TSelectResult result;
            result.InsertColumn(0, 1, std::uint32_t(type), u"key"_s);
            result.InsertColumn(1, 2, 6, u"row"_s);
            // A fixed seed gives the same rows on every run; the unsigned arithmetic wraps by
            // rule.
            std::uint32_t seed = 7;
            for (int i = 0; i < 300; ++i) {
                seed = seed * 1103515245u + 12345u;
                // 300 rows share at most 17 keys, so some key occurs at least 18 times and equal
                // rows are really tested. In type 8 columns, key 0 stands for an empty date.
                const int k = int(seed >> 16) % 17;
                TSelectRecord* r = result.AddRecord();
                r->AddField(type == 8
                                ? (k == 0 ? QString() : u"2024-01-%1"_s.arg(k, 2, 10, QChar(u'0')))
                                : QString::number(k * 1.5));
                r->AddField(QString::number(i));
            }
            // The order is copied before sorting, so both sorts start from the same rows.
            std::vector<TSelectRecord*> expected;
            for (int i = 0; i < result.GetRecordCount(); ++i)
                expected.push_back(result.GetRecord(i));
            result.SortByColumn(1, ascending);
            ReferenceQuickSort(result, expected, 0, int(expected.size()) - 1);
            // Compares record pointers, not keys, so swapped rows with equal keys count as a
            // difference.
            for (std::size_t i = 0; i < expected.size(); ++i)
                ASSERT_EQ(result.GetRecord(int(i)), expected[i]) << i;
        }
    }
}

TEST(SelectResult, SortEdges)
{
    TSelectResult result;
    result.InsertColumn(0, 1, 8, u"date"_s);
    for (const QString& d : {u""_s, u"2024-01-02"_s, u"2024-01-01"_s})
        result.AddRecord()->AddField(d);
    result.SortByColumn(1, false);
    // In descending order the empty date comes last, after the real ones.
    EXPECT_EQ(Column(result, 0), QStringList({u"2024-01-02"_s, u"2024-01-01"_s, u""_s}));
    // There is no column with id 9: the sort index becomes -1 and the rows keep their order.
    result.SortByColumn(9, true);
    EXPECT_EQ(result.SortColumnIndex(), -1);
    EXPECT_EQ(Column(result, 0), QStringList({u"2024-01-02"_s, u"2024-01-01"_s, u""_s}));
}

TEST(SelectResult, InsertingColumnsWidensEveryRecord)
{
    TSelectResult result;
    result.InsertColumn(0, 10, 6, u"a"_s);
    result.AddRecord()->AddField(u"x"_s);
    EXPECT_EQ(result.InsertColumn(1, 20, 2, u"b"_s), 1);
    // Column 5 goes to position 0 and pushes 10 to position 1, which is where x is found below.
    EXPECT_EQ(result.InsertColumnBefore(10, 5, 2, u"c"_s), 1);
    // No column has id 99, so 0 is returned and nothing is added; the field count stays 3.
    EXPECT_EQ(result.InsertColumnAfter(99, 6, 2, u"d"_s), 0);
    EXPECT_EQ(result.GetRecord(0)->GetFieldCount(), 3);
    EXPECT_EQ(result.GetRecord(0)->Value(1), u"x"_s);
    result.GetRecord(0)->SetValue(0, u"ąę"_s);
    EXPECT_EQ(result.GetRecord(0)->Value(1), u"x"_s);
    EXPECT_EQ(result.GetRecord(0)->FindField(10).Value(), u"x"_s);
    EXPECT_EQ(result.GetRecord(0)->GetIndex(), 0);
}
