// What the real lg does with its data folder while it runs and when it starts: a folder put in
// the place of the one a copy holds, what stopped writes left there.
#include "LgProcess.h"

#include "FileSystemFaults.h"
#include "LgDBStorage.h"
#include "StorageTestSupport.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Every file under folder (sockets are no files), by its path within it, with its bytes.
QMap<QString, QByteArray> FilesUnder(const QString& folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
        files.insert(QDir(folder).relativeFilePath(file.fileName()), file.readAll());
    }
    return files;
}

// The files that differ between two listings: changed, gone or new.
QStringList Changed(const QMap<QString, QByteArray>& before, const QMap<QString, QByteArray>& after)
{
    QStringList changed;
    for (const auto& [name, bytes] : before.asKeyValueRange())
        if (after.value(name, "(none)") != bytes)
            changed.append(name);
    for (const QString& name : after.keys())
        if (!before.contains(name))
            changed.append(name);
    return changed;
}

class LgDataFolder : public LgProgram
{
protected:
    QString MovedFolder() const { return DataFolder() + u" (moved)"_s; }

    // A company saved once, so that the folder holds its data, settings and backup.
    void SaveACompany()
    {
        auto lg = Start();
        ASSERT_TRUE(WaitRunning(*lg));
        Close(*lg);
    }

