// billvault.so as lg uses it for an import, on a year of 100,000 invoices (InvoicingHistory.h):
// set the path, load bw.dat, run the sales register (query 35) for one month, retrieve every
// listed document with load mode 0, read the last error, give every buffer back, reset. The
// whole sequence is timed, in a process of its own (FreshProcess.h).
#include "FreshProcess.h"
#include "InvoicingHistory.h"

#include "BillvaultExports.h"
#include "FvDataObjectFactory.h"
#include "FvDataVersions.h"
#include "LibraryBinding.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

// Looks up an exported function by its name and gives the address the type of the function
// declared under that name, so a call is checked against the declaration. The operand of decltype
// isn't evaluated, so the benchmark needs no link to the function. A variable called binding must
// be in scope.
#define BV(name) reinterpret_cast<decltype(&::name)>(binding.Entry(std::string_view(#name)))

struct Archive
{
    QTemporaryDir dir;
    // Built from dir, so it has to stay declared after it: members are initialized in the order of
    // their declaration.
    QString path = dir.filePath(QStringLiteral("bw.dat"));
    Archive()
    {
        FvDataObjectFactory(); // before the child forks
        bench::ChildReport report;
        std::string error;
        // The child fills the store and leaves only bw.dat behind. The invoices never enter the
        // store of this process.
        if (!bench::RunInChild(
                [&](bench::FreshCase&) {
                    RegisterDataObjectFactory(FvDataObjectFactory());
                    Dbstorage::ResetDBStorage();
                    Dbstorage::TDBStorage& store = *Dbstorage::DBStorage();
                    store.SetDataVersionSign(CurrentFvDataVersion());
                    store.SetArchiveVersionSign(CurrentFvArchiveVersion());
                    FillInvoicingHistory(100000);
                    store.SaveToFile(path, false);
                },
                report, error)) {
            std::fprintf(stderr, "making bw.dat failed: %s\n", error.c_str());
            std::abort();
        }
    }
};

void BM_ImportMonth(benchmark::State& state)
{
    // Made on the first call and shared by the later repetitions, so the 100,000 invoices are
    // written once and stay outside the timing.
    static const Archive archive;
    const QByteArray path = archive.path.toUtf8();
    bench::RunFresh(state, [&](bench::FreshCase& c) {
        LibraryBinding binding;
        binding.Bind(QStringLiteral(LG_BINARY_DIR "/billvault.so"), kBillvaultEntryNames,
                     {QStringLiteral("Cannot initialize billvault.so"),
                      QStringLiteral("Cannot initialize billvault.so.")});
        const char* lines[] = {"", "2025-03-01", "2025-03-31"};
        const STORLIB_QUERYPARAMS params{lines, 3};
        int retrieved = 0;
        double bytes = 0;
        // The start is taken when the lambda is created. Each call returns the milliseconds since
        // then, so the readings are cumulative and a phase is the difference of two of them.
        const auto since = [start = std::chrono::steady_clock::now()] {
            return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() -
                                                             start)
                .count();
        };
        c.Start();
        BV(FvStorage_SetStoragePath)(path.constData());
        if (!BV(FvStorage_LoadDatabase)())
            return c.Fail("not loaded");
        const double loaded = since();
        char* xml = nullptr;
        std::uint32_t size = 0;
        if (!BV(FvStorage_ExecuteQuery)(35, &params, &xml, &size))
            return c.Fail("query failed");
        const double queried = since();
        // Captures the first two fields of a record, which are the two numbers a retrieval takes.
        // Both must be all digits, or the record is passed over.
        static const QRegularExpression record(
            QStringLiteral("<record>\\r\\n<fld value=\"(\\d+)\" />\\r\\n<fld value=\"(\\d+)\" />"));
        for (const auto& match : record.globalMatch(QString::fromUtf8(xml))) {
            char* object = nullptr;
            std::uint32_t objectSize = 0;
            // A false result counts as a failure only when the last error is nonzero. Otherwise
            // the document is left out of the count and the loop goes on.
            if (BV(FvStorage_RetrieveObject)(match.captured(1).toUInt(), match.captured(2).toUInt(),
                                             &object, &objectSize, 0)) {
                ++retrieved;
                bytes += objectSize;
            } else if (BV(FvStorage_GetLastError)() != 0)
                return c.Fail("retrieve failed");
            BV(FvStorage_FreeMem)(object);
        }
        BV(FvStorage_FreeMem)(xml);
        // Read after the buffers are given back, so retrieve_ms includes freeing them. The reset
        // that follows counts in the total time but in no phase.
        const double retrievedAt = since();
        BV(FvStorage_ResetStorage)();
        c.Stop();
        // An import that lists nothing would look very fast, so it fails instead of reporting a
        // time.
        if (retrieved == 0)
            return c.Fail("nothing listed");
        c.Counter("documents", retrieved);
        c.Counter("load_ms", loaded);
        // With readings of 400 ms after the load and 460 ms after the query, this gives 60 ms.
        c.Counter("query_ms", queried - loaded);
        c.Counter("retrieve_ms", retrievedAt - queried);
        c.Counter("xml_MiB", bytes / 1048576.0);
    });
}

} // namespace

// The time comes from the run itself, not from the library's clock around the loop. Each
// repetition is one complete import.
BENCHMARK(BM_ImportMonth)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(3)
    ->Unit(benchmark::kMillisecond);
