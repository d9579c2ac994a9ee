/*
 * Turns markup into a job on the application printer or into a PDF file. Both routes load the
 * markup into a RendererDocument, lay it out with Typeset_Paginate and draw it with
 * Typeset_RenderRange on a Canvas, while an OutputRun carries progress and cancelling.
 * PrintOrOfferPdf joins the routes: it prints first and turns to the PDF when the printer does not
 * start. The passes over one document share its TYPESET, so the fields a pass depends on must be
 * set before it. The object also keeps the previewed page range, used up by the next print, and
 * the folder of the last PDF chosen.
 */
#include "DocumentOutput.h"

#include "AppPrinter.h"
#include "AtomicFile.h"
#include "Canvas.h"
#include "GuiLingo.h"
#include "MessageBoxes.h"
#include "OffscreenBitmap.h"
#include "RendererBinding.h"
#include "RendererDocument.h"
#include "UiServices.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPdfWriter>
#include <QPrinter>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

[[noreturn]] void ThrowRenderFailed()
{
    throw EPrintingError(GTL_LngStrW("PRINTING", "ErrorRenderFailed"));
}

// floor(mm × dpi ÷ 25.4) in whole numbers.
std::uint32_t MmToPixels(std::uint32_t mm, std::uint32_t dpi)
{
    // The product is widened to 64 bits before multiplying. 210 mm at 300 dpi: 630000 / 254 gives
    // 2480 pixels; 297 mm gives 3507.
    return std::uint32_t((std::uint64_t(mm) * dpi * 10) / 254);
}

// Aborts the printer's job unless it was finished.
class PrintJob
{
public:
    explicit PrintJob(QPrinter& printer) : FPrinter(printer), FCanvas(Canvas::OnPrinter(printer)) {}
    ~PrintJob()
    {
        // Reached with a live canvas when Print returns early or throws. The abort comes before
        // the members are destroyed, so the job is dropped rather than completed. After End there
        // is no canvas and nothing to abort.
        if (FCanvas && FCanvas->IsActive())
            FPrinter.abort();
    }
    // Valid only until End, which destroys the canvas.
    Canvas& Surface() { return *FCanvas; }
    void End() { FCanvas.reset(); }

private:
    QPrinter& FPrinter;
    std::unique_ptr<Canvas> FCanvas;
};

// Graphics mode: every page is one picture of the page's pixels, and the page's text lies under
// it, drawn as text with its fonts, so that the PDF can still be searched and copied. The pages
// are laid out on the picture's canvas and each is drawn twice. False when the user cancelled.
bool DrawGraphicsPages(OutputRun& run, RendererDocument& document, Canvas& pdf,
                       OffscreenBitmap& bitmap, TPageRange range)
{
    TYPESET& t = document.Params();
    t.hCanvas = bitmap.GetCanvas();
    t.bCountPages = 1;
    if (!Typeset_Paginate(document.Handle(), &t))
        ThrowRenderFailed();
    const std::uint32_t pages = document.PageCount();
    // A range of 0 to 0, or one whose end lies before its start, means the whole document. The end
    // is cut to the page count: 2 to 9 of a five-page document draws pages 2 to 5.
    const bool some = range.First > 0 && range.Last >= range.First;
    const std::uint32_t first = some ? range.First : 1;
    const std::uint32_t last = some ? std::min(range.Last, pages) : pages;
    for (std::uint32_t page = first; page <= last; ++page) {
        // Asked once per page, so a cancel takes effect between pages.
        if (!run.GoOn())
            return false;
        // The canvas already stands on its first page, so a new one is started only from the
        // second drawn page on. Doing it for the first as well would put an empty page in front.
        if (page > first && !pdf.NewPage())
            ThrowRenderFailed();
        t.uFirstPage = page;
        t.uLastPage = page;
        // The text goes onto the PDF first and the picture after it; the other order would leave
        // the text lying visibly over the picture.
        t.hCanvas = &pdf;
        if (!Typeset_RenderRange(document.Handle(), &t))
            ThrowRenderFailed();
        // One bitmap serves all the pages: without clearing it, the previous page would show
        // through this one.
        bitmap.Clear(Qt::white);
        t.hCanvas = bitmap.GetCanvas();
        if (!Typeset_RenderRange(document.Handle(), &t))
            ThrowRenderFailed();
        const QImage& image = bitmap.Image();
        pdf.DrawImage(GdiRect{0, 0, image.width(), image.height()}, image, image.rect(), false);
    }
    return true;
}

} // namespace

