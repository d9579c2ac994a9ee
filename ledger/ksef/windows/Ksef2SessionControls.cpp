/*
 * Builds the environment and context groups at the top of a window and translates between the
 * radio buttons and the environment numbers. The widgets are children of the group boxes and so of
 * the window, which deletes them; the struct only holds pointers. The radio button handlers
 * capture the struct's address, so it must stay where it was built for as long as the buttons can
 * be toggled.
 */
#include "Ksef2SessionControls.h"

#include "Ksef2ContextTypeFrame.h"
#include "Ksef2WindowSupport.h"
#include "NamedControls.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

using namespace Qt::StringLiterals;

Ksef2SessionControls::Ksef2SessionControls(QWidget& window, const char* section, int width)
{
    GBMode = new QGroupBox(Ksef2Text(section, "GBMode", u"Środowisko KSeF:"_s), &window);
    GBMode->setObjectName(u"GBMode"_s);
    GBMode->setGeometry(8, 8, width - 16, 52);
    RBDemo = new QRadioButton(Ksef2Text(section, "RBDemo", u"Demonstracyjne"_s), GBMode);
    RBDemo->setObjectName(u"RBDemo"_s);
    RBDemo->setGeometry(12, 22, 180, 22);
    RBDeployed = new QRadioButton(Ksef2Text(section, "RBDeployed", u"Produkcyjne"_s), GBMode);
    RBDeployed->setObjectName(u"RBDeployed"_s);
    RBDeployed->setGeometry(200, 22, 180, 22);
    // Both may be unchecked, so the buttons exclude each other by hand.
    RBDemo->setAutoExclusive(false);
    RBDeployed->setAutoExclusive(false);
    QObject::connect(RBDemo, &QRadioButton::toggled, RBDeployed, [this](bool on) {
        if (on)
            RBDeployed->setChecked(false);
    });
    QObject::connect(RBDeployed, &QRadioButton::toggled, RBDemo, [this](bool on) {
        if (on)
            RBDemo->setChecked(false);
    });

    GBContext = new QGroupBox(Ksef2Text(section, "GBContext", u"Kontekst:"_s), &window);
    GBContext->setObjectName(u"GBContext"_s);
    GBContext->setGeometry(8, 66, width - 16, 56);
    LIdentifier = new QLabel(Ksef2Text(section, "LIdentifier", u"Identyfikator:"_s), GBContext);
    LIdentifier->setObjectName(u"LIdentifier"_s);
    LIdentifier->setGeometry(12, 25, 90, 20);
    ContextTypeFrame = new TKsef2ContextTypeFrame(GBContext);
    ContextTypeFrame->setGeometry(104, 22, 180, 26);
    EIdentifier = NamedEdit(GBContext, u"EIdentifier"_s);
    // With a width of 660 the edit is 340 wide and ends at 632, which leaves 12 inside the 644
    // wide group.
    EIdentifier->setGeometry(292, 22, width - 16 - 304, 24);
    // The context group ends at 66 + 56 = 122; the other 6 are the gap before the window's own
    // controls.
    Bottom = 128;
}

int Ksef2SessionControls::Environment() const
{
    if (RBDemo->isChecked())
        return 2;
    if (RBDeployed->isChecked())
        return 3;
    return 0;
}

void Ksef2SessionControls::SetEnvironment(int environment)
{
    RBDemo->setChecked(environment == 2);
    RBDeployed->setChecked(environment == 3);
}

void Ksef2SessionControls::FocusIfPossible(QWidget* widget)
{
    // A composite such as KsefFilePathFrame sets no focus policy of its own but names its edit as
    // focus proxy, so the proxy has to count as well.
    if (widget && widget->isEnabled() &&
        (widget->focusPolicy() != Qt::NoFocus || widget->focusProxy()))
        widget->setFocus();
}
