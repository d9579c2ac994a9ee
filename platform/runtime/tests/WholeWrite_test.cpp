// The whole-buffer write: a file system that takes a few bytes a write, or whose writes are
// interrupted, still gets every byte, through each writer built on it; a failing write fails.
#include "AtomicFile.h"
#include "FileSystemFaults.h"
#include "TempDir.h"
#include "UnreadFiles.h"
#include "WholeWrite.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <functional>

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QByteArray Content()
{
    QByteArray bytes;
    for (int i = 0; bytes.size() < 20000; ++i)
        bytes += QByteArray::number(i) + ";Zażółć\r\n";
    return bytes;
}

// A descriptor of a new file path, for writing.
int Create(const QString& path)
{
    return ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
}

TEST(WholeWrite, ShortAndInterruptedWritesOfAnySizeWriteTheWhole)
{
    TempDir dir;
    const QString folder = QFileInfo(dir.Path()).canonicalFilePath();
    const QByteArray bytes = Content();
    const QByteArray head = "nagłówek";
    // Each writer, into a new file or over the one given; what the file then holds.
    const struct
    {
        const char* Name;
        std::function<bool(const QString&)> Write;
        QByteArray Expected;
    } writers[] = {
        {"at the position",
         [&](const QString& path) {
             const int fd = Create(path);
             const bool written = WriteWhole(fd, bytes.first(7)) && WriteWhole(fd, bytes.sliced(7));
             return ::close(fd) == 0 && written;
         },
         bytes},
        {"at an offset",
         [&](const QString& path) {
             const int fd = Create(path);
             const bool written = WriteWhole(fd, head) && WriteWholeAt(fd, bytes, 3) &&
                                  ::lseek(fd, 0, SEEK_CUR) == head.size();
             return ::close(fd) == 0 && written;
         },
         head.first(3) + bytes},
        {"an atomic write",
         [&](const QString& path) {
             AtomicWriteFile(path, bytes);
             return true;
         },
         bytes},
        {"the checked copy of a file that failed to load",
         [&](const QString& path) {
             const QString original = path + u".orig"_s;
             if (!QFile::rename(path + u".source"_s, original))
                 return false;
             const TUnreadFile kept = KeepUnreadFile(original);
             ForgetUnreadFile(original);
             return kept.Copy == original + u".bad"_s && QFile::rename(kept.Copy, path);
         },
         bytes},
    };
    int n = 0;
    for (const int most : {1, 9, 4096, 65537}) {
        for (const auto& w : writers) {
            SCOPED_TRACE(testing::Message() << w.Name << ", " << most << " bytes a write");
            const QString path = folder + u"/plik"_s + QString::number(++n);
            dir.Write(QFileInfo(path).fileName() + u".source"_s, bytes);
            {
                const ScopedEnv shortWrites(kShortWriteVariable, QByteArray::number(most) + ':' +
                                                                     QFile::encodeName(folder));
                ASSERT_TRUE(w.Write(path));
            }
            EXPECT_EQ(dir.Read(QFileInfo(path).fileName()), w.Expected);
        }
    }
}

// A write the file system refuses on the way fails the whole, with the system's reason; nothing
// of it is taken for written.
TEST(WholeWrite, AWriteRefusedOnTheWayFails)
{
    TempDir dir;
    const QString folder = QFileInfo(dir.Path()).canonicalFilePath();
    const QString path = folder + u"/plik"_s;
    const int fd = Create(path);
    ASSERT_GE(fd, 0);
    EXPECT_TRUE(WriteWhole(fd, {})) << "nothing to write is written";
    {
        const ScopedEnv fullDisk(kFullDiskFolderVariable, QFile::encodeName(folder));
        errno = 0;
        EXPECT_FALSE(WriteWhole(fd, Content()));
        EXPECT_EQ(errno, ENOSPC);
    }
    errno = 0;
    EXPECT_FALSE(WriteWholeAt(fd, "x", -1));
    EXPECT_EQ(errno, EINVAL);
    ::close(fd);
    const int readOnly = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    errno = 0;
    EXPECT_FALSE(WriteWholeAt(readOnly, "x", 0));
    EXPECT_EQ(errno, EBADF);
    ::close(readOnly);
}

} // namespace
