// A data folder whose files are not all the user's own regular files: a link (to another
// company's data or to a device), a named pipe, or another user's file under the name of the data
// file, its journal or what a stopped replace leaves. The start never waits on one, never loads
// what a link points to, never puts a link in the data file's place, and names each such file.
#include "DataJournal.h"
#include "DataSetFiles.h"
#include "Exception.h"
#include "LgDBStorage.h"
#include "OwnFile.h"
#include "SpecialFiles.h"
#include "StorageTestSupport.h"
#include "TempDir.h"
#include "WholeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <array>
#include <fcntl.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace Dbstorage;

namespace {

constexpr int kBookClass = 21;
constexpr char16_t kLeftover[] = u".lg.dat.lgswap-Ab12Cd";

int Books(TLgDBStorage& store)
{
    return store.FindContainer(kBookClass)->GetCount();
}

// A company of books books saved in folder, with an edit in its journal.
void SaveCompany(const TempDir& folder, int books)
{
    TLgDBStorage store;
    for (int i = 0; i < books - 1; ++i)
        StoreBook(store, 2001 + i, {{1, 1, 100 + i}});
    const QString path = folder.File(u"lg.dat"_s);
    store.SaveDataFile(path);
    store.AttachJournal(path);
    StoreBook(store, 2000 + books, {{2, 1, 500}});
    store.CommitChanges();
    store.DetachJournal();
}

struct TStarted
{
    QString Told;
    bool ReadOnly = false;
    int Books = 0;
};

// What the start of a copy that writes does with the data folder, as the program's does: the
// data file and its journal loaded (or, without a data file, what a stopped replace left put
// back), the journal attached and, where the data opened for writing, an edit committed.
TStarted Start(const QString& path)
{
    TStarted started;
    TLgDBStorage store;
    try {
        TJournalReplay replay;
        if (QFileInfo::exists(path) || IsSymLink(path)) {
            store.LoadDataFile(path);
            replay = store.ReplayJournal(path, false);
        } else {
            replay = store.KeepJournalWithoutDataFile(path);
        }
        started.Told = replay.Message;
        started.ReadOnly = replay.OpenReadOnly;
    } catch (const EDataFileLoadError& e) {
        started.Told = e.Message() + u' ' + e.JournalMessage();
    }
    started.Books = Books(store);
    store.AttachJournal(path);
    if (!started.ReadOnly) {
        StoreBook(store, 2090, {{3, 1, 900}});
        try {
            store.CommitChanges();
            store.Compact();
        } catch (const Exception& e) {
            started.Told += u' ' + e.Message();
        }
    }
    store.DetachJournal();
    return started;
}

mode_t ModeOf(const QString& path)
{
    struct stat st
    {
    };
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode : 0;
}

} // namespace

// Each kind under each name of the data folder: the start ends its work (never waits), tells the
// file by its path and what it is, loads nothing of the other company's, and leaves the file as
// it was; no link takes the data file's place.
TEST(DataFolderFiles, WhatIsNoRegularFileOfTheUsersOwnIsNamedNeverReadNorPutInPlace)
{
    UseLedgerFactory();
    TempDir other;
    SaveCompany(other, 3);
    const QByteArray theirData = other.Read(u"lg.dat"_s);
    const QByteArray theirJournal = other.Read(u"lg.jnl"_s);
    for (const TSpecialFile kind : SpecialFileKinds()) {
        for (const QString& name : {u"lg.dat"_s, u"lg.jnl"_s, QString::fromUtf16(kLeftover)}) {
            SCOPED_TRACE(testing::Message()
                         << SpecialFileName(kind) << " as " << name.toStdString());
            TempDir ours;
            const QString path = ours.File(u"lg.dat"_s);
            const QString special = ours.File(name);
            if (name == u"lg.jnl"_s) {
                // One book in the data file, one in the journal the special file replaces.
                SaveCompany(ours, 2);
                ASSERT_TRUE(QFile::remove(special));
            }
            ASSERT_TRUE(MakeSpecialFile(
                kind, special, other.File(name == u"lg.jnl"_s ? u"lg.jnl"_s : u"lg.dat"_s)));
            const mode_t before = ModeOf(special);
            TStarted started;
            EXPECT_TRUE(RunsWithoutHang([&] { started = Start(path); }, {special}));
            EXPECT_TRUE(started.Told.contains(special)) << started.Told.toStdString();
            EXPECT_TRUE(started.Told.contains(SpecialFileWords(kind)))
                << started.Told.toStdString();
            EXPECT_NE(started.Books, 3) << "the other company's data loaded";
            if (name == u"lg.jnl"_s) {
                EXPECT_EQ(started.Books, 1);
                EXPECT_TRUE(started.ReadOnly);
            }
            EXPECT_EQ(ModeOf(special), before) << "left as it was";
            EXPECT_EQ(IsSymLink(path), name == u"lg.dat"_s && IsSymLink(special));
            if (name != u"lg.dat"_s) {
                EXPECT_FALSE(QFileInfo::exists(path) && QFileInfo(path).size() == theirData.size());
            }
            EXPECT_EQ(other.Read(u"lg.dat"_s), theirData);
            EXPECT_EQ(other.Read(u"lg.jnl"_s), theirJournal);
        }
    }
}

