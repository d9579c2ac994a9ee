// The result grid over 50,000 rows of 15 columns: loading (display texts, header filters, sums),
// a header click that sorts, a filter by one value, and the sums of every row selected.
#include "GridFilterBinding.h"
#include "ListHeaderMultifilterWnd.h"
#include "ListMultifilterPickerWnd.h"
#include "ScriptedUi.h"
#include "SelectQuery.h"
#include "SelectResultGrid.h"
#include "SelectResultModel.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <random>

using namespace Qt::StringLiterals;

namespace {

constexpr int kRows = 50000;

// Columns are addressed by Id from here on, not by position: 1 is the row key, 3 is filtered, and
// 7, 2 and 8 are sorted.
struct Column
{
    int Id;
    int Type;
    const char16_t* Caption;
};
// Key, texts, amounts, dates, numbers, a flag, a note: what a contractor or book list holds.
constexpr Column kColumns[] = {
    {1, 2, u"Id"},      {2, 6, u"Nazwa"},   {3, 6, u"Miasto"},   {4, 6, u"NIP"},
    {5, 5, u"Netto"},   {6, 5, u"VAT"},     {7, 5, u"Brutto"},   {8, 8, u"Data"},
    {9, 8, u"Termin"},  {10, 4, u"Kurs"},   {11, 2, u"Pozycje"}, {12, 1, u"Zapłacono"},
    {13, 10, u"Uwagi"}, {14, 7, u"Zmiana"}, {15, 6, u"Numer"},
};

std::unique_ptr<TSelectQuery> MakeRows()
{
    auto query = std::make_unique<TSelectQuery>();
    TSelectResult& result = query->Result();
    for (std::size_t c = 0; c < std::size(kColumns); ++c)
        result.InsertColumn(int(c), std::uint32_t(kColumns[c].Id), std::uint32_t(kColumns[c].Type),
                            QString::fromUtf16(kColumns[c].Caption));
    // The fixed seed gives the same rows in every run, so timings can be compared. Adding,
    // removing or reordering a draw below changes all the data after it.
    std::mt19937 random(12345);
    const QString cities[] = {u"Warszawa"_s, u"Kraków"_s,  u"Łódź"_s,     u"Gdańsk"_s,
                              u"Poznań"_s,   u"Wrocław"_s, u"Szczecin"_s, u"Lublin"_s};
    for (int r = 0; r < kRows; ++r) {
        TSelectRecord* record = result.AddRecord();
        const std::int64_t net = std::int64_t(random() % 10000000);
        // Whole cents, with the fraction dropped: net 12345 gives 283935 / 100 = 2839, shown as
        // 123.45 and 28.39, with a gross of 151.84.
        const std::int64_t vat = net * 23 / 100;
        // The padding keeps two decimals: 1205 becomes 12.05, not 12.5. It holds for amounts of
        // zero or more, as a negative remainder would carry its own sign.
        const auto amount = [](std::int64_t cents) {
            return QString::number(cents / 100) + u'.' +
                   QString::number(cents % 100).rightJustified(2, u'0');
        };
        // Days stop at 28, so the date exists in whichever month is drawn.
        const int day = int(random() % 28) + 1;
        const int month = int(random() % 12) + 1;
        const QString date =
            u"2025-%1-%2"_s.arg(month, 2, 10, QChar(u'0')).arg(day, 2, 10, QChar(u'0'));
        // Fields are matched to columns by position, so this list must keep the order and length
        // of kColumns.
        const QStringList values = {
            QString::number(r + 1),
            u"Kontrahent %1 sp. z o.o."_s.arg(random() % 20000),
            cities[random() % std::size(cities)],
            QString::number(1000000000 + random() % 899999999),
            amount(net),
            amount(vat),
            amount(net + vat),
            date,
            date,
            QString::number(4.0 + double(random() % 10000) / 10000.0, 'f', 4),
            QString::number(random() % 50),
            QString::number(random() % 2),
            (r % 10 == 0) ? u"pierwsza linia\r\ndruga linia"_s : u"uwagi"_s,
            date + u" 12:30:00"_s,
            u"FA/%1/2025"_s.arg(r + 1),
        };
        for (const QString& v : values)
            record->AddField(v);
    }
    return query;
}

// The header filters are the list windows' header multi-value windows.
std::unique_ptr<TListFilterWindow> HeaderFilter(UiServices& ui)
{
    // One picker serves the header filters of every grid here, and being static it outlives the
    // grids made inside the benchmarks.
    static TListMultifilterPickerWnd picker;
    return MakeHeaderFilter(picker, ui);
}

// Member order matters: Grid is built on Ui and points at the rows Query owns, and Model is built
// on Grid, so destruction in reverse order takes the users down first.
struct GridSetUp
{
    ScriptedUi Ui;
    std::unique_ptr<TSelectQuery> Query = MakeRows();
    SelectResultGrid Grid{Ui};
    SelectResultModel Model{Grid};

