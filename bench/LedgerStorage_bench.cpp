// A company of 100,000 book entries with VAT records in 10 books: saving and loading its data
// file, the VAT register of a year, the books list and the monthly summary of one book and of all.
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

struct Company
{
    Company()
    {
        RegisterDataObjectFactory(LgDataObjectFactory());
        SetDefaultDataObjectFactory(LgDataObjectFactory());
        Fill(Store);
        Path = Dir.filePath(QStringLiteral("lg.dat"));
        Store.SaveToFile(Path, false);
    }
    TLgDBStorage Store;
    QTemporaryDir Dir;
    QString Path;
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
    Company& company = Shared();
    for (auto _ : state)
        company.Store.SaveToFile(company.Path, false);
}

void LoadCompany(benchmark::State& state)
{
    Company& company = Shared();
    TLgDBStorage store;
    for (auto _ : state)
        store.LoadDataFile(company.Path);
    state.counters["entries"] = double(store.FindContainer(18)->GetCount());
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

BENCHMARK(SaveCompany)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadCompany)->Unit(benchmark::kMillisecond);
BENCHMARK(VatRegisterOfAYear)->Unit(benchmark::kMillisecond);
BENCHMARK(BooksList)->Unit(benchmark::kMillisecond);
BENCHMARK(BooksReadWhole)->Unit(benchmark::kMillisecond);
BENCHMARK(SummaryOfOneBook)->Unit(benchmark::kMillisecond);
BENCHMARK(SummaryWithTaxOfAllBooks)->Unit(benchmark::kMillisecond);
