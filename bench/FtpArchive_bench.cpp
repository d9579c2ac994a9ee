// Storing and retrieving a 200 MB database archive through the FTP storage client on a real
// FTP server (pyftpdlib) on loopback. Goal: under 10 s each way, peak memory under three times
// the archive (the "peak_rss_mb" counter).
#include "FtpStorageClient.h"
#include "Stream.h"
#include "TlsPeer.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

using namespace Qt::StringLiterals;
using namespace Remotefilestorage;

namespace {

// 200 MiB is 209,715,200 bytes. The product is computed in int before it is widened, so this form
// only holds for sizes below 2 GiB.
constexpr qsizetype kArchiveSize = 200 * 1024 * 1024;

// On Linux ru_maxrss is in KiB, hence the division by 1024. It is the highest value since the
// process began and never falls, so a later case reports at least the peak of an earlier one in
// the same run.
double PeakRssMb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

// Members are destroyed in reverse order, so the client goes before the peer it talks to. The
// store callback captures this, so a Session must stay where it was built.
struct Session
{
    TlsPeer Peer{u"ftp_server.py"_s};
    TFtpStorageClient Client;
    QByteArray Archive = QByteArray(kArchiveSize, 'a');

    Session()
    {
        auto* account = static_cast<TFtpAccount*>(Client.Accounts.AddAccount());
        account->Host = u"127.0.0.1"_s;
        account->Port = Peer.Port();
        account->Username = u"user"_s;
        Client.Accounts.SetActiveAccount(account);
        Client.OnGetUsername = [](TRemoteFileStorageClient*, QString&, bool&) {};
        Client.OnGetPassword = [](TRemoteFileStorageClient*, QString& value, bool&) {
            value = u"secret ą"_s;
        };
        Client.OnStoreDatabase = [this](TRemoteFileStorageClient*, TStream* target) {
            target->WriteBuffer(Archive.constData(), Archive.size());
            return true;
        };
        // Compares the length only; the content is not read here.
        Client.OnRestoreDatabase = [](TRemoteFileStorageClient*, TRemoteFile*, TStream* source) {
            return source->Size() == kArchiveSize;
        };
        // Comes last, once the active account and the login callbacks are in place.
        Client.Connect();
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
    state.SetBytesProcessed(state.iterations() * kArchiveSize);
}
BENCHMARK(BM_StoreDatabaseArchive)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_RetrieveDatabaseArchive(benchmark::State& state)
{
    Session session;
    TRemoteFile* created = nullptr;
    // Uploaded once outside the timed loop; created then names the file that every iteration
    // restores. The reported peak still covers this upload.
    session.Client.StoreDatabaseArchive(&created);
    for (auto _ : state) {
        const bool restored = session.Client.RestoreArchive(created);
        benchmark::DoNotOptimize(restored);
    }
    state.counters["peak_rss_mb"] = PeakRssMb();
    state.SetBytesProcessed(state.iterations() * kArchiveSize);
}
BENCHMARK(BM_RetrieveDatabaseArchive)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace
