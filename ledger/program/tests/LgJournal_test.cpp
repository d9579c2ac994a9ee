// What the real lg does at its start with a journal of edits it cannot simply go on with, on a
// file system that refuses what the start needs (its faults preloaded: filesystem_faults.so).
#include "LgProcess.h"

#include "DataJournal.h"
#include "FileSystemFaults.h"
#include "OwnFile.h"
#include "SpecialFiles.h"
#include "StorageTestSupport.h"
#include "Stream.h"
#include "ZipStreams.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>
#include <QtEndian>

#include <cstdint>
#include <functional>
#include <vector>

using namespace Qt::StringLiterals;
using namespace Dbstorage;

namespace {

constexpr int kBookClass = 21;

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// The books of the data file alone, without its journal.
int BooksInDataFile(const QString& path)
{
    TLgDBStorage store;
    store.LoadFromFile(path);
    return store.FindContainer(kBookClass)->GetCount();
}

class LgJournal : public LgProgram
{
protected:
    void SetUp() override { UseLedgerFactory(); }

    // A company the program saved, then three edits committed to its journal, as a session of
    // the program leaves them; the number of books before them.
    int CommitThreeBooks()
    {
        auto lg = Start();
        EXPECT_TRUE(WaitRunning(*lg));
        Close(*lg);
        const QString path = Data(u"lg.dat"_s);
        TLgDBStorage store;
        store.LoadDataFile(path);
        store.ReplayJournal(path, false);
        store.AttachJournal(path);
        const int books = store.FindContainer(kBookClass)->GetCount();
        for (int year = 2030; year < 2033; ++year) {
            StoreBook(store, year, {{1, 1, 100 + year}});
            store.CommitChanges();
        }
        store.DetachJournal();
        return books;
    }

    // The company of CommitThreeBooks as its files stand, and as they stand once a compaction
    // has taken the edits in (a bare journal); the data file is then the compacted one.
    struct CommittedAndCompacted
    {
        int Before = 0;
        QByteArray Data, Journal, BareData, BareJournal;
    };
    CommittedAndCompacted CommitThreeBooksThenCompact()
    {
        CommittedAndCompacted files;
        files.Before = CommitThreeBooks();
        const QString path = Data(u"lg.dat"_s);
        files.Data = ReadFile(path);
        files.Journal = ReadFile(Data(u"lg.jnl"_s));
        {
            TLgDBStorage store;
            store.LoadDataFile(path);
            store.ReplayJournal(path, false);
            store.AttachJournal(path);
            store.Compact();
        }
        files.BareData = ReadFile(path);
        files.BareJournal = ReadFile(Data(u"lg.jnl"_s));
        return files;
    }

    // The program started until it says told; then closed.
    QByteArray RunUntilTold(const QByteArray& told, const QList<std::pair<QString, QString>>& env)
    {
        auto lg = Start(kBinaryDir + u"/lg"_s, {}, env);
        const QByteArray errors = ErrorsUntil(*lg, told);
        EXPECT_TRUE(WaitRunning(*lg));
        Close(*lg);
        return errors + lg->readAllStandardError();
    }

    // The same with the faults on.
    QByteArray RunWithFaults(QList<std::pair<QString, QString>> faults, const QByteArray& told)
    {
        faults.append({u"LD_PRELOAD"_s, kBinaryDir + u"/filesystem_faults.so"_s});
        // A sanitizer build's runtime is then not the first library loaded.
        faults.append({u"ASAN_OPTIONS"_s,
                       qEnvironmentVariable("ASAN_OPTIONS") + u":verify_asan_link_order=0"_s});
        return RunUntilTold(told, faults);
    }

    QString CanonicalDataFolder() const { return QFileInfo(DataFolder()).canonicalFilePath(); }

