#pragma once

#include "MailServer.h"

#include <memory>

// One TCP connection to a mail server, plain or in TLS, with blocking reads and writes bounded
// by the settings' read time-out. TLS verifies the certificate chain and the host name (or the
// address) and accepts nothing below the settings' least version.
class MailSocket
{
public:
    MailSocket();
    ~MailSocket();
    MailSocket(const MailSocket&) = delete;
    MailSocket& operator=(const MailSocket&) = delete;

    // Throws EMailConnectError.
    void Open(const MailServerSettings& settings);
    // Starts TLS on the open connection (at once for implicit TLS, after STLS for explicit).
    void StartTls(const MailServerSettings& settings);
    bool IsOpen() const;
    // Drops the connection without a word to the server.
    void Close() noexcept;

    // Sends every byte or throws ENetError.
    void Write(QByteArrayView bytes);
    // Up to size bytes, at least one; a closed connection or the time-out throws ENetError.
    qsizetype Read(char* buffer, qsizetype size);

private:
    struct Private;
    std::unique_ptr<Private> d;
};
