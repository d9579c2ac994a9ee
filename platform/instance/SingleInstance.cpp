#include "SingleInstance.h"

#include "LockFileRecord.h"
#include "WholeFile.h"
#include "WholeWrite.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <optional>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// A socket nobody serves refuses at once; a live one answers well within this.
constexpr int kProbeTimeoutMs = 500;
// The question a copy answers for its lock record by: this, a token, a line end.
constexpr char kRecordQuestion[] = "record ";
// No record is longer: a folder's path of the longest a path gets, and the fields around it.
constexpr qsizetype kMaxRecordSize = 8192;

// The name the system gives the process (its executable's, cut to 15 bytes).
QString ProgramOfProcess(qint64 pid)
{
    QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
    if (!comm.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLocal8Bit(comm.readLine(256).trimmed());
}

// The pid of the flock write lock on the file st stands for, from the kernel's table of locks
// ("1: FLOCK  ADVISORY  WRITE 1234 08:01:5678 0 EOF"). A line whose device matches wins; a
// file system whose inodes the table names under another device is matched by inode alone.
qint64 FlockHolderOf(const struct stat& st)
{
    QFile locks(QStringLiteral("/proc/locks"));
    if (!locks.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray device = QByteArray::number(major(st.st_dev), 16).rightJustified(2, '0') +
                              ':' +
                              QByteArray::number(minor(st.st_dev), 16).rightJustified(2, '0') + ':';
    const QByteArray inode = ':' + QByteArray::number(quint64(st.st_ino));
    qint64 byInode = 0;
    // The table's size reads as 0: it is read as a stream to its end.
    for (const QByteArray& line : locks.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        // Waiters ("1: -> FLOCK ...") hold nothing.
        if (fields.size() < 6 || fields[1] != "FLOCK" || fields[3] != "WRITE")
            continue;
        const QByteArray& file = fields[5];
        if (!file.endsWith(inode))
            continue;
        const qint64 pid = fields[4].toLongLong();
        if (file == device + QByteArray::number(quint64(st.st_ino)))
            return pid;
        byInode = byInode ? byInode : pid;
    }
    return byInode;
}

// When the process started, in clock ticks after the boot (field 22 of /proc/<process>/stat, the
// process a pid or "self"): with the pid it names one process, as the system hands a pid out
// again. Empty when it does not run, ended as well (a zombie whose parent has not taken its end).
QByteArray StartOf(const QString& process)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(process));
    if (!stat.open(QIODevice::ReadOnly))
        return {};
    const QByteArray line = stat.readLine(4096);
    // The name (field 2) stands in parentheses and may hold anything: fields count from its end.
    const qsizetype nameEnd = line.lastIndexOf(')');
    if (nameEnd < 0)
        return {};
    const QList<QByteArray> fields = line.mid(nameEnd + 1).simplified().split(' ');
    if (fields.size() <= 19 || fields[0] == "Z" || fields[0] == "X")
        return {};
    return fields[19];
}

QByteArray StartOfProcess(qint64 pid)
{
    return StartOf(QString::number(pid));
}

// This process's pid as /proc shows it, which every check of a record's process reads: in a
// process namespace of its own whose /proc is still the parent's, not the pid the system call
// gives.
qint64 OwnPid()
{
    const QByteArray self = QFile::encodeName(QFile::symLinkTarget(QStringLiteral("/proc/self")));
    bool ok = false;
    const qint64 pid = self.mid(self.lastIndexOf('/') + 1).toLongLong(&ok);
    return ok && pid > 0 ? pid : qint64(::getpid());
}

// The process namespace of /proc/<process> ("pid:[4026531836]"); 0 when it cannot be told.
quint64 PidNamespaceOf(const QString& process)
{
    char target[64];
    const QByteArray link = QFile::encodeName(QStringLiteral("/proc/%1/ns/pid").arg(process));
    const ssize_t n = ::readlink(link.constData(), target, sizeof target - 1);
    if (n <= 0)
        return 0;
    const QByteArrayView text(target, n);
    if (!text.startsWith("pid:[") || !text.endsWith(']'))
        return 0;
    bool ok = false;
    const quint64 id = text.sliced(5, text.size() - 6).toULongLong(&ok);
    return ok ? id : 0;
}

// The process's pid in each process namespace it belongs to, outermost first ("NSpid:" of its
// status); its pid alone where the system tells no more.
QList<qint64> PidsOf(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return {};
    // Its size reads as 0: read as a stream to its end, a few kilobytes at most.
    for (const QByteArray& line : status.read(1 << 16).split('\n')) {
        if (!line.startsWith("NSpid:"))
            continue;
        QList<qint64> pids;
        for (const QByteArray& field : line.mid(6).simplified().split(' '))
            if (const qint64 each = field.toLongLong(); each > 0)
                pids.append(each);
        return pids;
    }
    return {pid};
}

