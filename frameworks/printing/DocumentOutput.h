#pragma once

#include "Exception.h"
#include "OutputProgress.h"
#include "PdfParams.h"
#include "TypesetterScriptBase.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>

class QIODevice;
class UiServices;

// A document that could not be produced: the renderer failed, the printer refused the job.
class EPrintingError : public Exception
{
public:
    using Exception::Exception;
};

// The printer would not begin the job (none working, off line, refused): nothing was printed.
class EPrinterNotReady : public EPrintingError
{
public:
    using EPrintingError::EPrintingError;
};

// Pages from 1; {0, 0} is every page.
struct TPageRange
{
    std::uint32_t First = 0;
    std::uint32_t Last = 0;
};

// The output layer: finished markup printed on the application printer or written as a PDF
// file. One operation runs at a time, in the GUI thread. Cancelling in the progress is a false
// result; a failure is an exception (EPrintingError, or the file layer's EFCreateError and
// EWriteError when the PDF file cannot be written), never a false result.
class DocumentOutput
{
public:
    // progress is shown by operations that ask for it; null shows nothing. Both must outlive
    // this object.
    DocumentOutput(UiServices& ui, OutputProgress* progress);

    // Pages from 1; 0 for either, or last below first, prints the range chosen for this print
    // (SetPreviewedRange, or the printer's dialog since the last print), else all. False when
    // there is no printer, the markup cannot be read or the user cancelled.
    bool PrintDocument(const TScriptLines& markup, bool showProgress, std::uint32_t firstPage = 0,
                       std::uint32_t lastPage = 0);
    // The stream form: the stream's markup from position 0.
    bool PrintDocument(QIODevice& markup, bool showProgress, std::uint32_t firstPage = 0,
                       std::uint32_t lastPage = 0);
    // The text form: the markup as one line; whether it printed is not told.
    void PrintDocument(const QByteArray& markup, bool showProgress, std::uint32_t firstPage = 0,
                       std::uint32_t lastPage = 0);
    // As the list form, but a printer that will not begin the job is told to the user here, with
    // the offer to save the markup as a PDF instead (the printer's page, the pages the print
    // would have printed, the path asked for), so that the window that asked stays as it was.
    // True only when printed.
    bool PrintOrOfferPdf(const TScriptLines& markup, bool showProgress, std::uint32_t firstPage = 0,
                         std::uint32_t lastPage = 0);
    // The file is replaced whole or not at all. False when the markup cannot be read or the user
    // cancelled (in the file dialog or the progress).
    bool SaveDocumentToPDF(const TScriptLines& markup, const QString& fileName, TPDFParams& params,
                           bool showProgress);
    bool SaveDocumentToPDF(QIODevice& markup, const QString& fileName, TPDFParams& params,
                           bool showProgress);
    bool SaveDocumentToPDF(const QByteArray& markup, const QString& fileName, TPDFParams& params,
                           bool showProgress);

    // The range the preview of markup closed with Print: the print of that same markup that
    // follows it, given no range of its own, prints those pages; any other print forgets it.
    void SetPreviewedRange(const QByteArray& markup, TPageRange pages);

    OutputProgress* Progress() const { return FProgress; }
    UiServices& Ui() const { return FUi; }

    // The file name the save dialog proposes: fileName unless blank, else the title with
    // "/", "\" and ":" made "_"; ".pdf" added unless the name ends in exactly ".pdf".
    static QString ProposedPdfName(const QString& fileName, const QString& title);

private:
    // Every form ends here with the markup as the renderer reads it.
    bool Print(QByteArray markup, bool showProgress, std::uint32_t firstPage,
               std::uint32_t lastPage);
    bool SaveToPDF(QByteArray markup, const QString& fileName, TPDFParams& params,
                   bool showProgress, TPageRange pages = {});
    // The pages a print of markup covers: those given, else those its preview closed with, else
    // those chosen in the printer's dialog since the last print; the choices are used up.
    TPageRange PagesToPrint(const QByteArray& markup, std::uint32_t firstPage,
                            std::uint32_t lastPage);
    std::optional<QString> AskForPdfPath(const QString& fileName, const QString& title);

    UiServices& FUi;
    OutputProgress* FProgress;
    QString FLastPdfFolder; // the save dialog opens where the user saved last
    QByteArray FPreviewedMarkup;
    TPageRange FPreviewedPages;
};
