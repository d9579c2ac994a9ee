#include "AtomicFile.h"
#include "Exception.h"
#include "FileSystemFaults.h"
#include "TempDir.h"
#include "WholeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

QStringList Entries(const QString& dir)
{
    return QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

} // namespace

TEST(AtomicWriteFile, CreatesAndReplacesWhole)
{
    TempDir dir;
    const QString path = dir.File(QStringLiteral("lg.dat"));
    AtomicWriteFile(path, "first");
    EXPECT_EQ(dir.Read(QStringLiteral("lg.dat")), QByteArray("first"));
    struct stat st
    {
    };
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    ::chmod(QFile::encodeName(path).constData(), 0640);
    AtomicWriteFile(path, QByteArray("second\0with zero", 16));
    EXPECT_EQ(dir.Read(QStringLiteral("lg.dat")), QByteArray("second\0with zero", 16));
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u) << "an existing file keeps its permissions";
    EXPECT_EQ(Entries(dir.Path()), QStringList{QStringLiteral("lg.dat")});
}

// A file the program ships is read by every user, whatever mode an earlier copy had; the
// user's own data stays the user's alone.
TEST(AtomicWriteFile, ShippedFilesAreReadableByEveryone)
{
    struct Case
    {
        FileReaders Readers;
        mode_t Existing; // 0: no file yet
        mode_t Written;
    };
    const Case cases[] = {{FileReaders::Everyone, 0, 0644},
                          {FileReaders::Everyone, 0600, 0644},
                          {FileReaders::User, 0, 0600},
                          {FileReaders::User, 0640, 0640}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.Readers) << " over " << std::oct << c.Existing);
        TempDir dir;
        const QByteArray path = QFile::encodeName(dir.File(QStringLiteral("table.txt")));
        if (c.Existing != 0) {
            AtomicWriteFile(QFile::decodeName(path), "old");
            ::chmod(path.constData(), c.Existing);
        }
        AtomicWriteFile(QFile::decodeName(path), "new", c.Readers);
        struct stat st
        {
        };
        ASSERT_EQ(::stat(path.constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, c.Written);
    }
}

TEST(AtomicWriteFile, FailedWriteLeavesOldFileAndNoTemporary)
{
    TempDir dir;
    const QString path = dir.File(QStringLiteral("lg.dat"));
    AtomicWriteFile(path, "old contents");

    // Run the failing write in a child so the file-size limit cannot leak into other tests.
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        try {
            AtomicWriteFile(path, QByteArray(100000, 'x'));
        } catch (const EWriteError&) {
            ::_exit(0);
        } catch (...) {
            ::_exit(2);
        }
        ::_exit(1);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the failed write must raise EWriteError";
    EXPECT_EQ(dir.Read(QStringLiteral("lg.dat")), QByteArray("old contents"));
    EXPECT_EQ(Entries(dir.Path()), QStringList{QStringLiteral("lg.dat")});
}

TEST(AtomicWriteFile, FailedRenameRaisesWithPathAndCleansUp)
{
    TempDir dir;
    // A non-empty folder in the target's place makes the final rename fail, even for root.
    dir.Write(QStringLiteral("x.ini/keep"), "k");
    const QString path = dir.File(QStringLiteral("x.ini"));
    try {
        AtomicWriteFile(path, "a");
        FAIL() << "no exception";
    } catch (const EWriteError& e) {
        EXPECT_TRUE(e.Message().contains(path)) << e.what();
    }
    EXPECT_EQ(Entries(dir.Path()), QStringList());
    EXPECT_EQ(dir.Read(QStringLiteral("x.ini/keep")), QByteArray("k"));
}

TEST(AtomicWriteFile, MissingFolderRaises)
{
    TempDir dir;
    EXPECT_THROW(AtomicWriteFile(dir.File(QStringLiteral("no/such/x.ini")), "a"), EFCreateError);
}

