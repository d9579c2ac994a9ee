#pragma once

#include "HttpsTransport.h"

#include <QByteArray>
#include <QString>

#include <functional>

// What the SMTP and POP3 clients share: where a server is, how to log in, and how TLS is used.
// TLS always verifies the server's certificate and name, against the trust store or
// NetSettings::CaBundle; nothing of the login is logged or put into a message.

enum class MailTlsMode
{
    None,
    Explicit, // STARTTLS (SMTP) or STLS (POP3) on the plain connection
    Implicit  // TLS from the first byte
};

struct MailServerSettings
{
    MailServerSettings() = default;
    MailServerSettings(const MailServerSettings&) = default;
    MailServerSettings& operator=(const MailServerSettings&) = default;
    // The password is filled with zeros before its memory is freed.
    ~MailServerSettings() { WipePassword(); }
    void WipePassword() noexcept
    {
        Password.fill('\0');
        Password.clear();
    }

    QString Host;
    int Port = 0;
    QString Username;
    QByteArray Password; // UTF-8
    MailTlsMode Tls = MailTlsMode::None;
    // The least TLS version accepted: 1 = 1.0, 2 = 1.1, 3 = 1.2 (any other value counts as 3).
    // The system's OpenSSL may refuse the older ones whatever is asked here.
    int MinTlsVersion = 3;
    // A reply that delivers nothing for this long fails; 0 waits without limit.
    int ReadTimeoutMs = 0;
    // PEM of the one certificate the account trusts instead of the trust store (TLS only).
    QByteArray TrustedCertificate;
};

// The server refused a command or answered what the protocol does not allow.
class EMailProtocolError : public ENetError
{
public:
    using ENetError::ENetError;
};

// The connection or the login failed: nothing was sent.
class EMailConnectError : public ENetError
{
public:
    using ENetError::ENetError;
};

// Called during a transfer with the bytes moved so far; false aborts the transfer. An exception
// thrown here ends the transfer and leaves the call that started it.
using MailProgress = std::function<bool(qint64 done)>;

// A transfer stopped because MailProgress answered false.
class EMailAborted : public ENetError
{
public:
    using ENetError::ENetError;
};
