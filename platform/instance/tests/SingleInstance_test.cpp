// The lock and the command socket of a running copy.
#include "FileSystemFaults.h"
#include "SingleInstance.h"
#include "TempDir.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <grp.h>
#include <memory>
#include <optional>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Every flock fails as some network file systems make it fail, while this lives.
struct RefusedFolderLock
{
    RefusedFolderLock()
    {
        TSingleInstance::Flock = [](int, int) {
            errno = ENOLCK;
            return -1;
        };
    }
    ~RefusedFolderLock() { TSingleInstance::Flock = ::flock; }
};

// Another copy of this very program (this test binary) that only lives a while: started with
// the variable set, it sleeps before any test is listed or run, so it is no test of its own.
constexpr char kLiveAWhile[] = "LG_SINGLE_INSTANCE_TEST_LIVE_A_WHILE";
[[maybe_unused]] const bool kLivingAWhile = [] {
    if (qEnvironmentVariableIsSet(kLiveAWhile)) {
        ::sleep(60);
        ::_exit(0);
    }
    return false;
}();

// The test program started with the variable set is no test program: body, given the variable's
// value, is the whole of the process, run before any test is listed or run; it ends with body's
// result as its exit code.
bool RunsAsChild(const char* variable, int (*body)(QCoreApplication&, const QString& value))
{
    if (!qEnvironmentVariableIsSet(variable))
        return false;
    static int argc = 1;
    static char name[] = "child";
    static char* argv[] = {name, nullptr};
    QCoreApplication application(argc, argv);
    ::_exit(body(application, qEnvironmentVariable(variable)));
}

// Another copy that holds a folder and answers on its channel a while: started with the variable
// set to the folder and the channel's path (a line apart).
constexpr char kHoldAWhile[] = "LG_SINGLE_INSTANCE_TEST_HOLD_A_WHILE";
[[maybe_unused]] const bool kHoldingAWhile =
    RunsAsChild(kHoldAWhile, [](QCoreApplication& application, const QString& value) {
        const QStringList given = value.split(u'\n');
        TSingleInstance holder(given.value(0), given.value(1), u"lg.instance"_s);
        if (holder.TryLock() != TSingleInstance::TLockResult::Acquired || !holder.Listen())
            return 3;
        QTimer::singleShot(60000, &application, &QCoreApplication::quit);
        return application.exec();
    });

// Every lock is granted while this lives, as where the copies' locks do not meet (an overlay
// mount of the folder, a network file system that locks for one computer alone): only the lock
// record tells another copy then.
struct LocksThatDoNotMeet
{
    static int Granted(int, int, struct flock*) { return 0; }
    LocksThatDoNotMeet()
    {
        TSingleInstance::Flock = [](int, int) { return 0; };
        TSingleInstance::OpenFileLock = Granted;
    }
    ~LocksThatDoNotMeet()
    {
        TSingleInstance::Flock = ::flock;
        TSingleInstance::OpenFileLock = TSingleInstance::SetOpenFileLock;
    }
};

// Another copy that asks once for the folder the variable names, its locks not meeting the
// holder's, and ends with what it was told: 0 it holds the folder now, 1 another copy does.
constexpr char kAskOnce[] = "LG_SINGLE_INSTANCE_TEST_ASK_ONCE";
[[maybe_unused]] const bool kAskingOnce =
    RunsAsChild(kAskOnce, [](QCoreApplication&, const QString& folder) {
        const LocksThatDoNotMeet apart;
        TSingleInstance guard(folder, {}, u"lg.instance"_s);
        const TSingleInstance::TLockResult result = guard.TryLock();
        return result == TSingleInstance::TLockResult::Acquired ? 0
               : result == TSingleInstance::TLockResult::Busy   ? 1
                                                                : 2;
    });

// Something of the user's that listens on the socket the variable names and answers "1" to every
// line, as no copy of this program answers for a record.
constexpr char kStrangerAWhile[] = "LG_SINGLE_INSTANCE_TEST_STRANGER_A_WHILE";
[[maybe_unused]] const bool kStrangerListening =
    RunsAsChild(kStrangerAWhile, [](QCoreApplication& application, const QString& path) {
        QLocalServer server;
        if (!server.listen(path))
            return 3;
        QObject::connect(&server, &QLocalServer::newConnection, [&server] {
            while (QLocalSocket* client = server.nextPendingConnection())
                QObject::connect(client, &QLocalSocket::readyRead, client, [client] {
                    while (client->canReadLine()) {
                        client->readLine();
                        client->write("1\n");
                        client->flush();
                    }
                });
        });
        QTimer::singleShot(60000, &application, &QCoreApplication::quit);
        return application.exec();
    });

std::unique_ptr<QProcess> StartAnotherCopy(const QString& program = {})
{
    auto copy = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kLiveAWhile), u"1"_s);
    copy->setProcessEnvironment(environment);
    copy->start(program.isEmpty() ? QCoreApplication::applicationFilePath() : program, {});
    EXPECT_TRUE(copy->waitForStarted());
    return copy;
}

struct Paths
{
    QTemporaryDir Dir;
    QString Folder() const { return Dir.path(); }
    QString Server() const { return Dir.filePath(u"TLG1260VR26"_s); }
};

TEST(SingleInstance, OneHolderAtATimeUntilItGoes)
{
    Paths paths;
    auto first = std::make_unique<TSingleInstance>(paths.Folder(), paths.Server());
    EXPECT_EQ(first->TryLock(), TSingleInstance::TLockResult::Acquired);
    EXPECT_EQ(first->TryLock(), TSingleInstance::TLockResult::Acquired); // again: still held
    TSingleInstance second(paths.Folder(), paths.Server());
    EXPECT_EQ(second.TryLock(), TSingleInstance::TLockResult::Busy);
    EXPECT_FALSE(second.Listen()); // only the holder answers
    first.reset();
    EXPECT_EQ(second.TryLock(), TSingleInstance::TLockResult::Acquired);
}

