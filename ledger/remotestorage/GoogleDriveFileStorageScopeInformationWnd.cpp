/*
 * Shows an information message on a coloured background, with a check box for not showing it
 * again. The answer is held in the check box alone: the caller clears it before a run and reads
 * GetDontShowAgain afterwards.
 */
#include "GoogleDriveFileStorageScopeInformationWnd.h"

#include "AppTexts.h"
#include "NamedControls.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPalette>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace Remotefilestorage {

TGoogleDriveFileStorageScopeInformationWnd::TGoogleDriveFileStorageScopeInformationWnd(
    QWidget* parent)
    : TCustomMessageWndBase(parent)
{
    setObjectName(u"GoogleDriveFileStorageScopeInformationWnd"_s);
    setWindowTitle(u"Widoczność zasobów na dysku Google"_s);
    SetDynamicPopup(true);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(217, 126, 28));
    setPalette(colours);
    // White text for the dark background; the selectors name the message label and the check
    // boxes, so the button keeps its own colours.
    setStyleSheet(u"QLabel#MessageLabel { color: white; } QCheckBox { color: white; }"_s);
    SetIconResID(kIconInformation);
    auto* buttons = new QHBoxLayout(ButtonsPanel());
    CBDontShowAgain = NewNamed<QCheckBox>(u"CBDontShowAgain"_s,
                                          u"Nie pokazuj więcej tej informacji"_s, ButtonsPanel());
    BOK = NamedButton(ButtonsPanel(), u"BOK"_s, u"OK"_s);
    buttons->addWidget(CBDontShowAgain);
    buttons->addStretch();
    buttons->addWidget(BOK);
    connect(BOK, &QPushButton::clicked, this,
            &TGoogleDriveFileStorageScopeInformationWnd::BOKClick);
    SetMessage(LanguageText(u"GOOGLEDRIVEFILESTORAGESCOPEINFORMATIONWND", u"MessageLabel"));
}

void TGoogleDriveFileStorageScopeInformationWnd::OnShellLoaded()
{
    TCustomMessageWndBase::OnShellLoaded();
    // Repeats the constructor's call after the base class has done its part, so that the message
    // shown is the one the text table gives now.
    SetMessage(LanguageText(u"GOOGLEDRIVEFILESTORAGESCOPEINFORMATIONWND", u"MessageLabel"));
}

bool TGoogleDriveFileStorageScopeInformationWnd::GetDontShowAgain() const
{
    return CBDontShowAgain->isChecked();
}

void TGoogleDriveFileStorageScopeInformationWnd::showEvent(QShowEvent* event)
{
    TCustomMessageWndBase::showEvent(event);
    // The check box is created before OK and precedes it in the tab order; with the focus on OK, a
    // press of the space bar does not tick the box.
    BOK->setFocus();
}

} // namespace Remotefilestorage
