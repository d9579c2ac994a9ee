#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

class QLocalServer;
class QLocalSocket;
struct TLockFileRecord;

// One running copy of a program per data folder: an exclusive flock on the folder itself, held
// through an open descriptor of it, so no file removed, renamed or replaced inside the folder
// lets a second copy in, and the kernel drops it when the process ends however it ends. The
// holder takes every lock a copy falls back on as well (the lock file's flock and its
// open-file-description lock), and writes who it is into the lock file (pid, start time, boot,
// the folder's device and inode), so that a copy of the folder put in the place of the held one,
// whose own lock is free, is still known to be in use, whatever path leads a copy to it. A local
// socket lets a later copy hand the running one a command ("activate", "close"). A command is one
// line; the answer is "1" when the copy took it. Asked "record" and a token, the copy answers
// for its lock record instead: the token and the record's line. The holder listens from the
// moment it holds the lock, before its record names the socket, and answers for its record from
// then on; commands wait until Listen.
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

    // Busy: another process holds the lock, or the lock file names another copy of this program
    // (the same executable file or a copy of the same build, by whatever path, link or mount it
    // was started; of this user; or any copy known live by its record, SetRecordChannels; or a
    // process of the user's of this program's name whose executable the system hides from this
    // one, named by Holder), running now on this machine, that locked this folder
    // (the same device and inode, by whatever path; for an earlier version's record, the folder
    // its path names), or one of this path (the held one was renamed away and a copy put in
    // its place), or any other folder not proven to be another one than this: a file made here
    // must be missing at the recorded path while that path still names the recorded folder (an
    // overlay's upper layer is the very folder under another device and inode). Where the folder
    // cannot be opened or locked (some network file systems refuse a folder's lock; a folder that
    // cannot be read), an open-file-description lock on the lock file stands in for it.
    // Unavailable: no lock at all can be held; the caller decides what that means.
    TLockResult TryLock();
    bool IsLocked() const { return FFd >= 0 || FFileFd >= 0; }
    // Whether this copy still holds the folder under its path, asked before it writes there.
    enum class THold
    {
        Kept,
        // The path names another folder now (renamed away, removed, replaced), or nothing is
        // locked.
        FolderReplaced,
        // Another copy took the folder: it holds the lock file made anew, or its record stands
        // in this copy's lock file (it reached the folder by a mount this copy's locks do not
        // meet).
        TakenOver,
        // The lock file was removed or replaced, and where the folder itself cannot be locked no
        // lock can be had any more.
        LockLost
    };
    // A lock file removed or replaced in the same folder is made again, locked and given this
    // copy's record, as is a record of nobody running; a record of another running copy of this
    // program is never written over.
    THold CheckHold();
    // The locked folder's descriptor (the path may name another one by now); -1 when nothing is
    // locked.
    int FolderDescriptor() const { return IsLocked() ? FDirFd : -1; }
    // Who holds the folder's lock when TryLock said Busy (Pid as this process's namespace numbers
    // it; 0 for a holder outside it).
    THolder Holder() const;
    // Starts answering commands; only the holder of the lock may. A socket file left by a killed
    // holder is replaced; one that answers is never taken over. False when the socket cannot be
    // made.
    bool Listen();
    // The socket is closed and its file removed (at the program's close); the lock stays.
    void StopListening();
    // Where the holder answers when it was not to be known before the lock was held: made once
    // the lock is held, at the usual place, or (fresh) at a place made anew where something else
    // listens at the usual one.
    void SetServerPathMaker(std::function<QString(bool fresh)> maker)
    {
        FServerPathMaker = std::move(maker);
    }
    // Where this copy answers; empty when it does not.
    const QString& ServerPath() const { return FServerPath; }

    // Where the copy a lock record of an earlier version names answers for it (the sockets a
    // holder of the folder of that device and inode listens on), after the one a record names.
    // A record whose process the system does not show as this program's (another build, a copy
    // run under a tool, one in another process namespace) is of a live copy when the copy at one
    // of them answers for that very record, or is that record's process (seen from this
    // namespace) however long it takes to answer (stopped, busy at its start), or is a process
    // this namespace does not see where a record of another namespace says so. A live process
    // of this namespace that runs another program and listens at none of them is no copy.
    void SetRecordChannels(std::function<QStringList(quint64 device, quint64 inode)> channels)
    {
        FRecordChannels = std::move(channels);
    }
    // The copy at serverPath, asked with a token of its own, answers with that token and a lock
    // record equal to record's line, within timeoutMs.
    static bool AnswersForRecord(const QString& serverPath, const QByteArray& record,
                                 int timeoutMs = 500);

    // Sends a command to the copy at serverPath; true when it answered "1" within timeoutMs.
    static bool Send(const QString& serverPath, const QByteArray& command, int timeoutMs = 2000);
    // Sends a command to the copy holding the folder, where its record says it answers or else at
    // one of channels, through the first where the holder itself listens (it answers for its
    // record, or it is the lock's or the record's process); never to anything else listening.
    bool SendToHolder(const QByteArray& command, const QStringList& channels, int timeoutMs = 2000);
    // Something of the user's that listens on a channel of the holder's, or on this copy's own,
    // without answering as a copy of this program: never taken for one, told by the caller.
    struct TStranger
    {
        QString Channel;
        qint64 Pid = 0; // 0 when the system does not tell
        QString Program;
    };
    const TStranger& Stranger() const { return FStranger; }
    // Something listens at serverPath.
    static bool IsListening(const QString& serverPath, int timeoutMs = 500);

    // The call that takes a flock (the folder's and the lock file's); a test puts in one that
    // fails as a network file system's does.
    static inline int (*Flock)(int fd, int operation) = ::flock;
    // The call that takes the lock file's open-file-description lock (F_OFD_SETLK); a test puts
    // in one that grants every lock, as where copies' locks do not meet (an overlay, a network
    // file system that locks for this computer alone).
    static int SetOpenFileLock(int fd, int command, struct flock* lock);
    static inline int (*OpenFileLock)(int fd, int command, struct flock* lock) = SetOpenFileLock;
    // The call that finds the file another process runs (stat of its /proc/<pid>/exe); a test
    // puts in one that is refused, as where the system hides that from this process.
    static inline int (*StatProcessExecutable)(const char* link, struct stat* st) = ::stat;