// The lock is the folder's own: whatever happens to the files in it, a second copy stays out,
// and it learns which process holds the folder.
TEST(SingleInstance, NoFileInTheFolderLetsASecondHolderIn)
{
    Paths paths;
    const auto write = [&](const QString& name) {
        QFile file(paths.Dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    };
    write(u"lg.instance"_s);
    TSingleInstance first(paths.Folder(), paths.Server());
    ASSERT_EQ(first.TryLock(), TSingleInstance::TLockResult::Acquired);
    const std::pair<const char*, std::function<void()>> mischiefs[] = {
        {"removed", [&] { QFile::remove(paths.Dir.filePath(u"lg.instance"_s)); }},
        {"a folder", [&] { QDir(paths.Folder()).mkdir(u"lg.instance"_s); }},
        {"renamed over",
         [&] {
             QDir(paths.Folder()).rmdir(u"lg.instance"_s);
             write(u"other"_s);
             QFile::rename(paths.Dir.filePath(u"other"_s), paths.Dir.filePath(u"lg.instance"_s));
         }},
        {"unreadable",
         [&] {
             QFile::setPermissions(paths.Dir.filePath(u"lg.instance"_s), QFile::Permissions());
         }},
    };
    for (const auto& [name, mischief] : mischiefs) {
        SCOPED_TRACE(name);
        mischief();
        TSingleInstance second(paths.Folder(), paths.Server());
        EXPECT_EQ(second.TryLock(), TSingleInstance::TLockResult::Busy);
        EXPECT_FALSE(second.IsLocked());
        const TSingleInstance::THolder holder = second.Holder();
        EXPECT_EQ(holder.Pid, QCoreApplication::applicationPid());
        EXPECT_FALSE(holder.Program.isEmpty());
    }
}

// An earlier version locks only its lock file: held, it keeps this version out, and is named;
// one that cannot be opened leaves the folder's lock to decide.
TEST(SingleInstance, AnEarlierVersionsLockFileStillCounts)
{
    Paths paths;
    const QString lockFile = paths.Dir.filePath(u"lg.instance"_s);
    {
        const int earlier = ::open(QFile::encodeName(lockFile).constData(), O_RDWR | O_CREAT, 0600);
        ASSERT_GE(earlier, 0);
        ASSERT_EQ(::flock(earlier, LOCK_EX | LOCK_NB), 0);
        TSingleInstance guard(paths.Folder(), paths.Server(), u"lg.instance"_s);
        EXPECT_EQ(guard.TryLock(), TSingleInstance::TLockResult::Busy);
        EXPECT_EQ(guard.Holder().Pid, QCoreApplication::applicationPid());
        ::close(earlier);
        EXPECT_EQ(guard.TryLock(), TSingleInstance::TLockResult::Acquired);
        TSingleInstance later(paths.Folder(), paths.Server(), u"lg.instance"_s);
        EXPECT_EQ(later.TryLock(), TSingleInstance::TLockResult::Busy);
    }
    ASSERT_TRUE(QFile::remove(lockFile));
    ASSERT_TRUE(QDir(paths.Folder()).mkdir(u"lg.instance"_s));
    TSingleInstance guard(paths.Folder(), paths.Server(), u"lg.instance"_s);
    EXPECT_EQ(guard.TryLock(), TSingleInstance::TLockResult::Acquired);
}

TEST(SingleInstance, AFolderThatCannotBeOpenedIsUnavailableNotBusy)
{
    TSingleInstance guard(u"/proc/no-such-folder"_s, u"/proc/none"_s);
    EXPECT_EQ(guard.TryLock(), TSingleInstance::TLockResult::Unavailable);
    EXPECT_EQ(guard.Holder().Pid, 0);
}

// Where a flock fails for another reason than its being held (ENOLCK, as some network file
// systems answer), the lock file's open-file-description lock keeps a second copy out, whichever
// way each copy locks and whatever path leads each to the folder (a home reached through a link):
// the holder takes every lock the others fall back on. Only where no lock at all can be held is
// the folder unavailable.
TEST(SingleInstance, AFolderThatCannotBeLockedFallsBackOnTheLockFile)
{
    Paths paths;
    QTemporaryDir elsewhere;
    const QString link = elsewhere.filePath(u"home"_s);
    ASSERT_TRUE(QFile::link(paths.Folder(), link));
    const auto guard = [&paths](const QString& folder) {
        return std::make_unique<TSingleInstance>(folder, paths.Server(), u"lg.instance"_s);
    };
    for (const bool firstRefused : {true, false}) {
        SCOPED_TRACE(firstRefused ? "the first cannot lock" : "the first can lock");
        auto first = guard(paths.Folder());
        {
            std::optional<RefusedFolderLock> refused;
            if (firstRefused)
                refused.emplace();
            ASSERT_EQ(first->TryLock(), TSingleInstance::TLockResult::Acquired);
        }
        EXPECT_TRUE(first->IsLocked());
        for (const bool secondRefused : {true, false}) {
            for (const QString& path : {paths.Folder(), link}) {
                SCOPED_TRACE(path.toStdString());
                std::optional<RefusedFolderLock> refused;
                if (secondRefused)
                    refused.emplace();
                EXPECT_EQ(guard(path)->TryLock(), TSingleInstance::TLockResult::Busy)
                    << secondRefused;
            }
        }
        first.reset();
        RefusedFolderLock refused;
        EXPECT_EQ(guard(link)->TryLock(), TSingleInstance::TLockResult::Acquired);
    }
    // No lock file to stand in: nothing can be held.
    RefusedFolderLock refused;
    ASSERT_TRUE(QDir(paths.Folder()).mkdir(u"other.instance"_s));
    TSingleInstance unguarded(paths.Folder(), paths.Server(), u"other.instance"_s);
    EXPECT_EQ(unguarded.TryLock(), TSingleInstance::TLockResult::Unavailable);
    EXPECT_FALSE(unguarded.IsLocked());
}

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// The 22nd field of the process's /proc/<pid>/stat, counted after the name in parentheses.
QByteArray StartTimeOf(qint64 pid)
{
    const QByteArray stat = ReadAll(QStringLiteral("/proc/%1/stat").arg(pid));
    return stat.mid(stat.lastIndexOf(')') + 2).split(' ').value(19);
}

// The second line of a record this process writes: its process namespace and where it answers.
QByteArray ChannelLine(const QByteArray& channel)
{
    const QString link = QFile::symLinkTarget(u"/proc/self/ns/pid"_s);
    return "pidns:" + QFile::encodeName(link.section(u'[', 1).chopped(1)) + ' ' + channel + '\n';
}

// A lock file's record, and whether it keeps a second copy out.
struct RecordCase
{
    const char* Name;
    QByteArray Record;
    bool KeepsOut;
};

// A folder's device and inode as the lock record names them, "dev:ino" (the inode moved by
// shift, for a folder that is not there); empty when the folder cannot be told.
QByteArray IdentityOf(const QByteArray& folder, quint64 shift = 0)
{
    struct stat st;
    if (::stat(folder.constData(), &st) != 0)
        return {};
    return QByteArray::number(quint64(st.st_dev)) + ':' +
           QByteArray::number(quint64(st.st_ino) + shift);
}

// The holder writes its pid, start time, boot and folder into the lock file. A copy of the
// folder put in the place of the held one carries that record while its own locks are free: a
// record naming another copy of this program of this user that runs now, started then, in this
// boot, keeps others out and names the holder, whichever lock stands, unless its folder is
// proven another one (the recorded path names the recorded folder, and a file made here is not
// there); any other record (a live process of another program, a forged one) is replaced by the
// taker's.
TEST(SingleInstance, ALiveHolderNamedInTheLockFileKeepsOthersOut)
{
    const std::unique_ptr<QProcess> holder = StartAnotherCopy();
    QProcess other;
    other.start(u"sleep"_s, {u"60"_s});
    ASSERT_TRUE(other.waitForStarted());
    const QByteArray pid = QByteArray::number(holder->processId());
    const QByteArray start = StartTimeOf(holder->processId());
    const QByteArray boot = ReadAll(u"/proc/sys/kernel/random/boot_id"_s).trimmed();
    ASSERT_FALSE(start.isEmpty());
    ASSERT_FALSE(boot.isEmpty());
    Paths paths;
    const QByteArray folder = QFile::encodeName(paths.Folder());
    const QString lockFile = paths.Dir.filePath(u"lg.instance"_s);
    QTemporaryDir elsewhere;
    const QString linkPath = elsewhere.filePath(u"home"_s);
    ASSERT_TRUE(QFile::link(paths.Folder(), linkPath));
    const QByteArray link = QFile::encodeName(linkPath);
    const QByteArray identity = IdentityOf(folder);
    ASSERT_FALSE(identity.isEmpty());
    const QByteArray otherIdentity = IdentityOf(folder, 1);
    const QByteArray self = QByteArray::number(QCoreApplication::applicationPid());
    QTemporaryDir another;
    const QByteArray anotherFolder = QFile::encodeName(another.path());
    const QByteArray anotherIdentity = IdentityOf(anotherFolder);
    ASSERT_FALSE(anotherIdentity.isEmpty());
    const QByteArray live = pid + ' ' + start + ' ' + boot + ' ';
    const RecordCase cases[] = {
        {"the live holder", live + identity + ' ' + folder + '\n', true},
        {"by another path", live + identity + ' ' + link + '\n', true},
        {"an earlier record", live + folder + '\n', true},
        {"an earlier record, by another path", live + link + '\n', true},
        {"a copy put in place of its folder", live + otherIdentity + ' ' + folder + '\n', true},
        {"started at another time", pid + ' ' + start + "0 " + boot + ' ' + folder + '\n', false},
        {"another boot", pid + ' ' + start + " 0" + boot + ' ' + folder + '\n', false},
        {"another folder", live + anotherIdentity + ' ' + anotherFolder + '\n', false},
        {"an earlier record of another folder", live + anotherFolder + '\n', false},
        {"a folder no longer there", live + otherIdentity + ' ' + folder + "/gone\n", true},
        {"an earlier record of a folder no longer there", live + folder + "/gone\n", true},
        {"a path now naming another folder", live + otherIdentity + ' ' + anotherFolder + '\n',
         true},
        {"cut short", live + identity + ' ' + folder, false},
        {"another program",
         QByteArray::number(other.processId()) + ' ' + StartTimeOf(other.processId()) + ' ' + boot +
             ' ' + identity + ' ' + folder + '\n',
         false},
        {"the first process", "1 " + StartTimeOf(1) + ' ' + boot + ' ' + folder + '\n', false},
        {"this process",
         self + ' ' + StartTimeOf(QCoreApplication::applicationPid()) + ' ' + boot + ' ' + folder +
             '\n',
         false},
        {"none (an earlier version's)", {}, false},
    };
    for (const bool folderRefused : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.Name);
            SCOPED_TRACE(folderRefused ? "the folder cannot be locked" : "the folder locked");
            WriteAll(lockFile, c.Record);
            std::optional<RefusedFolderLock> refused;
            if (folderRefused)
                refused.emplace();
            TSingleInstance guard(paths.Folder(), paths.Server(), u"lg.instance"_s);
            if (c.KeepsOut) {
                EXPECT_EQ(guard.TryLock(), TSingleInstance::TLockResult::Busy);
                EXPECT_FALSE(guard.IsLocked());
                EXPECT_EQ(guard.Holder().Pid, holder->processId());
                EXPECT_EQ(ReadAll(lockFile), c.Record);
            } else {
                EXPECT_EQ(guard.TryLock(), TSingleInstance::TLockResult::Acquired);
                EXPECT_EQ(ReadAll(lockFile), self + ' ' +
                                                 StartTimeOf(QCoreApplication::applicationPid()) +
                                                 ' ' + boot + ' ' + identity + ' ' + folder + '\n' +
                                                 ChannelLine(QFile::encodeName(paths.Server())));
            }
            // The file made to tell the folders apart is gone again.
            EXPECT_EQ(QDir(paths.Folder())
                          .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                      QStringList{u"lg.instance"_s});
        }
    }
    // Once the holder has ended, its record keeps nobody out.
    WriteAll(lockFile, cases[0].Record);
    holder->kill();
    ASSERT_TRUE(holder->waitForFinished());
    other.kill();
    other.waitForFinished();
    TSingleInstance guard(paths.Folder(), paths.Server(), u"lg.instance"_s);
    EXPECT_EQ(guard.TryLock(), TSingleInstance::TLockResult::Acquired);
}