// A4 portrait at 300 dpi, drawn as text. UsersPath is not touched; SaveToPDF fills it when it asks
// for a path.
void InitPDFParams(TPDFParams& params)
{
    params.Orientation = poPortrait;
    params.PageWidth = 210;
    params.PageHeight = 297;
    params.Resolution = 300;
    params.AsGraphics = false;
    params.AskForPath = false;
}

void InitPDFParamsFromPrinter(TPDFParams& params)
{
    double width = 0;
    double height = 0;
    GetPrintablePageDimensionsMm(width, height);
    const bool landscape =
        ApplicationPrinter().pageLayout().orientation() == QPageLayout::Landscape;
    params.Orientation = landscape ? poLandscape : poPortrait;
    // The size is stored as for an upright page, because SaveToPDF swaps the sides again for
    // landscape. A landscape printer reporting 297 × 210 is stored as 210 × 297 and comes out 297
    // wide.
    params.PageWidth = std::uint32_t(landscape ? height : width);
    params.PageHeight = std::uint32_t(landscape ? width : height);
    params.Resolution = 300;
    params.AsGraphics = false;
    params.AskForPath = false;
}

DocumentOutput::DocumentOutput(UiServices& ui, OutputProgress* progress)
    : FUi(ui), FProgress(progress)
{}

bool DocumentOutput::PrintDocument(const TScriptLines& markup, bool showProgress,
                                   std::uint32_t firstPage, std::uint32_t lastPage)
{
    return Print(RendererDocument::JoinLines(markup), showProgress, firstPage, lastPage);
}

bool DocumentOutput::PrintDocument(QIODevice& markup, bool showProgress, std::uint32_t firstPage,
                                   std::uint32_t lastPage)
{
    return Print(RendererDocument::ReadFromStart(markup), showProgress, firstPage, lastPage);
}

// Drops the result, so a caller that must know whether anything was printed needs one of the other
// overloads. Exceptions still reach the caller.
void DocumentOutput::PrintDocument(const QByteArray& markup, bool showProgress,
                                   std::uint32_t firstPage, std::uint32_t lastPage)
{
    PrintDocument(TScriptLines{markup}, showProgress, firstPage, lastPage);
}

bool DocumentOutput::PrintOrOfferPdf(const TScriptLines& markup, bool showProgress,
                                     std::uint32_t firstPage, std::uint32_t lastPage)
{
    const QByteArray bytes = RendererDocument::JoinLines(markup);
    // Settled before the attempt, because settling uses the remembered range up. Print settles it
    // again, finds nothing remembered and keeps these pages; the PDF offered below then gets the
    // same ones.
    const TPageRange pages = PagesToPrint(bytes, firstPage, lastPage);
    try {
        return Print(bytes, showProgress, pages.First, pages.Last);
    } catch (const EPrinterNotReady& error) {
        if (FUi.MessageBox(error.Message() + u"\n\nCzy zapisać wydruk do pliku PDF?"_s,
                           MessageFlags::kYesNo | MessageFlags::kIconQuestion) != kIdYes)
            return false;
        TPDFParams params;
        InitPDFParamsFromPrinter(params);
        params.AskForPath = true;
        if (SaveToPDF(bytes, QString(), params, showProgress, pages))
            FileSavedMsg(FUi, params.UsersPath);
        // True is kept for a finished print job, so the result is false here even when the PDF was
        // saved.
        return false;
    }
}

