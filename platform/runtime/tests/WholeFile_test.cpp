// The whole-file reader: a file system that gives a few bytes a read still gives the whole file,
// and a read that fails on the way fails the whole.
#include "FileSystemFaults.h"
#include "TempDir.h"
#include "WholeFile.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Longer than the reader's own chunk, so the end of a chunk and of the file are both crossed.
QByteArray Content()
{
    QByteArray bytes;
    for (int i = 0; bytes.size() < 70000; ++i)
        bytes += QByteArray::number(i) + ";Zażółć\r\n";
    return bytes;
}

// A file system that gives only a few bytes a read: every read through the whole-file reader,
// by path or through an open descriptor from its first byte, still gives the whole file.
TEST(WholeFileReader, ShortReadsOfAnySizeGiveTheWholeFile)
{
    TempDir dir;
    const QByteArray bytes = Content();
    const QString path = dir.Write(u"lg.jnl"_s, bytes);
    const QByteArray canonical = QFile::encodeName(QFileInfo(path).canonicalFilePath());
    for (const int most : {1, 2, 9, 10, 4095, 4096, 65535, 65537}) {
        SCOPED_TRACE(most);
        const ScopedEnv shortReads(kShortReadVariable, QByteArray::number(most) + ':' + canonical);
        EXPECT_EQ(TryReadWholeFile(path).Bytes, bytes);
        const int fd = ::open(canonical.constData(), O_RDONLY | O_CLOEXEC);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::lseek(fd, 100, SEEK_SET), 100);
        const TWholeFile file = TryReadWholeOpenFile(fd);
        EXPECT_EQ(file.Error, 0);
        EXPECT_EQ(file.Bytes, bytes);
        EXPECT_EQ(::lseek(fd, 0, SEEK_CUR), 100) << "its position is left alone";
        ::close(fd);
    }
}

// A file read to a limit is read whole up to it, however few bytes a read gives; one byte past
// it fails the whole, and what was read is not kept.
TEST(WholeFileReader, AFilePastItsLimitFailsTheWhole)
{
    TempDir dir;
    const QByteArray bytes = Content();
    const QString path = dir.Write(u"lg.instance"_s, bytes);
    const QByteArray canonical = QFile::encodeName(QFileInfo(path).canonicalFilePath());
    const int fd = ::open(canonical.constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    for (const int most : {1, 9, 65536}) {
        const ScopedEnv shortReads(kShortReadVariable, QByteArray::number(most) + ':' + canonical);
        for (const qsizetype limit :
             {bytes.size() + 1, bytes.size(), bytes.size() - 1, qsizetype(9), qsizetype(0)}) {
            SCOPED_TRACE(testing::Message() << "at most " << limit << ", " << most << " a read");
            const TWholeFile file = TryReadWholeOpenFile(fd, limit);
            const bool whole = limit >= bytes.size();
            EXPECT_EQ(file.Error, whole ? 0 : EFBIG);
            EXPECT_EQ(file.Bytes, whole ? bytes : QByteArray());
        }
    }
    ::close(fd);
}

TEST(WholeFileReader, AReadFailingOnTheWayFailsTheWhole)
{
    TempDir dir;
    const QByteArray bytes = Content();
    const QString path = dir.Write(u"lg.jnl"_s, bytes);
    const QByteArray canonical = QFile::encodeName(QFileInfo(path).canonicalFilePath());
    const struct
    {
        qsizetype From;
        int BytesPerRead;
    } cases[] = {{0, 65536}, {1, 1}, {9, 9}, {65536, 65536}, {bytes.size() - 1, 4096}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.From);
        const ScopedEnv shortReads(kShortReadVariable,
                                   QByteArray::number(c.BytesPerRead) + ':' + canonical);
        const ScopedEnv failure(kReadFaultVariable, QByteArray::number(c.From) + ':' + canonical);
        const TWholeFile file = TryReadWholeFile(path);
        EXPECT_EQ(file.Error, EIO);
        EXPECT_TRUE(file.Opened);
        EXPECT_TRUE(file.Bytes.isEmpty());
        EXPECT_EQ(WholeFileFailureText(path, file).left(24), u"Nie można odczytać pliku"_s);
    }
}

} // namespace