// A file system that gives a few bytes a read: the lock record is read to its end all the same,
// so a live holder's record keeps a second copy out and names it, and a holder learns of another
// live copy's record in its own lock file rather than writing its own over it. A record naming
// its folder by a path as long as paths get is read whole too; a file longer than any record
// holds none.
TEST(SingleInstance, ShortReadsOfTheLockFileStillReadTheRecordWhole)
{
    const std::unique_ptr<QProcess> holder = StartAnotherCopy();
    const QByteArray live = QByteArray::number(holder->processId()) + ' ' +
                            StartTimeOf(holder->processId()) + ' ' +
                            ReadAll(u"/proc/sys/kernel/random/boot_id"_s).trimmed() + ' ';
    Paths paths;
    const QByteArray folder = QFile::encodeName(paths.Folder());
    const QString lockFile = paths.Dir.filePath(u"lg.instance"_s);
    const QByteArray identity = IdentityOf(folder);
    ASSERT_FALSE(identity.isEmpty());
    QByteArray longest = folder;
    while (longest.size() + 201 < 4095)
        longest += '/' + QByteArray(200, 'd');
    longest += '/' + QByteArray(4095 - longest.size() - 1, 'e');
    const RecordCase cases[] = {
        {"the live holder", live + identity + ' ' + folder + '\n', true},
        {"by a path as long as paths get", live + identity + ' ' + longest + '\n', true},
        {"longer than any record", live + identity + ' ' + folder + '\n' + QByteArray(8192, ' '),
         false},
    };
    WriteAll(lockFile, {});
    const QByteArray canonical = QFile::encodeName(QFileInfo(lockFile).canonicalFilePath());
    for (const int most : {1, 9, 4096}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << c.Name << ", " << most << " bytes a read");
            WriteAll(lockFile, c.Record);
            std::optional<TSingleInstance::TLockResult> result;
            qint64 named = 0;
            {
                const ScopedEnv shortReads(kShortReadVariable,
                                           QByteArray::number(most) + ':' + canonical);
                TSingleInstance guard(paths.Folder(), paths.Server(), u"lg.instance"_s);
                result = guard.TryLock();
                named = guard.Holder().Pid;
            }
            if (c.KeepsOut) {
                EXPECT_EQ(result, TSingleInstance::TLockResult::Busy);
                EXPECT_EQ(named, holder->processId());
                EXPECT_EQ(ReadAll(lockFile), c.Record);
            } else {
                EXPECT_EQ(result, TSingleInstance::TLockResult::Acquired);
                EXPECT_NE(ReadAll(lockFile), c.Record);
            }
        }
        SCOPED_TRACE(testing::Message() << "the holder, " << most << " bytes a read");
        TSingleInstance guard(paths.Folder(), paths.Server(), u"lg.instance"_s);
        ASSERT_EQ(guard.TryLock(), TSingleInstance::TLockResult::Acquired);
        const QByteArray own = ReadAll(lockFile);
        const QByteArray taker = live + "1:1 /through/another/mount\n";
        {
            const ScopedEnv shortReads(kShortReadVariable,
                                       QByteArray::number(most) + ':' + canonical);
            EXPECT_EQ(guard.CheckHold(), TSingleInstance::THold::Kept);
        }
        EXPECT_EQ(ReadAll(lockFile), own);
        WriteAll(lockFile, taker);
        {
            const ScopedEnv shortReads(kShortReadVariable,
                                       QByteArray::number(most) + ':' + canonical);
            EXPECT_EQ(guard.CheckHold(), TSingleInstance::THold::TakenOver);
        }
        EXPECT_EQ(ReadAll(lockFile), taker);
    }
    holder->kill();
    holder->waitForFinished();
}

// A live copy is known by what it runs, not by the path it was started from: this program through
// a link or as a second copy of the same build keeps others out; another build, the same size but
// other bytes, does not.
TEST(SingleInstance, ACopyOfThisProgramByAnotherPathKeepsOthersOut)
{
    QTemporaryDir elsewhere;
    const QString self = QCoreApplication::applicationFilePath();
    const QString copy = elsewhere.filePath(u"copy"_s);
    const QString link = elsewhere.filePath(u"link"_s);
    const QString otherBuild = elsewhere.filePath(u"other build"_s);
    ASSERT_TRUE(QFile::copy(self, copy));
    ASSERT_TRUE(QFile::link(self, link));
    QByteArray bytes = ReadAll(self);
    ASSERT_FALSE(bytes.isEmpty());
    bytes[bytes.size() - 1] = char(bytes.back() ^ 0x5a); // the last byte lies outside any code
    WriteAll(otherBuild, bytes);
    for (const QString& program : {copy, otherBuild})
        ASSERT_TRUE(QFile::setPermissions(program, QFile::permissions(self)));
    const struct
    {
        const char* Name;
        QString Program;
        bool KeepsOut;
    } cases[] = {
        {"a copy of the same build", copy, true},
        {"through a link", link, true},
        {"another build", otherBuild, false},
    };
    const QByteArray boot = ReadAll(u"/proc/sys/kernel/random/boot_id"_s).trimmed();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::unique_ptr<QProcess> holder = StartAnotherCopy(c.Program);
        Paths paths;
        const QByteArray folder = QFile::encodeName(paths.Folder());
        const QByteArray record = QByteArray::number(holder->processId()) + ' ' +
                                  StartTimeOf(holder->processId()) + ' ' + boot + ' ' + folder +
                                  '\n';
        ASSERT_FALSE(StartTimeOf(holder->processId()).isEmpty());
        WriteAll(paths.Dir.filePath(u"lg.instance"_s), record);
        TSingleInstance guard(paths.Folder(), paths.Server(), u"lg.instance"_s);
        EXPECT_EQ(guard.TryLock(), c.KeepsOut ? TSingleInstance::TLockResult::Busy
                                              : TSingleInstance::TLockResult::Acquired);
        holder->kill();
        holder->waitForFinished();
    }
}

// The holder learns when its folder's path no longer names the folder it locked: renamed away,
// or a copy put in its place. The lock file alone removed or replaced leaves the folder the same:
// the holder makes it again with its record and goes on, and still keeps others out.
TEST(SingleInstance, TheHolderKnowsWhenItsFolderIsNoLongerUnderItsPath)
{
    QTemporaryDir root;
    const QString folder = root.filePath(u"data"_s);
    const QString moved = root.filePath(u"moved"_s);
    const QString lockFile = folder + u"/lg.instance"_s;
    for (const bool folderRefused : {false, true}) {
        SCOPED_TRACE(folderRefused ? "the folder cannot be locked" : "the folder locked");
        ASSERT_TRUE(QDir().mkpath(folder));
        TSingleInstance guard(folder, folder + u"/TLG1260VR26"_s, u"lg.instance"_s);
        EXPECT_NE(guard.CheckHold(), TSingleInstance::THold::Kept); // nothing locked yet
        std::optional<RefusedFolderLock> refused;
        if (folderRefused)
            refused.emplace();
        ASSERT_EQ(guard.TryLock(), TSingleInstance::TLockResult::Acquired);
        EXPECT_EQ(guard.CheckHold(), TSingleInstance::THold::Kept);
        const QByteArray record = ReadAll(lockFile);
        ASSERT_FALSE(record.isEmpty());
        for (const bool replaced : {false, true}) {
            SCOPED_TRACE(replaced ? "the lock file replaced" : "the lock file removed");
            ASSERT_TRUE(QFile::remove(lockFile));
            if (replaced)
                WriteAll(lockFile, "a stranger's\n");
            EXPECT_EQ(guard.CheckHold(), TSingleInstance::THold::Kept);
            EXPECT_EQ(ReadAll(lockFile), record);
            TSingleInstance second(folder, folder + u"/TLG1260VR26"_s, u"lg.instance"_s);
            EXPECT_EQ(second.TryLock(), TSingleInstance::TLockResult::Busy);
        }
        ASSERT_TRUE(QDir().rename(folder, moved));
        EXPECT_EQ(guard.CheckHold(), TSingleInstance::THold::FolderReplaced) << "renamed away";
        ASSERT_TRUE(QDir().mkpath(folder));
        ASSERT_TRUE(QFile::copy(moved + u"/lg.instance"_s, lockFile));
        EXPECT_NE(guard.CheckHold(), TSingleInstance::THold::Kept) << "a copy in its place";
        ASSERT_TRUE(QDir(folder).removeRecursively());
        ASSERT_TRUE(QDir().rename(moved, folder));
        EXPECT_EQ(guard.CheckHold(), TSingleInstance::THold::Kept) << "back under its path";
        ASSERT_TRUE(QDir(folder).removeRecursively());
    }
}

