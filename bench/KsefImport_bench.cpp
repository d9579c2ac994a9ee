// The e-invoice import at a month's scale: 10,000 FA(3) invoices converted into book entries from
// as many files and from one export package (goal: under 15 s each, with the process's peak
// memory under 500 MB: each document is analysed when read and its binding freed), then the
// window of documents to post opened over the entries and sorted by the contractor (goal:
// under 1 s). peak_rss_kib is the process's high-water mark after the run.
#include "BookItem.h"
#include "ImportedBookItemsFrm.h"
#include "ImportedBookItemsWnd.h"
#include "KsefConverter.h"
#include "LgDataObjectFactory.h"
#include "ObjectFactory.h"
#include "ScriptedUi.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <zip.h>

#include <sys/resource.h>

#include <memory>
#include <string>

namespace {

constexpr int kInvoices = 10000;

// Builds one invoice text in which number changes only the seller's name, the buyer's name and the
// invoice number: 100 gives Hurtownia 3 (100 % 97), Sklep 11 (100 % 89) and FV/100/2026. The
// totals are fixed text that fits the rows: eight of 21.00 make 168.00, 23% of it is 38.64, and
// with 10.00 and 0.80 the sum is 217.44. A change to the row count or prices has to be carried
// into them.
QByteArray Invoice(int number)
{
    std::string rows;
    for (int i = 1; i <= 8; ++i)
        rows += "<FaWiersz><NrWierszaFa>" + std::to_string(i) + "</NrWierszaFa><P_7>Towar " +
                std::to_string(i) +
                "</P_7><P_8A>szt.</P_8A><P_8B>2</P_8B><P_9A>10.50</P_9A><P_11>21.00</P_11>"
                "<P_12>23</P_12><GTU>GTU_06</GTU></FaWiersz>";
    const std::string text =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
        "<Faktura xmlns=\"http://crd.gov.pl/wzor/2025/06/25/13775/\"><Naglowek>"
        "<KodFormularza kodSystemowy=\"FA (3)\" wersjaSchemy=\"1-0E\">FA</KodFormularza>"
        "<WariantFormularza>3</WariantFormularza><DataWytworzeniaFa>2026-02-01T10:00:00"
        "</DataWytworzeniaFa></Naglowek><Podmiot1><DaneIdentyfikacyjne><NIP>5261040828</NIP>"
        "<Nazwa>Hurtownia " +
        std::to_string(number % 97) +
        " sp. z o.o.</Nazwa></DaneIdentyfikacyjne><Adres><KodKraju>PL</KodKraju><AdresL1>ul. "
        "Długa 1</AdresL1><AdresL2>00-001 Warszawa</AdresL2></Adres></Podmiot1><Podmiot2>"
        "<DaneIdentyfikacyjne><NIP>1111111111</NIP><Nazwa>Sklep " +
        std::to_string(number % 89) +
        "</Nazwa></DaneIdentyfikacyjne><JST>2</JST><GV>2</GV></Podmiot2><Fa><KodWaluty>PLN"
        "</KodWaluty><P_1>2026-02-01</P_1><P_2>FV/" +
        std::to_string(number) +
        "/2026</P_2><P_6>2026-01-31</P_6><P_13_1>168.00</P_13_1><P_14_1>38.64</P_14_1>"
        "<P_13_2>10.00</P_13_2><P_14_2>0.80</P_14_2><P_15>217.44</P_15><Adnotacje><P_16>2"
        "</P_16><P_17>2</P_17><P_18>2</P_18><P_18A>2</P_18A><Zwolnienie><P_19N>1</P_19N>"
        "</Zwolnienie><NoweSrodkiTransportu><P_22N>1</P_22N></NoweSrodkiTransportu><P_23>2"
        "</P_23><PMarzy><P_PMarzyN>1</P_PMarzyN></PMarzy></Adnotacje><RodzajFaktury>VAT"
        "</RodzajFaktury>" +
        rows + "</Fa></Faktura>";
    return QByteArray::fromStdString(text);
}

// Writes the number as 12 upper-case hexadecimal digits, so 255 becomes 0000000000FF and each
// invoice has a file name of its own. toUpper also changes the extension, hence the last replace.
QString KsefName(int number)
{
    return QStringLiteral("5265877635-20260201-%1-AF.xml")
        .arg(number, 12, 16, QChar(u'0'))
        .toUpper()
        .replace(QStringLiteral(".XML"), QStringLiteral(".xml"));
}

// The files and the package, made once.
struct Source
{
    Source()
    {
        for (int i = 0; i < kInvoices; ++i) {
            const QString path = Dir.filePath(KsefName(i));
            QFile file(path);
            file.open(QIODevice::WriteOnly);
            file.write(Invoice(i));
            Files << path;
        }
        zip_error_t error;
        zip_error_init(&error);
        zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
        // zip_close releases the archive's reference to the source; this extra one keeps the
        // buffer alive so that the finished package can be read from it.
        zip_source_keep(buffer);
        zip_t* archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
        std::vector<QByteArray> texts;
        texts.reserve(kInvoices);
        for (int i = 0; i < kInvoices; ++i) {
            // libzip is given a pointer to these bytes, not a copy (the last argument 0 also
            // leaves freeing them to the caller), and reads them only in zip_close, so texts must
            // hold every invoice until then.
            texts.push_back(Invoice(i));
            zip_source_t* entry =
                zip_source_buffer(archive, texts.back().constData(), texts.back().size(), 0);
            zip_file_add(archive, KsefName(i).toUtf8().constData(), entry, ZIP_FL_ENC_UTF_8);
        }
        zip_close(archive);
        zip_source_open(buffer);
        // The position at the end is the package's size; the second seek goes back to the start,
        // or the read would find nothing.
        zip_source_seek(buffer, 0, SEEK_END);
        const zip_int64_t size = zip_source_tell(buffer);
        zip_source_seek(buffer, 0, SEEK_SET);
        Package.resize(qsizetype(size));
        zip_source_read(buffer, Package.data(), zip_uint64_t(size));
        zip_source_close(buffer);
        zip_source_free(buffer);
    }
    // Deletes the folder when destroyed, so the paths in Files are good only as long as this
    // Source lives.
    QTemporaryDir Dir;
    QStringList Files;
    QByteArray Package;
};

// The source is built on the first call only, while the factories are set on each call, before the
// caller makes its list and converter.
Source& TheSource()
{
    static Source source;
    RegisterDataObjectFactory(Lgdataspace::LgDataObjectFactory());
    SetDefaultDataObjectFactory(Lgdataspace::LgDataObjectFactory());
    return source;
}

// The mark covers the whole life of the process and never falls, so it includes making the source
// and any benchmark run earlier in the same process. ru_maxrss is in KiB on Linux.
void PeakMemory(benchmark::State& state)
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_kib"] = double(usage.ru_maxrss);
}

