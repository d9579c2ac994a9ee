#pragma once

#include "PdfParams.h"

#include <QByteArray>

class TPrintPreviewWnd;
class TStringList;

// The printing services the windows hand their print scripts (renderer markup) to.
class PrintingServices
{
public:
    virtual ~PrintingServices() = default;

    // Renders the script to the application printer; first and last page 0 mean all pages.
    virtual int PrintDocument(const TStringList& script, bool showProgress, int firstPage,
                              int lastPage) = 0;
    // The preview's modal result; 1 when the user chose to print from it. A null preview
    // window means the shared one.
    virtual int PreviewDocument(const TStringList& script, bool showProgress,
                                TPrintPreviewWnd* previewWnd, bool precisePreview) = 0;
    // The preview of a PDF about to be written, on pages of the PDF's size (millimetres); 1 when
    // the user chose to write it. Without a PDF preview of its own, the shared preview.
    virtual int PreviewPdfDocument(const TStringList& script, bool showProgress,
                                   unsigned pageWidthMm, unsigned pageHeightMm, bool precisePreview)
    {
        (void)pageWidthMm;
        (void)pageHeightMm;
        return PreviewDocument(script, showProgress, nullptr, precisePreview);
    }
    // With AskForPath a save dialog proposes fileName and the chosen path comes back in
    // UsersPath. False when the user cancels or writing fails.
    virtual bool SaveDocumentToPDF(const TStringList& script, const QByteArray& fileName,
                                   TPDFParams& params, bool showProgress) = 0;
    virtual void InitPDFParams(TPDFParams& params) = 0;
    // The orientation and printable page size of the application printer, 300 dots per inch.
    virtual void InitPDFParamsFromPrinter(TPDFParams& params) = 0;
    // Signs with the PKCS#12 certificate; throws Exception with the failure's text.
    virtual void SignPDF(TPDFSignatureParams& params) = 0;
    // The printer set-up dialog of the application printer.
    virtual void PrinterSetup() = 0;
};