// Another copy that took the lock file made anew while this one held the folder by that file
// alone holds the folder from then on: this one learns it is no longer the holder.
TEST(SingleInstance, ALockFileTakenByAnotherCopyEndsTheHold)
{
    Paths paths;
    const QString lockFile = paths.Dir.filePath(u"lg.instance"_s);
    RefusedFolderLock refused;
    TSingleInstance first(paths.Folder(), paths.Server(), u"lg.instance"_s);
    ASSERT_EQ(first.TryLock(), TSingleInstance::TLockResult::Acquired);
    ASSERT_TRUE(QFile::remove(lockFile));
    TSingleInstance second(paths.Folder(), paths.Server(), u"lg.instance"_s);
    ASSERT_EQ(second.TryLock(), TSingleInstance::TLockResult::Acquired);
    EXPECT_EQ(first.CheckHold(), TSingleInstance::THold::TakenOver);
    EXPECT_EQ(second.CheckHold(), TSingleInstance::THold::Kept);
    // Where nothing can be locked in its place (a folder of that name), nobody holds the folder.
    Paths again;
    TSingleInstance lone(again.Folder(), again.Server(), u"lg.instance"_s);
    ASSERT_EQ(lone.TryLock(), TSingleInstance::TLockResult::Acquired);
    ASSERT_TRUE(QFile::remove(again.Dir.filePath(u"lg.instance"_s)));
    ASSERT_TRUE(QDir(again.Folder()).mkdir(u"lg.instance"_s));
    EXPECT_EQ(lone.CheckHold(), TSingleInstance::THold::LockLost);
}

// The record of another running copy in the held lock file itself: that copy reached the folder
// by a way this one's locks do not meet (a mount of it under another device) and writes there.
// The holder learns the folder was taken and leaves the record as it is; a record of nobody
// running, or of a live process of another program, is made its own again.
TEST(SingleInstance, ARecordOfAnotherLiveCopyInTheHeldLockFileEndsTheHold)
{
    const std::unique_ptr<QProcess> other = StartAnotherCopy();
    const QByteArray taker =
        QByteArray::number(other->processId()) + ' ' + StartTimeOf(other->processId()) + ' ' +
        ReadAll(u"/proc/sys/kernel/random/boot_id"_s).trimmed() + " 1:1 /through/another/mount\n";
    QProcess live;
    live.start(u"sleep"_s, {u"60"_s});
    ASSERT_TRUE(live.waitForStarted());
    const QByteArray anotherProgram = QByteArray::number(live.processId()) + ' ' +
                                      StartTimeOf(live.processId()) + ' ' +
                                      ReadAll(u"/proc/sys/kernel/random/boot_id"_s).trimmed() +
                                      " 1:1 /through/another/mount\n" + ChannelLine({});
    for (const bool folderRefused : {false, true}) {
        SCOPED_TRACE(folderRefused ? "the folder cannot be locked" : "the folder locked");
        Paths paths;
        const QString lockFile = paths.Dir.filePath(u"lg.instance"_s);
        std::optional<RefusedFolderLock> refused;
        if (folderRefused)
            refused.emplace();
        TSingleInstance guard(paths.Folder(), paths.Server(), u"lg.instance"_s);
        ASSERT_EQ(guard.TryLock(), TSingleInstance::TLockResult::Acquired);
        const QByteArray own = ReadAll(lockFile);
        for (const QByteArray& stranger :
             {QByteArray("a stranger's\n"), QByteArray(), anotherProgram}) {
            WriteAll(lockFile, stranger);
            EXPECT_EQ(guard.CheckHold(), TSingleInstance::THold::Kept);
            EXPECT_EQ(ReadAll(lockFile), own);
        }
        WriteAll(lockFile, taker);
        EXPECT_EQ(guard.CheckHold(), TSingleInstance::THold::TakenOver);
        EXPECT_EQ(ReadAll(lockFile), taker);
    }
    live.kill();
    live.waitForFinished();
}

// A copy's command socket lies in the runtime folder under its folder's device and inode: the
// same by every path to the folder, another for another folder, and reachable however deep the
// folder lies (a local socket's path holds at most 106 bytes).
TEST(FolderChannel, NamedByTheFoldersIdentity)
{
    QTemporaryDir runtime;
    QTemporaryDir root;
    const QString deep = root.path() + u'/' + QString(120, u'd') + u'/' + QString(120, u'e');
    ASSERT_TRUE(QDir().mkpath(deep));
    const QString link = root.filePath(u"link"_s);
    ASSERT_TRUE(QFile::link(deep, link));
    const QString name = u"TLG1260VR26"_s;
    const QString channel = FolderChannel(runtime.path(), name, deep);
    ASSERT_FALSE(channel.isEmpty());
    EXPECT_EQ(FolderChannel(runtime.path(), name, link), channel);
    EXPECT_NE(FolderChannel(runtime.path(), name, root.path()), channel);
    EXPECT_TRUE(FolderChannel(runtime.path(), name, root.filePath(u"none"_s)).isEmpty());
    EXPECT_TRUE(FolderChannel({}, name, deep).isEmpty());
    TSingleInstance guard(deep, channel, u"lg.instance"_s);
    ASSERT_EQ(guard.TryLock(), TSingleInstance::TLockResult::Acquired);
    ASSERT_TRUE(guard.Listen());
    EXPECT_TRUE(TSingleInstance::IsListening(FolderChannel(runtime.path(), name, link)));
}

// A copy of an earlier version, whose record does not say where it answers, is found where it
// listens whatever its runtime folder: a socket of the channel's name in a folder of the user's
// alone, by whatever path (spaces too); never one in a folder open to others, nor one of another
// name.
TEST(FolderChannel, ListeningOnesAreFoundInAnyPrivateFolder)
{
    QTemporaryDir root;
    const QString name = u"TLG1260VR26-"_s + QString::number(QCoreApplication::applicationPid());
    const QString own = root.filePath(u"a runtime folder"_s);
    const QString open = root.filePath(u"open"_s);
    for (const auto& [folder, mode] : {std::pair{own, 0700}, std::pair{open, 0755}}) {
        ASSERT_TRUE(QDir().mkpath(folder));
        ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), mode_t(mode)), 0);
    }
    QLocalServer inOwn;
    QLocalServer inOpen;
    QLocalServer otherName;
    ASSERT_TRUE(inOwn.listen(own + u'/' + name));
    ASSERT_TRUE(inOpen.listen(open + u'/' + name));
    ASSERT_TRUE(otherName.listen(own + u'/' + name + u'0'));
    EXPECT_EQ(ListeningChannels(name), QStringList{own + u'/' + name});
}

// A holder of the lock never removes a socket somebody answers on: it is that copy's.
TEST(SingleInstance, TheHolderNeverTakesOverAnAnsweringSocket)
{
    Paths paths;
    QLocalServer other;
    ASSERT_TRUE(other.listen(paths.Server()));
    TSingleInstance guard(paths.Folder(), paths.Server());
    ASSERT_EQ(guard.TryLock(), TSingleInstance::TLockResult::Acquired);
    EXPECT_FALSE(guard.Listen());
    EXPECT_TRUE(other.isListening());
    EXPECT_TRUE(QFileInfo::exists(paths.Server()));
}

// A local socket's path holds 106 bytes: a channel's path longer than that is never cut to them,
// where something else may listen. Nothing is reached there, and a holder whose usual channel lies
// past that reach answers from the place made anew, leaving the other's socket alone.
TEST(SingleInstance, AChannelPastASocketsReachIsNeverCutShort)
{
    QTemporaryDir folder(u"/tmp/lr-XXXXXX"_s);
    const QString channel = folder.filePath(QString(200, u'c'));
    const QString cut = QFile::decodeName(QFile::encodeName(channel).first(106));
    QLocalServer other;
    ASSERT_TRUE(other.listen(cut));
    EXPECT_FALSE(TSingleInstance::IsListening(channel));
    EXPECT_FALSE(TSingleInstance::Send(channel, "activate", 500));
    Paths paths;
    const QString fresh = folder.filePath(u"fresh"_s);
    TSingleInstance guard(paths.Folder(), channel, u"lg.instance"_s);
    guard.SetServerPathMaker([&](bool anew) { return anew ? fresh : channel; });
    ASSERT_EQ(guard.TryLock(), TSingleInstance::TLockResult::Acquired);
    EXPECT_TRUE(guard.Listen());
    EXPECT_EQ(guard.ServerPath(), fresh);
    EXPECT_TRUE(guard.Stranger().Channel.isEmpty());
    EXPECT_TRUE(other.isListening());
    EXPECT_TRUE(QFileInfo::exists(cut));
}

