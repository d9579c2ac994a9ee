#pragma once

#include "TempDir.h"

#include <QProcess>
#include <QString>

// vsftpd (Debian's package) in the foreground from a configuration written for the test, serving
// anonymous logins with uploads, renames and deletes in "pub" of its root, and a CA made for
// it. Runs only as root (vsftpd drops to its own user). Stopped on destruction.
class Vsftpd
{
public:
    struct Options
    {
        bool Tls = true;          // anonymous logins only over TLS, data connections too
        bool ImplicitTls = false; // TLS from the first byte
        // "pub" on a file system of this many bytes (a tmpfs in a mount namespace of the
        // server's own), so a large upload meets a full disk; 0: the test folder.
        int DiskBytes = 0;
        // Sessions one address may hold at a time; one more is turned away with 421. 0: any.
        int MaxPerIp = 0;
    };

    explicit Vsftpd(const Options& options);
    ~Vsftpd();
    Vsftpd(const Vsftpd&) = delete;
    Vsftpd& operator=(const Vsftpd&) = delete;

    int Port() const { return FPort; }
    QString CaPem() const { return FDir.File(QStringLiteral("ca.pem")); }
    QString ServerCertificatePem() const { return FDir.File(QStringLiteral("server.pem")); }
    // The names in "pub" as the server sees them (through its own mount namespace).
    QStringList PubEntries() const;
    // Ends every session process (the server's children), as a crash or a cut cable would;
    // the server itself goes on listening.
    void KillSessions();

    // "pub" as a path of this process.
    QString PubPath() const;

    // Installed, and this process runs as root.
    static bool Available();
    static constexpr char kRequirement[] = "vsftpd (/usr/sbin/vsftpd) and a test run as root";

private:
    TempDir FDir;
    QProcess FProcess;
    int FPort = 0;
};
