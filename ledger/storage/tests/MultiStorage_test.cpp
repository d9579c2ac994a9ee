/*
 * Checks how the program finds its company folders, picks the one to work in, and copies data
 * files between a company and the single-mode folder. Most tests lay out files in a temporary
 * folder, run `Load`, `Scan` or a copy function, and then inspect both the storage object and the
 * disk. Copies go through temporaries listed in a `.datasetcopy` journal, so several tests plant
 * half-finished states by hand and check what is completed, removed or left alone. The lock test
 * uses a second process, and the last test checks the default locations.
 */
#include "DataSetFiles.h"
#include "FileSystemFaults.h"
#include "MultiStorage.h"
#include "TempDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

// Gives each test its own folder and a storage that works only inside it.
class MultiStorageTest : public testing::Test
{
protected:
    // The single-mode data and the company folders share one root, so `lg.dat` lies beside `001/`,
    // and `../victim` seen from a company folder is a file the tests can watch.
    MultiStorageTest()
    {
        Storage.InfoFilePath = Dir.File(u"multistorage.info"_s);
        Storage.SingleModeFolder = Dir.Path();
        Storage.CompaniesFolder = Dir.Path();
        RegisterLedgerDataSet(Storage);
    }
    // Writes the info file that makes a folder count as a company. The description is stored as
    // UTF-8, and without one the key is still there with nothing after it.
    void Company(const QString& name, const QString& description = {})
    {
        Dir.Write(name + u"/info"_s, "[INFO]\r\nDescription=" + description.toUtf8() + "\r\n");
    }
    // Keeps the storage's own order, so the expectations check sorting as well as content.
    QStringList Names() const
    {
        QStringList names;
        for (int i = 0; i < Storage.GetCount(); ++i)
            names.append(Storage.GetItem(i)->Name);
        return names;
    }
    // Declared before Storage, so the folder is still there when Storage is destroyed.
    TempDir Dir;
    TMultiStorage Storage;
};

TEST_F(MultiStorageTest, OnlyThreeDigitFoldersWithInfoAreCompanies)
{
    // All five get an info file, so only the name can rule one out: "12" is too short, "0012" too
    // long, and "01a" has a letter.
    for (const char* name : {"001", "003", "12", "0012", "01a"})
        Company(QString::fromLatin1(name), u"Firma Łódź"_s);
    // The opposite case: a good name, but no info file.
    QDir(Dir.Path()).mkdir(u"005"_s);
    Storage.Load();
    EXPECT_EQ(Names(), (QStringList{u"001"_s, u"003"_s}));
    EXPECT_EQ(Storage.GetItem(0)->Description, u"Firma Łódź"_s);
    EXPECT_EQ(Storage.Mode, TMultiStorageMode::Single) << "no mode file";
    // In single mode the data folder is the root itself, even though companies were found.
    EXPECT_EQ(Storage.GetDataFolder(), Dir.Path() + u'/');
}

TEST_F(MultiStorageTest, ModeFileSelectsTheNamedCompanyOnly)
{
    Company(u"001"_s);
    Company(u"003"_s);
    // Mode 2 is the multiple mode. The chosen 004 does not exist, while 001 and 003 could wrongly
    // stand in for it.
    Dir.Write(u"multistorage.info"_s, "[INFO]\r\nMode=2\r\nSelectedItem=004\r\n");
    Storage.Load();
    EXPECT_EQ(Storage.Mode, TMultiStorageMode::Multiple);
    EXPECT_EQ(Storage.SelectedItem, nullptr) << "no other company in place of the chosen one";
    EXPECT_EQ(Storage.RefusedSelection.Folder, Dir.File(u"004"_s));
    EXPECT_EQ(Storage.RefusedSelection.Why, u"folder nie istnieje"_s);
    // No folder at all is given, so a caller cannot open other data in place of the refused
    // company.
    EXPECT_TRUE(Storage.GetDataFolder().isEmpty());
    // Without a SelectedItem key nothing was chosen, so taking the first company is allowed here.
    // The refusal left by the load before must also be cleared.
    Dir.Write(u"multistorage.info"_s, "[INFO]\r\nMode=2\r\n");
    Storage.Load();
    ASSERT_NE(Storage.SelectedItem, nullptr) << "none chosen: the first";
    EXPECT_EQ(Storage.SelectedItem->Name, u"001"_s);
    EXPECT_TRUE(Storage.RefusedSelection.Folder.isEmpty());
    // An unknown mode number falls back to single, but the selection is still read and kept for a
    // later change of mode.
    Dir.Write(u"multistorage.info"_s, "[INFO]\r\nMode=7\r\nSelectedItem=003\r\n");
    Storage.Load();
    EXPECT_EQ(Storage.Mode, TMultiStorageMode::Single);
    EXPECT_EQ(Storage.SelectedItem->Name, u"003"_s);
    // The data folder is worked out from the current mode and selection, so setting Mode is enough
    // to move it, with no new load.
    Storage.Mode = TMultiStorageMode::Multiple;
    EXPECT_EQ(Storage.GetDataFolder(), Dir.Path() + u"/003/"_s);
    ASSERT_TRUE(Storage.Save(false));
    // A second object given only the paths shows that mode and selection really went through the
    // file.
    TMultiStorage again;
    again.InfoFilePath = Storage.InfoFilePath;
    again.CompaniesFolder = Storage.CompaniesFolder;
    again.Load();
    EXPECT_EQ(again.Mode, TMultiStorageMode::Multiple);
    EXPECT_EQ(again.SelectedItem->Name, u"003"_s);
    // Multiple mode without a selection has no data folder; it does not fall back to the root.
    again.SelectedItem = nullptr;
    EXPECT_TRUE(again.GetDataFolder().isEmpty());
}

