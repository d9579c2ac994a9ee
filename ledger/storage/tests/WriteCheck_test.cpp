// The check a store asks before it writes its data file or journal.
#include "DataJournal.h"
#include "Exception.h"
#include "StorageTestSupport.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace Dbstorage;

namespace {

constexpr int kBookClass = 21;

QByteArray Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// While the check refuses (another copy took the data set), neither a commit nor a compaction
// writes the data file or its journal, and a copy for a backup is made from memory all the same;
// the edits stay pending and go into the journal once writing is allowed again.
TEST(StoreWriteCheck, ARefusedWriteLeavesTheDataFileAndItsJournalAsTheyAre)
{
    UseLedgerFactory();
    QTemporaryDir dir;
    const QString path = dir.filePath(u"lg.dat"_s);
    TLgDBStorage store;
    store.SaveDataFile(path);
    store.LoadDataFile(path);
    store.AttachJournal(path);
    StoreBook(store, 2030, {{1, 1, 100}});
    store.CommitChanges();
    const QByteArray data = Bytes(path);
    const QByteArray journal = Bytes(TDataJournal::PathFor(path));
    ASSERT_FALSE(journal.isEmpty());
    bool refused = true;
    store.BeforeWrite = [&refused] {
        if (refused)
            throw EInOutError(u"another copy writes"_s);
    };
    StoreBook(store, 2031, {{1, 1, 200}});
    EXPECT_THROW(store.CommitChanges(), EInOutError);
    EXPECT_THROW(store.Compact(), EInOutError);
    const QString copy = dir.filePath(u"copy.bck"_s);
    store.SaveCopyToFile(copy, false);
    EXPECT_EQ(Bytes(path), data);
    EXPECT_EQ(Bytes(TDataJournal::PathFor(path)), journal);
    TLgDBStorage copied;
    copied.LoadFromFile(copy);
    EXPECT_EQ(copied.FindContainer(kBookClass)->GetCount(),
              store.FindContainer(kBookClass)->GetCount());

    refused = false;
    store.CommitChanges();
    store.DetachJournal();
    TLgDBStorage reloaded;
    reloaded.LoadDataFile(path);
    reloaded.ReplayJournal(path, true);
    EXPECT_EQ(reloaded.FindContainer(kBookClass)->GetCount(),
              store.FindContainer(kBookClass)->GetCount());
}

} // namespace
