#include "RegistryReportOutput.h"

#include "PdfParams.h"
#include "PrintingServices.h"

#include <QLineEdit>
#include <QMenu>

void SaveReportToPdf(PrintingServices& printing, const TStringList& script, const QString& fileName)
{
    TPDFParams params;
    printing.InitPDFParamsFromPrinter(params);
    params.AsGraphics = false;
    params.AskForPath = true;
    printing.SaveDocumentToPDF(script, fileName.toUtf8(), params, false);
}

void PreviewAndPrintReport(PrintingServices& printing, const TStringList& script)
{
    if (printing.PreviewDocument(script, false, nullptr, false) == 1)
        printing.PrintDocument(script, false, 0, 0);
}

void PopUpAtButton(QMenu& menu, QWidget& button)
{
    menu.popup(button.mapToGlobal(QPoint(0, 0)));
}

void MakeReportField(QWidget& edit)
{
    if (auto* line = qobject_cast<QLineEdit*>(&edit)) {
        line->setReadOnly(true);
        line->setFrame(false);
    }
}
