// The print preview on a 50-page list: turning a page (rendered once) and zooming (the rendered
// page rescaled), plain at 96 dpi and precise at 300 dpi. The goal is under 100 ms each.
#include "PreviewPages.h"
#include "RendererBinding.h"
#include "RendererDocument.h"
#include "TableScript.h"
#include "TextcodecUnit.h"

#include "OffscreenBitmap.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Rows are made in batches of 42 a page, but the page count itself comes from the paginated
// document, so the "pages" counter shows what the layout really gave.
constexpr int kPages = 50;
constexpr std::uint32_t kScreenDpi = 96;

struct Preview
{
    std::unique_ptr<RendererDocument> Document;
    std::unique_ptr<PreviewPages> Pages;
    QSize PageSize;
};

QGuiApplication& App()
{
    // QGuiApplication keeps references to argc and argv, so they are static and live as long as
    // the application.
    static int argc = 1;
    static char name[] = "bench";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
    return app;
}

TScriptLines FiftyPages()
{
    // One flat list read four cells to a row: the heading first, then 50 * 42 = 2,100 data rows,
    // 8,404 cells in all.
    QStringList cells{u"Lp."_s, u"Kontrahent"_s, u"Data"_s, u"Kwota"_s};
    for (int i = 1; i <= kPages * 42; ++i)
        cells << QString::number(i) << u"Zakład Usługowy „Żuraw” nr %1, ul. Długa 12"_s.arg(i)
              << u"2024-03-01"_s << u"1 234,56"_s;
    TTableScriptParams p;
    TScriptLines out;
    // Fields and Output point at locals, which must stay alive until MakeTableScript returns.
    p.Fields = &cells;
    p.ColCount = 4;
    p.ColWidths = {0.5, 4, 1, 1};
    p.HasHeadingRow = true;
    p.Title = u"Zestawienie"_s;
    p.FontName = u"Arial"_s;
    p.FontSize = 10;
    p.BorderWidth = 0.1;
    p.PageWidth = 210;
    p.PageHeight = 297;
    p.PageMargins = QRect(QPoint(20, 20), QPoint(20, 20));
    p.Output = &out;
    p.OutputForm = tsTypeset;
    MakeTableScript(p);
    return out;
}

Preview& Document(bool precise)
{
    // Never destroyed: the renderer objects must not be freed after the libraries and the
    // application object are gone at exit.
    static Preview* const previews = new Preview[2];
    // One preview per mode, built on the first call and shared afterwards by both benchmarks, so
    // rendered pages carry over from one to the other.
    Preview& p = previews[precise ? 1 : 0];
    if (p.Document)
        return p;
    App();
    static const bool bound = [] {
        InitTextcodec(QStringLiteral(LG_BINARY_DIR "/textcodec.so"));
        InitTypesetter(QStringLiteral(LG_BINARY_DIR "/typeset.so"));
        return true;
    }();
    (void)bound;
    static const TScriptLines markup = FiftyPages();
    p.Document = std::make_unique<RendererDocument>(markup);
    p.Document->Load();
    TYPESET& t = p.Document->Params();
    const std::uint32_t dpi = precise ? 300 : kScreenDpi;
    t.uResolution = dpi;
    // Millimetres to dots in whole numbers, rounded down: 210 * 300 * 10 / 254 = 2480. The
    // multiplication must come first, since 10 / 254 alone is 0.
    t.uPhysicalWidth = 210 * dpi * 10 / 254;
    t.uPhysicalHeight = 297 * dpi * 10 / 254;
    OffscreenBitmap measure(16, 16, 24);
    t.hCanvas = measure.GetCanvas();
    t.bCountPages = 1;
    Typeset_Paginate(p.Document->Handle(), &t);
    // The measuring bitmap dies with this function, so its canvas is taken out of t before
    // PreviewPages receives t.
    t.hCanvas = nullptr;
    // The page size stays at screen resolution in both modes, 793 x 1122; only the resolution in t
    // differs.
    p.PageSize = QSize(210 * kScreenDpi * 10 / 254, 297 * kScreenDpi * 10 / 254);
    p.Pages =
        std::make_unique<PreviewPages>(p.Document->Handle(), t, precise, p.PageSize, kScreenDpi);
    return p;
}

void PageTurn(benchmark::State& state)
{
    Preview& p = Document(state.range(0) != 0);
    const int pages = int(p.Document->PageCount());
    int page = 0;
    for (auto _ : state) {
        page = (page + 1) % pages;
        benchmark::DoNotOptimize(p.Pages->Page(page, 1.0).bits());
    }
    state.counters["pages"] = pages;
}

void Zoom(benchmark::State& state)
{
    Preview& p = Document(state.range(0) != 0);
    // Asks for the page before timing starts, so that its first rendering doesn't count as a zoom.
    p.Pages->Page(7, 1.0);
    double scale = 1.0;
    for (auto _ : state) {
        // Runs 1.25, 1.5, 1.75, 2.0, 0.75, 1.0 and round again, so no step repeats the scale
        // before it. Quarters are exact in binary, so the comparison with 2.0 hits exactly.
        scale = scale >= 2.0 ? 0.75 : scale + 0.25;
        benchmark::DoNotOptimize(p.Pages->Page(7, scale).bits());
    }
}

} // namespace

BENCHMARK(PageTurn)->Arg(0)->Arg(1)->ArgName("precise")->Unit(benchmark::kMillisecond);
BENCHMARK(Zoom)->Arg(0)->Arg(1)->ArgName("precise")->Unit(benchmark::kMillisecond);