    // Every name the journal could go aside under is in use (taken), or free again.
    void TakeAsideNames(bool taken)
    {
        for (int n = 1; n < 1000; ++n) {
            const QString name = Data(u"lg.jnl_bck"_s + (n > 1 ? QString::number(n) : QString()));
            if (taken)
                WriteFile(name, "taken");
            else
                QFile::remove(name);
        }
    }
};

// A full disk: the edits of a damaged journal read before the damage cannot go into the data
// file, so the journal stays where the next start reads it and the user is told; the start after
// space is freed takes them in.
TEST_F(LgJournal, OnAFullDiskTheJournalsEditsWaitForTheNextStart)
{
    const int before = CommitThreeBooks();
    QByteArray journal = ReadFile(Data(u"lg.jnl"_s));
    journal[journal.size() - 2] = char(journal[journal.size() - 2] ^ 0x10); // the third edit
    WriteFile(Data(u"lg.jnl"_s), journal);

    const QByteArray errors =
        RunWithFaults({{QString::fromLatin1(kFullDiskFolderVariable), CanonicalDataFolder()}},
                      "Są zapisane tylko w dzienniku");
    EXPECT_TRUE(errors.contains("Są zapisane tylko w dzienniku")) << errors.toStdString();
    EXPECT_TRUE(errors.contains("tylko do odczytu")) << errors.toStdString();
    // The cause in our own words, not the toolkit's English.
    EXPECT_TRUE(errors.contains("brak miejsca na dysku")) << errors.toStdString();
    EXPECT_EQ(ReadFile(Data(u"lg.jnl"_s)), journal);
    EXPECT_FALSE(QFileInfo::exists(Data(u"lg.jnl_bck"_s)));
    EXPECT_EQ(BooksInDataFile(Data(u"lg.dat"_s)), before);

    // Space freed.
    auto lg = Start();
    ASSERT_TRUE(WaitRunning(*lg));
    Close(*lg);
    const QByteArray next = lg->readAllStandardError();
    EXPECT_TRUE(next.contains("jest uszkodzony")) << next.toStdString();
    EXPECT_EQ(BooksInDataFile(Data(u"lg.dat"_s)), before + 2);
    EXPECT_EQ(WithoutFoldedMark(ReadFile(Data(u"lg.jnl_bck"_s))), journal);
}

// The edits of a damaged journal went into the data file, but the journal could not go aside:
// the next start knows they are there (not a journal of another file), takes none in again and
// keeps the journal read-only; once a name is free it goes aside.
TEST_F(LgJournal, AFoldedJournalThatCouldNotGoAsideIsKnownAtTheNextStart)
{
    const int before = CommitThreeBooks();
    QByteArray journal = ReadFile(Data(u"lg.jnl"_s));
    journal[journal.size() - 2] = char(journal[journal.size() - 2] ^ 0x10); // the third edit
    WriteFile(Data(u"lg.jnl"_s), journal);
    TakeAsideNames(true);

    QByteArray errors = RunUntilTold("nie zostaną wczytane ponownie", {});
    EXPECT_TRUE(errors.contains("nie zostaną wczytane ponownie")) << errors.toStdString();
    EXPECT_EQ(BooksInDataFile(Data(u"lg.dat"_s)), before + 2);

    errors = RunUntilTold("są już w pliku danych", {});
    EXPECT_TRUE(errors.contains("są już w pliku danych")) << errors.toStdString();
    EXPECT_TRUE(errors.contains("tylko do odczytu")) << errors.toStdString();
    EXPECT_FALSE(errors.contains("nie należy do pliku danych")) << errors.toStdString();
    EXPECT_EQ(WithoutFoldedMark(ReadFile(Data(u"lg.jnl"_s))), journal);
    EXPECT_EQ(BooksInDataFile(Data(u"lg.dat"_s)), before + 2);

    TakeAsideNames(false);
    errors = RunUntilTold("Dziennik odłożono jako", {});
    EXPECT_TRUE(errors.contains(QFile::encodeName(Data(u"lg.jnl_bck"_s)))) << errors.toStdString();
    EXPECT_EQ(WithoutFoldedMark(ReadFile(Data(u"lg.jnl_bck"_s))), journal);
    EXPECT_EQ(BooksInDataFile(Data(u"lg.dat"_s)), before + 2);
}

// A journal whose data file is gone holds edits nothing can take in: the start says so with their
// count and keeps it, aside where a name is free, else where it is, the data opened read-only and
// nothing written over it; in Polish alone.
TEST_F(LgJournal, AJournalWithoutItsDataFileIsToldAndKept)
{
    CommitThreeBooks();
    const QByteArray journal = ReadFile(Data(u"lg.jnl"_s));
    const struct
    {
        const char* What;
        bool NamesTaken;
        const char* Told;
    } cases[] = {
        {"put aside", false, "Dziennik odłożono jako"},
        {"every name taken", true, "tylko do odczytu"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        QFile::remove(Data(u"lg.dat"_s));
        WriteFile(Data(u"lg.jnl"_s), journal);
        TakeAsideNames(c.NamesTaken);
        const QByteArray errors = RunUntilTold(c.Told, {});
        EXPECT_TRUE(errors.contains("Nie ma pliku danych")) << errors.toStdString();
        EXPECT_TRUE(errors.contains("zapisanymi zmianami (3)")) << errors.toStdString();
        EXPECT_TRUE(errors.contains(c.Told)) << errors.toStdString();
        EXPECT_FALSE(errors.contains("The data file")) << errors.toStdString();
        if (c.NamesTaken) {
            EXPECT_EQ(ReadFile(Data(u"lg.jnl"_s)), journal);
            EXPECT_FALSE(QFileInfo::exists(Data(u"lg.dat"_s)));
        } else {
            EXPECT_TRUE(errors.contains(QFile::encodeName(Data(u"lg.jnl_bck"_s))))
                << errors.toStdString();
            EXPECT_EQ(ReadFile(Data(u"lg.jnl_bck"_s)), journal);
        }
    }
}

// A stop mid-append leaves the next record's first bytes, or only the zeros a file system shows
// where they did not land: the start says that the last edit was not saved, never that saved
// edits were lost, keeps the cut copy, and the close keeps every saved edit.
TEST_F(LgJournal, ACutLastAppendIsToldAsTheLastEditNotSaved)
{
    const int before = CommitThreeBooks();
    const QByteArray data = ReadFile(Data(u"lg.dat"_s));
    const QByteArray journal = ReadFile(Data(u"lg.jnl"_s));
    const qint64 head = TDataJournal::RecordHeadSize();
    const QByteArray next =
        TDataJournal::Record(QByteArray(200, 'p'), 4, TDataJournal::JournalIdOf(journal));
    const QByteArray zeros(next.size(), '\0');
    const struct
    {
        const char* What;
        QByteArray Tail;
    } cases[] = {
        {"zeros, as long as a record", zeros},
        {"a whole head, then zeros", next.left(head) + zeros.left(next.size() - head)},
        {"the head's length, then zeros", next.left(4) + zeros.left(next.size() - 4)},
        {"a whole head, its payload cut", next.left(head + 50)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        WriteFile(Data(u"lg.dat"_s), data);
        WriteFile(Data(u"lg.jnl"_s), journal + c.Tail);
        QFile::remove(Data(u"lg.jnl_cut"_s));
        const QByteArray errors = RunUntilTold("Ostatnia zmiana nie została zapisana", {});
        EXPECT_TRUE(errors.contains("Ostatnia zmiana nie została zapisana"))
            << errors.toStdString();
        EXPECT_TRUE(errors.contains("wczytano wszystkie zapisane zmiany (3)"))
            << errors.toStdString();
        EXPECT_FALSE(errors.contains("przepadły")) << errors.toStdString();
        EXPECT_FALSE(errors.contains("uszkodzony")) << errors.toStdString();
        EXPECT_TRUE(errors.contains(QFile::encodeName(Data(u"lg.jnl_cut"_s))))
            << errors.toStdString();
        EXPECT_EQ(ReadFile(Data(u"lg.jnl_cut"_s)), journal + c.Tail);
        EXPECT_FALSE(QFileInfo::exists(Data(u"lg.jnl_bck"_s)));
        EXPECT_EQ(BooksInDataFile(Data(u"lg.dat"_s)), before + 3);
    }
}

// A compaction stopped while the data file's place stood empty (no exchange of names) leaves the
// file it replaced under a hidden name of its own, beside an empty placeholder. A whole one the
// next start puts back, replays the journal's edits on and names, on a file system with links
// and on one without (a copy then); once the close has written the data file whole, the file goes
// among the backups, told once. One that cannot be put back now (cut, failing its read, of a
// later version; with a second one failing its read), beside edits in the journal or a bare one,
// is named with why: nothing is shown, no data file written, the journal kept, and a start after
// the read passes puts it back. Where the put-back itself is refused (no links, a full disk), the
// file is shown read-only from where it lies. One the backup folder cannot take stays, told.
TEST_F(LgJournal, ADataFileAStoppedReplaceLeftHiddenIsPutBackAndNamed)
{
    // The close's compaction took the edits in: a bare journal.
    const CommittedAndCompacted files = CommitThreeBooksThenCompact();
    const int before = files.Before;
    const QByteArray &data = files.Data, &journal = files.Journal;
    const QByteArray &bareData = files.BareData, &bareJournal = files.BareJournal;
    const QString aside = Data(u".lg.dat.lgswap-Ab12Cd"_s);
    const QString second = Data(u".lg.dat.lgswap-Ef56Gh"_s);
    const QString placeholder = Data(u".lg.dat.lgswap-Xy34Zw"_s);
    const auto env = [](const char* variable, const QString& value) {
        return std::pair(QString::fromLatin1(variable), value);
    };
    const auto noExchange = env(kNoRenameExchangeVariable, u"1"_s);
    const auto failing = [&](const QString& path) {
        return env(kReadFaultVariable,
                   u"100:"_s + CanonicalDataFolder() + u'/' + QFileInfo(path).fileName());
    };
    enum class TOutcome
    {
        PutBack, // and, after the close, among the backups
        Shown,   // read-only, from its hidden name
        Nothing  // nothing shown or written
    };
    struct TCase
    {
        const char* What;
        QList<std::pair<QString, QString>> Faults;
        bool Bare;
        std::function<void(const QByteArray& whole)> Spoil;
        QList<std::pair<QString, QByteArray>> Told; // each file named, and why
        TOutcome Outcome;
        bool ForGood = false; // no start of this version puts it back
    };
    const auto cut = [&](const QByteArray& whole) { WriteFile(aside, whole.chopped(100)); };
    const auto later = [&](const QByteArray& whole) { WriteFile(aside, OfALaterVersion(whole)); };
    const auto cutAndSecond = [&](const QByteArray& whole) {
        WriteFile(aside, whole.chopped(100));
        WriteFile(second, whole);
    };
    std::vector<TCase> cases = {
        {"links", {noExchange}, false, {}, {}, TOutcome::PutBack},
        {"no links",
         {noExchange, env(kNoHardLinksVariable, u"1"_s)},
         false,
         {},
         {},
         TOutcome::PutBack},
        {"no links, a full disk",
         {noExchange, env(kNoHardLinksVariable, u"1"_s),
          env(kFullDiskFolderVariable, CanonicalDataFolder())},
         false,
         {},
         {{aside, "pokazano dane z niego"}},
         TOutcome::Shown},
    };
    for (const bool bare : {false, true}) {
        cases.push_back({"cut",
                         {noExchange},
                         bare,
                         cut,
                         {{aside, "jest ucięty albo uszkodzony"}},
                         TOutcome::Nothing,
                         true});
        cases.push_back({"failing its read",
                         {noExchange, failing(aside)},
                         bare,
                         {},
                         {{aside, "nie udało się go odczytać"}},
                         TOutcome::Nothing});
        cases.push_back({"of a later version",
                         {noExchange},
                         bare,
                         later,
                         {{aside, "zapisała go nowsza wersja programu"}},
                         TOutcome::Nothing,
                         true});
        cases.push_back(
            {"one cut, one failing its read",
             {noExchange, failing(second)},
             bare,
             cutAndSecond,
             {{aside, "jest ucięty albo uszkodzony"}, {second, "nie udało się go odczytać"}},
             TOutcome::Nothing});
    }
    const QString backups = Data(u"Autobackup"_s);
    // The files a stopped write left that went among the backups, with their bytes.
    const auto movedAmongBackups = [&backups] {
        QList<QByteArray> moved;
        for (const QString& name : QDir(backups).entryList(
                 {u"plik danych z przerwanego zapisu *"_s}, QDir::Files, QDir::Name)) {
            moved.append(ReadFile(backups + u'/' + name));
            QFile::remove(backups + u'/' + name);
        }
        return moved;
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.What) +
                     (c.Bare ? ", a bare journal" : ", edits in the journal"));
        const QByteArray& whole = c.Bare ? bareData : data;
        const QByteArray& edits = c.Bare ? bareJournal : journal;
        QFile::remove(Data(u"lg.dat"_s));
        QFile::remove(second);
        WriteFile(aside, whole);
        if (c.Spoil)
            c.Spoil(whole);
        WriteFile(placeholder, {});
        WriteFile(Data(u"lg.jnl"_s), edits);
        const QByteArray left = ReadFile(aside);
        const QByteArray told = c.Outcome == TOutcome::PutBack ? "przywrócono z pliku"
                                : c.Outcome == TOutcome::Shown ? "pokazano dane z niego"
                                                               : "niczego nie pokazuje";
        QByteArray errors = RunWithFaults(c.Faults, told);
        EXPECT_TRUE(errors.contains(told)) << errors.toStdString();
        for (const auto& [file, why] : c.Told)
            EXPECT_TRUE(errors.contains(QFile::encodeName(file))) << errors.toStdString();
        for (const auto& [file, why] : c.Told)
            EXPECT_TRUE(errors.contains(why)) << errors.toStdString();
        EXPECT_FALSE(errors.contains("otwarto dane bez nich")) << errors.toStdString();
        // An empty placeholder held no data: it goes once the close wrote the data file whole,
        // never left hidden for good.
        EXPECT_EQ(QFileInfo::exists(placeholder), c.Outcome != TOutcome::PutBack);
        EXPECT_FALSE(QFileInfo::exists(Data(u"lg.jnl_bck"_s)));
        if (c.Outcome != TOutcome::PutBack) {
            // Nothing was written in the empty place or over the journal; every file stays.
            EXPECT_FALSE(QFileInfo::exists(Data(u"lg.dat"_s)));
            EXPECT_EQ(ReadFile(Data(u"lg.jnl"_s)), edits);
            EXPECT_EQ(ReadFile(aside), left);
            EXPECT_TRUE(movedAmongBackups().isEmpty());
            if (c.ForGood)
                continue;
            // The fault gone.
            errors = RunWithFaults({noExchange}, "przywrócono z pliku");
        }
        EXPECT_TRUE(errors.contains("przywrócono z pliku " +
                                    QFile::encodeName(c.Told.size() > 1 ? second : aside)))
            << errors.toStdString();
        EXPECT_TRUE(errors.contains(QFile::encodeName(placeholder))) << errors.toStdString();
        EXPECT_FALSE(QFileInfo::exists(placeholder));
        EXPECT_EQ(BooksInDataFile(Data(u"lg.dat"_s)), before + 3);
        // The user's alone, by a link or a copy, whatever the file it came from allowed.
        EXPECT_EQ(QFileInfo(Data(u"lg.dat"_s)).permissions() &
                      ~(QFile::ReadUser | QFile::WriteUser | QFile::ReadOwner | QFile::WriteOwner),
                  QFile::Permissions{});
        // Once the close wrote the data file whole, what the stop left went among the backups.
        EXPECT_EQ(errors.count("przeniesiono do folderu kopii zapasowych"), 1)
            << errors.toStdString();
        EXPECT_FALSE(QFileInfo::exists(c.Told.size() > 1 ? second : aside));
        EXPECT_EQ(movedAmongBackups(), QList<QByteArray>{whole});
    }
    // A backup folder that cannot take it: it stays where it is, and the close says so.
    ASSERT_TRUE(QDir(backups).removeRecursively());
    WriteFile(backups, "not a folder");
    QFile::remove(Data(u"lg.dat"_s));
    WriteFile(aside, data);
    WriteFile(Data(u"lg.jnl"_s), journal);
    const QByteArray errors = RunWithFaults({noExchange}, "przywrócono z pliku");
    EXPECT_EQ(errors.count("nie udało się przenieść do folderu kopii zapasowych"), 1)
        << errors.toStdString();
    EXPECT_TRUE(errors.contains(QFile::encodeName(aside))) << errors.toStdString();
    EXPECT_EQ(ReadFile(aside), data);
    EXPECT_EQ(BooksInDataFile(Data(u"lg.dat"_s)), before + 3);
}

// What a stopped replace leaves under its hidden name counts as a data file only when it reads
// through as one: zeros, random bytes, a text, a zip of junk and a cut file are named with why and
// never put back, alone or beside a whole older one, which is put back then (the journal's edits on
// it where the journal is its own). With nothing whole the start shows nothing, read-only, and
// writes nothing; a second start finds the same, and no file goes aside on the way.
TEST_F(LgJournal, ALeftoverIsPutBackOnlyWhenItLoadsWhole)
{
    // The close's compaction took the edits in: a bare journal.
    const CommittedAndCompacted files = CommitThreeBooksThenCompact();
    const int before = files.Before;
    const QByteArray &data = files.Data, &journal = files.Journal;
    const QByteArray &bareData = files.BareData, &bareJournal = files.BareJournal;
    const QString junk = Data(u".lg.dat.lgswap-Jk12Lm"_s);
    const QString whole = Data(u".lg.dat.lgswap-Ab12Cd"_s);
    QByteArray random(64 * 1024, '\0');
    std::uint32_t seed = 139;
    for (char& c : random) {
        seed = seed * 1103515245u + 12345u;
        c = char(seed >> 16);
    }
    TMemoryStream zipped;
    zipped.WriteBuffer(random.constData(), random.size());
    ZipStreamInPlace(zipped);
    const struct
    {
        const char* What;
        QByteArray Bytes; // empty: the whole file cut
        const char* Why;
    } junks[] = {
        {"zeros", QByteArray(8192, '\0'), "nie jest plikiem danych tego programu"},
        {"random bytes", random, "nie jest plikiem danych tego programu"},
        {"a text", QByteArray("Lista zakupów: chleb, mleko.\n").repeated(40),
         "nie jest plikiem danych tego programu"},
        {"a zip of junk", zipped.Bytes(), "nie jest plikiem danych tego programu"},
        {"a cut file", {}, "jest ucięty albo uszkodzony"},
    };
    enum class TJournal
    {
        Edits,
        Bare,
        None
    };
    const auto setFileTime = [](const QString& path, int secondsAgo) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-secondsAgo),
                                     QFileDevice::FileModificationTime));
    };
    const auto nothingAside = [&] {
        for (const QString& name : QDir(DataFolder()).entryList(QDir::Files | QDir::Hidden))
            EXPECT_FALSE(name.contains(u"_bck"_s)) << name.toStdString();
    };
    const auto noExchange = std::pair(QString::fromLatin1(kNoRenameExchangeVariable), u"1"_s);
    for (const auto& j : junks) {
        for (const TJournal kind : {TJournal::Edits, TJournal::Bare, TJournal::None}) {
            for (const bool besideWhole : {false, true}) {
                SCOPED_TRACE(testing::Message()
                             << j.What
                             << (kind == TJournal::Edits  ? ", edits in the journal"
                                 : kind == TJournal::Bare ? ", a bare journal"
                                                          : ", no journal")
                             << (besideWhole ? ", beside a whole older one" : ""));
                for (const QString& name : QDir(DataFolder()).entryList(QDir::Files | QDir::Hidden))
                    if (name.startsWith(u"lg."_s) || name.startsWith(u".lg."_s))
                        if (name != u"lg.ini"_s)
                            QFile::remove(Data(name));
                QDir(Data(u"Autobackup"_s)).removeRecursively();
                const QByteArray& wholeBytes = kind == TJournal::Edits ? data : bareData;
                if (kind != TJournal::None)
                    WriteFile(Data(u"lg.jnl"_s), kind == TJournal::Edits ? journal : bareJournal);
                if (besideWhole) {
                    WriteFile(whole, wholeBytes);
                    setFileTime(whole, 3600);
                }
                const QByteArray junkBytes = j.Bytes.isEmpty() ? wholeBytes.chopped(100) : j.Bytes;
                WriteFile(junk, junkBytes);
                const QByteArray journalBefore =
                    kind == TJournal::None ? QByteArray() : ReadFile(Data(u"lg.jnl"_s));
                for (const int start : {1, 2}) {
                    SCOPED_TRACE(testing::Message() << "start " << start);
                    const bool putBack = besideWhole && start == 1;
                    const QByteArray told = putBack       ? "przywrócono z pliku"
                                            : besideWhole ? "nie są plikami danych tej firmy"
                                                          : "niczego nie pokazuje";
                    const QByteArray errors = RunWithFaults({noExchange}, told);
                    EXPECT_TRUE(errors.contains(told)) << errors.toStdString();
                    // The junk is named with why, and stays as it was.
                    EXPECT_TRUE(errors.contains(QFile::encodeName(junk) + " (" + j.Why))
                        << errors.toStdString();
                    EXPECT_FALSE(errors.contains("Corrupted")) << errors.toStdString();
                    EXPECT_EQ(ReadFile(junk), junkBytes);
                    nothingAside();
                    if (besideWhole) {
                        if (putBack) {
                            EXPECT_TRUE(
                                errors.contains("przywrócono z pliku " + QFile::encodeName(whole)))
                                << errors.toStdString();
                        }
                        // Every edit: in the whole one, or in the journal that is its own.
                        EXPECT_EQ(BooksInDataFile(Data(u"lg.dat"_s)), before + 3);
                    } else {
                        // Nothing shown, read-only: nothing written in the place or over the
                        // journal.
                        EXPECT_TRUE(errors.contains("tylko do odczytu")) << errors.toStdString();
                        EXPECT_FALSE(QFileInfo::exists(Data(u"lg.dat"_s)));
                        if (kind != TJournal::None) {
                            EXPECT_EQ(ReadFile(Data(u"lg.jnl"_s)), journalBefore);
                        } else {
                            EXPECT_FALSE(QFileInfo::exists(Data(u"lg.jnl"_s)));
                        }
                    }
                }
            }
        }
    }
}

