#pragma once

#include <QString>

#include <vector>

namespace Remotefilestorage {

class TEmailAccount;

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

} // namespace Remotefilestorage
