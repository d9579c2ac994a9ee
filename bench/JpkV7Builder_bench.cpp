// 50,000 sales and 50,000 purchase VAT records of one month into a JPK_V7M(3) file: the binding
// initialised, the document built from the ledger, written and saved. Goal: under 5 s and 1 GiB
// peak memory. Counters: heap_bytes_per_row (what a written row holds in the tree, the shared
// enumeration lists not counted per row), build_s and write_s, peak_rss_mib (the process) against
// ledger_rss_mib (the ledger of the 100,000 records alone) and xmllint_s, the time the official
// schema check of the saved file takes.
#include "Book.h"
#include "BookItem.h"
#include "Customer.h"
#include "JpkV7Builder.h"
#include "LedgerTestSupport.h"
#include "XsdLines.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <sys/resource.h>

using namespace Lgdataspace;

namespace {

// Records of each kind; the ledger holds twice as many entries.
constexpr int kEach = 50000;
constexpr int kYear = 2026;

// One book whose March list holds sales and purchases alternately. Company points into that book,
// so it is valid only as long as Books keeps it.
struct Ledger
{
    Ledger()
    {
        UseLedgerFactory();
        TBook& book = *Books.CreateItem();
        book.Year.SetValue(kYear);
        TCompany& company = *book.Company;
        company.Partnership.SetValue(true);
        company.Vatid.SetAsString(QStringLiteral("1111111111"));
        company.FullName.SetAsString(QStringLiteral("Przykładowa Spółka z o.o."));
        company.Email.SetAsString(QStringLiteral("biuro@example.com"));
        Company = &company;
        TBookItemsList& items = *book.Months->FindMonth(3)->Items;
        const TDateTime date = EncodeDate(kYear, 3, 15);
        for (int i = 0; i < 2 * kEach; ++i) {
            // Even indexes are sales and odd ones purchases, which gives exactly kEach of both
            // over 2 * kEach turns.
            const bool sale = i % 2 == 0;
            TBookItem& entry = *items.CreateItem();
            entry.DocumentSeqNo.SetAsString(QStringLiteral("FV/%1/03/2026").arg(i));
            // Padded to seven digits, so index 42 gives PL5260000042. With indexes below 100,000
            // no two entries share a number, while the names below repeat after 977.
            entry.CustomerObject->VatId.SetAsString(
                QStringLiteral("PL526%1").arg(i % 10000000, 7, 10, QLatin1Char('0')));
            entry.CustomerObject->Name.SetAsString(QStringLiteral("Kontrahent %1").arg(i % 977));
            TVatRecord& v = *entry.VatRecordObject;
            // All four dates are 15 March, so whichever of them decides the period, the entry
            // falls within the range requested below.
            v.VatDate.SetValue(date);
            v.InvoiceDate.SetValue(date);
            v.DateOfSale.SetValue(date);
            v.ReceptionDate.SetValue(date);
            v.VatQualification.SetValue(sale ? 1U : 1024U);
            // Only sales whose index is also divisible by 3 get a group, that is every sixth
            // entry: 16,667 of the 100,000.
            v.ProductGroups.SetValue(sale && i % 3 == 0 ? 0x1U : 0U);
            TVatItem& line = *v.Items->CreateItem();
            line.NetValue.SetValue(FloatToCurr(100 + i % 1000));
            // Stays at 23% of the net value: index 500 has net 600 and tax 23 + 500 * 0.23 = 138.
            line.TaxAmount.SetValue(FloatToCurr(23 + i % 1000 * 0.23));
            line.TaxRate.SetValue(23.0);
        }
    }