// The range is kept together with its markup, so that it is applied only when that same markup is
// printed.
void DocumentOutput::SetPreviewedRange(const QByteArray& markup, TPageRange pages)
{
    FPreviewedMarkup = markup;
    FPreviewedPages = pages;
}

// Pages named by the caller win, then the range previewed for this very markup, then the one set
// on the printer. With 3 to 5 passed, those are returned; with 0 and 0 after previewing 2 to 4 of
// the same markup, 2 to 4. If nothing was chosen, 0 to 0 stands for all pages.
TPageRange DocumentOutput::PagesToPrint(const QByteArray& markup, std::uint32_t firstPage,
                                        std::uint32_t lastPage)
{
    TPageRange pages{firstPage, lastPage};
    const bool given = firstPage > 0 && lastPage >= firstPage;
    if (!given && FPreviewedMarkup == markup)
        pages = FPreviewedPages;
    QPrinter& printer = ApplicationPrinter();
    if (!given && pages.First == 0 && printer.printRange() == QPrinter::PageRange &&
        printer.fromPage() > 0)
        pages = {std::uint32_t(printer.fromPage()), std::uint32_t(printer.toPage())};
    // A range chosen is for the one print it was chosen for, never for the next printouts.
    FPreviewedMarkup.clear();
    FPreviewedPages = {};
    // The printer is shared by the whole program, so its range would otherwise stay set for
    // unrelated printouts.
    printer.setPrintRange(QPrinter::AllPages);
    printer.setFromTo(0, 0);
    return pages;
}

// False means that nothing was printed: the printer is not valid, the markup did not load, or the
// user declined or cancelled. A printer that does not start and a failed rendering throw instead.
// The page range is used up in each of these cases.
bool DocumentOutput::Print(QByteArray markup, bool showProgress, std::uint32_t firstPage,
                           std::uint32_t lastPage)
{
    const TPageRange pages = PagesToPrint(markup, firstPage, lastPage);
    QPrinter& printer = ApplicationPrinter();
    if (!printer.isValid())
        return false;
    RendererDocument document(std::move(markup));
    if (!document.Load())
        return false;
    // A file printer would write over its last file without a word: the user is asked first, and
    // told where the printout went.
    QString file = PrintsToTheRunsFile() ? QString() : printer.outputFileName();
    // Where no file was named, Qt's print dialog leaves the folder it proposed (the home folder)
    // as the PDF printer's file: the printout goes into it under the document's name.
    if (!file.isEmpty() && QFileInfo(file).isDir()) {
        file = QDir(file).filePath(ProposedPdfName(QString(), document.Title()));
        printer.setOutputFileName(file);
    }
    if (!file.isEmpty() && QFileInfo::exists(file) &&
        !ConfirmDeleteMsg(FUi, u"Drukarka zapisuje wydruk do pliku:\n%1\n\nTen plik już istnieje. "
                               u"Zastąpić go tym wydrukiem?"_s.arg(
                                   QDir::toNativeSeparators(QFileInfo(file).absoluteFilePath()))))
        return false;
    OutputRun run(FProgress, showProgress, OutputProgress::Operation::Printing);
    if (!run.GoOn())
        return false;

    // The name must be set before the job begins, and the next line begins it.
    printer.setDocName(document.Title());
    PrintJob job(printer);
    if (!job.Surface().IsActive())
        throw EPrinterNotReady(GTL_LngStrW("PRINTING", "ErrorPrinterNotReady"));
    TYPESET& t = document.Params();
    t.hDevice = &job.Surface();
    t.hCanvas = &job.Surface();
    // The first pass only lays out and counts the pages. It has no page break callback, so it
    // cannot start new sheets on the printer; the callback is set for the drawing pass, where
    // counting is off.
    t.bCountPages = 1;
    t.lpPageBreakProc = nullptr;
    if (!Typeset_Paginate(document.Handle(), &t))
        ThrowRenderFailed();
    if (!run.GoOn())
        return false;

    // Moves the job on to its next page and hands the canvas back for the drawing to continue on.
    run.OnPageBreak = [&job](PAGEBREAKPARAMS& p) {
        if (!job.Surface().NewPage())
            return false;
        p.hCanvas = &job.Surface();
        return true;
    };
    t.lpPageBreakProc = &OutputRun::PageBreakProc;
    t.uFirstPage = pages.First;
    t.uLastPage = pages.Last;
    t.bCountPages = 0;
    const bool rendered = Typeset_RenderRange(document.Handle(), &t) != 0;
    // The order matters: a cancel is an ordinary false, not an error, and an exception kept from
    // the page break callback says more than the general rendering error, so that one comes last.
    if (run.Cancelled())
        return false;
    run.RethrowPageBreakError();
    if (!rendered)
        ThrowRenderFailed();
    run.Finish();
    // Ends the job before the message, so that the file is finished by the time the user is told
    // of it. It also keeps the destructor from aborting the job.
    job.End();
    if (!file.isEmpty())
        FileSavedMsg(FUi, file);
    return true;
}

