/*
 * Checks the file helpers against a real file system. Name cleaning and substring rules run on
 * plain strings, while the remaining cases create files and folders and compare their size, mode,
 * date or listing. Cases that need a scratch folder build their own TempDir, so they share no
 * state and can run in any order. ModeOf supplies the permission bits that the temp file and
 * shared folder cases compare.
 */
#include "FileUtils.h"

#include "TempDir.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// The mask keeps the nine permission bits and drops the file type and set-id bits. If stat fails,
// the test is marked failed but goes on; the zeroed struct then gives 0, which matches neither
// 0600 nor 0700.
mode_t ModeOf(const QString& path)
{
    struct stat st
    {
    };
    EXPECT_EQ(stat(QFile::encodeName(path).constData(), &st), 0);
    return st.st_mode & 0777;
}

TEST(FileNames, MadeSafe)
{
    EXPECT_EQ(ValidFileName(u"a:b*c?.txt"_s), u"a_b_c_.txt"_s);
    // Nine forbidden characters become nine underscores, so the length stays the same. Tabs and
    // Polish letters, checked next, pass unchanged.
    EXPECT_EQ(ValidFileName(u"<>*?\\/:\"|"_s), u"_________"_s);
    EXPECT_EQ(ValidFileName(u"\u017c\u00f3\u0142w\tx"_s), u"\u017c\u00f3\u0142w\tx"_s);
    EXPECT_EQ(ExtractFileNameNoExt(u"/x/report.2024.pdf"_s), u"report.2024"_s);
    // The last dot starts the extension, even when it is the first character, so nothing is left
    // of ".profile".
    EXPECT_EQ(ExtractFileNameNoExt(u"/x/.profile"_s), QString());
    EXPECT_EQ(ExtractFileNameNoExt(u"/x/README"_s), u"README"_s);
    EXPECT_EQ(ExtractFileNameNoExt(u"plain.txt"_s), u"plain"_s);
}

TEST(Copy, SubstringRules)
{
    // Positions count from 1: start 2 with count 3 takes b, c and d. A start of 0 or below is
    // treated as 1, and a count past the end is cut.
    EXPECT_EQ(CopyText(u"abcdef"_s, 2, 3), u"bcd"_s);
    EXPECT_EQ(CopyText(u"abcdef"_s, 0, 2), u"ab"_s);
    EXPECT_EQ(CopyText(u"abcdef"_s, 7, 2), QString());
    EXPECT_EQ(CopyText(u"abcdef"_s, 2, 0), QString());
    EXPECT_EQ(CopyText(u"abcdef"_s, 5, 99), u"ef"_s);
    // Positions count UTF-16 units. The emoji fills units 2 and 3, so a count of 2 takes the whole
    // pair.
    EXPECT_EQ(CopyText(u"a\U0001F600b"_s, 2, 2), u"\U0001F600"_s);
    EXPECT_EQ(CopyAnsiText("abcdef", -5, 1), QByteArray("a"));
}

TEST(Temp, NewFileEveryCall)
{
    // Number 0 asks for a unique name and creates the empty file at once, which is why both are
    // removed below. The prefix is cut to three characters: "lgxyz" gives "lgx".
    const QString a = MakeTempFileName(u"lgxyz"_s, 0);
    const QString b = MakeTempFileName(u""_s, 0);
    ASSERT_FALSE(a.isEmpty());
    ASSERT_FALSE(b.isEmpty());
    EXPECT_NE(a, b);
    EXPECT_TRUE(QFileInfo(a).fileName().startsWith(u"lgx"_s));
    EXPECT_TRUE(a.endsWith(u".tmp"_s));
    EXPECT_EQ(QFileInfo(a).size(), 0);
    EXPECT_EQ(ModeOf(a), 0600u);
    QFile::remove(a);
    QFile::remove(b);
    // A number other than 0 goes into the name as upper-case hex, and no file is created.
    const QString named = MakeTempFileName(u"ab"_s, 0x1F);
    EXPECT_TRUE(named.endsWith(u"/ab1F.tmp"_s));
    EXPECT_FALSE(QFileInfo::exists(named));
}

