/*
 * Names, titles and sizes the window; its page comes from TSettingsPageWnd through makePage.
 */
#include "FvSettingsWnd.h"

using namespace Qt::StringLiterals;

TFvSettingsWnd::TFvSettingsWnd(UiServices& ui, const PageMaker& makePage, QWidget* parent)
    : TSettingsPageWnd(ui, makePage, parent)
{
    setObjectName(u"FvSettingsWnd"_s);
    setWindowTitle(u"Billwise - ustawienia"_s);
    resize(420, 200);
}