// A file system that refuses an exclusive rename (EINVAL): a journal of another data file still
// goes aside whole, never written over by the new one.
TEST_F(LgJournal, AJournalThatCannotBeRenamedAsideIsKept)
{
    CommitThreeBooks();
    const QByteArray journal = ReadFile(Data(u"lg.jnl"_s));
    {
        TLgDBStorage other; // the data file replaced behind the journal's back
        StoreBook(other, 2040, {{4, 1, 1}});
        other.SaveDataFile(Data(u"lg.dat"_s));
    }
    const QByteArray errors = RunWithFaults(
        {{QString::fromLatin1(kNoExclusiveRenameVariable), u"1"_s}}, "nie należy do pliku danych");
    EXPECT_TRUE(errors.contains("nie należy do pliku danych")) << errors.toStdString();
    EXPECT_TRUE(errors.contains("lg.jnl_bck")) << errors.toStdString();
    EXPECT_FALSE(errors.contains("zastąpiony")) << errors.toStdString();
    EXPECT_EQ(ReadFile(Data(u"lg.jnl_bck"_s)), journal);
    EXPECT_NE(ReadFile(Data(u"lg.jnl"_s)), journal);
}

// A company folder lg may not write in (mounted read-only, which holds for root too): a
// journal whose edits cannot go into the data file, and one of another data file that cannot go
// aside, are said to stay where they are, never to be replaced, and keep their bytes.
TEST_F(LgJournal, AJournalInAReadOnlyFolderIsSaidToStay)
{
    CommitThreeBooks();
    const QByteArray journal = ReadFile(Data(u"lg.jnl"_s));
    const QByteArray data = ReadFile(Data(u"lg.dat"_s));
    QByteArray damaged = journal;
    damaged[damaged.size() - 2] = char(damaged[damaged.size() - 2] ^ 0x10);
    const std::pair<const char*, QByteArray> cases[] = {
        {"a damaged journal with edits", damaged},
        {"a journal of no data file", "LGJOURNAL1 and nothing of a journal after it"},
    };
    for (const auto& [what, bytes] : cases) {
        SCOPED_TRACE(what);
        WriteFile(Data(u"lg.dat"_s), data);
        WriteFile(Data(u"lg.jnl"_s), bytes);
        // Its command socket is not reached through the mount: it is ended once it has spoken.
        auto lg = Start(u"unshare"_s, {u"--map-root-user"_s, u"--mount"_s, u"sh"_s, u"-c"_s,
                                       u"mount --bind -o ro \"$1\" \"$1\" && exec \"$2\""_s,
                                       u"sh"_s, DataFolder(), kBinaryDir + u"/lg"_s});
        QByteArray errors = ErrorsUntil(*lg, "pozostaje na swoim miejscu, nienaruszony");
        lg->terminate();
        lg->waitForFinished(10000);
        errors += lg->readAllStandardError();
        EXPECT_TRUE(errors.contains("pozostaje na swoim miejscu, nienaruszony"))
            << errors.toStdString();
        EXPECT_FALSE(errors.contains("zastąpiony")) << errors.toStdString();
        EXPECT_EQ(ReadFile(Data(u"lg.jnl"_s)), bytes);
        EXPECT_EQ(ReadFile(Data(u"lg.dat"_s)), data);
    }
}

