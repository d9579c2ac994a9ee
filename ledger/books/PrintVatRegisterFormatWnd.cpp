/*
 * Sets up the format window for the VAT register and copies font and margins between a format
 * window and the register's layout. LoadDefaults and LoadVatRegisterFormat only fill a window; the
 * layout changes when StoreVatRegisterFormat runs.
 */
#include "PrintVatRegisterFormatWnd.h"

#include "VatRegisterLayout.h"

#include "AppSettings.h"

#include <QSpinBox>

using namespace Qt::StringLiterals;

TPrintVatRegisterFormatWnd::TPrintVatRegisterFormatWnd(QWidget* parent)
    : TPrintReportFormatWnd(parent)
{
    setObjectName(u"PrintVatRegisterFormatWnd"_s);
    setWindowTitle(u"Formatowanie wydruku"_s);
    // A spin box clamps to its range, so 12 put into it becomes 10.
    EFontSize->setRange(1, 10);
}

void TPrintVatRegisterFormatWnd::LoadDefaults()
{
    // Defaults go into the window alone, so the layout in use stays as it is until the window is
    // stored.
    SetFontName(GetDefaultVatRegisterFontName());
    SetFontSize(GetDefaultVatRegisterFontSize());
    SetMarginLeft(GetDefaultVatRegisterMarginLeft());
    SetMarginTop(GetDefaultVatRegisterMarginTop());
    SetMarginRight(GetDefaultVatRegisterMarginRight());
    SetMarginBottom(GetDefaultVatRegisterMarginBottom());
}

void LoadVatRegisterFormat(TPrintReportFormatWnd& window)
{
    window.SetFontName(GetVatRegisterFontName());
    window.SetFontSize(GetVatRegisterFontSize());
    window.SetMarginLeft(GetVatRegisterMarginLeft());
    window.SetMarginTop(GetVatRegisterMarginTop());
    window.SetMarginRight(GetVatRegisterMarginRight());
    window.SetMarginBottom(GetVatRegisterMarginBottom());
}

void StoreVatRegisterFormat(const TPrintReportFormatWnd& window)
{
    // An empty name would lose the font for every later printout.
    if (const QString font = window.GetFontName(); !font.isEmpty())
        SetVatRegisterFontName(font);
    // Size and margins are taken as they stand; the font name alone has a condition.
    SetVatRegisterFontSize(window.GetFontSize());
    SetVatRegisterMarginLeft(window.GetMarginLeft());
    SetVatRegisterMarginTop(window.GetMarginTop());
    SetVatRegisterMarginRight(window.GetMarginRight());
    SetVatRegisterMarginBottom(window.GetMarginBottom());
    // The settings file takes the layout when the program next saves its settings.
    StoreVatRegisterLayout(Settings());
}
