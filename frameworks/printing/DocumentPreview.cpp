#include "DocumentPreview.h"

#include "AppPrinter.h"
#include "DeviceCaps.h"
#include "DocumentOutput.h"
#include "OffscreenBitmap.h"
#include "PrintPreviewWnd.h"
#include "RendererBinding.h"
#include "RendererDocument.h"
#include "UiServices.h"

#include <QPrinter>

#include <algorithm>

namespace {

// floor(pixels × dpi ÷ printer dpi) in whole numbers.
std::uint32_t Rescale(int pixels, std::uint32_t dpi, int printerDpi)
{
    return printerDpi > 0 ? std::uint32_t((std::int64_t(pixels) * dpi) / printerDpi) : 0;
}

// Every form ends here with the markup as the renderer reads it. script: the list the window
// rebuilds for a change of paper, null when the markup did not come as a list.
int Preview(DocumentOutput& output, QByteArray markup, TScriptLines* script, bool showProgress,
            TPrintPreviewWnd& window, bool precisePreview)
{
    QPrinter& printer = ApplicationPrinter();
    if (!printer.isValid())
        return 2;
    OutputRun run(output.Progress(), showProgress, OutputProgress::Operation::Preview);
    const QByteArray shown = markup;
    RendererDocument document(std::move(markup));
    if (!document.Load() || !run.GoOn())
        return 2;
    window.SetPrecisePreview(precisePreview);
    window.SetScript(script);

    const DeviceCaps caps = CapsOfPrinter(printer);
    const std::uint32_t screenDpi = std::uint32_t(output.Ui().Metrics().DpiX);
    TYPESET& t = document.Params();
    t.hDevice = nullptr;
    t.bSavePagesToFiles = 0;
    t.uResolution = precisePreview ? std::uint32_t(std::min(caps.DpiX, 600)) : screenDpi;
    t.uPhysicalWidth = Rescale(caps.PhysicalWidth, t.uResolution, caps.DpiY);
    t.uPhysicalHeight = Rescale(caps.PhysicalHeight, t.uResolution, caps.DpiY);
    window.SetPage(int(Rescale(caps.PhysicalWidth, screenDpi, caps.DpiY)),
                   int(Rescale(caps.PhysicalHeight, screenDpi, caps.DpiY)));

    // Laying out only measures text: a small canvas of the screen's kind serves every page.
    OffscreenBitmap measure(16, 16, 24);
    t.hCanvas = measure.GetCanvas();
    t.bCountPages = 1;
    run.OnPageBreak = [&measure](PAGEBREAKPARAMS& p) {
        p.hCanvas = measure.GetCanvas();
        return true;
    };
    t.lpPageBreakProc = &OutputRun::PageBreakProc;
    const bool laidOut = Typeset_Paginate(document.Handle(), &t) != 0;
    t.lpPageBreakProc = nullptr;
    t.hCanvas = nullptr;
    if (!laidOut || !run.GoOn())
        return 2;
    run.RethrowPageBreakError();
    run.Finish();

    window.SetDocument(&document);
    window.PrepareShow();
    const int result = output.Ui().RunModal(window);
    window.SetDocument(nullptr);
    if (result != 1)
        return 2;
    // The caller prints what it showed: the range chosen in the window goes with that print.
    output.SetPreviewedRange(shown, {std::uint32_t(std::max(window.PageFrom(), 0)),
                                     std::uint32_t(std::max(window.PageTo(), 0))});
    return 1;
}

} // namespace

int PreviewDocument(DocumentOutput& output, TScriptLines& markup, bool showProgress,
                    TPrintPreviewWnd& window, bool precisePreview)
{
    return Preview(output, RendererDocument::JoinLines(markup), &markup, showProgress, window,
                   precisePreview);
}

int PreviewDocument(DocumentOutput& output, QIODevice& markup, bool showProgress,
                    TPrintPreviewWnd& window, bool precisePreview)
{
    return Preview(output, RendererDocument::ReadFromStart(markup), nullptr, showProgress, window,
                   precisePreview);
}

int PreviewDocument(DocumentOutput& output, const QByteArray& markup, bool showProgress,
                    TPrintPreviewWnd& window, bool precisePreview)
{
    return Preview(output, RendererDocument::JoinLines({markup}), nullptr, showProgress, window,
                   precisePreview);
}
