/*
 * Builds the window that saves a report as PDF or previews it, and carries the report format and
 * PDF page settings between the program's settings and two shared dialogs. Both extra buttons take
 * the same path: load the settings into the dialog, run it modally, store them only when it was
 * accepted. The report format functions also serve the print window, so both outputs use one font
 * and one set of margins.
 */
#include "PdfReportWnd.h"

#include "ListOutputSettings.h"
#include "PdfExportParamsWnd.h"
#include "PrintReportFormatWnd.h"
#include "UiServices.h"

#include <QHBoxLayout>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

constexpr ExportWindowKind kPdfReport{u"Zapisz zestawienie jako PDF", u"Tytuł:", u"pdf",
                                      u"Pliki PDF (*.pdf)|*.pdf|Wszystkie pliki (*.*)|*.*",
                                      nullptr};

} // namespace

void LoadReportFormat(TPrintReportFormatWnd& window)
{
    window.SetFontName(GetReportFontName());
    window.SetFontSize(GetReportFontSize());
    window.SetMarginLeft(GetReportMarginLeft());
    window.SetMarginTop(GetReportMarginTop());
    window.SetMarginRight(GetReportMarginRight());
    window.SetMarginBottom(GetReportMarginBottom());
}

void StoreReportFormat(const TPrintReportFormatWnd& window)
{
    // The window answers an empty name when no font is selected, for instance because the stored
    // one is not installed, and that empty name is passed on.
    SetReportFontName(window.GetFontName());
    SetReportFontSize(window.GetFontSize());
    SetReportMarginLeft(window.GetMarginLeft());
    SetReportMarginTop(window.GetMarginTop());
    SetReportMarginRight(window.GetMarginRight());
    SetReportMarginBottom(window.GetMarginBottom());
}

// Sets the fields only; the controls follow when the window is shown.
void LoadPdfParams(TPdfExportParamsWnd& window)
{
    window.Landscape = GetPdfLandscape();
    window.Resolution = GetPdfResolution();
    window.PageWidth = GetPdfPageWidth();
    window.PageHeight = GetPdfPageHeight();
}

void StorePdfParams(const TPdfExportParamsWnd& window)
{
    SetPdfLandscape(window.Landscape);
    SetPdfResolution(window.Resolution);
    SetPdfPageWidth(window.PageWidth);
    SetPdfPageHeight(window.PageHeight);
}

// The base class gets the address of PdfAction before that member is initialised. Its initialiser
// then sets 0, so a value written through the pointer during base construction would be lost.
TPdfReportWnd::TPdfReportWnd(UiServices& ui, TPrintReportFormatWnd& formatWnd,
                             TPdfExportParamsWnd& paramsWnd, QWidget* parent)
    : FileExportReportWnd(ui, kPdfReport, parent, &PdfAction), FormatWnd(formatWnd),
      ParamsWnd(paramsWnd)
{
    setObjectName(u"PdfReportWnd"_s);
    BPreview = AddOkButton(u"BPreview"_s, u"Podgląd"_s, 1, &PdfAction);
    BParams = new QPushButton(u"Parametry..."_s, this);
    BParams->setObjectName(u"BParams"_s);
    BFormat = new QPushButton(u"Format..."_s, this);
    BFormat->setObjectName(u"BFormat"_s);
    Buttons->addWidget(BParams);
    Buttons->addWidget(BFormat);
    connect(BParams, &QPushButton::clicked, this, &TPdfReportWnd::BParamsClick);
    connect(BFormat, &QPushButton::clicked, this, &TPdfReportWnd::BFormatClick);
    // Called after the extra buttons have joined the row, as in the print window.
    FinishLayout(this);
}

void TPdfReportWnd::BFormatClick()
{
    // The shared window keeps its controls between runs; without loading again, edits from a
    // cancelled run would reappear.
    LoadFormatWnd();
    if (FUi.RunModal(FormatWnd) == QDialog::Accepted)
        StoreFormatWnd();
}

void TPdfReportWnd::BParamsClick()
{
    LoadParamsWnd();
    if (FUi.RunModal(ParamsWnd) == QDialog::Accepted)
        StoreParamsWnd();
}
