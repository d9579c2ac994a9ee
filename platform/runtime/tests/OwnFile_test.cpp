// The opening of a file of the user's own data: only the user's own regular file is opened,
// never through a link, never waiting on a pipe; what stands there instead is told by what it is.
#include "AtomicFile.h"
#include "Exception.h"
#include "IniFile.h"
#include "OwnFile.h"
#include "SpecialFiles.h"
#include "Stream.h"
#include "TempDir.h"
#include "UnreadFiles.h"
#include "WholeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TNotOwnFile KindOf(TSpecialFile kind)
{
    switch (kind) {
    case TSpecialFile::LinkOut:
    case TSpecialFile::LinkToDevice:
        return TNotOwnFile::Link;
    case TSpecialFile::Pipe:
        return TNotOwnFile::Pipe;
    case TSpecialFile::OtherUsers:
        break;
    }
    return TNotOwnFile::OtherUser;
}

// Each kind under a data folder's name, read by every reader of such files: none opens it for
// reading or waits on it, each names the file and what it is, and it stays as it was.
TEST(OwnFile, WhatIsNoRegularFileOfTheUsersOwnIsToldNeverRead)
{
    TempDir other;
    const QString theirs = other.Write(u"lg.ini"_s, "[GENERAL]\r\nCompany=Inna firma\r\n");
    for (const TSpecialFile kind : SpecialFileKinds()) {
        for (const QString& name : {u"lg.ini"_s, u"lg.dat"_s, u".lg.dat.lgswap-Ab12Cd"_s}) {
            SCOPED_TRACE(testing::Message()
                         << SpecialFileName(kind) << " as " << name.toStdString());
            TempDir dir;
            const QString path = dir.File(name);
            ASSERT_TRUE(MakeSpecialFile(kind, path, theirs));
            const QString words = NotOwnFileCause(KindOf(kind));
            ASSERT_FALSE(words.isEmpty());
            EXPECT_TRUE(RunsWithoutHang(
                [&] {
                    const TWholeFile file = TryReadOwnFile(path);
                    EXPECT_NE(file.Error, 0);
                    EXPECT_FALSE(file.Opened);
                    EXPECT_EQ(int(file.NotOwn), int(KindOf(kind)));
                    EXPECT_TRUE(file.Bytes.isEmpty());
                    const QString told = WholeFileFailureText(path, file);
                    EXPECT_TRUE(told.contains(path) && told.contains(words)) << told.toStdString();

                    TNotOwnFile notOwn = TNotOwnFile::None;
                    EXPECT_EQ(OpenOwnFile(path, O_RDONLY, &notOwn), -1);
                    EXPECT_EQ(int(notOwn), int(KindOf(kind)));
                    try {
                        ReadOwnFile(path);
                        ADD_FAILURE() << "read";
                    } catch (const EFOpenError& e) {
                        EXPECT_TRUE(e.Message().contains(words)) << e.Message().toStdString();
                    }
                    try {
                        const TMemIniFile ini(path);
                        ADD_FAILURE() << "read: " << ini.Text().toStdString();
                    } catch (const EFOpenError& e) {
                        EXPECT_TRUE(e.Message().contains(path) && e.Message().contains(words))
                            << e.Message().toStdString();
                    }
                    // A settings file that failed so keeps no copy, and is never written over.
                    EXPECT_TRUE(KeepUnreadFile(path).Copy.isEmpty());
                    EXPECT_THROW(RefuseWriteOverUnreadFile(path), EWriteError);
                    ForgetUnreadFile(path);
                },
                {path}));
            EXPECT_EQ(IsSymLink(path), KindOf(kind) == TNotOwnFile::Link);
            EXPECT_EQ(QDir(dir.Path())
                          .entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                     QDir::NoDotAndDotDot),
                      QStringList{name});
        }
    }
    EXPECT_EQ(TryReadWholeFile(theirs).Bytes, "[GENERAL]\r\nCompany=Inna firma\r\n");
}