bool DocumentOutput::SaveDocumentToPDF(const TScriptLines& markup, const QString& fileName,
                                       TPDFParams& params, bool showProgress)
{
    return SaveToPDF(RendererDocument::JoinLines(markup), fileName, params, showProgress);
}

bool DocumentOutput::SaveDocumentToPDF(QIODevice& markup, const QString& fileName,
                                       TPDFParams& params, bool showProgress)
{
    return SaveToPDF(RendererDocument::ReadFromStart(markup), fileName, params, showProgress);
}

bool DocumentOutput::SaveDocumentToPDF(const QByteArray& markup, const QString& fileName,
                                       TPDFParams& params, bool showProgress)
{
    return SaveDocumentToPDF(TScriptLines{markup}, fileName, params, showProgress);
}

// False when the markup does not load, the dialog is closed without a choice, or the user cancels.
// The target is written only in the last step, so until then an earlier file there stays as it
// was.
bool DocumentOutput::SaveToPDF(QByteArray markup, const QString& fileName, TPDFParams& params,
                               bool showProgress, TPageRange pages)
{
    RendererDocument document(std::move(markup));
    if (!document.Load())
        return false;
    QString target = fileName;
    if (params.AskForPath) {
        const std::optional<QString> chosen = AskForPdfPath(fileName, document.Title());
        if (!chosen)
            return false;
        target = *chosen;
        // Set before rendering starts, so it holds the choice even if the run is then cancelled;
        // only a result of true tells that the file was written.
        params.UsersPath = target;
    }
    // The progress shows once the save dialog has closed, never over it.
    OutputRun run(FProgress, showProgress, OutputProgress::Operation::Pdf);
    if (!run.GoOn())
        return false;
    if (params.Resolution == 0)
        throw EArgumentException(u"PDF resolution 0"_s);

    // PageWidth and PageHeight describe the upright page, and landscape swaps them. A4 at 300 dpi
    // becomes 297 × 210 mm, or 3507 × 2480 pixels.
    const bool landscape = params.Orientation == poLandscape;
    const std::uint32_t widthMm = landscape ? params.PageHeight : params.PageWidth;
    const std::uint32_t heightMm = landscape ? params.PageWidth : params.PageHeight;
    const std::uint32_t dpi = params.Resolution;
    const std::uint32_t widthPx = MmToPixels(widthMm, dpi);
    const std::uint32_t heightPx = MmToPixels(heightMm, dpi);

    // Declared before the writer and the canvas, which write into it, so it outlives both on an
    // early return or an exception.
    QBuffer pdfBytes;
    pdfBytes.open(QIODevice::WriteOnly);
    QPdfWriter writer(&pdfBytes);
    writer.setResolution(int(dpi));
    // Stays Portrait for landscape pages too: the sides are already swapped, and Landscape here
    // would turn the page a second time. The empty margins let the canvas cover the whole sheet.
    writer.setPageLayout(QPageLayout(QPageSize(QSizeF(widthMm, heightMm), QPageSize::Millimeter),
                                     QPageLayout::Portrait, QMarginsF()));
    writer.setTitle(document.Title());
    writer.setCreator(QString());
    std::unique_ptr<Canvas> pdf = Canvas::OnPdfWriter(writer);
    if (!pdf->IsActive())
        ThrowRenderFailed();

    TYPESET& t = document.Params();
    // There is no printer to measure, so resolution and page size are given directly, in the same
    // pixels as the writer's page.
    t.hDevice = nullptr;
    t.hCanvas = pdf.get();
    t.uResolution = dpi;
    t.uPhysicalWidth = widthPx;
    t.uPhysicalHeight = heightPx;
    t.bCountPages = 0;
    t.lpPageBreakProc = nullptr;
    t.bSavePagesToFiles = 0;
    if (params.AsGraphics) {
        // As many pixels as the PDF page has, so each page picture covers its page without
        // scaling.
        OffscreenBitmap bitmap(int(widthPx), int(heightPx), 24);
        if (!bitmap.IsValid())
            ThrowRenderFailed();
        if (!DrawGraphicsPages(run, document, *pdf, bitmap, pages))
            return false;
    } else {
        // A range is rendered from the page count, which only a counting pass gives.
        t.bCountPages = pages.First > 0 ? 1 : 0;
        if (!Typeset_Paginate(document.Handle(), &t))
            ThrowRenderFailed();
        t.bCountPages = 0;
        if (!run.GoOn())
            return false;
        // Holds the canvas by reference, so it may run only while the canvas exists, that is,
        // before the reset below.
        run.OnPageBreak = [&](PAGEBREAKPARAMS& p) {
            if (!pdf->NewPage())
                return false;
            p.hCanvas = pdf.get();
            return true;
        };
        t.lpPageBreakProc = &OutputRun::PageBreakProc;
        t.uFirstPage = pages.First;
        t.uLastPage = pages.Last;
        const bool rendered = Typeset_RenderRange(document.Handle(), &t) != 0;
        // Checked in the same order as in Print, so that a cancel is not reported as a failure.
        if (run.Cancelled())
            return false;
        run.RethrowPageBreakError();
        if (!rendered)
            ThrowRenderFailed();
    }
    pdf.reset(); // ends the PDF: its last bytes are written now
    pdfBytes.close();
    AtomicWriteFile(target, pdfBytes.data());
    return true;
}

