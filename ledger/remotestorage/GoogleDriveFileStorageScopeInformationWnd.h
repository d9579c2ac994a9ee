#pragma once

#include "CustomMessageWnd.h"

class QCheckBox;
class QPushButton;

namespace Remotefilestorage {

// Tells once per sign-in what part of the drive the program sees, until the user asks not to.
class TGoogleDriveFileStorageScopeInformationWnd : public TCustomMessageWndBase
{
    Q_OBJECT
public:
    explicit TGoogleDriveFileStorageScopeInformationWnd(QWidget* parent = nullptr);

    void OnShellLoaded() override;
    bool GetDontShowAgain() const;
    void BOKClick() { done(1); }

    QPushButton* BOK;
    QCheckBox* CBDontShowAgain;

protected:
    void showEvent(QShowEvent* event) override;
};

} // namespace Remotefilestorage
