#pragma once

#include "PrintingServices.h"

#include <QByteArrayList>

class DocumentOutput;
class TPdfPreviewWnd;

// The windows' printing services carried out by the printing core: its output layer, its preview
// and its PDF signing. The script lines travel to the renderer as UTF-8.
class PrintingCoreServices final : public PrintingServices
{
public:
    // output and the previews are lent (the application's) and must outlive this object.
    PrintingCoreServices(DocumentOutput& output, TPrintPreviewWnd& sharedPreview,
                         TPdfPreviewWnd* pdfPreview = nullptr);

    // 1 when printed, 0 when not (no printer, unreadable script, cancelled).
    int PrintDocument(const TStringList& script, bool showProgress, int firstPage,
                      int lastPage) override;
    int PreviewDocument(const TStringList& script, bool showProgress, TPrintPreviewWnd* previewWnd,
                        bool precisePreview) override;
    int PreviewPdfDocument(const TStringList& script, bool showProgress, unsigned pageWidthMm,
                           unsigned pageHeightMm, bool precisePreview) override;
    bool SaveDocumentToPDF(const TStringList& script, const QByteArray& fileName,
                           TPDFParams& params, bool showProgress) override;
    void InitPDFParams(TPDFParams& params) override;
    void InitPDFParamsFromPrinter(TPDFParams& params) override;
    void SignPDF(TPDFSignatureParams& params) override;
    void PrinterSetup() override;

private:
    DocumentOutput& FOutput;
    TPrintPreviewWnd& FSharedPreview;
    TPdfPreviewWnd* FPdfPreview;
    // The preview keeps the script of its last showing for a change of paper.
    QByteArrayList FPreviewScript;
};
