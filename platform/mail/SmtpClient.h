#pragma once

#include "MailServer.h"

#include <QList>

// An SMTP client over libcurl that keeps its settings between messages. Each Send connects
// (STARTTLS or TLS from the start, as the settings say), logs in when a user name is set, sends
// one message and says goodbye.
class SmtpClient
{
public:
    // Sends a complete message (CRLF lines). Throws EMailConnectError when the connection, TLS or
    // the login fails (nothing was sent), EMailAborted when progress answered false, and
    // ENetError for the rest. Addresses with anything but one plain address are refused.
    void Send(const QByteArray& from, const QList<QByteArray>& recipients,
              const QByteArray& message, const MailProgress& progress = {});

    // The password is wiped when the client goes.
    MailServerSettings Settings;
};

// A plain address an SMTP envelope may carry: no blanks, controls or angle brackets, one "@".
bool IsPlainMailAddress(QByteArrayView address);
