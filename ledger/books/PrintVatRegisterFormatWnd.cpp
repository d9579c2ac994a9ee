#include "PrintVatRegisterFormatWnd.h"

#include "VatRegisterLayout.h"

#include <QSpinBox>

using namespace Qt::StringLiterals;

TPrintVatRegisterFormatWnd::TPrintVatRegisterFormatWnd(QWidget* parent)
    : TPrintReportFormatWnd(parent)
{
    setObjectName(u"PrintVatRegisterFormatWnd"_s);
    setWindowTitle(u"Formatowanie wydruku"_s);
    EFontSize->setRange(1, 10);
}

void TPrintVatRegisterFormatWnd::LoadDefaults()
{
    SetFontName(GetDefaultVatRegisterFontName());
    SetFontSize(GetDefaultVatRegisterFontSize());
    SetMarginLeft(GetDefaultVatRegisterMarginLeft());
    SetMarginTop(GetDefaultVatRegisterMarginTop());
    SetMarginRight(GetDefaultVatRegisterMarginRight());
    SetMarginBottom(GetDefaultVatRegisterMarginBottom());
}