// A chosen company folder that cannot be worked in is named with why and never replaced by
// another; none of them is listed. A link within the data folder is the user's own folder.
// Mode 000 does not stop root: as root the faults make the folder refuse its opens.
TEST_F(MultiStorageTest, AChosenCompanyFolderThatCannotBeOpenedIsRefusedWithWhy)
{
    // The folder outside has a proper info file, so a link to it can only be refused for where it
    // leads.
    TempDir outside;
    outside.Write(u"info"_s, "[INFO]\r\nDescription=Obca\r\n");
    // Make builds the state of folder 002 for one case, and Why is a part of the expected message.
    // An ASSERT inside a lambda leaves only that lambda, not the test.
    const struct
    {
        const char* Name;
        std::function<void(const QString&)> Make;
        const char* Why; // empty: opened
    } cases[] = {
        {"mode 000",
         [&](const QString& folder) {
             Company(u"002"_s);
             ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0), 0);
         },
         "folderu nie można otworzyć"},
        {"FIFO",
         [](const QString& folder) {
             ASSERT_EQ(::mkfifo(QFile::encodeName(folder).constData(), 0600), 0);
         },
         "pod tą nazwą jest potok nazwany (FIFO), a nie folder"},
        {"a file", [&](const QString&) { Dir.Write(u"002"_s, "x"); },
         "pod tą nazwą jest plik, a nie folder"},
        {"link out",
         [&](const QString& folder) { ASSERT_TRUE(QFile::link(outside.Path(), folder)); },
         "poza folderem danych programu"},
        {"link to nowhere",
         [&](const QString& folder) { ASSERT_TRUE(QFile::link(Dir.File(u"none"_s), folder)); },
         "do miejsca, którego nie ma"},
        {"without info", [](const QString& folder) { ASSERT_TRUE(QDir().mkpath(folder)); },
         "pliku „info” z opisem firmy nie można odczytać: nie ma go"},
        {"missing", [](const QString&) {}, "folder nie istnieje"},
        {"link within",
         [&](const QString& folder) {
             // "inner" is no three-digit name, so this folder can be reached as a company only
             // through the link 002.
             Company(u"inner"_s);
             ASSERT_TRUE(QFile::link(Dir.File(u"inner"_s), folder));
         },
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // The cases leave files, links and pipes under the same name, so each starts from an empty
        // root. The removal takes the root too, hence the `mkpath`.
        QDir(Dir.Path()).removeRecursively();
        QDir().mkpath(Dir.Path());
        // A healthy company is always present; falling back to it would show up as a selection.
        Company(u"001"_s);
        const QString folder = Dir.File(u"002"_s);
        c.Make(folder);
        Dir.Write(u"multistorage.info"_s, "[INFO]\r\nMode=2\r\nSelectedItem=002\r\n");
        // Held until the end of the iteration so that the fault is active during Load. In the
        // other cases the optional stays empty and the environment is untouched.
        const std::optional<ScopedEnv> fault =
            ::geteuid() == 0 && std::string(c.Name) == "mode 000"
                ? std::make_optional<ScopedEnv>(kNoAccessFolderVariable, QFile::encodeName(folder))
                : std::nullopt;
        // The mode is restored right after loading, or the next iteration could not clear the
        // folder.
        Storage.Load();
        ::chmod(QFile::encodeName(folder).constData(), 0700);
        if (!*c.Why) {
            ASSERT_NE(Storage.SelectedItem, nullptr);
            EXPECT_EQ(Storage.SelectedItem->Name, u"002"_s);
            EXPECT_TRUE(Storage.RefusedSelection.Folder.isEmpty());
            continue;
        }
        EXPECT_EQ(Storage.SelectedItem, nullptr);
        // A refused company must not switch the program to the single-mode data either.
        EXPECT_EQ(Storage.Mode, TMultiStorageMode::Multiple);
        EXPECT_EQ(Names(), QStringList{u"001"_s});
        EXPECT_EQ(Storage.RefusedSelection.Folder, folder);
        EXPECT_TRUE(Storage.RefusedSelection.Why.contains(QString::fromUtf8(c.Why)))
            << Storage.RefusedSelection.Why.toStdString();
    }
}

