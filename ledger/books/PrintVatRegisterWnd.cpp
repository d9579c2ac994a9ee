/*
 * Gives the print window of the VAT register its title, and routes both format steps through the
 * shared layout functions, which read and write that layout.
 */
#include "PrintVatRegisterWnd.h"

#include "PrintVatRegisterFormatWnd.h"

using namespace Qt::StringLiterals;

TPrintVatRegisterWnd::TPrintVatRegisterWnd(UiServices& ui, TPrintReportFormatWnd& formatWnd,
                                           QWidget* parent)
    : TPrintReportWnd(ui, formatWnd, parent)
{
    setObjectName(u"PrintVatRegisterWnd"_s);
    setWindowTitle(u"Drukuj zestawienie"_s);
}

void TPrintVatRegisterWnd::LoadFormatWnd()
{
    LoadVatRegisterFormat(FormatWnd);
}

void TPrintVatRegisterWnd::StoreFormatWnd()
{
    StoreVatRegisterFormat(FormatWnd);
}
