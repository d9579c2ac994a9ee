/*
 * Builds the settings window, whose pages all edit the one settings object handed to the
 * constructor, or the program-wide one when none is given.
 */
#include "AppSettingsWnd.h"

#include "AppSettings.h"
#include "SettingsPages.h"

using namespace Qt::StringLiterals;

TAppSettingsWnd::TAppSettingsWnd(UiServices& ui, QWidget* parent)
    : TAppSettingsWnd(ui, Settings(), parent)
{
}

TAppSettingsWnd::TAppSettingsWnd(UiServices& ui, TMySettings& settings, QWidget* parent)
    : TAppSettingsWndBase(ui, parent), FUi(ui), FSettings(settings)
{
    setObjectName(u"AppSettingsWnd"_s);
    setWindowTitle(u"Ustawienia"_s);
    // CreatePages uses FSettings and FUi, so this waits until both are set; during the base
    // constructor a virtual call would not reach this class's override.
    InitializePages();
}

void TAppSettingsWnd::CreatePages()
{
    // The book, lump-sum record and documents pages come with their editing frames.
    AddPage(new TSettingsPageCompany(FSettings, FUi, this), true);
    AddPage(new TSettingsPageDeclarations(FSettings, this), false);
    AddPage(new TSettingsPageRecords(FSettings, this), false);
    AddPage(new TSettingsPageDatabase(FSettings, this), false);
    AddPage(new TSettingsPageFv(FSettings, FUi, this), false);
    AddPage(new TSettingsPageWm(FSettings, this), false);
}