bool OwnedByUser(qint64 pid)
{
    struct stat st;
    return ::stat(("/proc/" + QByteArray::number(pid)).constData(), &st) == 0 &&
           st.st_uid == ::geteuid();
}

// This machine's current boot: a start time counts only within it.
QByteArray BootId()
{
    QFile id(QStringLiteral("/proc/sys/kernel/random/boot_id"));
    return id.open(QIODevice::ReadOnly) ? id.readLine(64).trimmed() : QByteArray();
}

bool SameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Whether the two files hold the same bytes, each read through the link given (a file replaced or
// removed since a process started is still the one it runs); none when either cannot be read
// whole. Read side by side, so another build is told at its first differing block.
std::optional<bool> SameContents(const QByteArray& link, const QByteArray& otherLink)
{
    QFile one(QFile::decodeName(link));
    QFile other(QFile::decodeName(otherLink));
    if (!one.open(QIODevice::ReadOnly) || !other.open(QIODevice::ReadOnly))
        return std::nullopt;
    constexpr qint64 kBlock = 1 << 20;
    for (;;) {
        const QByteArray block = one.read(kBlock);
        const QByteArray otherBlock = other.read(kBlock);
        if (one.error() != QFileDevice::NoError || other.error() != QFileDevice::NoError)
            return std::nullopt;
        if (block != otherBlock)
            return false;
        if (block.isEmpty())
            return true;
    }
}

// What a live process runs, as the system shows it to this one.
enum class TProgramRun
{
    // This very program, known by the file, never by the path it was started by: the same file
    // (through a link, a bind mount or another mount namespace its path differs), or a copy of
    // the same build (the same bytes).
    ThisProgram,
    // Anything else, or no file at all (a kernel's thread, a process ended meanwhile).
    Another,
    // The system hides it from this process (one of more rights than this one's), and the
    // process goes by this program's name: it cannot be told.
    Hidden
};

TProgramRun ProgramRunBy(qint64 pid)
{
    // Where the file is hidden, the name the system gives the process still tells another
    // program; one of this program's name (or of none to be read) cannot be told from a copy.
    const auto hidden = [pid] {
        const QString name = ProgramOfProcess(pid);
        return !name.isEmpty() && name != ProgramOfProcess(OwnPid()) ? TProgramRun::Another
                                                                     : TProgramRun::Hidden;
    };
    const QByteArray theirs = "/proc/" + QByteArray::number(pid) + "/exe";
    const QByteArray ours = "/proc/self/exe";
    struct stat their;
    struct stat our;
    if (TSingleInstance::StatProcessExecutable(theirs.constData(), &their) != 0)
        return errno == ENOENT ? TProgramRun::Another : hidden();
    if (::stat(ours.constData(), &our) != 0)
        return hidden();
    if (SameFile(their, our))
        return TProgramRun::ThisProgram;
    if (their.st_size != our.st_size)
        return TProgramRun::Another;
    const std::optional<bool> same = SameContents(theirs, ours);
    return !same ? hidden() : *same ? TProgramRun::ThisProgram : TProgramRun::Another;
}

// The record names the folder st stands for by its device and inode.
bool RecordsFolder(const TLockFileRecord& record, const struct stat& st)
{
    return record.Device == quint64(st.st_dev) && record.Inode == quint64(st.st_ino);
}

// The lock file's record of its holder, as this copy reads and writes it.
struct THolderRecord : TLockFileRecord
{
    static THolderRecord Own(const QByteArray& folder, const struct stat& identity,
                             const QString& channel)
    {
        return {{OwnPid(), StartOf(QStringLiteral("self")), BootId(), quint64(identity.st_dev),
                 quint64(identity.st_ino), folder, PidNamespaceOf(QStringLiteral("self")),
                 QFile::encodeName(channel)}};
    }

    // Read to its end, however few bytes a read gives: a live holder's record taken for one cut
    // short would let another copy in. A file longer than any record (a folder's path of the
    // longest a path gets, and the fields before it) holds none.
    static THolderRecord Read(int file)
    {
        const TWholeFile whole = TryReadWholeOpenFile(file, kMaxRecordSize);
        if (whole.Error != 0)
            return {};
        return {Parse(whole.Bytes)};
    }

    // A record cut short has no line end and reads as none.
    bool Write(int file) const
    {
        return ::ftruncate(file, 0) == 0 && WriteWholeAt(file, Text(), 0);
    }

    // A whole record of a process other than this one.
    bool NamesAnother() const
    {
        return Pid > 0 && !Start.isEmpty() && !Boot.isEmpty() &&
               !(Pid == OwnPid() && Start == StartOf(QStringLiteral("self")) && Boot == BootId());
    }

    // Its pid counts in this process's namespace: an earlier version's record is taken to.
    bool InThisNamespace() const
    {
        return !HasChannelLine() || PidNamespace == PidNamespaceOf(QStringLiteral("self"));
    }

    // The process it names runs now, on this machine, of this user.
    bool ProcessLives() const
    {
        return NamesAnother() && InThisNamespace() && Boot == BootId() &&
               Start == StartOfProcess(Pid) && OwnedByUser(Pid);
    }

    // The process of that pid here (seen from any namespace) is the one the record names: in
    // its own namespace it has the recorded pid and it started then, in this boot.
    bool IsProcess(qint64 pid) const
    {
        return pid > 0 && NamesAnother() && Boot == BootId() && Start == StartOfProcess(pid) &&
               OwnedByUser(pid) && PidsOf(pid).contains(Pid);
    }

    // The copy locked this folder: known by its device and inode, whatever path leads each copy
    // to it; or it locked a folder of this path (by the path as given or as the system resolves
    // it), renamed away since and a copy put in its place. An earlier version's record has no
    // device and inode: the folder its path names now counts.
    bool LockedThisFolder(const QList<QByteArray>& paths, const struct stat& identity) const
    {
        if (paths.contains(Folder))
            return true;
        if (HasFolderIdentity())
            return RecordsFolder(*this, identity);
        struct stat named;
        return ::stat(Folder.constData(), &named) == 0 && named.st_dev == identity.st_dev &&
               named.st_ino == identity.st_ino;
    }
};

// An exclusive lock owned by the open file, not the process: dropped only when this descriptor
// is closed. 0, or the errno of the refusal.
int LockOpenFile(int file)
{
    struct flock lock
    {
    };
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    return TSingleInstance::OpenFileLock(file, F_OFD_SETLK, &lock) == 0 ? 0 : errno;
}

// The folder dir is proven another than the one the record names when a file made in dir, under
// a name nobody else can know, is missing there while the recorded path still names the folder
// the record's holder locked. Any doubt (that path gone or naming another folder, nothing to be
// made here) proves nothing.
bool IsAnotherFolder(int dir, const TLockFileRecord& record, const QByteArray& markerStem)
{
    const int recorded = ::open(record.Folder.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (recorded < 0)
        return false;
    bool another = false;
    struct stat st;
    if (::fstat(recorded, &st) == 0 && (!record.HasFolderIdentity() || RecordsFolder(record, st))) {
        const QByteArray name =
            markerStem + QByteArray::number(QRandomGenerator::system()->generate64(), 16);
        const int marker = ::openat(dir, name.constData(),
                                    O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (marker >= 0) {
            ::close(marker);
            struct stat seen;
            another = ::fstatat(recorded, name.constData(), &seen, AT_SYMLINK_NOFOLLOW) != 0 &&
                      errno == ENOENT;
            ::unlinkat(dir, name.constData(), 0);
        }
    }
    ::close(recorded);
    return another;
}

// The process listening at the other end of a connected local socket, as this process's namespace
// numbers it: 0 where it lies outside that namespace or cannot be told, -1 for another user's.
qint64 PeerOf(const QLocalSocket& socket)
{
    struct ucred peer
    {
    };
    socklen_t size = sizeof peer;
    if (::getsockopt(int(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0)
        return 0;
    return peer.uid == ::geteuid() ? qint64(peer.pid) : -1;
}

// One line of the socket read whole, however it arrives, by the deadline: none when it passes,
// or when more than limit bytes come without a line end.
std::optional<QByteArray> ReadLineWhole(QLocalSocket& socket, qsizetype limit,
                                        const QDeadlineTimer& deadline)
{
    while (!socket.canReadLine())
        if (socket.bytesAvailable() > limit || deadline.hasExpired() ||
            !socket.waitForReadyRead(int(deadline.remainingTime())))
            return std::nullopt;
    QByteArray line = socket.readLine();
    if (line.size() > limit + 1)
        return std::nullopt;
    return line.trimmed();
}

// Connects to the socket at path and sends it one line, within timeoutMs each; false when either
// fails.
bool SendLine(QLocalSocket& socket, const QString& path, const QByteArray& line, int timeoutMs)
{
    if (path.isEmpty())
        return false;
    socket.connectToServer(path);
    if (!socket.waitForConnected(timeoutMs))
        return false;
    socket.write(line + '\n');
    return socket.waitForBytesWritten(timeoutMs);
}

// Who listens on a channel asked for a record.
struct TChannelProbe
{
    enum class TListener
    {
        // Nobody, or a copy of this program that answers for another record.
        None,
        // It answered for the record: the holder.
        Answers,
        // The record's own process (or the lock's holder) listens, but gave no right answer in
        // time: stopped, busy, or a version that knows no such question.
        Holder,
        // A process outside this one's namespace, which gave no right answer: it cannot be told.
        Unseen,
        // Another process of the user's.
        Stranger
    };
    TListener Listener = TListener::None;
    qint64 Peer = 0;
    // It answered the way a copy of this program answers, for whatever record.
    bool AnswersAsACopy = false;
};

// The listener at channel, asked for record and known by its answer or, where it gives none, by
// the process it is (lockHolder: the pid that holds the folder's lock, where the system tells).
TChannelProbe ProbeChannel(const QString& channel, const THolderRecord& record, qint64 lockHolder,
                           int timeoutMs)
{
    TChannelProbe probe;
    QLocalSocket socket;
    const QByteArray token = QByteArray::number(QRandomGenerator::system()->generate64(), 16);
    const bool asked = SendLine(socket, channel, kRecordQuestion + token, timeoutMs);
    if (socket.state() != QLocalSocket::ConnectedState)
        return probe;
    probe.Peer = PeerOf(socket);
    const std::optional<QByteArray> answer =
        asked ? ReadLineWhole(socket, token.size() + 1 + kMaxRecordSize, QDeadlineTimer(timeoutMs))
              : std::nullopt;
    probe.AnswersAsACopy = answer && answer->startsWith(token + ' ');
    if (answer && record.Pid > 0 && *answer == token + ' ' + record.Line())
        probe.Listener = TChannelProbe::TListener::Answers;
    else if (probe.Peer > 0 && (record.IsProcess(probe.Peer) || probe.Peer == lockHolder))
        probe.Listener = TChannelProbe::TListener::Holder;
    else if (probe.AnswersAsACopy)
        probe.Listener = TChannelProbe::TListener::None; // a copy holding another record
    else if (probe.Peer == 0)
        probe.Listener = TChannelProbe::TListener::Unseen;
    else
        probe.Listener = TChannelProbe::TListener::Stranger;
    return probe;
}

bool IsPrivateFolder(const QByteArray& path)
{
    struct stat st;
    return ::lstat(path.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() &&
           (st.st_mode & 07777) == 0700;
}

// The longest path a local socket's address holds as Qt's local sockets take it: they keep room
// for the leading NUL of the abstract namespace besides the trailing one, and refuse a longer
// path rather than cut it.
constexpr qsizetype kSocketPathLimit = sizeof(sockaddr_un::sun_path) - 2;

} // namespace

bool IsPrivateFolder(const QString& path)
{
    return path.startsWith(u'/') && IsPrivateFolder(QFile::encodeName(path));
}

QString NewPrivateTemporaryFolder(qsizetype room)
{
    const QString stem = QStringLiteral("/ledgerline-") + QString::number(quint64(::geteuid())) +
                         QStringLiteral("-XXXXXX");
    // A temporary folder of a long path leaves no room for a socket's name: the system's own
    // is tried then.
    for (const QString& parent : {QDir::tempPath(), QStringLiteral("/tmp")}) {
        QByteArray path = QFile::encodeName(parent + stem);
        if (path.size() + 1 + room > kSocketPathLimit)
            continue;
        // Made under a name nobody could take first, 0700 whatever the umask.
        if (::mkdtemp(path.data()) && ::chmod(path.constData(), 0700) == 0 && IsPrivateFolder(path))
            return QFile::decodeName(path);
    }
    return {};
}

int TSingleInstance::SetOpenFileLock(int fd, int command, struct flock* lock)
{
    return ::fcntl(fd, command, lock);
}

TSingleInstance::TSingleInstance(QString folder, QString serverPath, QString lockFile,
                                 QObject* parent)
    : QObject(parent), FFolder(std::move(folder)), FServerPath(std::move(serverPath)),
      FLockFile(std::move(lockFile))
{}

TSingleInstance::~TSingleInstance()
{
    if (FServer)
        FServer->close();
    if (FFileFd >= 0)
        ::close(FFileFd);
    if (FDirFd >= 0 && FDirFd != FFd)
        ::close(FDirFd);
    if (FFd >= 0)
        ::close(FFd);
}

TSingleInstance::TLockResult TSingleInstance::TryLock()
{
    if (IsLocked())
        return TLockResult::Acquired;
    const QByteArray path = QFile::encodeName(FFolder);
    const int fd = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return LockFileAlone();
    if (Flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        return error == EWOULDBLOCK ? TLockResult::Busy : LockFileAlone();
    }
    // The folder's lock decides; a lock file that cannot be opened (removed, a folder, no right)
    // changes nothing, one another process holds means another copy.
    bool busy = false;
    const int file = OpenLockFile(fd, busy);
    if (busy || (file >= 0 && !TakeLockFile(fd, file))) {
        ::close(fd);
        return TLockResult::Busy;
    }
    FFd = FDirFd = fd;
    FFileFd = file;
    return TLockResult::Acquired;
}

int TSingleInstance::OpenLockFile(int dir, bool& busy) const
{
    busy = false;
    if (FLockFile.isEmpty())
        return -1;
    const int file = ::openat(dir, QFile::encodeName(FLockFile).constData(),
                              O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (file < 0)
        return -1;
    // Every lock a copy may fall back on: earlier versions take the flock, a copy whose flocks
    // fail (a network file system's ENOLCK) the open file's lock. One lock that cannot be had
    // for another reason than its being held leaves the others to decide.
    const bool flocked = Flock(file, LOCK_EX | LOCK_NB) == 0;
    busy = !flocked && errno == EWOULDBLOCK;
    const int refusal = busy ? 0 : LockOpenFile(file);
    busy = busy || refusal == EAGAIN || refusal == EACCES;
    if (busy || (!flocked && refusal != 0)) {
        ::close(file);
        return -1;
    }
    return file;
}

bool TSingleInstance::TakeLockFile(int dir, int file)
{
    const QString given = QDir::cleanPath(QDir(FFolder).absolutePath());
    const QString resolved = QFileInfo(given).canonicalFilePath();
    const QByteArray folder = QFile::encodeName(resolved.isEmpty() ? given : resolved);
    struct stat identity;
    if (::fstat(dir, &identity) != 0) {
        ::close(file);
        return false;
    }
    const THolderRecord found = THolderRecord::Read(file);
    if (NamesLiveCopy(found) &&
        (found.LockedThisFolder({QFile::encodeName(given), folder}, identity) ||
         !IsAnotherFolder(dir, found, '.' + QFile::encodeName(FLockFile) + ".probe-"))) {
        ::close(file);
        return false;
    }
    // Listening before the record names the channel: a copy that reads the record finds the
    // holder there from the first moment, however long its start takes.
    const QString channel = StartListening() ? FServerPath : QString();
    // Written once per holder; a record that cannot be written leaves the locks to decide.
    const THolderRecord own = THolderRecord::Own(folder, identity, channel);
    FOwnRecord = own.Text();
    if (found.Text() != FOwnRecord)
        own.Write(file);
    return true;
}

QStringList TSingleInstance::ChannelsOf(const TLockFileRecord& record) const
{
    QStringList channels;
    // Only a socket in a folder of the user's alone: no other user can have put it there.
    if (const QString recorded = QFile::decodeName(record.Channel);
        !recorded.isEmpty() && IsPrivateFolder(QFileInfo(recorded).path()))
        channels.append(recorded);
    if (FRecordChannels && record.HasFolderIdentity())
        for (const QString& channel : FRecordChannels(record.Device, record.Inode))
            if (!channels.contains(channel))
                channels.append(channel);
    return channels;
}

void TSingleInstance::NoteStranger(const QString& channel, qint64 pid)
{
    FStranger = {channel, pid > 0 ? pid : 0, pid > 0 ? ProgramOfProcess(pid) : QString()};
}

bool TSingleInstance::NamesLiveCopy(const TLockFileRecord& record)
{
    const THolderRecord& found = static_cast<const THolderRecord&>(record);
    if (!found.NamesAnother() || found.Text() == FOwnRecord)
        return false;
    // Its process, where it lives here, runs this very program, or hides what it runs under this
    // program's name: that one counts too, named to the user, who may open the data read-only.
    const bool lives = found.ProcessLives();
    if (lives && ProgramRunBy(found.Pid) != TProgramRun::Another) {
        FRecordedHolder = found.Pid;
        return true;
    }
    // A record that says where it answers, of this namespace, whose process has ended.
    const bool ofThisNamespace = found.HasChannelLine() && found.InThisNamespace();
    if (ofThisNamespace && !lives)
        return false;
    // Another build, a copy run under a tool, an earlier version, another namespace: known by who
    // listens where it answers, the copy that answers for the record or the record's own process
    // however long it takes to answer (stopped, busy at its start). A live process of anything
    // else (a pid handed on, a forged record, a file of the user's whatever it is called) holds
    // nothing of ours by its record alone.
    for (const QString& channel : ChannelsOf(found)) {
        const TChannelProbe probe = ProbeChannel(channel, found, 0, kProbeTimeoutMs);
        using TListener = TChannelProbe::TListener;
        // A listener this namespace does not see may be the process of a record of another
        // namespace; that of a record of this one would be seen.
        if (probe.Listener == TListener::Answers || probe.Listener == TListener::Holder ||
            (probe.Listener == TListener::Unseen && found.HasChannelLine() && !ofThisNamespace)) {
            FRecordedHolder = std::max<qint64>(probe.Peer, 0);
            return true;
        }
        if (probe.Listener == TListener::Stranger)
            NoteStranger(channel, probe.Peer);
    }
    return false;
}

bool TSingleInstance::KeepsOwnRecord()
{
    const THolderRecord found = THolderRecord::Read(FFileFd);
    if (found.Text() == FOwnRecord)
        return true;
    if (NamesLiveCopy(found))
        return false;
    // Cut, emptied or a stranger's: nobody else holds the folder by it.
    THolderRecord{TLockFileRecord::Parse(FOwnRecord)}.Write(FFileFd);
    return true;
}

TSingleInstance::TLockResult TSingleInstance::LockFileAlone()
{
    if (FLockFile.isEmpty())
        return TLockResult::Unavailable;
    // Held to write in and to know the folder by, even where it cannot be read.
    int dir = ::open(QFile::encodeName(FFolder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0)
        dir = ::open(QFile::encodeName(FFolder).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0)
        return TLockResult::Unavailable;
    bool busy = false;
    const int file = OpenLockFile(dir, busy);
    if (busy || (file >= 0 && !TakeLockFile(dir, file))) {
        ::close(dir);
        return TLockResult::Busy;
    }
    if (file < 0) {
        ::close(dir);
        return TLockResult::Unavailable;
    }
    FDirFd = dir;
    FFileFd = file;
    return TLockResult::Acquired;
}

TSingleInstance::THold TSingleInstance::CheckHold()
{
    if (!IsLocked())
        return THold::FolderReplaced;
    struct stat held;
    struct stat named;
    if (::fstat(FDirFd, &held) != 0 ||
        ::stat(QFile::encodeName(FFolder).constData(), &named) != 0 || !SameFile(held, named))
        return THold::FolderReplaced;
    if (FLockFile.isEmpty())
        return THold::Kept;
    // The lock file under its name is still the one this copy locked, or is made so again.
    struct stat lockFile;
    struct stat underName;
    if (FFileFd >= 0 && ::fstat(FFileFd, &lockFile) == 0 &&
        ::fstatat(FDirFd, QFile::encodeName(FLockFile).constData(), &underName,
                  AT_SYMLINK_NOFOLLOW) == 0 &&
        SameFile(lockFile, underName))
        return KeepsOwnRecord() ? THold::Kept : THold::TakenOver;
    bool busy = false;
    const int file = OpenLockFile(FDirFd, busy);
    if (busy)
        return THold::TakenOver;
    if (file < 0) // none to be had: the folder's own lock still stands, if it could be taken
        return FFd >= 0 ? THold::Kept : THold::LockLost;
    if (!TakeLockFile(FDirFd, file))
        return THold::TakenOver;
    if (FFileFd >= 0)
        ::close(FFileFd);
    FFileFd = file;
    return THold::Kept;
}

TSingleInstance::THolder TSingleInstance::Holder() const
{
    const auto holderOf = [](const QString& path) -> qint64 {
        struct stat st;
        return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? FlockHolderOf(st) : 0;
    };
    THolder holder;
    holder.Pid = holderOf(FFolder);
    if (holder.Pid <= 0 && !FLockFile.isEmpty())
        holder.Pid = holderOf(FFolder + u'/' + FLockFile);
    if (holder.Pid <= 0)
        holder.Pid = FRecordedHolder;
    if (holder.Pid > 0)
        holder.Program = ProgramOfProcess(holder.Pid);
    else
        holder.Pid = 0;
    return holder;
}

bool TSingleInstance::StartListening()
{
    if (FServer)
        return FServer->isListening();
    // Where the usual channel is another's, one made anew: the record names it either way.
    for (const bool fresh : {false, true}) {
        const QString path = !fresh && !FServerPath.isEmpty() ? FServerPath
                             : FServerPathMaker               ? FServerPathMaker(fresh)
                                                              : QString();
        if (path.isEmpty())
            continue;
        // A copy that answers keeps its socket, whatever this one holds; anything else there
        // is told, never taken for a copy.
        if (IsListening(path, kProbeTimeoutMs)) {
            const TChannelProbe probe = ProbeChannel(path, {}, 0, kProbeTimeoutMs);
            if (!probe.AnswersAsACopy)
                NoteStranger(path, probe.Peer);
            continue;
        }
        auto server = std::make_unique<QLocalServer>();
        server->setSocketOptions(QLocalServer::UserAccessOption);
        // Holding the lock, a socket file nobody answers on belongs to a copy that is gone.
        QLocalServer::removeServer(path);
        if (!server->listen(path))
            continue;
        FServer = server.release();
        FServer->setParent(this);
        FServerPath = path;
        connect(FServer, &QLocalServer::newConnection, this, [this] {
            while (QLocalSocket* client = FServer->nextPendingConnection()) {
                connect(client, &QLocalSocket::disconnected, client, &QObject::deleteLater);
                connect(client, &QLocalSocket::readyRead, this,
                        [this, client] { AnswerClient(*client); });
            }
        });
        return true;
    }
    return false;
}

void TSingleInstance::AnswerClient(QLocalSocket& client)
{
    constexpr qsizetype kQuestionSize = qsizetype(sizeof kRecordQuestion) - 1;
    while (client.canReadLine()) {
        const bool question = client.peek(kQuestionSize) == kRecordQuestion;
        // A command waits until the program takes commands; the lock record is answered for
        // from the start.
        if (!question && !FAnsweringCommands)
            return;
        const QByteArray command = client.readLine(256).trimmed();
        if (question) {
            // The token back, so that no answer made before the question counts.
            client.write(command.mid(kQuestionSize) + ' ' +
                         TLockFileRecord::Parse(FOwnRecord).Line() + '\n');
            client.flush();
            continue;
        }
        client.write("1\n");
        client.flush();
        emit CommandReceived(command);
    }
    if (client.bytesAvailable() > 256) // no command is that long: drop the peer
        client.abort();
}

bool TSingleInstance::Listen()
{
    if (!IsLocked() || !StartListening())
        return false;
    if (!FAnsweringCommands) {
        FAnsweringCommands = true;
        // Commands held till now, of the copies still waiting for their answer.
        for (QLocalSocket* client : FServer->findChildren<QLocalSocket*>())
            if (client->state() == QLocalSocket::ConnectedState)
                AnswerClient(*client);
    }
    return true;
}

void TSingleInstance::StopListening()
{
    if (FServer)
        FServer->close();
    FAnsweringCommands = false;
}

bool TSingleInstance::SendToHolder(const QByteArray& command, const QStringList& channels,
                                   int timeoutMs)
{
    THolderRecord record;
    if (!FLockFile.isEmpty()) {
        const QByteArray path = QFile::encodeName(FFolder + u'/' + FLockFile);
        // O_NONBLOCK: a pipe under the lock file's name is no record to wait for.
        if (const int file =
                ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
            file >= 0) {
            record = THolderRecord::Read(file);
            ::close(file);
        }
    }
    QStringList asked = ChannelsOf(record);
    for (const QString& channel : channels)
        if (!asked.contains(channel))
            asked.append(channel);
    const qint64 lockHolder = Holder().Pid;
    for (const QString& channel : asked) {
        const TChannelProbe probe = ProbeChannel(channel, record, lockHolder, kProbeTimeoutMs);
        using TListener = TChannelProbe::TListener;
        if ((probe.Listener == TListener::Answers || probe.Listener == TListener::Holder) &&
            Send(channel, command, timeoutMs))
            return true;
        if (probe.Listener == TListener::Stranger)
            NoteStranger(channel, probe.Peer);
    }
    return false;
}

bool TSingleInstance::Send(const QString& serverPath, const QByteArray& command, int timeoutMs)
{
    QLocalSocket socket;
    return SendLine(socket, serverPath, command, timeoutMs) &&
           ReadLineWhole(socket, 256, QDeadlineTimer(timeoutMs)) == "1";
}

bool TSingleInstance::AnswersForRecord(const QString& serverPath, const QByteArray& record,
                                       int timeoutMs)
{
    const THolderRecord parsed{TLockFileRecord::Parse(record)};
    return parsed.Pid > 0 && ProbeChannel(serverPath, parsed, 0, timeoutMs).Listener ==
                                 TChannelProbe::TListener::Answers;
}

bool TSingleInstance::IsListening(const QString& serverPath, int timeoutMs)
{
    if (serverPath.isEmpty())
        return false;
    QLocalSocket socket;
    socket.connectToServer(serverPath);
    return socket.waitForConnected(timeoutMs);
}

QString TemporaryRuntimeFolder()
{
    return QDir::tempPath() + QStringLiteral("/ledgerline-") +
           QString::number(quint64(::geteuid()));
}

QString PrivateRuntimeFolder()
{
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (runtime.startsWith('/') && IsPrivateFolder(runtime))
        return QFile::decodeName(runtime);
    const QByteArray own = QFile::encodeName(TemporaryRuntimeFolder());
    // Made here, it is set to 0700 whatever the umask; found, it must already be the user's. One
    // of the user's that others may only read or enter is closed to them (through the opened
    // folder itself, never a link put in its place); one others could write in may hold what
    // they put there, and stays refused.
    if (::mkdir(own.constData(), 0700) == 0) {
        ::chmod(own.constData(), 0700);
    } else if (const int fd =
                   ::open(own.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
               fd >= 0) {
        struct stat st;
        if (::fstat(fd, &st) == 0 && st.st_uid == ::geteuid() && (st.st_mode & 07022) == 0 &&
            (st.st_mode & 07777) != 0700)
            ::fchmod(fd, 0700);
        ::close(fd);
    }
    return IsPrivateFolder(own) ? QFile::decodeName(own) : QString();
}

QByteArray PrivateTemporaryFolderRecord(const QString& folder)
{
    return QFile::encodeName(folder) + '\n';
}

QString PrivateTemporaryFolderOf(QByteArrayView record)
{
    const qsizetype lineEnd = record.indexOf('\n');
    if (lineEnd <= 0 || record.first(lineEnd).contains('\0'))
        return {};
    const QString folder = QFile::decodeName(record.first(lineEnd).toByteArray());
    const QString name = folder.section(u'/', -1);
    const QString prefix =
        QStringLiteral("ledgerline-") + QString::number(quint64(::geteuid())) + u'-';
    if (name.size() != prefix.size() + 6 || !name.startsWith(prefix) ||
        QDir::cleanPath(folder) != folder || !IsPrivateFolder(folder))
        return {};
    return folder;
}

QStringList ListeningChannels(const QString& name)
{
    // "Num RefCount Protocol Flags Type St Inode Path": a listening socket takes connections
    // (flag 00010000); its path is the rest of the line and may hold spaces.
    const TWholeFile table = TryReadWholeFile(QStringLiteral("/proc/net/unix"));
    QStringList channels;
    const QByteArray ending = '/' + QFile::encodeName(name);
    for (const QByteArray& line : table.Bytes.split('\n')) {
        const qsizetype pathStart = line.indexOf(" /");
        const QList<QByteArray> fields =
            line.first(std::max<qsizetype>(pathStart, 0)).simplified().split(' ');
        if (pathStart < 0 || fields.size() != 7 || fields[3] != "00010000")
            continue;
        const QByteArray path = line.sliced(pathStart + 1);
        if (!path.endsWith(ending))
            continue;
        const QString channel = QFile::decodeName(path);
        // Only in a folder of the user's alone: no other user can have put it there.
        if (IsPrivateFolder(QFileInfo(channel).path()) && !channels.contains(channel))
            channels.append(channel);
    }
    return channels;
}

QString FolderChannelOf(const QString& runtimeFolder, const QString& name, quint64 device,
                        quint64 inode)
{
    if (runtimeFolder.isEmpty() || name.isEmpty() || name.contains(u'/'))
        return {};
    return runtimeFolder + u'/' + name + u'-' + QString::number(device) + u'-' +
           QString::number(inode);
}

QString FolderChannel(const QString& runtimeFolder, const QString& name, const QString& folder)
{
    struct stat st;
    if (::stat(QFile::encodeName(folder).constData(), &st) != 0)
        return {};
    return FolderChannelOf(runtimeFolder, name, quint64(st.st_dev), quint64(st.st_ino));
}

QString ProgramChannel(const QString& name)
{
    const QString folder = PrivateRuntimeFolder();
    if (folder.isEmpty() || name.isEmpty() || name.contains(u'/'))
        return {};
    return folder + u'/' + name;
}

bool WindowClassAnswers(const QByteArray& windowClass)
{
    return TSingleInstance::IsListening(ProgramChannel(QString::fromLatin1(windowClass)),
                                        kProbeTimeoutMs);
}
