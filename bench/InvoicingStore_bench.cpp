// The invoicing store at the size of a large sales history: 100,000 regular invoices, each with its
// document, invoice, sale and invoice-line data, three lines with their quantities, and a payment
// for every third. Loading bw.dat (time, peak memory, bytes per stored object), and the look-up of
// one invoice's payments (query 65, what its payments list loads through) at 10,000 and at 100,000
// invoices: the same cost at both sizes, as it must not walk every payment. Every case runs in a
// process of its own (FreshProcess.h).
#include "FreshProcess.h"

#include "DBStorage.h"
#include "FvDataObjectFactory.h"
#include "FvDataVersions.h"
#include "ObjectFactory.h"
#include "Properties.h"
#include "QueryResultBuilder.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

using namespace Dbstorage;

namespace {

constexpr int kLinesPerInvoice = 3;
constexpr int kPaymentEvery = 3;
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

std::uint32_t Store(int type, std::initializer_list<std::pair<unsigned, QString>> values)
{
    std::unique_ptr<TBasicDataObject> object = CreateDataObject(type, true);
    for (const auto& [property, text] : values)
        if (TObjectProperty* p = object->FindProperty(property))
            p->SetAsString(text);
    TBasicDataObject& stored = *object;
    DBStorage()->FindContainer(type)->Insert(std::move(object));
    return stored.Id();
}

void Fill(int invoices)
{
    for (int i = 0; i < invoices; ++i) {
        const QString n = QString::number(i + 1);
        const std::uint32_t documentData =
            Store(20, {{1792, QStringLiteral("1")},
                       {1793, QStringLiteral("FV/%1/2025").arg(n)},
                       {1795, QStringLiteral("2025-%1-15").arg(i % 12 + 1, 2, 10, QChar(u'0'))}});
        const std::uint32_t invoiceData = Store(22, {});
        const std::uint32_t saleData = Store(25, {});
        const std::uint32_t lineData = Store(29, {});
        Store(28, {{2762, QString::number(documentData)},
                   {2702, QString::number(invoiceData)},
                   {202, QString::number(saleData)}});
        for (int line = 0; line < kLinesPerInvoice; ++line) {
            const std::uint32_t quantity = Store(30, {{233, QStringLiteral("2")}});
            Store(27, {{212, QString::number(lineData)}, {214, QString::number(quantity)}});
        }
        if (i % kPaymentEvery == 0)
            Store(59, {{1192, QString::number(invoiceData)},
                       {1193, QStringLiteral("22")},
                       {1195, QStringLiteral("123.45")}});
    }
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
        for (const int invoices : {10000, 100000}) {
            bench::ChildReport report;
            std::string error;
            const QString path = Path(invoices);
            if (!bench::RunInChild(
                    [&](bench::FreshCase&) {
                        FreshStore();
                        Fill(invoices);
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

} // namespace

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
