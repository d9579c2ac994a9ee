// A company of 100,000 book entries with VAT records in 10 books: saving and loading its data
// file, the VAT register of a year, the books list and the monthly summary of one book and of all.
// Saving and loading run each in a process of its own (FreshProcess.h), forked before this one
// holds a company: a load after another load, or beside a company already in memory, would reuse
// the memory the first one left.
#include "FreshProcess.h"

#include "DateTime.h"
#include "LargeCompany.h"
#include "LgDBStorage.h"
#include "LgDataObjectFactory.h"
#include "QueryRequest.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>

using namespace Lgdataspace;
using namespace Dbstorage;

namespace {

using LargeCompany::Fill;

void UseFactory()
{
    RegisterDataObjectFactory(LgDataObjectFactory());
    SetDefaultDataObjectFactory(LgDataObjectFactory());
}

// The company's data file, made once in a child.
struct CompanyFile
{
    CompanyFile()
    {
        UseFactory(); // before any child forks
        Path = Dir.filePath(QStringLiteral("lg.dat"));
        bench::ChildReport report;
        std::string error;
        if (!bench::RunInChild(
                [this](bench::FreshCase&) {
                    TLgDBStorage store;
                    Fill(store);
                    store.SaveToFile(Path, false);
                },
                report, error)) {
            std::fprintf(stderr, "making lg.dat failed: %s\n", error.c_str());
            std::abort();
        }
    }
    QTemporaryDir Dir;
    QString Path;
};

const CompanyFile& File()
{
    static const CompanyFile file;
    return file;
}

// The company of the query cases, made as the data model makes it.
struct Company
{
    Company()
    {
        UseFactory();
        Fill(Store);
    }
    TLgDBStorage Store;
};

Company& Shared()
{
    static Company company;
    return company;
}

QByteArray AllBookIds(TLgDBStorage& store)
{
    QByteArray ids;
    const TGlobalContainer& books = *store.FindContainer(21);
    for (int i = 0; i < books.GetCount(); ++i)
        ids += QByteArray::number(books.GetObject(i)->Id()) + ';';
    return ids;
}

void RunQuery(benchmark::State& state, std::uint32_t queryId, const QList<QByteArray>& params)
{
    TLgDBStorage& store = Shared().Store;
    for (auto _ : state) {
        TQueryRequest query;
        query.QueryId = queryId;
        query.Params = params;
        store.BuildQueryResult(query);
        benchmark::DoNotOptimize(query.Values.size());
        state.counters["values"] = double(query.Values.size());
    }
}

void SaveCompany(benchmark::State& state)
{
    const CompanyFile& file = File();
    bench::RunFresh(state, [&](bench::FreshCase& c) {
        TLgDBStorage store;
        store.LoadDataFile(file.Path);
        c.Start();
        store.SaveToFile(file.Dir.filePath(QStringLiteral("saved.dat")), false);
        c.Stop();
    });
}

void LoadCompany(benchmark::State& state)
{
    const CompanyFile& file = File();
    const auto counters = bench::RunFresh(state, [&](bench::FreshCase& c) {
        TLgDBStorage store;
        c.Start();
        store.LoadDataFile(file.Path);
        c.Stop();
        c.Counter("entries", double(store.FindContainer(18)->GetCount()));
        c.Counter("peak_rss_MiB", c.PeakRssMiB());
        c.Counter("load_peak_growth_MiB", c.PeakGrowthMiB());
    });
    if (!counters.empty() &&
        counters.at("entries") != LargeCompany::kBooks * LargeCompany::kEntriesPerBook)
        state.SkipWithError("not loaded");
}

void VatRegisterOfAYear(benchmark::State& state)
{
    RunQuery(state, 29, {"1", "2025-01-01", "2025-12-31", AllBookIds(Shared().Store), "1"});
}

void BooksList(benchmark::State& state)
{
    RunQuery(state, 26, {});
}

// For comparison: the same totals from every book read whole, as a plain object load gives it.
void BooksReadWhole(benchmark::State& state)
{
    TLgDBStorage& store = Shared().Store;
    const TGlobalContainer& books = *store.FindContainer(21);
    for (auto _ : state) {
        for (int i = 0; i < books.GetCount(); ++i) {
            TBook book;
            book.SetId(books.GetObject(i)->Id());
            store.RetrieveObjectTree(book);
            benchmark::DoNotOptimize(book.Months->GetYearTotals());
        }
    }
}

void SummaryOfOneBook(benchmark::State& state)
{
    const QByteArray first = AllBookIds(Shared().Store).split(';').front();
    RunQuery(state, 27, {first});
}

void SummaryWithTaxOfAllBooks(benchmark::State& state)
{
    RunQuery(state, 27, {AllBookIds(Shared().Store), "0", "1"});
}

} // namespace

BENCHMARK(SaveCompany)->Apply(bench::InFreshProcesses);
BENCHMARK(LoadCompany)->Apply(bench::InFreshProcesses);
BENCHMARK(VatRegisterOfAYear)->Unit(benchmark::kMillisecond);
BENCHMARK(BooksList)->Unit(benchmark::kMillisecond);
BENCHMARK(BooksReadWhole)->Unit(benchmark::kMillisecond);
BENCHMARK(SummaryOfOneBook)->Unit(benchmark::kMillisecond);
BENCHMARK(SummaryWithTaxOfAllBooks)->Unit(benchmark::kMillisecond);
