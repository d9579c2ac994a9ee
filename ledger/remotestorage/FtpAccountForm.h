#pragma once

#include <QString>

namespace Remotefilestorage {

class TFtpAccount;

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

} // namespace Remotefilestorage
