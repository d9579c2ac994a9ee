// The program lg itself, run as a process without a screen in a data home of its own.
#include "LgProcess.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocalServer>

#include <functional>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// The folder made another user's, or where no other user can be made its owner, one others
// write in: the temporary folder's runtime folder of this user's name as it must never be used.
void MakeAnotherUsers(const QString& folder)
{
    ASSERT_TRUE(QDir().mkpath(folder));
    const QByteArray path = QFile::encodeName(folder);
    if (::geteuid() == 0)
        ASSERT_EQ(::chown(path.constData(), 65534, 65534), 0);
    else
        ASSERT_EQ(::chmod(path.constData(), 0777), 0);
}

TEST_F(LgProgram, FirstStartMakesTheDataFolderAndCloseSavesEverything)
{
    auto lg = Start();
    ASSERT_TRUE(WaitRunning(*lg));
    Close(*lg);
    EXPECT_GT(QFileInfo(Data(u"lg.dat"_s)).size(), 0);
    EXPECT_TRUE(QFileInfo::exists(Data(u"lg.ini"_s)));
    EXPECT_EQ(QDir(Data(u"Autobackup"_s)).entryList(QDir::Files).size(), 1);
    EXPECT_EQ(QFile::permissions(DataFolder()) & (QFile::ReadOther | QFile::ReadGroup), 0);
    const auto ownerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                           QFile::ReadUser | QFile::WriteUser | QFile::ExeUser;
    EXPECT_EQ(QFile::permissions(Data(u"Autobackup"_s)), ownerOnly);
    EXPECT_FALSE(lg->readAllStandardError().contains("Ledgerline:")); // no message was shown

    // The saved company opens again without a word; a backup folder open to others (as an
    // earlier version made it) is closed to them.
    ASSERT_TRUE(QFile::setPermissions(Data(u"Autobackup"_s),
                                      ownerOnly | QFile::ReadGroup | QFile::ExeGroup |
                                          QFile::ReadOther | QFile::ExeOther));
    auto again = Start();
    ASSERT_TRUE(WaitRunning(*again));
    Close(*again);
    EXPECT_FALSE(again->readAllStandardError().contains("Ledgerline:"));
    EXPECT_EQ(QFile::permissions(Data(u"Autobackup"_s)), ownerOnly);
}

// Every message Qt itself writes (a picture it cannot find, a resource missing) is marked by the
// pattern; the program's own messages are not Qt's. The screen-less platform of the tests says
// which window features it lacks: that is no message of the program's.
TEST_F(LgProgram, StartsAndClosesWithoutAQtWarning)
{
    auto lg =
        Start(kBinaryDir + u"/lg"_s, {}, {{u"QT_MESSAGE_PATTERN"_s, u"qt-%{type}: %{message}"_s}});
    ASSERT_TRUE(WaitRunning(*lg));
    Close(*lg);
    const QString errors = QString::fromUtf8(lg->readAllStandardError());
    for (const QString& line : errors.split(u'\n')) {
        if (line.startsWith(u"qt-warning: This plugin does not support"_s))
            continue;
        EXPECT_FALSE(line.startsWith(u"qt-warning"_s) || line.startsWith(u"qt-critical"_s) ||
                     line.startsWith(u"qt-fatal"_s))
            << line.toStdString();
    }
}

