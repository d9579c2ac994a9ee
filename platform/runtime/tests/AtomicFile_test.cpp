#include "AtomicFile.h"
#include "Exception.h"
#include "TempDir.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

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
