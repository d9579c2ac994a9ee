// What the real lg does with its data folder while it runs and when it starts: a folder put in
// the place of the one a copy holds, what stopped writes left there.
#include "LgProcess.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QMap>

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
// of the folder does, nor anything in its sub-folders.
TEST_F(LgDataFolder, TheStartRemovesStaleTemporariesOfTheDataSetAlone)
{
    const struct
    {
        const char16_t* Name;
        bool Removed;
    } entries[] = {
        {u".lg.dat.Ab12Cd", true},    {u".lg.jnl.q9W8e7", true},
        {u".lg.ini.ZZZZZZ", true},    {u".lg.dat.Ab12C", false},
        {u"lg.dat.Ab12Cd", false},    {u".notes.txt.Ab12Cd", false},
        {u".lg.jnl.Ab12Cd.x", false}, {u"Autobackup/.lg.dat.Ab12Cd", false},
    };
    for (const auto& entry : entries) {
        const QString path = Data(QString::fromUtf16(entry.Name));
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("left by a stopped write");
    }
    auto lg = Start();
    ASSERT_TRUE(WaitRunning(*lg));
    for (const auto& entry : entries)
        EXPECT_EQ(QFileInfo::exists(Data(QString::fromUtf16(entry.Name))), !entry.Removed)
            << QString::fromUtf16(entry.Name).toStdString();
    Close(*lg);
}

} // namespace
