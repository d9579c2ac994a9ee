/*
 * Checks the file name rules the program relies on: matching masks, listing folders, joining paths
 * that may use backslashes, refusing relative names that could lead outside a folder, and finding
 * the program and data folders. The string rules run from tables of cases, while listing and
 * folder creation work on temporary folders, with the XDG environment replaced for the length of a
 * block.
 */
#include "Exception.h"
#include "Paths.h"
#include "TempDir.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

TEST(Paths, FileMasks)
{
    // A mask must cover the whole name, in any case of letters. "?" takes exactly one character,
    // and a trailing ".*" also accepts a name without a dot, so "*.*" matches "README". The long
    // row of a's fails only at its end, which would be very slow for a matcher that tries every
    // way to share the letters among the stars.
    struct Case
    {
        const char16_t* Name;
        const char16_t* Mask;
        bool Matches;
    } cases[] = {
        {u"lg.dat", u"*.dat", true},
        {u"LG.DAT", u"*.dat", true},
        {u"Żółw.DAT", u"żółw.*", true},
        {u"lg.data", u"*.dat", false},
        {u"lg.dat.bak", u"*.dat", false},
        {u".dat", u"*.dat", true},
        {u"a1.txt", u"a?.txt", true},
        {u"a.txt", u"a?.txt", false},
        {u"a12.txt", u"a?.txt", false},
        {u"README", u"*.*", true},
        {u"README", u"*", true},
        {u"x", u"x.*", true},
        {u"", u"*", true},
        {u"", u"?", false},
        {u"autobackup 2026-01-02 10.30.bck", u"autobackup *.bck", true},
        {u"aaaaaaaaaaaaaaaaaaaaaaaaaaaaab", u"*a*a*a*a*a*a*a*a*c", false},
        {u"abc", u"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.Name).toStdString() + " ~ " +
                     QString::fromUtf16(c.Mask).toStdString());
        EXPECT_EQ(MatchesFileMask(QString::fromUtf16(c.Name), QString::fromUtf16(c.Mask)),
                  c.Matches);
    }
}

TEST(Paths, ListFolder)
{
    TempDir dir;
    for (const QString& name :
         {u"b.dat"_s, u"A.DAT"_s, u"c.data"_s, u"sub.dat/x"_s, u".hidden.dat"_s})
        dir.Write(name, "x");
    // Hidden files are listed, and the folder "sub.dat" is left out although its name fits the
    // mask.
    EXPECT_EQ(ListFolder(dir.Path(), u"*.dat"),
              (QStringList{u".hidden.dat"_s, u"A.DAT"_s, u"b.dat"_s}));
    EXPECT_EQ(ListFolder(dir.Path(), u"*.dat", ListEntry::Folders), QStringList{u"sub.dat"_s});
    EXPECT_EQ(ListFolder(dir.Path(), u"*", ListEntry::Folders),
              (QStringList{u"."_s, u".."_s, u"sub.dat"_s}));
    // A folder that does not exist gives an empty list, not an exception.
    EXPECT_EQ(ListFolder(dir.File(u"missing"_s), u"*"), QStringList());
}

TEST(Paths, JoinsAndSanitises)
{
    EXPECT_EQ(NativePath(u"Data\\Klienci.dat"), u"Data/Klienci.dat"_s);
    EXPECT_EQ(JoinPath(u"/srv/lg"_s, u"Data\\x.dat"), u"/srv/lg/Data/x.dat"_s);
    EXPECT_EQ(JoinPath(u"/srv/lg/"_s, u"\\Autobackup\\a.bck"), u"/srv/lg/Autobackup/a.bck"_s);

    // A ".." step is refused even where the result would stay inside, as in "a\..\b", but two dots
    // within a name, as in "a..b", are plain text. Empty and "." steps are dropped, and a name
    // with nothing left after that is refused.
    struct Case
    {
        const char16_t* Name;
        const char16_t* Safe; // nullptr: refused
    } cases[] = {
        {u"lg.dat", u"lg.dat"},
        {u"Data\\x.dat", u"Data/x.dat"},
        {u"./a//b/./c", u"a/b/c"},
        {u"żółw/ź.txt", u"żółw/ź.txt"},
        {u"a..b", u"a..b"},
        {u"../evil", nullptr},
        {u"a/../../evil", nullptr},
        {u"a\\..\\b", nullptr},
        {u"/etc/passwd", nullptr},
        {u"\\\\server\\share", nullptr},
        {u"C:evil", nullptr},
        {u"c:/evil", nullptr},
        {u"", nullptr},
        {u"./", nullptr},
    };
    for (const Case& c : cases) {
        const QString name = QString::fromUtf16(c.Name);
        SCOPED_TRACE(name.toStdString());
        const auto safe = SanitizeRelativePath(name);
        if (c.Safe)
            EXPECT_EQ(safe, QString::fromUtf16(c.Safe));
        else
            EXPECT_FALSE(safe.has_value());
    }
    // QChar() is the null character, at which system calls taking C strings would end the path, so
    // "a", null, "b" would name the file "a".
    EXPECT_FALSE(SanitizeRelativePath(u"a"_s + QChar() + u"b"_s).has_value());
}

TEST(Paths, ProgramFolderIsTheExecutablesFolder)
{
    EXPECT_EQ(ProgramFolder(), QCoreApplication::applicationDirPath());
}

TEST(Paths, DataFolderIsCreatedPrivate)
{
    auto modeOf = [](const QString& path) {
        struct stat st
        {
        };
        ::stat(QFile::encodeName(path).constData(), &st);
        return st.st_mode & 0777;
    };
    {
        ScopedXdgHome home;
        const QString expected = home.DataHome() + u"/Varsona Ledgerline"_s;
        EXPECT_EQ(DataFolder(), expected);
        EXPECT_EQ(modeOf(expected), 0700u);
        EXPECT_EQ(DataFolder(), expected) << "an existing folder is fine";
    }
    {
        ScopedXdgHome home;
        qunsetenv("XDG_DATA_HOME"); // falls back to ~/.local/share, created too
        const QString share = QFileInfo(home.DataHome()).path() + u"/.local/share"_s;
        EXPECT_EQ(DataFolder(u"Inny"_s), share + u"/Inny"_s);
        EXPECT_EQ(modeOf(share), 0700u);
    }
    {
        ScopedXdgHome home;
        TempDir blocker;
        const QString file = blocker.Write(u"file"_s, "x");
        // With a regular file where the data home should be, no folder can be made under it, so
        // the call has to throw.
        qputenv("XDG_DATA_HOME", QFile::encodeName(file));
        EXPECT_THROW(DataFolder(), EInOutError);
    }
}