// The holder replaces a socket file left by a killed copy, answers for its lock record from the
// moment it holds the lock, however long its start takes, and takes commands once it listens (its
// window is up); one sent before waits unanswered.
TEST(SingleInstance, TheHolderTakesCommandsAndReplacesAStaleSocket)
{
    Paths paths;
    { // a socket file left behind by a killed copy
        QFile stale(paths.Server());
        ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    }
    EXPECT_FALSE(TSingleInstance::IsListening(paths.Server(), 200));
    EXPECT_FALSE(TSingleInstance::Send(paths.Server(), "activate", 200));

    // 1: the lock held, its record answered for; 2: to take commands now; 3: taking them.
    std::atomic<int> stage{0};
    QByteArray received;
    QThread* holder = QThread::create([&] {
        TSingleInstance guard(paths.Folder(), paths.Server(), u"lg.instance"_s);
        if (guard.TryLock() != TSingleInstance::TLockResult::Acquired)
            return;
        QEventLoop loop;
        QObject::connect(&guard, &TSingleInstance::CommandReceived, [&](const QByteArray& c) {
            received += c + ';';
            if (c == "close")
                loop.quit();
        });
        QTimer listen;
        QObject::connect(&listen, &QTimer::timeout, [&] {
            if (stage == 2 && guard.Listen())
                stage = 3;
        });
        listen.start(5);
        stage = 1;
        loop.exec();
    });
    holder->start();
    const auto waitFor = [&](int wanted) {
        for (int i = 0; i < 500 && stage != wanted; ++i)
            QThread::msleep(10);
        return stage == wanted;
    };
    ASSERT_TRUE(waitFor(1));
    EXPECT_TRUE(TSingleInstance::IsListening(paths.Server()));
    EXPECT_TRUE(TSingleInstance::AnswersForRecord(paths.Server(),
                                                  ReadAll(paths.Dir.filePath(u"lg.instance"_s))));
    EXPECT_FALSE(TSingleInstance::Send(paths.Server(), "activate", 300)) << "taken before it is up";
    stage = 2;
    ASSERT_TRUE(waitFor(3));
    EXPECT_TRUE(TSingleInstance::Send(paths.Server(), "activate"));
    EXPECT_TRUE(TSingleInstance::Send(paths.Server(), "close"));
    ASSERT_TRUE(holder->wait(5000));
    delete holder;
    // A command whose sender gave up waiting is not taken.
    EXPECT_EQ(received, "activate;close;");
}

// The channels' folder is the user's alone: XDG_RUNTIME_DIR only when it is the user's with mode
// 0700, else a folder of the user's in the temporary folder, made 0700; one found there that
// others may only read is closed to them, one they may write in is refused, never used.
TEST(PrivateRuntimeFolder, OnlyAFolderOfTheUsersAlone)
{
    QTemporaryDir root;
    const QString tmp = root.filePath(u"tmp"_s);
    ASSERT_TRUE(QDir().mkpath(tmp));
    const QByteArray savedTmp = qgetenv("TMPDIR");
    const QByteArray savedRuntime = qgetenv("XDG_RUNTIME_DIR");
    qputenv("TMPDIR", QFile::encodeName(tmp));
    const QString fallback = tmp + u"/ledgerline-"_s + QString::number(::geteuid());
    const auto folder = [&](const QString& name, mode_t mode) {
        const QString path = root.filePath(name);
        QDir().mkpath(path);
        ::chmod(QFile::encodeName(path).constData(), mode);
        return path;
    };
    const QString own = folder(u"own"_s, 0700);
    const QString open = folder(u"open"_s, 0755);
    const QString link = root.filePath(u"link"_s);
    ASSERT_TRUE(QFile::link(own, link));
    struct Case
    {
        const char* Name;
        std::optional<QString> Runtime;
        QString Expected;
    };
    const Case cases[] = {
        {"private runtime folder", own, own}, {"open to others", open, fallback},
        {"a link", link, fallback},           {"relative", u"own"_s, fallback},
        {"not set", std::nullopt, fallback},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        if (c.Runtime)
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(*c.Runtime));
        else
            qunsetenv("XDG_RUNTIME_DIR");
        EXPECT_EQ(PrivateRuntimeFolder(), c.Expected);
        EXPECT_EQ(ProgramChannel(u"TCLV300VAR26_MI"_s), c.Expected + u"/TCLV300VAR26_MI"_s);
        struct stat st;
        ASSERT_EQ(::lstat(QFile::encodeName(c.Expected).constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, 0700u);
    }
    // The user's own one, made readable by others (a umask, a copy by hand), is closed again.
    ::chmod(QFile::encodeName(fallback).constData(), 0755);
    EXPECT_EQ(PrivateRuntimeFolder(), fallback);
    struct stat mended;
    ASSERT_EQ(::lstat(QFile::encodeName(fallback).constData(), &mended), 0);
    EXPECT_EQ(mended.st_mode & 07777, 0700u);
    // The fallback made open to others by someone: no channel at all rather than that one.
    ::chmod(QFile::encodeName(fallback).constData(), 0777);
    EXPECT_TRUE(PrivateRuntimeFolder().isEmpty());
    EXPECT_TRUE(ProgramChannel(u"TCLV300VAR26_MI"_s).isEmpty());
    EXPECT_FALSE(WindowClassAnswers("TCLV300VAR26_MI"));
    if (savedTmp.isEmpty())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", savedTmp);
    if (savedRuntime.isEmpty())
        qunsetenv("XDG_RUNTIME_DIR");
    else
        qputenv("XDG_RUNTIME_DIR", savedRuntime);
}

// A folder made anew for the channels, for whatever temporary folder and user: in the temporary
// folder while a socket's name of the room asked still fits in its path (a local socket's path
// holds 106 bytes: its address keeps a NUL at either end), else in /tmp, none where not even that
// leaves room; each one of the user's alone, under a name nobody could take first, where a socket
// of a name of that room listens. The mismatches found, as the user running it; the temporary
// folder is put back as it was.
QStringList FoldersMadeAnewMismatch()
{
    constexpr qsizetype kSocketPathLimit = 106;
    // Short whatever the temporary folder is, so that each length of the table can be made.
    QTemporaryDir base(u"/tmp/lr-XXXXXX"_s);
    if (!base.isValid())
        return {u"no folder in /tmp"_s};
    const QString stem = u"/ledgerline-"_s + QString::number(::geteuid()) + u"-XXXXXX"_s;
    constexpr qsizetype kRoom = 53;
    const qsizetype longest = kSocketPathLimit - 1 - kRoom - stem.size();
    const qsizetype tmpRoom = kSocketPathLimit - 1 - (u"/tmp"_s + stem).size();
    const struct
    {
        const char* Name;
        qsizetype Length; // of the temporary folder's path
        qsizetype Room;
        std::optional<bool> InIt; // made in the temporary folder, or in /tmp; none: no folder
    } cases[] = {
        {"a short temporary folder", base.path().size(), kRoom, true},
        {"one that leaves room to the last byte", longest, kRoom, true},
        {"one a byte longer", longest + 1, kRoom, false},
        {"one past any socket's reach", 300, kRoom, false},
        {"room to the last byte of one in /tmp", 300, tmpRoom, false},
        {"a byte more room than even /tmp leaves", base.path().size(), tmpRoom + 1, std::nullopt},
    };
    const QByteArray savedTmp = qgetenv("TMPDIR");
    QStringList mismatches;
    for (const auto& c : cases) {
        QString parent = base.path();
        while (parent.size() + 1 < c.Length)
            parent += u'/' + QString(std::min<qsizetype>(c.Length - parent.size() - 1, 200), u't');
        const auto mismatch = [&](const QString& what) {
            mismatches.append(QString::fromLatin1(c.Name) + u": "_s + what);
        };
        if (!QDir().mkpath(parent) || parent.size() != c.Length) {
            mismatch(u"no temporary folder of the length"_s);
            continue;
        }
        qputenv("TMPDIR", QFile::encodeName(parent));
        const QString folder = NewPrivateTemporaryFolder(c.Room);
        const QFileInfo info(folder);
        if (!c.InIt) {
            if (!folder.isEmpty()) {
                QDir().rmdir(folder);
                mismatch(u"made "_s + folder);
            }
            continue;
        }
        const QString expected = *c.InIt ? parent : u"/tmp"_s;
        if (folder.isEmpty() || info.path() != expected)
            mismatch(u"made \""_s + folder + u"\", not in "_s + expected);
        else if (!info.fileName().startsWith(stem.mid(1).chopped(6)) ||
                 info.fileName().size() != stem.size() - 1 || !IsPrivateFolder(folder))
            mismatch(u"made "_s + folder + u", not of the user's alone"_s);
        else if (QLocalServer socket; !socket.listen(folder + u'/' + QString(c.Room, u's')))
            mismatch(u"no socket listens in "_s + folder);
        if (!folder.isEmpty())
            QDir().rmdir(folder);
    }
    if (savedTmp.isEmpty())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", savedTmp);
    return mismatches;
}

