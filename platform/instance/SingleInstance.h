#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

#include <sys/file.h>

class QLocalServer;

// One running copy of a program per data folder: an exclusive flock on the folder itself, held
// through an open descriptor of it, so no file removed, renamed or replaced inside the folder
// lets a second copy in, and the kernel drops it when the process ends however it ends. The
// holder writes who it is into the lock file (pid, start time, boot, folder), so that a copy of
// the folder put in the place of the held one, whose own lock is free, is still known to be in
// use. A local socket lets a later copy hand the running one a command ("activate", "close"). A
// command is one line; the answer is "1" when the copy took it.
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

    // The process holding the lock, as the system tells it; Pid 0 when it does not.
    struct THolder
    {
        qint64 Pid = 0;
        QString Program;
    };

    // folder: the folder locked as a whole; serverPath: the socket's full path; lockFile: the
    // name of a file in the folder that is locked as well, when it can be opened: earlier
    // versions lock only that, and a network file system may lock a folder for this computer
    // alone.
    TSingleInstance(QString folder, QString serverPath, QString lockFile = {},
                    QObject* parent = nullptr);
    ~TSingleInstance() override;

    // Busy: another process holds the lock, or the lock file names a process of this machine,
    // running now, that locked a folder of this path (the held one was renamed away and a copy
    // put in its place). Where the folder cannot be opened or locked (some
    // network file systems refuse a folder's lock; a folder that cannot be read), an
    // open-file-description lock on the lock file stands in for it. Unavailable: no lock at all
    // can be held; the caller decides what that means.
    TLockResult TryLock();
    bool IsLocked() const { return FFd >= 0 || FFileFd >= 0; }
    // The folder's path still names the folder this copy locked: not when the folder was renamed
    // away, removed or replaced by another one (nor, where only the lock file is locked, when
    // that file was). False when nothing is locked.
    bool PathNamesLockedFolder() const;
    // Who holds the folder's lock when TryLock said Busy.
    THolder Holder() const;
    // Starts answering commands; only the holder of the lock may. A socket file left by a killed
    // holder is replaced; one that answers is never taken over. False when the socket cannot be
    // made.
    bool Listen();

    // Sends a command to the copy at serverPath; true when it answered "1" within timeoutMs.
    static bool Send(const QString& serverPath, const QByteArray& command, int timeoutMs = 2000);
    // Something listens at serverPath.
    static bool IsListening(const QString& serverPath, int timeoutMs = 500);

    // The call that locks the folder (flock); a test puts in one that fails as a network file
    // system's does.
    static inline int (*FolderLock)(int fd, int operation) = ::flock;

signals:
    // A command other copies sent; emitted on the thread that called Listen.
    void CommandReceived(const QByteArray& command);

private:
    TLockResult LockFileAlone();
    // The lock file's holder is checked and, when it is no other live copy, this one's record
    // written; false (both descriptors closed) when another copy holds the folder after all.
    bool TakeLockFile(int folderFd, int file);

    QString FFolder;
    QString FServerPath;
    QString FLockFile;
    int FFd = -1;
    int FFileFd = -1;
    qint64 FRecordedHolder = 0;
    QLocalServer* FServer = nullptr;
};

// The user's private folder for the programs' command sockets: XDG_RUNTIME_DIR when it is a
// folder of the user's alone (owned, mode 0700, no link), else a folder of the user's in the
// temporary folder, made 0700 and checked likewise. Empty when neither is to be had: another
// local user must never be able to take a socket's name first or reach one.
QString PrivateRuntimeFolder();
// The user's folder for it in the temporary folder ("ledgerline-<uid>").
QString TemporaryRuntimeFolder();
// The socket of a program's channel called name in that folder; empty when there is none.
QString ProgramChannel(const QString& name);

// Another program's main window is found by its class: each program answers on a channel named
// after that class. True when one answers.
bool WindowClassAnswers(const QByteArray& windowClass);
