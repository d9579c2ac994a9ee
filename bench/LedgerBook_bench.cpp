// A year's book of many entries, each with a VAT record: filling it, computing every month's
// figures and year-to-date figures, every entry's year-to-date figures, one plain read of the
// entries for comparison, and copying the book into a new year.
#include "Book.h"
#include "BookFigures.h"
#include "LgDataObjectFactory.h"

#include <benchmark/benchmark.h>

#include <map>

using namespace Lgdataspace;

namespace {

std::unique_ptr<TBook> MakeBook(int entries)
{
    RegisterDataObjectFactory(LgDataObjectFactory());
    SetDefaultDataObjectFactory(LgDataObjectFactory());
    auto book = std::make_unique<TBook>();
    book->Year.SetValue(2025);
    for (int i = 0; i < book->Months->GetCount(); ++i)
        book->Months->GetItem(i)->Status.SetValue(TBookMonth::Closed);
    const int accounts[] = {Sales, OtherRevenue,  GoodsPurchase, SideCosts,
                            Wages, OtherExpenses, ResearchCosts};
    for (int n = 0; n < entries; ++n) {
        // Integer division keeps the index between 0 and 11 and the months about equally full: of
        // 100,000 entries, number 8333 falls in month 0 and 8334 in month 1.
        TBookMonth* month = book->Months->GetItem(n * 12 / entries);
        TBookItem* item = month->Items->CreateItem();
        item->Account.SetValue(std::uint32_t(accounts[n % 7]));
        item->Amount.SetValue(Currency::FromRaw(std::int64_t(n % 9973) * 1234 + 5));
        // Set on every 101st entry; as 101 and 7 share no factor, the flag falls on each of the
        // seven accounts in turn.
        item->Investment.SetValue(n % 101 == 0);
        // Remainder 3 is also the index of SideCosts in accounts, so the flag is set on exactly
        // the side cost entries.
        item->SkipFromHealth.SetValue(n % 7 == 3);
        TVatItem* line = item->VatRecordObject->Items->CreateItem();
        line->NetValue.SetValue(item->Amount.GetValue());
        line->TaxRate.SetValue(n % 3 == 0 ? 8.0 : 23.0);
        // Works from the net value and the rate, so it has to come after both are set.
        line->Recalculate(TVatItem::FromNet);
    }
    book->Months->RenumberAll();
    return book;
}

// Makes the book of each size once and shares it between the benchmarks, so none of them may
// change it. The first request for a size inserts an empty pointer, which is then filled.
TBook& SharedBook(int entries)
{
    static std::map<int, std::unique_ptr<TBook>> books;
    auto& book = books[entries];
    if (!book)
        book = MakeBook(entries);
    return *book;
}

void FillBook(benchmark::State& state)
{
    for (auto _ : state) {
        auto book = MakeBook(int(state.range(0)));
        benchmark::DoNotOptimize(book.get());
        // Destroying the book is left out of the time; without the explicit reset it would happen
        // at the end of the scope, with the clock running.
        state.PauseTiming();
        book.reset();
        state.ResumeTiming();
    }
    state.SetComplexityN(state.range(0));
}

// What a month summary reads of every month: its columns, VAT totals and year-to-date figures.
Currency MonthSummaryFigures(const TBook& book)
{
    // The sum has no meaning of its own: it uses every figure, so that the caller can hand one
    // value to DoNotOptimize and the calls are not dropped as unused.
    Currency sum;
    for (int i = 0; i < book.Months->GetCount(); ++i) {
        const TBookMonth& month = *book.Months->GetItem(i);
        sum += month.GetTotalRevenue() + month.GetCumulativeIncome() +
               month.GetCumulativeTotalCosts() + month.Items->GetVatTotal() +
               month.Items->GetVatGrossTotal();
    }
    return sum;
}

void ComputeAllMonths(benchmark::State& state)
{
    TBook& book = SharedBook(int(state.range(0)));
    for (auto _ : state) {
        // Made inside the loop so that each pass pays for working out the figures and none are
        // carried over from the pass before.
        const TBookFiguresScope figures(*book.Months);
        benchmark::DoNotOptimize(MonthSummaryFigures(book));
    }
    state.SetComplexityN(state.range(0));
}

// The same without frozen figures: each month's year-to-date figures walk the earlier months.
void ComputeAllMonthsUnfrozen(benchmark::State& state)
{
    TBook& book = SharedBook(int(state.range(0)));
    // No scope is opened here, the only difference from ComputeAllMonths, so the gap between the
    // two times is what freezing saves.
    for (auto _ : state)
        benchmark::DoNotOptimize(MonthSummaryFigures(book));
    state.SetComplexityN(state.range(0));
}

// What the book printout shows: every entry's year-to-date revenue and expenses.
void CumulativeOfEveryEntry(benchmark::State& state)
{
    TBook& book = SharedBook(int(state.range(0)));
    for (auto _ : state) {
        const TBookFiguresScope figures(*book.Months);
        Currency sum;
        for (int i = 0; i < book.Months->GetCount(); ++i) {
            const TBookItemsList& items = *book.Months->GetItem(i)->Items;
            // With 100,000 entries this makes 200,000 calls, so the cost of a single call decides
            // the time.
            for (int j = 0; j < items.GetCount(); ++j)
                sum += items.GetItem(j)->GetCumulativeTotalRevenue() +
                       items.GetItem(j)->GetCumulativeTotalExpenses();
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetComplexityN(state.range(0));
}

// The floor of the two above: one plain pass reading every entry's amount and its VAT lines'
// tax, nothing kept.
void ReadEveryEntryOnce(benchmark::State& state)
{
    TBook& book = SharedBook(int(state.range(0)));
    for (auto _ : state) {
        Currency sum;
        for (int i = 0; i < book.Months->GetCount(); ++i) {
            const TBookItemsList& items = *book.Months->GetItem(i)->Items;
            for (int j = 0; j < items.GetCount(); ++j) {
                const TBookItem& item = *items.GetItem(j);
                sum += item.Amount.GetValue() + item.VatRecordObject->Items->GetTaxTotal();
            }
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetComplexityN(state.range(0));
}

void CopyAsNewBook(benchmark::State& state)
{
    TBook& book = SharedBook(int(state.range(0)));
    for (auto _ : state) {
        // Creating the empty book belongs to the timed work; only its deletion is left out.
        auto copy = std::make_unique<TBook>();
        copy->CopyAsNewBook(book);
        benchmark::DoNotOptimize(copy.get());
        state.PauseTiming();
        copy.reset();
        state.ResumeTiming();
    }
    state.SetComplexityN(state.range(0));
}

} // namespace

// Complexity fits a growth curve to the times against the N each benchmark sets. From 10,000 to
// 100,000 entries linear work takes about ten times as long and quadratic work about a hundred.
BENCHMARK(FillBook)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(ComputeAllMonths)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(ComputeAllMonthsUnfrozen)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();
BENCHMARK(CumulativeOfEveryEntry)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();
BENCHMARK(ReadEveryEntryOnce)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(CopyAsNewBook)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();
