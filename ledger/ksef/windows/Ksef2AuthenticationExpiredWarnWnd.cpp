/*
 * Builds one warning for two environments: the demo flag picks the text section and the object
 * name, while the buttons, icon and tint are the same. The caller sets Validity after construction
 * and before showing, and the id of the pressed button tells its choice.
 */
#include "Ksef2AuthenticationExpiredWarnWnd.h"

#include "GuiLingo.h"
#include "Ksef2Commons.h"
#include "Ksef2WindowSupport.h"
#include "UiServices.h"

#include <QPushButton>

using namespace Qt::StringLiterals;

Ksef2AuthenticationExpiredWarnWnd::Ksef2AuthenticationExpiredWarnWnd(bool demo, QWidget* parent)
    : TCustomMessageWndBase(parent), FSection(demo ? "KSEF2DEMOAUTHENTICATIONEXPIREDWARNWND"
                                                   : "KSEF2DEPLOYEDAUTHENTICATIONEXPIREDWARNWND")
{
    setObjectName(demo ? u"Ksef2DemoAuthenticationExpiredWarnWnd"_s
                       : u"Ksef2DeployedAuthenticationExpiredWarnWnd"_s);
    // The object name doubles as the key of the title, so it has to be set first.
    setWindowTitle(Ksef2Text(FSection, objectName().toLatin1().constData(),
                             u"Uwierzytelnienie w KSeF wygasło"_s));
    resize(600, height());
    SetIconResID(kIconWarning);
    SetKsef2Tint(*this, kKsef2ExpiredTint);
    BCreateNew = AddKsef2PanelButton(*this, *ButtonsPanel(), "BCreateNew",
                                     u"Utwórz nowe uwierzytelnienie"_s, kIdYes);
    BRestore = AddKsef2PanelButton(*this, *ButtonsPanel(), "BRestore",
                                   u"Przywróć mimo to zapisane"_s, kIdNo);
    BCancel = AddKsef2PanelButton(*this, *ButtonsPanel(), "BCancel", u"Anuluj"_s, kIdCancel);
}

void Ksef2AuthenticationExpiredWarnWnd::showEvent(QShowEvent* event)
{
    // The message is built on each showing, because Validity is not yet known in the constructor.
    SetMessage(GTL_LngStrW(FSection, "Message", {DateTimeToSecondsText(Validity) + u" UTC"_s}));
    TCustomMessageWndBase::showEvent(event);
}