TEST_F(MultiStorageTest, NewNumbersSkipListedAndExistingFolders)
{
    Company(u"001"_s);
    Company(u"002"_s);
    Company(u"004"_s);
    Storage.Scan();
    TMultiStorageItem* item = Storage.NewItem();
    ASSERT_NE(item, nullptr);
    // The lowest free number is taken, which is the gap at 003 and not 005 after the last.
    EXPECT_EQ(item->Name, u"003"_s);
    EXPECT_EQ(Names().last(), u"003"_s);
    // Deleting removes only the info file; the number stays taken by its folder.
    ASSERT_TRUE(Storage.FindItemByName(u"002"_s)->Delete());
    EXPECT_TRUE(QFileInfo::exists(Dir.File(u"002"_s)));
    // The rescan lists only what is on disk: 002 has lost its info file, and the new 003 was never
    // saved.
    Storage.Scan();
    EXPECT_EQ(Names(), (QStringList{u"001"_s, u"004"_s}));
    // 002 is not listed any more but its folder still exists, so it is passed over. The unsaved
    // 003 left no folder, so its number is free again.
    EXPECT_EQ(Storage.NewItem()->Name, u"003"_s);
    item = Storage.FindItemByName(u"003"_s);
    item->Description = u"Nowa"_s;
    ASSERT_TRUE(item->SaveInfo());
    // Company data is private: neither the folder nor the info file may be readable by group or
    // others.
    EXPECT_EQ(QFileInfo(Dir.File(u"003"_s)).permissions() & (QFile::ReadGroup | QFile::ReadOther),
              0);
    EXPECT_EQ(QFileInfo(Dir.File(u"003/info"_s)).permissions() &
                  (QFile::ReadGroup | QFile::ReadOther),
              0);
    // The description is matched without regard to case.
    EXPECT_EQ(Storage.FindItemByDescription(u"NOWA"_s), item);
}

TEST_F(MultiStorageTest, CopiesReplaceTheFilesAndRenewTheFolders)
{
    Company(u"001"_s);
    Storage.Scan();
    TMultiStorageItem& item = *Storage.GetItem(0);
    // The root has `lg.dat` and `lg.ini` but no `remote.ini`, which only the company has. That
    // file shows how each kind of copy treats a file missing at the source.
    Dir.Write(u"lg.dat"_s, "single data");
    Dir.Write(u"lg.ini"_s, "single ini");
    Dir.Write(u"001/remote.ini"_s, "company remote");
    Dir.Write(u"001/Autobackup/old.bck"_s, "old");
    Dir.Write(u"001/Remote/Ftp/x"_s, "x");
    ASSERT_TRUE(item.ImportFromSingle());
    EXPECT_EQ(Dir.Read(u"001/lg.dat"_s), "single data");
    EXPECT_EQ(Dir.Read(u"001/remote.ini"_s), "company remote") << "missing at the source: kept";
    EXPECT_EQ(QFileInfo(Dir.File(u"001/lg.dat"_s)).permissions() &
                  (QFile::ReadGroup | QFile::ReadOther),
              0);
    const QStringList folders =
        QDir(Dir.File(u"001"_s)).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    // The sub-folders are rebuilt as a fixed set: the old backup is gone, and folders that did not
    // exist before are created, down to the deepest level.
    EXPECT_EQ(folders.size(), 4) << folders.join(u',').toStdString();
    EXPECT_TRUE(QDir(Dir.File(u"001/Autobackup"_s)).isEmpty());
    EXPECT_TRUE(QFileInfo(Dir.File(u"001/Remote/GoogleDrive/Errors/REST"_s)).isDir());
    // The same missing `remote.ini` is handled the other way here: the import kept the company's
    // file, while this copy empties it so that the target matches the source.
    ASSERT_TRUE(item.CopyFilesLocked(Dir.Path(), Dir.File(u"001"_s)));
    EXPECT_EQ(Dir.Read(u"001/remote.ini"_s), "") << "missing at the source: emptied";
}

