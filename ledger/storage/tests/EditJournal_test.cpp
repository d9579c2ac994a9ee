#include "StorageTestSupport.h"

#include "DataJournal.h"
#include "DataSetFiles.h"
#include "EditSession.h"
#include "FileErrors.h"
#include "FileSystemFaults.h"
#include "MultiStorage.h"
#include "Stream.h"
#include "TempDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <signal.h>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;
using namespace Dbstorage;
using namespace Lgdataspace;

namespace {

constexpr int kBookClass = 21;
constexpr int kEntryClass = 18;

// Everything the store would write, without the header's save time.
QByteArray Sections(TLgDBStorage& store)
{
    TMemoryStream stream;
    store.SaveToStream(stream, false);
    return stream.Bytes().mid(kArchiveHeaderSize);
}

// The stored objects alone, without the last ids handed out.
QByteArray Objects(TLgDBStorage& store)
{
    TMemoryStream stream;
    for (int c = 0; c < store.GetContainerCount(); ++c) {
        const TGlobalContainer& container = *store.GetContainer(c);
        for (int i = 0; container.IsPersistent() && i < container.GetCount(); ++i)
            container.GetObject(i)->WriteToStreamWithId(stream);
    }
    return stream.Bytes();
}

std::uint32_t FirstId(TLgDBStorage& store, int classId)
{
    const TGlobalContainer& container = *store.FindContainer(classId);
    return container.GetCount() > 0 ? container.GetObject(0)->Id() : 0;
}

// One step of a scripted edit sequence: books added, entries changed, removed, and stores that
// change nothing.
void Edit(TLgDBStorage& store, int step)
{
    switch (step % 4) {
    case 0:
        StoreBook(store, 2000 + step % 50, {{1, 1, 100 + step}, {2, 6, 200, 3, 1, 2, u"Łódź"_s}});
        break;
    case 1:
    case 3:
        if (const std::uint32_t id = FirstId(store, kBookClass)) {
            TBook book;
            book.SetId(id);
            store.RetrieveObjectTree(book);
            if (step % 4 == 1)
                for (int m = 0; m < book.Months->GetCount(); ++m)
                    if (auto* items = book.Months->GetItem(m)->Items; items->GetCount() > 0)
                        items->GetItem(0)->Amount.SetValue(
                            Currency::FromRaw(std::int64_t(step) * 10000));
            TSmartColsRange all;
            all.Include(0);
            book.SetUpdateColumns(all);
            store.UpdateObjectTree(book);
        }
        break;
    case 2:
        if (const std::uint32_t id = FirstId(store, kEntryClass))
            store.DeleteObject(kEntryClass, id);
        break;
    }
}

class EditJournalTest : public testing::Test
{
protected:
    void SetUp() override
    {
        UseLedgerFactory();
        Path = Dir.File(u"lg.dat"_s);
        StoreBook(Store, 2024, {{1, 1, 100}, {3, 6, 300, 5, 1024, 1}});
        Store.SaveToFile(Path, false);
        Store.AttachJournal(Path);
    }

    // A fresh store loaded from the files as the start-up loads them.
    QByteArray Reloaded(TJournalReplay* replay = nullptr, bool readOnly = false,
                        const QString& path = {})
    {
        TLgDBStorage loaded;
        loaded.LoadDataFile(path.isEmpty() ? Path : path);
        const TJournalReplay r = loaded.ReplayJournal(path.isEmpty() ? Path : path, readOnly);
        if (replay)
            *replay = r;
        return Sections(loaded);
    }

    qint64 JournalSize() const { return QFileInfo(TDataJournal::PathFor(Path)).size(); }

    // Every name the journal could go aside under is in use (taken), or free again.
    void TakeAsideNames(bool taken)
    {
        for (int n = 1; n < 1000; ++n) {
            const QString name = u"lg.jnl_bck"_s + (n > 1 ? QString::number(n) : QString());
            if (taken)
                Dir.Write(name, "taken");
            else
                QFile::remove(Dir.File(name));
        }
    }

    TempDir Dir;
    QString Path;
    TLgDBStorage Store;
};

} // namespace

TEST_F(EditJournalTest, ASessionLeftWithoutCommitPutsEveryStoredObjectBack)
{
    for (int step = 0; step < 8; ++step) {
        SCOPED_TRACE(step);
        const QByteArray before = Objects(Store);
        const std::uint32_t lastEntry = Store.FindContainer(kEntryClass)->GetLastId();
        {
            TEditSession session(Store);
            Edit(Store, step);
            Edit(Store, step + 2); // a removal after a change, and the other way round
        }
        EXPECT_EQ(Objects(Store), before);
        // Ids handed out in the session are not handed out again.
        EXPECT_GE(Store.FindContainer(kEntryClass)->GetLastId(), lastEntry);
    }
    // Of what was rolled back only the used-up ids become durable.
    const qint64 size = JournalSize();
    Store.CommitChanges();
    EXPECT_LT(JournalSize() - size, 200);
    EXPECT_EQ(Reloaded(), Sections(Store));
}

TEST_F(EditJournalTest, NestedSessionsKeepOrDropTheirOwnChanges)
{
    const QByteArray start = Objects(Store);
    {
        TEditSession outer(Store);
        {
            TEditSession inner(Store);
            Edit(Store, 0);
            inner.Commit();
        }
        EXPECT_NE(Objects(Store), start);
    }
    EXPECT_EQ(Objects(Store), start) << "the outer roll-back takes the inner commit with it";

    TLgDBStorage expected;
    expected.LoadDataFile(Path);
    {
        // The same ids used up as above.
        TEditSession dropped(expected);
        Edit(expected, 0);
    }
    Edit(expected, 1);
    {
        TEditSession outer(Store);
        Edit(Store, 1);
        {
            TEditSession inner(Store);
            Edit(Store, 2);
        }
        outer.Commit();
    }
    EXPECT_EQ(Sections(Store), Sections(expected));
    EXPECT_EQ(Reloaded(), Sections(expected));
}

TEST_F(EditJournalTest, EachCommitAppendsOnlyWhatChangedAndReloadsToTheSameState)
{
    const qint64 empty = JournalSize();
    for (int step = 0; step < 12; ++step) {
        SCOPED_TRACE(step);
        const qint64 size = JournalSize();
        const QByteArray before = Sections(Store);
        TEditSession session(Store);
        Edit(Store, step);
        session.Commit();
        if (Sections(Store) == before)
            EXPECT_EQ(JournalSize(), size) << "a store that changes nothing costs nothing";
        else
            EXPECT_GT(JournalSize(), size);
        TJournalReplay replay;
        EXPECT_EQ(Reloaded(&replay), Sections(Store));
        EXPECT_EQ(replay.End, TJournalEnd::Clean);
        EXPECT_TRUE(replay.Message.isEmpty());
    }
    // One changed amount is a few hundred bytes, not the book.
    EXPECT_LT(JournalSize() - empty, 20000);
}

TEST_F(EditJournalTest, ATornLastRecordIsDroppedAndTheJournalGoesOnAfterIt)
{
    Edit(Store, 0);
    Store.CommitChanges();
    const QByteArray first = Sections(Store);
    const qint64 whole = JournalSize();
    Edit(Store, 1);
    Store.CommitChanges();
    const QByteArray second = Sections(Store);
    const QString journal = TDataJournal::PathFor(Path);
    const QByteArray bytes = Dir.Read(u"lg.jnl"_s);
    Store.DetachJournal();
    for (qint64 cut = whole; cut < bytes.size();
         cut += std::max<qint64>(1, (bytes.size() - whole) / 23)) {
        SCOPED_TRACE(cut);
        Dir.Write(u"lg.jnl"_s, bytes.left(cut));
        TJournalReplay replay;
        EXPECT_EQ(Reloaded(&replay), first);
        EXPECT_EQ(replay.End, cut == whole ? TJournalEnd::Clean : TJournalEnd::TornTail);
        // The edit whose record did not land whole is told as not saved, never dropped in
        // silence.
        EXPECT_EQ(replay.Message.contains(u"Ostatnia zmiana nie została zapisana"_s), cut != whole)
            << replay.Message.toStdString();
        EXPECT_EQ(replay.Message.isEmpty(), cut == whole) << replay.Message.toStdString();
        // What the next append cuts off is kept beside the journal.
        EXPECT_EQ(QFileInfo::exists(Dir.File(u"lg.jnl_cut"_s)), cut != whole);
        if (cut != whole) {
            EXPECT_EQ(Dir.Read(u"lg.jnl_cut"_s), bytes.left(cut));
        }
        QFile::remove(Dir.File(u"lg.jnl_cut"_s));
    }
    Dir.Write(u"lg.jnl"_s, bytes.left(bytes.size() - 1));

    // The next session cuts the torn tail off before it appends.
    TLgDBStorage next;
    next.LoadDataFile(Path);
    next.ReplayJournal(Path, false);
    next.AttachJournal(Path);
    Edit(next, 2);
    next.CommitChanges();
    TLgDBStorage expected;
    expected.LoadDataFile(Path);
    expected.ReplayJournal(Path, true);
    EXPECT_EQ(Sections(expected), Sections(next));
    EXPECT_NE(Sections(next), second);
}

TEST_F(EditJournalTest, ADamagedRecordStopsTheReplayMovesTheJournalAsideAndSaysSo)
{
    Edit(Store, 0);
    Store.CommitChanges();
    const QByteArray first = Sections(Store);
    const qint64 whole = JournalSize();
    Edit(Store, 1);
    Store.CommitChanges();
    Edit(Store, 0);
    Store.CommitChanges();
    Store.DetachJournal();
    QByteArray bytes = Dir.Read(u"lg.jnl"_s);
    bytes[whole + 20] = char(bytes[whole + 20] ^ 0x01); // inside the second of three records
    Dir.Write(u"lg.jnl"_s, bytes);

    // A read-only copy reads as much and changes no file.
    TJournalReplay readOnly;
    const QByteArray dataFile = Dir.Read(u"lg.dat"_s);
    EXPECT_EQ(Reloaded(&readOnly, true), first);
    EXPECT_EQ(readOnly.End, TJournalEnd::Damaged);
    EXPECT_EQ(Dir.Read(u"lg.jnl"_s), bytes);
    EXPECT_EQ(Dir.Read(u"lg.dat"_s), dataFile);

    TLgDBStorage loaded;
    loaded.LoadDataFile(Path);
    const TJournalReplay replay = loaded.ReplayJournal(Path, false);
    EXPECT_EQ(replay.End, TJournalEnd::Damaged);
    EXPECT_EQ(replay.Records, 1);
    EXPECT_EQ(Sections(loaded), first) << "what was committed before the damage stays";
    EXPECT_TRUE(replay.Message.contains(replay.MovedTo)) << replay.Message.toStdString();
    EXPECT_EQ(QFile(replay.MovedTo).size(), bytes.size()) << "the damaged journal is kept whole";
    // The first record now lives in the data file itself.
    loaded.AttachJournal(Path);
    EXPECT_EQ(Reloaded(), first);
}

// A last record whose every byte is there was not cut short by a stop: a flipped bit in it is
// damage, its length included. The edit is named to the user and the journal kept whole, never
// cut in silence.
TEST_F(EditJournalTest, ADamagedLastRecordIsNamedAndTheJournalKept)
{
    Edit(Store, 0);
    Store.CommitChanges();
    const QByteArray first = Sections(Store);
    const qint64 second = JournalSize();
    Edit(Store, 1);
    Store.CommitChanges();
    Store.DetachJournal();
    const QByteArray bytes = Dir.Read(u"lg.jnl"_s);
    const QByteArray data = Dir.Read(u"lg.dat"_s);
    const qint64 head = TDataJournal::RecordHeadSize();
    // Past a damaged head nobody can tell where the record ends, nor whether it was the last.
    const struct
    {
        const char* Where;
        qint64 Offset;
        bool KnownLast;
    } flips[] = {
        {"length", second, false},
        {"length's high byte", second + 3, false},
        {"number", second + 8, false},
        {"journal", second + 16, false},
        {"check", second + 24, false},
        {"payload", second + head + (bytes.size() - second - head) / 2, true},
        {"last byte", bytes.size() - 1, true},
    };
    for (const auto& [where, offset, knownLast] : flips) {
        SCOPED_TRACE(where);
        QByteArray damaged = bytes;
        damaged[offset] = char(damaged[offset] ^ 0x04);
        Dir.Write(u"lg.jnl"_s, damaged);
        // The edit before the damage went into the data file at the last load.
        Dir.Write(u"lg.dat"_s, data);
        TJournalReplay replay;
        EXPECT_EQ(Reloaded(&replay), first);
        EXPECT_EQ(replay.End, TJournalEnd::Damaged);
        EXPECT_EQ(replay.Records, 1);
        ASSERT_FALSE(replay.MovedTo.isEmpty());
        EXPECT_EQ(WithoutFoldedMark(Dir.Read(QFileInfo(replay.MovedTo).fileName())), damaged);
        EXPECT_TRUE(replay.Message.contains(
            u"zmiany nr 2 (zapisanej w dzienniku od bajtu %1)"_s.arg(second)))
            << replay.Message.toStdString();
        EXPECT_EQ(replay.Message.contains(u"ostatnia zapisana zmiana"_s), knownLast)
            << replay.Message.toStdString();
        ASSERT_TRUE(QFile::remove(replay.MovedTo));
    }
}

// Every bit of every record's head flipped in a journal of four commits, loaded as the start-up
// loads it: either every committed edit loads, or the user is told and the journal is kept byte
// for byte. None loads fewer edits in silence.
TEST_F(EditJournalTest, AFlippedBitInAnyRecordHeadIsToldNeverTakenForACut)
{
    const qint64 kRecordHead = TDataJournal::RecordHeadSize();
    std::vector<qint64> starts;
    for (const int step : {0, 1, 2, 4}) {
        starts.push_back(JournalSize());
        Edit(Store, step);
        Store.CommitChanges();
        ASSERT_GT(JournalSize(), starts.back()) << "each edit a record of its own";
    }
    Store.DetachJournal();
    const QByteArray edited = Sections(Store);
    const QByteArray data = Dir.Read(u"lg.dat"_s);
    const QByteArray journal = Dir.Read(u"lg.jnl"_s);
    int told = 0;
    for (std::size_t record = 0; record < starts.size(); ++record)
        for (int byte = 0; byte < kRecordHead; ++byte)
            for (int bit = 0; bit < 8; ++bit) {
                SCOPED_TRACE(testing::Message()
                             << "record " << record + 1 << " byte " << byte << " bit " << bit);
                QByteArray damaged = journal;
                const qint64 at = starts[record] + byte;
                damaged[at] = char(damaged[at] ^ (1 << bit));
                TempDir trial;
                const QString path = trial.Write(u"lg.dat"_s, data);
                trial.Write(u"lg.jnl"_s, damaged);
                TLgDBStorage loaded;
                ASSERT_NO_THROW(loaded.LoadDataFile(path));
                const TJournalReplay replay = loaded.ReplayJournal(path, false);
                loaded.AttachJournal(path);
                if (replay.Records == int(starts.size()) && Sections(loaded) == edited)
                    continue;
                ++told;
                EXPECT_FALSE(replay.Message.isEmpty()) << "fewer edits loaded in silence";
                EXPECT_EQ(replay.Records, int(record));
                ASSERT_FALSE(replay.MovedTo.isEmpty());
                EXPECT_EQ(WithoutFoldedMark(trial.Read(QFileInfo(replay.MovedTo).fileName())),
                          damaged);
                // The edits before the damage are in the data file now.
                TLgDBStorage again;
                again.LoadDataFile(path);
                again.ReplayJournal(path, true);
                EXPECT_EQ(Sections(again), Sections(loaded));
            }
    EXPECT_GT(told, 0);
}

// The journal of a damaged data file holds committed edits: where it cannot go aside with the
// file, the user learns that it stays as it is, and nothing the program saves replaces it.
TEST_F(EditJournalTest, AJournalThatCannotGoAsideWithItsDamagedDataFileStaysAsItIs)
{
    Edit(Store, 0);
    Store.CommitChanges();
    Store.DetachJournal();
    const QByteArray journal = Dir.Read(u"lg.jnl"_s);
    Dir.Write(u"lg.dat"_s, "LG1200VR26_BCK but nothing of a company after it");
    for (int n = 1; n < 1000; ++n) // every name it could go aside under is taken
        Dir.Write(u"lg.jnl_bck"_s + (n > 1 ? QString::number(n) : QString()), "taken");
    TLgDBStorage loaded;
    try {
        loaded.LoadDataFile(Path);
        ADD_FAILURE() << "a damaged data file loaded";
    } catch (const EDataFileLoadError& e) {
        EXPECT_FALSE(e.MovedTo().isEmpty());
        EXPECT_TRUE(e.JournalMessage().contains(u"pozostaje na swoim miejscu, nienaruszony"_s))
            << e.JournalMessage().toStdString();
        EXPECT_FALSE(e.JournalMessage().contains(u"zastąpiony"_s))
            << e.JournalMessage().toStdString();
    }
    loaded.AttachJournal(Path);
    Edit(loaded, 0);
    EXPECT_THROW(loaded.CommitChanges(), Exception);
    EXPECT_THROW(loaded.Compact(), Exception);
    EXPECT_EQ(Dir.Read(u"lg.jnl"_s), journal);
    // Once it is gone (put away by hand), the company is saved again.
    ASSERT_TRUE(QFile::rename(Dir.File(u"lg.jnl"_s), Dir.File(u"kept.jnl"_s)));
    EXPECT_NO_THROW(loaded.CommitChanges());
    EXPECT_TRUE(QFileInfo::exists(Path));
}