// A put-back from what a stopped replace left is the user's own regular file, the user's alone,
// whatever mode the file it came from had; a link among the leftovers, symbolic or hard (a file
// of another place under a leftover's name too), is named and stays a leftover, never the data
// file.
TEST(DataFolderFiles, APutBackIsTheCheckedRegularFileTheUsersAlone)
{
    UseLedgerFactory();
    const struct
    {
        const char* Name;
        TNotOwnFile Kind;
    } cases[] = {{"symbolic link", TNotOwnFile::Link}, {"hard link", TNotOwnFile::OtherNames}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TempDir other;
        SaveCompany(other, 3);
        TempDir ours;
        SaveCompany(ours, 2);
        const QString path = ours.File(u"lg.dat"_s);
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0644), 0);
        const QString left = ours.File(u".lg.dat.lgswap-Zz9Yy8"_s);
        ASSERT_EQ(
            ::rename(QFile::encodeName(path).constData(), QFile::encodeName(left).constData()), 0);
        const QString link = ours.File(QString::fromUtf16(kLeftover));
        const QString theirs = other.File(u"lg.dat"_s);
        if (c.Kind == TNotOwnFile::Link) {
            ASSERT_TRUE(MakeSpecialFile(TSpecialFile::LinkOut, link, theirs));
        } else {
            ASSERT_EQ(
                ::link(QFile::encodeName(theirs).constData(), QFile::encodeName(link).constData()),
                0);
        }
        const QByteArray theirBytes = other.Read(u"lg.dat"_s);
        // The link is the newer: by time alone it would be the one put back.
        ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(left).constData(),
                              std::array<timespec, 2>{timespec{1000, 0}, timespec{1000, 0}}.data(),
                              0),
                  0);
        TStarted started;
        EXPECT_TRUE(RunsWithoutHang([&] { started = Start(path); }, {}));
        EXPECT_EQ(started.Books, 2);
        EXPECT_FALSE(started.ReadOnly);
        EXPECT_TRUE(started.Told.contains(link) && started.Told.contains(NotOwnFileCause(c.Kind)))
            << started.Told.toStdString();
        EXPECT_TRUE(S_ISREG(ModeOf(path)));
        EXPECT_EQ(ModeOf(path) & 07777, 0600u);
        EXPECT_TRUE(IsSymLink(link) || QFileInfo(link).isFile());
        EXPECT_EQ(other.Read(u"lg.dat"_s), theirBytes);
        TLgDBStorage reloaded;
        reloaded.LoadDataFile(path);
        reloaded.ReplayJournal(path, true);
        EXPECT_EQ(Books(reloaded), 3) << "the put-back data and the edit committed after it";
    }
}

// A copy of a company's files takes only the user's own regular files: one that is no such file
// fails the copy (never waited on, never followed) and the destination stays as it was.
TEST(DataFolderFiles, ACopyOfTheSetsFilesTakesNoneButTheUsersOwnRegularFiles)
{
    UseLedgerFactory();
    TempDir other;
    SaveCompany(other, 3);
    for (const TSpecialFile kind : SpecialFileKinds()) {
        SCOPED_TRACE(SpecialFileName(kind));
        TempDir from;
        TempDir to;
        SaveCompany(from, 1);
        SaveCompany(to, 2);
        const QString special = from.File(u"lg.ini"_s);
        ASSERT_TRUE(MakeSpecialFile(kind, special, other.File(u"lg.dat"_s)));
        const QByteArray data = to.Read(u"lg.dat"_s);
        bool copied = true;
        EXPECT_TRUE(RunsWithoutHang(
            [&] {
                copied = CopyDataSetFiles(from.Path(), to.Path(),
                                          {u"lg.dat"_s, u"lg.jnl"_s, u"lg.ini"_s}, false);
            },
            {special}));
        EXPECT_FALSE(copied);
        EXPECT_EQ(to.Read(u"lg.dat"_s), data);
        EXPECT_FALSE(QFileInfo::exists(to.File(u"lg.ini"_s)));
    }
}