TEST(SharedFolders, UserOnly)
{
    const TempDir dir;
    const QString folder = dir.File(u"company \u017c\u00f3\u0142w"_s);
    EXPECT_TRUE(CreateSharedDirectory(folder, true));
    EXPECT_EQ(ModeOf(folder), 0700u);
    EXPECT_FALSE(CreateSharedDirectory(folder, true)); // exists: false, modes untouched
    EXPECT_EQ(ModeOf(folder), 0700u);
    // One level is created at most, so a missing parent is a failure.
    EXPECT_FALSE(CreateSharedDirectory(dir.File(u"missing/child"_s), true));

    const QString file = folder + u"/data.bin"_s;
    // This handle stays open to the end of the test, so the later opens also show that an open
    // writer does not block them.
    FileHandle created = CreateSharedFile(file, FileAccess::Write, FileDisposition::CreateNew);
    ASSERT_TRUE(created.IsValid());
    EXPECT_EQ(::write(created.Fd(), "abc", 3), 3);
    EXPECT_EQ(ModeOf(file), 0600u);
    EXPECT_FALSE(CreateSharedFile(file, FileAccess::Write, FileDisposition::CreateNew).IsValid());
    EXPECT_TRUE(CreateSharedFile(file, FileAccess::Read, FileDisposition::OpenExisting).IsValid());
    EXPECT_FALSE(
        CreateSharedFile(folder + u"/none"_s, FileAccess::Read, FileDisposition::OpenExisting)
            .IsValid());
    // CreateAlways empties an existing file: the three bytes written above are gone and the size
    // is 0.
    EXPECT_TRUE(
        CreateSharedFile(file, FileAccess::ReadWrite, FileDisposition::CreateAlways).IsValid());
    EXPECT_EQ(QFileInfo(file).size(), 0);
}

TEST(ForceDirectoryPath, CreatesEveryLevel)
{
    const TempDir dir;
    // Empty parts from doubled or trailing slashes are skipped, and blanks around a part are
    // trimmed.
    EXPECT_TRUE(ForceDirectoryPath(dir.Path() + u"/data//a / b/"_s));
    EXPECT_TRUE(QFileInfo(dir.File(u"data/a/b"_s)).isDir());
    EXPECT_TRUE(ForceDirectoryPath(dir.Path() + u"/data/a"_s)); // nothing left to create
    EXPECT_FALSE(ForceDirectoryPath(u"relative/path"_s));
    EXPECT_FALSE(ForceDirectoryPath(u"C:/data"_s));
    dir.Write(u"file"_s, "x");
    EXPECT_FALSE(ForceDirectoryPath(dir.File(u"file/below"_s)));
}

TEST(ListFiles, MasksIgnoreCase)
{
    const TempDir dir;
    dir.Write(u"a.XML"_s, "1");
    dir.Write(u"b.xml"_s, "2");
    dir.Write(u"c.txt"_s, "3");
    dir.Write(u".hidden.xml"_s, "4");
    QDir(dir.Path()).mkdir(u"sub.xml"_s);
    // The old entry shows that the list is replaced, not appended to.
    QStringList list{u"old"_s};
    ListFiles(list, dir.Path() + u"/*.xml"_s, faArchive);
    EXPECT_EQ(list, (QStringList{u".hidden.xml"_s, u"a.XML"_s, u"b.xml"_s}));
    // With faDirectory, files are left out, but the two dot entries are listed.
    ListFiles(list, dir.Path() + u"/*"_s, faDirectory);
    EXPECT_EQ(list, (QStringList{u"."_s, u".."_s, u"sub.xml"_s}));
    ListFiles(list, dir.Path() + u"/?.TXT"_s, faAnyFile);
    EXPECT_EQ(list, (QStringList{u"c.txt"_s}));
    ListFiles(list, dir.Path() + u"/*.*"_s, faArchive);
    EXPECT_EQ(list.size(), 4);
    ListFiles(list, dir.File(u"missing/*"_s), faAnyFile);
    EXPECT_TRUE(list.isEmpty());
}

TEST(FileFacts, SizeAndDate)
{
    const TempDir dir;
    const QString path = dir.Write(u"f.bin"_s, QByteArray(1234, 'x'));
    EXPECT_EQ(GetFileSize64(path), 1234);
    EXPECT_EQ(GetFileSize64(dir.File(u"missing"_s)), 0);
    EXPECT_EQ(GetFileDateTime(dir.File(u"missing"_s)), 0);
    const QDateTime now = QDateTime::currentDateTime();
    // A date is a day count and a time is a fraction of a day, hence the sum. The tolerance is two
    // minutes: 120 of 86400 seconds.
    const TDateTime expected =
        EncodeDate(now.date().year(), now.date().month(), now.date().day()) +
        EncodeTime(now.time().hour(), now.time().minute(), now.time().second(), 0);
    EXPECT_NEAR(GetFileDateTime(path), expected, 120.0 / 86400);
    if (geteuid() != 0) { // root reads everything
        // Without read permission the size comes back as 0, the same as for a missing file.
        QFile::setPermissions(path, QFileDevice::WriteOwner);
        EXPECT_EQ(GetFileSize64(path), 0);
    }
}

} // namespace
