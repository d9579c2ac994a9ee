/*
 * Lets the user edit one FTP account in a window. Set Account first, call LoadFromAccount, run the
 * window, and call SaveToAccount when it ends with 1. The constructor connects the handlers to the
 * controls.
 */
#pragma once

#include "BaseForm.h"
#include "FtpAccountForm.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class UiServices;

namespace Remotefilestorage {

class TrustedCertificateField;

class TFtpFileStorageAccountWnd : public TBaseForm
{
    Q_OBJECT
public:
    explicit TFtpFileStorageAccountWnd(UiServices& ui, QWidget* parent = nullptr);

    virtual void SetTLSMode(int mode);
    virtual int GetTLSMode() const;
    virtual void SetTLSVersion(int version);
    virtual int GetTLSVersion() const;
    virtual void UpdateControls();
    virtual void LoadFromAccount();
    virtual void SaveToAccount();

    void CBUseTLSClick();
    void CBTLSModeSelect();
    void BOKClick();
    // Ends with 2 where BOKClick ends with 1, so a caller must compare with 1 instead of testing
    // for nonzero.
    void BCancelClick() { done(2); }
    void CBNoopClick();
    void CBAutoUseDefaultDirClick();
    FtpAccountForm Form() const;

    TFtpAccount* Account = nullptr; // not owned
    // True only while LoadFromAccount fills the controls; the option handlers do nothing
    // meanwhile.
    bool Loading = false;
    QLineEdit* ESessionName;
    QLineEdit* EHost;
    QLineEdit* EPort;
    QLineEdit* EUsername;
    QCheckBox* CBUseTLS;
    QComboBox* CBTLSMode;
    QComboBox* CBTLSVersion;
    QCheckBox* CBPassive;
    QCheckBox* CBNoop;
    QLineEdit* ENoopInterval;
    TrustedCertificateField* FTrustedCertificate;
    QLabel* LNoopInterval;
    QLineEdit* EDefaultDir;
    QCheckBox* CBAutoUseDefaultDir;
    QPushButton* BOK;
    QPushButton* BCancel;

private:
    UiServices& FUi;
};

} // namespace Remotefilestorage
