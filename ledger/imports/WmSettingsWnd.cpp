/*
 * Gives the settings page window the name, title and size for the server's settings.
 */
#include "WmSettingsWnd.h"

using namespace Qt::StringLiterals;

TWmSettingsWnd::TWmSettingsWnd(UiServices& ui, const PageMaker& makePage, QWidget* parent)
    : TSettingsPageWnd(ui, makePage, parent)
{
    setObjectName(u"WmSettingsWnd"_s);
    setWindowTitle(u"Varsona Stockroom - ustawienia"_s);
    resize(420, 200);
}
