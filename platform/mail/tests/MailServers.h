#pragma once

#include "TempDir.h"

#include <QProcess>
#include <QString>

// A mailbox on loopback served by real servers, each with a certificate of a CA made at test
// time: aiosmtpd (tests/peers/smtp_server.py) takes messages with STARTTLS or in TLS from the
// first byte and delivers them into a Maildir, and dovecot, started in the foreground with a
// configuration written for the test, serves that Maildir over POP3 with STLS and over pop3s.
// Both know the user "user" with the password "secret ą". Stopped by process id on destruction.
class MailServers
{
public:
    MailServers();
    ~MailServers();
    MailServers(const MailServers&) = delete;
    MailServers& operator=(const MailServers&) = delete;

    int SmtpPort() const { return FSmtpPort; }   // plain, STARTTLS offered
    int SmtpsPort() const { return FSmtpsPort; } // TLS from the first byte
    int Pop3Port() const { return FPop3Port; }   // plain, STLS offered
    int Pop3sPort() const { return FPop3sPort; } // TLS from the first byte
    QString CaPem() const { return FDir.File(QStringLiteral("ca.pem")); }
    QString Maildir() const { return FDir.File(QStringLiteral("Maildir")); }

    // Makes the login's password file unreadable to dovecot, whose login check then fails for
    // now: call before the first login, which dovecot would otherwise remember.
    void BreakPasswordFile();
    // Puts a message straight into the mailbox, as if it had arrived.
    void Deliver(const QByteArray& message, const QString& name);
    // The messages now in the mailbox (new and seen).
    int MessageCount() const;
    QString Log() const;

private:
    void StartSmtp();
    void StartDovecot();
    void StartDovecotOnPorts();
    void Stop(QProcess& process);

    // dovecot's user and group: the mailbox and what the servers read are theirs to reach.
    unsigned FUid = 0;
    unsigned FGid = 0;
    TempDir FDir;
    QProcess FSmtp;
    QProcess FDovecot;
    int FSmtpPort = 0;
    int FSmtpsPort = 0;
    int FPop3Port = 0;
    int FPop3sPort = 0;
};