TEST_F(EditJournalTest, AJournalOfAnotherDataFileIsNeverReplayedNorRemoved)
{
    Edit(Store, 0);
    Store.CommitChanges();
    Store.DetachJournal();
    const QByteArray journal = Dir.Read(u"lg.jnl"_s);
    // The data file replaced whole behind the journal's back (a restore, a compaction cut short
    // after its rename).
    TLgDBStorage other;
    StoreBook(other, 2030, {{4, 1, 1}});
    other.SaveToFile(Path, false);
    TJournalReplay replay;
    EXPECT_EQ(Reloaded(&replay), Sections(other));
    EXPECT_EQ(replay.End, TJournalEnd::Foreign);
    EXPECT_FALSE(QFileInfo::exists(TDataJournal::PathFor(Path)));
    // Its edits may be nowhere else: the user hears of it, and it is kept whole.
    ASSERT_FALSE(replay.MovedTo.isEmpty());
    EXPECT_EQ(Dir.Read(QFileInfo(replay.MovedTo).fileName()), journal);
    EXPECT_TRUE(replay.Message.contains(replay.MovedTo)) << replay.Message.toStdString();
    EXPECT_FALSE(replay.Message.contains(u"Mogą już być"_s));
    // A bare header holds no edit: nothing to keep or tell.
    Dir.Write(u"lg.jnl"_s, TDataJournal::Header({123, 456}, kLedgerDataVersionSign));
    EXPECT_EQ(Reloaded(&replay), Sections(other));
    EXPECT_EQ(replay.End, TJournalEnd::Clean);
    EXPECT_TRUE(replay.Message.isEmpty());
}

// A journal whose data file is gone holds edits nothing can take in: the new company's first
// commit puts it aside instead of starting a journal over it.
TEST_F(EditJournalTest, AJournalWithoutItsDataFileIsPutAsideNotWrittenOver)
{
    Edit(Store, 0);
    Store.CommitChanges();
    Store.DetachJournal();
    const QByteArray journal = Dir.Read(u"lg.jnl"_s);
    ASSERT_TRUE(QFile::remove(Path));
    TLgDBStorage fresh;
    fresh.AttachJournal(Path);
    StoreBook(fresh, 2035, {{1, 1, 1}});
    fresh.CommitChanges();
    EXPECT_EQ(Dir.Read(u"lg.jnl_bck"_s), journal);
    EXPECT_EQ(Reloaded(), Sections(fresh));
}

// A journal whose bytes cannot be read (a disk's read error; /proc/self/mem opens and then
// refuses its first page) is unreadable to every reader of it, never taken for an empty journal
// that the next commit would start over.
TEST_F(EditJournalTest, AJournalThatCannotBeReadIsNeverTakenForAnEmptyOne)
{
    Store.DetachJournal();
    const QString journal = TDataJournal::PathFor(Path);
    QFile::remove(journal);
    ASSERT_TRUE(QFile::link(u"/proc/self/mem"_s, journal));
    TJournalReplay replay;
    Reloaded(&replay, true);
    EXPECT_EQ(replay.End, TJournalEnd::Unreadable);
    EXPECT_EQ(TDataJournal::ReadWithoutDataFile(journal).End, TJournalEnd::Unreadable);
    EXPECT_THROW(TDataJournal::MarkFileFolded(journal, {}, {}), EInOutError);
}

namespace {

template <typename T> void Put(QByteArray& out, T value)
{
    const T le = qToLittleEndian(value);
    out.append(reinterpret_cast<const char*>(&le), sizeof le);
}

// The payloads of a journal of the current form.
QByteArrayList Payloads(const QByteArray& journal)
{
    QByteArrayList payloads;
    for (qint64 at = TDataJournal::HeaderSize(); at < journal.size();) {
        const auto length = qFromLittleEndian<std::uint32_t>(journal.constData() + at);
        payloads.append(journal.mid(at + TDataJournal::RecordHeadSize(), length));
        at += TDataJournal::RecordHeadSize() + length;
    }
    return payloads;
}

// The records of a journal in the earliest forms, without a check of their heads.
QByteArray EarlierRecords(const QByteArray& journal)
{
    QByteArray records;
    for (const QByteArray& payload : Payloads(journal)) {
        Put(records, std::uint32_t(payload.size()));
        Put(records, TDataFileIdentity::Of(payload).Crc);
        records += payload;
    }
    return records;
}

// The header of the second and third forms: the current one without the journal's identity.
QByteArray EarlierHeader(const char* magic, const QByteArray& journal)
{
    QByteArray header = magic + journal.mid(10, 34);
    Put(header, TDataFileIdentity::Of(header).Crc);
    return header;
}

// The third form: checked heads without a number or the journal's identity.
QByteArray ThirdFormJournal(const QByteArray& journal)
{
    QByteArray out = EarlierHeader("LGJOURNAL3", journal);
    for (const QByteArray& payload : Payloads(journal)) {
        QByteArray head;
        Put(head, std::uint32_t(payload.size()));
        Put(head, std::uint32_t(1));
        Put(head, TDataFileIdentity::Of(payload).Crc);
        Put(head, TDataFileIdentity::Of(head).Crc);
        out += head + payload;
    }
    return out;
}

// The journal's first form: the header named the data file by its whole bytes.
QByteArray FirstFormJournal(const QByteArray& journal, const QByteArray& dataFile)
{
    QByteArray header = "LGJOURNAL1" + journal.mid(10, 10);
    const TDataFileIdentity whole = TDataFileIdentity::Of(dataFile);
    Put(header, std::uint64_t(whole.Size));
    Put(header, whole.Crc);
    Put(header, TDataFileIdentity::Of(header).Crc);
    return header + EarlierRecords(journal);
}

// The second form: the current header, records without a checked head.
QByteArray SecondFormJournal(const QByteArray& journal)
{
    return EarlierHeader("LGJOURNAL2", journal) + EarlierRecords(journal);
}

} // namespace

// A journal of the second form replays as before, a cut of its last record included, and goes
// on in the current form, so that the commits after it have checked heads.
TEST_F(EditJournalTest, AJournalOfTheSecondFormReplaysAndGoesOnInTheCurrentForm)
{
    for (int step = 0; step < 3; ++step) {
        Edit(Store, step);
        Store.CommitChanges();
    }
    Store.DetachJournal();
    // A cut head of a fourth record after the three.
    const QByteArray earlier = SecondFormJournal(Dir.Read(u"lg.jnl"_s)) + QByteArray("\x10\0\0", 3);
    Dir.Write(u"lg.jnl"_s, earlier);
    TLgDBStorage next;
    next.LoadDataFile(Path);
    const TJournalReplay replay = next.ReplayJournal(Path, false);
    EXPECT_EQ(replay.End, TJournalEnd::TornTail);
    EXPECT_EQ(replay.Records, 3);
    EXPECT_EQ(Sections(next), Sections(Store));
    next.AttachJournal(Path);
    Edit(next, 0);
    next.CommitChanges();
    EXPECT_TRUE(Dir.Read(u"lg.jnl"_s).startsWith("LGJOURNAL4"));
    EXPECT_EQ(Dir.Read(u"lg.jnl_cut"_s), earlier);
    TJournalReplay again;
    EXPECT_EQ(Reloaded(&again, true), Sections(next));
    EXPECT_EQ(again.Records, 4);
    EXPECT_EQ(again.End, TJournalEnd::Clean);
}

// Journals written before the data file was named by its archive still replay while the file's
// bytes are as they were; once they are not, the user is told that nobody can say whether the
// edits are in it.
TEST_F(EditJournalTest, AJournalOfTheFirstFormReplaysAgainstTheWholeFile)
{
    Store.Compact();
    const QByteArray compacted = Sections(Store);
    for (int step = 0; step < 3; ++step) {
        Edit(Store, step);
        Store.CommitChanges();
    }
    Store.DetachJournal();
    const QByteArray data = Dir.Read(u"lg.dat"_s);
    const QByteArray firstForm = FirstFormJournal(Dir.Read(u"lg.jnl"_s), data);
    Dir.Write(u"lg.jnl"_s, firstForm);
    TJournalReplay replay;
    EXPECT_EQ(Reloaded(&replay, true), Sections(Store));
    const int records = replay.Records;
    EXPECT_GT(records, 0);

    // It takes further commits, in the current form, which the next load replays as well.
    TLgDBStorage next;
    next.LoadDataFile(Path);
    next.ReplayJournal(Path, false);
    next.AttachJournal(Path);
    Edit(next, 0);
    next.CommitChanges();
    EXPECT_EQ(Reloaded(&replay, true), Sections(next));
    EXPECT_EQ(replay.Records, records + 1);
    EXPECT_TRUE(Dir.Read(u"lg.jnl"_s).startsWith("LGJOURNAL4"));

    // A flipped bit that leaves the archive whole (the first such in the central directory).
    const QByteArray journalNow = firstForm;
    for (qsizetype offset = data.lastIndexOf("PK\x01\x02"); offset < data.size(); ++offset) {
        QByteArray touched = data;
        touched[offset] = char(touched[offset] ^ 0x01);
        Dir.Write(u"lg.dat"_s, touched);
        TLgDBStorage loaded;
        try {
            loaded.LoadFromFile(Path);
        } catch (const Exception&) {
            continue;
        }
        SCOPED_TRACE(offset);
        Dir.Write(u"lg.jnl"_s, journalNow);
        replay = loaded.ReplayJournal(Path, false);
        EXPECT_EQ(Sections(loaded), compacted);
        EXPECT_EQ(replay.End, TJournalEnd::Foreign);
        EXPECT_TRUE(replay.Message.contains(u"Nie da się ustalić"_s))
            << replay.Message.toStdString();
        EXPECT_EQ(Dir.Read(QFileInfo(replay.MovedTo).fileName()), journalNow);
        return;
    }
    ADD_FAILURE() << "no bit of the central directory left the archive readable";
}

// The data file carries the zip's CRC over its archive, and the journal names the archive:
// a flipped bit anywhere either leaves the archive as it was (a byte no reader needs, such as
// the entry's name or a flag), and the journal replays on it; or the file is refused and goes
// aside whole together with its journal. No committed edit is dropped either way.
TEST_F(EditJournalTest, AFlippedBitInTheDataFileNeverLoadsChangedContent)
{
    Store.Compact();
    for (int step = 0; step < 6; ++step) {
        Edit(Store, step);
        Store.CommitChanges();
    }
    Store.DetachJournal();
    const QByteArray data = Dir.Read(u"lg.dat"_s);
    const QByteArray journal = Dir.Read(u"lg.jnl"_s);
    const QByteArray edited = Sections(Store);
    ASSERT_TRUE(data.startsWith("PK\x03\x04"));
    TJournalReplay whole;
    ASSERT_EQ(Reloaded(&whole), edited);

    // Every bit of the local header's flags, three of each byte of the central directory, then
    // bits at random.
    std::vector<std::pair<qsizetype, int>> flips;
    const qsizetype directory = data.lastIndexOf("PK\x01\x02");
    ASSERT_GT(directory, 0);
    for (qsizetype offset : {qsizetype(6), qsizetype(7)})
        for (int bit = 0; bit < 8; ++bit)
            flips.emplace_back(offset, bit);
    for (qsizetype offset = directory; offset < data.size(); ++offset)
        for (int bit : {0, 3, 7})
            flips.emplace_back(offset, bit);
    std::mt19937 random(86);
    for (int trial = 0; trial < 300; ++trial)
        flips.emplace_back(std::uniform_int_distribution<qsizetype>(0, data.size() - 1)(random),
                           std::uniform_int_distribution<int>(0, 7)(random));

    int refused = 0;
    int replayed = 0;
    for (const auto& [offset, bit] : flips) {
        SCOPED_TRACE(testing::Message() << "offset " << offset << " bit " << bit);
        QByteArray damaged = data;
        damaged[offset] = char(damaged[offset] ^ (1 << bit));
        TempDir trialDir;
        const QString path = trialDir.Write(u"lg.dat"_s, damaged);
        trialDir.Write(u"lg.jnl"_s, journal);
        TLgDBStorage loaded;
        try {
            loaded.LoadDataFile(path);
        } catch (const EDataFileLoadError& e) {
            ++refused;
            EXPECT_EQ(e.Failure(), TDataFileFailure::Corrupted);
            EXPECT_EQ(trialDir.Read(QFileInfo(e.MovedTo()).fileName()), damaged);
            EXPECT_EQ(trialDir.Read(u"lg.jnl_bck"_s), journal);
            EXPECT_TRUE(e.JournalMessage().contains(u"lg.jnl_bck"_s));
            EXPECT_FALSE(QFileInfo::exists(path) || QFileInfo::exists(trialDir.File(u"lg.jnl"_s)));
            continue;
        }
        ++replayed;
        const TJournalReplay replay = loaded.ReplayJournal(path, false);
        EXPECT_EQ(replay.End, TJournalEnd::Clean);
        EXPECT_EQ(replay.Records, whole.Records);
        EXPECT_TRUE(replay.Message.isEmpty()) << replay.Message.toStdString();
        EXPECT_EQ(Sections(loaded), edited);
        EXPECT_EQ(trialDir.Read(u"lg.jnl"_s), journal);
    }
    EXPECT_GT(replayed, 0);
    // Only the few bytes of names, times and flags may change without harm.
    EXPECT_GT(refused, int(flips.size()) / 2);
}

// A compaction writes the new data file and then starts a new journal. Stopped after any of its
// steps, as a kill would stop it, the files load to every committed edit, each taken in once,
// without a word to the user, and take the next commits.
TEST(EditJournalCompaction, AStopAfterAnyStepLoadsEveryEditOnceWithoutAWord)
{
    UseLedgerFactory();
    const std::pair<const char*, std::optional<TCompactionStep>> stops[] = {
        {"journal marked", TCompactionStep::JournalMarked},
        {"data file written", TCompactionStep::DataFileWritten},
        {"not stopped", std::nullopt},
    };
    for (const auto& [what, stop] : stops) {
        SCOPED_TRACE(what);
        TempDir dir;
        const QString path = dir.File(u"lg.dat"_s);
        QByteArray edited;
        {
            TLgDBStorage store;
            StoreBook(store, 2024, {{1, 1, 100}, {3, 6, 300, 5, 1024, 1}});
            store.SaveToFile(path, false);
            store.AttachJournal(path);
            for (int step = 0; step < 4; ++step) {
                Edit(store, step);
                store.CommitChanges();
            }
            edited = Sections(store);
            std::vector<TCompactionStep> reached;
            store.OnCompactionStep = [&, stop = stop](TCompactionStep step) {
                reached.push_back(step);
                if (step == stop)
                    throw EInOutError(u"stopped"_s);
            };
            try {
                store.Compact();
            } catch (const EInOutError&) {
            }
            EXPECT_EQ(reached.size(), stop == TCompactionStep::JournalMarked ? 1u : 2u);
        }
        TLgDBStorage loaded;
        ASSERT_NO_THROW(loaded.LoadDataFile(path));
        const TJournalReplay replay = loaded.ReplayJournal(path, false);
        EXPECT_EQ(Sections(loaded), edited);
        EXPECT_EQ(replay.End, TJournalEnd::Clean);
        // Replayed on the old data file, or not at all on the one that holds them.
        EXPECT_EQ(replay.Records > 0, stop == TCompactionStep::JournalMarked);
        EXPECT_TRUE(replay.Message.isEmpty()) << replay.Message.toStdString();
        EXPECT_FALSE(QFileInfo::exists(dir.File(u"lg.jnl_bck"_s)));

        loaded.AttachJournal(path);
        Edit(loaded, 4);
        loaded.CommitChanges();
        TLgDBStorage again;
        again.LoadDataFile(path);
        const TJournalReplay next = again.ReplayJournal(path, true);
        EXPECT_EQ(Sections(again), Sections(loaded));
        EXPECT_TRUE(next.Message.isEmpty());
    }
}

