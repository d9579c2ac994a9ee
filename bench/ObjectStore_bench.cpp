// The object store at the size of a large data set: 1,000,000 small objects in 5 classes with two
// multi-indices each. Saving, loading, look-ups by id and by index; loading is set against the
// plain cost of reading the same archive compressed and inflating it with zlib.
#include "DBStorageCore.h"
#include "ObjectFactory.h"
#include "Properties.h"
#include "Stream.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <malloc.h>
#include <sys/resource.h>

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
    TCurrencyProperty Amount{this, 0, 4};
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

class Store : public Dbstorage::TDBStorageCore
{
public:
    Store()
    {
        static Factory factory;
        RegisterDataObjectFactory(&factory);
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
            r.Amount.SetValue(std::int64_t(i) * 125);
            r.Number.SetValue(i);
            store.InsertObject(r);
        }
    }
}

struct Shared
{
    Shared()
    {
        const std::size_t before = mallinfo2().uordblks;
        store = std::make_unique<Store>();
        Fill(*store);
        bytesPerObject = double(mallinfo2().uordblks - before) / (kClasses * kPerClass);
        TMemoryStream stream;
        store->SaveToStream(stream, false);
        archive = stream.Bytes();
        path = dir.filePath(QStringLiteral("company.dat"));
        zpath = dir.filePath(QStringLiteral("company.z"));
        stream.SaveToFile(path);
        uLongf size = compressBound(uLong(archive.size()));
        QByteArray z(qsizetype(size), Qt::Uninitialized);
        compress2(reinterpret_cast<Bytef*>(z.data()), &size,
                  reinterpret_cast<const Bytef*>(archive.constData()), uLong(archive.size()), 6);
        z.resize(qsizetype(size));
        TMemoryStream(z).SaveToFile(zpath);
    }
    QTemporaryDir dir;
    std::unique_ptr<Store> store;
    QByteArray archive;
    QString path;
    QString zpath;
    double bytesPerObject = 0;
};

Shared& Data()
{
    static Shared shared;
    return shared;
}

double PeakRssMiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

void BM_Save(benchmark::State& state)
{
    Shared& d = Data();
    for (auto _ : state)
        d.store->SaveToFile(d.dir.filePath(QStringLiteral("saved.dat")), false);
    state.counters["archive_MiB"] = double(d.archive.size()) / (1 << 20);
    state.counters["bytes_per_object_in_memory"] = d.bytesPerObject;
    state.counters["archive_bytes_per_object"] = double(d.archive.size()) / (kClasses * kPerClass);
}
BENCHMARK(BM_Save)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Load(benchmark::State& state)
{
    Shared& d = Data();
    for (auto _ : state) {
        auto store = std::make_unique<Store>();
        store->LoadFromFile(d.path);
        benchmark::DoNotOptimize(store->GetObjectCount(kFirstClass));
        state.PauseTiming(); // freeing is not part of the wait
        store.reset();
        state.ResumeTiming();
    }
    state.counters["peak_rss_MiB"] = PeakRssMiB();
}

// The data-object core's share of a load: making the million flat objects alone.
void BM_CreateObjects(benchmark::State& state)
{
    Data(); // registers the factory
    std::vector<std::unique_ptr<TBasicDataObject>> objects;
    objects.reserve(kClasses * kPerClass);
    for (auto _ : state) {
        for (int i = 0; i < kClasses * kPerClass; ++i)
            objects.push_back(CreateDataObject(kFirstClass + i % kClasses, true));
        state.PauseTiming();
        objects.clear();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CreateObjects)->Unit(benchmark::kMillisecond)->Iterations(3);

// Reading the same archive compressed and inflating it: the floor a load is measured against.
void BM_ReadAndInflate(benchmark::State& state)
{
    Shared& d = Data();
    for (auto _ : state) {
        const QByteArray z = ReadWholeFile(d.zpath);
        QByteArray out(d.archive.size(), Qt::Uninitialized);
        uLongf size = uLongf(out.size());
        uncompress(reinterpret_cast<Bytef*>(out.data()), &size,
                   reinterpret_cast<const Bytef*>(z.constData()), uLong(z.size()));
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_ReadAndInflate)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_RetrieveById(benchmark::State& state)
{
    Shared& d = Data();
    std::mt19937 random(7);
    TRow row(kFirstClass + 2);
    for (auto _ : state) {
        row.SetId(random() % kPerClass + 1);
        d.store->RetrieveObject(row);
    }
}
BENCHMARK(BM_RetrieveById);

void BM_SelectByIndex(benchmark::State& state)
{
    Shared& d = Data();
    std::mt19937 random(7);
    for (auto _ : state) {
        TQueryRequest query;
        query.Params = {QByteArray::number(random() % (kPerClass / 8) + 1)};
        d.store->SelectIdsByIndex(query, kFirstClass + 1, 1, kOwner);
        benchmark::DoNotOptimize(query.Values.size());
    }
}
BENCHMARK(BM_SelectByIndex);

} // namespace

BENCHMARK(BM_Load)->Unit(benchmark::kMillisecond)->Iterations(3);
