// The JPK_V7 record picker over 50,000 VAT records of one book: the rows built and shown, then a
// click on a column title that sorts them in the grid.
#include "JpkV7Ledger.h"
#include "JpkV7SelectVatRecordsWnd.h"
#include "ScriptedUi.h"
#include "SelectResultFrame.h"
#include "SelectResultGrid.h"
#include "WindowsTestSupport.h"

#include <benchmark/benchmark.h>

#include <memory>

using namespace Lgdataspace;

namespace {

constexpr int kRecords = 50000;

struct Ledger
{
    Ledger()
    {
        UseLedgerFactory();
        book.Year.SetValue(2027);
        const char* names[] = {"Hurtownia Zbyt Sp. z o.o.", "Łódzka Spółdzielnia", "Anna Nowak"};
        // Values repeat on short cycles: 977 amounts, 12 months, 28 days (so each date exists in
        // every month) and three names. Record i = 1000 gets the amount 123, month 5, day 21 and
        // the second name.
        for (int i = 0; i < kRecords; ++i) {
            TVatRecord& record =
                AddJpkV7Entry(book, {.Lines = {{double(100 + i % 977), 23, 23}, {50, 4, 8}},
                                     .Month = 1 + i % 12,
                                     .Day = 1 + i % 28,
                                     .Name = names[i % 3]});
            record.SetId(std::uint32_t(i + 1));
            records.Add(&record);
        }
    }
    TBook book;
    // Holds pointers to the entries added to book, so book must outlive it: being declared first,
    // book is destroyed last.
    BorrowingContainer<TVatRecord> records;
};

Ledger& Shared()
{
    // Built at the first call, which both benchmarks make before their timed loops, so creating
    // the records is not measured.
    static Ledger ledger;
    return ledger;
}

void OpenPicker(benchmark::State& state)
{
    Ledger& ledger = Shared();
    ScriptedUi ui;
    FakePrinting printing;
    TJpkV7SelectVatRecordsWnd picker(ui, printing);
    for (auto _ : state) {
        picker.SetEntries(&ledger.records);
        picker.FillResult();
        picker.ReloadResults();
        benchmark::DoNotOptimize(picker.SelectResultFrame->Grid().RowCount());
    }
}
BENCHMARK(OpenPicker)->Unit(benchmark::kMillisecond);

void SortPicker(benchmark::State& state)
{
    Ledger& ledger = Shared();
    ScriptedUi ui;
    FakePrinting printing;
    TJpkV7SelectVatRecordsWnd picker(ui, printing);
    picker.SetEntries(&ledger.records);
    picker.FillResult();
    picker.ReloadResults();
    SelectResultGrid& grid = picker.SelectResultFrame->Grid();
    int column = 202;
    for (auto _ : state) {
        grid.SortByColumn(column);
        // Switching columns keeps a pass from sorting rows that the pass before has just put in
        // that same order.
        column = column == 202 ? 1190 : 202; // contractor's name, then net amount
    }
}
BENCHMARK(SortPicker)->Unit(benchmark::kMillisecond);

} // namespace