namespace {

// The names in folder that a replace of the data file lg.dat keeps for its own, with their bytes.
std::map<QString, QByteArray> ReplaceTemporaries(const TempDir& dir)
{
    std::map<QString, QByteArray> found;
    for (const QString& entry : QDir(dir.Path()).entryList(QDir::Files | QDir::Hidden))
        if (IsReplaceTemporary(entry, u"lg.dat"_s))
            found.emplace(entry, dir.Read(entry));
    return found;
}

// The data folder loaded as the start loads it, the journal attached.
TJournalReplay LoadAsTheStartDoes(TLgDBStorage& store, const QString& path)
{
    TJournalReplay replay;
    if (QFileInfo::exists(path)) {
        store.LoadDataFile(path);
        replay = store.ReplayJournal(path, false);
    } else {
        replay = store.KeepJournalWithoutDataFile(path);
    }
    store.AttachJournal(path);
    return replay;
}

void MakeCompany(const QString& path)
{
    TLgDBStorage made;
    StoreBook(made, 2024, {{1, 1, 100}, {3, 6, 300, 5, 1024, 1}});
    made.SaveToFile(path, false);
}

enum : int
{
    kStopped = 3,
    kDone,
    kFailed
};

// In a child process, as a copy of the program killed there: the data set lg.dat in dir loaded
// as the start does, four edits committed (the state after the last in "committed", the data
// file then in "before"), and a compaction stopped before step stop. The child's exit status:
// kStopped, kDone or kFailed (a write refused).
int KillCompactionAt(const TempDir& dir, ReplaceStep stop)
{
    const QString path = dir.File(u"lg.dat"_s);
    const pid_t child = ::fork();
    if (child == 0) {
        try {
            TLgDBStorage store;
            LoadAsTheStartDoes(store, path);
            dir.Write(u"committed"_s, Sections(store));
            for (int step = 0; step < 4; ++step) {
                Edit(store, step);
                store.CommitChanges();
                dir.Write(u"committed"_s, Sections(store));
            }
            dir.Write(u"before"_s, dir.Read(u"lg.dat"_s));
            // Nothing of the write's own is cleaned up.
            store.DuringDataFileReplace = [stop](ReplaceStep step) {
                if (step == stop)
                    ::_exit(kStopped);
            };
            store.Compact();
        } catch (...) {
            ::_exit(kFailed);
        }
        ::_exit(kDone);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

} // namespace

// A compaction's new data file is put in place by an exchange of names, or where the file system
// exchanges none (FAT, network shares) by moving the old one aside and the new one in, which
// leaves the place empty for a moment. A kill at any step of that, with every set of what the
// file system refuses, loses no committed edit at the next start: the place holds a whole file,
// or the start puts back the one the journal's records went into, names it and keeps every file
// the write left; the data takes the next commits.
TEST(EditJournalCompaction, AKillAtAnyStepOfPuttingTheDataFileInPlaceLosesNoEdit)
{
    UseLedgerFactory();
    using Steps = std::vector<ReplaceStep>;
    struct TFaults
    {
        const char* What;
        std::vector<const char*> Variables;
        Steps Reached;    // the steps a compaction passes with these refusals
        Steps EmptyPlace; // the steps at which the data file's place names nothing
    };
    const TFaults faultSets[] = {
        {"every rename and link", {}, {ReplaceStep::Exchange, ReplaceStep::Look}, {}},
        {"no exchange (FAT)",
         {kNoRenameExchangeVariable},
         {ReplaceStep::Exchange, ReplaceStep::Aside, ReplaceStep::LinkIn, ReplaceStep::Look},
         {ReplaceStep::LinkIn}},
        {"no exchange, no hard links",
         {kNoRenameExchangeVariable, kNoHardLinksVariable},
         {ReplaceStep::Exchange, ReplaceStep::Aside, ReplaceStep::LinkIn, ReplaceStep::Look},
         {ReplaceStep::LinkIn}},
        {"no exclusive rename (network share)",
         {kNoExclusiveRenameVariable},
         {ReplaceStep::Exchange, ReplaceStep::Aside, ReplaceStep::LinkIn, ReplaceStep::Look},
         {ReplaceStep::LinkIn}},
        // Nothing that leaves another copy's file where it is: no write is made at all.
        {"no exclusive rename, no hard links",
         {kNoExclusiveRenameVariable, kNoHardLinksVariable},
         {},
         {}},
    };
    const ReplaceStep stops[] = {ReplaceStep::Exchange, ReplaceStep::Aside, ReplaceStep::LinkIn,
                                 ReplaceStep::Look, ReplaceStep::PutBack};
    for (const TFaults& faults : faultSets) {
        std::vector<std::unique_ptr<ScopedEnv>> refusals;
        for (const char* variable : faults.Variables)
            refusals.push_back(std::make_unique<ScopedEnv>(variable, QByteArray("1")));
        for (const ReplaceStep stop : stops) {
            SCOPED_TRACE(std::string(faults.What) + ", stopped at step " +
                         std::to_string(int(stop)));
            const auto among = [stop](const Steps& steps) {
                return std::find(steps.begin(), steps.end(), stop) != steps.end();
            };
            TempDir dir;
            const QString path = dir.File(u"lg.dat"_s);
            {
                // Made where it could be: a folder without either takes no first file either.
                std::vector<std::unique_ptr<ScopedEnv>> none;
                for (const char* variable : faults.Variables)
                    none.push_back(std::make_unique<ScopedEnv>(variable, std::nullopt));
                MakeCompany(path);
                // Shared with a group: a compaction's new file keeps that; one put back from
                // what a stop left is the user's alone.
                ::chmod(QFile::encodeName(path).constData(), 0640);
            }
            const int status = KillCompactionAt(dir, stop);
            const bool reached = among(faults.Reached);
            EXPECT_EQ(status, reached                  ? int(kStopped)
                              : faults.Reached.empty() ? int(kFailed)
                                                       : int(kDone));
            EXPECT_EQ(QFileInfo::exists(path), !reached || !among(faults.EmptyPlace));
            const std::map<QString, QByteArray> left = ReplaceTemporaries(dir);

            TLgDBStorage loaded;
            const TJournalReplay replay = LoadAsTheStartDoes(loaded, path);
            EXPECT_EQ(Sections(loaded), dir.Read(u"committed"_s));
            EXPECT_FALSE(replay.OpenReadOnly);
            struct stat st
            {
            };
            EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
            EXPECT_EQ(st.st_mode & 07777, reached && among(faults.EmptyPlace) ? 0600u : 0640u);
            if (reached && among(faults.EmptyPlace)) {
                // The file put back is named, and every file the write left stays.
                EXPECT_TRUE(replay.Message.contains(u".lg.dat.lgswap-"_s))
                    << replay.Message.toStdString();
                EXPECT_EQ(ReplaceTemporaries(dir), left);
            } else {
                EXPECT_TRUE(replay.Message.isEmpty()) << replay.Message.toStdString();
            }
            EXPECT_FALSE(QFileInfo::exists(dir.File(u"lg.jnl_bck"_s)));
            if (faults.Reached.empty())
                continue;

            Edit(loaded, 4);
            loaded.CommitChanges();
            loaded.Compact();
            TLgDBStorage again;
            const TJournalReplay next = LoadAsTheStartDoes(again, path);
            EXPECT_EQ(Sections(again), Sections(loaded));
            EXPECT_TRUE(next.Message.isEmpty()) << next.Message.toStdString();
        }
    }
}

// A kill in the empty place leaves the file replaced and the new one under hidden names; what
// else the folder holds decides which goes back: the one the journal's records went into, else
// the one the journal belongs to (its records replayed on it), else the newest whole one. A file
// cut short is never taken, and one that cannot be told for the data is named all the same.
TEST(EditJournalCompaction, TheFileATornReplacePutsBackIsTheNewestWholeOneTheJournalFits)
{
    UseLedgerFactory();
    const ScopedEnv noExchange(kNoRenameExchangeVariable, QByteArray("1"));
    enum class Taken
    {
        New,
        Old
    };
    struct TCase
    {
        const char* What;
        std::function<void(const TempDir&, const QString& oldFile, const QString& newFile)> Change;
        Taken Expected;
        int Records; // replayed on the file put back
    };
    const auto cut = [](const TempDir& dir, const QString& name) {
        dir.Write(name, dir.Read(name).chopped(100));
    };
    const TCase cases[] = {
        {"as the kill left it", {}, Taken::New, 0},
        {"the new file cut short", [&](auto& dir, auto&, auto& fresh) { cut(dir, fresh); },
         Taken::Old, 3},
        {"the old file cut short", [&](auto& dir, auto& old, auto&) { cut(dir, old); }, Taken::New,
         0},
        {"no journal", [](auto& dir, auto&, auto&) { QFile::remove(dir.File(u"lg.jnl"_s)); },
         Taken::New, 0},
        {"a journal of another company",
         [](auto& dir, auto&, auto&) {
             dir.Write(u"lg.jnl"_s,
                       TDataJournal::Header({1, 2}, "sign") + TDataJournal::Record("x", 1, 0));
         },
         Taken::New, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        TempDir dir;
        const QString path = dir.File(u"lg.dat"_s);
        MakeCompany(path);
        ASSERT_EQ(KillCompactionAt(dir, ReplaceStep::LinkIn), kStopped);
        ASSERT_FALSE(QFileInfo::exists(path));
        QString oldFile, newFile;
        for (const auto& [name, bytes] : ReplaceTemporaries(dir))
            (bytes == dir.Read(u"before"_s) ? oldFile : newFile) = name;
        ASSERT_FALSE(oldFile.isEmpty());
        ASSERT_FALSE(newFile.isEmpty());
        if (c.Change)
            c.Change(dir, oldFile, newFile);
        const std::map<QString, QByteArray> left = ReplaceTemporaries(dir);

        TLgDBStorage loaded;
        const TJournalReplay replay = LoadAsTheStartDoes(loaded, path);
        const QString taken = c.Expected == Taken::New ? newFile : oldFile;
        EXPECT_EQ(dir.Read(u"lg.dat"_s), left.at(taken));
        EXPECT_EQ(replay.Records, c.Records);
        EXPECT_TRUE(replay.Message.contains(u"przywrócono z pliku "_s + dir.File(taken)))
            << replay.Message.toStdString();
        EXPECT_TRUE(replay.Message.contains(dir.File(c.Expected == Taken::New ? oldFile : newFile)))
            << replay.Message.toStdString();
        EXPECT_EQ(ReplaceTemporaries(dir), left);
        EXPECT_EQ(Sections(loaded), dir.Read(u"committed"_s));
    }
}

// A file that cannot be put back (no hard links, and no room for a copy) stays where the write
// left it, named; the journal stays in place and the data opens read-only, so nothing is written
// in the empty place. The next start with room puts it back with every edit.
TEST(EditJournalCompaction, AFileThatCannotBePutBackKeepsTheJournalAndTheDataReadOnly)
{
    UseLedgerFactory();
    const ScopedEnv noExchange(kNoRenameExchangeVariable, QByteArray("1"));
    TempDir dir;
    const QString path = dir.File(u"lg.dat"_s);
    MakeCompany(path);
    ASSERT_EQ(KillCompactionAt(dir, ReplaceStep::LinkIn), kStopped);
    const std::map<QString, QByteArray> left = ReplaceTemporaries(dir);
    const QByteArray journal = dir.Read(u"lg.jnl"_s);
    {
        const ScopedEnv noLinks(kNoHardLinksVariable, QByteArray("1"));
        const ScopedEnv diskFull(kFullDiskFolderVariable, QFile::encodeName(dir.Path()));
        TLgDBStorage loaded;
        const TJournalReplay replay = loaded.KeepJournalWithoutDataFile(path);
        EXPECT_TRUE(replay.OpenReadOnly);
        for (const auto& [name, bytes] : left)
            EXPECT_TRUE(replay.Message.contains(dir.File(name))) << replay.Message.toStdString();
        // What the message names is what is shown, read-only, from where it lies.
        EXPECT_TRUE(replay.Message.contains(u"pokazano dane z niego"_s))
            << replay.Message.toStdString();
        EXPECT_EQ(Sections(loaded), dir.Read(u"committed"_s));
        EXPECT_FALSE(QFileInfo::exists(path));
        EXPECT_EQ(dir.Read(u"lg.jnl"_s), journal);
        EXPECT_EQ(ReplaceTemporaries(dir), left);
    }
    TLgDBStorage loaded;
    const TJournalReplay replay = LoadAsTheStartDoes(loaded, path);
    EXPECT_FALSE(replay.OpenReadOnly);
    EXPECT_EQ(Sections(loaded), dir.Read(u"committed"_s));
}

namespace {

constexpr char16_t kHidden[] = u".lg.dat.lgswap-Ab12Cd";
constexpr char16_t kSecondHidden[] = u".lg.dat.lgswap-Xy34Zw";
constexpr char16_t kPlaceholder[] = u".lg.dat.lgswap-Pq56Rs";

// A data set whose data file a stopped replace left under a hidden name alone (beside an empty
// placeholder), with three edits in its journal, or with a bare journal (the close's compaction
// took them in first). The state the data set held goes to "committed"; the data file's bytes are
// returned.
QByteArray LeaveDataFileHidden(const TempDir& dir, bool bareJournal)
{
    const QString path = dir.File(u"lg.dat"_s);
    MakeCompany(path);
    {
        TLgDBStorage store;
        LoadAsTheStartDoes(store, path);
        for (int step = 0; step < 3; ++step) {
            Edit(store, step);
            store.CommitChanges();
        }
        if (bareJournal)
            store.Compact();
        dir.Write(u"committed"_s, Sections(store));
    }
    const QByteArray bytes = dir.Read(u"lg.dat"_s);
    EXPECT_TRUE(QFile::rename(path, dir.File(QString::fromUtf16(kHidden))));
    dir.Write(QString::fromUtf16(kPlaceholder), {});
    return bytes;
}

int Books(TLgDBStorage& store)
{
    return store.FindContainer(kBookClass)->GetCount();
}

// A read fault on the file at name in dir from byte 100 on, as over a bad sector.
std::unique_ptr<ScopedEnv> FailReading(const TempDir& dir, const QString& name)
{
    return std::make_unique<ScopedEnv>(
        kReadFaultVariable,
        "100:" + QFile::encodeName(QFileInfo(dir.File(name)).canonicalFilePath()));
}

} // namespace

// What a stopped replace left holds bytes, but none of it can be put back now: cut, failing its
// read, of a later version. Nothing is loaded or shown, nothing is written in the empty place or
// over the journal (bare or with edits), each file is named with why; once the read passes, a
// later start puts the file back with every edit.
TEST(EditJournalCompaction, LeftoversNoneOfWhichCanBePutBackLeaveNoEmptyCompanyInThePlace)
{
    UseLedgerFactory();
    struct TCase
    {
        const char* What;
        // Makes the leftovers unusable: the first's bytes given; a read fault kept on while it
        // lives.
        std::function<std::unique_ptr<ScopedEnv>(const TempDir&, const QByteArray&)> Spoil;
        std::vector<std::pair<const char16_t*, const char*>> Told; // each file and its reason
        bool PutBackOnceTheFaultIsGone;
    };
    const QString hidden = QString::fromUtf16(kHidden);
    const QString second = QString::fromUtf16(kSecondHidden);
    const TCase cases[] = {
        {"cut",
         [&](const TempDir& dir, const QByteArray& bytes) {
             dir.Write(hidden, bytes.chopped(100));
             return std::unique_ptr<ScopedEnv>();
         },
         {{kHidden, "jest ucięty albo uszkodzony"}},
         false},
        {"failing its read",
         [&](const TempDir& dir, const QByteArray&) { return FailReading(dir, hidden); },
         {{kHidden, "nie udało się go odczytać"}},
         true},
        {"of a later version",
         [&](const TempDir& dir, const QByteArray& bytes) {
             dir.Write(hidden, OfALaterVersion(bytes));
             return std::unique_ptr<ScopedEnv>();
         },
         {{kHidden, "zapisała go nowsza wersja programu"}},
         false},
        {"one cut, one failing its read",
         [&](const TempDir& dir, const QByteArray& bytes) {
             dir.Write(second, bytes);
             dir.Write(hidden, bytes.chopped(100));
             return FailReading(dir, second);
         },
         {{kHidden, "jest ucięty albo uszkodzony"}, {kSecondHidden, "nie udało się go odczytać"}},
         true},
    };
    for (const TCase& c : cases) {
        for (const bool bare : {false, true}) {
            SCOPED_TRACE(std::string(c.What) +
                         (bare ? ", a bare journal" : ", edits in the journal"));
            TempDir dir;
            const QString path = dir.File(u"lg.dat"_s);
            const QByteArray data = LeaveDataFileHidden(dir, bare);
            const ScopedEnv noExchange(kNoRenameExchangeVariable, QByteArray("1"));
            std::unique_ptr<ScopedEnv> fault = c.Spoil(dir, data);
            const std::map<QString, QByteArray> left = ReplaceTemporaries(dir);
            const QByteArray journal = dir.Read(u"lg.jnl"_s);
            {
                TLgDBStorage loaded;
                const TJournalReplay replay = LoadAsTheStartDoes(loaded, path);
                const std::string message = replay.Message.toStdString();
                EXPECT_TRUE(replay.OpenReadOnly);
                for (const auto& [name, reason] : c.Told) {
                    const QString file = dir.File(QString::fromUtf16(name));
                    EXPECT_TRUE(replay.Message.contains(file + u" ("_s + QString::fromUtf8(reason)))
                        << message;
                }
                EXPECT_TRUE(replay.Message.contains(u"niczego nie pokazuje"_s)) << message;
                EXPECT_FALSE(replay.Message.contains(u"otwarto dane bez nich"_s)) << message;
                EXPECT_EQ(Books(loaded), 0);
                // Nothing the store is asked to write lands in the place or over the journal.
                Edit(loaded, 4);
                EXPECT_ANY_THROW(loaded.CommitChanges());
                EXPECT_ANY_THROW(loaded.Compact());
                EXPECT_FALSE(QFileInfo::exists(path));
                EXPECT_EQ(dir.Read(u"lg.jnl"_s), journal);
                EXPECT_FALSE(QFileInfo::exists(dir.File(u"lg.jnl_bck"_s)));
                EXPECT_EQ(ReplaceTemporaries(dir), left);
            }
            fault.reset();
            TLgDBStorage again;
            const TJournalReplay next = LoadAsTheStartDoes(again, path);
            EXPECT_EQ(next.OpenReadOnly, !c.PutBackOnceTheFaultIsGone)
                << next.Message.toStdString();
            if (c.PutBackOnceTheFaultIsGone) {
                EXPECT_EQ(Sections(again), dir.Read(u"committed"_s));
                EXPECT_EQ(dir.Read(u"lg.dat"_s), data);
            } else {
                EXPECT_FALSE(QFileInfo::exists(path));
                EXPECT_EQ(dir.Read(u"lg.jnl"_s), journal);
            }
        }
    }
}

// A copy that may not write (another holds the data set) over an empty place shows the file the
// writing copy would put back, with the journal's edits, or says that it shows nothing and why;
// it changes nothing on disk.
TEST(EditJournalCompaction, AReadOnlyCopyOverAnEmptyPlaceShowsWhatItNamesOrSaysItShowsNothing)
{
    UseLedgerFactory();
    struct TCase
    {
        const char* What;
        std::function<void(const TempDir&)> Make;
        bool Shown;
        const char* Told;
    };
    const TCase cases[] = {
        {"a whole file left",
         [](const TempDir& dir) {
             const ScopedEnv noExchange(kNoRenameExchangeVariable, QByteArray("1"));
             MakeCompany(dir.File(u"lg.dat"_s));
             ASSERT_EQ(KillCompactionAt(dir, ReplaceStep::LinkIn), kStopped);
         },
         true, "Pokazano tylko do odczytu dane z pliku"},
        {"a cut file left",
         [](const TempDir& dir) {
             const QByteArray data = LeaveDataFileHidden(dir, false);
             dir.Write(QString::fromUtf16(kHidden), data.chopped(100));
         },
         false, "niczego nie pokazuje"},
        {"no file left, edits in the journal",
         [](const TempDir& dir) {
             LeaveDataFileHidden(dir, false);
             QFile::remove(dir.File(QString::fromUtf16(kHidden)));
         },
         false, "nie pokazuje żadnych danych"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        TempDir dir;
        const QString path = dir.File(u"lg.dat"_s);
        c.Make(dir);
        ASSERT_FALSE(QFileInfo::exists(path));
        QStringList names = QDir(dir.Path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
        std::map<QString, QByteArray> before;
        for (const QString& name : names)
            before.emplace(name, dir.Read(name));

        TLgDBStorage copy;
        const TJournalReplay replay = copy.KeepJournalWithoutDataFile(path, true);
        EXPECT_TRUE(replay.OpenReadOnly);
        EXPECT_TRUE(replay.Message.contains(QString::fromUtf8(c.Told)))
            << replay.Message.toStdString();
        if (c.Shown) {
            EXPECT_EQ(Sections(copy), dir.Read(u"committed"_s));
            for (const auto& [name, bytes] : ReplaceTemporaries(dir))
                EXPECT_TRUE(replay.Message.contains(dir.File(name)))
                    << replay.Message.toStdString();
        } else {
            EXPECT_EQ(Books(copy), 0);
        }
        std::map<QString, QByteArray> after;
        for (const QString& name :
             QDir(dir.Path()).entryList(QDir::Files | QDir::Hidden, QDir::Name))
            after.emplace(name, dir.Read(name));
        EXPECT_EQ(after, before);
    }
}

// What a stopped replace left goes among the backups once a data file that holds its data has
// landed after it, never before, told once; one that may hold newer data stays where it is, and
// so does one the backup folder cannot take (told once as well).
TEST(EditJournalCompaction, WhatAStoppedReplaceLeftGoesAmongTheBackupsOnceItsDataLanded)
{
    UseLedgerFactory();
    struct TCase
    {
        const char* What;
        std::function<std::unique_ptr<ScopedEnv>(const TempDir&)> Make;
        bool Moved;
        bool BackupsBlocked = false;
        bool Restored = false; // the store takes a backup's data in before the write
    };
    const auto otherCompany = [] {
        TempDir scratch;
        TLgDBStorage other;
        StoreBook(other, 2040, {{4, 1, 1}});
        other.SaveDataFile(scratch.File(u"lg.dat"_s));
        return scratch.Read(u"lg.dat"_s);
    };
    const QString hidden = QString::fromUtf16(kHidden);
    const TCase cases[] = {
        {"put back, the journal's edits folded into it",
         [](const TempDir& dir) {
             const ScopedEnv noExchange(kNoRenameExchangeVariable, QByteArray("1"));
             MakeCompany(dir.File(u"lg.dat"_s));
             EXPECT_EQ(KillCompactionAt(dir, ReplaceStep::LinkIn), kStopped);
             return std::unique_ptr<ScopedEnv>();
         },
         true},
        {"put back, the journal's edits replayed on it",
         [](const TempDir& dir) {
             LeaveDataFileHidden(dir, false);
             return std::unique_ptr<ScopedEnv>();
         },
         true},
        {"beside the new data file, the one it replaced",
         [](const TempDir& dir) {
             MakeCompany(dir.File(u"lg.dat"_s));
             EXPECT_EQ(KillCompactionAt(dir, ReplaceStep::Look), kStopped);
             return std::unique_ptr<ScopedEnv>();
         },
         true},
        {"the backup folder cannot take it",
         [](const TempDir& dir) {
             LeaveDataFileHidden(dir, false);
             return std::unique_ptr<ScopedEnv>();
         },
         false, true},
        {"a whole file the journal does not lead to",
         [&](const TempDir& dir) {
             MakeCompany(dir.File(u"lg.dat"_s));
             dir.Write(hidden, otherCompany());
             return std::unique_ptr<ScopedEnv>();
         },
         false},
        {"a file failing its read",
         [&](const TempDir& dir) {
             MakeCompany(dir.File(u"lg.dat"_s));
             dir.Write(hidden, dir.Read(u"lg.dat"_s));
             return FailReading(dir, hidden);
         },
         false},
        {"the store took a backup's data in since",
         [](const TempDir& dir) {
             LeaveDataFileHidden(dir, false);
             return std::unique_ptr<ScopedEnv>();
         },
         false, false, true},
        {"a file of a later version",
         [&](const TempDir& dir) {
             MakeCompany(dir.File(u"lg.dat"_s));
             dir.Write(hidden, OfALaterVersion(dir.Read(u"lg.dat"_s)));
             return std::unique_ptr<ScopedEnv>();
         },
         false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        TempDir dir;
        const QString path = dir.File(u"lg.dat"_s);
        const std::unique_ptr<ScopedEnv> fault = c.Make(dir);
        std::map<QString, QByteArray> left = ReplaceTemporaries(dir);
        for (auto it = left.begin(); it != left.end();)
            it = it->second.isEmpty() ? left.erase(it) : std::next(it);
        ASSERT_FALSE(left.empty());
        const QString backups = dir.File(u"Autobackup"_s);
        if (c.BackupsBlocked)
            dir.Write(u"Autobackup"_s, "not a folder");
        else
            QDir().mkpath(backups);
        int named = 0;
        const auto target = [&](const QString& from, const QDateTime& written) {
            EXPECT_TRUE(left.count(QFileInfo(from).fileName())) << from.toStdString();
            EXPECT_EQ(written.toMSecsSinceEpoch() / 1000,
                      QFileInfo(from).lastModified().toSecsSinceEpoch());
            return backups + u"/przerwany zapis "_s + QString::number(++named) + u".bck"_s;
        };

        TLgDBStorage store;
        const TJournalReplay replay = LoadAsTheStartDoes(store, path);
        EXPECT_FALSE(replay.OpenReadOnly) << replay.Message.toStdString();
        if (c.Restored) {
            const QByteArray backup = otherCompany();
            TMemoryStream stream;
            stream.WriteBuffer(backup.constData(), backup.size());
            stream.SetPosition(0);
            store.LoadArchiveStream(stream);
        }
        // Not before a whole data file has landed after them.
        EXPECT_TRUE(store.LandedLeftovers().isEmpty());
        Edit(store, 4);
        store.CommitChanges();
        EXPECT_TRUE(store.LandedLeftovers().isEmpty());
        EXPECT_TRUE(store.MoveLandedLeftovers(target).empty());
        store.Compact();
        QStringList landed = store.LandedLeftovers();
        landed.sort();
        QStringList expected;
        if (c.Moved || c.BackupsBlocked)
            for (const auto& [name, bytes] : left)
                expected.append(dir.File(name));
        EXPECT_EQ(landed, expected);

        const std::vector<TLgDBStorage::TLeftoverMove> moves = store.MoveLandedLeftovers(target);
        EXPECT_EQ(moves.size(), size_t(expected.size()));
        for (const TLgDBStorage::TLeftoverMove& move : moves) {
            const QString name = QFileInfo(move.From).fileName();
            if (c.BackupsBlocked) {
                EXPECT_TRUE(move.To.isEmpty());
                EXPECT_FALSE(move.Reason.isEmpty());
            } else {
                ASSERT_FALSE(move.To.isEmpty()) << move.Reason.toStdString();
                QFile moved(move.To);
                ASSERT_TRUE(moved.open(QIODevice::ReadOnly));
                EXPECT_EQ(moved.readAll(), left.at(name));
                EXPECT_FALSE(QFileInfo::exists(move.From));
            }
        }
        // Told once.
        store.Compact();
        EXPECT_TRUE(store.LandedLeftovers().isEmpty());
        EXPECT_TRUE(store.MoveLandedLeftovers(target).empty());
        std::map<QString, QByteArray> stayed = ReplaceTemporaries(dir);
        for (auto it = stayed.begin(); it != stayed.end();)
            it = it->second.isEmpty() ? stayed.erase(it) : std::next(it);
        EXPECT_EQ(stayed.empty() ? left : stayed, left);
        EXPECT_EQ(stayed.empty(), c.Moved);
        TLgDBStorage next;
        LoadAsTheStartDoes(next, path);
        EXPECT_EQ(Sections(next), Sections(store));
        // Nothing is said of them again: what held them is a journal started anew by now.
        next.Compact();
        EXPECT_TRUE(next.LandedLeftovers().isEmpty());
    }
}

// A commit that failed (its change stays in the store), then a compaction that wrote the store
// whole, change and all, stopped before its file took the data file's place: that file holds what
// the data file and the journal do not. The start names it as holding unsaved changes and keeps it
// where it is; no close moves it among the backups as saved, at this start or the next; put aside
// at the user's word, it arrives whole, the change in it.
TEST(EditJournalCompaction, ALeftoverHoldingAChangeThatNeverLandedIsNamedAndKept)
{
    UseLedgerFactory();
    TempDir dir;
    const QString path = dir.File(u"lg.dat"_s);
    MakeCompany(path);
    const pid_t child = ::fork();
    if (child == 0) {
        try {
            TLgDBStorage store;
            LoadAsTheStartDoes(store, path);
            for (int step = 0; step < 2; ++step) {
                Edit(store, step);
                store.CommitChanges();
            }
            dir.Write(u"committed"_s, Sections(store));
            // A full disk at the commit: the change stays in the store alone.
            store.BeforeWrite = [] { throw EInOutError(u"brak miejsca na dysku"_s); };
            StoreBook(store, 2041, {{5, 1, 777}});
            try {
                store.CommitChanges();
            } catch (const Exception&) {
            }
            store.BeforeWrite = nullptr;
            dir.Write(u"unsaved"_s, Sections(store));
            store.DuringDataFileReplace = [](ReplaceStep step) {
                if (step == ReplaceStep::Exchange)
                    ::_exit(kStopped);
            };
            store.Compact();
        } catch (...) {
            ::_exit(kFailed);
        }
        ::_exit(kDone);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), kStopped);
    std::map<QString, QByteArray> left = ReplaceTemporaries(dir);
    ASSERT_EQ(left.size(), 1u);
    const QString leftover = dir.File(left.begin()->first);
    const auto target = [&](const QString&, const QDateTime&) { return dir.File(u"aside.bck"_s); };
    for (const int start : {1, 2}) {
        SCOPED_TRACE(testing::Message() << "start " << start);
        TLgDBStorage store;
        const TJournalReplay replay = LoadAsTheStartDoes(store, path);
        EXPECT_FALSE(replay.OpenReadOnly) << replay.Message.toStdString();
        EXPECT_EQ(Sections(store), dir.Read(u"committed"_s));
        EXPECT_EQ(replay.UnsavedLeftovers, QStringList{leftover});
        // The close.
        store.Compact();
        EXPECT_TRUE(store.LandedLeftovers().isEmpty());
        EXPECT_TRUE(store.MoveLandedLeftovers(target).empty());
        EXPECT_EQ(ReplaceTemporaries(dir), left);
        if (start == 2) {
            const TLgDBStorage::TLeftoverMove move = store.MoveUnsavedLeftover(leftover, target);
            ASSERT_EQ(move.To, dir.File(u"aside.bck"_s)) << move.Reason.toStdString();
            EXPECT_FALSE(QFileInfo::exists(leftover));
            TLgDBStorage aside;
            aside.LoadFromFile(move.To);
            EXPECT_EQ(Sections(aside), dir.Read(u"unsaved"_s));
        }
    }
}

// A stop inside the put-back itself: the place took the hidden file (by a link, or a copy), and
// the program ended before it loaded it. The next start loads it with the journal's edits; once
// its close has written the data file whole, the hidden file goes among the backups and the empty
// placeholder goes: nothing is left hidden beside the data file that no later start names.
TEST(EditJournalCompaction, AStopInsideThePutBackLeavesNothingHiddenForGood)
{
    UseLedgerFactory();
    for (const bool byLink : {true, false}) {
        SCOPED_TRACE(byLink ? "put back by a link" : "put back by a copy");
        TempDir dir;
        const QString path = dir.File(u"lg.dat"_s);
        const QByteArray data = LeaveDataFileHidden(dir, false);
        const QString hidden = dir.File(QString::fromUtf16(kHidden));
        if (byLink)
            ASSERT_EQ(
                ::link(QFile::encodeName(hidden).constData(), QFile::encodeName(path).constData()),
                0);
        else
            dir.Write(u"lg.dat"_s, data);
        int named = 0;
        const auto target = [&](const QString&, const QDateTime&) {
            return dir.File(u"backup "_s + QString::number(++named) + u".bck"_s);
        };
        {
            TLgDBStorage store;
            const TJournalReplay replay = LoadAsTheStartDoes(store, path);
            EXPECT_FALSE(replay.OpenReadOnly) << replay.Message.toStdString();
            EXPECT_TRUE(replay.UnsavedLeftovers.isEmpty());
            EXPECT_EQ(Sections(store), dir.Read(u"committed"_s));
            store.Compact();
            const std::vector<TLgDBStorage::TLeftoverMove> moves =
                store.MoveLandedLeftovers(target);
            ASSERT_EQ(moves.size(), 1u);
            EXPECT_EQ(moves.front().From, hidden);
            EXPECT_FALSE(moves.front().To.isEmpty()) << moves.front().Reason.toStdString();
            EXPECT_EQ(dir.Read(u"backup 1.bck"_s), data);
        }
        EXPECT_TRUE(ReplaceTemporaries(dir).empty());
        TLgDBStorage again;
        const TJournalReplay next = LoadAsTheStartDoes(again, path);
        EXPECT_TRUE(next.Message.isEmpty()) << next.Message.toStdString();
        EXPECT_EQ(Sections(again), dir.Read(u"committed"_s));
    }
}

// A file put back whose load then fails (the disk fails reading it under the data file's name):
// the place is empty again, the file stays under its own name as it was, and the next is tried;
// with none left the start shows nothing, read-only, and nothing goes aside. Once the read
// passes, the next start puts it back.
TEST(EditJournalCompaction, APutBackWhoseLoadFailsLeavesThePlaceAndTheNextIsTried)
{
    UseLedgerFactory();
    for (const bool second : {false, true}) {
        SCOPED_TRACE(second ? "two whole files left" : "one whole file left");
        TempDir dir;
        const QString path = dir.File(u"lg.dat"_s);
        const QByteArray data = LeaveDataFileHidden(dir, false);
        if (second)
            dir.Write(QString::fromUtf16(kSecondHidden), data);
        const std::map<QString, QByteArray> left = ReplaceTemporaries(dir);
        const QByteArray journal = dir.Read(u"lg.jnl"_s);
        {
            const ScopedEnv fault(
                kReadFaultVariable,
                "100:" +
                    QFile::encodeName(QFileInfo(dir.Path()).canonicalFilePath() + u"/lg.dat"_s));
            TLgDBStorage store;
            const TJournalReplay replay = LoadAsTheStartDoes(store, path);
            const std::string message = replay.Message.toStdString();
            EXPECT_TRUE(replay.OpenReadOnly) << message;
            EXPECT_TRUE(replay.Message.contains(u"niczego nie pokazuje"_s)) << message;
            for (const auto& [name, bytes] : left)
                if (!bytes.isEmpty()) {
                    EXPECT_TRUE(
                        replay.Message.contains(dir.File(name) + u" (nie udało się go odczytać"_s))
                        << message;
                }
            EXPECT_EQ(Books(store), 0);
            Edit(store, 4);
            EXPECT_ANY_THROW(store.CommitChanges());
            EXPECT_FALSE(QFileInfo::exists(path));
            EXPECT_FALSE(QFileInfo::exists(dir.File(u"lg.dat_bck"_s)));
            EXPECT_EQ(dir.Read(u"lg.jnl"_s), journal);
            EXPECT_EQ(ReplaceTemporaries(dir), left);
        }
        TLgDBStorage again;
        const TJournalReplay next = LoadAsTheStartDoes(again, path);
        EXPECT_FALSE(next.OpenReadOnly) << next.Message.toStdString();
        EXPECT_EQ(Sections(again), dir.Read(u"committed"_s));
    }
}

// A leftover no journal leads to, beside the data file, weighed by what it holds: one whose every
// object the store holds as it holds it (an older file, the store having more) is held and goes
// among the backups once a data file landed; one with an object the store holds otherwise, or
// one the store lacks, holds unsaved changes and stays.
TEST(EditJournalCompaction, ALeftoverIsHeldOnlyWhenTheStoreHoldsEveryObjectOfIt)
{
    UseLedgerFactory();
    const struct
    {
        const char* What;
        std::function<void(TLgDBStorage&)> Change; // what the leftover holds beyond the data file
        bool Held;
    } cases[] = {
        {"the store holds more", {}, true},
        {"an object of it changed since", [](TLgDBStorage& left) { Edit(left, 1); }, false},
        {"an object the store lacks", [](TLgDBStorage& left) { Edit(left, 0); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        TempDir dir;
        const QString path = dir.File(u"lg.dat"_s);
        const QString hidden = dir.File(QString::fromUtf16(kHidden));
        {
            TLgDBStorage made;
            StoreBook(made, 2024, {{1, 1, 100}, {3, 6, 300, 5, 1024, 1}});
            if (c.Change) {
                made.SaveDataFile(path);
                c.Change(made);
                made.SaveDataFile(hidden);
            } else {
                made.SaveDataFile(hidden);
                StoreBook(made, 2025, {{2, 1, 50}});
                made.SaveDataFile(path);
            }
        }
        const QByteArray left = dir.Read(QString::fromUtf16(kHidden));
        TLgDBStorage store;
        const TJournalReplay replay = LoadAsTheStartDoes(store, path);
        EXPECT_EQ(replay.UnsavedLeftovers.isEmpty(), c.Held) << replay.Message.toStdString();
        store.Compact();
        EXPECT_EQ(store.LandedLeftovers(), c.Held ? QStringList{hidden} : QStringList{});
        EXPECT_EQ(dir.Read(QString::fromUtf16(kHidden)), left);
    }
}

// A whole data file of another company as the only thing a stopped replace left, with a bare
// journal that names another file: where the settings name this company, it is named with why and
// neither put back nor shown; where they name none, or name its company, it is put back.
TEST(EditJournalCompaction, ALeftoverOfAnotherCompanyIsNamedNotPutBack)
{
    UseLedgerFactory();
    const struct
    {
        const char* What;
        TCompanyMark Expected;
        bool PutBack;
    } cases[] = {
        {"the settings name this company", {{}, u"Firma"_s}, false},
        {"the settings name its company", {{}, u"Inna Spółka"_s}, true},
        {"the settings name none", {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        TempDir dir;
        const QString path = dir.File(u"lg.dat"_s);
        LeaveDataFileHidden(dir, true);
        const QString hidden = dir.File(QString::fromUtf16(kHidden));
        {
            TLgDBStorage other;
            StoreBook(other, 2040, {{4, 1, 1}}, true, u"Inna Spółka"_s);
            other.SaveDataFile(dir.File(u"other.dat"_s));
        }
        const QByteArray theirs = dir.Read(u"other.dat"_s);
        dir.Write(QString::fromUtf16(kHidden), theirs);
        const QByteArray journal = dir.Read(u"lg.jnl"_s);
        TLgDBStorage store;
        store.ExpectedCompany = c.Expected;
        const TJournalReplay replay = LoadAsTheStartDoes(store, path);
        const std::string message = replay.Message.toStdString();
        EXPECT_EQ(QFileInfo::exists(path), c.PutBack) << message;
        EXPECT_EQ(replay.OpenReadOnly, !c.PutBack) << message;
        if (!c.PutBack) {
            EXPECT_TRUE(replay.Message.contains(hidden + u" (są w nim dane innej firmy"_s))
                << message;
            EXPECT_TRUE(replay.Message.contains(u"Inna Spółka"_s)) << message;
            EXPECT_EQ(Books(store), 0);
            EXPECT_EQ(dir.Read(u"lg.jnl"_s), journal);
        }
        EXPECT_EQ(dir.Read(QString::fromUtf16(kHidden)), theirs);
    }
}

// Files of earlier versions are plain; they load as ever and are rewritten in the checked form
// as soon as the journal is attached. Any reader of archives reads that form too.
TEST_F(EditJournalTest, APlainDataFileLoadsAndIsRewrittenInTheCheckedForm)
{
    Store.DetachJournal();
    Store.SaveToFile(Path, false);
    ASSERT_FALSE(Dir.Read(u"lg.dat"_s).startsWith("PK"));
    TLgDBStorage loaded;
    loaded.LoadDataFile(Path);
    loaded.ReplayJournal(Path, false);
    loaded.AttachJournal(Path);
    EXPECT_TRUE(Dir.Read(u"lg.dat"_s).startsWith("PK\x03\x04"));
    Edit(loaded, 0);
    loaded.CommitChanges();
    EXPECT_EQ(Reloaded(), Sections(loaded));

    TLgDBStorage reader;
    reader.TDBStorageCore::LoadFromFile(Path);
    TArchiveInformation information;
    reader.ReadArchiveInformation(Path, information);
    EXPECT_EQ(information.ArchiveSign, QByteArray(kLedgerArchiveVersionSign));
}

TEST_F(EditJournalTest, TheJournalIsFoldedIntoTheDataFileWhenItPassesAQuarterOfIt)
{
    Store.CompactionFloor = 0;
    bool compacted = false;
    for (int step = 0; step < 40 && !compacted; ++step) {
        const qint64 size = JournalSize();
        Edit(Store, step);
        Store.CommitChanges();
        compacted = JournalSize() < size;
        EXPECT_LE(JournalSize(), QFileInfo(Path).size() / 4 + 4096);
        EXPECT_EQ(Reloaded(), Sections(Store));
    }
    EXPECT_TRUE(compacted);
}

TEST_F(EditJournalTest, TheAttachedDataFileIsOnlyWrittenTogetherWithItsJournal)
{
    Edit(Store, 0);
    Store.CommitChanges();
    // A whole save over the attached data file must not leave a journal that no longer fits.
    Store.SaveToFile(Path, false);
    Edit(Store, 1);
    Store.CommitChanges();
    TJournalReplay replay;
    EXPECT_EQ(Reloaded(&replay), Sections(Store));
    EXPECT_EQ(replay.End, TJournalEnd::Clean);
    EXPECT_EQ(replay.Records, 1);
}

// A backup or a remote store takes the whole company from memory; the data file takes in its
// journal first, so that it is whole by itself too. A data file that cannot be rewritten keeps
// its journal and does not stop the copy.
TEST_F(EditJournalTest, AWholeCopyFoldsTheJournalIntoTheDataFileFirst)
{
    const qint64 empty = JournalSize();
    const QString target = Dir.File(u"kopia.bck"_s);
    const std::pair<const char*, std::function<QByteArray()>> copies[] = {
        {"stream",
         [&] {
             TMemoryStream stream;
             Store.SaveCopyToStream(stream, false);
             return stream.Bytes().mid(kArchiveHeaderSize);
         }},
        {"file",
         [&] {
             Store.SaveCopyToFile(target, false);
             TLgDBStorage copy;
             copy.LoadFromFile(target);
             return Sections(copy);
         }},
    };
    int step = 0;
    for (const auto& [kind, copy] : copies) {
        SCOPED_TRACE(kind);
        Edit(Store, step++);
        Store.CommitChanges();
        ASSERT_GT(JournalSize(), empty);
        EXPECT_EQ(copy(), Sections(Store));
        EXPECT_EQ(JournalSize(), empty);
        TLgDBStorage alone;
        alone.LoadDataFile(Path);
        EXPECT_EQ(Sections(alone), Sections(Store));
    }

    Edit(Store, step);
    Store.CommitChanges();
    const qint64 journal = JournalSize();
    const QString kept = Dir.File(u"lg.keep"_s);
    ASSERT_TRUE(QFile::rename(Path, kept));
    ASSERT_TRUE(QDir().mkpath(Path + u"/zajęte"_s));
    EXPECT_EQ(copies[0].second(), Sections(Store));
    EXPECT_EQ(JournalSize(), journal);
    ASSERT_TRUE(QDir(Path).removeRecursively());
    ASSERT_TRUE(QFile::rename(kept, Path));
    EXPECT_EQ(Reloaded(), Sections(Store));
}

// A copy of the data set takes the journal with the data file, so the copy holds every commit;
// and a journal the copy leaves behind in the destination never goes with a data file it does
// not belong to.
TEST_F(EditJournalTest, ADataSetCopyTakesTheJournalAlong)
{
    Edit(Store, 0);
    Store.CommitChanges();
    TMultiStorage sets;
    RegisterLedgerDataSet(sets);
    ASSERT_TRUE(sets.DataFileNames.contains(u"lg.jnl"_s));
    const QString to = Dir.File(u"copy"_s);
    ASSERT_TRUE(QDir().mkpath(to));
    ASSERT_TRUE(CopyDataSetFiles(Dir.Path(), to, sets.DataFileNames, true));
    TLgDBStorage copy;
    copy.LoadDataFile(to + u"/lg.dat"_s);
    EXPECT_EQ(copy.ReplayJournal(to + u"/lg.dat"_s, true).Records, 1);
    EXPECT_EQ(Sections(copy), Sections(Store));
}

// A scripted edit sequence killed at random moments (mid-append and mid-compaction included):
// every load gives the state after exactly one of the edits, never an older one than the last
// commit that returned and never a mix.
TEST(EditJournalCrash, EveryCommittedEditSurvivesAKillAndNoneIsHalf)
{
    UseLedgerFactory();
    constexpr int kSteps = 400;
    std::vector<QByteArray> states;
    {
        TLgDBStorage reference;
        StoreBook(reference, 2024, {{1, 1, 100}});
        states.push_back(Sections(reference));
        for (int step = 0; step < kSteps; ++step) {
            {
                TEditSession dropped(reference);
                Edit(reference, step + 1);
            }
            Edit(reference, step);
            states.push_back(Sections(reference));
        }
    }
    std::mt19937 random(20261218);
    for (int trial = 0; trial < 100; ++trial) {
        SCOPED_TRACE(trial);
        TempDir dir;
        const QString path = dir.File(u"lg.dat"_s);
        const QString progress = dir.File(u"progress"_s);
        {
            TLgDBStorage store;
            StoreBook(store, 2024, {{1, 1, 100}});
            store.SaveToFile(path, false);
        }
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            TLgDBStorage store;
            store.LoadDataFile(path);
            store.ReplayJournal(path, false);
            // Small, so that kills land in compactions as well.
            store.CompactionFloor = 16 * 1024;
            store.AttachJournal(path);
            for (int step = 0; step < kSteps; ++step) {
                {
                    // A session rolled back on the way changes nothing.
                    TEditSession dropped(store);
                    Edit(store, step + 1);
                }
                TEditSession session(store);
                Edit(store, step);
                session.Commit();
                // Renamed into place, so that a kill never leaves it half written.
                QFile file(progress + u".new"_s);
                if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
                    file.write(QByteArray::number(step + 1));
                file.close();
                ::rename(QFile::encodeName(file.fileName()).constData(),
                         QFile::encodeName(progress).constData());
            }
            ::_exit(0);
        }
        ::usleep(std::uniform_int_distribution<useconds_t>(0, 60000)(random));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        QFile file(progress);
        const int done = file.open(QIODevice::ReadOnly) ? file.readAll().toInt() : 0;
        TLgDBStorage loaded;
        ASSERT_NO_THROW(loaded.LoadDataFile(path));
        const TJournalReplay replay = loaded.ReplayJournal(path, false);
        EXPECT_NE(replay.End, TJournalEnd::Damaged);
        EXPECT_NE(replay.End, TJournalEnd::Unreadable);
        EXPECT_TRUE(replay.Message.isEmpty()) << replay.Message.toStdString();
        const QByteArray state = Sections(loaded);
        const bool atDone = state == states[std::size_t(done)];
        const bool oneMore = done < kSteps && state == states[std::size_t(done) + 1];
        EXPECT_TRUE(atDone || oneMore) << "after " << done << " reported commits";
    }
}

namespace {

// The fixture's store after edits of the steps, each committed as a record of its own: the
// state after each (the first: before any) and where each record starts.
struct Committed
{
    std::vector<QByteArray> States;
    std::vector<qint64> Starts;
};

Committed CommitEdits(TLgDBStorage& store, const QString& journal, std::initializer_list<int> steps)
{
    Committed done;
    done.States.push_back(Sections(store));
    for (const int step : steps) {
        done.Starts.push_back(QFileInfo(journal).size());
        Edit(store, step);
        store.CommitChanges();
        done.States.push_back(Sections(store));
    }
    store.DetachJournal();
    return done;
}

// The bytes of record i (from 0) of a journal.
QByteArray RecordBytes(const QByteArray& journal, const Committed& done, std::size_t i)
{
    const qint64 end = i + 1 < done.Starts.size() ? done.Starts[i + 1] : journal.size();
    return journal.mid(done.Starts[i], end - done.Starts[i]);
}

// A checked head of the record's own number and journal whose length runs past the file.
QByteArray WithLengthPastEnd(const QByteArray& record, std::uint64_t number,
                             std::uint64_t journalId, qint64 past)
{
    const qint64 head = TDataJournal::RecordHeadSize();
    return TDataJournal::Record(QByteArray(record.size() - head + past, 'x'), number, journalId)
               .left(head) +
           record.mid(head);
}

} // namespace

// Each record carries its number and its journal's identity under its check: records swapped,
// repeated or taken from another company's journal, and a checked head whose length swallows the
// records after it, are damage, told, with the records before loaded and the journal kept byte
// for byte (but for the mark of the data file that took those in).
TEST_F(EditJournalTest, ARecordOutOfItsPlaceOrOfAnotherJournalIsToldNeverApplied)
{
    const QString journalPath = TDataJournal::PathFor(Path);
    const Committed done = CommitEdits(Store, journalPath, {0, 1, 2, 4});
    const QByteArray data = Dir.Read(u"lg.dat"_s);
    const QByteArray journal = Dir.Read(u"lg.jnl"_s);
    const std::uint64_t id = TDataJournal::JournalIdOf(journal);
    const auto record = [&](std::size_t i) { return RecordBytes(journal, done, i); };
    const QByteArray header = journal.left(TDataJournal::HeaderSize());
    // A record of another data set's journal, numbered as the next one here.
    QByteArray foreignRecord;
    {
        TempDir other;
        TLgDBStorage company;
        StoreBook(company, 2031, {{2, 1, 700}});
        const QString path = other.File(u"lg.dat"_s);
        company.SaveToFile(path, false);
        company.AttachJournal(path);
        const Committed theirs = CommitEdits(company, TDataJournal::PathFor(path), {0, 1, 2, 4, 0});
        foreignRecord = RecordBytes(other.Read(u"lg.jnl"_s), theirs, 4);
    }
    const struct
    {
        const char* What;
        QByteArray Journal;
        TJournalEnd End;
        int Loaded;
        const char* Told;
    } cases[] = {
        {"records 2 and 3 swapped", header + record(0) + record(2) + record(1) + record(3),
         TJournalEnd::Damaged, 1, "w miejscu zmiany nr 2 jest zapis zmiany nr 3"},
        {"the last record appended again", journal + record(3), TJournalEnd::Damaged, 4,
         "w miejscu zmiany nr 5 jest zapis zmiany nr 4"},
        {"a record of another journal", journal + foreignRecord, TJournalEnd::Damaged, 4,
         "w miejscu zmiany nr 5 jest zapis z innego dziennika"},
        {"a checked length past the end",
         header + record(0) +
             WithLengthPastEnd(record(1), 2, id, record(2).size() + record(3).size() + 100) +
             record(2) + record(3),
         TJournalEnd::Damaged, 1, "sięga poza koniec pliku"},
        {"record 2's length and check covering record 3",
         header + record(0) +
             TDataJournal::Record(record(1).mid(TDataJournal::RecordHeadSize()) + record(2), 2,
                                  id) +
             record(3),
         TJournalEnd::Damaged, 1, "długość zmiany nr 2 obejmuje zapis następnej zmiany"},
        {"bytes after the last record that begin no record", journal + "x7;q", TJournalEnd::Damaged,
         4, "w miejscu zmiany nr 5 są bajty, które nie są zapisem zmiany"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        TempDir trial;
        const QString path = trial.Write(u"lg.dat"_s, data);
        trial.Write(u"lg.jnl"_s, c.Journal);
        TLgDBStorage loaded;
        loaded.LoadDataFile(path);
        const TJournalReplay replay = loaded.ReplayJournal(path, false);
        EXPECT_EQ(replay.End, c.End);
        EXPECT_EQ(replay.Records, c.Loaded);
        EXPECT_EQ(Sections(loaded), done.States[std::size_t(c.Loaded)]);
        EXPECT_TRUE(replay.Message.contains(QString::fromUtf8(c.Told)))
            << replay.Message.toStdString();
        EXPECT_TRUE(replay.Message.contains(u"(%1)"_s.arg(c.Loaded)))
            << replay.Message.toStdString();
        EXPECT_FALSE(replay.OpenReadOnly);
        // Kept whole, aside.
        const QString kept = u"lg.jnl_bck"_s;
        EXPECT_EQ(WithoutFoldedMark(trial.Read(kept)), c.Journal);
        EXPECT_EQ(trial.Read(kept) != c.Journal, c.Loaded > 0);
        EXPECT_TRUE(replay.Message.contains(trial.File(kept))) << replay.Message.toStdString();
        // What loaded is durable in the data set and takes the next commits.
        loaded.AttachJournal(path);
        Edit(loaded, 5);
        loaded.CommitChanges();
        TLgDBStorage again;
        again.LoadDataFile(path);
        const TJournalReplay next = again.ReplayJournal(path, true);
        EXPECT_EQ(next.End, TJournalEnd::Clean);
        EXPECT_EQ(Sections(again), Sections(loaded));
    }
}

// What a stop mid-append leaves after the last whole record is the edit whose commit never
// returned: zeros of any length an append writes (a file system that made the file as long as
// the append asked before its bytes landed), a head or part of one, a whole head whose payload is
// cut or zeros, each perhaps followed by zeros. Each is told as the last edit not saved, every
// saved one loaded, never as damage to saved edits, and kept as the cut copy; the journal goes on
// after the last whole record. Bytes no append of this journal wrote there stay damage.
TEST_F(EditJournalTest, WhatAnUnconfirmedAppendLeftIsToldAsTheLastEditNotSaved)
{
    const QString journalPath = TDataJournal::PathFor(Path);
    const Committed done = CommitEdits(Store, journalPath, {0, 1, 2, 4});
    const QByteArray data = Dir.Read(u"lg.dat"_s);
    const QByteArray journal = Dir.Read(u"lg.jnl"_s);
    const std::uint64_t id = TDataJournal::JournalIdOf(journal);
    const qint64 head = TDataJournal::RecordHeadSize();
    const auto record = [&](std::size_t i) { return RecordBytes(journal, done, i); };
    const auto zeros = [](qint64 count) { return QByteArray(count, '\0'); };
    // The record a fifth edit appends, and one over several sectors.
    const QByteArray next = TDataJournal::Record(Payloads(journal).back(), 5, id);
    const QByteArray longNext = TDataJournal::Record(QByteArray(3000, 'p'), 5, id);
    // Its first landed bytes, then zeros to its length and past bytes further.
    const auto landed = [&](const QByteArray& whole, qint64 bytes, qint64 past = 0) {
        return whole.left(bytes) + zeros(whole.size() - bytes + past);
    };
    QByteArray spoiltHead = next.left(head); // its check spoilt, never by a zero byte
    spoiltHead[head - 1] = spoiltHead[head - 1] == 'x' ? 'y' : 'x';
    QByteArray flippedLast = record(3);
    const qint64 flipAt = head + (flippedLast.size() - head) / 2;
    flippedLast[flipAt] = char(flippedLast[flipAt] ^ 0x01);
    const char* zeroTail = "zawiera już tylko bajty zerowe";
    const char* cutRecord = "zawiera już tylko początek zapisu następnej zmiany";
    const struct
    {
        const char* What;
        std::size_t Kept; // whole records before the tail
        QByteArray Tail;
        bool Cut;
        const char* Told;
    } cases[] = {
        {"zeros, fewer than a head", 4, zeros(5), true, zeroTail},
        {"zeros, a head's worth", 4, zeros(head), true, zeroTail},
        {"zeros, 100 bytes", 4, zeros(100), true, zeroTail},
        {"zeros, as long as the next record", 4, zeros(next.size()), true, zeroTail},
        {"zeros, over sectors", 4, zeros(5000), true, zeroTail},
        {"zeros where records 3 and 4 stand", 2, zeros(record(2).size() + record(3).size()), true,
         zeroTail},
        {"zeros after the header", 0, zeros(64), true, "Za nagłówkiem dziennik zmian"},
        {"a whole head alone", 4, next.left(head), true, cutRecord},
        {"a whole head, then zeros to its length", 4, landed(next, head), true, cutRecord},
        {"a whole head, then zeros a head past its length", 4, landed(next, head, head), true,
         cutRecord},
        {"a whole head, its payload cut", 4, next.left(head + 7), true, cutRecord},
        {"a whole head, part of its payload, then zeros over a sector's boundary", 4,
         landed(longNext, head + 100), true, cutRecord},
        {"the head's length alone", 4, next.left(4), true, cutRecord},
        {"the head's length, then zeros to the record's length", 4, landed(next, 4), true,
         cutRecord},
        {"the head's length, then zeros to a head", 4, next.left(4) + zeros(head - 4), true,
         cutRecord},
        {"half the head's length, then zeros", 4, landed(next, 2), true, cutRecord},
        {"a head cut short", 4, next.left(20), true, cutRecord},
        {"a head cut short, then zeros", 4, landed(next, 20), true, cutRecord},
        {"the first record's head, then zeros", 0,
         landed(TDataJournal::Record(Payloads(journal).front(), 1, id), head), true,
         "początek zapisu pierwszej zmiany"},
        // Damage stays damage.
        {"bytes that begin no record", 4, "x7;q", false, "są bajty, które nie są zapisem zmiany"},
        {"zeros, then a byte that is not", 4, zeros(100) + "x", false, "błędna suma kontrolna"},
        {"a head whose check fails, then zeros", 4, spoiltHead + zeros(next.size() - head), false,
         "błędna suma kontrolna"},
        {"a head of another journal, then zeros", 4,
         landed(TDataJournal::Record(Payloads(journal).back(), 5, id + 1), head), false,
         "jest zapis z innego dziennika"},
        {"a head of another number, then zeros", 4,
         landed(TDataJournal::Record(Payloads(journal).back(), 6, id), head), false,
         "jest zapis zmiany nr 6"},
        {"the last record repeated", 4, record(3), false, "jest zapis zmiany nr 4"},
        {"the last record whole, a bit of it flipped", 3, flippedLast, false,
         "była to ostatnia zapisana zmiana"},
        {"a whole head, then zeros more than a head past its length", 4,
         landed(next, head, head + 1), false, "błędna suma kontrolna"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        QByteArray bytes = journal.left(TDataJournal::HeaderSize());
        for (std::size_t i = 0; i < c.Kept; ++i)
            bytes += record(i);
        bytes += c.Tail;
        TempDir trial;
        const QString path = trial.Write(u"lg.dat"_s, data);
        trial.Write(u"lg.jnl"_s, bytes);
        TLgDBStorage loaded;
        loaded.LoadDataFile(path);
        const TJournalReplay replay = loaded.ReplayJournal(path, false);
        const std::string told = replay.Message.toStdString();
        const auto kept = [&](const QString& name) {
            return QFileInfo::exists(trial.File(name)) ? trial.Read(name) : QByteArray();
        };
        EXPECT_EQ(replay.Records, int(c.Kept));
        EXPECT_EQ(Sections(loaded), done.States[c.Kept]);
        EXPECT_TRUE(replay.Message.contains(QString::fromUtf8(c.Told))) << told;
        EXPECT_FALSE(replay.OpenReadOnly);
        if (c.Cut) {
            EXPECT_EQ(replay.End, TJournalEnd::TornTail);
            EXPECT_TRUE(replay.Message.contains(u"Ostatnia zmiana nie została zapisana"_s)) << told;
            EXPECT_TRUE(
                replay.Message.contains(u"wczytano wszystkie zapisane zmiany (%1)"_s.arg(c.Kept)))
                << told;
            EXPECT_FALSE(replay.Message.contains(u"przepadły"_s)) << told;
            EXPECT_FALSE(replay.Message.contains(u"uszkodzony"_s)) << told;
            EXPECT_FALSE(replay.Message.contains(u"nr %1"_s.arg(c.Kept + 1))) << told;
            EXPECT_TRUE(replay.Message.contains(trial.File(u"lg.jnl_cut"_s))) << told;
            EXPECT_EQ(kept(u"lg.jnl_cut"_s), bytes);
            EXPECT_FALSE(QFileInfo::exists(trial.File(u"lg.jnl_bck"_s)));
        } else {
            EXPECT_EQ(replay.End, TJournalEnd::Damaged);
            EXPECT_TRUE(replay.Message.contains(u"jest uszkodzony"_s)) << told;
            EXPECT_FALSE(replay.Message.contains(u"Ostatnia zmiana nie została zapisana"_s))
                << told;
            EXPECT_EQ(WithoutFoldedMark(kept(u"lg.jnl_bck"_s)), bytes);
        }
        // The journal goes on after the last whole record.
        loaded.AttachJournal(path);
        Edit(loaded, 5);
        loaded.CommitChanges();
        TLgDBStorage again;
        again.LoadDataFile(path);
        const TJournalReplay after = again.ReplayJournal(path, true);
        EXPECT_EQ(after.End, TJournalEnd::Clean);
        EXPECT_EQ(Sections(again), Sections(loaded));
    }
}

// In the earlier forms a cut record and a damaged length cannot be told apart: what a journal
// of such a form drops at the upgrade is told, and kept.
TEST_F(EditJournalTest, WhatAJournalOfAnEarlierFormDropsIsTold)
{
    const Committed done = CommitEdits(Store, TDataJournal::PathFor(Path), {0, 1, 2});
    const QByteArray data = Dir.Read(u"lg.dat"_s);
    const QByteArray journal = Dir.Read(u"lg.jnl"_s);
    QByteArray second = SecondFormJournal(journal);
    // The last record's length with its top bit set: past the end, as a cut append would be.
    const qint64 lastAt = second.size() - 8 - Payloads(journal).back().size();
    second[lastAt + 3] = char(second[lastAt + 3] ^ 0x80);
    const QByteArray third = ThirdFormJournal(journal);
    const struct
    {
        const char* What;
        QByteArray Journal;
    } cases[] = {
        {"second form, a length bit", second},
        {"third form, a cut record", third.left(third.size() - 5)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        TempDir trial;
        const QString path = trial.Write(u"lg.dat"_s, data);
        trial.Write(u"lg.jnl"_s, c.Journal);
        TLgDBStorage loaded;
        loaded.LoadDataFile(path);
        const TJournalReplay replay = loaded.ReplayJournal(path, false);
        EXPECT_EQ(replay.End, TJournalEnd::TornTail);
        EXPECT_EQ(replay.Records, 2);
        EXPECT_EQ(Sections(loaded), done.States[2]);
        EXPECT_TRUE(replay.Message.contains(u"wcześniejszą wersję programu"_s))
            << replay.Message.toStdString();
        EXPECT_TRUE(replay.Message.contains(trial.File(u"lg.jnl_cut"_s)))
            << replay.Message.toStdString();
        EXPECT_EQ(trial.Read(u"lg.jnl_cut"_s), c.Journal);
    }
    // The whole third form loads as it is, in silence, and goes on in the current form.
    Dir.Write(u"lg.jnl"_s, third);
    TLgDBStorage next;
    next.LoadDataFile(Path);
    const TJournalReplay replay = next.ReplayJournal(Path, false);
    EXPECT_EQ(replay.End, TJournalEnd::Clean);
    EXPECT_TRUE(replay.Message.isEmpty()) << replay.Message.toStdString();
    EXPECT_EQ(Sections(next), done.States.back());
    next.AttachJournal(Path);
    Edit(next, 4);
    next.CommitChanges();
    EXPECT_TRUE(Dir.Read(u"lg.jnl"_s).startsWith("LGJOURNAL4"));
    TJournalReplay again;
    EXPECT_EQ(Reloaded(&again, true), Sections(next));
    EXPECT_EQ(again.Records, 4);
}

// On a full disk the records a journal holds beyond what the data file takes cannot go into it:
// the journal then stays where the next start reads it, byte for byte, the user is told why,
// and nothing writes over it. Once there is space, the next start takes the edits in.
TEST_F(EditJournalTest, EditsThatCannotGoIntoTheDataFileStayInTheJournalForTheNextStart)
{
    const Committed done = CommitEdits(Store, TDataJournal::PathFor(Path), {0, 1, 2});
    const QByteArray data = Dir.Read(u"lg.dat"_s);
    const QByteArray journal = Dir.Read(u"lg.jnl"_s);
    QByteArray damaged = journal;
    damaged[damaged.size() - 2] = char(damaged[damaged.size() - 2] ^ 0x20);
    const struct
    {
        const char* What;
        QByteArray Journal;
        int Loaded;
    } cases[] = {
        {"a damaged last record", damaged, 2},
        {"a cut last record", journal.left(journal.size() - 3), 2},
    };
    const QString full = FileFailureCause(ENOSPC);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        TempDir trial;
        const QString path = trial.Write(u"lg.dat"_s, data);
        trial.Write(u"lg.jnl"_s, c.Journal);
        {
            const ScopedEnv diskFull(kFullDiskFolderVariable, QFile::encodeName(trial.Path()));
            TLgDBStorage loaded;
            loaded.LoadDataFile(path);
            const TJournalReplay replay = loaded.ReplayJournal(path, false);
            EXPECT_EQ(replay.Records, c.Loaded);
            EXPECT_TRUE(replay.OpenReadOnly);
            EXPECT_TRUE(replay.Message.contains(u"Są zapisane tylko w dzienniku"_s))
                << replay.Message.toStdString();
            EXPECT_TRUE(replay.Message.contains(full)) << replay.Message.toStdString();
            // Nothing the store is asked to write goes over the journal.
            loaded.AttachJournal(path);
            Edit(loaded, 4);
            EXPECT_THROW(loaded.CommitChanges(), Exception);
            EXPECT_THROW(loaded.Compact(), Exception);
        }
        EXPECT_EQ(trial.Read(u"lg.jnl"_s), c.Journal);
        EXPECT_EQ(trial.Read(u"lg.dat"_s), data);
        EXPECT_FALSE(QFileInfo::exists(trial.File(u"lg.jnl_bck"_s)));

        // Space freed: the next start loads the same edits and makes them durable.
        TLgDBStorage next;
        next.LoadDataFile(path);
        const TJournalReplay replay = next.ReplayJournal(path, false);
        EXPECT_EQ(replay.Records, c.Loaded);
        EXPECT_FALSE(replay.OpenReadOnly);
        next.AttachJournal(path);
        TLgDBStorage after;
        after.LoadDataFile(path);
        after.ReplayJournal(path, true);
        EXPECT_EQ(Sections(after), done.States[std::size_t(c.Loaded)]);
    }
}

// A full disk that stops the edits read from a damaged journal from going into the data file is
// told as the write of the file it stopped: the journal's mark, which comes first, when the whole
// disk is full; the data file's own when only that one cannot be written. Either way the edits
// stay in the journal for the next start.
TEST_F(EditJournalTest, AFullDiskIsToldForTheFileItKeptFromBeingWritten)
{
    CommitEdits(Store, TDataJournal::PathFor(Path), {0, 1, 2});
    const QByteArray data = Dir.Read(u"lg.dat"_s);
    QByteArray journal = Dir.Read(u"lg.jnl"_s);
    journal[journal.size() - 2] = char(journal[journal.size() - 2] ^ 0x20);
    const struct
    {
        const char* What;
        const char* Variable;
        const char* Full;     // the file the disk has no room for, for the data file alone
        const char* Failed;   // the file whose write is told as failed
        const char* Written;  // the other one, whose write is never told as failed
        const char16_t* Told; // what is said of the failed one, before the reason
    } cases[] = {
        {"the whole disk", kFullDiskFolderVariable, "", "lg.jnl", "lg.dat",
         u"tego zapisu dziennika nie udało się wykonać: "},
        {"the data file alone", kFullDiskFilesVariable, "/.lg.dat", "lg.dat", "lg.jnl",
         u"nie udało się zapisać w pliku danych %1: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        TempDir trial;
        const QString path = trial.Write(u"lg.dat"_s, data);
        trial.Write(u"lg.jnl"_s, journal);
        const QString failed = trial.File(QString::fromLatin1(c.Failed));
        const QString other = trial.File(QString::fromLatin1(c.Written));
        TJournalReplay replay;
        {
            const ScopedEnv diskFull(c.Variable,
                                     QFile::encodeName(QFileInfo(trial.Path()).canonicalFilePath() +
                                                       QString::fromLatin1(c.Full)));
            TLgDBStorage loaded;
            loaded.LoadDataFile(path);
            replay = loaded.ReplayJournal(path, false);
        }
        EXPECT_EQ(replay.Records, 2);
        EXPECT_TRUE(replay.OpenReadOnly);
        const QString told = QString::fromUtf16(c.Told).arg(path) +
                             FileFailureText(FileAction::Write, failed, ENOSPC);
        EXPECT_TRUE(replay.Message.contains(told)) << replay.Message.toStdString();
        EXPECT_FALSE(replay.Message.contains(FileFailureText(FileAction::Write, other, ENOSPC)))
            << replay.Message.toStdString();
        EXPECT_EQ(trial.Read(u"lg.dat"_s), data);
        TLgDBStorage next;
        next.LoadDataFile(path);
        EXPECT_EQ(next.ReplayJournal(path, false).Records, 2);
    }
}

// Where the journal cannot go aside once its edits are in the data file, it was marked as folded
// into that file before the file was replaced: no later start takes its edits in again or calls
// it another data file's. It is a copy now, kept where it is (read-only) until a name is free,
// then put aside, told once.
TEST_F(EditJournalTest, AFoldedJournalThatCouldNotGoAsideIsKeptAsACopyAtLaterStarts)
{
    const Committed done = CommitEdits(Store, TDataJournal::PathFor(Path), {0, 1, 2});
    const QByteArray data = Dir.Read(u"lg.dat"_s);
    const QByteArray journal = Dir.Read(u"lg.jnl"_s);
    // What follows the header of each form (the first form's takes the second's when marked).
    const auto body = [](const QByteArray& bytes) {
        return bytes.mid(bytes.startsWith("LGJOURNAL4")   ? TDataJournal::HeaderSize()
                         : bytes.startsWith("LGJOURNAL1") ? 36
                                                          : 48);
    };
    const std::pair<const char*, QByteArray> forms[] = {
        {"current form", journal},
        {"first form", FirstFormJournal(journal, data)},
    };
    for (const auto& [form, whole] : forms) {
        SCOPED_TRACE(form);
        QByteArray damaged = whole;
        damaged[damaged.size() - 2] = char(damaged[damaged.size() - 2] ^ 0x20); // the third edit
        Dir.Write(u"lg.dat"_s, data);
        Dir.Write(u"lg.jnl"_s, damaged);
        TakeAsideNames(true);
        TJournalReplay replay;
        EXPECT_EQ(Reloaded(&replay), done.States[2]);
        EXPECT_EQ(replay.Records, 2);
        EXPECT_TRUE(replay.OpenReadOnly);
        EXPECT_TRUE(replay.Message.contains(u"nie zostaną wczytane ponownie"_s))
            << replay.Message.toStdString();
        EXPECT_EQ(body(Dir.Read(u"lg.jnl"_s)), body(damaged));
        for (int start = 0; start < 2; ++start) {
            SCOPED_TRACE(start);
            EXPECT_EQ(Reloaded(&replay), done.States[2]);
            EXPECT_EQ(replay.Records, 0);
            EXPECT_TRUE(replay.OpenReadOnly);
            EXPECT_TRUE(replay.Message.contains(u"są już w pliku danych"_s))
                << replay.Message.toStdString();
            EXPECT_FALSE(replay.Message.contains(u"nie należy do pliku danych"_s))
                << replay.Message.toStdString();
            EXPECT_EQ(body(Dir.Read(u"lg.jnl"_s)), body(damaged));
        }
        TakeAsideNames(false);
        TLgDBStorage loaded;
        loaded.LoadDataFile(Path);
        replay = loaded.ReplayJournal(Path, false);
        EXPECT_EQ(Sections(loaded), done.States[2]);
        EXPECT_FALSE(replay.OpenReadOnly);
        EXPECT_EQ(replay.MovedTo, Dir.File(u"lg.jnl_bck"_s));
        EXPECT_TRUE(replay.Message.contains(replay.MovedTo)) << replay.Message.toStdString();
        EXPECT_EQ(body(Dir.Read(u"lg.jnl_bck"_s)), body(damaged));
        if (damaged.startsWith("LGJOURNAL4")) {
            EXPECT_EQ(WithoutFoldedMark(Dir.Read(u"lg.jnl_bck"_s)), damaged);
        }
        loaded.AttachJournal(Path);
        Edit(loaded, 4);
        loaded.CommitChanges();
        EXPECT_EQ(Reloaded(&replay), Sections(loaded));
        EXPECT_TRUE(replay.Message.isEmpty()) << replay.Message.toStdString();
        loaded.DetachJournal();
        QFile::remove(Dir.File(u"lg.jnl_bck"_s));
    }
}

// Whole records of which one could not be taken in: marked as folded, they would pass for a
// compaction's and be started over. Such a journal goes aside before the data file takes the
// edits read; where it cannot, it stays untouched, read-only, and every start reads it again.
TEST_F(EditJournalTest, AJournalWithARecordThatDoesNotApplyIsNeverMarkedFolded)
{
    const Committed done = CommitEdits(Store, TDataJournal::PathFor(Path), {0, 1, 2});
    const QByteArray journal = Dir.Read(u"lg.jnl"_s);
    // The second record: checked and in its place, but no change this store can take.
    const QByteArray refused =
        journal.left(done.Starts[1]) +
        TDataJournal::Record("no change of this store", 2, TDataJournal::JournalIdOf(journal)) +
        journal.mid(done.Starts[2]);
    Dir.Write(u"lg.jnl"_s, refused);
    TakeAsideNames(true);
    TJournalReplay replay;
    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(start);
        EXPECT_EQ(Reloaded(&replay), done.States[1]);
        EXPECT_EQ(replay.Records, 1);
        EXPECT_EQ(replay.End, TJournalEnd::Damaged);
        EXPECT_TRUE(replay.OpenReadOnly);
        EXPECT_TRUE(replay.Message.contains(u"Nie udało się odczytać zmiany nr 2"_s))
            << replay.Message.toStdString();
        EXPECT_EQ(Dir.Read(u"lg.jnl"_s), refused);
    }
    TakeAsideNames(false);
    EXPECT_EQ(Reloaded(&replay), done.States[1]);
    EXPECT_FALSE(replay.OpenReadOnly);
    EXPECT_EQ(Dir.Read(u"lg.jnl_bck"_s), refused);
    EXPECT_EQ(Reloaded(&replay), done.States[1]) << "the edit read is in the data file";
    EXPECT_TRUE(replay.Message.isEmpty()) << replay.Message.toStdString();
}

// A journal whose records were not taken in is never written over: where the file system
// refuses an exclusive rename (network ones: EINVAL) it goes aside by a hard link, else by a
// durable copy; where no copy can be made it stays, is said to stay, and the data opens
// read-only.
TEST_F(EditJournalTest, AJournalThatCannotBeRenamedAsideIsLinkedOrCopiedNeverWrittenOver)
{
    CommitEdits(Store, TDataJournal::PathFor(Path), {0, 1});
    const QByteArray journal = Dir.Read(u"lg.jnl"_s);
    // The data file replaced whole behind the journal's back: its records are not read.
    TLgDBStorage other;
    StoreBook(other, 2030, {{4, 1, 1}});
    other.SaveToFile(Path, false);
    const QByteArray data = Dir.Read(u"lg.dat"_s);
    const struct
    {
        const char* What;
        bool NoLinks;
        bool FullDisk;
        bool Kept;
    } cases[] = {
        {"linked aside", false, false, true},
        {"copied aside", true, false, true},
        {"no copy can be made", true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        TempDir trial;
        const QString path = trial.Write(u"lg.dat"_s, data);
        trial.Write(u"lg.jnl"_s, journal);
        TJournalReplay replay;
        {
            const ScopedEnv noExclusiveRename(kNoExclusiveRenameVariable, QByteArray("1"));
            const ScopedEnv noLinks(kNoHardLinksVariable,
                                    c.NoLinks ? std::optional(QByteArray("1")) : std::nullopt);
            const ScopedEnv diskFull(kFullDiskFolderVariable,
                                     c.FullDisk ? std::optional(QFile::encodeName(trial.Path()))
                                                : std::nullopt);
            TLgDBStorage loaded;
            loaded.LoadDataFile(path);
            replay = loaded.ReplayJournal(path, false);
            EXPECT_EQ(replay.End, TJournalEnd::Foreign);
            EXPECT_EQ(replay.OpenReadOnly, !c.Kept);
            loaded.AttachJournal(path);
            Edit(loaded, 2);
            // With neither an exclusive rename nor a hard link no data file can go in its place
            // without the chance of replacing one another copy put there: it is refused.
            if (c.Kept && !c.NoLinks)
                EXPECT_NO_THROW(loaded.CommitChanges());
            else
                EXPECT_THROW(loaded.CommitChanges(), Exception);
        }
        if (c.NoLinks) {
            EXPECT_EQ(trial.Read(u"lg.dat"_s), data);
        }
        EXPECT_FALSE(replay.Message.contains(u"zastąpiony"_s)) << replay.Message.toStdString();
        if (c.Kept) {
            EXPECT_EQ(replay.MovedTo, trial.File(u"lg.jnl_bck"_s));
            EXPECT_EQ(trial.Read(u"lg.jnl_bck"_s), journal);
            EXPECT_TRUE(replay.Message.contains(replay.MovedTo)) << replay.Message.toStdString();
        } else {
            EXPECT_TRUE(replay.MovedTo.isEmpty());
            EXPECT_EQ(trial.Read(u"lg.jnl"_s), journal);
            EXPECT_TRUE(replay.Message.contains(u"pozostaje na swoim miejscu, nienaruszony"_s))
                << replay.Message.toStdString();
            EXPECT_TRUE(replay.Message.contains(u"tylko do odczytu"_s))
                << replay.Message.toStdString();
        }
    }
}

namespace {

// Offsets across the header and every record of a journal whose records start at starts: the
// first byte, one inside the magic, the header's last byte, and each record's first byte, one
// inside its head, its payload's first byte and its last byte.
std::vector<qint64> OffsetsAcross(const std::vector<qint64>& starts, qint64 size)
{
    std::vector<qint64> offsets = {0, 5, TDataJournal::HeaderSize() - 1};
    for (std::size_t i = 0; i < starts.size(); ++i) {
        const qint64 end = i + 1 < starts.size() ? starts[i + 1] : size;
        for (const qint64 at :
             {starts[i], starts[i] + 7, starts[i] + TDataJournal::RecordHeadSize(), end - 1})
            offsets.push_back(at);
    }
    return offsets;
}

} // namespace

// A read of the journal that fails midway (a bad sector) is no shorter journal: whatever the
// failing byte, with its data file or without, nothing of it is applied, folded, marked, cut or
// started anew, it stays where it is as it was, the user is told and no write of the store goes
// over it or the data file; once it reads again every edit is there.
TEST_F(EditJournalTest, AJournalReadThatFailsMidwayKeepsItUntouchedAndTheDataReadOnly)
{
    const Committed done = CommitEdits(Store, TDataJournal::PathFor(Path), {0, 1, 2, 4});
    const QByteArray data = Dir.Read(u"lg.dat"_s);
    const QByteArray journal = Dir.Read(u"lg.jnl"_s);
    for (const bool withDataFile : {true, false}) {
        for (const qint64 offset : OffsetsAcross(done.Starts, journal.size())) {
            SCOPED_TRACE(testing::Message()
                         << "from byte " << offset << (withDataFile ? "" : ", no data file"));
            TempDir trial;
            const QString path = trial.File(u"lg.dat"_s);
            if (withDataFile)
                trial.Write(u"lg.dat"_s, data);
            trial.Write(u"lg.jnl"_s, journal);
            const QString canonical = QFileInfo(trial.File(u"lg.jnl"_s)).canonicalFilePath();
            {
                const ScopedEnv failing(kReadFaultVariable, QByteArray::number(offset) + ':' +
                                                                QFile::encodeName(canonical));
                TLgDBStorage loaded;
                TJournalReplay replay;
                if (withDataFile) {
                    loaded.LoadDataFile(path);
                    replay = loaded.ReplayJournal(path, false);
                } else {
                    replay = loaded.KeepJournalWithoutDataFile(path);
                }
                EXPECT_EQ(replay.End, TJournalEnd::Unreadable);
                EXPECT_EQ(replay.Records, 0);
                EXPECT_TRUE(replay.OpenReadOnly);
                EXPECT_TRUE(replay.Message.contains(u"nie udało się odczytać w całości"_s))
                    << replay.Message.toStdString();
                EXPECT_TRUE(replay.Message.contains(FileFailureCause(EIO)))
                    << replay.Message.toStdString();
                loaded.AttachJournal(path);
                Edit(loaded, 0);
                EXPECT_THROW(loaded.CommitChanges(), Exception);
                EXPECT_THROW(loaded.Compact(), Exception);
            }
            EXPECT_EQ(trial.Read(u"lg.jnl"_s), journal);
            EXPECT_EQ(QFileInfo::exists(path), withDataFile);
            EXPECT_EQ(QDir(trial.Path()).entryList(QDir::Files | QDir::Hidden).size(),
                      withDataFile ? 2 : 1);
            if (withDataFile) {
                EXPECT_EQ(trial.Read(u"lg.dat"_s), data);
                TLgDBStorage next;
                next.LoadDataFile(path);
                const TJournalReplay replay = next.ReplayJournal(path, true);
                EXPECT_EQ(replay.Records, 4);
                EXPECT_EQ(Sections(next), done.States.back());
            }
        }
    }
}

// A copy stopped between a check that it still holds the data and the write it makes on its
// strength (a commit's or a compaction's write, the fold's mark, the compaction's data file, the
// journal started anew, a compaction taken over once its journal was marked, or any step of
// putting the data file in place, with and without an exchange of names), while another copy
// takes the data, commits and perhaps compacts: the late write lands in no file of the new
// holder's, and a data file the holder may have loaded stays; the late copy is told it was taken
// over and writes nothing more; the holder took in every edit the late copy had committed, and
// every edit the holder made stays, before and after its next commit, and the next start replays
// the holder's journal onto the data file it was started for.
TEST_F(EditJournalTest, ALateWriteOfACopyThatLostTheDataNeverLandsOverTheNewHolders)
{
    enum class TStall
    {
        BeforeWrite,
        AfterCheck,
        AfterJournalMarked,
        DataFileReplace
    };
    const auto commit = [](TLgDBStorage& store) {
        Edit(store, 4);
        store.CommitChanges();
    };
    const auto compact = [](TLgDBStorage& store) { store.Compact(); };
    const struct
    {
        const char* What;
        TStall Stall;
        TCheckedWrite Checked; // for AfterCheck
        std::function<void(TLgDBStorage&)> Write;
        bool Refused; // the late write itself is refused, not only those after it
        bool HolderCompacts;
        ReplaceStep Step = ReplaceStep::Exchange; // for DataFileReplace
        bool NoExchange = false;                  // the file system exchanges no names
        // The holder commits once more when the late write reaches this step.
        std::optional<ReplaceStep> HolderCommitsAt = std::nullopt;
    } cases[] = {
        {"a commit", TStall::BeforeWrite, {}, commit, true, false},
        {"a compaction", TStall::BeforeWrite, {}, compact, true, false},
        {"a compaction marked folded", TStall::AfterJournalMarked, {}, compact, true, false},
        {"the fold's mark", TStall::AfterCheck, TCheckedWrite::FoldMark, compact, false, false},
        {"the fold's mark, the holder compacts", TStall::AfterCheck, TCheckedWrite::FoldMark,
         compact, false, true},
        {"the data file", TStall::AfterCheck, TCheckedWrite::DataFile, compact, false, false},
        {"the data file, the holder compacts", TStall::AfterCheck, TCheckedWrite::DataFile, compact,
         false, true},
        {"the new journal", TStall::AfterCheck, TCheckedWrite::NewJournal, compact, false, false},
        {"the new journal, the holder compacts", TStall::AfterCheck, TCheckedWrite::NewJournal,
         compact, false, true},
        {"the exchange of the data file's names",
         TStall::DataFileReplace,
         {},
         compact,
         true,
         false,
         ReplaceStep::Exchange},
        {"the data file's last look, no exchange",
         TStall::DataFileReplace,
         {},
         compact,
         true,
         false,
         ReplaceStep::Exchange,
         true},
        {"the data file moved aside, no exchange",
         TStall::DataFileReplace,
         {},
         compact,
         true,
         false,
         ReplaceStep::Aside,
         true},
        {"the data file moved aside, the holder compacts, no exchange",
         TStall::DataFileReplace,
         {},
         compact,
         true,
         true,
         ReplaceStep::Aside,
         true},
        {"the new data file in place",
         TStall::DataFileReplace,
         {},
         compact,
         true,
         false,
         ReplaceStep::Look},
        {"the new data file in place, no exchange",
         TStall::DataFileReplace,
         {},
         compact,
         true,
         false,
         ReplaceStep::Look,
         true},
        {"the new data file in place, the holder compacts",
         TStall::DataFileReplace,
         {},
         compact,
         true,
         true,
         ReplaceStep::Look},
        {"the new data file in place, the holder compacts, no exchange",
         TStall::DataFileReplace,
         {},
         compact,
         true,
         true,
         ReplaceStep::Look,
         true},
        {"the old data file put back, the holder commits",
         TStall::DataFileReplace,
         {},
         compact,
         true,
         false,
         ReplaceStep::Exchange,
         false,
         ReplaceStep::PutBack},
        {"the old data file put back, the holder commits, no exchange",
         TStall::DataFileReplace,
         {},
         compact,
         true,
         false,
         ReplaceStep::Aside,
         true,
         ReplaceStep::PutBack},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        TempDir trial;
        const QString path = trial.File(u"lg.dat"_s);
        TLgDBStorage old;
        StoreBook(old, 2024, {{1, 1, 100}});
        old.SaveToFile(path, false);
        old.AttachJournal(path);
        for (const int step : {0, 2}) {
            Edit(old, step);
            old.CommitChanges();
        }
        const QByteArray committed = Sections(old);
        TLgDBStorage holder;
        QByteArray held;
        QByteArray takenIn;
        QByteArrayList heldRecords;
        bool taken = false;
        // Between the check and the write the other copy starts, takes the data and commits.
        const auto takeOver = [&] {
            if (std::exchange(taken, true))
                return;
            holder.LoadDataFile(path);
            holder.ReplayJournal(path, false);
            takenIn = Sections(holder);
            holder.AttachJournal(path);
            for (const int step : {0, 3, 0}) {
                Edit(holder, step);
                holder.CommitChanges();
            }
            if (c.HolderCompacts)
                holder.Compact();
            held = Sections(holder);
            heldRecords = TDataJournal::ReadWithoutDataFile(TDataJournal::PathFor(path)).Records;
        };
        switch (c.Stall) {
        case TStall::BeforeWrite:
            old.BeforeWrite = takeOver;
            break;
        case TStall::AfterCheck:
            old.AfterCheck = [&](TCheckedWrite write) {
                if (write == c.Checked)
                    takeOver();
            };
            break;
        case TStall::AfterJournalMarked:
            old.OnCompactionStep = [&](TCompactionStep done) {
                if (done == TCompactionStep::JournalMarked)
                    takeOver();
            };
            break;
        case TStall::DataFileReplace:
            old.DuringDataFileReplace = [&, committedMore = false](ReplaceStep step) mutable {
                if (step == c.Step)
                    takeOver();
                if (step == c.HolderCommitsAt && !std::exchange(committedMore, true)) {
                    ASSERT_TRUE(taken);
                    Edit(holder, 1);
                    holder.CommitChanges();
                    held = Sections(holder);
                    heldRecords =
                        TDataJournal::ReadWithoutDataFile(TDataJournal::PathFor(path)).Records;
                }
            };
            break;
        }
        const ScopedEnv noExchange(kNoExclusiveRenameVariable,
                                   c.NoExchange ? std::optional<QByteArray>("1") : std::nullopt);
        if (c.Refused) {
            EXPECT_THROW(c.Write(old), EInOutError);
        } else {
            try {
                c.Write(old);
            } catch (const EInOutError&) {
                // Refused, or made into files no longer the data set's: the later writes tell.
            }
        }
        ASSERT_TRUE(taken);
        EXPECT_EQ(takenIn, committed);
        EXPECT_EQ(TDataJournal::ReadWithoutDataFile(TDataJournal::PathFor(path)).Records,
                  heldRecords);
        TJournalReplay replay;
        EXPECT_EQ(Reloaded(&replay, true, path), held);
        EXPECT_EQ(replay.End, TJournalEnd::Clean);
        EXPECT_EQ(replay.Records, heldRecords.size());
        Edit(old, 0);
        EXPECT_THROW(old.CommitChanges(), EInOutError);
        EXPECT_THROW(old.Compact(), EInOutError);
        EXPECT_TRUE(old.TakenOver());
        EXPECT_EQ(Reloaded(nullptr, true, path), held);

        Edit(holder, 1);
        holder.CommitChanges();
        EXPECT_FALSE(holder.TakenOver());
        EXPECT_EQ(Reloaded(nullptr, true, path), Sections(holder));
        holder.Compact();
        EXPECT_EQ(Reloaded(nullptr, true, path), Sections(holder));
        // A stop of the holder before its own compaction: the next start replays every record
        // of its journal onto the data file, and keeps nothing aside.
        Edit(holder, 0);
        holder.CommitChanges();
        const QByteArrayList last =
            TDataJournal::ReadWithoutDataFile(TDataJournal::PathFor(path)).Records;
        holder.DetachJournal();
        TLgDBStorage next;
        next.LoadDataFile(path);
        replay = next.ReplayJournal(path, false);
        EXPECT_EQ(replay.End, TJournalEnd::Clean);
        EXPECT_EQ(replay.Records, last.size());
        EXPECT_GT(replay.Records, 0);
        EXPECT_TRUE(replay.MovedTo.isEmpty());
        EXPECT_EQ(Sections(next), Sections(holder));
    }
}

// A file system whose every read of the journal gives a few bytes: the journal's header and
// records are read whole all the same, so every commit goes into the journal, a compaction folds
// it, and the next start has every edit.
TEST_F(EditJournalTest, ShortReadsOfTheJournalStillReadItWhole)
{
    const QString journal = TDataJournal::PathFor(Path);
    ASSERT_TRUE(QFileInfo::exists(journal));
    for (const int most : {1, 9, 10, int(TDataJournal::HeaderSize())}) {
        SCOPED_TRACE(most);
        const ScopedEnv shortReads(kShortReadVariable,
                                   QByteArray::number(most) + ':' +
                                       QFile::encodeName(QFileInfo(journal).canonicalFilePath()));
        Store.AttachJournal(Path);
        // Steps of values not stored before: each one changes something.
        for (const int step : {4 * most, 4 * most + 1, 4 * most + 2}) {
            Edit(Store, step);
            EXPECT_NO_THROW(Store.CommitChanges());
        }
        EXPECT_GT(JournalSize(), TDataJournal::HeaderSize()) << "the commits went into the journal";
        EXPECT_NO_THROW(Store.Compact());
        EXPECT_EQ(JournalSize(), TDataJournal::HeaderSize());
        Edit(Store, 4 * most + 4);
        EXPECT_NO_THROW(Store.CommitChanges());
        EXPECT_EQ(Reloaded(), Sections(Store));
    }
}

// A journal started anew in place is cut to its header before the new header is written: a stop
// that tore that write leaves a bare header that fails its check and holds no edit. A header
// that fails its check before records (a fold's mark torn in place, or damage) is no such thing:
// its records are not read as the data file's, and the journal is told unreadable.
TEST(DataJournalHeader, ATornHeaderAloneIsAnEmptyJournalOneBeforeRecordsIsUnreadable)
{
    const TDataFileIdentity base{1000, 0x1234};
    const TDataFileIdentity folded{2000, 0x5678};
    const std::uint64_t id = 77;
    const QByteArray record = TDataJournal::Record("payload", 1, id);
    for (const TDataFileIdentity& mark : {TDataFileIdentity{}, folded}) {
        for (const qint64 at :
             {qint64(0) + 30, TDataJournal::HeaderSize() - 13, TDataJournal::HeaderSize() - 1}) {
            SCOPED_TRACE(testing::Message() << "byte " << at << (mark.Size > 0 ? ", marked" : ""));
            QByteArray torn = TDataJournal::Header(base, "LG1260VR26", mark, id);
            torn[at] = char(torn[at] ^ 0x40);
            const TJournalContent bare = TDataJournal::Parse(torn, base);
            EXPECT_EQ(bare.End, TJournalEnd::Clean);
            EXPECT_TRUE(bare.Records.isEmpty());
            EXPECT_FALSE(bare.Folded);
            for (const TDataFileIdentity& file : {base, folded}) {
                const TJournalContent before = TDataJournal::Parse(torn + record, file);
                EXPECT_EQ(before.End, TJournalEnd::Unreadable);
                EXPECT_TRUE(before.Records.isEmpty());
                EXPECT_FALSE(before.Folded);
            }
        }
    }
}

// Journals crafted with right checks, each told as the damage it is with the records before it
// read, and what a stop mid-append leaves (zeros as far as an append reaches; a head's start,
// perhaps then zeros; a whole head whose payload the end cuts, or whose payload is zeros or its
// first bytes followed by zeros to its length) read up to the last whole record.
TEST(DataJournalRecords, CraftedRecordsAreToldAsTheirDamageAndACutAsACut)
{
    const TDataFileIdentity base{1000, 0x1234};
    const std::uint64_t id = 0x5eed5eed12345678;
    const QByteArray header = TDataJournal::Header(base, "LG1260VR26", {}, id);
    const auto payload = [](int n) { return u"zmiana %1 "_s.arg(n).repeated(n + 3).toUtf8(); };
    const auto record = [&](int n, std::uint64_t number = 0) {
        return TDataJournal::Record(payload(n), number ? number : std::uint64_t(n), id);
    };
    const qint64 head = TDataJournal::RecordHeadSize();
    // A checked head of record n whose length runs past its payload by past bytes.
    const auto longHead = [&](int n, qint64 past) {
        return TDataJournal::Record(QByteArray(payload(n).size() + past, 'x'), n, id).left(head);
    };
    const QByteArray r1 = record(1), r2 = record(2), r3 = record(3), r4 = record(4);
    const qint64 after1 = header.size() + r1.size();
    const qint64 after2 = after1 + r2.size();
    // Record 3 of a few sectors, and its first bytes then zeros (of its length, and past it): a
    // file system made the file as long as the append asked before the bytes landed.
    const QByteArray long3 = TDataJournal::Record(QByteArray(3000, 'p'), 3, id);
    const auto cutThenZeros = [&](qint64 landed, qint64 past = 0) {
        return long3.left(landed) + QByteArray(long3.size() - landed + past, '\0');
    };
    // A last record whose payload ends in zeros of its own, a bit of it flipped: every byte is
    // there, and the zeros hold no sector's boundary (the whole journal is shorter than one).
    QByteArray zeroEnded = TDataJournal::Record(QByteArray(60, 'q') + QByteArray(20, '\0'), 3, id);
    zeroEnded[head + 30] = char(zeroEnded[head + 30] ^ 0x04);
    // Record 3's first bytes, then zeros to its length and past bytes further: every record
    // but long3 lies within one sector.
    const auto startThenZeros = [](const QByteArray& whole, qint64 landed, qint64 past = 0) {
        return whole.left(landed) + QByteArray(whole.size() - landed + past, '\0');
    };
    const auto zeros = [](qint64 count) { return QByteArray(count, '\0'); };
    // Record 3's head with its check spoilt (never a zero byte, which could be one not landed).
    QByteArray spoiltHead = r3.left(head);
    spoiltHead[head - 1] = spoiltHead[head - 1] == 'x' ? 'y' : 'x';
    using E = TJournalEnd;
    using D = TJournalDamage;
    const struct
    {
        const char* What;
        QByteArray Journal;
        E End;
        int Read;
        D Damage;
        qint64 At; // where the damaged record starts
    } cases[] = {
        {"numbered from 2", header + record(1, 2) + record(2, 3) + record(3, 4), E::Damaged, 0,
         D::OutOfOrder, header.size()},
        {"a number skipped", header + r1 + r2 + record(3, 4) + record(4, 5), E::Damaged, 2,
         D::OutOfOrder, after2},
        {"the last numbered as the one before", header + r1 + r2 + r3 + record(4, 3), E::Damaged, 3,
         D::OutOfOrder, after2 + r3.size()},
        {"records 2 and 3 swapped", header + r1 + r3 + r2 + r4, E::Damaged, 1, D::OutOfOrder,
         after1},
        {"the first and the last swapped", header + r4 + r2 + r3 + r1, E::Damaged, 0, D::OutOfOrder,
         header.size()},
        {"record 2 repeated after itself", header + r1 + r2 + r2 + r3, E::Damaged, 2, D::OutOfOrder,
         after2},
        {"record 1 repeated at the end", header + r1 + r2 + r3 + r4 + r1, E::Damaged, 4,
         D::OutOfOrder, after2 + r3.size() + r4.size()},
        {"a record of another journal", header + r1 + TDataJournal::Record(payload(2), 2, id + 1),
         E::Damaged, 1, D::OtherJournal, after1},
        {"record 2 longer than its length says", header + r1 + r2 + QByteArray(50, 'y') + r3,
         E::Damaged, 2, D::StrayBytes, after2},
        {"the last record longer than its length says", header + r1 + r2 + "y1!zzz", E::Damaged, 2,
         D::StrayBytes, after2},
        {"the last record followed by the start of a head of another number",
         header + r1 + r2 + record(3, 4).left(12), E::Damaged, 2, D::StrayBytes, after2},
        {"the last record followed by the start of a head of another journal",
         header + r1 + r2 + TDataJournal::Record(payload(3), 3, id + 1).left(20), E::Damaged, 2,
         D::StrayBytes, after2},
        {"record 2's length and check covering record 3",
         header + r1 + TDataJournal::Record(payload(2) + r3, 2, id) + r4, E::Damaged, 1,
         D::LengthOverRecords, after1},
        {"record 2's length and check covering every later record",
         header + r1 + TDataJournal::Record(payload(2) + r3 + r4, 2, id), E::Damaged, 1,
         D::LengthOverRecords, after1},
        {"the last head's length past the end over record 4",
         header + r1 + r2 + longHead(3, 500) + payload(3) + r4, E::Damaged, 2, D::LengthPastEnd,
         after2},
        {"the last head's length past the end over a copy of record 1",
         header + r1 + r2 + longHead(3, 500) + payload(3) + r1, E::Damaged, 2, D::LengthPastEnd,
         after2},
        {"a last record whose payload ends in zeros, a bit flipped", header + r1 + r2 + zeroEnded,
         E::Damaged, 2, D::Check, after2},
        {"a whole head, part of its payload, then zeros more than a head past its length",
         header + r1 + r2 + cutThenZeros(head + 100, head + 1), E::Damaged, 2, D::Check, after2},
        {"a head's start, then zeros more than a head past the record's length",
         header + r1 + r2 + cutThenZeros(12, head + 1), E::Damaged, 2, D::Check, after2},
        {"a whole head, then zeros more than a head past its length",
         header + r1 + r2 + startThenZeros(r3, head, head + 1), E::Damaged, 2, D::Check, after2},
        {"a head whose check fails, then zeros to its length",
         header + r1 + r2 + startThenZeros(spoiltHead + payload(3), head), E::Damaged, 2, D::Check,
         after2},
        {"a head of another journal, then zeros to its length",
         header + r1 + r2 + startThenZeros(TDataJournal::Record(payload(3), 3, id + 1), head),
         E::Damaged, 2, D::OtherJournal, after2},
        {"a head of another number, then zeros to its length",
         header + r1 + r2 + startThenZeros(record(3, 4), head), E::Damaged, 2, D::OutOfOrder,
         after2},
        {"zeros after the last record, then a byte that is not",
         header + r1 + r2 + zeros(100) + "x", E::Damaged, 2, D::Check, after2},
        // What a stop mid-append leaves. A whole checked head whose length runs past the end
        // over nothing of the journal cannot be told from one: a cut.
        {"the last head's length past the end", header + r1 + r2 + longHead(3, 500) + payload(3),
         E::TornTail, 2, D::Check, -1},
        {"a whole head, its payload cut", header + r1 + r2 + r3.left(head + 5), E::TornTail, 2,
         D::Check, -1},
        {"a head cut short", header + r1 + r2 + r3.left(20), E::TornTail, 2, D::Check, -1},
        {"a head's length only", header + r1 + r2 + r3.left(3), E::TornTail, 2, D::Check, -1},
        {"a head cut short, then zeros",
         header + r1 + r2 + r3.left(10) + QByteArray(head - 11, '\0'), E::TornTail, 2, D::Check,
         -1},
        {"a whole head, 4 bytes of its payload, then zeros to its length",
         header + r1 + r2 + cutThenZeros(head + 4), E::TornTail, 2, D::Check, -1},
        {"a whole head, 100 bytes of its payload, then zeros to its length",
         header + r1 + r2 + cutThenZeros(head + 100), E::TornTail, 2, D::Check, -1},
        {"a whole head, 980 bytes of its payload, then zeros to its length",
         header + r1 + r2 + cutThenZeros(head + 980), E::TornTail, 2, D::Check, -1},
        {"a whole head, no payload, then zeros to its length",
         header + r1 + r2 + cutThenZeros(head), E::TornTail, 2, D::Check, -1},
        {"a whole head, part of its payload, then zeros past its length",
         header + r1 + r2 + cutThenZeros(head + 100, head), E::TornTail, 2, D::Check, -1},
        {"a head's start, then zeros to the record's length", header + r1 + r2 + cutThenZeros(12),
         E::TornTail, 2, D::Check, -1},
        {"a head's start, then zeros past the record's length",
         header + r1 + r2 + cutThenZeros(20, 7), E::TornTail, 2, D::Check, -1},
        {"zeros after the last record, fewer than a head", header + r1 + r2 + zeros(5), E::TornTail,
         2, D::Check, -1},
        {"zeros after the last record, a head's worth", header + r1 + r2 + zeros(head), E::TornTail,
         2, D::Check, -1},
        {"zeros after the last record, 100 bytes", header + r1 + r2 + zeros(100), E::TornTail, 2,
         D::Check, -1},
        {"zeros after the last record, as long as the next one",
         header + r1 + r2 + zeros(r3.size()), E::TornTail, 2, D::Check, -1},
        {"zeros after the last record, over sectors", header + r1 + r2 + zeros(long3.size()),
         E::TornTail, 2, D::Check, -1},
        {"zeros after the header", header + zeros(r1.size() + r2.size()), E::TornTail, 0, D::Check,
         -1},
        {"a whole head, then zeros to its length", header + r1 + r2 + startThenZeros(r3, head),
         E::TornTail, 2, D::Check, -1},
        {"a whole head, then zeros a head past its length",
         header + r1 + r2 + startThenZeros(r3, head, head), E::TornTail, 2, D::Check, -1},
        {"a whole head, then zeros short of its length",
         header + r1 + r2 + startThenZeros(r3, head, -10), E::TornTail, 2, D::Check, -1},
        {"the head's length, then zeros to the record's length",
         header + r1 + r2 + startThenZeros(r3, 4), E::TornTail, 2, D::Check, -1},
        {"half the head's length, then zeros to a head", header + r1 + r2 + r3.left(2) + zeros(30),
         E::TornTail, 2, D::Check, -1},
        {"three bytes of a long record's length, then zeros to its length",
         header + r1 + r2 + cutThenZeros(3), E::TornTail, 2, D::Check, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        const TJournalContent read = TDataJournal::Parse(c.Journal, base);
        EXPECT_EQ(read.End, c.End);
        EXPECT_EQ(read.Records.size(), c.Read);
        for (int i = 0; i < std::min<int>(c.Read, int(read.Records.size())); ++i)
            EXPECT_EQ(read.Records[i], payload(i + 1)) << i;
        if (c.End == E::Damaged) {
            EXPECT_EQ(int(read.Damage), int(c.Damage));
            EXPECT_EQ(read.DamagedAt, c.At);
            EXPECT_EQ(read.ValidLength, c.At);
        } else {
            EXPECT_EQ(read.ValidLength, c.Read == 2 ? after2 : header.size());
            EXPECT_EQ(read.ZeroTail, c.Journal.mid(read.ValidLength).count('\0') ==
                                         c.Journal.size() - read.ValidLength);
        }
    }
    // Zeros after the last record as far as the longest append reaches are a cut; one byte
    // more stands where a confirmed record was.
    QByteArray zeroed = header + r1 + r2;
    zeroed.append(2 * head + TDataJournal::kMaxRecordSize + 1, '\0');
    const TJournalContent tooLong = TDataJournal::Parse(zeroed, base);
    EXPECT_EQ(tooLong.End, E::Damaged);
    EXPECT_EQ(int(tooLong.Damage), int(D::Zeroed));
    EXPECT_EQ(tooLong.DamagedAt, after2);
    zeroed.chop(1);
    const TJournalContent longest = TDataJournal::Parse(zeroed, base);
    EXPECT_EQ(longest.End, E::TornTail);
    EXPECT_TRUE(longest.ZeroTail);
    EXPECT_EQ(longest.Records.size(), 2);
}