// A device or a folder under the name itself (not through a link) is told as what it is, and a
// device is never opened.
TEST(OwnFile, ADeviceOrAFolderIsToldAsWhatItIs)
{
    TempDir dir;
    const struct
    {
        QString Path;
        TNotOwnFile Kind;
    } cases[] = {
        {u"/dev/zero"_s, TNotOwnFile::Device},
        {u"/dev/null"_s, TNotOwnFile::Device},
        {dir.Path(), TNotOwnFile::Folder},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Path.toStdString());
        const TWholeFile file = TryReadOwnFile(c.Path);
        EXPECT_NE(file.Error, 0);
        EXPECT_EQ(int(file.NotOwn), int(c.Kind));
        EXPECT_TRUE(WholeFileFailureText(c.Path, file).contains(NotOwnFileCause(c.Kind)));
    }
    EXPECT_TRUE(NotOwnFileCause(TNotOwnFile::Device).contains(u"urządzenia"_s));
    EXPECT_TRUE(NotOwnFileCause(TNotOwnFile::Pipe).contains(u"potok nazwany"_s));
    EXPECT_TRUE(NotOwnFileCause(TNotOwnFile::Link).contains(u"dowiązanie symboliczne"_s));
    EXPECT_TRUE(NotOwnFileCause(TNotOwnFile::OtherUser).contains(u"innego użytkownika"_s));
}