// The same as another user, where this test may become one (as root): started with the variable
// set to that user's id, it takes it before anything else and ends with the mismatches told.
constexpr char kAsAnotherUser[] = "LG_SINGLE_INSTANCE_TEST_AS_ANOTHER_USER";
[[maybe_unused]] const bool kRunningAsAnotherUser =
    RunsAsChild(kAsAnotherUser, [](QCoreApplication&, const QString& value) {
        const uid_t user = uid_t(value.toULongLong());
        if (::setgroups(0, nullptr) != 0 || ::setgid(gid_t(user)) != 0 || ::setuid(user) != 0 ||
            ::geteuid() != user)
            return 100;
        const QStringList mismatches = FoldersMadeAnewMismatch();
        for (const QString& each : mismatches)
            std::fprintf(stderr, "%s\n", each.toLocal8Bit().constData());
        return int(mismatches.size());
    });

// Where the fallback folder is another user's, a folder of the user's alone is made anew, for
// every temporary folder and user. Its record names it while it is such a folder, and nothing
// else: no other private folder, no folder open to others or gone.
TEST(PrivateRuntimeFolder, AFolderMadeAnewAndItsRecord)
{
    EXPECT_EQ(FoldersMadeAnewMismatch().join(u'\n').toStdString(), "");
    if (::geteuid() == 0) {
        // A user of the longest id there is, whose folders' names are the longest.
        QProcess another;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(kAsAnotherUser), u"4294967294"_s);
        another.setProcessEnvironment(environment);
        another.start(QCoreApplication::applicationFilePath(), {});
        ASSERT_TRUE(another.waitForFinished(20000));
        EXPECT_EQ(another.exitCode(), 0) << another.readAllStandardError().toStdString()
                                         << "(100: it could not become that user)";
    }

    QTemporaryDir root(u"/tmp/lr-XXXXXX"_s);
    const QString tmp = root.filePath(u"tmp"_s);
    ASSERT_TRUE(QDir().mkpath(tmp));
    const QByteArray savedTmp = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(tmp));
    QStringList made = {NewPrivateTemporaryFolder(53)};
    made.append(NewPrivateTemporaryFolder(53));
    if (savedTmp.isEmpty())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", savedTmp);
    ASSERT_EQ(QFileInfo(made[0]).path(), tmp);
    EXPECT_NE(made.back(), made[0]) << "another one each time";
    const QString prefix = u"ledgerline-"_s + QString::number(::geteuid()) + u'-';
    const QString folder = made[0];
    const QByteArray record = PrivateTemporaryFolderRecord(folder);
    const QString own = root.filePath(prefix + u"Ab12Cd"_s);
    ASSERT_TRUE(QDir().mkpath(own));
    ::chmod(QFile::encodeName(own).constData(), 0700);
    const QString otherName = root.filePath(u"private"_s);
    ASSERT_TRUE(QDir().mkpath(otherName));
    ::chmod(QFile::encodeName(otherName).constData(), 0700);
    const struct
    {
        const char* Name;
        QByteArray Record;
        QString Expected;
    } cases[] = {
        {"its record", record, folder},
        {"with more after it", record + "more\n", folder},
        {"cut short", record.chopped(1), {}},
        {"empty", {}, {}},
        {"with a NUL", QFile::encodeName(folder).insert(5, '\0') + '\n', {}},
        {"by a way round",
         QFile::encodeName(tmp + u"/../tmp/"_s + QFileInfo(folder).fileName()) + '\n',
         {}},
        {"relative", QFile::encodeName(QFileInfo(folder).fileName()) + '\n', {}},
        {"another of the same form", PrivateTemporaryFolderRecord(own), own},
        {"a private folder of another name", PrivateTemporaryFolderRecord(otherName), {}},
        {"a name one letter longer", PrivateTemporaryFolderRecord(own + u'x'), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(PrivateTemporaryFolderOf(c.Record), c.Expected);
    }
    ::chmod(QFile::encodeName(folder).constData(), 0755);
    EXPECT_TRUE(PrivateTemporaryFolderOf(record).isEmpty()) << "open to others";
    for (const QString& each : made)
        QDir().rmdir(each);
    EXPECT_TRUE(PrivateTemporaryFolderOf(record).isEmpty()) << "gone";
}

} // namespace

namespace {

// This program's file with its last byte changed (it lies outside any code): another build.
QString AnotherBuild(const QTemporaryDir& folder)
{
    const QString self = QCoreApplication::applicationFilePath();
    const QString otherBuild = folder.filePath(u"other build"_s);
    QByteArray bytes = ReadAll(self);
    EXPECT_FALSE(bytes.isEmpty());
    bytes[bytes.size() - 1] = char(bytes.back() ^ 0x5a);
    WriteAll(otherBuild, bytes);
    EXPECT_TRUE(QFile::setPermissions(otherBuild, QFile::permissions(self)));
    return otherBuild;
}

} // namespace

// A live copy of an earlier version, whose record does not say where it answers, is known by its
// answer for its record, whatever it runs: another build (other bytes), a tool, another process
// namespace. One that holds a folder, answers on its channel and is recorded in the lock file of
// a folder its locks do not meet (its own folder's path no longer names that folder, so nothing
// proves this one another) keeps others out when asked there; asked nowhere, or for a record not
// its own, it does not.
TEST(SingleInstance, ACopyThatAnswersForItsRecordKeepsOthersOutWhateverItRuns)
{
    QTemporaryDir elsewhere;
    const QString otherBuild = AnotherBuild(elsewhere);
    QTemporaryDir held;
    const QString heldFolder = held.filePath(u"held"_s);
    ASSERT_TRUE(QDir().mkpath(heldFolder));
    const QString channel = elsewhere.filePath(u"channel"_s);
    QProcess holder;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kHoldAWhile), heldFolder + u'\n' + channel);
    holder.setProcessEnvironment(environment);
    holder.start(otherBuild, {});
    ASSERT_TRUE(holder.waitForStarted());
    for (int i = 0; i < 400 && !TSingleInstance::IsListening(channel, 100); ++i)
        QThread::msleep(25);
    ASSERT_TRUE(TSingleInstance::IsListening(channel, 500));
    // An earlier version's record, which does not say where its holder answers. The holder
    // listens before it writes its record: the record is waited for too.
    const QByteArray holderPid = QByteArray::number(holder.processId()) + ' ';
    QByteArray written = ReadAll(heldFolder + u"/lg.instance"_s);
    for (int i = 0; i < 400 && !(written.startsWith(holderPid) && written.contains('\n')); ++i) {
        QThread::msleep(25);
        written = ReadAll(heldFolder + u"/lg.instance"_s);
    }
    const QByteArray record = written.first(written.indexOf('\n') + 1);
    ASSERT_TRUE(record.startsWith(QByteArray::number(holder.processId()) + ' '))
        << record.toStdString();
    EXPECT_TRUE(TSingleInstance::AnswersForRecord(channel, record));
    ASSERT_TRUE(QDir().rename(heldFolder, held.filePath(u"moved"_s)));

    QByteArray another = record;
    another.replace(' ' + StartTimeOf(holder.processId()) + ' ',
                    ' ' + StartTimeOf(holder.processId()) + "0 ");
    ASSERT_NE(another, record);
    const struct
    {
        const char* Name;
        QByteArray Record;
        QStringList Channels;
        bool KeepsOut;
    } cases[] = {
        {"asked where it answers", record, {channel}, true},
        {"asked also where nobody answers", record, {elsewhere.filePath(u"none"_s), channel}, true},
        {"asked nowhere", record, {}, false},
        {"a record not its own", another, {channel}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Paths paths;
        WriteAll(paths.Dir.filePath(u"lg.instance"_s), c.Record);
        TSingleInstance guard(paths.Folder(), paths.Server(), u"lg.instance"_s);
        std::optional<std::pair<quint64, quint64>> asked;
        guard.SetRecordChannels([&](quint64 device, quint64 inode) {
            asked = {device, inode};
            return c.Channels;
        });
        EXPECT_EQ(guard.TryLock(), c.KeepsOut ? TSingleInstance::TLockResult::Busy
                                              : TSingleInstance::TLockResult::Acquired);
        if (c.KeepsOut) {
            EXPECT_EQ(ReadAll(paths.Dir.filePath(u"lg.instance"_s)), c.Record);
            ASSERT_TRUE(asked.has_value());
            struct stat st;
            ASSERT_EQ(::stat(QFile::encodeName(held.filePath(u"moved"_s)).constData(), &st), 0);
            EXPECT_EQ(asked->first, quint64(st.st_dev));
            EXPECT_EQ(asked->second, quint64(st.st_ino));
        }
    }
    holder.kill();
    holder.waitForFinished();
}

