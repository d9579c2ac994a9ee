/*
 * Asks whether to make a new KSeF authentication or restore the stored one. The constructor puts
 * two radio buttons above the OK and Cancel buttons, and each show enables and preselects them
 * from the current authentication state. GetChoice then turns the checked button into a number for
 * the caller.
 */
#include "Ksef2RequireConnectionWnd.h"

#include "Ksef2Commons.h"
#include "Ksef2WindowSupport.h"
#include "UiServices.h"

#include <QLayout>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace {

constexpr const char* kSection = "KSEF2REQUIRECONNECTIONWND";

} // namespace

TKsef2RequireConnectionWnd::TKsef2RequireConnectionWnd(QWidget* parent)
    : TCustomMessageWndBase(parent)
{
    setObjectName(u"Ksef2RequireConnectionWnd"_s);
    setWindowTitle(
        Ksef2Text(kSection, "Ksef2RequireConnectionWnd", u"Wymagane połączenie z KSeF"_s));
    SetIconResID(kIconWarning);
    // The options sit above the buttons on the button panel, which grows for them.
    ButtonsPanel()->setFixedHeight(110);
    RBNewAuth = new QRadioButton(u"Utwórz nowe uwierzytelnienie"_s, ButtonsPanel());
    RBNewAuth->setObjectName(u"RBNewAuth"_s);
    RBNewAuth->setGeometry(70, 4, 400, 22);
    RBRestoreAuth = new QRadioButton(u"Przywróć zapisane uwierzytelnienie"_s, ButtonsPanel());
    RBRestoreAuth->setObjectName(u"RBRestoreAuth"_s);
    RBRestoreAuth->setGeometry(70, 30, 400, 22);
    // Both may stay unchecked, so the buttons exclude each other by hand.
    connect(RBNewAuth, &QRadioButton::toggled, this, [this](bool on) {
        // Only checking acts on the other button. The toggled(false) that this causes there is
        // ignored, so the two handlers do not keep calling each other.
        if (on)
            RBRestoreAuth->setChecked(false);
    });
    connect(RBRestoreAuth, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            RBNewAuth->setChecked(false);
    });
    RBNewAuth->setAutoExclusive(false);
    RBRestoreAuth->setAutoExclusive(false);
    BOK = AddKsef2PanelButton(*this, *ButtonsPanel(), "BOK", u"Dalej >>"_s, kIdOk);
    BCancel = AddKsef2PanelButton(*this, *ButtonsPanel(), "BCancel", u"Anuluj"_s, kIdCancel);
    // This follows the buttons because AddKsef2PanelButton creates the layout, with its own
    // margins, when the panel has none. The top margin of 60 keeps the button row below the second
    // option, which ends at 30 + 22 = 52.
    ButtonsPanel()->layout()->setContentsMargins(13, 60, 13, 13);
}

void TKsef2RequireConnectionWnd::showEvent(QShowEvent* event)
{
    SetMessage(Ksef2Text(kSection, "Message", {}));
    // Repeated on each show, as the authentication state may have changed since the last one; an
    // earlier choice is dropped.
    UpdateChoices();
    TCustomMessageWndBase::showEvent(event);
}

void TKsef2RequireConnectionWnd::UpdateChoices()
{
    RBNewAuth->setEnabled(IsKsef2AuthMissing());
    RBRestoreAuth->setEnabled(CanRestoreKsef2Auth());
    // Both are cleared first so that an option which is now disabled does not stay checked. With
    // neither enabled, both stay unchecked and GetChoice gives 0.
    RBNewAuth->setChecked(false);
    RBRestoreAuth->setChecked(false);
    if (RBNewAuth->isEnabled())
        RBNewAuth->setChecked(true);
    else if (RBRestoreAuth->isEnabled())
        RBRestoreAuth->setChecked(true);
}

int TKsef2RequireConnectionWnd::GetChoice() const
{
    return RBRestoreAuth->isChecked() ? 1 : 0;
}
