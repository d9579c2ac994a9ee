// The invoicing store at the size of a large sales history: 100,000 regular invoices of one year
// made through the data model (three lines each, a payment for every third), stored as the store
// keeps them. Loading bw.dat (time, peak memory, bytes per stored object); the look-up of one
// invoice's payments (query 65, what its payments list loads through) at 10,000 and at 100,000
// invoices: the same cost at both sizes, as it must not walk every payment; and the document
// queries: the sales register (35) for a month and for the year with the payment and
// tax-reporting columns, also at 200,000 invoices, the VAT invoice list (25) and the VAT list
// (109) for a month. Every case runs in a process of its own (FreshProcess.h).
#include "FreshProcess.h"
#include "InvoicingHistory.h"

#include "Customer.h"
#include "DBStorage.h"
#include "FvDataObjectFactory.h"
#include "FvDataVersions.h"
#include "InvoiceLineLists.h"
#include "ObjectFactory.h"
#include "Payments.h"
#include "Product.h"
#include "Properties.h"
#include "Quantities.h"
#include "QueryResultBuilder.h"
#include "RegularInvoice.h"
#include "SaleDocuments.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

using namespace Dbstorage;

namespace {

constexpr int kLookups = 2000;

TDBStorage& FreshStore()
{
    static const bool registered = RegisterDataObjectFactory(FvDataObjectFactory());
    (void)registered;
    ResetDBStorage();
    TDBStorage& storage = *DBStorage();
    storage.SetDataVersionSign(CurrentFvDataVersion());
    storage.SetArchiveVersionSign(CurrentFvArchiveVersion());
    InstallQueryResultBuilder();
    return storage;
}

int StoredObjects()
{
    int count = 0;
    for (int i = 0; i < DBStorage()->GetContainerCount(); ++i)
        count += DBStorage()->GetContainer(i)->GetCount();
    return count;
}

// One bw.dat per size, made once in a child so that every case forks from a lean parent.
struct Archives
{
    QTemporaryDir dir;
    QString Path(int invoices) const
    {
        return dir.filePath(QStringLiteral("bw%1.dat").arg(invoices));
    }
    Archives()
    {
        FvDataObjectFactory(); // before any child forks
        for (const int invoices : {10000, 100000, 200000}) {
            bench::ChildReport report;
            std::string error;
            const QString path = Path(invoices);
            if (!bench::RunInChild(
                    [&](bench::FreshCase&) {
                        FreshStore();
                        FillInvoicingHistory(invoices);
                        DBStorage()->SaveToFile(path, false);
                    },
                    report, error)) {
                std::fprintf(stderr, "making bw.dat failed: %s\n", error.c_str());
                std::abort();
            }
        }
    }
};

const Archives& Data()
{
    static const Archives archives;
    return archives;
}

void BM_LoadBwDat(benchmark::State& state)
{
    const QString path = Data().Path(int(state.range(0)));
    bench::RunFresh(state, [&](bench::FreshCase& c) {
        TDBStorage& storage = FreshStore();
        c.Start();
        storage.LoadFromFile(path);
        c.Stop();
        const int objects = StoredObjects();
        if (storage.FindContainer(28)->GetCount() != state.range(0))
            return c.Fail("not loaded");
        c.Counter("objects", objects);
        c.Counter("peak_rss_MiB", c.PeakRssMiB());
        c.Counter("load_peak_growth_MiB", c.PeakGrowthMiB());
        c.Counter("bytes_per_object", c.PeakGrowthMiB() * 1048576.0 / objects);
    });
}

// The payments of kLookups invoices spread over the whole store, each through query 65.
void BM_InvoicePayments(benchmark::State& state)
{
    const int invoices = int(state.range(0));
    const QString path = Data().Path(invoices);
    bench::RunFresh(state, [&](bench::FreshCase& c) {
        TDBStorage& storage = FreshStore();
        storage.LoadFromFile(path);
        std::size_t found = 0;
        c.Start();
        for (int k = 0; k < kLookups; ++k) {
            TQueryRequest query;
            query.QueryId = 65;
            // Invoice data ids run with the invoices.
            const int invoiceData = (k * (invoices / kLookups)) + 1;
            query.Params = {QByteArray::number(invoiceData), QByteArrayLiteral("22")};
            storage.BuildQueryResult(query);
            found += std::size_t(query.Values.size());
        }
        c.Stop();
        c.Counter("payments_found", double(found));
        c.Counter("us_per_invoice", c.Seconds() * 1e6 / kLookups);
    });
}

// One query over a loaded store.
void RunQueryCase(benchmark::State& state, std::uint32_t queryId, const QByteArrayList& params)
{
    const QString path = Data().Path(int(state.range(0)));
    bench::RunFresh(state, [&](bench::FreshCase& c) {
        TDBStorage& storage = FreshStore();
        storage.LoadFromFile(path);
        TQueryRequest query;
        query.QueryId = queryId;
        query.Params = params;
        c.Start();
        storage.BuildQueryResult(query);
        c.Stop();
        c.Counter("rows", double(query.Values.size()) / double(query.Symbols.size()));
    });
}

void BM_SalesRegisterMonth(benchmark::State& state)
{
    RunQueryCase(state, 35, {"", "2025-03-01", "2025-03-31"});
}

void BM_SalesRegisterYearWithPaymentsAndJpk(benchmark::State& state)
{
    RunQueryCase(state, 35, {"", "2025-01-01", "2025-12-31", "1", "0", "0", "", "0", "1"});
}

void BM_VatInvoicesMonth(benchmark::State& state)
{
    RunQueryCase(state, 25, {"2025-03-01", "2025-03-31", "1", "1"});
}

void BM_VatListMonth(benchmark::State& state)
{
    RunQueryCase(state, 109, {"2025-03-01", "2025-03-31", "1", "1", "1", "1", "1", "1", "0", "1"});
}

} // namespace

BENCHMARK(BM_SalesRegisterMonth)
    ->Arg(100000)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SalesRegisterYearWithPaymentsAndJpk)
    ->Arg(100000)
    ->Arg(200000)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VatInvoicesMonth)
    ->Arg(100000)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VatListMonth)
    ->Arg(100000)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadBwDat)
    ->Arg(100000)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InvoicePayments)
    ->Arg(10000)
    ->Arg(100000)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(3)
    ->Unit(benchmark::kMicrosecond);
