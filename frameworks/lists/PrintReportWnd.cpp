/*
 * Builds the window that prints or previews a report. Its format button loads the settings into
 * the shared dialog and stores them on acceptance through the functions of the PDF window, so a
 * change made here applies there too.
 */
#include "PrintReportWnd.h"

#include "PdfReportWnd.h"
#include "PrintReportFormatWnd.h"
#include "UiServices.h"

#include <QHBoxLayout>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

// Has no file extension or filter, as printing writes no file the user would name.
constexpr ExportWindowKind kPrintReport{u"Drukuj raport", u"Tytuł zestawienia:", nullptr, nullptr,
                                        nullptr};

} // namespace

TPrintReportWnd::TPrintReportWnd(UiServices& ui, TPrintReportFormatWnd& formatWnd, QWidget* parent)
    : TExportReportBaseWnd(ui, kPrintReport, parent), FormatWnd(formatWnd)
{
    setObjectName(u"PrintReportWnd"_s);
    // Print is 1 and preview 2 in Action, whereas the PDF window uses 1 for its preview.
    BPrint = AddOkButton(u"BPrint"_s, u"Drukuj"_s, 1, &Action);
    BPreview = AddOkButton(u"BPreview"_s, u"Podgląd"_s, 2, &Action);
    BPrinter = new QPushButton(u"Drukarka..."_s, this);
    BPrinter->setObjectName(u"BPrinter"_s);
    BFormat = new QPushButton(u"Format..."_s, this);
    BFormat->setObjectName(u"BFormat"_s);
    Buttons->addWidget(BPrinter);
    Buttons->addWidget(BFormat);
    connect(BPrinter, &QPushButton::clicked, this, &TPrintReportWnd::BPrinterClick);
    connect(BFormat, &QPushButton::clicked, this, &TPrintReportWnd::BFormatClick);
    FinishLayout(this);
}

void TPrintReportWnd::LoadFormatWnd()
{
    LoadReportFormat(FormatWnd);
}

void TPrintReportWnd::StoreFormatWnd()
{
    StoreReportFormat(FormatWnd);
}

void TPrintReportWnd::UpdateButtons()
{
    // Output needs at least one checked item; the printer and format buttons stay usable without
    // one.
    const bool any = GetCheckedCount() > 0;
    BPrint->setEnabled(any);
    BPreview->setEnabled(any);
}

void TPrintReportWnd::BFormatClick()
{
    LoadFormatWnd();
    if (FUi.RunModal(FormatWnd) == QDialog::Accepted)
        StoreFormatWnd();
}

void TPrintReportWnd::BPrinterClick()
{
    // Without a handler the button does nothing; calling an empty std::function would throw.
    if (OnPrinterSetup)
        OnPrinterSetup(this);
}
