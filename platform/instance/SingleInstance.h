#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QLocalServer;

// One running copy of a program per data folder: an exclusive flock on a lock file, which the
// kernel drops when the process ends however it ends, and a local socket through which a later
// copy hands the running one a command ("activate", "close"). A command is one line; the
// answer is "1" when the copy took it.
class TSingleInstance : public QObject
{
    Q_OBJECT
public:
    enum class TLockResult
    {
        Acquired,
        Busy,
        Unavailable
    };

    // lockPath: the lock file (made 0600 when missing); serverPath: the socket's full path.
    TSingleInstance(QString lockPath, QString serverPath, QObject* parent = nullptr);
    ~TSingleInstance() override;

    // Busy: another process holds the lock. Unavailable: no lock file can be opened (a
    // read-only folder); the caller decides whether that counts as another copy.
    TLockResult TryLock();
    bool IsLocked() const { return FFd >= 0; }
    // Starts answering commands; only the holder of the lock may (a stale socket left by a
    // killed holder is replaced). False when the socket cannot be made.
    bool Listen();

    // Sends a command to the copy at serverPath; true when it answered "1" within timeoutMs.
    static bool Send(const QString& serverPath, const QByteArray& command, int timeoutMs = 2000);
    // Something listens at serverPath.
    static bool IsListening(const QString& serverPath, int timeoutMs = 500);

signals:
    // A command other copies sent; emitted on the thread that called Listen.
    void CommandReceived(const QByteArray& command);

private:
    QString FLockPath;
    QString FServerPath;
    int FFd = -1;
    QLocalServer* FServer = nullptr;
};

// Another program's main window is found by its class: each program answers on a local server
// named after that class. True when one answers.
bool WindowClassAnswers(const QByteArray& windowClass);