// The user's own regular file opens and reads, also in a folder reached through a link (only the
// file's own name is never followed); the descriptor blocks as any other, and a file made by the
// open is the user's alone.
TEST(OwnFile, TheUsersOwnRegularFileOpensAsAnyOther)
{
    TempDir dir;
    const QString path = dir.Write(u"data/lg.ini"_s, "[GENERAL]\r\nA=1\r\n");
    const QString linked = dir.File(u"linked"_s);
    ASSERT_EQ(::symlink(QFile::encodeName(dir.File(u"data"_s)).constData(),
                        QFile::encodeName(linked).constData()),
              0);
    for (const QString& name : {path, linked + u"/lg.ini"_s}) {
        SCOPED_TRACE(name.toStdString());
        const TWholeFile file = TryReadOwnFile(name);
        EXPECT_EQ(file.Error, 0);
        EXPECT_EQ(file.Bytes, "[GENERAL]\r\nA=1\r\n");
        EXPECT_EQ(TMemIniFile(name).ReadString(u"GENERAL"_s, u"A"_s, {}), u"1"_s);
        TNotOwnFile notOwn = TNotOwnFile::Link;
        const int fd = OpenOwnFile(name, O_RDWR, &notOwn);
        ASSERT_GE(fd, 0);
        EXPECT_EQ(int(notOwn), int(TNotOwnFile::None));
        EXPECT_EQ(::fcntl(fd, F_GETFL) & O_NONBLOCK, 0);
        ::close(fd);
    }
    const TWholeFile missing = TryReadOwnFile(dir.File(u"data/lg.jnl"_s));
    EXPECT_EQ(missing.Error, ENOENT);
    EXPECT_EQ(int(missing.NotOwn), int(TNotOwnFile::None));
    EXPECT_TRUE(TMemIniFile(dir.File(u"data/none.ini"_s)).ReadSections().isEmpty());
    const int made =
        OpenOwnFileAt(AT_FDCWD, QFile::encodeName(dir.File(u"data/lg.lock"_s)), O_RDWR | O_CREAT);
    ASSERT_GE(made, 0);
    struct stat st
    {
    };
    ASSERT_EQ(::fstat(made, &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    ::close(made);
}

// What the program takes as its own file to move or remove has this one name: a hard link (to a
// file of another place, say) is told as such, as a symbolic link or a pipe is, without a hang.
TEST(OwnFile, AFileWithAnotherNameIsNoSoleOwnFile)
{
    TempDir dir;
    TempDir other;
    const QString theirs = other.Write(u"lg.dat"_s, "another company");
    const struct
    {
        const char* Name;
        std::function<bool(const QString&)> Make;
        TNotOwnFile Kind;
    } cases[] = {
        {"its own",
         [&](const QString& path) { return !dir.Write(QFileInfo(path).fileName(), "x").isEmpty(); },
         TNotOwnFile::None},
        {"hard link",
         [&](const QString& path) {
             return ::link(QFile::encodeName(theirs).constData(),
                           QFile::encodeName(path).constData()) == 0;
         },
         TNotOwnFile::OtherNames},
        {"symbolic link",
         [&](const QString& path) { return MakeSpecialFile(TSpecialFile::LinkOut, path, theirs); },
         TNotOwnFile::Link},
        {"pipe",
         [&](const QString& path) { return MakeSpecialFile(TSpecialFile::Pipe, path, theirs); },
         TNotOwnFile::Pipe},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const QString path =
            dir.File(u".lg.dat.lgswap-"_s + QString::fromLatin1(c.Name).left(1) + u"b12Cd"_s);
        ASSERT_TRUE(c.Make(path));
        TNotOwnFile notOwn = TNotOwnFile::None;
        int fd = -1;
        EXPECT_TRUE(
            RunsWithoutHang([&] { fd = OpenSoleOwnFile(path, O_RDONLY, &notOwn); }, {path}));
        EXPECT_EQ(int(notOwn), int(c.Kind));
        EXPECT_EQ(fd >= 0, c.Kind == TNotOwnFile::None);
        if (fd >= 0)
            ::close(fd);
    }
    EXPECT_TRUE(NotOwnFileCause(TNotOwnFile::OtherNames).contains(u"dowiązanie twarde"_s));
    EXPECT_EQ(QFile(theirs).size(), 15) << "the other place's file stays";
}

// Under the held folder no link on the way to a file is followed, for a read or a write: a
// company's sub-folder that is a link out (to another place) is refused and nothing there is
// read or written. What stands under a folder's name is told as what it is.
TEST(OwnFile, UnderTheHeldFolderNoLinkOnTheWayIsFollowed)
{
    TempDir dir;
    TempDir other;
    other.Write(u"state"_s, "theirs");
    const QString company = dir.File(u"company"_s);
    ASSERT_TRUE(QDir().mkpath(company + u"/Own"_s));
    ASSERT_TRUE(QFile::link(other.Path(), company + u"/Remote"_s));
    ASSERT_EQ(::mkfifo(QFile::encodeName(company + u"/Pipe"_s).constData(), 0600), 0);
    const int held = ::open(QFile::encodeName(company).constData(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(held, 0);
    HoldFolderForWrites(company, held);
    const TWholeFile read = TryReadOwnFile(company + u"/Remote/state"_s);
    EXPECT_EQ(read.Error, ELOOP);
    EXPECT_TRUE(read.Bytes.isEmpty());
    EXPECT_THROW(AtomicWriteFile(company + u"/Remote/new"_s, "ours"), Exception);
    AtomicWriteFile(company + u"/Own/new"_s, "ours");
    EXPECT_EQ(TryReadOwnFile(company + u"/Own/new"_s).Bytes, "ours");
    HoldFolderForWrites({}, -1);
    ::close(held);
    EXPECT_FALSE(QFileInfo::exists(other.File(u"new"_s)));

    const struct
    {
        const char* Name;
        const char* Told; // empty: the user's own folder
    } folders[] = {{"Own", ""},
                   {"Remote", "dowiązanie symboliczne, a nie folder"},
                   {"Pipe", "potok nazwany (FIFO), a nie folder"},
                   {"Own/new", "plik, a nie folder"}};
    for (const auto& f : folders) {
        SCOPED_TRACE(f.Name);
        const int place =
            ::open(QFile::encodeName(company + u'/' + QString::fromLatin1(f.Name)).constData(),
                   O_PATH | O_NOFOLLOW | O_CLOEXEC);
        ASSERT_GE(place, 0);
        EXPECT_TRUE(NotOwnFolderCause(place).contains(QString::fromUtf8(f.Told)));
        EXPECT_EQ(NotOwnFolderCause(place).isEmpty(), !*f.Told);
        ::close(place);
    }
}

} // namespace