    TBooksList Books;
    const TCompany* Company = nullptr;
};

// Peak of the whole process so far, in KiB on Linux; it never drops when memory is freed.
long PeakRssKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

void BM_JpkV7M3HundredThousandRecords(benchmark::State& state)
{
    // Static, so it is filled once, before the timed loop, and its construction is not part of the
    // measured time.
    static Ledger ledger;
    // Removes its files when it is destroyed, so it has to live until xmllint has read the saved
    // file.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("JPK-V7M.xml"));
    double perRow = 0;
    double buildSeconds = 0;
    double writeSeconds = 0;
    // Must be read after the ledger exists and before the first binding is created, as a peak
    // taken later would include the document tree.
    const double ledgerMiB = double(PeakRssKiB()) / 1024;
    for (auto _ : state) {
        JpkV7_v3_0::TJpkV7 binding;
        int reports = 0;
        // Set before Initialize so that reports made there count too. Clearing raise lets the
        // build go on; the case is marked as failed afterwards if anything was reported.
        binding.OnInvalidValue = [&](TXsdValue*, const QString&, bool& raise) {
            ++reports;
            raise = false;
        };
        binding.Initialize();
        TJpkV7_v3_0_Params p;
        p.Books = &ledger.Books;
        p.Company = ledger.Company;
        p.DateFrom = EncodeDate(kYear, 3, 1);
        p.DateTo = EncodeDate(kYear, 3, 31);
        p.Year = kYear;
        p.Scope = 1;
        p.TaxOfficeCode = QStringLiteral("1471");
        p.SystemName = QStringLiteral("Ledgerline");
        p.Document = &binding;
        // Bytes in use on the malloc heap, taken after Initialize so that the empty tree is left
        // out of the per-row figure. Blocks that glibc maps separately with mmap are not part of
        // uordblks.
        const std::size_t before = mallinfo2().uordblks;
        QElapsedTimer phase;
        phase.start();
        BuildJpkV7_v3_0(p);
        // restart returns the milliseconds passed and begins the next phase at once, so writing is
        // timed from the end of the build. Initialize counts in the benchmark's own time but in
        // neither phase.
        buildSeconds = double(phase.restart()) / 1000;
        XsdFileLines lines(path);
        binding.Document()->SaveToStrings(lines);
        // Done before the clock is read, so write_s covers the commit as well as the serialising.
        lines.Commit();
        writeSeconds = double(phase.elapsed()) / 1000;
        // Written values are kept: the tree as a saved file leaves it.
        perRow = double(mallinfo2().uordblks - before) / (2 * kEach);
        if (reports != 0)
            state.SkipWithError("values were reported");
    }
    state.counters["heap_bytes_per_row"] = perRow;
    state.counters["peak_rss_mib"] = double(PeakRssKiB()) / 1024;
    state.counters["ledger_rss_mib"] = ledgerMiB;
    state.counters["build_s"] = buildSeconds;
    state.counters["write_s"] = writeSeconds;

    QProcess xmllint;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Points xmllint at the local catalog for the schemas it refers to, which --nonet below keeps
    // it from fetching over the network. LG_SCHEMAS_DIR must be a string literal, as it is joined
    // to the path at compile time.
    env.insert(QStringLiteral("XML_CATALOG_FILES"), QStringLiteral(LG_SCHEMAS_DIR "/catalog.xml"));
    xmllint.setProcessEnvironment(env);
    QElapsedTimer timer;
    timer.start();
    xmllint.start(QStringLiteral("xmllint"),
                  {QStringLiteral("--nonet"), QStringLiteral("--noout"), QStringLiteral("--schema"),
                   QStringLiteral(LG_SCHEMAS_DIR "/jpk/Schemat_JPK_V7M(3)_v1-0E.xsd"), path});
    // Waits up to ten minutes; Qt's default of 30 seconds could cut off the check of a file this
    // large. The time taken includes starting the process.
    xmllint.waitForFinished(600000);
    state.counters["xmllint_s"] = double(timer.elapsed()) / 1000;
    if (xmllint.exitStatus() != QProcess::NormalExit || xmllint.exitCode() != 0)
        state.SkipWithError(xmllint.readAllStandardError().left(400).constData());
}
BENCHMARK(BM_JpkV7M3HundredThousandRecords)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
