// A company of 100,000 book entries with VAT records in 10 books: saving and loading its data
// file, the VAT register of a year, the books list and the monthly summary of one book and of all.
#include "Book.h"
#include "DateTime.h"
#include "LgDBStorage.h"
#include "LgDataObjectFactory.h"
#include "QueryRequest.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>

using namespace Lgdataspace;
using namespace Dbstorage;

namespace {

constexpr int kBooks = 10;
constexpr int kEntriesPerBook = 10000;

void Fill(TLgDBStorage& store)
{
    const int accounts[] = {Sales, OtherRevenue, GoodsPurchase, SideCosts, Wages, OtherExpenses};
    for (int b = 0; b < kBooks; ++b) {
        TBook book;
        book.Year.SetValue(2025);
        book.Company->FullName.SetAsString(QStringLiteral("Firma %1").arg(b));
        for (int i = 0; i < book.Months->GetCount(); ++i)
            book.Months->GetItem(i)->Status.SetValue(TBookMonth::Open);
        for (int n = 0; n < kEntriesPerBook; ++n) {
            const int month = n * 12 / kEntriesPerBook;
            TBookItem* item = book.Months->GetItem(month)->Items->CreateItem();
            item->Account.SetValue(std::uint32_t(accounts[n % 6]));
            item->Amount.SetValue(std::int64_t(n % 9973) * 1234 + 5);
            item->EventDate.SetValue(EncodeDate(2025, month + 1, 1 + n % 28));
            item->EventDescription.SetAsString(QStringLiteral("Zakup towaru nr %1").arg(n));
            item->DocumentSeqNo.SetAsString(QStringLiteral("FV/%1/2025").arg(n));
            item->CustomerObject->Name.SetAsString(QStringLiteral("Kontrahent %1").arg(n % 500));
            item->VatRecordObject->VatQualification.SetValue(n % 2 == 0 ? 1 : 1024);
            item->VatRecordObject->VatDate.SetValue(item->EventDate.GetValue());
            TVatItem* line = item->VatRecordObject->Items->CreateItem();
            line->NetValue.SetValue(item->Amount.GetValue());
            line->TaxRate.SetValue(n % 3 == 0 ? 8.0 : 23.0);
            line->Recalculate(TVatItem::FromNet);
        }
        book.Months->RenumberAll();
        store.InsertObjectTree(book);
    }
}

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
