/*
 * Edits the client's session option through a check box. The caller sets Client, calls
 * LoadFromClient before the dialog runs and SaveToClient only when it ends with 1, so any other
 * result leaves the client as it was.
 */
#include "GoogleDriveFileStorageSettingsWnd.h"

#include "GoogleDriveStorageClient.h"
#include "NamedControls.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace Remotefilestorage {

TGoogleDriveFileStorageSettingsWnd::TGoogleDriveFileStorageSettingsWnd(QWidget* parent)
    : TBaseForm(parent)
{
    setObjectName(u"GoogleDriveFileStorageSettingsWnd"_s);
    setWindowTitle(u"Konfiguracja dostępu do Google Drive"_s);
    SetDynamicPopup(true);
    setFixedSize(420, 114);
    auto* layout = new QVBoxLayout(this);
    CBAutoStoreSessions = NewNamed<QCheckBox>(
        u"CBAutoStoreSessions"_s, u"Zapamiętuj sesję logowania na lokalnym komputerze"_s, this);
    layout->addWidget(CBAutoStoreSessions);
    layout->addStretch();
    auto* bevel = new QFrame(this);
    bevel->setFrameShape(QFrame::HLine);
    bevel->setFrameShadow(QFrame::Sunken);
    layout->addWidget(bevel);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    BOK = NamedButton(this, u"BOK"_s, u"Zamknij"_s);
    BCancel = NamedButton(this, u"BCancel"_s, u"Zamknij"_s);
    buttons->addWidget(BOK);
    buttons->addWidget(BCancel);
    layout->addLayout(buttons);
    // BOK ends the dialog with 1, which ExecuteSettings takes as the wish to save; BCancel ends it
    // with 2, and the box is not read.
    connect(BOK, &QPushButton::clicked, this, &TGoogleDriveFileStorageSettingsWnd::BOKClick);
    connect(BCancel, &QPushButton::clicked, this,
            &TGoogleDriveFileStorageSettingsWnd::BCancelClick);
}

void TGoogleDriveFileStorageSettingsWnd::LoadFromClient()
{
    // Without a client the box keeps the state it had.
    if (Client)
        CBAutoStoreSessions->setChecked(Client->AutoStoreSessions);
}

void TGoogleDriveFileStorageSettingsWnd::SaveToClient()
{
    // Goes through the setter, not the field read above, so that the client itself handles the
    // change.
    if (Client)
        Client->SetAutoStoreSessions(CBAutoStoreSessions->isChecked());
}

} // namespace Remotefilestorage