// Without a commit only what a copy of this user staged goes: its mark in the name, a regular
// file of one link, this user's. A committed copy is finished, its temporary named as this
// version or an earlier one named it.
TEST_F(MultiStorageTest, AnInterruptedCopyIsFinishedOrDropped)
{
    QDir(Dir.Path()).mkdir(u"001"_s);
    Dir.Write(u"001/lg.dat"_s, "old");
    // A removable name is a dot, a file of the set, `.copying-` and exactly six letters or digits.
    // "Ab12C" has five, "Ab-2Cd" has a dash, and a bare `.copying` has no mark at all. "Other1" is
    // well formed and stays only because of its owner.
    const struct
    {
        const char* Name;
        bool Removed;
    } left[] = {
        {".lg.dat.copying-Ab12Cd", true}, {".remote.ini.copying-09azAZ", true},
        {".lg.dat.copying", false},       {".lg.ini.copying", false},
        {".lg.dat.copying-Ab12C", false}, {".lg.dat.copying-Ab-2Cd", false},
        {".notes.copying-Ab12Cd", false}, {".lg.ini.copying-Other1", false},
    };
    for (const auto& entry : left)
        Dir.Write(u"001/"_s + QString::fromLatin1(entry.Name), entry.Name);
    // Another user's file under a copy's name.
    ASSERT_EQ(::chown(QFile::encodeName(Dir.File(u"001/.lg.ini.copying-Other1"_s)).constData(),
                      65534, 65534),
              0);
    // There is no `.datasetcopy` yet, and that journal is what makes a copy committed.
    CompletePendingCopy(Dir.File(u"001"_s), Storage.DataFileNames);
    EXPECT_EQ(Dir.Read(u"001/lg.dat"_s), "old") << "not committed";
    for (const auto& entry : left) {
        SCOPED_TRACE(entry.Name);
        EXPECT_EQ(QFileInfo::exists(Dir.File(u"001/"_s + QString::fromLatin1(entry.Name))),
                  !entry.Removed);
    }
    // The bare `.copying` name, left alone above, is accepted once a journal names it.
    for (const char* staged : {".lg.dat.copying-Qw12Er", ".lg.dat.copying"}) {
        SCOPED_TRACE(staged);
        Dir.Write(u"001/lg.dat"_s, "old");
        Dir.Write(u"001/"_s + QString::fromLatin1(staged), "new");
        // A journal line is the temporary's name, a tab, the target's name and a newline.
        // Finishing the copy renames the one to the other and then removes the journal, so it is
        // not done twice.
        Dir.Write(u"001/.datasetcopy"_s, QByteArray(staged) + "\tlg.dat\n");
        CompletePendingCopy(Dir.File(u"001"_s), Storage.DataFileNames);
        EXPECT_EQ(Dir.Read(u"001/lg.dat"_s), "new") << "committed";
        EXPECT_FALSE(QFileInfo::exists(Dir.File(u"001/.datasetcopy"_s)));
    }
}

