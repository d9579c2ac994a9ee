// A VAT register of 20 columns with wrapped names and a sum row after every 30 entries, laid
// out and drawn: counted, then drawn to a PDF file or to one PNG file per page. The page
// counts 300 and 600 show whether the cost per page stays flat.
#include "Document.h"
#include "Typesetter.h"

#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <map>

namespace {

constexpr char kFontFile[] = "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf";

QByteArray Register(int entries)
{
    QByteArray x = R"(<document><head><title>Rejestr VAT</title><style>
<class name="tcell" fontsize="6pt"/><class name="sum" fontbold="on" bcgcolor="#eeeeee"/>
</style></head>
<page width="29.7cm" height="21cm" padding="1cm" fontface="Liberation Sans" fontsize="7pt">
<pagebegin><text textalign="center" fontbold="on">Rejestr sprzeda&#380;y VAT</text></pagebegin>
<pageend><textfield filltype="pagenum" fillpattern="Strona #" textalign="right"/></pageend>
</page><body><table border-top="1px" border-left="1px" cellborder-bottom="1px"
cellborder-right="1px" cellpadding="1px"><columns>)";
    for (int c = 0; c < 20; ++c)
        x += c == 3 ? "<col width=\"16\"/>" : "<col width=\"4\" textalign=\"right\"/>";
    x += "</columns>";
    for (int i = 1; i <= entries; ++i) {
        x += "<trow><tcell>" + QByteArray::number(i) + "</tcell><tcell>2026-03-" +
             QByteArray::number(1 + i % 28) + "</tcell><tcell>FV/" + QByteArray::number(i) +
             "/2026</tcell><tcell>Kontrahent " + QByteArray::number(i) +
             (i % 3 == 0 ? " Sp&#243;&#322;ka z ograniczon&#261; odpowiedzialno&#347;ci&#261; "
                           "Oddzia&#322; w Krakowie, ul. D&#322;uga 12"
                         : " s.c.") +
             "</tcell>";
        for (int c = 4; c < 20; ++c)
            x += "<tcell>" + QByteArray::number((i * 37 + c * 11) % 100000) + ",00</tcell>";
        x += "</trow>";
        if (i % 30 == 0) {
            x += "<trow class=\"sum\"><tcell colspan=\"4\">Suma strony</tcell>";
            for (int c = 4; c < 20; ++c)
                x += "<tcell>" + QByteArray::number(i * 1234 + c) + ",00</tcell>";
            x += "</trow>";
        }
    }
    return x + "</table></body></document>";
}

// Entries for about the wanted number of pages at a resolution, from the density of a sample.
int EntriesFor(int pages, std::uint32_t dpi)
{
    static std::map<std::uint32_t, double> density;
    double& perPage = density[dpi];
    if (perPage == 0) {
        QImage image(10, 10, QImage::Format_RGB32);
        Canvas canvas(image);
        TTypesetter r;
        r.SetCanvas(&canvas);
        r.SetResolution(dpi);
        const QByteArray sample = Register(3000);
        r.LoadXML(sample.constData(), std::size_t(sample.size()));
        r.BuildTree();
        r.Paginate(true);
        perPage = 3000.0 / std::max<std::uint32_t>(r.GetPageCount(), 1);
    }
    return int(std::lround(perPage * pages));
}

// One timed run: make the canvas (kept alive by the returned holder), lay out, draw.
template <typename MakeCanvas>
void TimeRuns(benchmark::State& state, std::uint32_t dpi, bool pageFiles, MakeCanvas makeCanvas)
{
    const QByteArray markup = Register(EntriesFor(int(state.range(0)), dpi));
    QTemporaryDir dir;
    std::uint32_t pages = 0;
    double seconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        auto target = makeCanvas(dir);
        TTypesetter r;
        r.SetCanvas(target->Canvas_.get());
        if (target->IsDevice)
            r.SetDevice(target->Canvas_.get());
        r.SetResolution(dpi);
        r.SetSavePagesToFiles(pageFiles);
        r.SetPageFileFormat(2);
        r.SetPageSaveDir(dir.path().toUtf8());
        r.LoadXML(markup.constData(), std::size_t(markup.size()));
        r.BuildTree();
        r.Paginate(true);
        pages = r.GetPageCount();
        if (!r.Render() || (pageFiles && r.GetSavedPagesFileCount() != int(pages)))
            state.SkipWithError("render failed");
        target.reset();
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["pages"] = pages;
    state.counters["ms_per_page"] = pages ? seconds * 1000 / pages : 0;
}

struct PdfTarget
{
    explicit PdfTarget(const QString& path) : Writer(path)
    {
        Writer.setResolution(150);
        Writer.setPageSize(QPageSize(QPageSize::A4));
        Writer.setPageOrientation(QPageLayout::Landscape);
        Writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        Canvas_ = Canvas::OnPdfWriter(Writer);
    }
    QPdfWriter Writer;
    std::unique_ptr<Canvas> Canvas_;
    bool IsDevice = true;
};

struct ImageTarget
{
    ImageTarget() : Canvas_(std::make_unique<Canvas>(Image)) {}
    QImage Image{1123, 794, QImage::Format_RGB32};
    std::unique_ptr<Canvas> Canvas_;
    bool IsDevice = false;
};

void PaginateAndDrawToPdf(benchmark::State& state)
{
    TimeRuns(state, 150, false, [](const QTemporaryDir& dir) {
        return std::make_unique<PdfTarget>(dir.filePath(QStringLiteral("register.pdf")));
    });
}

void PaginateAndDrawToPngFiles(benchmark::State& state)
{
    TimeRuns(state, 96, true, [](const QTemporaryDir&) { return std::make_unique<ImageTarget>(); });
}

} // namespace

BENCHMARK(PaginateAndDrawToPdf)->Arg(300)->Arg(600)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(PaginateAndDrawToPngFiles)
    ->Arg(300)
    ->Arg(600)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// Drawing needs a GUI application for fonts; the offscreen platform serves without a display.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QFontDatabase::addApplicationFont(QString::fromLatin1(kFontFile));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