// Where each record of a journal of the current form starts.
std::vector<qint64> RecordStarts(const QByteArray& journal)
{
    std::vector<qint64> starts;
    for (qint64 at = TDataJournal::HeaderSize(); at < journal.size();) {
        starts.push_back(at);
        at += TDataJournal::RecordHeadSize() +
              qFromLittleEndian<std::uint32_t>(journal.constData() + at);
    }
    return starts;
}

// A disk that fails reading the journal from one byte on (a bad sector), with the data file and
// without it: the start tells the user, loads none of the journal's edits, opens the data
// read-only and leaves the journal where and as it is; nothing is put aside, cut or written.
TEST_F(LgJournal, AJournalThatCannotBeReadWholeIsToldAndLeftUntouched)
{
    CommitThreeBooks();
    const QByteArray journal = ReadFile(Data(u"lg.jnl"_s));
    const QByteArray data = ReadFile(Data(u"lg.dat"_s));
    const std::vector<qint64> starts = RecordStarts(journal);
    ASSERT_EQ(starts.size(), 3u);
    // In the header, at each record's start and inside the last one's payload.
    const qint64 offsets[] = {20, starts[0], starts[1], starts[2],
                              starts[2] + TDataJournal::RecordHeadSize() + 1};
    const QString journalPath = CanonicalDataFolder() + u"/lg.jnl"_s;
    for (const bool withDataFile : {true, false}) {
        for (const qint64 offset : offsets) {
            SCOPED_TRACE(testing::Message()
                         << "from byte " << offset << (withDataFile ? "" : ", no data file"));
            if (withDataFile)
                WriteFile(Data(u"lg.dat"_s), data);
            else
                QFile::remove(Data(u"lg.dat"_s));
            WriteFile(Data(u"lg.jnl"_s), journal);
            const QByteArray errors =
                RunWithFaults({{QString::fromLatin1(kReadFaultVariable),
                                QString::number(offset) + u':' + journalPath}},
                              "nie udało się odczytać w całości");
            EXPECT_TRUE(errors.contains("nie udało się odczytać w całości"))
                << errors.toStdString();
            EXPECT_TRUE(errors.contains("tylko do odczytu")) << errors.toStdString();
            EXPECT_EQ(ReadFile(Data(u"lg.jnl"_s)), journal);
            EXPECT_EQ(QFileInfo::exists(Data(u"lg.dat"_s)), withDataFile);
            if (withDataFile) {
                EXPECT_EQ(ReadFile(Data(u"lg.dat"_s)), data);
            }
            EXPECT_FALSE(QFileInfo::exists(Data(u"lg.jnl_bck"_s)));
            EXPECT_FALSE(QFileInfo::exists(Data(u"lg.jnl_cut"_s)));
        }
    }
}