signals:
    // A command other copies sent; emitted on the thread that called Listen.
    void CommandReceived(const QByteArray& command);

private:
    TLockResult LockFileAlone();
    // The lock file opened in the folder dir and locked every way a copy may lock it; -1 when it
    // cannot be opened (or locked at all); Busy in result when another process holds a lock of it.
    int OpenLockFile(int dir, bool& busy) const;
    // The lock file's holder is checked and, when it is no other live copy, this one's record
    // written; false (the file closed) when another copy holds the folder after all.
    bool TakeLockFile(int dir, int file);
    // The record in the held lock file is this copy's, or is made so again when it names no
    // other running copy; false when it does.
    bool KeepsOwnRecord();
    // The record names another live copy of this program, by what the system shows of its
    // process or by who listens on a channel where it answers; or a live process of its name
    // whose executable the system hides, which cannot be told from one.
    bool NamesLiveCopy(const TLockFileRecord& record);
    QStringList ChannelsOf(const TLockFileRecord& record) const;
    void NoteStranger(const QString& channel, qint64 pid);
    // Listens for the record's question; true when it does.
    bool StartListening();
    void AnswerClient(QLocalSocket& client);

    QString FFolder;
    QString FServerPath;
    QString FLockFile;
    // The folder's flock, when it could be taken.
    int FFd = -1;
    // The folder held: FFd, or where it cannot be locked one opened to write in and know it by.
    int FDirFd = -1;
    int FFileFd = -1;
    qint64 FRecordedHolder = 0;
    QByteArray FOwnRecord;
    QLocalServer* FServer = nullptr;
    bool FAnsweringCommands = false;
    std::function<QString(bool fresh)> FServerPathMaker;
    std::function<QStringList(quint64 device, quint64 inode)> FRecordChannels;
    TStranger FStranger;
};

// The user's private folder for the programs' command sockets: XDG_RUNTIME_DIR when it is a
// folder of the user's alone (owned, mode 0700, no link), else a folder of the user's in the
// temporary folder, made 0700 and checked likewise. Empty when neither is to be had: another
// local user must never be able to take a socket's name first or reach one.
QString PrivateRuntimeFolder();
// The user's folder for it in the temporary folder ("ledgerline-<uid>").
QString TemporaryRuntimeFolder();
// path, absolute, names a folder of the user's alone (owned, mode 0700, no link).
bool IsPrivateFolder(const QString& path);
// Where that folder is another user's: a folder of the user's alone made anew in the temporary
// folder ("ledgerline-<uid>-" and six random letters or digits, a name nobody can take first),
// or in /tmp where the temporary folder's path leaves no room in a socket's path for a name of
// room bytes in it. Empty when none can be made.
QString NewPrivateTemporaryFolder(qsizetype room);
// The record of such a folder, kept where a later copy looks for it: its path and a line end.
QByteArray PrivateTemporaryFolderRecord(const QString& folder);
// The folder a record names while it is still one of those (by its name, the user's alone);
// empty for anything else: a record cut short, any other folder, one gone or another's now.
QString PrivateTemporaryFolderOf(QByteArrayView record);
// The socket of a program's channel called name in that folder; empty when there is none.
QString ProgramChannel(const QString& name);
// The socket of the channel called name of a copy holding folder, in runtimeFolder and named
// after the folder's device and inode: every path to the folder leads to it, and its path is as
// short as the runtime folder's however long the folder's own is. Empty when either folder is
// not to be found.
QString FolderChannel(const QString& runtimeFolder, const QString& name, const QString& folder);
// The same for the folder of that device and inode, as a lock record names it.
QString FolderChannelOf(const QString& runtimeFolder, const QString& name, quint64 device,
                        quint64 inode);
// The sockets of a channel called name that listen in a folder of the user's alone, whatever
// that folder (another copy's runtime folder), as the system lists them for this network
// namespace.
QStringList ListeningChannels(const QString& name);

// Another program's main window is found by its class: each program answers on a channel named
// after that class. True when one answers.
bool WindowClassAnswers(const QByteArray& windowClass);
