// Storing and retrieving a 200 MB database archive through the cloud-drive client on the fake
// drive (tests/peers/cloud_drive_server.py) on loopback: 800 chunks up, 800 ranges down. Goals:
// progress after every chunk ("progress_calls" equals the chunk count), peak memory under three
// times the archive ("peak_rss_mb").
#include "GoogleDriveStorageClient.h"
#include "GoogleDriveTestSupport.h"
#include "Stream.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <sys/resource.h>

using namespace Qt::StringLiterals;
using namespace Remotefilestorage;

namespace {

// 209,715,200 bytes; split into 800 chunks that makes 262,144 bytes each.
constexpr qsizetype kArchiveSize = 200 * 1024 * 1024;

// Converts the KiB that Linux reports. The mark covers the whole process, including the archive
// held in memory, and does not go down between cases.
double PeakRssMb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

// The callbacks hold a pointer to this object, so it must not be copied or moved after
// construction.
struct Session
{
    FakeCloudDrive Drive;
    TGoogleDriveStorageClient Client;
    QByteArray Archive = QByteArray(kArchiveSize, 'a');
    // One counter for both directions; a case that does both has to clear it in between.
    std::int64_t ProgressCalls = 0;

    Session()
    {
        Drive.SignIn(Client);
        Client.OnStoreDatabase = [this](TRemoteFileStorageClient*, TStream* target) {
            target->WriteBuffer(Archive.constData(), Archive.size());
            return true;
        };
        Client.OnRestoreDatabase = [](TRemoteFileStorageClient*, TRemoteFile*, TStream* source) {
            return source->Size() == kArchiveSize;
        };
        // Only counts: the bool passed by reference is left as it came, and both byte figures are
        // ignored.
        const auto count = [this](TRemoteFileStorageClient*, bool&, std::int64_t, std::int64_t) {
            ++ProgressCalls;
        };
        Client.OnStoreProgress = count;
        Client.OnRetrieveProgress = count;
    }
};

void BM_StoreDatabaseArchive(benchmark::State& state)
{
    Session session;
    for (auto _ : state) {
        TRemoteFile* created = nullptr;
        session.Client.StoreDatabaseArchive(&created);
        benchmark::DoNotOptimize(created);
    }
    state.counters["peak_rss_mb"] = PeakRssMb();
    // Averaged per iteration, so the figure stays comparable with the chunk count if the number of
    // iterations is raised.
    state.counters["progress_calls"] = double(session.ProgressCalls) / double(state.iterations());
    state.SetBytesProcessed(state.iterations() * kArchiveSize);
}
BENCHMARK(BM_StoreDatabaseArchive)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_RetrieveDatabaseArchive(benchmark::State& state)
{
    Session session;
    TRemoteFile* created = nullptr;
    session.Client.StoreDatabaseArchive(&created);
    // Drops the calls made by the preparatory upload. Without this, 800 chunks up and 800 ranges
    // down would show as 1600 for a single iteration.
    session.ProgressCalls = 0;
    for (auto _ : state) {
        const bool restored = session.Client.RestoreArchive(created);
        benchmark::DoNotOptimize(restored);
    }
    state.counters["peak_rss_mb"] = PeakRssMb();
    state.counters["progress_calls"] = double(session.ProgressCalls) / double(state.iterations());
    state.SetBytesProcessed(state.iterations() * kArchiveSize);
}
BENCHMARK(BM_RetrieveDatabaseArchive)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