// A program of the user's own beside this one, whose name only ends as a replaced program's
// does ("lg (deleted)"), recorded in the lock file, is no copy of this program.
TEST(SingleInstance, AUsersFileNamedAsAReplacedProgramIsNoCopy)
{
    const QString named = QCoreApplication::applicationFilePath() + u" (deleted)"_s;
    ASSERT_FALSE(QFileInfo::exists(named));
    // It stays while the lock is taken: a removed program's name would end twice so.
    const struct Removed
    {
        QString Path;
        ~Removed() { QFile::remove(Path); }
    } removed{named};
    ASSERT_TRUE(QFile::copy(u"/bin/sleep"_s, named));
    ASSERT_TRUE(QFile::setPermissions(named, QFile::permissions(u"/bin/sleep"_s)));
    QProcess users;
    users.start(named, {u"60"_s});
    ASSERT_TRUE(users.waitForStarted());
    Paths paths;
    const QByteArray identity = IdentityOf(QFile::encodeName(paths.Folder()));
    ASSERT_FALSE(identity.isEmpty());
    const QByteArray boot = ReadAll(u"/proc/sys/kernel/random/boot_id"_s).trimmed();
    WriteAll(paths.Dir.filePath(u"lg.instance"_s),
             QByteArray::number(users.processId()) + ' ' + StartTimeOf(users.processId()) + ' ' +
                 boot + ' ' + identity + ' ' + QFile::encodeName(paths.Folder()) + '\n');
    TSingleInstance guard(paths.Folder(), paths.Server(), u"lg.instance"_s);
    EXPECT_EQ(guard.TryLock(), TSingleInstance::TLockResult::Acquired);
    users.kill();
    users.waitForFinished();
}

namespace {

// How a copy of a case runs: this build or another, in this process namespace or in one of its
// own with its own /proc.
struct CopyRun
{
    bool AnotherBuild = false;
    bool OwnNamespace = false;
};

// The test program (or another build of it) started with the variable set to value, as run says.
std::unique_ptr<QProcess> StartChild(const CopyRun& run, const QString& otherBuild,
                                     const char* variable, const QString& value)
{
    auto child = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(variable), value);
    child->setProcessEnvironment(environment);
    const QString program = run.AnotherBuild ? otherBuild : QCoreApplication::applicationFilePath();
    if (run.OwnNamespace)
        child->start(u"unshare"_s,
                     {u"--pid"_s, u"--fork"_s, u"--mount-proc"_s, u"--kill-child"_s, program});
    else
        child->start(program, {});
    EXPECT_TRUE(child->waitForStarted());
    return child;
}

// The process running the program in child, as this namespace numbers it: the child itself, or
// the one unshare started.
qint64 ProgramProcess(const QProcess& child, const CopyRun& run)
{
    if (!run.OwnNamespace)
        return child.processId();
    const QString children = QStringLiteral("/proc/%1/task/%1/children").arg(child.processId());
    return ReadAll(children).trimmed().split(' ').value(0).toLongLong();
}

// A copy holding folder and answering at channel, once its record names the channel.
std::unique_ptr<QProcess> StartHolder(const CopyRun& run, const QString& otherBuild,
                                      const QString& folder, const QString& channel)
{
    auto holder = StartChild(run, otherBuild, kHoldAWhile, folder + u'\n' + channel);
    for (int i = 0; i < 400 && ReadAll(folder + u"/lg.instance"_s).count('\n') < 2; ++i)
        QThread::msleep(25);
    EXPECT_EQ(ReadAll(folder + u"/lg.instance"_s).count('\n'), 2)
        << holder->readAllStandardError().toStdString();
    return holder;
}

} // namespace

// A live copy is known as live whatever it runs and however long it takes to answer: a holder of
// another build, stopped (SIGSTOP), or in a process namespace of its own, keeps out another copy
// whose locks do not meet its own, of either build, in this namespace or in one of its own, and
// that copy never writes its record over the holder's. A record longer than one read (a folder
// of a path as long as paths get) is read whole, and so is the holder's answer for it.
TEST(SingleInstance, ALiveHolderKeepsOutACopyWhoseLocksDoNotMeetHoweverEitherRuns)
{
    QTemporaryDir elsewhere;
    const QString otherBuild = AnotherBuild(elsewhere);
    const CopyRun thisBuild;
    const CopyRun anotherBuild{true, false};
    const CopyRun ownNamespace{false, true};
    const struct
    {
        const char* Name;
        CopyRun Holder;
        std::optional<CopyRun> Asker; // none: this process
        bool Stopped;
        bool LongPath;
    } cases[] = {
        {"another build holds", anotherBuild, std::nullopt, false, false},
        {"another build asks", thisBuild, anotherBuild, false, false},
        {"a stopped holder of another build", anotherBuild, std::nullopt, true, false},
        {"a stopped holder, another build asks", thisBuild, anotherBuild, true, false},
        {"a holder in a namespace of its own", ownNamespace, std::nullopt, false, false},
        {"a stopped holder in a namespace of its own", ownNamespace, std::nullopt, true, false},
        {"asked from a namespace of its own", thisBuild, ownNamespace, false, false},
        {"a stopped holder asked from a namespace of its own", thisBuild, ownNamespace, true,
         false},
        {"a record longer than one read", ownNamespace, std::nullopt, false, true},
        {"a record longer than one read, stopped", ownNamespace, std::nullopt, true, true},
    };
    int index = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        QTemporaryDir root;
        QString folder = root.filePath(u"data"_s);
        while (c.LongPath && QFile::encodeName(folder).size() < 3800)
            folder += u'/' + QString(200, u'd');
        ASSERT_TRUE(QDir().mkpath(folder));
        const QString channel = elsewhere.filePath(u"channel-"_s + QString::number(++index));
        const std::unique_ptr<QProcess> holder = StartHolder(c.Holder, otherBuild, folder, channel);
        const QByteArray record = ReadAll(folder + u"/lg.instance"_s);
        ASSERT_GT(record.size(), c.LongPath ? 3800 : 0);
        const qint64 holderPid = ProgramProcess(*holder, c.Holder);
        ASSERT_GT(holderPid, 0);
        if (c.Stopped) {
            ASSERT_EQ(::kill(pid_t(holderPid), SIGSTOP), 0);
        } else {
            EXPECT_TRUE(TSingleInstance::AnswersForRecord(channel, record));
        }
        if (!c.Asker) {
            const LocksThatDoNotMeet apart;
            TSingleInstance guard(folder, {}, u"lg.instance"_s);
            EXPECT_EQ(guard.TryLock(), TSingleInstance::TLockResult::Busy);
            EXPECT_EQ(guard.Holder().Pid, holderPid);
        } else {
            const std::unique_ptr<QProcess> asker =
                StartChild(*c.Asker, otherBuild, kAskOnce, folder);
            ASSERT_TRUE(asker->waitForFinished(20000));
            EXPECT_EQ(asker->exitCode(), 1) << "0: it took the folder";
        }
        EXPECT_EQ(ReadAll(folder + u"/lg.instance"_s), record);
        holder->kill();
        holder->waitForFinished();
    }
}