// Writes the set's files replace by a temporary beside each; a stop leaves the temporary. Only
// those of the set's own files that carry the replacing write's mark go, and only a file no
// other name links to: names of the user's that merely look alike stay.
TEST_F(MultiStorageTest, StaleTemporariesOfTheSetsFilesAreRemoved)
{
    const struct
    {
        const char* Name;
        bool Removed;
    } entries[] = {
        {".lg.dat.lgtmp-Ab12Cd", true},
        {".lg.jnl.lgtmp-q9W8e7", true},
        {".lg.ini.lgtmp-ZZZZZZ", true},
        {".remote.ini.lgtmp-a1b2c3", true},
        {".lg.dat.lgtmp-Ab12C", false},
        {".lg.dat.lgtmp-Ab12Cde", false},
        {".lg.dat.lgtmp-Ab-2Cd", false},
        {"lg.dat.lgtmp-Ab12Cd", false},
        {".notes.txt.lgtmp-Ab12Cd", false},
        {".lg.dat.copying", false},
        {"lg.dat", false},
        {".lg.datlgtmp-Ab12Cd", false},
        {".lg.dat.backup", false},
        {".lg.dat.kopia1", false},
        {".lg.ini.stare1", false},
        {".lg.jnl.202603", false},
        {".lg.dat.Ab12Cd", false},
    };
    // Each file contains its own name, which is how the last line of the test knows that `lg.dat`
    // was not touched.
    for (const auto& entry : entries)
        Dir.Write(u"001/"_s + QString::fromLatin1(entry.Name), entry.Name);
    // The name fits the pattern, but it is a symbolic link and not a regular file.
    ASSERT_TRUE(QFile::link(Dir.File(u"001/lg.dat"_s), Dir.File(u"001/.lg.jnl.lgtmp-Link01"_s)));
    Dir.Write(u"001/notes.txt"_s, "the user's");
    // A hard link gives the file a second name, so it is no longer a file of one link.
    ASSERT_EQ(::link(QFile::encodeName(Dir.File(u"001/notes.txt"_s)).constData(),
                     QFile::encodeName(Dir.File(u"001/.lg.dat.lgtmp-Hard01"_s)).constData()),
              0);
    // Another user's file under a marked name is not ours to remove.
    Dir.Write(u"001/.lg.ini.lgtmp-Other1"_s, "another user's");
    ASSERT_EQ(::chown(QFile::encodeName(Dir.File(u"001/.lg.ini.lgtmp-Other1"_s)).constData(), 65534,
                      65534),
              0);
    const QStringList removed = RemoveStaleTemporaries(Dir.File(u"001"_s), Storage.DataFileNames);
    for (const auto& entry : entries) {
        SCOPED_TRACE(entry.Name);
        const QString name = QString::fromLatin1(entry.Name);
        EXPECT_EQ(QFileInfo::exists(Dir.File(u"001/"_s + name)), !entry.Removed);
        // The returned names must agree with the disk both ways: what went is reported, and what
        // stayed is not.
        EXPECT_EQ(removed.contains(name), entry.Removed);
    }
    // Asks about the link itself; an existence check would follow it to `lg.dat`.
    EXPECT_TRUE(QFileInfo(Dir.File(u"001/.lg.jnl.lgtmp-Link01"_s)).isSymLink());
    EXPECT_EQ(Dir.Read(u"001/.lg.dat.lgtmp-Hard01"_s), "the user's");
    EXPECT_EQ(Dir.Read(u"001/.lg.ini.lgtmp-Other1"_s), "another user's");
    EXPECT_EQ(Dir.Read(u"001/lg.dat"_s), "lg.dat");
}

