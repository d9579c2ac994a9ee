// The object store at the size of a large data set: 1,000,000 small objects in 5 classes with two
// multi-indices each. Saving, loading, look-ups by id and by index; loading is set against the
// plain cost of reading the same archive compressed and inflating it with zlib. Every case runs in
// a process of its own (FreshProcess.h): a load measured after another case freed a million
// objects, or a peak taken over a process holding two stores, would not be the load's.
#include "FreshProcess.h"

#include "DBStorageCore.h"
#include "ObjectFactory.h"
#include "Properties.h"
#include "Stream.h"
#include "ZipStreams.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <malloc.h>

#include <algorithm>
#include <random>

namespace {

constexpr int kClasses = 5;
// Above the core's system object types (2..11), which the factory would make instead.
constexpr int kFirstClass = 101;
constexpr int kPerClass = 200000;
constexpr unsigned kOwner = 1;
constexpr unsigned kGroup = 2;

class TRow : public TBasicDataObject
{
public:
    explicit TRow(std::uint16_t type) : TBasicDataObject(type) {}
    TUnsignedIntegerProperty Owner{this, 0, kOwner};
    TUnsignedIntegerProperty Group{this, 0, kGroup};
    TVarcharProperty Name{this, {}, 3};
    TCurrencyProperty Amount{this, {}, 4};
    TIntegerProperty Number{this, 0, 5};
};

class Factory : public TDataObjectFactory
{
public:
    std::unique_ptr<TBasicDataObject> CreateObject(int type, bool) override
    {
        return type >= kFirstClass && type < kFirstClass + kClasses
                   ? std::make_unique<TRow>(std::uint16_t(type))
                   : nullptr;
    }
    bool CompareVersions(const QByteArray&, const QByteArray&) override { return true; }
    bool IsKnownVersion(const QByteArray& sign) override { return sign == "BN100VAR26"; }
};

void UseFactory()
{
    static Factory factory;
    RegisterDataObjectFactory(&factory);
}

class Store : public Dbstorage::TDBStorageCore
{
public:
    Store()
    {
        UseFactory();
        SetDataVersionSign("BN100VAR26");
        SetArchiveVersionSign("BN100VAR26_BCK");
        for (int type = kFirstClass; type < kFirstClass + kClasses; ++type) {
            auto& c = RegisterClass(type, {}, QStringLiteral("Data\\c.dat"), false, 0);
            c.AddMultiIndex(kOwner);
            c.AddMultiIndex(kGroup);
        }
    }
    void BuildQueryResult(TQueryRequest&) override {}
    bool IsKnownArchiveVersion(const QByteArray& s) const override { return s == "BN100VAR26_BCK"; }
    bool IsContainerInArchive(const QByteArray&, const QByteArray&) const override { return true; }
};

void Fill(Store& store)
{
    for (int type = kFirstClass; type < kFirstClass + kClasses; ++type) {
        TRow r{std::uint16_t(type)};
        for (int i = 0; i < kPerClass; ++i) {
            r.Owner.SetValue(std::uint32_t(i / 8 + 1));
            r.Group.SetValue(std::uint32_t(i % 97));
            r.Name = QStringLiteral("Pozycja %1").arg(i);
            r.Amount.SetValue(Currency::FromRaw(std::int64_t(i) * 125));
            r.Number.SetValue(i);
            store.InsertObject(r);
        }
    }
}

// Heap in use, mmapped blocks included: large arrays (indices, object lists) live there.
double HeapBytes()
{
    const auto info = mallinfo2();
    return double(info.uordblks + info.hblkhd);
}

// The archive is made once, in a child, so that this process never holds a store: every case
// forks from a lean parent.
struct Archive
{
    Archive()
    {
        UseFactory(); // before any child forks
        path = dir.filePath(QStringLiteral("company.dat"));
        zpath = dir.filePath(QStringLiteral("company.z"));
        zipPath = dir.filePath(QStringLiteral("company.bck"));
        bench::ChildReport report;
        std::string error;
        const bool made = bench::RunInChild(
            [this](bench::FreshCase& c) {
                Store store;
                Fill(store);
                TMemoryStream stream;
                store.SaveToStream(stream, false);
                const QByteArray archive = stream.Bytes();
                stream.SaveToFile(path);
                uLongf zSize = compressBound(uLong(archive.size()));
                QByteArray z(qsizetype(zSize), Qt::Uninitialized);
                compress2(reinterpret_cast<Bytef*>(z.data()), &zSize,
                          reinterpret_cast<const Bytef*>(archive.constData()),
                          uLong(archive.size()), 6);
                z.resize(qsizetype(zSize));
                TMemoryStream(z).SaveToFile(zpath);
                TMemoryStream zipped(archive);
                ZipStreamInPlace(zipped);
                zipped.SaveToFile(zipPath);
                c.Counter("size", double(archive.size()));
            },
            report, error);
        if (!made || report.CounterCount != 1) {
            std::fprintf(stderr, "making the archive failed: %s\n", error.c_str());
            std::abort();
        }
        size = qsizetype(report.Counters[0].Value);
    }
    QTemporaryDir dir;
    QString path;
    QString zpath;
    QString zipPath; // the archive as a zipped backup
    qsizetype size = 0;
};

const Archive& Data()
{
    static const Archive archive;
    return archive;
}

void BM_Save(benchmark::State& state)
{
    const Archive& d = Data();
    bench::RunFresh(state, [&](bench::FreshCase& c) {
        const double before = HeapBytes();
        Store store;
        Fill(store);
        c.Counter("bytes_per_object_in_memory", (HeapBytes() - before) / (kClasses * kPerClass));
        c.Start();
        store.SaveToFile(d.dir.filePath(QStringLiteral("saved.dat")), false);
        c.Stop();
    });
    state.counters["archive_MiB"] = double(d.size) / (1 << 20);
    state.counters["archive_bytes_per_object"] = double(d.size) / (kClasses * kPerClass);
}

void BM_Load(benchmark::State& state)
{
    const Archive& d = Data();
    bench::RunFresh(state, [&](bench::FreshCase& c) {
        auto store = std::make_unique<Store>();
        c.Start();
        store->LoadFromFile(d.path);
        c.Stop();
        if (store->GetObjectCount(kFirstClass) != kPerClass)
            return c.Fail("not loaded");
        c.Counter("peak_rss_MiB", c.PeakRssMiB());
        c.Counter("load_peak_growth_MiB", c.PeakGrowthMiB());
    });
}

// Reading the same archive compressed and inflating it: the floor a load is measured against.
void BM_ReadAndInflate(benchmark::State& state)
{
    const Archive& d = Data();
    bench::RunFresh(state, [&](bench::FreshCase& c) {
        c.Start();
        const QByteArray z = ReadWholeFile(d.zpath);
        QByteArray out(d.size, Qt::Uninitialized);
        uLongf size = uLongf(out.size());
        const int result =
            uncompress(reinterpret_cast<Bytef*>(out.data()), &size,
                       reinterpret_cast<const Bytef*>(z.constData()), uLong(z.size()));
        c.Stop();
        if (result != Z_OK || qsizetype(size) != d.size)
            c.Fail("inflate failed");
    });
}

// The data-object core's share of a load: making the million flat objects alone.
// Choosing a zipped backup reads its header: the cost must not grow with the archive inside.
void BM_ReadArchiveInformation(benchmark::State& state)
{
    const Archive& d = Data();
    bench::RunFresh(state, [&](bench::FreshCase& c) {
        Store store;
        Dbstorage::TArchiveInformation information;
        c.Start();
        store.ReadArchiveInformation(d.zipPath, information);
        c.Stop();
        if (information.ArchiveSign.isEmpty())
            return c.Fail("no header");
        c.Counter("peak_growth_MiB", c.PeakGrowthMiB());
    });
}

void BM_CreateObjects(benchmark::State& state)
{
    Data();
    bench::RunFresh(state, [&](bench::FreshCase& c) {
        std::vector<std::unique_ptr<TBasicDataObject>> objects;
        objects.reserve(kClasses * kPerClass);
        c.Start();
        for (int i = 0; i < kClasses * kPerClass; ++i)
            objects.push_back(CreateDataObject(kFirstClass + i % kClasses, true));
        c.Stop();
        if (std::find(objects.begin(), objects.end(), nullptr) != objects.end())
            c.Fail("an object was not made");
    });
}

// Look-ups in a freshly loaded store, one batch per child.
constexpr int kLookUps = 1000000;

void LookUps(benchmark::State& state, const std::function<std::size_t(Store&, std::mt19937&)>& one)
{
    const Archive& d = Data();
    bench::RunFresh(state, [&](bench::FreshCase& c) {
        Store store;
        store.LoadFromFile(d.path);
        std::mt19937 random(7);
        std::size_t found = 0;
        c.Start();
        for (int i = 0; i < kLookUps; ++i)
            found += one(store, random);
        c.Stop();
        if (found != kLookUps)
            return c.Fail("a look-up found nothing");
        c.Counter("ns_per_lookup", c.Seconds() * 1e9 / kLookUps);
    });
    state.SetItemsProcessed(state.iterations() * kLookUps);
}

void BM_RetrieveById(benchmark::State& state)
{
    TRow row(kFirstClass + 2);
    LookUps(state, [&row](Store& store, std::mt19937& random) {
        row.SetId(random() % kPerClass + 1);
        store.RetrieveObject(row);
        return std::size_t(row.Number.GetValue() == int(row.Id() - 1));
    });
}

void BM_SelectByIndex(benchmark::State& state)
{
    LookUps(state, [](Store& store, std::mt19937& random) {
        TQueryRequest query;
        query.Params = {QByteArray::number(random() % (kPerClass / 8) + 1)};
        store.SelectIdsByIndex(query, kFirstClass + 1, 1, kOwner);
        return std::size_t(query.Values.size() == 8);
    });
}

} // namespace

BENCHMARK(BM_Save)->Apply(bench::InFreshProcesses);
BENCHMARK(BM_Load)->Apply(bench::InFreshProcesses);
BENCHMARK(BM_ReadAndInflate)->Apply(bench::InFreshProcesses);
BENCHMARK(BM_ReadArchiveInformation)->Apply(bench::InFreshProcesses);
BENCHMARK(BM_CreateObjects)->Apply(bench::InFreshProcesses);
BENCHMARK(BM_RetrieveById)->Apply(bench::InFreshProcesses);
BENCHMARK(BM_SelectByIndex)->Apply(bench::InFreshProcesses);