// What is no regular file of the user's own under a name of the data folder: the program comes
// up (never waits on a pipe, never reads a device), names the file and what it is, never loads
// what a link points to and never puts a link in the data file's place; the file stays.
TEST_F(LgJournal, WhatIsNoRegularFileOfTheUsersOwnIsNamedAndNeverWaitedOn)
{
    CommitThreeBooks();
    const QMap<QString, QByteArray> saved = {{u"lg.dat"_s, ReadFile(Data(u"lg.dat"_s))},
                                             {u"lg.jnl"_s, ReadFile(Data(u"lg.jnl"_s))},
                                             {u"lg.ini"_s, ReadFile(Data(u"lg.ini"_s))}};
    // Another company's data, which a link may point to.
    QTemporaryDir other;
    const QString theirs = other.filePath(u"lg.dat"_s);
    {
        TLgDBStorage store;
        for (int year = 2050; year < 2057; ++year)
            StoreBook(store, year, {{1, 1, 100}});
        store.SaveDataFile(theirs);
    }
    const struct
    {
        TSpecialFile Kind;
        const char* Name;
        const char* Told;
    } cases[] = {
        {TSpecialFile::Pipe, "lg.dat", "potok nazwany"},
        {TSpecialFile::LinkToDevice, "lg.dat", "dowiązanie symboliczne"},
        {TSpecialFile::Pipe, "lg.jnl", "potok nazwany"},
        {TSpecialFile::LinkToDevice, "lg.jnl", "dowiązanie symboliczne"},
        {TSpecialFile::Pipe, "lg.ini", "potok nazwany"},
        {TSpecialFile::LinkOut, "lg.ini", "dowiązanie symboliczne"},
        {TSpecialFile::LinkOut, ".lg.dat.lgswap-Ab12Cd", "dowiązanie symboliczne"},
        {TSpecialFile::OtherUsers, "lg.dat", "innego użytkownika"},
    };
    for (const auto& c : cases) {
        if (!SpecialFileKinds().contains(c.Kind))
            continue; // another user's file only as root
        SCOPED_TRACE(testing::Message() << SpecialFileName(c.Kind) << " as " << c.Name);
        for (const auto& [name, bytes] : saved.asKeyValueRange())
            WriteFile(Data(name), bytes);
        const QString special = Data(QString::fromLatin1(c.Name));
        if (special.endsWith(u"lgswap-Ab12Cd"_s))
            ASSERT_TRUE(QFile::remove(Data(u"lg.dat"_s)));
        else
            ASSERT_TRUE(QFile::remove(special));
        ASSERT_TRUE(MakeSpecialFile(
            c.Kind, special, special.endsWith(u"lg.ini"_s) ? other.filePath(u"lg.ini"_s) : theirs));
        if (special.endsWith(u"lg.ini"_s))
            WriteFile(other.filePath(u"lg.ini"_s), "[GENERAL]\r\n");
        const QByteArray errors = RunUntilTold(c.Told, {});
        EXPECT_TRUE(errors.contains(QFile::encodeName(special))) << errors.toStdString();
        EXPECT_TRUE(errors.contains(c.Told)) << errors.toStdString();
        EXPECT_FALSE(errors.contains("\n\n\n")) << "an empty message";
        EXPECT_TRUE(QFileInfo(special).isSymLink() || QFileInfo::exists(special));
        EXPECT_EQ(IsSymLink(Data(u"lg.dat"_s)),
                  c.Name == std::string("lg.dat") && IsSymLink(special));
        if (c.Name != std::string("lg.dat") && QFileInfo::exists(Data(u"lg.dat"_s))) {
            EXPECT_NE(BooksInDataFile(Data(u"lg.dat"_s)), 7) << "the other company's data";
        }
        QFile::remove(special);
    }
}

} // namespace