// The journal comes from disk: an entry naming anything but a file of the set and that file's
// own temporary is refused, reported and renames nothing; a good entry beside it is done.
TEST_F(MultiStorageTest, CopyJournalEntriesOutsideTheSetAreRefused)
{
    const char* const hostile[] = {
        ".lg.ini.copying\t../victim",     // a target outside the set's folder
        "../victim\tlg.ini",              // a temporary outside it
        ".lg.ini.copying\t/tmp/victim",   // an absolute target
        ".lg.ini.copying\tsub/lg.ini",    // a target in a sub-folder
        ".notes.copying\tnotes",          // no file of the set
        ".lg.ini.copying\tlg.dat",        // another file's temporary
        ".lg.ini.copying",                // no target
        ".lg.ini.copying\tlg.ini\textra", // more than one target
    };
    Company(u"001"_s);
    for (const char* entry : hostile) {
        SCOPED_TRACE(entry);
        // Finishing a copy uses up the temporary and the journal, so each round writes everything
        // anew.
        Dir.Write(u"victim"_s, "victim");
        Dir.Write(u"001/lg.dat"_s, "old");
        Dir.Write(u"001/.lg.dat.copying"_s, "new");
        Dir.Write(u"001/.lg.ini.copying"_s, "hostile");
        Dir.Write(u"001/.notes.copying"_s, "hostile");
        // The good entry and the hostile one share a journal, so refusing the second must not undo
        // or block the first.
        Dir.Write(u"001/.datasetcopy"_s, ".lg.dat.copying\tlg.dat\n" + QByteArray(entry) + "\n");
        // Emptied by hand so that the comparison below sees only this round's entry.
        Storage.RefusedCopyEntries.clear();
        Storage.Load();
        // A report is the journal's path, a colon and a space, then the entry as it was written,
        // with its tabs but without the newline.
        EXPECT_EQ(Storage.RefusedCopyEntries, QStringList{Dir.File(u"001/.datasetcopy"_s) +
                                                          u": "_s + QString::fromUtf8(entry)});
        EXPECT_EQ(Dir.Read(u"001/lg.dat"_s), "new") << "the good entry is done";
        EXPECT_EQ(Dir.Read(u"victim"_s), "victim");
        // This also covers the entry with an extra field: its first two names are a proper pair,
        // yet the whole line is refused.
        EXPECT_FALSE(QFileInfo::exists(Dir.File(u"001/lg.ini"_s)));
        EXPECT_FALSE(QFileInfo::exists(Dir.File(u"001/notes"_s)));
        EXPECT_FALSE(QFileInfo::exists(Dir.File(u"001/.datasetcopy"_s)));
    }
    // Names handed straight to the copy function are held to the same rule as those read from a
    // journal, including ".." and an empty name.
    for (const QString& name : {u"../victim"_s, u"sub/lg.dat"_s, u".."_s, u""_s})
        EXPECT_FALSE(CopyDataSetFiles(Dir.File(u"001"_s), Dir.Path(), {name}, true))
            << name.toStdString();
    EXPECT_EQ(Dir.Read(u"victim"_s), "victim");
}

TEST_F(MultiStorageTest, ADataSetInUseByAnotherProgramIsNotCopiedOver)
{
    Company(u"001"_s);
    Storage.Scan();
    Dir.Write(u"001/lg.dat"_s, "company");
    Dir.Write(u"lg.dat"_s, "single");
    // The pipe tells the parent when the child has tried the lock. Without it the parent could get
    // there first and find the folder free.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Held for as long as the child lives: it sleeps in `pause` until the parent kills it, so
        // the lock ends with the process.
        const DataSetLock lock(Dir.File(u"001"_s));
        const char flag = lock.IsLocked() ? '1' : '0';
        (void)!::write(ready[1], &flag, 1);
        ::pause();
        ::_exit(0);
    }
    char flag = 0;
    // Blocks until the child has reported; '1' means that it holds the lock.
    ASSERT_EQ(::read(ready[0], &flag, 1), 1);
    ASSERT_EQ(flag, '1');
    {
        // The block ends this attempt before the import makes its own. Busy tells a lock held
        // elsewhere from one that failed for another reason.
        const DataSetLock lock(Dir.File(u"001"_s));
        EXPECT_FALSE(lock.IsLocked());
        EXPECT_TRUE(lock.IsBusy());
    }
    // The import must give up before writing anything, so the company's file keeps its content.
    EXPECT_FALSE(Storage.GetItem(0)->ImportFromSingle());
    EXPECT_EQ(Dir.Read(u"001/lg.dat"_s), "company");
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    ::close(ready[0]);
    ::close(ready[1]);
    // The child was killed and waited for, so its lock is surely gone and the same import now
    // succeeds.
    EXPECT_TRUE(Storage.GetItem(0)->ImportFromSingle());
    EXPECT_EQ(Dir.Read(u"001/lg.dat"_s), "single");
}

TEST(MultiStorageLocations, EverythingLivesInTheProgramsDataFolder)
{
    // Must come before the default locations are worked out, so that they fall under a temporary
    // home and not the real one.
    const ScopedXdgHome home;
    TMultiStorage storage;
    storage.SetDefaultLocations();
    const QString folder = home.DataHome() + u"/Varsona Ledgerline"_s;
    EXPECT_EQ(storage.SingleModeFolder, folder);
    EXPECT_EQ(storage.CompaniesFolder, folder);
    EXPECT_EQ(storage.InfoFilePath, folder + u"/multistorage.info"_s);
    EXPECT_EQ(QFileInfo(folder).permissions() &
                  (QFile::ReadGroup | QFile::ReadOther | QFile::ExeOther),
              0);
    storage.Load();
    // A first start has no mode file, which means single mode and the program's own folder.
    EXPECT_EQ(storage.GetDataFolder(), folder + u'/');
}