    GridSetUp()
    {
        Grid.Query = Query.get();
        Grid.KeyColumnId = 1;
        Grid.LocalSort = true;
        Grid.HeaderFiltersEnabled = true;
        // The lambda holds this, so the object must stay where it was made; Shared keeps it in a
        // static.
        Grid.CreateHeaderFilter = [this] { return HeaderFilter(Ui); };
        Grid.SumsVisible = true;
        Grid.AlignByType = true;
        Grid.FillColumnDecimals(2, 14);
        Grid.LoadResult();
    }
};

// Built on the first call, which the cases make before their timed loop. They share the grid, so
// the filter and selection cases undo their change after each pass, while a sort order stays.
GridSetUp& Shared()
{
    static GridSetUp setUp;
    return setUp;
}

void BM_LoadIntoGrid(benchmark::State& state)
{
    ScriptedUi ui;
    // The generated rows hold no empty dates, so a load leaves them as they were: one set serves
    // every iteration.
    const auto query = MakeRows();
    for (auto _ : state) {
        // Only LoadResult is timed; building the grid and tearing it down stay outside the clock.
        state.PauseTiming();
        auto grid = std::make_unique<SelectResultGrid>(ui);
        auto model = std::make_unique<SelectResultModel>(*grid);
        grid->Query = query.get();
        grid->KeyColumnId = 1;
        grid->LocalSort = true;
        grid->HeaderFiltersEnabled = true;
        grid->CreateHeaderFilter = [&ui] { return HeaderFilter(ui); };
        grid->SumsVisible = true;
        grid->AlignByType = true;
        grid->FillColumnDecimals(2, 14);
        state.ResumeTiming();
        grid->LoadResult();
        benchmark::DoNotOptimize(model->rowCount());
        state.PauseTiming();
        // The model goes before the grid it was built on.
        model.reset();
        grid.reset();
        state.ResumeTiming();
    }
}

void BM_SortByHeaderClick(benchmark::State& state)
{
    GridSetUp& s = Shared();
    const int columnId = int(state.range(0));
    // After the first click on a column, each pass reverses rows already sorted by it, so the time
    // covers both directions.
    for (auto _ : state) {
        s.Grid.SortByColumn(columnId); // another column sorts ascending, the same one reverses
        benchmark::DoNotOptimize(s.Grid.RowRecord(0));
    }
}

void BM_FilterByValue(benchmark::State& state)
{
    GridSetUp& s = Shared();
    // The reference casts throw std::bad_cast if column 3 has another kind of filter, rather than
    // timing the wrong thing.
    auto& header = dynamic_cast<TListHeaderMultifilterWnd&>(
        dynamic_cast<GridFilterBinding&>(*s.Grid.HeaderFilterFor(3)).Window());
    for (auto _ : state) {
        // Only one value ticked, as the picker leaves it.
        header.ClearValue();
        // One city of eight, so about 6,250 of the 50,000 rows stay.
        header.SetValue(u"Łódź"_s);
        benchmark::DoNotOptimize(s.Grid.RowCount());
        state.PauseTiming();
        // Ticks all values again off the clock, so the next pass filters the full grid.
        header.Values.CheckAll();
        header.Values.SplitByState();
        header.FireChange();
        state.ResumeTiming();
    }
}

void BM_SumAllSelectedRows(benchmark::State& state)
{
    GridSetUp& s = Shared();
    for (auto _ : state) {
        s.Grid.SelectAll(); // sums every currency column over the selected rows
        benchmark::DoNotOptimize(s.Grid.SumCells.front().Text);
        state.PauseTiming();
        // Without this, the next SelectAll would start from rows already selected.
        s.Grid.ClearSelection();
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(BM_LoadIntoGrid)->Unit(benchmark::kMillisecond);
// An amount, a text and a date column; each differs from the one before, so its first click sorts
// ascending.
BENCHMARK(BM_SortByHeaderClick)->Arg(7)->Arg(2)->Arg(8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FilterByValue)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SumAllSelectedRows)->Unit(benchmark::kMillisecond);
