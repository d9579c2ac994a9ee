// What the real lg does with its data folder while it runs and when it starts: a folder put in
// the place of the one a copy holds, what stopped writes left there.
#include "LgProcess.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QMap>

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
// says which and opens the data read-only; once that copy has ended, the folder opens as ever.
TEST_F(LgDataFolder, ACopyOnAFolderPutInPlaceOfAHeldOneOpensItReadOnly)
{
    SaveACompany();
    auto first = Start();
    ASSERT_TRUE(WaitRunning(*first));
    ReplaceTheDataFolder();
    const QMap<QString, QByteArray> copy = FilesUnder(DataFolder());

    auto second = Start();
    const QByteArray errors = ErrorsUntil(*second, "tylko do odczytu");
    EXPECT_TRUE(errors.contains("(proces nr " + QByteArray::number(first->processId()) + ")"))
        << errors.toStdString();
    QThread::msleep(300);
    EXPECT_EQ(second->state(), QProcess::Running);
    EXPECT_FALSE(QFileInfo::exists(Server())); // a read-only copy answers no one
    second->terminate();
    second->waitForFinished(10000);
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
