#pragma once

#include "BaseForm.h"

class QCheckBox;
class QPushButton;

namespace Remotefilestorage {

class TGoogleDriveStorageClient;

// The cloud drive's one option: whether the sign-in session is kept on this computer.
class TGoogleDriveFileStorageSettingsWnd : public TBaseForm
{
    Q_OBJECT
public:
    explicit TGoogleDriveFileStorageSettingsWnd(QWidget* parent = nullptr);

    void LoadFromClient();
    void SaveToClient();
    void BOKClick() { done(1); }
    void BCancelClick() { done(2); }

    TGoogleDriveStorageClient* Client = nullptr; // not owned
    QCheckBox* CBAutoStoreSessions;
    QPushButton* BOK;
    QPushButton* BCancel;
};

} // namespace Remotefilestorage