// Also where the data folder lies so deep that no socket could be made beside it (a socket's
// path holds at most 107 bytes), and where no runtime folder is given and the temporary folder's
// one of the user's name is another user's: the first answers then from a private folder made
// for it, never from the data folder.
TEST_F(LgProgram, ASecondStartBringsTheFirstForwardAndEnds)
{
    const QString tmp = FHome.filePath(u"tmp"_s);
    MakeAnotherUsers(tmp + u"/ledgerline-"_s + QString::number(::geteuid()));
    for (const bool runtimeGiven : {true, false}) {
        SCOPED_TRACE(runtimeGiven ? "a runtime folder given" : "none, the fallback another's");
        FEnvironment.clear();
        if (!runtimeGiven)
            FEnvironment = {{u"XDG_RUNTIME_DIR"_s, QString()}, {u"TMPDIR"_s, tmp}};
        for (const QString& dataHome :
             {FHome.filePath(u"home"_s), FHome.filePath(QString(100, u'd'))}) {
            SCOPED_TRACE(dataHome.toStdString());
            FDataHome = dataHome;
            auto first = Start();
            ASSERT_TRUE(WaitRunning(*first));
            EXPECT_FALSE(QFileInfo::exists(Data(u"TLG1260VR26"_s)));
            if (!runtimeGiven) {
                const QFileInfo channel(QFileInfo(Server()).path());
                EXPECT_EQ(channel.path(), tmp);
                EXPECT_EQ(channel.ownerId(), ::geteuid());
                EXPECT_EQ(QFile::permissions(channel.filePath()),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadUser |
                              QFile::WriteUser | QFile::ExeUser);
            }
            auto second = Start();
            ASSERT_TRUE(second->waitForFinished(20000));
            EXPECT_EQ(second->exitCode(), 0);
            EXPECT_FALSE(second->readAllStandardError().contains("Ledgerline:")); // no prompt
            EXPECT_EQ(first->state(), QProcess::Running);
            Close(*first);
        }
    }
}