// Only a title is cleaned of separators; a given file name may carry a folder and keeps them. An
// empty name with the title "List 1/2" gives "List 1_2.pdf", and "out/list" gives "out/list.pdf".
QString DocumentOutput::ProposedPdfName(const QString& fileName, const QString& title)
{
    QString name = fileName;
    if (name.trimmed().isEmpty()) {
        name = title;
        for (const QChar c : {u'/', u'\\', u':'})
            name.replace(c, u'_');
    }
    if (!name.endsWith(u".pdf"_s, Qt::CaseSensitive))
        name += u".pdf"_s;
    return name;
}

std::optional<QString> DocumentOutput::AskForPdfPath(const QString& fileName, const QString& title)
{
    FileDialogRequest request;
    request.FileName = ProposedPdfName(fileName, title);
    request.InitialDir = FLastPdfFolder;
    request.Filter = u"Pliki PDF (*.pdf)|*.pdf|Wszystkie pliki (*.*)|*.*"_s;
    request.DefaultExt = u"pdf"_s;
    request.OverwritePrompt = false;
    const std::optional<FileDialogResult> result = FUi.SaveFile(request);
    if (!result || result->Files.isEmpty())
        return std::nullopt;
    // Remembered only after a real choice, so a closed dialog leaves the next one opening in the
    // same folder as before.
    FLastPdfFolder = QFileInfo(result->Files.first()).absolutePath();
    return result->Files.first();
}
