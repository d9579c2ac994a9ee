// A VAT register of 20 columns with wrapped names and a sum row after every 30 entries: laid out
// only, or laid out and drawn to a PDF file or to one PNG file per page. Each run is a child
// process of its own (this program with --run), so its peak resident memory is its own and no
// earlier run's freed heap makes it look smaller. The page counts 300 and 600 show whether time
// and memory per page stay flat; "tree" is the peak after building the document tree, so that
// the peak beyond it tells what pagination and drawing keep per page.
#include "Document.h"
#include "Typesetter.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

constexpr char kFontFile[] = "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf";

enum class Output
{
    None,
    Pdf,
    PngFiles
};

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
};

std::uint32_t DpiOf(Output output)
{
    return output == Output::PngFiles ? 96 : 150;
}

long PeakRssKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// The measured run inside the child: prints pages, seconds and the peak after building the tree.
int RunChild(Output output, int entries)
{
    const QByteArray markup = Register(entries);
    QTemporaryDir dir;
    QImage image(1123, 794, QImage::Format_RGB32);
    Canvas imageCanvas(image);
    std::unique_ptr<PdfTarget> pdf;
    const auto start = std::chrono::steady_clock::now();
    if (output == Output::Pdf)
        pdf = std::make_unique<PdfTarget>(dir.filePath(QStringLiteral("register.pdf")));
    Canvas* canvas = pdf ? pdf->Canvas_.get() : &imageCanvas;
    TTypesetter r;
    r.SetCanvas(canvas);
    if (pdf)
        r.SetDevice(canvas);
    r.SetResolution(DpiOf(output));
    r.SetSavePagesToFiles(output == Output::PngFiles);
    r.SetPageFileFormat(2);
    r.SetPageSaveDir(dir.path().toUtf8());
    if (!r.LoadXML(markup.constData(), std::size_t(markup.size())) || !r.BuildTree())
        return 1;
    const long treePeak = PeakRssKiB();
    r.Paginate(true);
    const std::uint32_t pages = r.GetPageCount();
    if (output != Output::None &&
        (!r.Render() || (output == Output::PngFiles && r.GetSavedPagesFileCount() != int(pages))))
        return 1;
    pdf.reset();
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%u %.6f %ld\n", pages, seconds, treePeak);
    return 0;
}

struct ChildResult
{
    bool Ok = false;
    std::uint32_t Pages = 0;
    double Seconds = 0;
    double TreePeakMiB = 0;
    double PeakMiB = 0;
};

ChildResult RunInChild(Output output, int entries)
{
    ChildResult result;
    int out[2];
    if (pipe(out) != 0)
        return result;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    const std::string run = "--run=" + std::to_string(int(output)) + "," + std::to_string(entries);
    char self[] = "/proc/self/exe";
    char* argv[] = {self, const_cast<char*>(run.c_str()), nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, self, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    std::string text;
    char buffer[256];
    for (ssize_t n; spawned == 0 && (n = read(out[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, std::size_t(n));
    close(out[0]);
    if (spawned != 0)
        return result;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return result;
    long treePeak = 0;
    result.Ok =
        std::sscanf(text.c_str(), "%u %lf %ld", &result.Pages, &result.Seconds, &treePeak) == 3;
    result.TreePeakMiB = double(treePeak) / 1024;
    result.PeakMiB = double(usage.ru_maxrss) / 1024;
    return result;
}

// Entries for about the wanted number of pages at a resolution, from the density of a sample
// (laid out in this process once per resolution; the measured runs are children).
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

void Measure(benchmark::State& state, Output output)
{
    const int entries = EntriesFor(int(state.range(0)), DpiOf(output));
    ChildResult last;
    for (auto _ : state) {
        last = RunInChild(output, entries);
        if (!last.Ok) {
            state.SkipWithError("run failed");
            return;
        }
        state.SetIterationTime(last.Seconds);
    }
    const double pages = std::max<std::uint32_t>(last.Pages, 1);
    state.counters["pages"] = last.Pages;
    state.counters["ms_per_page"] = last.Seconds * 1000 / pages;
    state.counters["peak_MiB"] = last.PeakMiB;
    state.counters["tree_MiB"] = last.TreePeakMiB;
    state.counters["beyond_tree_KiB_per_page"] = (last.PeakMiB - last.TreePeakMiB) * 1024 / pages;
}

void Paginate(benchmark::State& state)
{
    Measure(state, Output::None);
}

void PaginateAndDrawToPdf(benchmark::State& state)
{
    Measure(state, Output::Pdf);
}

void PaginateAndDrawToPngFiles(benchmark::State& state)
{
    Measure(state, Output::PngFiles);
}

} // namespace

// Drawing runs take up to a minute each: fewer repetitions than the layout alone.
BENCHMARK(Paginate)->Arg(300)->Arg(600)->Iterations(1)->Repetitions(3)->UseManualTime()->Unit(
    benchmark::kMillisecond);
BENCHMARK(PaginateAndDrawToPdf)
    ->Arg(300)
    ->Arg(600)
    ->Iterations(1)
    ->Repetitions(2)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(PaginateAndDrawToPngFiles)
    ->Arg(300)
    ->Arg(600)
    ->Iterations(1)
    ->Repetitions(2)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Drawing needs a GUI application for fonts; the offscreen platform serves without a display.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QFontDatabase::addApplicationFont(QString::fromLatin1(kFontFile));
    if (argc == 2 && std::strncmp(argv[1], "--run=", 6) == 0) {
        int output = 0;
        int entries = 0;
        if (std::sscanf(argv[1] + 6, "%d,%d", &output, &entries) != 2)
            return 2;
        return RunChild(Output(output), entries);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