// The converter keeps the address of messages, so callers declare the list before the converter,
// which is then destroyed first.
void SetUp(Kseftolgconverter::TKsefToLgConverter& converter, QStringList& messages)
{
    converter.SetOwnInvoices(true);
    converter.DefaultVatRate = 23;
    converter.Messages = &messages;
}

void BM_ConvertFiles(benchmark::State& state)
{
    Source& source = TheSource();
    for (auto _ : state) {
        QStringList messages;
        Lgdataspace::TBookItemsList items;
        Kseftolgconverter::TKsefToLgConverter converter;
        SetUp(converter, messages);
        converter.Options.Source = 2;
        converter.Options.Files = source.Files;
        converter.SetBookItemsList(&items);
        // Any message counts as a failure, even when all 10,000 entries were made.
        if (!converter.Convert() || items.GetCount() != kInvoices || !messages.isEmpty())
            state.SkipWithError("the invoices did not convert");
    }
    PeakMemory(state);
}
BENCHMARK(BM_ConvertFiles)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_ConvertPackage(benchmark::State& state)
{
    Source& source = TheSource();
    for (auto _ : state) {
        QStringList messages;
        Lgdataspace::TBookItemsList items;
        Kseftolgconverter::TKsefToLgConverter converter;
        SetUp(converter, messages);
        converter.Options.Source = 1;
        converter.SetBookItemsList(&items);
        // The two steps are called directly here in place of Convert: the package is read from
        // memory and then turned into entries, so the count is checked only after the second.
        converter.ReadPackage(source.Package, nullptr);
        converter.MakeTargetEntries();
        if (items.GetCount() != kInvoices || !messages.isEmpty())
            state.SkipWithError("the package did not convert");
    }
    PeakMemory(state);
}
BENCHMARK(BM_ConvertPackage)->Unit(benchmark::kMillisecond)->Iterations(1);

// The import runs before the loop, so only the window's work is timed. The window is declared
// after items and so is destroyed before the list it shows.
void BM_DocumentsToPostOpenAndSort(benchmark::State& state)
{
    Source& source = TheSource();
    QStringList messages;
    Lgdataspace::TBookItemsList items;
    Kseftolgconverter::TKsefToLgConverter converter;
    SetUp(converter, messages);
    converter.Options.Source = 1;
    converter.SetBookItemsList(&items);
    converter.ReadPackage(source.Package, nullptr);
    converter.MakeTargetEntries();
    ScriptedUi ui;
    Importedbookitems::TImportedBookItemsWnd window(ui);
    for (auto _ : state) {
        window.SetBookItems(&items);
        window.FShowVat = true;
        window.Prepare();
        window.show();
        auto& model = window.ImportedBookItemsFrame->Model;
        window.ImportedBookItemsFrame->ColumnClick(model.ColumnOf(Importedbookitems::icContractor));
        if (model.rowCount() != kInvoices)
            state.SkipWithError("the window shows another count");
        // Hidden again so that the next pass includes showing the window.
        window.hide();
    }
    PeakMemory(state);
}
BENCHMARK(BM_DocumentsToPostOpenAndSort)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