// Whatever becomes of the files in the data folder while a copy runs, a second copy on the same
// data never writes it: it brings the first forward and ends, or, when the first cannot be
// reached, names it and opens the data read-only; the first keeps its socket.
TEST_F(LgProgram, NoFileInTheDataFolderLetsASecondWriterIn)
{
    const auto replaceLockFile = [this](bool folder) {
        QFile::remove(Data(u"lg.instance"_s));
        if (folder) {
            ASSERT_TRUE(QDir(DataFolder()).mkdir(u"lg.instance"_s));
        }
    };
    struct Case
    {
        const char* Name;
        std::function<void()> Mischief;
        bool SocketGone;
    };
    const Case cases[] = {
        {"lock file removed", [&] { replaceLockFile(false); }, false},
        {"lock file made a folder", [&] { replaceLockFile(true); }, false},
        {"lock file unreadable",
         [&] {
             replaceLockFile(false);
             QFile file(Data(u"lg.instance"_s));
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             file.setPermissions(QFile::Permissions());
         },
         false},
        {"lock file and socket removed",
         [&] {
             replaceLockFile(false);
             QFile::remove(Server());
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        QDir(FHome.filePath(u"data"_s)).removeRecursively();
        auto first = Start();
        ASSERT_TRUE(WaitRunning(*first));
        c.Mischief();
        auto second = Start();
        if (!c.SocketGone) {
            EXPECT_TRUE(second->waitForFinished(20000)) << "a second writer runs";
            EXPECT_EQ(first->state(), QProcess::Running);
            second->kill();
            second->waitForFinished(10000);
            // Nobody but the first answers now: it kept its socket.
            Close(*first);
            continue;
        }
        const QByteArray errors = ErrorsUntil(*second, "tylko do odczytu");
        EXPECT_TRUE(errors.contains("(proces nr " + QByteArray::number(first->processId()) + ")"))
            << errors.toStdString();
        QThread::msleep(300);
        EXPECT_EQ(second->state(), QProcess::Running);
        EXPECT_FALSE(QFileInfo::exists(Server())); // a read-only copy answers no one
        for (QProcess* process : {second.get(), first.get()}) {
            process->terminate();
            process->waitForFinished(10000);
        }
    }
}

// The copy holding the data answers where its lock record says, whatever runtime folder either
// copy has (another login, none given): a second start finds it there, brings it forward and
// ends without a word. Something of the user's own listening on the holder's usual socket is
// never taken for it: the holder says so and answers from a place made anew.
TEST_F(LgProgram, TheHolderIsFoundWhateverRuntimeFolderEitherHas)
{
    const QString other = FHome.filePath(u"other runtime"_s);
    ASSERT_TRUE(QDir().mkpath(other));
    ASSERT_TRUE(QFile::setPermissions(other, QFile::ReadOwner | QFile::WriteOwner |
                                                 QFile::ExeOwner | QFile::ReadUser |
                                                 QFile::WriteUser | QFile::ExeUser));
    const struct
    {
        const char* Name;
        QString First;
        QString Second;
        bool Stranger;
    } cases[] = {
        {"the second in another runtime folder", FHome.path(), other, false},
        {"the first in another runtime folder", other, FHome.path(), false},
        {"a stranger on the first's usual socket", FHome.path(), other, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        ASSERT_TRUE(QDir().mkpath(DataFolder()));
        QLocalServer stranger; // listens, and answers nothing
        if (c.Stranger) {
            ASSERT_TRUE(stranger.listen(Server()));
        }
        auto first = Start(kBinaryDir + u"/lg"_s, {}, {{u"XDG_RUNTIME_DIR"_s, c.First}});
        const QString server = AnsweringServer(*first);
        ASSERT_FALSE(server.isEmpty());
        EXPECT_TRUE(server.startsWith(c.Stranger ? QDir::tempPath() : c.First))
            << server.toStdString();
        auto second = Start(kBinaryDir + u"/lg"_s, {}, {{u"XDG_RUNTIME_DIR"_s, c.Second}});
        ASSERT_TRUE(second->waitForFinished(20000));
        EXPECT_EQ(second->exitCode(), 0);
        EXPECT_FALSE(second->readAllStandardError().contains("Ledgerline:")); // no prompt
        EXPECT_EQ(first->state(), QProcess::Running);
        Close(*first, server);
        const QByteArray errors = first->readAllStandardError();
        EXPECT_EQ(errors.count("nasłuchuje inny program"), c.Stranger ? 1 : 0)
            << errors.toStdString();
    }
}

// The runtime folder the program makes for its command socket where the user has none goes at
// the close, with the socket and the data folder's record of it: the one of the user's name in
// the temporary folder, and one made anew where that one is another user's.
TEST_F(LgProgram, TheRuntimeFolderItMadeGoesAtTheClose)
{
    const QString tmp = FHome.filePath(u"tmp"_s);
    const QString usual = tmp + u"/ledgerline-"_s + QString::number(::geteuid());
    ASSERT_TRUE(QDir().mkpath(tmp));
    FEnvironment = {{u"XDG_RUNTIME_DIR"_s, QString()}, {u"TMPDIR"_s, tmp}};
    for (const bool usualTaken : {false, true}) {
        SCOPED_TRACE(usualTaken ? "one made anew" : "the one of the user's name");
        if (usualTaken) {
            MakeAnotherUsers(usual);
        }
        auto lg = Start();
        const QString server = AnsweringServer(*lg);
        ASSERT_FALSE(server.isEmpty());
        const QString runtime = QFileInfo(server).path();
        EXPECT_EQ(QFileInfo(runtime).path(), tmp);
        EXPECT_EQ(runtime == usual, !usualTaken) << runtime.toStdString();
        EXPECT_EQ(QFileInfo::exists(Data(u"lg.channel"_s)), usualTaken);
        Close(*lg, server);
        EXPECT_FALSE(QFileInfo::exists(server));
        EXPECT_FALSE(QFileInfo::exists(runtime));
        EXPECT_FALSE(QFileInfo::exists(Data(u"lg.channel"_s)));
    }
}

TEST_F(LgProgram, AKilledCopyLeavesNoLockBehind)
{
    auto first = Start();
    ASSERT_TRUE(WaitRunning(*first));
    first->kill(); // SIGKILL: nothing of the program runs any more
    ASSERT_TRUE(first->waitForFinished(10000));
    auto second = Start();
    ASSERT_TRUE(WaitRunning(*second));
    Close(*second);
}

TEST_F(LgProgram, ACopyThatDoesNotAnswerLeavesTheDataReadOnly)
{
    QDir().mkpath(DataFolder());
    const QByteArray damaged = "not a data file";
    {
        QFile file(Data(u"lg.dat"_s));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(damaged);
    }
    TSingleInstance holder(DataFolder(), Server());
    ASSERT_EQ(holder.TryLock(), TSingleInstance::TLockResult::Acquired); // holds, never answers
    auto lg = Start();
    // The prompt's default (Yes) opens the data read-only; nothing is written then.
    const QByteArray errors = ErrorsUntil(*lg, "tylko do odczytu");
    EXPECT_TRUE(errors.contains("tylko do odczytu")) << errors.toStdString();
    // The prompt names the process holding the data.
    EXPECT_TRUE(errors.contains("(proces nr " +
                                QByteArray::number(QCoreApplication::applicationPid()) + ")"))
        << errors.toStdString();
    QThread::msleep(300);
    EXPECT_EQ(lg->state(), QProcess::Running) << errors.toStdString();
    lg->terminate();
    lg->waitForFinished(10000);
    // Not even a damaged data file is moved: it belongs to the copy holding the lock.
    QStringList files = QDir(DataFolder()).entryList(QDir::Files);
    files.removeOne(u"lg.lock"_s); // the company store's lock, taken and dropped at start
    EXPECT_EQ(files, QStringList{u"lg.dat"_s});
    QFile file(Data(u"lg.dat"_s));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), damaged);
}

TEST_F(LgProgram, ADamagedDataFileKeepsItsBytes)
{
    QDir().mkpath(DataFolder());
    const QByteArray damaged = "LG1200VR26_BCK but nothing of a company after it";
    {
        QFile file(Data(u"lg.dat"_s));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(damaged);
    }
    auto lg = Start();
    ASSERT_TRUE(WaitRunning(*lg));
    Close(*lg);
    const QByteArray errors = lg->readAllStandardError();
    EXPECT_TRUE(errors.contains("jest uszkodzony")) << errors.toStdString();
    int kept = 0;
    for (const QString& name : QDir(DataFolder()).entryList(QDir::Files)) {
        QFile file(Data(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        if (file.readAll() == damaged)
            ++kept;
    }
    EXPECT_EQ(kept, 1);
}

// A company the program saved, one bit of it flipped: the start-up finds it instead of loading
// changed figures, and keeps the file and the journal of edits beside it, naming both.
TEST_F(LgProgram, AFlippedBitInTheSavedCompanyIsFoundAndItsJournalKept)
{
    auto first = Start();
    ASSERT_TRUE(WaitRunning(*first));
    Close(*first);
    QFile data(Data(u"lg.dat"_s));
    ASSERT_TRUE(data.open(QIODevice::ReadOnly));
    QByteArray damaged = data.readAll();
    data.close();
    ASSERT_GT(damaged.size(), 100);
    damaged[damaged.size() / 2] = char(damaged[damaged.size() / 2] ^ 0x10);
    const QByteArray journal = "LGJOURNAL1 edits the damaged file alone can take";
    for (const auto& [name, bytes] : {std::pair{u"lg.dat"_s, damaged}, {u"lg.jnl"_s, journal}}) {
        QFile file(Data(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }

    auto lg = Start();
    ASSERT_TRUE(WaitRunning(*lg));
    Close(*lg);
    const QByteArray errors = lg->readAllStandardError();
    EXPECT_TRUE(errors.contains("jest uszkodzony")) << errors.toStdString();
    EXPECT_TRUE(errors.contains("lg.jnl_bck")) << errors.toStdString();
    for (const auto& [name, bytes] :
         {std::pair{u"lg.dat_bck"_s, damaged}, {u"lg.jnl_bck"_s, journal}}) {
        QFile file(Data(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        EXPECT_EQ(file.readAll(), bytes) << name.toStdString();
    }
}

// A company folder lg may not write in (here mounted read-only, which holds for root too) is
// told at the start; a damaged data file there is said to stay where it is, never to have been
// moved, and keeps its bytes.
TEST_F(LgProgram, AReadOnlyCompanyFolderIsToldAtTheStartTruly)
{
    struct Case
    {
        const char* Name;
        QByteArray DataFile; // empty: none
    };
    const Case cases[] = {{"no data file", {}},
                          {"a damaged data file", "LG1200VR26_BCK and nothing of a company"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        QDir(FHome.filePath(u"data"_s)).removeRecursively();
        QDir().mkpath(DataFolder());
        if (!c.DataFile.isEmpty()) {
            QFile file(Data(u"lg.dat"_s));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.DataFile);
        }
        const QStringList before =
            QDir(DataFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        auto lg = Start(u"unshare"_s, {u"--map-root-user"_s, u"--mount"_s, u"sh"_s, u"-c"_s,
                                       u"mount --bind -o ro \"$1\" \"$1\" && exec \"$2\""_s,
                                       u"sh"_s, DataFolder(), kBinaryDir + u"/lg"_s});
        const QByteArray told =
            c.DataFile.isEmpty() ? "tylko do odczytu" : "pozostaje na swoim miejscu";
        QByteArray errors;
        for (int i = 0; i < 400 && !(errors.contains("tylko do odczytu") && errors.contains(told));
             ++i) {
            if (lg->state() != QProcess::Running)
                break;
            lg->waitForReadyRead(50);
            errors += lg->readAllStandardError();
        }
        lg->terminate();
        lg->waitForFinished(10000);
        errors += lg->readAllStandardError();
        EXPECT_TRUE(errors.contains("Folder danych firmy " + QFile::encodeName(DataFolder())))
            << errors.toStdString();
        EXPECT_TRUE(errors.contains(told)) << errors.toStdString();
        EXPECT_FALSE(errors.contains("przeniesiony")) << errors.toStdString();
        EXPECT_EQ(QDir(DataFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
        if (!c.DataFile.isEmpty()) {
            QFile file(Data(u"lg.dat"_s));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_EQ(file.readAll(), c.DataFile);
        }
    }
}

// A copy journal naming a file outside the data set renames nothing; the start-up says so.
TEST_F(LgProgram, ACopyJournalEntryOutsideTheDataSetIsRefusedAndNamed)
{
    QDir().mkpath(DataFolder());
    const auto write = [](const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    write(FHome.filePath(u"data/victim"_s), "victim");
    write(Data(u".lg.ini.copying"_s), "hostile");
    write(Data(u".datasetcopy"_s), ".lg.ini.copying\t../victim\n");
    auto lg = Start();
    ASSERT_TRUE(WaitRunning(*lg));
    Close(*lg);
    const QByteArray errors = lg->readAllStandardError();
    EXPECT_TRUE(errors.contains("Dziennik kopiowania danych")) << errors.toStdString();
    EXPECT_TRUE(errors.contains(".lg.ini.copying\t../victim")) << errors.toStdString();
    QFile victim(FHome.filePath(u"data/victim"_s));
    ASSERT_TRUE(victim.open(QIODevice::ReadOnly));
    EXPECT_EQ(victim.readAll(), "victim");
    EXPECT_FALSE(QFileInfo::exists(Data(u".datasetcopy"_s)));
}

// The start removes from the data folder only what writes of this program stopped midway left
// there: a copy's or a replacing write's temporary, marked so, of this user. The user's own files
// under names alike, and another user's temporaries, stay.
TEST_F(LgProgram, TheStartRemovesOnlyTheTemporariesItsOwnWritesLeft)
{
    QDir().mkpath(DataFolder());
    const struct
    {
        const char* Name;
        bool AnotherUsers;
        bool Removed;
    } files[] = {
        {".lg.dat.copying", false, false},       {".lg.ini.copying", false, false},
        {".lg.dat.copying-Ab12Cd", false, true}, {".lg.ini.lgtmp-Ab12Cd", false, true},
        {".lg.dat.copying-Zz99Yy", true, false}, {".lg.dat.lgtmp-Zz99Yy", true, false},
    };
    for (const auto& f : files) {
        const QString path = Data(QString::fromLatin1(f.Name));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(f.Name);
        file.close();
        if (f.AnotherUsers) {
            ASSERT_EQ(::chown(QFile::encodeName(path).constData(), 65534, 65534), 0);
        }
    }
    auto lg = Start();
    ASSERT_TRUE(WaitRunning(*lg));
    Close(*lg);
    for (const auto& f : files) {
        SCOPED_TRACE(f.Name);
        EXPECT_EQ(QFileInfo::exists(Data(QString::fromLatin1(f.Name))), !f.Removed);
    }
}

TEST_F(LgProgram, AMissingLibraryIsNamedAndTheProgramEnds)
{
    struct Case
    {
        const char16_t* Missing;
        const char* Message;
    };
    for (const Case& c : {Case{u"shapemath.so", "Nie można załadować biblioteki shapemath.so"},
                          Case{u"billvault.so", "Nie można załadować biblioteki billvault.so"},
                          Case{u"lingo.so", "Cannot load lingo.so"}}) {
        QDir(FHome.filePath(u"program"_s)).removeRecursively();
        auto lg = Start(ProgramFolderWithout(QString::fromUtf16(c.Missing)));
        ASSERT_TRUE(lg->waitForFinished(20000));
        EXPECT_EQ(lg->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(lg->exitCode(), 0);
        const QByteArray errors = lg->readAllStandardError();
        EXPECT_TRUE(errors.contains(c.Message)) << errors.toStdString();
        EXPECT_FALSE(QFileInfo::exists(Server())); // stopped before the guard
    }
}

} // namespace

namespace {

// lg as it starts, a user's steps played in it (LgUserSteps.cpp): a new employee's window over
// the payroll, a first name typed; then "close" on the command channel. The window asks, the
// screen-less program answers the default "Nie": lg runs on, still answering, and the window
// holds the typed name.
TEST_F(LgProgram, CloseByTheChannelAnsweredNieKeepsTheProgramAndTheTypedWork)
{
    auto lg = Start(kBinaryDir + u"/lg"_s, {},
                    {{u"LD_PRELOAD"_s, kBinaryDir + u"/lg_user_steps.so"_s},
                     {u"ASAN_OPTIONS"_s,
                      qEnvironmentVariable("ASAN_OPTIONS") + u":verify_asan_link_order=0"_s}});
    ASSERT_TRUE(WaitRunning(*lg));
    QByteArray errors = ErrorsUntil(*lg, "lg-steps: typed");
    ASSERT_TRUE(errors.contains("lg-steps: typed Marek")) << errors.toStdString();
    ASSERT_TRUE(TSingleInstance::Send(Server(), "close"));
    errors += ErrorsUntil(*lg, "lg-steps: after close");
    EXPECT_TRUE(errors.contains("Wprowadzone zmiany nie zostały zapisane")) << errors.toStdString();
    EXPECT_TRUE(errors.contains("lg-steps: after close: employee open, first name Marek"))
        << errors.toStdString();
    EXPECT_EQ(lg->state(), QProcess::Running)
        << errors.toStdString() << lg->readAllStandardError().toStdString() << " exit "
        << lg->exitCode() << " status " << lg->exitStatus();
    EXPECT_TRUE(TSingleInstance::Send(Server(), "ping"));
    lg->kill();
    lg->waitForFinished();
}

} // namespace
