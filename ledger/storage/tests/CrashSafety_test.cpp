/*
 * Checks that saving a company and copying a data set survive the death of the process at a random
 * moment. Each trial forks a child that repeats the operation without end, kills it, and then
 * examines the files from the parent. Trials build on one another: the files one kill leaves are
 * what the next child starts from.
 */
#include "StorageTestSupport.h"

#include "DataSetFiles.h"
#include "MultiStorage.h"
#include "TempDir.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <random>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using namespace Dbstorage;

namespace {

constexpr int kTrials = 100;

// Runs work in a child process, kills it with SIGKILL after a random pause and reaps it.
template <typename Work> void KillDuring(std::mt19937& random, Work work)
{
    // The child works on its own copy of memory, so only files carry its results back. SIGKILL
    // cannot be caught, so no destructor or cleanup runs in it. What it had already written stays
    // with the system, so this stands for a process dying, not for a power cut.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        work();
        ::_exit(0);
    }
    ::usleep(std::uniform_int_distribution<useconds_t>(0, 20000)(random));
    ::kill(child, SIGKILL);
    // Waiting for the child's end ensures that nothing is still writing when the caller reads the
    // files.
    int status = 0;
    ::waitpid(child, &status, 0);
}

} // namespace

// A company saved again and again, killed at any moment: the file always loads, whole, as one
// of the saved states.
TEST(CrashSafety, ACompanyKilledWhileSavingAlwaysLoadsWhole)
{
    UseLedgerFactory();
    TempDir dir;
    const QString path = dir.File(u"lg.dat"_s);
    {
        TLgDBStorage store;
        StoreBook(store, 2024, {{1, 1, 100}, {2, 1, 200}, {3, 1, 300}});
        store.SaveToFile(path, false);
    }
    std::mt19937 random(20261217);
    int previousBooks = 1;
    for (int trial = 0; trial < kTrials; ++trial) {
        SCOPED_TRACE(trial);
        KillDuring(random, [&] {
            TLgDBStorage store;
            store.LoadDataFile(path);
            for (;;) {
                StoreBook(store, 2024, {{1, 1, 100}, {2, 1, 200}, {3, 1, 300}});
                store.SaveToFile(path, false);
            }
        });
        TLgDBStorage loaded;
        ASSERT_NO_THROW(loaded.LoadDataFile(path));
        const int books = loaded.FindContainer(21)->GetCount();
        // A kill before the child's first save leaves the count unchanged; a lower count would
        // mean that a finished save was lost.
        EXPECT_GE(books, previousBooks);
        // The counts must fit one another, so a state saved in part would show: 5 books need 60,
        // 15 and 15 objects.
        EXPECT_EQ(loaded.FindContainer(20)->GetCount(), 12 * books);
        EXPECT_EQ(loaded.FindContainer(18)->GetCount(), 3 * books);
        EXPECT_EQ(loaded.FindContainer(43)->GetCount(), 3 * books);
        previousBooks = books;
        ASSERT_FALSE(QFileInfo::exists(path + u"_bck"_s)) << "a save left a damaged file";
    }
}

// A data set copied again and again, killed at any moment: after the next start the
// destination holds every file of one copy, never a mix of two.
TEST(CrashSafety, ADataSetCopyKilledMidwayIsNeverMixed)
{
    TempDir dir;
    const QStringList names = {u"lg.dat"_s, u"lg.ini"_s, u"remote.ini"_s, u"legacy.dat"_s};
    const QString from = dir.Path() + u"/from"_s, to = dir.Path() + u"/to"_s;
    QDir().mkpath(from);
    QDir().mkpath(to);
    // Each file is its version number followed by 200000 x's, so its content tells both which copy
    // it belongs to and whether it is complete.
    const auto writeSet = [&](const QString& folder, int version) {
        for (const QString& name : names)
            dir.Write(QFileInfo(folder).fileName() + u'/' + name,
                      QByteArray::number(version) + QByteArray(200000, 'x'));
    };
    // Gives the destination a whole set even if the first child dies before finishing a copy.
    writeSet(to, 0);
    std::mt19937 random(7);
    for (int trial = 0; trial < kTrials; ++trial) {
        SCOPED_TRACE(trial);
        KillDuring(random, [&] {
            for (int version = 1;; ++version) {
                // Numbers differ between trials: trial 3 starts at 300001. The source is rewritten
                // whole before each copy, so a source left half written by a kill is never copied.
                writeSet(from, trial * 100000 + version);
                CopyDataSetFiles(from, to, names, false);
            }
        });
        // Stands for the next start and must come before the reads, since a kill may have left a
        // copy unfinished.
        EXPECT_EQ(CompletePendingCopy(to, names), QStringList());
        QByteArray head;
        for (const QString& name : names) {
            const QByteArray bytes = dir.Read(u"to/"_s + name);
            // For version 300001 this is 200006 - 6; a truncated file gives less.
            ASSERT_EQ(bytes.size() - bytes.indexOf('x'), 200000) << name.toStdString();
            const QByteArray version = bytes.left(bytes.indexOf('x'));
            if (head.isEmpty())
                head = version;
            EXPECT_EQ(version, head) << name.toStdString();
        }
        EXPECT_TRUE(QDir(to).entryList({u".*.copying*"_s}, QDir::Files | QDir::Hidden).isEmpty());
    }
}
