// Opening and sorting a 50,000-row, 15-column query result. Each run is a process of its own
// (FreshProcess.h), forked after the input was made; freeing the result is not part of a figure.
#include "FreshProcess.h"

#include "DataObject.h"
#include "SelectQuery.h"
#include "XML.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

constexpr int kRows = 50000;
constexpr int kColumns = 15;
constexpr std::uint32_t kTextColumn = 2;   // column id of the customer names (type 6)
constexpr std::uint32_t kAmountColumn = 5; // column id of the gross amounts (type 5)

// Builds the result as flat lists: one id, alias and type per column, and the values row by row,
// so the cell at row r and column c is Values[r * 15 + c].
TSelectQueryData MakeLists()
{
    static const char* const kNames[] = {"Kowalski",  "Nowak",    "Wiśniewski",  "Wójcik",
                                         "Kowalczyk", "Kamiński", "Lewandowski", "Zieliński",
                                         "Szymański", "Woźniak",  "Dąbrowski",   "Kozłowski"};
    // Indexed from 0 while column ids start at 1: id 2 is kTypes[1], a text, and id 5 is
    // kTypes[4], an amount. Changing the order here means changing kTextColumn and kAmountColumn
    // too.
    static const int kTypes[kColumns] = {3, 6, 8, 6, 5, 5, 5, 2, 6, 10, 7, 4, 6, 1, 6};
    TSelectQueryData data;
    for (int c = 0; c < kColumns; ++c) {
        data.ColumnIds.append(QByteArray::number(c + 1));
        data.Aliases.append("Kolumna " + QByteArray::number(c + 1));
        data.Types.append(QByteArray::number(kTypes[c]));
    }
    // The fixed seed gives the same rows in every run, which keeps figures comparable.
    std::mt19937 random(42);
    data.Values.reserve(qsizetype(kRows) * kColumns);
    for (int r = 0; r < kRows; ++r) {
        // One number feeds the whole row. Text cells shift it by the column and so vary across a
        // row, while the amount columns 5, 6, 7 and 12 hold the same value.
        const auto n = random();
        for (int c = 0; c < kColumns; ++c) {
            switch (kTypes[c]) {
            case 6:
            case 10:
                // The & and < have to be escaped in XML, so the XML cases cover that work too. At
                // most 12 * 977 = 11,724 different texts fit a column, so the text sort meets many
                // equal keys among its 50,000 rows.
                data.Values.append(QByteArray(kNames[(n >> c) % 12]) + " & syn <" +
                                   QByteArray::number(r % 977) + ">");
                break;
            case 5:
            case 4:
                // Spans -20000.00 to 79999.99, negatives included: a remainder of 1234567 gives
                // "-7654.330000".
                data.Values.append(
                    QByteArray::number(double(n % 10000000) / 100.0 - 20000.0, 'f', 6));
                break;
            case 8:
                // Days stop at 28, so every month gets a valid date; the padding keeps two digits,
                // as in "2024-03-05".
                data.Values.append("2024-" + QByteArray::number(1 + n % 12).rightJustified(2, '0') +
                                   "-" +
                                   QByteArray::number(1 + (n >> 4) % 28).rightJustified(2, '0'));
                break;
            case 7:
                data.Values.append(
                    "2024-03-01 12:" + QByteArray::number(n % 60).rightJustified(2, '0') + ":00");
                break;
            default:
                data.Values.append(QByteArray::number(r * 7 + c));
            }
        }
    }
    return data;
}

const TSelectQueryData& Lists()
{
    static const TSelectQueryData data = MakeLists();
    return data;
}

const QByteArray& Xml()
{
    // The text comes from the result's own writer, so the loader reads the form SaveToStrings
    // produces.
    static const QByteArray text = [] {
        TSelectResult result;
        result.LoadFromLists(Lists());
        QByteArrayList lines;
        result.SaveToStrings(lines);
        return LinesToText(lines);
    }();
    return text;
}

void OpenFromXml(benchmark::State& state)
{
    const QByteArray& text = Xml();
    bench::RunFresh(state, [&text](bench::FreshCase& c) {
        TSelectResult result;
        c.Start();
        const bool loaded = result.LoadFromText(text);
        c.Stop();
        // Checked after the clock stops, so the check adds nothing to the figure.
        if (!loaded || result.GetRecordCount() != kRows)
            c.Fail("not loaded");
    });
    state.counters["MiB"] = double(text.size()) / (1 << 20);
}

// The XML kit's share of opening: parsing the same text into its element tree.
void ParseXmlOnly(benchmark::State& state)
{
    const QByteArray& text = Xml();
    bench::RunFresh(state, [&text](bench::FreshCase& c) {
        XML document;
        c.Start();
        const bool parsed =
            document.Parse(std::string_view(text.constData(), std::size_t(text.size()))).Ok();
        c.Stop();
        if (!parsed)
            c.Fail("not parsed");
    });
}

void OpenFromLists(benchmark::State& state)
{
    // Makes the lists in the parent, before the fork. Without this call the child would build them
    // inside the timed section, where Lists() is called again.
    Lists();
    bench::RunFresh(state, [](bench::FreshCase& c) {
        TSelectResult result;
        c.Start();
        result.LoadFromLists(Lists());
        c.Stop();
        if (result.GetRecordCount() != kRows)
            c.Fail("not loaded");
    });
}

// Sorts a freshly opened result by column; with again, sorts it the other way round first and
// times sorting it back.
void SortBy(benchmark::State& state, std::uint32_t column, bool again)
{
    Lists();
    bench::RunFresh(state, [column, again](bench::FreshCase& c) {
        TSelectResult result;
        result.LoadFromLists(Lists());
        // This untimed sort passes true and the timed one below then passes false, starting from
        // ordered rows. Without again, the timed sort passes true and starts from the generated
        // order.
        if (again)
            result.SortByColumn(column, true);
        c.Start();
        result.SortByColumn(column, !again);
        c.Stop();
        if (result.GetRecordCount() != kRows)
            c.Fail("rows lost");
    });
}

void SortByText(benchmark::State& state)
{
    SortBy(state, kTextColumn, false);
}

void SortByAmount(benchmark::State& state)
{
    SortBy(state, kAmountColumn, false);
}

void SortByAmountDescendingAgain(benchmark::State& state)
{
    SortBy(state, kAmountColumn, true);
}

} // namespace

BENCHMARK(OpenFromXml)->Apply(bench::InFreshProcesses);
BENCHMARK(ParseXmlOnly)->Apply(bench::InFreshProcesses);
BENCHMARK(OpenFromLists)->Apply(bench::InFreshProcesses);
BENCHMARK(SortByText)->Apply(bench::InFreshProcesses);
BENCHMARK(SortByAmount)->Apply(bench::InFreshProcesses);
BENCHMARK(SortByAmountDescendingAgain)->Apply(bench::InFreshProcesses);
