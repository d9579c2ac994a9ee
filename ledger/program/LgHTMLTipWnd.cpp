/*
 * Supplies the tip window with two link callbacks, one asking the confirmation question and one
 * opening the address; both keep ui by reference, so ui must outlive the window.
 */
#include "LgHTMLTipWnd.h"

#include "AppTexts.h"
#include "MessageBoxes.h"
#include "UiServices.h"

using namespace Qt::StringLiterals;

TLgHTMLTipWnd::TLgHTMLTipWnd(UiServices& ui, QWidget* parent)
    : THTMLTipWnd(ProgramOutside(ui), parent)
{
    setObjectName(u"LgHTMLTipWnd"_s);
}

THTMLTipWnd::Outside TLgHTMLTipWnd::ProgramOutside(UiServices& ui)
{
    return {[&ui](const QString& url) {
                return ConfirmMsg(ui, LanguageText(u"LG1260VR26", u"OpenLinkPrompt", {url}));
            },
            [&ui](const QString& url) { return ui.ShellOpen(url); }};
}
