// A file that failed to load is written over only after a whole copy of it was kept and read back
// the same; otherwise every write over it is refused and the file stays as it was.
#include "AtomicFile.h"
#include "Exception.h"
#include "FileSystemFaults.h"
#include "TempDir.h"
#include "UnreadFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <functional>
#include <optional>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Whether AtomicWriteFile replaced path; the refusal's text in refusal.
bool Replaced(const QString& path, QString& refusal)
{
    try {
        AtomicWriteFile(path, "domyślne");
        return true;
    } catch (const EWriteError& e) {
        refusal = e.Message();
        return false;
    }
}

TEST(UnreadFiles, ReplacedOnlyAfterAWholeCheckedCopy)
{
    TempDir dir;
    const QByteArray own = "01011998 540000 /y\r\n01012026 110000 /y";
    const QString folder = QFileInfo(dir.Path()).canonicalFilePath();
    const auto eio = [&](const QString& name) {
        return QFile::encodeName(u"0:"_s + folder + u'/' + name);
    };
    const struct
    {
        const char* Name;
        const char* Variable;
        std::function<QByteArray(const QString&)> Fault; // of the file's name
        bool Copied;
    } cases[] = {
        {"a file read but not understood", kReadFaultVariable, nullptr, true},
        {"the read and the copy failing together", kReadFaultVariable, eio, false},
        {"the copy not written", kFullDiskFolderVariable,
         [&](const QString&) { return QFile::encodeName(folder); }, false},
        {"the copy not read back", kReadFaultVariable,
         [&](const QString& name) { return eio(name + u".bad"_s); }, false},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const QString name = u"tabela%1.txt"_s.arg(++n);
        const QString path = dir.Write(name, own);
        TUnreadFile kept;
        {
            const ScopedEnv fault(c.Variable,
                                  c.Fault ? std::optional(c.Fault(name)) : std::nullopt);
            kept = KeepUnreadFile(path);
        }
        QString refusal;
        EXPECT_EQ(Replaced(path, refusal), c.Copied) << refusal.toStdString();
        EXPECT_TRUE(kept.WhereText().contains(path)) << kept.WhereText().toStdString();
        if (c.Copied) {
            EXPECT_EQ(kept.Copy, path + u".bad"_s);
            EXPECT_EQ(dir.Read(name + u".bad"_s), own);
            EXPECT_TRUE(kept.WhereText().contains(kept.Copy));
            EXPECT_EQ(dir.Read(name), "domyślne");
        } else {
            EXPECT_TRUE(kept.Copy.isEmpty());
            EXPECT_FALSE(QFile::exists(path + u".bad"_s));
            EXPECT_EQ(dir.Read(name), own);
            EXPECT_TRUE(refusal.contains(path)) << refusal.toStdString();
            EXPECT_TRUE(refusal.contains(u"pozostaje na swoim miejscu nietknięty"_s));
            EXPECT_TRUE(kept.WhereText().contains(u"pozostaje na swoim miejscu nietknięty"_s));
            // Read whole again: free to be written.
            ForgetUnreadFile(path);
            EXPECT_TRUE(Replaced(path, refusal));
        }
        QDir(dir.Path()).remove(name + u".bad"_s);
    }
}

// An earlier copy is the user's too: the next one takes the next free name, and one file told
// twice keeps one copy.
TEST(UnreadFiles, ACopyNeverReplacesAnother)
{
    TempDir dir;
    const QString path = dir.Write(u"lg.ini"_s, "[Ogólne]\r\nFirma=Nowak\r\n");
    dir.Write(u"lg.ini.bad"_s, "starsza kopia");
    const TUnreadFile first = KeepUnreadFile(path);
    EXPECT_EQ(first.Copy, path + u".bad2"_s);
    EXPECT_EQ(KeepUnreadFile(path).Copy, first.Copy);
    EXPECT_EQ(dir.Read(u"lg.ini.bad"_s), "starsza kopia");
    EXPECT_EQ(dir.Read(u"lg.ini.bad2"_s), "[Ogólne]\r\nFirma=Nowak\r\n");
    EXPECT_FALSE(QFile::exists(path + u".bad3"_s));
}

// A file that fails to load at one start after another (a disk that fails now and then, the
// program writing its own content in place between them) has one copy of each content it held:
// a failing start adds a copy only for content no earlier copy holds, whatever its name.
TEST(UnreadFiles, EachContentIsKeptOnceOverSeveralFailedStarts)
{
    TempDir dir;
    const QByteArray user = "[Ogólne]\r\nFirma=Nowak\r\n";
    const QByteArray program = "[Ogólne]\r\n";
    const QString path = dir.Write(u"lg.ini"_s, user);
    dir.Write(u"lg.ini.bad.txt"_s, program); // the user's own, not a copy
    const struct
    {
        QByteArray Content; // what the file holds at that start
        const char* Copy;   // where its content is kept
    } starts[] = {
        {user, "lg.ini.bad"},     {program, "lg.ini.bad2"}, {program, "lg.ini.bad2"},
        {program, "lg.ini.bad2"}, {user, "lg.ini.bad"},     {"inna", "lg.ini.bad3"},
    };
    for (const auto& start : starts) {
        SCOPED_TRACE(start.Copy);
        dir.Write(u"lg.ini"_s, start.Content);
        const TUnreadFile kept = KeepUnreadFile(path);
        EXPECT_EQ(kept.Copy, dir.File(QString::fromLatin1(start.Copy)));
        EXPECT_EQ(dir.Read(QString::fromLatin1(start.Copy)), start.Content);
        // A new start: the program remembers nothing of the last one.
        ForgetUnreadFile(path);
    }
    EXPECT_EQ(QDir(dir.Path()).entryList({u"lg.ini.bad*"_s}, QDir::Files).size(), 4);
    EXPECT_FALSE(QFile::exists(path + u".bad4"_s));
}

} // namespace
