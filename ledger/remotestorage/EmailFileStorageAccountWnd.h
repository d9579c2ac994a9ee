#pragma once

#include "BaseForm.h"

#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QWidget;
class UiServices;

namespace Remotefilestorage {

class TEmailAccount;
class TrustedCertificateField;

// What the account window's controls hold.
struct EmailAccountForm
{
    QString SenderAddress;
    QString SenderName;
    QString SmtpHost;
    QString SmtpPort;
    QString SmtpUsername;
    bool SmtpUseTLS = false;
    int SmtpTLSMode = 2;
    int SmtpTLSVersion = 3;
    QString Pop3Host;
    QString Pop3Port;
    QString Pop3Username;
    bool CommonUser = true;
    bool Pop3UseTLS = false;
    int Pop3TLSMode = 2;
    int Pop3TLSVersion = 3;
    QString TrustedCertificate;
};

// One failing check of the form, in the order they are made: its text's key, whether it is a
// question (Yes goes on to the next check) rather than a refusal, and where the user is taken.
struct EmailAccountProblem
{
    const char16_t* Key;
    bool Question;
    int Tab; // 0 general, 1 SMTP, 2 POP3
    const char16_t* Edit;
    QString (*Message)(); // the text in the active language
};
std::vector<EmailAccountProblem> EmailAccountProblems(const EmailAccountForm& form);
// The form's values into account: texts trimmed, ports read leniently, no POP3 login of its own
// with the common login.
void SaveEmailAccountForm(const EmailAccountForm& form, TEmailAccount& account);
EmailAccountForm EmailAccountFormOf(const TEmailAccount& account);

class TEmailFileStorageAccountWnd : public TBaseForm
{
    Q_OBJECT
public:
    explicit TEmailFileStorageAccountWnd(UiServices& ui, QWidget* parent = nullptr);

    virtual void SetTLSMode(QComboBox* list, int mode);
    virtual int GetTLSMode(const QComboBox* list) const;
    virtual void SetTLSVersion(QComboBox* list, int version);
    virtual int GetTLSVersion(const QComboBox* list) const;
    virtual void UpdateControls();
    virtual void LoadFromAccount();
    virtual void SaveToAccount();

    void BOKClick();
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