    // What a restore by hand or a sync tool does while a copy runs: the folder renamed away and a
    // copy of its files put back under its name.
    void ReplaceTheDataFolder()
    {
        ASSERT_TRUE(QDir().rename(DataFolder(), MovedFolder()));
        for (const auto& [name, bytes] : FilesUnder(MovedFolder()).asKeyValueRange()) {
            ASSERT_TRUE(QDir().mkpath(QFileInfo(Data(name)).path()));
            QFile file(Data(name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            ASSERT_EQ(file.write(bytes), bytes.size());
        }
    }
};

constexpr const char* kReplacedFolderTold = "został w czasie pracy programu przeniesiony";

// The copy that locked the folder writes nothing into the one now under its name, however many
// writes its close makes, and says why once.
TEST_F(LgDataFolder, TheCopyWhoseFolderWasReplacedWritesNothingThereAndSaysSo)
{
    SaveACompany();
    auto lg = Start();
    ASSERT_TRUE(WaitRunning(*lg));
    ReplaceTheDataFolder();
    const QMap<QString, QByteArray> copy = FilesUnder(DataFolder());
    Close(*lg, ServerIn(MovedFolder()));
    const QByteArray errors = lg->readAllStandardError();
    EXPECT_EQ(errors.count(kReplacedFolderTold), 1) << errors.toStdString();
    EXPECT_EQ(Changed(copy, FilesUnder(DataFolder())), QStringList());
}

// A copy started on the folder put in place of a held one finds the running copy named in it,
// where that copy's record says it answers, brings it forward and ends, writing nothing; once
// that copy has ended, the folder opens as ever.
TEST_F(LgDataFolder, ACopyOnAFolderPutInPlaceOfAHeldOneBringsTheHolderForward)
{
    SaveACompany();
    auto first = Start();
    ASSERT_TRUE(WaitRunning(*first));
    ReplaceTheDataFolder();
    const QMap<QString, QByteArray> copy = FilesUnder(DataFolder());

    auto second = Start();
    ASSERT_TRUE(second->waitForFinished(20000));
    EXPECT_EQ(second->exitCode(), 0);
    EXPECT_FALSE(second->readAllStandardError().contains("Ledgerline:")); // no prompt
    EXPECT_EQ(first->state(), QProcess::Running);
    Close(*first, ServerIn(MovedFolder()));
    EXPECT_EQ(Changed(copy, FilesUnder(DataFolder())), QStringList());

    auto later = Start();
    ASSERT_TRUE(WaitRunning(*later));
    Close(*later);
    EXPECT_FALSE(later->readAllStandardError().contains("Ledgerline:")); // no message
}

// What writes stopped midway left of the data set's own files goes at the start; nothing else
// of the folder does, nor anything in its sub-folders: not a user's file that merely looks like
// a temporary, nor a hard link of one.
TEST_F(LgDataFolder, TheStartRemovesStaleTemporariesOfTheDataSetAlone)
{
    const struct
    {
        const char16_t* Name;
        bool Removed;
    } entries[] = {
        {u".lg.dat.lgtmp-Ab12Cd", true},
        {u".lg.jnl.lgtmp-q9W8e7", true},
        {u".lg.ini.lgtmp-ZZZZZZ", true},
        {u".lg.dat.lgtmp-Ab12C", false},
        {u"lg.dat.lgtmp-Ab12Cd", false},
        {u".notes.txt.lgtmp-Ab12Cd", false},
        {u".lg.dat.backup", false},
        {u".lg.dat.kopia1", false},
        {u".lg.ini.stare1", false},
        {u".lg.jnl.202603", false},
        {u".lg.jnl.lgtmp-Ab12Cd.x", false},
        {u"Autobackup/.lg.dat.lgtmp-Ab12Cd", false},
        {u"notes.txt", false},
    };
    for (const auto& entry : entries) {
        const QString path = Data(QString::fromUtf16(entry.Name));
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("left by a stopped write");
    }
    const QString hardLink = Data(u".lg.ini.lgtmp-Hard01"_s);
    ASSERT_EQ(::link(QFile::encodeName(Data(u"notes.txt"_s)).constData(),
                     QFile::encodeName(hardLink).constData()),
              0);
    auto lg = Start();
    ASSERT_TRUE(WaitRunning(*lg));
    EXPECT_TRUE(QFileInfo::exists(hardLink));
    for (const auto& entry : entries)
        EXPECT_EQ(QFileInfo::exists(Data(QString::fromUtf16(entry.Name))), !entry.Removed)
            << QString::fromUtf16(entry.Name).toStdString();
    Close(*lg);
}

} // namespace

namespace {

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The 22nd field of the process's /proc/<pid>/stat, counted after the name in parentheses.
QByteArray StartTimeOf(qint64 pid)
{
    const QByteArray stat = ReadFile(QStringLiteral("/proc/%1/stat").arg(pid));
    return stat.mid(stat.lastIndexOf(')') + 2).split(' ').value(19);
}

// The lock file alone removed while a copy runs leaves its folder the same: the copy says
// nothing, writes its record there again and saves as ever.
TEST_F(LgDataFolder, ALockFileRemovedWhileACopyRunsIsMadeAgain)
{
    SaveACompany();
    auto lg = Start();
    ASSERT_TRUE(WaitRunning(*lg));
    const QByteArray pid = QByteArray::number(lg->processId());
    ASSERT_TRUE(QFile::remove(Data(u"lg.instance"_s)));
    ASSERT_TRUE(QFile::remove(Data(u"lg.ini"_s)));
    Close(*lg);
    EXPECT_FALSE(lg->readAllStandardError().contains("Ledgerline:"));
    EXPECT_TRUE(ReadFile(Data(u"lg.instance"_s)).startsWith(pid + ' '));
    EXPECT_TRUE(QFileInfo::exists(Data(u"lg.ini"_s))) << "saved at the close";
}

// A lock file naming a live process of another program (a pid handed on, a forged record) holds
// nothing: the next start opens the data as ever, says nothing and takes the lock file.
TEST_F(LgDataFolder, ALockFileNamingAnotherProgramKeepsNobodyOut)
{
    SaveACompany();
    QProcess other;
    other.start(u"sleep"_s, {u"60"_s});
    ASSERT_TRUE(other.waitForStarted());
    const QByteArray boot = ReadFile(u"/proc/sys/kernel/random/boot_id"_s).trimmed();
    for (const qint64 pid : {other.processId(), qint64(1)}) {
        SCOPED_TRACE(pid);
        QFile lockFile(Data(u"lg.instance"_s));
        ASSERT_TRUE(lockFile.open(QIODevice::WriteOnly | QIODevice::Truncate));
        lockFile.write(QByteArray::number(pid) + ' ' + StartTimeOf(pid) + ' ' + boot + ' ' +
                       QFile::encodeName(DataFolder()) + '\n');
        lockFile.close();
        auto lg = Start();
        ASSERT_TRUE(WaitRunning(*lg));
        Close(*lg);
        EXPECT_FALSE(lg->readAllStandardError().contains("Ledgerline:"));
    }
    other.kill();
    other.waitForFinished();
}

} // namespace

namespace {

constexpr char kTakenOverTold[] = "przejęła inna kopia programu";

// Every file under folder left as it was but one new backup file, which holds the data set and
// is named in what the copy said.
void OnlyKeptWorkAdded(const QString& folder, const QMap<QString, QByteArray>& before,
                       const QByteArray& told)
{
    const QStringList changed = Changed(before, FilesUnder(folder));
    ASSERT_EQ(changed.size(), 1) << changed.join(u", "_s).toStdString();
    EXPECT_TRUE(changed[0].startsWith(u"Autobackup/niezapisane zmiany "_s))
        << changed[0].toStdString();
    EXPECT_TRUE(told.contains(changed[0].toUtf8())) << told.toStdString();
    UseLedgerFactory();
    Dbstorage::TLgDBStorage store;
    EXPECT_NO_THROW(store.LoadFromFile(folder + u'/' + changed[0]));
}

// Another running lg copy's record written into the lock file of the running one, as a copy that
// reached the data folder by a way whose locks do not meet the first's (an overlay mount of it)
// writes it: from then on the first writes nothing there, its close neither, and it says that
// another copy took the data; what it holds goes into a backup file of its own. Where the backup
// folder cannot take it (a full disk), the copy says why and offers another place first (no one
// answers here: the offer is turned down), and writes nothing in the data folder either.
TEST_F(LgDataFolder, ACopyWhoseLockRecordAnotherCopyWroteStopsWritingAndKeepsItsWork)
{
    SaveACompany();
    const QString otherFolder = FHome.filePath(u"other/Varsona Ledgerline"_s);
    auto other =
        Start(kBinaryDir + u"/lg"_s, {}, {{u"XDG_DATA_HOME"_s, FHome.filePath(u"other"_s)}});
    for (int i = 0; i < 400 && !TSingleInstance::Send(ServerIn(otherFolder), "ping", 200); ++i)
        QThread::msleep(25);
    QFile record(otherFolder + u"/lg.instance"_s);
    ASSERT_TRUE(record.open(QIODevice::ReadOnly));
    const QByteArray taker = record.readAll();
    ASSERT_TRUE(taker.startsWith(QByteArray::number(other->processId()) + ' '));
    for (const bool backupFolderFull : {false, true}) {
        SCOPED_TRACE(backupFolderFull ? "the backup folder full" : "the backup folder takes it");
        QList<std::pair<QString, QString>> faults;
        if (backupFolderFull)
            faults = {{QString::fromLatin1(kFullDiskFolderVariable), Data(u"Autobackup"_s)},
                      {u"LD_PRELOAD"_s, kBinaryDir + u"/filesystem_faults.so"_s},
                      {u"ASAN_OPTIONS"_s,
                       qEnvironmentVariable("ASAN_OPTIONS") + u":verify_asan_link_order=0"_s}};
        auto lg = Start(kBinaryDir + u"/lg"_s, {}, faults);
        ASSERT_TRUE(WaitRunning(*lg));
        QFile lockFile(Data(u"lg.instance"_s));
        ASSERT_TRUE(lockFile.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(lockFile.write(taker), taker.size());
        lockFile.close();
        const QMap<QString, QByteArray> before = FilesUnder(DataFolder());

        Close(*lg);
        const QByteArray errors = lg->readAllStandardError();
        EXPECT_EQ(errors.count(kTakenOverTold), 1) << errors.toStdString();
        EXPECT_FALSE(errors.contains("przeniesiony")) << errors.toStdString();
        if (!backupFolderFull) {
            OnlyKeptWorkAdded(DataFolder(), before, errors);
            continue;
        }
        EXPECT_EQ(errors.count("Wskaż inne miejsce na plik z nimi"), 1) << errors.toStdString();
        EXPECT_EQ(errors.count("Nie udało się zachować zmian"), 1) << errors.toStdString();
        EXPECT_EQ(Changed(before, FilesUnder(DataFolder())), QStringList());
    }
    Close(*other, ServerIn(otherFolder));
}

// Another copy's journal put in the place of the running one's, as a copy whose locks do not
// meet the first's makes it when it takes the data: the first's next write finds its journal
// replaced, writes nothing more there, says that another copy took the data and keeps what it
// holds in a backup file of its own, as for a take-over seen in the lock record.
TEST_F(LgDataFolder, ACopyWhoseJournalAnotherCopyReplacedStopsWritingAndKeepsItsWork)
{
    SaveACompany();
    auto lg = Start();
    ASSERT_TRUE(WaitRunning(*lg));
    const QString journal = Data(u"lg.jnl"_s);
    QFile current(journal);
    ASSERT_TRUE(current.open(QIODevice::ReadOnly));
    const QByteArray taker = current.readAll();
    current.close();
    ASSERT_FALSE(taker.isEmpty());
    QFile replacement(journal + u".taker"_s);
    ASSERT_TRUE(replacement.open(QIODevice::WriteOnly));
    ASSERT_EQ(replacement.write(taker), taker.size());
    replacement.close();
    ASSERT_TRUE(QFile::remove(journal));
    ASSERT_TRUE(QFile::rename(replacement.fileName(), journal));
    const QByteArray data = FilesUnder(DataFolder()).value(u"lg.dat"_s);

    Close(*lg);
    const QByteArray errors = lg->readAllStandardError();
    EXPECT_EQ(errors.count(kTakenOverTold), 1) << errors.toStdString();
    const QMap<QString, QByteArray> after = FilesUnder(DataFolder());
    EXPECT_EQ(after.value(u"lg.jnl"_s), taker);
    EXPECT_EQ(after.value(u"lg.dat"_s), data);
    QStringList kept;
    for (const QString& name : after.keys())
        if (name.startsWith(u"Autobackup/niezapisane zmiany "_s))
            kept.append(name);
    ASSERT_EQ(kept.size(), 1) << after.keys().join(u", "_s).toStdString();
    EXPECT_TRUE(errors.contains(kept[0].toUtf8())) << errors.toStdString();
    UseLedgerFactory();
    Dbstorage::TLgDBStorage store;
    EXPECT_NO_THROW(store.LoadFromFile(Data(kept[0])));
}

// Where the data folder cannot be locked (every flock refused, as some network file systems
// refuse it) the lock file's own lock stands in; once it is removed while a copy runs, a second
// copy takes the one made anew and writes. The first then writes nothing more and says what
// happened: the lock record was removed and another copy took the data, not that its folder was
// moved; its work goes into a backup file of its own.
TEST_F(LgDataFolder, ACopyWhoseRemovedLockFileAnotherCopyTookSaysSoAndKeepsItsWork)
{
    SaveACompany();
    const QList<std::pair<QString, QString>> faults{
        {QString::fromLatin1(kNoFlockVariable), u"1"_s},
        {u"LD_PRELOAD"_s, kBinaryDir + u"/filesystem_faults.so"_s},
        // A sanitizer build's runtime is then not the first library loaded.
        {u"ASAN_OPTIONS"_s, qEnvironmentVariable("ASAN_OPTIONS") + u":verify_asan_link_order=0"_s}};
    auto first = Start(kBinaryDir + u"/lg"_s, {}, faults);
    ASSERT_TRUE(WaitRunning(*first));
    ASSERT_TRUE(QFile::remove(Data(u"lg.instance"_s)));
    auto second = Start(kBinaryDir + u"/lg"_s, {}, faults);
    // The second holds the data once its record is there; it answers no one, as the first does.
    const QByteArray taker = QByteArray::number(second->processId()) + ' ';
    QByteArray record;
    for (int i = 0; i < 400 && !record.startsWith(taker); ++i) {
        QThread::msleep(25);
        QFile file(Data(u"lg.instance"_s));
        record = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    ASSERT_TRUE(record.startsWith(taker)) << record.toStdString();
    QThread::msleep(1000); // its start-up done
    const QMap<QString, QByteArray> before = FilesUnder(DataFolder());

    Close(*first);
    const QByteArray errors = first->readAllStandardError();
    EXPECT_EQ(errors.count(kTakenOverTold), 1) << errors.toStdString();
    EXPECT_FALSE(errors.contains("przeniesiony")) << errors.toStdString();
    OnlyKeptWorkAdded(DataFolder(), before, errors);
    EXPECT_EQ(second->state(), QProcess::Running);
    second->kill();
    second->waitForFinished(10000);
}

// The data folder mounted as the upper layer of an overlay at a second path, as a container tool
// or a user's mount does: a copy's locks taken through it do not meet those taken through the
// folder's own path.
class LgOverlay : public LgDataFolder
{
protected:
    // lg in a mount namespace of its own, its data folder the overlay's, started as program (in
    // that namespace the program's folder bound at bindAt first, when one is given), its runtime
    // folder runtime (the home's when none is given), in a process namespace of its own (with its
    // own /proc) where ownPids says so.
    std::unique_ptr<QProcess> StartThroughOverlay(const QString& program = kBinaryDir + u"/lg"_s,
                                                  const QString& bindAt = {},
                                                  const QString& runtime = {}, bool ownPids = false)
    {
        QStringList namespaces{u"--mount"_s};
        if (ownPids)
            namespaces << u"--pid"_s << u"--fork"_s << u"--mount-proc"_s << u"--kill-child"_s;
        const QString home = FHome.filePath(u"overlay"_s);
        const QString lower = FHome.filePath(u"lower"_s);
        const QString work = FHome.filePath(u"work"_s);
        const QString mountPoint = home + u"/Varsona Ledgerline"_s;
        for (const QString& folder : {lower, work, mountPoint})
            EXPECT_TRUE(QDir().mkpath(folder));
        return Start(u"unshare"_s,
                     namespaces + QStringList{u"sh"_s, u"-c"_s,
                                              u"mount -t overlay overlay -o "
                                              "\"lowerdir=$1,upperdir=$2,workdir=$3\" \"$4\" && "
                                              "{ [ -z \"$6\" ] || mount --bind \"$7\" \"$6\"; } && "
                                              "exec \"$5\""_s,
                                              u"sh"_s, lower, DataFolder(), work, mountPoint,
                                              program, bindAt, kBinaryDir},
                     {{u"XDG_DATA_HOME"_s, home},
                      {u"XDG_RUNTIME_DIR"_s, runtime.isEmpty() ? FHome.path() : runtime}});
    }

    // A program folder of lg and its libraries in which lg differs from this build's in its last
    // byte, which lies outside any code: a rebuilt or updated program.
    QString AnotherBuild()
    {
        const QString folder = FHome.filePath(u"another build"_s);
        QDir().mkpath(folder);
        QStringList files = QDir(kBinaryDir).entryList({u"*.so"_s}, QDir::Files);
        files << u"lg"_s;
        for (const QString& file : files)
            EXPECT_TRUE(QFile::copy(kBinaryDir + u'/' + file, folder + u'/' + file));
        QFile lg(folder + u"/lg"_s);
        EXPECT_TRUE(lg.open(QIODevice::ReadWrite));
        EXPECT_TRUE(lg.seek(lg.size() - 1));
        char last = 0;
        EXPECT_TRUE(lg.getChar(&last));
        EXPECT_TRUE(lg.seek(lg.size() - 1));
        EXPECT_TRUE(lg.putChar(char(last ^ 0x5a)));
        return lg.fileName();
    }
};

// Whichever of two copies starts second, on the folder or through the overlay, finds the first's
// record, cannot prove its folder another one, finds the first where its record says it answers,
// brings it forward and ends: it writes nothing, and the first goes on and closes as ever. So too
// where the copy through the overlay runs the program from another path: its folder bound at a
// second place, a link to it, a copy of the program's folder, another build of the program,
// another runtime folder than the other copy's, a process namespace of its own; it is this
// program all the same. A first copy that does not answer (stopped), of either build, is named
// and the data opened read-only.
TEST_F(LgOverlay, OnlyOneOfTwoCopiesWritesThroughAnOverlayMountOfTheDataFolder)
{
    SaveACompany();
    const QString bound = FHome.filePath(u"bound"_s);
    ASSERT_TRUE(QDir().mkpath(bound));
    const QString link = FHome.filePath(u"lg-link"_s);
    ASSERT_TRUE(QFile::link(kBinaryDir + u"/lg"_s, link));
    const QString otherRuntime = FHome.filePath(u"other runtime"_s);
    ASSERT_TRUE(QDir().mkpath(otherRuntime));
    ASSERT_TRUE(QFile::setPermissions(otherRuntime, QFile::ReadOwner | QFile::WriteOwner |
                                                        QFile::ExeOwner | QFile::ReadUser |
                                                        QFile::WriteUser | QFile::ExeUser));
    const QString anotherBuild = AnotherBuild();
    const struct
    {
        const char* Name;
        QString Program;
        QString BindAt;
        QString Runtime;
        bool OwnPids;
        bool FirstStopped;
    } ways[] = {
        {"the program's own path", kBinaryDir + u"/lg"_s, {}, {}, false, false},
        {"its folder bound at a second place", bound + u"/lg"_s, bound, {}, false, false},
        {"a link to it", link, {}, {}, false, false},
        {"a copy of its folder", ProgramFolderWithout({}), {}, {}, false, false},
        {"another build of it", anotherBuild, {}, {}, false, false},
        {"another build of it in another runtime folder",
         anotherBuild,
         {},
         otherRuntime,
         false,
         false},
        {"in a process namespace of its own", kBinaryDir + u"/lg"_s, {}, {}, true, false},
        {"the first stopped", kBinaryDir + u"/lg"_s, {}, {}, false, true},
        {"the first stopped, another build through the overlay", anotherBuild, {}, {}, false, true},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.Name);
        for (const bool overlayFirst : {false, true}) {
            SCOPED_TRACE(overlayFirst ? "the copy through the overlay first" : "that copy second");
            const auto throughOverlay = [&] {
                return StartThroughOverlay(way.Program, way.BindAt, way.Runtime, way.OwnPids);
            };
            auto first = overlayFirst ? throughOverlay() : Start();
            const QString server = AnsweringServer(*first);
            ASSERT_FALSE(server.isEmpty());
            const QMap<QString, QByteArray> before = FilesUnder(DataFolder());
            if (way.FirstStopped) {
                ASSERT_EQ(::kill(pid_t(first->processId()), SIGSTOP), 0);
            }
            auto second = overlayFirst ? Start() : throughOverlay();
            if (way.FirstStopped) {
                const QByteArray errors = ErrorsUntil(*second, "tylko do odczytu");
                EXPECT_TRUE(
                    errors.contains("(proces nr " + QByteArray::number(first->processId()) + ")"))
                    << errors.toStdString();
                QThread::msleep(300);
                EXPECT_EQ(second->state(), QProcess::Running);
                second->terminate();
                second->waitForFinished(10000);
                ::kill(pid_t(first->processId()), SIGCONT);
            } else {
                ASSERT_TRUE(second->waitForFinished(20000));
                EXPECT_EQ(second->exitCode(), 0);
                EXPECT_FALSE(second->readAllStandardError().contains("Ledgerline:"));
            }
            EXPECT_EQ(Changed(before, FilesUnder(DataFolder())), QStringList());
            Close(*first, server);
            EXPECT_FALSE(first->readAllStandardError().contains("Ledgerline:"));
        }
    }
}

// The company the mode file chose is the one opened or none: where its folder cannot be opened,
// the start names it and why and, asked whether to choose another (No by default, as a start
// without a screen answers), ends; no other company is opened, its files and the place a link
// points to stay as they were. Mode 000 does not stop root, so as root the faults module makes
// the folder refuse its opens as it refuses a user.
TEST_F(LgDataFolder, AChosenCompanyThatCannotBeOpenedIsToldAndNoOtherIsOpened)
{
    const QString outside = FHome.filePath(u"elsewhere"_s);
    const struct
    {
        const char* Name;
        const char* Why;
    } cases[] = {
        {"mode 000", "folderu nie można otworzyć"},
        {"FIFO", "potok nazwany (FIFO), a nie folder"},
        {"link out", "poza folderem danych programu"},
        {"missing", "folder nie istnieje"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        ASSERT_TRUE(QDir(DataFolder()).removeRecursively());
        ASSERT_TRUE(QDir(outside).removeRecursively());
        const auto write = [](const QString& path, const QByteArray& bytes) {
            ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            ASSERT_EQ(file.write(bytes), bytes.size());
        };
        write(Data(u"multistorage.info"_s), "[INFO]\r\nMode=2\r\nSelectedItem=002\r\n");
        write(Data(u"001/info"_s), "[INFO]\r\nDescription=Pierwsza\r\n");
        write(Data(u"001/lg.ini"_s), "[GENERAL]\r\nView=1\r\n");
        write(outside + u"/info"_s, "[INFO]\r\nDescription=Obca\r\n");
        write(outside + u"/lg.ini"_s, "[GENERAL]\r\nView=1\r\n");
        const QString chosen = Data(u"002"_s);
        const QByteArray native = QFile::encodeName(chosen);
        QList<std::pair<QString, QString>> faults;
        if (c.Name == std::string("mode 000")) {
            write(chosen + u"/info"_s, "[INFO]\r\nDescription=Druga\r\n");
            ASSERT_EQ(::chmod(native.constData(), 0), 0);
            if (::geteuid() == 0)
                faults = {{QString::fromLatin1(kNoAccessFolderVariable), chosen},
                          {u"LD_PRELOAD"_s, kBinaryDir + u"/filesystem_faults.so"_s},
                          {u"ASAN_OPTIONS"_s,
                           qEnvironmentVariable("ASAN_OPTIONS") + u":verify_asan_link_order=0"_s}};
        } else if (c.Name == std::string("FIFO")) {
            ASSERT_EQ(::mkfifo(native.constData(), 0600), 0);
        } else if (c.Name == std::string("link out")) {
            ASSERT_TRUE(QFile::link(outside, chosen));
        }
        const QMap<QString, QByteArray> before = FilesUnder(DataFolder());
        const QMap<QString, QByteArray> elsewhere = FilesUnder(outside);

        auto lg = Start(kBinaryDir + u"/lg"_s, {}, faults);
        const bool ended = lg->waitForFinished(20000);
        if (!ended) {
            lg->kill();
            lg->waitForFinished(10000);
        }
        ::chmod(native.constData(), 0700);
        EXPECT_TRUE(ended) << "another company was opened";
        EXPECT_EQ(lg->exitCode(), 0);
        const QString errors = QString::fromUtf8(lg->readAllStandardError());
        EXPECT_TRUE(errors.contains(u"(folder "_s + chosen + u")"_s)) << errors.toStdString();
        EXPECT_TRUE(errors.contains(QString::fromUtf8(c.Why))) << errors.toStdString();
        EXPECT_TRUE(errors.contains(u"Czy wybrać firmę"_s)) << errors.toStdString();
        // Every start's look for a stopped copy locks each company's set (its "lg.lock").
        const QStringList changed = Changed(before, FilesUnder(DataFolder()))
                                        .filter(QRegularExpression(u"(^|/)(?!lg\\.lock$)[^/]+$"_s));
        EXPECT_EQ(changed, QStringList());
        EXPECT_EQ(Changed(elsewhere, FilesUnder(outside)), QStringList());
    }
}

// The close's backup goes into the company's own backup folder only: under its name a link (to a
// folder outside), a pipe or a file is named with why, and nothing is written through it or put
// in its place; the data itself is saved.
TEST_F(LgDataFolder, TheCloseWritesNoBackupThroughWhatIsNoOwnBackupFolder)
{
    const QString outside = FHome.filePath(u"elsewhere"_s);
    const QString backups = Data(u"Autobackup"_s);
    const QByteArray native = QFile::encodeName(backups);
    const struct
    {
        const char* Name;
        const char* Why;
    } cases[] = {
        {"link out", "dowiązanie symboliczne, a nie folder"},
        {"FIFO", "potok nazwany (FIFO), a nie folder"},
        {"a file", "plik, a nie folder"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        ASSERT_TRUE(QDir(DataFolder()).removeRecursively());
        ASSERT_TRUE(QDir(outside).removeRecursively());
        ASSERT_TRUE(QDir().mkpath(outside));
        SaveACompany();
        ASSERT_TRUE(QDir(backups).removeRecursively());
        if (c.Name == std::string("link out")) {
            ASSERT_TRUE(QFile::link(outside, backups));
        } else if (c.Name == std::string("FIFO")) {
            ASSERT_EQ(::mkfifo(native.constData(), 0600), 0);
        } else {
            QFile file(backups);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        auto lg = Start();
        ASSERT_TRUE(WaitRunning(*lg));
        Close(*lg);
        const QString errors = QString::fromUtf8(lg->readAllStandardError());
        EXPECT_TRUE(errors.contains(backups)) << errors.toStdString();
        EXPECT_TRUE(errors.contains(QString::fromUtf8(c.Why))) << errors.toStdString();
        EXPECT_EQ(QDir(outside).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                  QStringList());
        EXPECT_FALSE(QFileInfo(backups).isDir() && !QFileInfo(backups).isSymLink())
            << "put in place of what stood there";
        EXPECT_GT(QFileInfo(Data(u"lg.dat"_s)).size(), 0);
    }
}

} // namespace
