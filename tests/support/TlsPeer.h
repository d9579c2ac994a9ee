#pragma once

#include "TempDir.h"

#include <QProcess>
#include <QString>
#include <QStringList>

// Starts an HTTPS fake peer from tests/peers/ under Debian's Python (/usr/bin/python3, whose
// modules come from Debian packages) with a fresh work folder as its first argument. The peer
// makes a test CA there (ca.pem) and a certificate for 127.0.0.1, binds an ephemeral loopback
// port and announces "PORT <n>". Stopped on destruction.
class TlsPeer
{
public:
    explicit TlsPeer(const QString& script, const QStringList& args = {});
    ~TlsPeer();
    TlsPeer(const TlsPeer&) = delete;
    TlsPeer& operator=(const TlsPeer&) = delete;

    int Port() const { return FPort; }
    QString BaseUrl() const; // https://127.0.0.1:<port>
    QString CaPem() const { return File(QStringLiteral("ca.pem")); }
    // A file the peer wrote into its work folder.
    QString File(const QString& name) const { return FDir.File(name); }
    QString Log();

private:
    TempDir FDir;
    QProcess FProcess;
    int FPort = 0;
    QByteArray FLog;
};

// Writes a CA made now (ca.pem) and a certificate it signed for 127.0.0.1 and localhost
// (server.pem, server-key.pem) into folder, as the TLS peers make theirs. Throws
// std::runtime_error when it cannot.
void MakeTestCertificates(const QString& folder);
