/*
 * Checks an email account's form values and carries them between the form and the account, without
 * touching a widget. The checks are a table walked in order, and EmailAccountProblems returns each
 * failing entry for the caller to show. SaveEmailAccountForm and EmailAccountFormOf are a pair: a
 * field added to one belongs in the other too. Saving does not check anything, so the checks have
 * to be run first.
 */
#include "EmailAccountForm.h"

#include "AccountFormValues.h"
#include "AppTexts.h"
#include "EmailStorageClient.h"

namespace Remotefilestorage {

namespace {

// True below 1 and above 65535: 0 and 65536 are out, 1 and 65535 are in. The text is converted by
// the same function that SaveEmailAccountForm uses, so the number judged is the number stored.
bool OutOfRange(const QString& port)
{
    const std::int32_t value = AccountFormInt(port);
    return value < 1 || value > 65535;
}

// The checks of the OK button, in their order.
struct Check
{
    EmailAccountProblem Problem;
    bool (*Fails)(const EmailAccountForm& form);
};
// The order is what the user meets: tabs from 0 to 2, and a missing port before its range. Missing
// values are refusals, ports out of range are questions. The edit names must equal the object
// names in the window, which finds the edits by them. The texts are functions, so each is looked
// up when shown, not when this table is built.
const Check kChecks[] = {
    {{u"ErrorNoSenderAddress", false, 0, u"ESenderAddress",
      [] { return LanguageText(u"EMAILFILESTORAGEACCOUNTWND", u"ErrorNoSenderAddress"); }},
     [](const EmailAccountForm& f) { return AccountFormText(f.SenderAddress).isEmpty(); }},
    {{u"ErrorNoSenderName", false, 0, u"ESenderName",
      [] { return LanguageText(u"EMAILFILESTORAGEACCOUNTWND", u"ErrorNoSenderName"); }},
     [](const EmailAccountForm& f) { return AccountFormText(f.SenderName).isEmpty(); }},
    {{u"ErrorNoSmtpHost", false, 1, u"ESmtpHost",
      [] { return LanguageText(u"EMAILFILESTORAGEACCOUNTWND", u"ErrorNoSmtpHost"); }},
     [](const EmailAccountForm& f) { return AccountFormText(f.SmtpHost).isEmpty(); }},
    {{u"ErrorNoSmtpPort", false, 1, u"ESmtpPort",
      [] { return LanguageText(u"EMAILFILESTORAGEACCOUNTWND", u"ErrorNoSmtpPort"); }},
     [](const EmailAccountForm& f) { return AccountFormText(f.SmtpPort).isEmpty(); }},
    {{u"ConfirmSmtpPortNumber", true, 1, u"ESmtpPort",
      [] { return LanguageText(u"EMAILFILESTORAGEACCOUNTWND", u"ConfirmSmtpPortNumber"); }},
     [](const EmailAccountForm& f) { return OutOfRange(f.SmtpPort); }},
    {{u"ErrorNoSmtpUsername", false, 1, u"ESmtpUsername",
      [] { return LanguageText(u"EMAILFILESTORAGEACCOUNTWND", u"ErrorNoSmtpUsername"); }},
     [](const EmailAccountForm& f) { return AccountFormText(f.SmtpUsername).isEmpty(); }},
    {{u"ErrorNoPop3Host", false, 2, u"EPop3Host",
      [] { return LanguageText(u"EMAILFILESTORAGEACCOUNTWND", u"ErrorNoPop3Host"); }},
     [](const EmailAccountForm& f) { return AccountFormText(f.Pop3Host).isEmpty(); }},
    {{u"ErrorNoPop3Port", false, 2, u"EPop3Port",
      [] { return LanguageText(u"EMAILFILESTORAGEACCOUNTWND", u"ErrorNoPop3Port"); }},
     [](const EmailAccountForm& f) { return AccountFormText(f.Pop3Port).isEmpty(); }},
    {{u"ConfirmPortPop3Number", true, 2, u"EPop3Port",
      [] { return LanguageText(u"EMAILFILESTORAGEACCOUNTWND", u"ConfirmPortPop3Number"); }},
     [](const EmailAccountForm& f) { return OutOfRange(f.Pop3Port); }},
    {{u"ErrorNoPop3Username", false, 2, u"EPop3Username",
      [] { return LanguageText(u"EMAILFILESTORAGEACCOUNTWND", u"ErrorNoPop3Username"); }},
     [](const EmailAccountForm& f) {
         // With the common login no POP3 name is needed, and SaveEmailAccountForm stores none.
         return !f.CommonUser && AccountFormText(f.Pop3Username).isEmpty();
     }},
};

} // namespace

// Runs all the checks instead of stopping at the first, because a question answered with Yes leads
// on to the next problem. With an SMTP port of 0 and no POP3 host, the rest being filled in, the
// list holds ConfirmSmtpPortNumber, then ErrorNoPop3Host.
std::vector<EmailAccountProblem> EmailAccountProblems(const EmailAccountForm& form)
{
    std::vector<EmailAccountProblem> problems;
    for (const Check& check : kChecks)
        if (check.Fails(form))
            problems.push_back(check.Problem);
    return problems;
}

void SaveEmailAccountForm(const EmailAccountForm& form, TEmailAccount& account)
{
    account.SenderName = AccountFormText(form.SenderName);
    account.SenderAddress = AccountFormText(form.SenderAddress);
    account.SmtpHost = AccountFormText(form.SmtpHost);
    account.SmtpPort = AccountFormInt(form.SmtpPort);
    account.SmtpUsername = AccountFormText(form.SmtpUsername);
    account.SmtpUseTLS = form.SmtpUseTLS;
    account.SmtpTLSMode = form.SmtpTLSMode;
    account.SmtpTLSVersion = form.SmtpTLSVersion;
    account.Pop3Host = AccountFormText(form.Pop3Host);
    account.Pop3Port = AccountFormInt(form.Pop3Port);
    account.CommonUser = form.CommonUser;
    // The form may still hold a name typed before the common login was switched on; it is dropped
    // here.
    account.Pop3Username = form.CommonUser ? QString() : AccountFormText(form.Pop3Username);
    account.Pop3UseTLS = form.Pop3UseTLS;
    account.Pop3TLSMode = form.Pop3TLSMode;
    account.Pop3TLSVersion = form.Pop3TLSVersion;
    account.TrustedCertificate = form.TrustedCertificate;
}

EmailAccountForm EmailAccountFormOf(const TEmailAccount& account)
{
    EmailAccountForm form;
    form.SenderName = account.SenderName;
    form.SenderAddress = account.SenderAddress;
    form.SmtpHost = account.SmtpHost;
    // A port of 0 becomes the text "0", not an empty one, so the checks ask about its range rather
    // than report it missing.
    form.SmtpPort = QString::number(std::uint32_t(account.SmtpPort));
    form.SmtpUsername = account.SmtpUsername;
    form.SmtpUseTLS = account.SmtpUseTLS;
    form.SmtpTLSMode = account.SmtpTLSMode;
    form.SmtpTLSVersion = account.SmtpTLSVersion;
    form.Pop3Host = account.Pop3Host;
    form.Pop3Port = QString::number(std::uint32_t(account.Pop3Port));
    form.Pop3Username = account.Pop3Username;
    form.CommonUser = account.CommonUser;
    form.Pop3UseTLS = account.Pop3UseTLS;
    form.Pop3TLSMode = account.Pop3TLSMode;
    form.Pop3TLSVersion = account.Pop3TLSVersion;
    form.TrustedCertificate = account.TrustedCertificate;
    return form;
}

} // namespace Remotefilestorage
