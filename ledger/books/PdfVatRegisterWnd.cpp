/*
 * Gives the PDF export window of the VAT register its title, and routes both format steps through
 * the shared layout functions, so FormatWnd is filled from and saved to that layout.
 */
#include "PdfVatRegisterWnd.h"

#include "PrintVatRegisterFormatWnd.h"

using namespace Qt::StringLiterals;

TPdfVatRegisterWnd::TPdfVatRegisterWnd(UiServices& ui, TPrintReportFormatWnd& formatWnd,
                                       TPdfExportParamsWnd& paramsWnd, QWidget* parent)
    : TPdfReportWnd(ui, formatWnd, paramsWnd, parent)
{
    setObjectName(u"PdfVatRegisterWnd"_s);
    setWindowTitle(u"Zapisz zestawienie jako PDF"_s);
}

void TPdfVatRegisterWnd::LoadFormatWnd()
{
    LoadVatRegisterFormat(FormatWnd);
}

void TPdfVatRegisterWnd::StoreFormatWnd()
{
    StoreVatRegisterFormat(FormatWnd);
}
