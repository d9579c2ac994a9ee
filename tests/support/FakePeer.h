#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// Starts a Python fake peer from tests/peers/ on a free loopback port and stops it on destruction.
// The peer binds 127.0.0.1 port 0 and announces "PORT <n>" on its first line of output.
class FakePeer
{
public:
    explicit FakePeer(const QString& script, const QStringList& args = {});
    ~FakePeer();
    FakePeer(const FakePeer&) = delete;
    FakePeer& operator=(const FakePeer&) = delete;

    int Port() const { return FPort; }
    QString BaseUrl() const; // http://127.0.0.1:<port>
    // What the peer wrote to standard error so far (its log), for failure messages.
    QString Log();

private:
    QProcess FProcess;
    int FPort = 0;
    QByteArray FLog;
};