// Something of the user's own listening where a copy answers, answering "1" to every line, is
// never taken for the holder and is told: where the record of a copy gone says it answered (the
// folder is taken), beside a holder that answers or does not (a command goes to the holder alone),
// and at the usual channel of a holder, which then answers from a place made anew that its record
// names.
TEST(SingleInstance, AStrangersListenerIsNeverTakenForTheHolderAndIsTold)
{
    QTemporaryDir elsewhere;
    const QString strangerPath = elsewhere.filePath(u"stranger"_s);
    const std::unique_ptr<QProcess> stranger = StartChild({}, {}, kStrangerAWhile, strangerPath);
    for (int i = 0; i < 400 && !TSingleInstance::IsListening(strangerPath, 100); ++i)
        QThread::msleep(25);
    ASSERT_TRUE(TSingleInstance::IsListening(strangerPath, 500));
    const auto toldOfStranger = [&](const TSingleInstance& guard) {
        EXPECT_EQ(guard.Stranger().Channel, strangerPath);
        EXPECT_EQ(guard.Stranger().Pid, stranger->processId());
    };
    {
        SCOPED_TRACE("where a gone copy's record says it answered");
        Paths paths;
        const QByteArray ownNamespace = ChannelLine({}).split(':').value(1).split(' ').value(0);
        const QByteArray boot = ReadAll(u"/proc/sys/kernel/random/boot_id"_s).trimmed();
        const QByteArray gone = "7 12 " + boot + ' ' + QFile::encodeName(paths.Folder()) +
                                "\npidns:" + QByteArray::number(ownNamespace.toULongLong() + 1) +
                                ' ' + QFile::encodeName(strangerPath) + '\n';
        WriteAll(paths.Dir.filePath(u"lg.instance"_s), gone);
        const LocksThatDoNotMeet apart;
        TSingleInstance guard(paths.Folder(), {}, u"lg.instance"_s);
        EXPECT_EQ(guard.TryLock(), TSingleInstance::TLockResult::Acquired);
        EXPECT_NE(ReadAll(paths.Dir.filePath(u"lg.instance"_s)), gone);
        toldOfStranger(guard);
    }
    for (const bool stopped : {false, true}) {
        SCOPED_TRACE(stopped ? "beside a stopped holder" : "beside a holder that answers");
        Paths paths;
        const QString channel = elsewhere.filePath(u"holder"_s);
        const std::unique_ptr<QProcess> holder = StartHolder({}, {}, paths.Folder(), channel);
        if (stopped) {
            ASSERT_EQ(::kill(pid_t(holder->processId()), SIGSTOP), 0);
        }
        TSingleInstance guard(paths.Folder(), {}, u"lg.instance"_s);
        EXPECT_EQ(guard.TryLock(), TSingleInstance::TLockResult::Busy);
        EXPECT_EQ(guard.SendToHolder("activate", {strangerPath}, 500), !stopped);
        if (stopped) {
            toldOfStranger(guard);
        }
        holder->kill();
        holder->waitForFinished();
    }
    {
        SCOPED_TRACE("at the holder's usual channel");
        Paths paths;
        const QString fresh = elsewhere.filePath(u"fresh"_s);
        TSingleInstance guard(paths.Folder(), {}, u"lg.instance"_s);
        guard.SetServerPathMaker([&](bool anew) { return anew ? fresh : strangerPath; });
        ASSERT_EQ(guard.TryLock(), TSingleInstance::TLockResult::Acquired);
        EXPECT_EQ(guard.ServerPath(), fresh);
        EXPECT_TRUE(ReadAll(paths.Dir.filePath(u"lg.instance"_s))
                        .endsWith(ChannelLine(QFile::encodeName(fresh))));
        toldOfStranger(guard);
    }
    stranger->kill();
    stranger->waitForFinished();
}

// The system hides what every other process runs while this lives, as from a process it denies
// their executables.
struct HiddenPrograms
{
    HiddenPrograms()
    {
        TSingleInstance::StatProcessExecutable = [](const char*, struct stat*) {
            errno = EACCES;
            return -1;
        };
    }
    ~HiddenPrograms() { TSingleInstance::StatProcessExecutable = ::stat; }
};

// A record of this version's form whose process runs this program in this namespace keeps others
// out however that process answers, and only while it runs: not once it has ended, even before
// its parent took its end (a zombie), nor once it is gone. A live process of another program
// holds nothing by it, whatever else listens where the record says it answers (that is told), or
// where the system hides its executable and its name tells it; one of this program's name whose
// executable is hidden cannot be told from a copy and keeps others out, named.
// One of another namespace where nothing answers on its channel keeps nobody out.
TEST(SingleInstance, ARecordOfThisFormKeepsOthersOutWhileItsProcessRuns)
{
    const std::unique_ptr<QProcess> copy = StartAnotherCopy();
    QProcess live;
    live.start(u"sleep"_s, {u"60"_s});
    ASSERT_TRUE(live.waitForStarted());
    const pid_t ended = ::fork();
    ASSERT_GE(ended, 0);
    if (ended == 0)
        ::_exit(0);
    siginfo_t info{};
    ASSERT_EQ(::waitid(P_PID, id_t(ended), &info, WEXITED | WNOWAIT), 0); // ended, not reaped
    QProcess gone;
    gone.start(u"true"_s, {});
    ASSERT_TRUE(gone.waitForFinished());
    QTemporaryDir elsewhere;
    // Another program that goes by this one's name.
    const QString ownName = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    const QString namesakePath = elsewhere.filePath(ownName);
    ASSERT_TRUE(QFile::copy(u"/bin/sleep"_s, namesakePath));
    ASSERT_TRUE(QFile::setPermissions(namesakePath, QFile::permissions(u"/bin/sleep"_s)));
    QProcess namesake;
    namesake.start(namesakePath, {u"60"_s});
    ASSERT_TRUE(namesake.waitForStarted());
    const QString strangerPath = elsewhere.filePath(u"stranger"_s);
    const std::unique_ptr<QProcess> stranger = StartChild({}, {}, kStrangerAWhile, strangerPath);
    for (int i = 0; i < 400 && !TSingleInstance::IsListening(strangerPath, 100); ++i)
        QThread::msleep(25);
    ASSERT_TRUE(TSingleInstance::IsListening(strangerPath, 500));
    const QByteArray boot = ReadAll(u"/proc/sys/kernel/random/boot_id"_s).trimmed();
    Paths paths;
    const QByteArray folder = QFile::encodeName(paths.Folder());
    const QByteArray channel = QFile::encodeName(paths.Dir.filePath(u"none"_s));
    const auto record = [&](qint64 pid, const QByteArray& start, const QByteArray& line) {
        return QByteArray::number(pid) + ' ' + start + ' ' + boot + ' ' + folder + '\n' + line;
    };
    const QByteArray here = ChannelLine(channel);
    const QByteArray elsewhereLine =
        "pidns:" + QByteArray::number(here.mid(6, here.indexOf(' ') - 6).toULongLong() + 1) + ' ' +
        channel + '\n';
    const QByteArray copyStart = StartTimeOf(copy->processId());
    const QByteArray liveStart = StartTimeOf(live.processId());
    const QByteArray namesakeStart = StartTimeOf(namesake.processId());
    const struct
    {
        const char* Name;
        QByteArray Record;
        bool Hidden;
        qint64 Holder; // 0: it keeps nobody out
    } cases[] = {
        {"a copy that runs", record(copy->processId(), copyStart, here), false, copy->processId()},
        {"a copy that runs, programs hidden", record(copy->processId(), copyStart, here), true,
         copy->processId()},
        {"another program that runs", record(live.processId(), liveStart, here), false, 0},
        {"another program, something else listening where it answers",
         record(live.processId(), liveStart, ChannelLine(QFile::encodeName(strangerPath))), false,
         0},
        {"another program, hidden", record(live.processId(), liveStart, here), true, 0},
        {"another program of this one's name", record(namesake.processId(), namesakeStart, here),
         false, 0},
        {"another program of this one's name, hidden",
         record(namesake.processId(), namesakeStart, here), true, namesake.processId()},
        {"one that ended, its end not taken", record(ended, StartTimeOf(ended), here), false, 0},
        {"one gone", record(gone.processId(), "1", here), false, 0},
        {"of another namespace, nothing answering",
         record(live.processId(), liveStart, elsewhereLine), false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        WriteAll(paths.Dir.filePath(u"lg.instance"_s), c.Record);
        const LocksThatDoNotMeet apart;
        std::optional<HiddenPrograms> hidden;
        if (c.Hidden)
            hidden.emplace();
        TSingleInstance guard(paths.Folder(), {}, u"lg.instance"_s);
        EXPECT_EQ(guard.TryLock(), c.Holder ? TSingleInstance::TLockResult::Busy
                                            : TSingleInstance::TLockResult::Acquired);
        EXPECT_EQ(ReadAll(paths.Dir.filePath(u"lg.instance"_s)) == c.Record, c.Holder != 0);
        if (c.Holder) {
            // Named to the user by its process and the name the system gives it.
            const TSingleInstance::THolder holder = guard.Holder();
            EXPECT_EQ(holder.Pid, c.Holder);
            EXPECT_EQ(holder.Program, ownName.left(15));
        }
        EXPECT_EQ(guard.Stranger().Channel,
                  c.Record.endsWith(QFile::encodeName(strangerPath) + '\n') ? strangerPath
                                                                            : QString());
    }
    ::waitpid(ended, nullptr, 0);
    live.kill();
    live.waitForFinished();
    stranger->kill();
    stranger->waitForFinished();
    copy->kill();
    copy->waitForFinished();
    namesake.kill();
    namesake.waitForFinished();
}
