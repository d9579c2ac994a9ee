/*
 * Gives the shared HTML report window its object name and title for VAT registers.
 */
#include "HtmlVatRegisterWnd.h"

using namespace Qt::StringLiterals;

THtmlVatRegisterWnd::THtmlVatRegisterWnd(UiServices& ui, QWidget* parent)
    : THtmlReportWnd(ui, parent)
{
    setObjectName(u"HtmlVatRegisterWnd"_s);
    setWindowTitle(u"Zapisz zestawienie jako HTML"_s);
}
