#include "RegistryReportOutput.h"

#include "PdfParams.h"
#include "PrintingServices.h"

#include <QAction>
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

void MakeWhitePanel(QWidget& panel)
{
    panel.setAutoFillBackground(true);
    QPalette white = panel.palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::Base, Qt::white);
    panel.setPalette(white);
}

void MakeReportField(QLineEdit& edit)
{
    edit.setReadOnly(true);
    edit.setFrame(false);
}

QAction* AddMenuAction(QMenu& menu, const QString& name, const QString& text)
{
    QAction* action = menu.addAction(text);
    action->setObjectName(name);
    return action;
}
