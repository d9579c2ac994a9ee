#include "PdfPreviewWnd.h"

#include "UiServices.h"

#include <QPushButton>

using namespace Qt::StringLiterals;

TPdfPreviewWnd::TPdfPreviewWnd(UiServices& ui, TPrintRangeWnd& rangeWnd, QWidget* parent)
    : TPrintPreviewWnd(ui, rangeWnd, parent), FUi(ui)
{
    setObjectName(u"PdfPreviewWnd"_s);
    setWindowTitle(u"PdfPreviewWnd"_s);
    if (auto* printer = findChild<QPushButton*>(u"BPrinter"_s))
        printer->hide();
    if (auto* print = findChild<QPushButton*>(u"BPrint"_s))
        print->setText(u"Zapisz"_s);
}

void TPdfPreviewWnd::SetPageSizeMm(unsigned widthMm, unsigned heightMm)
{
    const int dpi = FUi.Metrics().DpiX;
    FPageWidth = int(dpi * (double(widthMm) / 25.4));
    FPageHeight = int(dpi * (double(heightMm) / 25.4));
}

void TPdfPreviewWnd::SetPage(int, int)
{
    TPrintPreviewWnd::SetPage(FPageWidth, FPageHeight);
}
