#include "PrintingCoreServices.h"

#include "AppPrinter.h"
#include "DocumentOutput.h"
#include "DocumentPreview.h"
#include "PdfPreviewWnd.h"
#include "PdfSigner.h"
#include "PrintPreviewWnd.h"
#include "StringList.h"
#include "UiServices.h"

#include <QPrintDialog>
#include <QPrinter>

namespace {

QByteArrayList Markup(const TStringList& script)
{
    QByteArrayList markup;
    markup.reserve(script.Lines().size());
    for (const QString& line : script.Lines())
        markup.append(line.toUtf8());
    return markup;
}

} // namespace

PrintingCoreServices::PrintingCoreServices(DocumentOutput& output, TPrintPreviewWnd& sharedPreview,
                                           TPdfPreviewWnd* pdfPreview)
    : FOutput(output), FSharedPreview(sharedPreview), FPdfPreview(pdfPreview)
{}

int PrintingCoreServices::PrintDocument(const TStringList& script, bool showProgress, int firstPage,
                                        int lastPage)
{
    return FOutput.PrintOrOfferPdf(Markup(script), showProgress,
                                   std::uint32_t(std::max(firstPage, 0)),
                                   std::uint32_t(std::max(lastPage, 0)))
               ? 1
               : 0;
}

int PrintingCoreServices::PreviewDocument(const TStringList& script, bool showProgress,
                                          TPrintPreviewWnd* previewWnd, bool precisePreview)
{
    FPreviewScript = Markup(script);
    return ::PreviewDocument(FOutput, FPreviewScript, showProgress,
                             previewWnd ? *previewWnd : FSharedPreview, precisePreview);
}

int PrintingCoreServices::PreviewPdfDocument(const TStringList& script, bool showProgress,
                                             unsigned pageWidthMm, unsigned pageHeightMm,
                                             bool precisePreview)
{
    if (!FPdfPreview)
        return PreviewDocument(script, showProgress, nullptr, precisePreview);
    FPdfPreview->SetPageSizeMm(pageWidthMm, pageHeightMm);
    return PreviewDocument(script, showProgress, FPdfPreview, precisePreview);
}

bool PrintingCoreServices::SaveDocumentToPDF(const TStringList& script, const QByteArray& fileName,
                                             TPDFParams& params, bool showProgress)
{
    return FOutput.SaveDocumentToPDF(Markup(script), QString::fromUtf8(fileName), params,
                                     showProgress);
}

void PrintingCoreServices::InitPDFParams(TPDFParams& params)
{
    ::InitPDFParams(params);
}

void PrintingCoreServices::InitPDFParamsFromPrinter(TPDFParams& params)
{
    ::InitPDFParamsFromPrinter(params);
}

void PrintingCoreServices::SignPDF(TPDFSignatureParams& params)
{
    ::SignPDF(params);
}

void PrintingCoreServices::PrinterSetup()
{
    QPrintDialog dialog(&ApplicationPrinter());
    FOutput.Ui().RunModal(dialog);
}
