// A year's lump-sum record of many entries at several rates: every month's totals and totals
// to date, every entry's running total, and the tax of the year, each read as the program reads
// them (from figures frozen in one pass over the entries), and one plain read of the entries for
// comparison. Each grows linearly with the entries.
#include "EwBook.h"
#include "LgDataObjectFactory.h"

#include <benchmark/benchmark.h>

#include <iterator>
#include <map>

using namespace Lgdataspace;

namespace {

std::unique_ptr<TEwBook> MakeRecord(int entries)
{
    RegisterDataObjectFactory(LgDataObjectFactory());
    SetDefaultDataObjectFactory(LgDataObjectFactory());
    auto book = std::make_unique<TEwBook>();
    book->Year.SetValue(2026);
    for (int i = 0; i < book->Months->GetCount(); ++i) {
        book->Months->GetItem(i)->Status.SetValue(TEwBookMonth::Closed);
        TContributionMonth* paid = book->Company->Contributions->Months->FindMonth(i + 1);
        paid->PaidSocial.SetValue(Currency::FromRaw(15000000));
        paid->PaidHealth.SetValue(Currency::FromRaw(8305800));
    }
    constexpr std::size_t kRates = std::size(kLumpSumRates);
    for (int n = 0; n < entries; ++n) {
        TEwBookMonth* month = book->Months->GetItem(n * 12 / entries);
        TEwBookItem* item = month->Items->CreateItem();
        item->Amounts->SetAmountAtRate(Currency::FromRaw(std::int64_t(n % 9973) * 1234 + 5),
                                       kLumpSumRates[std::size_t(n) % kRates]);
        if (n % 5 == 0)
            item->Amounts->SetAmountAtRate(Currency::FromRaw(50000), 3.0);
        item->SkipFromBook.SetValue(n % 97 == 0);
        item->SkipFromHealth.SetValue(n % 7 == 3);
    }
    book->Months->RenumberItems();
    return book;
}

TEwBook& SharedRecord(int entries)
{
    static std::map<int, std::unique_ptr<TEwBook>> records;
    auto& record = records[entries];
    if (!record)
        record = MakeRecord(entries);
    return *record;
}

void MonthTotals(benchmark::State& state)
{
    const TEwBook& book = SharedRecord(int(state.range(0)));
    for (auto _ : state) {
        const TEwBookFiguresScope figures(*book.Months);
        Currency sum;
        for (int i = 0; i < book.Months->GetCount(); ++i) {
            const TEwBookMonth& month = *book.Months->GetItem(i);
            sum += month.GetTotal() + month.GetTotalToDate() + month.GetSkipFromHealthTotal();
            for (double rate : kLumpSumRates)
                sum += month.GetTotalAtRate(rate);
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetComplexityN(state.range(0));
}

void RunningTotalOfEveryEntry(benchmark::State& state)
{
    const TEwBook& book = SharedRecord(int(state.range(0)));
    for (auto _ : state) {
        const TEwBookFiguresScope figures(*book.Months);
        std::size_t count = 0;
        for (int i = 0; i < book.Months->GetCount(); ++i) {
            const TEwBookItemsList& items = *book.Months->GetItem(i)->Items;
            count += items.GetRunningTotals().size();
            for (double rate : kLumpSumRates)
                count += items.GetRunningTotalsAtRate(rate).size();
        }
        benchmark::DoNotOptimize(count);
    }
    state.SetComplexityN(state.range(0));
}

void TaxOfTheYear(benchmark::State& state)
{
    const TEwBook& book = SharedRecord(int(state.range(0)));
    for (auto _ : state) {
        TEwYearTaxCalc calc;
        calc.IncludeContributions = true;
        book.CalculateTax(calc);
        benchmark::DoNotOptimize(calc.Months.back().Tax);
    }
    state.SetComplexityN(state.range(0));
}

// The floor of the three above: one plain pass reading every entry's amounts, nothing kept.
void ReadEveryEntryOnce(benchmark::State& state)
{
    const TEwBook& book = SharedRecord(int(state.range(0)));
    for (auto _ : state) {
        Currency sum;
        for (int i = 0; i < book.Months->GetCount(); ++i) {
            const TEwBookItemsList& items = *book.Months->GetItem(i)->Items;
            for (int j = 0; j < items.GetCount(); ++j)
                sum += items.GetItem(j)->GetTotal();
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetComplexityN(state.range(0));
}

// Each case over records of growing size, timed in milliseconds, with its growth fitted.
void EntryCounts(benchmark::internal::Benchmark* b)
{
    b->Arg(5000)->Arg(10000)->Arg(20000)->Arg(40000)->Unit(benchmark::kMillisecond)->Complexity();
}

} // namespace

BENCHMARK(MonthTotals)->Apply(EntryCounts);
BENCHMARK(RunningTotalOfEveryEntry)->Apply(EntryCounts);
BENCHMARK(TaxOfTheYear)->Apply(EntryCounts);
BENCHMARK(ReadEveryEntryOnce)->Apply(EntryCounts);
