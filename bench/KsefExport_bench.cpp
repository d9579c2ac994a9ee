// Retrieves and decrypts a 200 MB export part from the fake KSeF service on loopback: the time,
// and the peak memory while the part is fetched, checked and decrypted, which must stay under 1.2
// times the part (it is read once into memory, hashed as it arrives and decrypted where it lies).
// The service (tests/peers/ksef_server.py, under Debian's Python) and the export are set up once;
// each measured run is a process of its own (FreshProcess.h).
#include "FreshProcess.h"

#include "HttpsTransport.h"
#include "Ksef2Client.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>

using namespace Qt::StringLiterals;
using namespace Ksef2client;

namespace {

constexpr int kPartBytes = 200 * 1024 * 1024;
constexpr double kPeakLimit = 1.2;

// The fake service with one export whose package is ready.
struct ExportService
{
    QTemporaryDir Folder;
    QProcess Peer;
    TKsef2Client Client;
    TInvoicesExport* Export = nullptr;
    TInvoicesExportsStatusPart Part;

    ExportService()
    {
        Peer.start(u"/usr/bin/python3"_s, {u"-u"_s, QStringLiteral(LG_PEERS_DIR "/ksef_server.py"),
                                           Folder.path(), QStringLiteral(LG_SCHEMAS_DIR)});
        if (!Peer.waitForStarted(10000) || !Peer.waitForReadyRead(60000))
            throw std::runtime_error("the fake KSeF service did not start");
        const QByteArray line = Peer.readLine().trimmed();
        if (!line.startsWith("PORT "))
            throw std::runtime_error("the fake KSeF service said " + line.toStdString());
        const QString base = u"https://127.0.0.1:"_s + QString::fromLatin1(line.mid(5));
        GetNetSettings().CaBundle = Folder.filePath(u"ca.pem"_s);
        for (QString& url : TKsef2Client::BaseUrls())
            url = base + u"/v2/"_s;

        HttpRequest script;
        script.Method = "POST";
        script.Url = base + u"/_test/script"_s;
        script.Body = "{\"partBytes\": " + QByteArray::number(kPartBytes) + "}";
        QByteArray reply;
        if (PerformHttps(script, reply).StatusCode != 200)
            throw std::runtime_error("the fake KSeF service refused the script");

        TCreateNewAuthParams auth;
        auth.CredentialType = 1;
        auth.KsefToken = u"ksef-token"_s;
        auth.Nip = u"5265877635"_s;
        if (!Client.CreateNewAuth(auth))
            throw std::runtime_error("no authentication");
        TInvoicesExportsCreateParams create;
        create.SubjectType = 1;
        create.DateType = 1;
        Client.CreateInvoicesExport(create);
        Export = create.Export;
        TInvoicesExportsStatusParams status;
        status.ReferenceNumber = Export->ReferenceNumber;
        if (!Client.PollInvoicesExport(status) || status.Package.Parts.size() != 1)
            throw std::runtime_error("the export is not ready");
        Part = status.Package.Parts.front();
    }

    ~ExportService()
    {
        Peer.terminate();
        Peer.waitForFinished(5000);
    }
};

ExportService& Service()
{
    static std::unique_ptr<ExportService> service = std::make_unique<ExportService>();
    return *service;
}

void BM_RetrieveExportPart(benchmark::State& state)
{
    ExportService* service = nullptr;
    try {
        service = &Service();
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return;
    }
    const auto means = bench::RunFresh(state, [service](bench::FreshCase& c) {
        TInvoicesExportsRetrievePartParams retrieve;
        retrieve.Export = service->Export;
        retrieve.Method = service->Part.Method;
        retrieve.Url = service->Part.Url;
        retrieve.EncryptedPartHash = service->Part.EncryptedPartHash;
        retrieve.EncryptedPartSize = service->Part.EncryptedPartSize;
        c.Start();
        service->Client.RetrieveExportPart(retrieve);
        c.Stop();
        if (retrieve.Content->Size() != kPartBytes)
            return c.Fail("the decrypted part has the wrong size");
        const double ratio = c.PeakGrowthMiB() * 1024 * 1024 / kPartBytes;
        c.Counter("peak_growth_MiB", c.PeakGrowthMiB());
        c.Counter("peak_per_part", ratio);
        c.Counter("MB_per_s", kPartBytes / 1e6 / c.Seconds());
        if (ratio >= kPeakLimit)
            c.Fail("peak memory is 1.2 times the part or more");
    });
    (void)means;
}
BENCHMARK(BM_RetrieveExportPart)->Apply(bench::InFreshProcesses);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
