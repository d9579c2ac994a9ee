/*
 * Routes a calculator's print, preview and PDF requests through one DocumentOutput, while the
 * set-up dialog works directly on the application printer.
 */
#include "CalcPrinting.h"

#include "AppPrinter.h"
#include "DocumentPreview.h"
#include "MessageBoxes.h"
#include "PreviewProgressWnd.h"
#include "PrintPreviewWnd.h"
#include "PrintRangeWnd.h"
#include "UiServices.h"

#include <QPrintDialog>
#include <QPrinter>

// The members are built in declaration order, which this list relies on: FPreview takes the range
// window and FOutput the progress window, so both must exist by then.
CalcPrinting::CalcPrinting(UiServices& ui)
    : FUi(ui), FProgress(std::make_unique<TPreviewProgressWnd>()),
      FRange(std::make_unique<TPrintRangeWnd>(ui)),
      FPreview(std::make_unique<TPrintPreviewWnd>(ui, *FRange)),
      FOutput(std::make_unique<DocumentOutput>(ui, FProgress.get()))
{}

CalcPrinting::~CalcPrinting() = default;

void CalcPrinting::Print(const TScriptLines& document)
{
    FOutput->PrintOrOfferPdf(document, false);
}

int CalcPrinting::Preview(TScriptLines& document)
{
    return PreviewDocument(*FOutput, document, false, *FPreview, false);
}

void CalcPrinting::PrinterSetup(QWidget* owner)
{
    QPrintDialog dialog(&ApplicationPrinter(), owner);
    FUi.RunModal(dialog);
}

void CalcPrinting::SavePdf(const TScriptLines& document)
{
    // The page of the application printer, as the main program's printouts are saved.
    TPDFParams params;
    InitPDFParamsFromPrinter(params);
    params.AskForPath = true;
    // On false nothing is opened or announced; on true, UsersPath names the file to show.
    if (!FOutput->SaveDocumentToPDF(document, {}, params, true))
        return;
    FUi.ShellOpen(params.UsersPath);
    FileSavedMsg(FUi, params.UsersPath);
}
