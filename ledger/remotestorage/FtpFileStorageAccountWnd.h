#pragma once

#include "BaseForm.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class UiServices;

namespace Remotefilestorage {

class TFtpAccount;
class TrustedCertificateField;

// What the account window's controls hold.
struct FtpAccountForm
{
    QString SessionName;
    QString Host;
    QString Port;
    QString Username;
    bool UseTLS = false;
    int TLSMode = 1;
    int TLSVersion = 3;
    bool Passive = true;
    bool Noop = false;
    QString NoopInterval;
    QString DefaultDir;
    bool AutoUseDefaultDir = false;
    QString TrustedCertificate;
};

// The first check of the form that fails; PortOutOfRange is a question, the others refusals.
enum class FtpAccountProblem
{
    None,
    NoSessionName,
    NoHost,
    NoPort,
    PortOutOfRange
};
FtpAccountProblem CheckFtpAccountForm(const FtpAccountForm& form);
// The form's values into account: texts trimmed, numbers read leniently, NOOP without an
// interval off, automatic default directory without a directory off.
void SaveFtpAccountForm(const FtpAccountForm& form, TFtpAccount& account);
FtpAccountForm FtpAccountFormOf(const TFtpAccount& account);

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
    void BCancelClick() { done(2); }
    void CBNoopClick();
    void CBAutoUseDefaultDirClick();
    FtpAccountForm Form() const;

    TFtpAccount* Account = nullptr; // not owned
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
