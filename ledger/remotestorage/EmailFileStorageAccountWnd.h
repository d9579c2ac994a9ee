/*
 * Declares the form that edits one email account: the sender, and the SMTP and POP3 servers with
 * their TLS choices. The settings window drives it: it points Account at the account to edit,
 * calls LoadFromAccount, and later calls SaveToAccount. The form only borrows the account, which
 * must therefore live at least until the save.
 */
#pragma once

#include "BaseForm.h"
#include "EmailAccountForm.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QWidget;
class UiServices;

namespace Remotefilestorage {

class TrustedCertificateField;

class TEmailFileStorageAccountWnd : public TBaseForm
{
    Q_OBJECT
public:
    explicit TEmailFileStorageAccountWnd(UiServices& ui, QWidget* parent = nullptr);

    // The combo box is a parameter, so that these four methods can serve both the SMTP and the
    // POP3 lists.
    virtual void SetTLSMode(QComboBox* list, int mode);
    virtual int GetTLSMode(const QComboBox* list) const;
    virtual void SetTLSVersion(QComboBox* list, int version);
    virtual int GetTLSVersion(const QComboBox* list) const;
    virtual void UpdateControls();
    virtual void LoadFromAccount();
    virtual void SaveToAccount();

    void BOKClick();
    // Ends the dialog with result 2 and saves nothing to Account.
    void BCancelClick() { done(2); }
    void CBCommonUserClick();
    void CBPop3UseTLSClick();
    void CBSmtpUseTLSClick();
    EmailAccountForm Form() const;

    TEmailAccount* Account = nullptr; // not owned
    bool Loading = false;
    QTabWidget* PageControl;
    QWidget* TSGeneral;
    QWidget* TSSmtp;
    QWidget* TSPop3;
    QLineEdit* ESenderAddress;
    QLineEdit* ESenderName;
    QLineEdit* ESmtpHost;
    QLineEdit* ESmtpPort;
    QLineEdit* ESmtpUsername;
    QCheckBox* CBSmtpUseTLS;
    QComboBox* CBSmtpTLSMode;
    QComboBox* CBSmtpTLSVersion;
    QLineEdit* EPop3Host;
    QLineEdit* EPop3Port;
    QLineEdit* EPop3Username;
    QCheckBox* CBCommonUser;
    QCheckBox* CBPop3UseTLS;
    QComboBox* CBPop3TLSMode;
    QComboBox* CBPop3TLSVersion;
    TrustedCertificateField* FTrustedCertificate;
    QPushButton* BOK;
    QPushButton* BCancel;

protected:
    void showEvent(QShowEvent* event) override;

private:
    UiServices& FUi;
};

} // namespace Remotefilestorage
