/*
 * Turns the account window's raw field texts into a TFtpAccount and back, without touching any
 * widget. FtpAccountFormOf fills the form, CheckFtpAccountForm judges what the user made of it,
 * and SaveFtpAccountForm writes it to the account. Saving does not repeat the check, so the caller
 * must check first.
 */
#include "FtpAccountForm.h"

#include "AccountFormValues.h"
#include "FtpStorageClient.h"

namespace Remotefilestorage {

FtpAccountProblem CheckFtpAccountForm(const FtpAccountForm& form)
{
    if (AccountFormText(form.SessionName).isEmpty())
        return FtpAccountProblem::NoSessionName;
    if (AccountFormText(form.Host).isEmpty())
        return FtpAccountProblem::NoHost;
    if (AccountFormText(form.Port).isEmpty())
        return FtpAccountProblem::NoPort;
    // Reached only with a nonempty text, so an entered 0 or 70000 is reported as out of range and
    // an empty field as a missing port.
    const std::int32_t port = AccountFormInt(form.Port);
    if (port < 1 || port > 65535)
        return FtpAccountProblem::PortOutOfRange;
    return FtpAccountProblem::None;
}

void SaveFtpAccountForm(const FtpAccountForm& form, TFtpAccount& account)
{
    account.SessionName = AccountFormText(form.SessionName);
    account.Host = AccountFormText(form.Host);
    account.Port = AccountFormInt(form.Port);
    account.Username = AccountFormText(form.Username);
    account.UseTLS = form.UseTLS;
    account.TLSMode = form.TLSMode;
    account.TLSVersion = form.TLSVersion;
    account.Passive = form.Passive;
    account.Noop = form.Noop;
    account.NoopInterval = AccountFormInt(form.NoopInterval);
    // Needs the interval read above: a ticked NOOP with interval 0 is stored as off, while 30
    // keeps it on.
    if (account.Noop && account.NoopInterval == 0)
        account.Noop = false;
    account.AutoUseDefaultDir = form.AutoUseDefaultDir;
    account.DefaultDir = AccountFormText(form.DefaultDir);
    if (account.DefaultDir.isEmpty())
        account.AutoUseDefaultDir = false;
    account.TrustedCertificate = form.TrustedCertificate;
}

FtpAccountForm FtpAccountFormOf(const TFtpAccount& account)
{
    FtpAccountForm form;
    form.SessionName = account.SessionName;
    form.Host = account.Host;
    // Printed unsigned: a stored -1 would show as 4294967295, without a minus sign.
    form.Port = QString::number(std::uint32_t(account.Port));
    form.Username = account.Username;
    form.UseTLS = account.UseTLS;
    form.TLSMode = account.TLSMode;
    form.TLSVersion = account.TLSVersion;
    form.Passive = account.Passive;
    form.Noop = account.Noop;
    form.NoopInterval = QString::number(account.NoopInterval);
    form.DefaultDir = account.DefaultDir;
    form.AutoUseDefaultDir = account.AutoUseDefaultDir;
    form.TrustedCertificate = account.TrustedCertificate;
    return form;
}

} // namespace Remotefilestorage