// A write killed midway leaves its temporary beside the file; the temporary carries the writer's
// own mark, by which what the writer made is told from what a user keeps there.
TEST(AtomicWriteFile, AStoppedWriteLeavesATemporaryOfItsOwnMark)
{
    TempDir dir;
    const QString path = dir.File(QStringLiteral("lg.dat"));
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        const rlimit limit{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        AtomicWriteFile(path, QByteArray(100000, 'x')); // SIGXFSZ ends the child here
        ::_exit(1);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    const QStringList left = Entries(dir.Path());
    ASSERT_EQ(left.size(), 1);
    EXPECT_TRUE(left[0].startsWith(QStringLiteral(".lg.dat.lgtmp-"))) << left[0].toStdString();
    EXPECT_TRUE(IsAtomicWriteTemporary(left[0], QStringLiteral("lg.dat")));
    EXPECT_FALSE(IsAtomicWriteTemporary(left[0], QStringLiteral("lg.ini")));
    for (const char* userFile : {".lg.dat.backup", ".lg.dat.kopia1", ".lg.dat.Ab12Cd"})
        EXPECT_FALSE(
            IsAtomicWriteTemporary(QString::fromLatin1(userFile), QStringLiteral("lg.dat")))
            << userFile;
}

// Under a held folder every write goes through the folder's descriptor, and so does a file opened
// to be written in place: after the folder was renamed away and another put under its path, the
// held one is written and the other never.
TEST(AtomicWriteFile, AHeldFolderIsWrittenThroughItsDescriptor)
{
    TempDir root;
    const QString held = root.File(QStringLiteral("data"));
    const QString moved = root.File(QStringLiteral("moved"));
    ASSERT_TRUE(QDir().mkpath(held + QStringLiteral("/001")));
    const int fd = ::open(QFile::encodeName(held).constData(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(fd, 0);
    HoldFolderForWrites(held + QStringLiteral("/"), fd);
    ASSERT_TRUE(QDir().rename(held, moved));
    ASSERT_TRUE(QDir().mkpath(held + QStringLiteral("/001")));
    AtomicWriteFile(held + QStringLiteral("/lg.ini"), "settings");
    AtomicWriteFile(held + QStringLiteral("/./001/../001/lg.dat"), "data");
    AtomicWriteFile(root.File(QStringLiteral("outside.txt")), "by its path");
    const int journal = OpenInHeldFolder(held + QStringLiteral("/001/lg.jnl"),
                                         O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC);
    ASSERT_GE(journal, 0);
    EXPECT_EQ(::write(journal, "kept", 4), 4);
    ::close(journal);
    HoldFolderForWrites({}, -1);
    ::close(fd);
    EXPECT_EQ(root.Read(QStringLiteral("moved/lg.ini")), QByteArray("settings"));
    EXPECT_EQ(root.Read(QStringLiteral("moved/001/lg.dat")), QByteArray("data"));
    EXPECT_EQ(root.Read(QStringLiteral("moved/001/lg.jnl")), QByteArray("kept"));
    EXPECT_EQ(root.Read(QStringLiteral("outside.txt")), QByteArray("by its path"));
    EXPECT_EQ(Entries(held), QStringList());
    EXPECT_EQ(Entries(held + QStringLiteral("/001")), QStringList());
}

namespace {

struct TOwnFileCase
{
    const char* Name;
    bool OwnBefore; // the process held a file there
    // What stands at the path when the write is made.
    enum
    {
        Own,
        Another,
        None
    } Place;
    bool Held; // the process still holds its folder once the new file is in place
    bool Replaced;
};

// written holds the new file ("new") when the write replaced the place, and is -1 otherwise.
void ExpectWrittenGiven(bool replaced, int written)
{
    if (!replaced) {
        EXPECT_EQ(written, -1);
        return;
    }
    ASSERT_GE(written, 0);
    EXPECT_EQ(TryReadWholeOpenFile(written).Bytes, QByteArray("new"));
    ::close(written);
}

constexpr TOwnFileCase kOwnFileCases[] = {
    {"its own file", true, TOwnFileCase::Own, true, true},
    {"its own file, the folder lost meanwhile", true, TOwnFileCase::Own, false, false},
    {"another file put in its place", true, TOwnFileCase::Another, true, false},
    {"its own file removed", true, TOwnFileCase::None, true, false},
    {"no file before, none now", false, TOwnFileCase::None, true, true},
    {"no file before, another now", false, TOwnFileCase::Another, true, false},
};

} // namespace

// A write that may come after another process took the file's place replaces the file this
// process holds and no other: whatever stands there that is not its own stays, byte for byte,
// and no temporary is left; where the file system exchanges no names (a network one), the same.
TEST(AtomicReplaceOwnFile, ReplacesOnlyTheFileItHolds)
{
    for (const bool exchanges : {true, false}) {
        for (const TOwnFileCase& c : kOwnFileCases) {
            SCOPED_TRACE(c.Name);
            SCOPED_TRACE(exchanges ? "names exchanged" : "no exchange of names");
            TempDir dir;
            const QString path = dir.File(QStringLiteral("lg.dat"));
            int own = -1;
            if (c.OwnBefore) {
                dir.Write(QStringLiteral("lg.dat"), "own");
                own = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
                ASSERT_GE(own, 0);
            }
            if (c.OwnBefore && c.Place != TOwnFileCase::Own) {
                ASSERT_TRUE(QFile::remove(path));
            }
            if (c.Place == TOwnFileCase::Another)
                dir.Write(QStringLiteral("lg.dat"), "another's");
            const QByteArray before = TryReadWholeFile(path).Bytes;
            bool asked = false;
            int written = -1;
            bool replaced = false;
            {
                const ScopedEnv noExchange(kNoExclusiveRenameVariable,
                                           exchanges ? std::nullopt
                                                     : std::optional<QByteArray>("1"));
                replaced = AtomicReplaceOwnFile(
                    path, "new", own,
                    [&] {
                        asked = true;
                        return c.Held ? PlaceHolder::Writer : PlaceHolder::Earlier;
                    },
                    &written);
            }
            EXPECT_EQ(replaced, c.Replaced);
            EXPECT_EQ(TryReadWholeFile(path).Bytes, c.Replaced ? QByteArray("new") : before);
            EXPECT_EQ(QFileInfo::exists(path), c.Replaced || c.Place != TOwnFileCase::None);
            EXPECT_EQ(Entries(dir.Path()).size(), QFileInfo::exists(path) ? 1 : 0)
                << Entries(dir.Path()).join(u' ').toStdString();
            if (c.Place == TOwnFileCase::Own) {
                EXPECT_TRUE(asked) << "the hold is asked once the place is known to be its own";
            }
            ExpectWrittenGiven(c.Replaced, written);
            if (own >= 0)
                ::close(own);
        }
    }
}

namespace {

struct TStallCase
{
    const char* Name;
    bool Exchanges;   // the file system exchanges names
    ReplaceStep Step; // where the writer stalls while the other process acts
    bool PutsItsFile; // the other process puts a file of its own in the place
    PlaceHolder From; // what the writer's hold tells from the stall or the look on
    const char* Left; // what the place holds afterwards
    bool Replaced;
};

constexpr TStallCase kStallCases[] = {
    {"nothing meanwhile", true, ReplaceStep::Look, false, PlaceHolder::Writer, "new", true},
    {"nothing meanwhile, no exchange", false, ReplaceStep::Look, false, PlaceHolder::Writer, "new",
     true},
    {"another file before the exchange", true, ReplaceStep::Exchange, true, PlaceHolder::Earlier,
     "another's", false},
    {"another file before the last look", false, ReplaceStep::Exchange, true, PlaceHolder::Earlier,
     "another's", false},
    {"another file after the last look", false, ReplaceStep::Aside, true, PlaceHolder::Writer,
     "another's", false},
    {"another file in the place left empty", false, ReplaceStep::LinkIn, true, PlaceHolder::Writer,
     "another's", false},
    {"the new file perhaps read by another", true, ReplaceStep::Look, false, PlaceHolder::Unknown,
     "new", false},
    {"the new file perhaps read by another, no exchange", false, ReplaceStep::Look, false,
     PlaceHolder::Unknown, "new", false},
    {"the old file another's to work on", true, ReplaceStep::Look, false, PlaceHolder::Earlier,
     "own", false},
    {"the old file another's to work on, no exchange", false, ReplaceStep::Look, false,
     PlaceHolder::Earlier, "own", false},
    {"another file before the put-back", true, ReplaceStep::PutBack, true, PlaceHolder::Earlier,
     "another's", false},
    {"another file before the put-back, no exchange", false, ReplaceStep::PutBack, true,
     PlaceHolder::Earlier, "another's", false},
    {"another file put in while the new one is looked at", true, ReplaceStep::Look, true,
     PlaceHolder::Earlier, "another's", false},
};

} // namespace

// Without an exchange the place names nothing between the move aside and the move in: a kill
// there leaves the file replaced and the new one, both whole, under names the reader of the place
// tells for the write's own, and no stopped write's temporary that a start would remove.
TEST(AtomicReplaceOwnFile, AKillInTheEmptyPlaceLeavesBothFilesWholeUnderNamesOfItsOwn)
{
    const std::vector<std::vector<const char*>> faultSets = {
        {kNoRenameExchangeVariable},
        {kNoRenameExchangeVariable, kNoHardLinksVariable},
        {kNoExclusiveRenameVariable},
    };
    for (const std::vector<const char*>& faults : faultSets) {
        SCOPED_TRACE(faults.size() > 1 ? "no links" : faults[0]);
        std::vector<std::unique_ptr<ScopedEnv>> refusals;
        for (const char* variable : faults)
            refusals.push_back(std::make_unique<ScopedEnv>(variable, QByteArray("1")));
        TempDir dir;
        const QString path = dir.Write(QStringLiteral("lg.dat"), "own");
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            const int own = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
            AtomicReplaceOwnFile(
                path, "new", own, [] { return PlaceHolder::Writer; }, nullptr,
                [](ReplaceStep step) {
                    if (step == ReplaceStep::LinkIn)
                        ::_exit(3);
                });
            ::_exit(1);
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFEXITED(status));
        ASSERT_EQ(WEXITSTATUS(status), 3);
        QList<QByteArray> held;
        for (const QString& entry : Entries(dir.Path())) {
            EXPECT_TRUE(IsReplaceTemporary(entry, QStringLiteral("lg.dat"))) << entry.toStdString();
            EXPECT_FALSE(IsReplaceTemporary(entry, QStringLiteral("lg.ini")));
            EXPECT_FALSE(IsAtomicWriteTemporary(entry, QStringLiteral("lg.dat")));
            held.append(dir.Read(entry));
        }
        std::sort(held.begin(), held.end());
        EXPECT_EQ(held, (QList<QByteArray>{"new", "own"}));
    }
}

// A writer stalled before any step of putting its file in place, while another process puts a
// file of its own there or takes over the place: a file of the other's is never replaced or
// removed, the new file never leaves the place once another may have read it, and no name of the
// writer's is left behind. Where there are neither exchanges nor hard links the write fails before
// anything changes.
TEST(AtomicReplaceOwnFile, AStallAtAnyStepLeavesEveryFileAnotherMayHaveRead)
{
    // Without an exchange, a file system with exclusive renames (FAT) and one with hard links
    // alone (a network one).
    for (const TStallCase& c : kStallCases)
        for (const char* fault : {kNoRenameExchangeVariable, kNoExclusiveRenameVariable}) {
            if (c.Exchanges && fault != kNoRenameExchangeVariable)
                continue;
            SCOPED_TRACE(c.Name);
            SCOPED_TRACE(c.Exchanges ? "" : fault);
            TempDir dir;
            const QString path = dir.Write(QStringLiteral("lg.dat"), "own");
            const int own = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
            ASSERT_GE(own, 0);
            const ScopedEnv noExchange(fault,
                                       c.Exchanges ? std::nullopt : std::optional<QByteArray>("1"));
            PlaceHolder holder = PlaceHolder::Writer;
            QList<ReplaceStep> steps;
            int written = -1;
            const bool replaced = AtomicReplaceOwnFile(
                path, "new", own, [&] { return holder; }, &written,
                [&](ReplaceStep step) {
                    steps.append(step);
                    if (step == ReplaceStep::Look)
                        holder = c.From;
                    if (step != c.Step || steps.count(step) > 1)
                        return;
                    holder = c.From;
                    if (c.PutsItsFile)
                        AtomicWriteFile(path, "another's");
                });
            EXPECT_TRUE(steps.contains(c.Step));
            EXPECT_EQ(replaced, c.Replaced);
            EXPECT_EQ(TryReadWholeFile(path).Bytes, QByteArray(c.Left));
            EXPECT_EQ(Entries(dir.Path()), QStringList{QStringLiteral("lg.dat")});
            ExpectWrittenGiven(c.Replaced, written);
            ::close(own);
        }
    TempDir dir;
    const QString path = dir.Write(QStringLiteral("lg.dat"), "own");
    const int own = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(own, 0);
    {
        const ScopedEnv noExchange(kNoExclusiveRenameVariable, QByteArray("1"));
        const ScopedEnv noLinks(kNoHardLinksVariable, QByteArray("1"));
        EXPECT_THROW(AtomicReplaceOwnFile(path, "new", own, [] { return PlaceHolder::Writer; }),
                     EWriteError);
    }
    ::close(own);
    EXPECT_EQ(dir.Read(QStringLiteral("lg.dat")), QByteArray("own"));
    EXPECT_EQ(Entries(dir.Path()), QStringList{QStringLiteral("lg.dat")});
}
