// Opening and sorting a 50,000-row, 15-column query result.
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

TSelectQueryData MakeLists()
{
    static const char* const kNames[] = {"Kowalski", "Nowak", "Wiśniewski", "Wójcik",
                                         "Kowalczyk", "Kamiński", "Lewandowski", "Zieliński",
                                         "Szymański", "Woźniak", "Dąbrowski", "Kozłowski"};
    static const int kTypes[kColumns] = {3, 6, 8, 6, 5, 5, 5, 2, 6, 10, 7, 4, 6, 1, 6};
    TSelectQueryData data;
    for (int c = 0; c < kColumns; ++c) {
        data.ColumnIds.append(QByteArray::number(c + 1));
        data.Aliases.append("Kolumna " + QByteArray::number(c + 1));
        data.Types.append(QByteArray::number(kTypes[c]));
    }
    std::mt19937 random(42);
    data.Values.reserve(qsizetype(kRows) * kColumns);
    for (int r = 0; r < kRows; ++r) {
        const auto n = random();
        for (int c = 0; c < kColumns; ++c) {
            switch (kTypes[c]) {
            case 6: case 10:
                data.Values.append(QByteArray(kNames[(n >> c) % 12]) + " & syn <" +
                                   QByteArray::number(r % 977) + ">");
                break;
            case 5: case 4:
                data.Values.append(QByteArray::number(double(n % 10000000) / 100.0 - 20000.0, 'f', 6));
                break;
            case 8:
                data.Values.append("2024-" + QByteArray::number(1 + n % 12).rightJustified(2, '0') +
                                   "-" + QByteArray::number(1 + (n >> 4) % 28).rightJustified(2, '0'));
                break;
            case 7:
                data.Values.append("2024-03-01 12:" + QByteArray::number(n % 60).rightJustified(2, '0') + ":00");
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
    for (auto _ : state) {
        TSelectResult result;
        if (!result.LoadFromText(text) || result.GetRecordCount() != kRows)
            state.SkipWithError("not loaded");
        benchmark::DoNotOptimize(result);
    }
    state.counters["MiB"] = double(text.size()) / (1 << 20);
}

// The XML kit's share of opening: parsing the same text into its element tree.
void ParseXmlOnly(benchmark::State& state)
{
    const QByteArray& text = Xml();
    for (auto _ : state) {
        XML document;
        benchmark::DoNotOptimize(document.Parse(std::string_view(text.constData(), std::size_t(text.size()))));
    }
}

void OpenFromLists(benchmark::State& state)
{
    for (auto _ : state) {
        TSelectResult result;
        result.LoadFromLists(Lists());
        benchmark::DoNotOptimize(result);
    }
}

void SortBy(benchmark::State& state, std::uint32_t column)
{
    TSelectResult result;
    for (auto _ : state) {
        state.PauseTiming();
        result.LoadFromLists(Lists());
        state.ResumeTiming();
        result.SortByColumn(column, true);
    }
}

void SortByText(benchmark::State& state)
{
    SortBy(state, kTextColumn);
}

void SortByAmount(benchmark::State& state)
{
    SortBy(state, kAmountColumn);
}

void SortByAmountDescendingAgain(benchmark::State& state)
{
    TSelectResult result;
    result.LoadFromLists(Lists());
    result.SortByColumn(kAmountColumn, true);
    bool ascending = false;
    for (auto _ : state) {
        result.SortByColumn(kAmountColumn, ascending);
        ascending = !ascending;
    }
}

} // namespace

BENCHMARK(OpenFromXml)->Unit(benchmark::kMillisecond);
BENCHMARK(ParseXmlOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenFromLists)->Unit(benchmark::kMillisecond);
BENCHMARK(SortByText)->Unit(benchmark::kMillisecond);
BENCHMARK(SortByAmount)->Unit(benchmark::kMillisecond);
BENCHMARK(SortByAmountDescendingAgain)->Unit(benchmark::kMillisecond);
