/*
 * Tests how a store is saved to and loaded from an archive, in memory, in plain files and in
 * zipped ones. The helpers fill a store, save it to bytes, build archives by hand and turn a
 * store's content into text, so that a test can compare two stores or one store before and after a
 * failed load. Other tests limit the memory a load may take when ids are near the key limit, have
 * outside tools check the zip files, and exercise a single class's container.
 */
#include "DBStorageCore.h"

#include "RequiredTools.h"
#include "StoreTestModel.h"
#include "Stream.h"
#include "TempDir.h"
#include "Zip.h"
#include "ZipStreams.h"

#include <QFile>
#include <QProcess>
#include <QtEndian>

#include <gtest/gtest.h>

using namespace Dbstorage;
using namespace storetest;
using namespace Qt::StringLiterals;

namespace {

// Six persistent classes, in registration order: contractors, their dictionary, invoices,
// lines, notes, and the class that only the newer archive holds.
constexpr int kPersistent = 6;

// Stores three invoices with 1, 2 and 3 lines, hence six lines and three notes, and one
// contractor, one dictionary entry and one TLater. Tests below rely on these counts and on ids
// starting at 1, so a change here changes their expected values.
void FillSample(TTestStore& store)
{
    for (int n = 0; n < 3; ++n) {
        TInvoice invoice;
        // Non-ASCII letters, markup characters and, in the note, a CR LF pair: a save or load that
        // altered the encoding or the line ends would show up in Dump.
        invoice.Number = u"FV/%1/2026 – ąęł & <x>"_s.arg(n);
        invoice.Day.SetValue(46000 + n);
        invoice.Note->Text = u"uwagi\r\nline 2"_s;
        for (int k = 0; k <= n; ++k) {
            TLine* line = invoice.Lines->CreateItem();
            line->Name = u"poz %1"_s.arg(k);
            line->Amount.SetValue(Currency::FromRaw(12345 * (k + 1)));
            line->Quantity.SetValue(k + 2);
        }
        store.InsertObjectTree(invoice);
    }
    TContractor c;
    c.Name = u"Żółw sp. z o.o."_s;
    c.Nip = u"PL 123-456-78-90"_s;
    store.InsertObject(c);
    const int param = 1;
    store.AddToDictionary(c, &param);
    TLater later;
    later.Value.SetValue(-5);
    store.InsertObject(later);
}

QByteArray Saved(TTestStore& store, bool compress = false)
{
    TMemoryStream stream;
    store.SaveToStream(stream, compress);
    return stream.Bytes();
}

// Everything a store holds, as text, for comparing two stores.
QString Dump(const TTestStore& store)
{
    // The text covers class ids, last ids, object ids and property values, in container order. Two
    // stores therefore compare equal only when their objects also stand in the same order.
    // Transient containers are included too.
    QString out;
    for (int i = 0; i < store.GetContainerCount(); ++i) {
        const TGlobalContainer& c = *store.GetContainer(i);
        out += u"[%1 last %2]"_s.arg(c.GetClassId()).arg(c.GetLastId());
        for (int k = 0; k < c.GetCount(); ++k) {
            const TBasicDataObject& o = *c.GetObject(k);
            out += u" #%1"_s.arg(o.Id());
            for (int p = 0; p < o.GetPropertyCount(); ++p)
                out += u"|"_s + o.GetProperty(p)->GetAsString();
        }
    }
    return out;
}

void Load(TTestStore& store, const QByteArray& bytes)
{
    TMemoryStream stream(bytes);
    store.LoadFromStream(stream);
}

QByteArray LE32(std::uint32_t v)
{
    QByteArray b(4, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

QByteArray Section(std::uint32_t count, std::uint32_t lastId, const QByteArray& records = {},
                   const QByteArray& sign = kDataSign)
{
    // The header is 18 bytes: a sign of 10, then the record count and the last id of 4 each. The
    // count is written as given and need not match the records, which lets a test build a header
    // that lies.
    return sign + LE32(count) + LE32(lastId) + records;
}

// A note record: id, then the text as a 16-bit length and its bytes.
QByteArray NoteRecord(std::uint32_t id, const QByteArray& text)
{
    QByteArray b = LE32(id);
    // The length goes low byte first: a text of 300 bytes (0x012C) gives 2C 01. Texts above 65535
    // bytes do not fit.
    b += char(text.size() & 0xFF);
    b += char(text.size() >> 8);
    return b + text;
}

// A hand-made archive whose notes section holds the given records.
QByteArray ArchiveWithNotes(std::uint32_t count, std::uint32_t lastId, const QByteArray& records)
{
    // Sections stand in registration order without class ids, so the notes need four empty
    // sections before them and one after. The notes section starts at byte 22 + 4 * 18 = 94.
    QByteArray b = kArchiveSign + QByteArray(8, '\0');
    for (int i = 0; i < 4; ++i)
        b += Section(0, 0);
    b += Section(count, lastId, records);
    b += Section(0, 0);
    return b;
}

// A ledger-sized store: 39 persistent classes.
class TWideStore : public TTestStore
{
public:
    // Registers 33 further classes with ids 300 to 332 on top of the six persistent ones.
    TWideStore()
    {
        for (int i = 0; i < 39 - kPersistent; ++i)
            RegisterClass(300 + i, {}, u"Data\\c%1.dat"_s.arg(i), false, 0);
    }
};

// Returns the tool's exit code, or -1 when it cannot be started, runs longer than 60 seconds or
// crashes. Error output is merged into the normal output, so a failing assertion can print both;
// output stays untouched when the wait fails.
int RunTool(const QString& program, const QStringList& args, QByteArray* output = nullptr)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    if (!p.waitForFinished(60000))
        return -1;
    if (output)
        *output = p.readAll();
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

} // namespace

TEST(Archive, EmptyStoresHaveTheHeaderAndOneEmptySectionPerClass)
{
    TWideStore wide;
    // A header of 22 bytes and 39 sections of 18: 22 + 702 = 724.
    EXPECT_EQ(Saved(wide).size(), 724);
    TTestStore store;
    const QByteArray bytes = Saved(store);
    ASSERT_EQ(bytes.size(), 22 + kPersistent * 18);
    EXPECT_EQ(bytes.left(14), kArchiveSign);
    EXPECT_EQ(bytes.mid(22, 18), Section(0, 0));
    // With 8 reserved bytes the sections start at 30 instead of 22, and the gap is filled with
    // zeros. The total is 30 + 6 * 18 = 138 bytes.
    TTestStore invoicing(8);
    const QByteArray reserved = Saved(invoicing);
    ASSERT_EQ(reserved.size(), 30 + kPersistent * 18);
    EXPECT_EQ(reserved.mid(22, 8), QByteArray(8, '\0'));
    EXPECT_EQ(reserved.mid(30, 10), kDataSign);
}

TEST(Archive, SaveTimeIsTheCurrentDateTime)
{
    TTestStore store;
    TMemoryStream stream(Saved(store));
    TArchiveInformation info;
    store.ReadArchiveHeader(stream, info);
    EXPECT_EQ(info.ArchiveSign, kArchiveSign);
    EXPECT_GT(info.SaveTime, 46000.0); // after 2025-12-09
    // Reading the header leaves the stream behind the 14 bytes of the sign and the 8 of the save
    // time, where the sections begin.
    EXPECT_EQ(stream.Position(), 22);
}

TEST(Archive, RoundTripKeepsEveryValueIdAndLastId)
{
    for (const int reserved : {0, 8}) {
        SCOPED_TRACE(reserved);
        TTestStore store(reserved);
        FillSample(store);
        store.DeleteObject(kInvoice, 1); // last ids stay above the highest stored id
        const QByteArray first = Saved(store);
        TTestStore back(reserved);
        Load(back, first);
        EXPECT_EQ(Dump(back), Dump(store));
        // Six entries, as many as there are persistent classes, then A. The test of damaged
        // archives checks that A is absent after a failed load.
        EXPECT_EQ(back.Hooks, "16,17,100,101,102,103,A");
        TContractor c;
        back.InsertObject(c);
        // The sample holds one contractor, with id 1, so the next id must follow from the last id
        // that was loaded.
        EXPECT_EQ(c.Id(), 2u);
        // The indices were rebuilt: the tree comes back whole.
        TInvoice tree;
        tree.SetId(3);
        back.RetrieveObjectTree(tree);
        // Invoice 3 was filled with n = 2 and so has three lines; the deleted invoice 1 does not
        // affect it.
        EXPECT_EQ(tree.Lines->GetCount(), 3);
        // Two saves differ only in the save time.
        const QByteArray second = Saved(store);
        ASSERT_EQ(first.size(), second.size());
        EXPECT_EQ(first.left(14), second.left(14));
        EXPECT_EQ(first.mid(22), second.mid(22));
    }
}

TEST(Archive, TransientClassesAreNeitherSavedNorReplaced)
{
    TTestStore other;
    FillSample(other);
    const QByteArray bytes = Saved(other);
    TTestStore store;
    // An object of a transient class, which the archive has no section for: it must survive a load
    // that replaces the persistent classes.
    store.InsertObject(*CreateDataObject(kScratch, true));
    Load(store, bytes);
    EXPECT_EQ(store.GetObjectCount(kScratch), 1);
    EXPECT_EQ(store.GetObjectCount(kNote), 3);
}

TEST(Archive, OlderArchiveLeavesNewerClassEmptyAndPropertiesAtDefaults)
{
    TTestStore target;
    TLater later;
    // This object must be gone after the load, because a class missing from the archive ends up
    // empty rather than keeping what it had.
    target.InsertObject(later);
    // A whole hand-written older archive: contractors (one, with an empty nip), and empty
    // sections for the other classes present in it.
    QByteArray archive = kOldArchiveSign + QByteArray(8, '\0');
    const QByteArray name = "Zolw";
    // The contractor record is the id, then each text with a one-byte length in front, unlike the
    // two-byte length of a note. The final zero byte is the length of the empty nip.
    archive += Section(1, 1, LE32(1) + char(name.size()) + name + char(0), kOldDataSign);
    archive += Section(0, 0, {}, kOldDataSign);
    archive += Section(0, 0, {}, kOldDataSign);
    const QByteArray lineName = "x";
    // Line record in the old version: owner, owner type, name, amount; no quantity.
    QByteArray line = LE32(1) + LE32(7) + LE32(100) + char(1) + lineName + QByteArray(8, '\0');
    archive += Section(1, 1, line, kOldDataSign);
    archive += Section(0, 0, {}, kOldDataSign);
    Load(target, archive);
    EXPECT_EQ(target.GetObjectCount(kLater), 0);
    EXPECT_EQ(target.GetObjectCount(kContractor), 1);
    TLine read;
    read.SetId(1);
    target.RetrieveObject(read);
    EXPECT_EQ(read.Name.GetValue(), u"x"_s);
    EXPECT_EQ(read.Quantity.GetValue(), 1); // its default
    // The line names owner 7, so finding it under that key shows that the indices were also built
    // for an older archive.
    EXPECT_EQ(target.FindContainer(kLine)->FindMultiIndex(kLineOwner)->Count(7), 1u);
}

TEST(Archive, DamagedArchivesRaiseAndLeaveTheStoreAsItWas)
{
    const QByteArray one = NoteRecord(1, "a");
    const QByteArray two = NoteRecord(2, "b");
    struct Case
    {
        const char* What;
        QByteArray Bytes;
    };
    QByteArray unknownArchive = ArchiveWithNotes(1, 1, one);
    unknownArchive[0] = 'X';
    QByteArray unknownData = ArchiveWithNotes(1, 1, one);
    // Byte 22 is the first one after the header, so this spoils the data sign of the first
    // section.
    unknownData[22] = 'X';
    // Each case breaks one rule of the format. The first is one byte short of the 22-byte header.
    // Ids run from 1 to the last id without repeats, so three records cannot fit under a last id
    // of 2. The count 0x7FFFFFFF has to be refused although its last id is legal, because the
    // bytes for that many records are not there. The text case claims 65535 bytes with none left.
    const Case cases[] = {
        {"21 bytes", ArchiveWithNotes(0, 0, {}).left(21)},
        {"header only", kArchiveSign + QByteArray(8, '\0')},
        {"unknown archive sign", unknownArchive},
        {"unknown data sign", unknownData},
        {"section header cut", ArchiveWithNotes(0, 0, {}).chopped(1)},
        {"record cut", ArchiveWithNotes(1, 1, one).chopped(1)},
        {"id 0", ArchiveWithNotes(1, 1, NoteRecord(0, "a"))},
        {"id above last id", ArchiveWithNotes(1, 1, two)},
        {"duplicate id", ArchiveWithNotes(2, 2, one + one)},
        {"count above last id", ArchiveWithNotes(3, 2, one + two + one)},
        {"count beyond the bytes", ArchiveWithNotes(0x7FFFFFFF, kMaxIndexSize, one)},
        {"last id above the limit", ArchiveWithNotes(0, kMaxIndexSize + 1, {})},
        {"text longer than the rest", ArchiveWithNotes(1, 1, LE32(1) + QByteArray("\xff\xff", 2))},
        {"trailing garbage", ArchiveWithNotes(1, 1, one) + "x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        TTestStore store;
        // The store starts full, so a load that cleared or replaced anything before finding the
        // damage would change the dump.
        FillSample(store);
        const QString before = Dump(store);
        EXPECT_THROW(Load(store, c.Bytes), ECorruptedStorage);
        EXPECT_EQ(Dump(store), before);
        EXPECT_FALSE(store.Hooks.contains('A'));
    }
    TTestStore sound;
    // Gaps between ids are allowed: records 1 and 5 under a last id of 5 are valid, and the next
    // object gets 6.
    Load(sound, ArchiveWithNotes(2, 5, one + NoteRecord(5, "e")));
    EXPECT_EQ(sound.GetObjectCount(kNote), 2);
    TNote next;
    sound.InsertObject(next);
    EXPECT_EQ(next.Id(), 6u);
}

TEST(Archive, HeaderOnlyLoadsWhenNoSectionIsExpected)
{
    // An archive version from before any of the classes existed.
    class TOldestStore : public TTestStore
    {
    public:
        bool IsKnownArchiveVersion(const QByteArray&) const override { return true; }
        bool IsContainerInArchive(const QByteArray&, const QByteArray& archive) const override
        {
            // False for this sign means that no section is expected for any class, so the 22 bytes
            // of the header are a complete archive. The current sign with the same length is
            // refused in the test above, since its sections are missing.
            return archive != "ST000VAR24_BCK";
        }
    };
    TOldestStore store;
    FillSample(store);
    Load(store, QByteArray("ST000VAR24_BCK") + QByteArray(8, '\0'));
    for (int i = 0; i < store.GetContainerCount(); ++i) {
        if (store.GetContainer(i)->IsPersistent()) {
            // The load succeeds by emptying the persistent classes; the sample objects must not
            // remain.
            EXPECT_EQ(store.GetContainer(i)->GetCount(), 0);
        }
    }
    EXPECT_EQ(store.Hooks, "16,17,100,101,102,103,A");
}

TEST(Archive, LastIdAtTheLimitLoads)
{
    TTestStore store;
    // The limit itself is a valid key, since CheckIndexKey refuses only what lies above it. The
    // load passes with id 52428800, and the next insert fails because it would need 52428801.
    Load(store, ArchiveWithNotes(1, kMaxIndexSize, NoteRecord(kMaxIndexSize, "z")));
    EXPECT_TRUE(store.ObjectExists(kNote, kMaxIndexSize));
    TNote next;
    EXPECT_THROW(store.InsertObject(next), EMaxIndexSizeExceeded);
}

namespace {

// Sections whose headers all claim the highest last id the format allows; the notes section holds
// one record, and the last section carries the given data sign.
QByteArray ArchiveClaimingTheLimit(const QByteArray& notes, const QByteArray& lastSign = kDataSign)
{
    // Apart from the notes, the sections hold no records, so their last ids are claims with
    // nothing behind them. Both the bad record and the bad last sign come after at least four such
    // claims have been read.
    QByteArray b = kArchiveSign + QByteArray(8, '\0');
    for (int i = 0; i < 4; ++i)
        b += Section(0, kMaxIndexSize);
    b += Section(1, kMaxIndexSize, notes);
    return b + Section(0, kMaxIndexSize, {}, lastSign);
}

// Resets the kernel's mark of the process's peak resident memory; false where it cannot.
bool ResetPeakRss()
{
    QFile clear(u"/proc/self/clear_refs"_s);
    return clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
}

// The peak resident memory in KiB since the mark was last reset.
long PeakRssKiB()
{
    QFile status(u"/proc/self/status"_s);
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    // The line reads like "VmHWM:   1234 kB": cutting the 6 characters of the label, trimming and
    // taking the first word gives 1234. Without such a line the result is -1.
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').front().toLong();
    return -1;
}

} // namespace

TEST(Archive, ClaimedLastIdsCostNoMemoryUntilIdsAreRead)
{
    TTestStore store;
    Load(store, ArchiveClaimingTheLimit(NoteRecord(3, "c")));
    for (int i = 0; i < store.GetContainerCount(); ++i) {
        TGlobalContainer& c = *store.GetContainer(i);
        if (!c.IsPersistent())
            continue;
        SCOPED_TRACE(c.GetClassId());
        EXPECT_EQ(c.GetLastId(), kMaxIndexSize);
        // One page holds 1024 entries. The notes need the page of id 3, and the other classes have
        // no record at all, so an index that allocated up to its last id would exceed this bound
        // at once.
        EXPECT_LE(c.GetPrimaryIndex().Capacity(), PagedVector<TBasicDataObject*>::kPageSize);
    }
    EXPECT_TRUE(store.ObjectExists(kNote, 3));
    EXPECT_FALSE(store.ObjectExists(kNote, 4));
    TNote next;
    // Only one note exists, but the claimed last id is already at the limit, so no id is left to
    // hand out.
    EXPECT_THROW(store.InsertObject(next), EMaxIndexSizeExceeded);
    store.DeleteObjectById(kNote, 3);
    EXPECT_FALSE(store.ObjectExists(kNote, 3));
}

// Sized to each claim, the sections before the damaged one would take 420 MB apiece.
TEST(Archive, DamageAfterClaimedLastIdsFailsWithoutTheirMemory)
{
    LG_REQUIRE(ResetPeakRss(), "a peak-memory mark that can be reset (/proc/self/clear_refs)");
    const long before = PeakRssKiB();
    TTestStore store;
    // The first archive fails at the sign of its last section, after five claims; the second fails
    // at the note with id 0, after four. The peak is measured over both loads.
    EXPECT_THROW(Load(store, ArchiveClaimingTheLimit(NoteRecord(3, "c"), "XX100VAR26")),
                 ECorruptedStorage);
    EXPECT_THROW(Load(store, ArchiveClaimingTheLimit(NoteRecord(0, "c"))), ECorruptedStorage);
    // The bound is 64 MiB, as the peak is counted in KiB. A dense index of 52428800 pointers of 8
    // bytes each would take about 420 MB and break it alone.
    EXPECT_LT(PeakRssKiB() - before, 64 * 1024);
    EXPECT_EQ(store.GetObjectCount(kNote), 0);
}

namespace {

// One object of every persistent class, each with an id near the limit; the line is filed under
// an owner and owner class near the limit too, and the contractor's number is one.
QByteArray ArchiveNearTheLimit()
{
    // The objects are inserted normally and get small ids; the large ones are patched into the
    // saved bytes afterwards. Inserting cannot produce them directly without using up the ids
    // below.
    TTestStore source;
    TContractor c;
    // The reverse index reads this property's text as a number, so it has to consist of digits.
    c.Nip = QString::number(kMaxIndexSize);
    source.InsertObject(c);
    TDictEntry entry;
    source.InsertObject(entry);
    TInvoice invoice(true);
    source.InsertObject(invoice);
    TLine line;
    line.Owner.SetValue(kMaxIndexSize);
    line.OwnerType.SetValue(kMaxIndexSize - 1);
    source.InsertObject(line);
    TNote note;
    source.InsertObject(note);
    TLater later;
    source.InsertObject(later);
    QByteArray bytes = Saved(source);
    // Each section holds its one record right after its header: give it the id, and the section
    // the last id, of the limit less the section's position.
    std::uint32_t below = 0;
    // The search starts behind the archive header and then moves from one section header to the
    // next. The last id lies 4 bytes after the sign, behind the count, and the record's id
    // directly after the section header. The six sections get 52428800 down to 52428795, and the
    // patches leave the archive's length unchanged.
    for (qsizetype at = bytes.indexOf(kDataSign, kArchiveHeaderSize); at >= 0;
         at = bytes.indexOf(kDataSign, at + kSectionHeaderSize)) {
        const std::uint32_t id = kMaxIndexSize - below++;
        qToLittleEndian(id, bytes.data() + at + kDataSignSize + 4);
        qToLittleEndian(id, bytes.data() + at + kSectionHeaderSize);
    }
    // Fails if a sign was missed or if record bytes happened to look like one, since the ids would
    // then belong to the wrong sections.
    EXPECT_EQ(below, std::uint32_t(kPersistent));
    return bytes;
}

} // namespace

// Dense indices would take 420 MB for each of these keys: eight indices, some 3 GB.
TEST(Archive, KeysNearTheLimitLoadInLittleMemory)
{
    const QByteArray bytes = ArchiveNearTheLimit();
    LG_REQUIRE(ResetPeakRss(), "a peak-memory mark that can be reset (/proc/self/clear_refs)");
    const long before = PeakRssKiB();
    TTestStore store;
    Load(store, bytes);
    int persistent = 0;
    for (int i = 0; i < store.GetContainerCount(); ++i) {
        const TGlobalContainer& c = *store.GetContainer(i);
        if (!c.IsPersistent())
            continue;
        SCOPED_TRACE(c.GetClassId());
        // Counts down over the persistent containers just as the archive was patched section by
        // section, so both must follow the registration order.
        const std::uint32_t id = kMaxIndexSize - persistent++;
        ASSERT_EQ(c.GetCount(), 1);
        EXPECT_EQ(c.GetObject(0)->Id(), id);
        EXPECT_EQ(c.FindObject(id), c.GetObject(0));
        // The neighbouring id falls on an entry that was never written, and has to read as no
        // object.
        EXPECT_EQ(c.FindObject(id - 1), nullptr);
    }
    const TGlobalContainer& lines = *store.FindContainer(kLine);
    EXPECT_EQ(lines.FindMultiIndex(kLineOwner)->Count(kMaxIndexSize), 1u);
    EXPECT_EQ(lines.FindMultiIndex(kLineOwnerType)->Get(kMaxIndexSize - 1, 0), lines.GetObject(0));
    TReverseSimpleIndex byNip(store);
    // Property 1402 holds the contractor's number as text. Build turns it into the key, so this
    // adds one more index with an entry at the limit.
    byNip.Build(kContractor, 1402);
    EXPECT_EQ(byNip.Find(kMaxIndexSize), store.FindContainer(kContractor)->GetObject(0));
    // A key at the limit costs a PagedVector one page of 1024 entries and a table of 51201 page
    // pointers, about 400 KiB. Several such indices stay well below these 16 MiB.
    EXPECT_LT(PeakRssKiB() - before, 16 * 1024);
}

TEST(Archive, EmptyStreamChangesNothing)
{
    TTestStore store;
    FillSample(store);
    const QString before = Dump(store);
    // No bytes at all count as nothing to load rather than as a damaged archive, which is why the
    // sweep below starts at one byte.
    Load(store, {});
    EXPECT_EQ(Dump(store), before);
}

// Every cut of a real archive either raises or, uncut, loads the same data; never a partial load.
TEST(Archive, TruncationSweep)
{
    for (const int reserved : {0, 8}) {
        SCOPED_TRACE(reserved);
        TTestStore source(reserved);
        FillSample(source);
        const QByteArray bytes = Saved(source);
        const QString expected = Dump(source);
        TTestStore store(reserved);
        // The marker makes this store differ from the source, so sections taken over from a cut
        // archive would show, as would a store that was merely cleared.
        TNote marker;
        store.InsertObject(marker);
        const QString before = Dump(store);
        // The same store goes through every cut, so each failed load has to leave it fit for the
        // next one, and the whole archive must still load at the end. An exception of another type
        // is not caught here and fails the test.
        for (qsizetype cut = 1; cut < bytes.size(); ++cut) {
            try {
                Load(store, bytes.left(cut));
                ADD_FAILURE() << "cut at " << cut << " loaded";
            } catch (const ECorruptedStorage&) {
            }
            ASSERT_EQ(Dump(store), before) << "cut at " << cut;
        }
        Load(store, bytes);
        EXPECT_EQ(Dump(store), expected);
    }
}

TEST(Archive, ZipWrappedFilesLoadAndPassIndependentChecks)
{
    TempDir dir;
    TTestStore source;
    FillSample(source);
    const QString plain = dir.File(u"plain.dat"_s);
    const QString zipped = dir.File(u"zipped.dat"_s);
    source.SaveToFile(plain, false);
    source.SaveToFile(zipped, true);
    const QByteArray plainBytes = dir.Read(u"plain.dat"_s);
    ASSERT_TRUE(dir.Read(u"zipped.dat"_s).startsWith("PK\x03\x04"));

    TArchiveInformation a, b;
    source.ReadArchiveInformation(plain, a);
    source.ReadArchiveInformation(zipped, b);
    EXPECT_EQ(a.ArchiveSign, b.ArchiveSign);
    TTestStore fromPlain, fromZip;
    fromPlain.LoadFromFile(plain);
    fromZip.LoadFromFile(zipped);
    EXPECT_EQ(Dump(fromZip), Dump(source));
    EXPECT_EQ(Dump(fromPlain), Dump(source));

    QByteArray out;
    EXPECT_EQ(RunTool(u"unzip"_s, {u"-t"_s, zipped}, &out), 0) << out.constData();
    // The entry name must have 32 characters, the length of an MD5 digest in hex. The contents are
    // compared from byte 22 on, because the two files were saved separately and their save times
    // may differ.
    const QString check = u"import sys, zipfile\n"
                          "z = zipfile.ZipFile(sys.argv[1])\n"
                          "assert z.testzip() is None\n"
                          "n = z.namelist()\n"
                          "assert len(n) == 1 and len(n[0]) == 32, n\n"
                          "assert z.infolist()[0].compress_type == zipfile.ZIP_DEFLATED\n"
                          "assert z.read(n[0])[22:] == open(sys.argv[2], 'rb').read()[22:]\n"_s;
    EXPECT_EQ(RunTool(u"python3"_s, {u"-c"_s, check, zipped, plain}, &out), 0) << out.constData();

    // Archives zipped by another tool, stored and deflated, read back; so does a second entry
    // being ignored.
    const QString make = u"import sys, zipfile\n"
                         "data = open(sys.argv[1], 'rb').read()\n"
                         "for name, kind in (('stored.zip', zipfile.ZIP_STORED),"
                         " ('deflated.zip', zipfile.ZIP_DEFLATED)):\n"
                         "    with zipfile.ZipFile(sys.argv[2] + '/' + name, 'w', kind) as z:\n"
                         "        z.writestr('company.dat', data)\n"
                         "        z.writestr('other.txt', b'ignored')\n"_s;
    ASSERT_EQ(RunTool(u"python3"_s, {u"-c"_s, make, plain, dir.Path()}, &out), 0)
        << out.constData();
    for (const QString& name : {u"stored.zip"_s, u"deflated.zip"_s}) {
        SCOPED_TRACE(name.toStdString());
        TTestStore store;
        store.LoadFromFile(dir.File(name));
        EXPECT_EQ(Dump(store), Dump(source));
    }
    // Loading must not write to the file it reads.
    EXPECT_EQ(dir.Read(u"plain.dat"_s), plainBytes);
}

// A load from a file gives back the pages of each section it has read: sections spanning many
// pages, plain and zipped, still load whole, and the store saves back the very bytes it read.
TEST(Archive, FilesOfManyPagesLoadWholeAndSaveBackTheSameBytes)
{
    TempDir dir;
    TTestStore source;
    for (int i = 0; i < 20000; ++i) {
        TContractor c;
        c.Name = u"Kontrahent nr %1 z długą nazwą"_s.arg(i);
        // Two of three numbers are empty and the notes have 0 to 6 letters, so record lengths vary
        // and page borders fall at different places within the records.
        c.Nip = i % 3 ? QString() : u"PL %1"_s.arg(i);
        source.InsertObject(c);
        TNote note;
        note.Text = QString(i % 7, u'ż');
        source.InsertObject(note);
    }
    for (const bool zipped : {false, true}) {
        SCOPED_TRACE(zipped);
        const QString file = dir.File(u"many.dat"_s);
        source.SaveToFile(file, zipped);
        TTestStore back;
        back.LoadFromFile(file);
        EXPECT_EQ(Dump(back), Dump(source));
        const QByteArray saved = Saved(source);
        const QByteArray resaved = Saved(back);
        ASSERT_EQ(resaved.size(), saved.size());
        EXPECT_EQ(resaved.left(14), saved.left(14));
        // Comparing inside EXPECT_TRUE keeps a mismatch from printing both large archives. Bytes
        // 14 to 21, the save time, are left out.
        EXPECT_TRUE(resaved.mid(22) == saved.mid(22));
    }
    // A missing file is an open error, an empty one changes nothing, as when read whole.
    TTestStore other;
    FillSample(other);
    const QString before = Dump(other);
    EXPECT_THROW(other.LoadFromFile(dir.File(u"missing.dat"_s)), EFOpenError);
    other.LoadFromFile(dir.Write(u"empty.dat"_s, {}));
    EXPECT_EQ(Dump(other), before);
}

TEST(Archive, ShortOrDamagedFilesRaiseFromInformationAndLoad)
{
    TempDir dir;
    TTestStore store;
    const QString shortFile = dir.Write(u"short.dat"_s, Saved(store).left(21));
    TArchiveInformation info;
    EXPECT_THROW(store.ReadArchiveInformation(shortFile, info), ECorruptedStorage);
    // A failed read must leave no half-filled information behind: the sign stays empty.
    EXPECT_TRUE(info.ArchiveSign.isEmpty());
    EXPECT_THROW(store.LoadFromFile(shortFile), ECorruptedStorage);
    // The first four bytes are the zip signature, so the file is treated as a zip and the error
    // comes from the zip reader, not from the archive format.
    const QString badZip = dir.Write(u"bad.zip"_s, QByteArray("PK\x03\x04garbage"));
    EXPECT_THROW(store.LoadFromFile(badZip), EZipException);
    EXPECT_THROW(store.ReadArchiveInformation(badZip, info), EZipException);
}

// Choosing an archive reads its header alone: a large one is not inflated whole for it, so that
// a damaged tail, which the load then finds, does not hide the header either.
TEST(Archive, TheInformationOfAZippedArchiveComesFromItsHeadAlone)
{
    TempDir dir;
    TTestStore store;
    FillSample(store);
    TMemoryStream saved;
    store.SaveToStream(saved, false);
    QByteArray archive = saved.Bytes();
    // Pads the archive to at least 4 MiB with varying digits, so that the packed entry extends far
    // beyond its head.
    for (int i = 0; archive.size() < (4 << 20); ++i)
        archive += QByteArray::number(qint64(i) * 2654435761u % 1000003);
    QByteArray zipped = ZipSingleEntry(u"lg.dat"_s, archive);
    // This signature starts the zip's central directory, which follows the packed data. A byte 100
    // places before it belongs to the end of that data, and the XOR is sure to change it, while
    // the directory itself stays intact.
    const qsizetype directory = zipped.indexOf("PK\x01\x02");
    zipped[directory - 100] = char(zipped[directory - 100] ^ 0x55);
    const QString path = dir.Write(u"duze.bck"_s, zipped);

    TArchiveInformation information;
    ASSERT_NO_THROW(store.ReadArchiveInformation(path, information));
    EXPECT_EQ(information.ArchiveSign, saved.Bytes().left(kArchiveSignSize));
    TArchiveInformation whole;
    // The same saved bytes in an undamaged zip give the save time to compare with.
    store.ReadArchiveInformation(dir.Write(u"cale.bck"_s, ZipSingleEntry(u"a"_s, saved.Bytes())),
                                 whole);
    EXPECT_EQ(information.SaveTime, whole.SaveTime);
    TTestStore loaded;
    // The load inflates the entry to its end and so meets the changed byte that reading the header
    // did not reach.
    EXPECT_THROW(loaded.LoadFromFile(path), EZipException);
}

TEST(Archive, SaveReplacesTheFileWhole)
{
    TempDir dir;
    // The old file is longer than the new archive of 22 + 6 * 18 = 130 bytes. Writing over it
    // without cutting it off would leave 5000 bytes and fail the size check.
    const QString path = dir.Write(u"company.dat"_s, QByteArray(5000, 'x'));
    TTestStore store;
    store.SaveToFile(path, false);
    EXPECT_EQ(dir.Read(u"company.dat"_s).left(14), kArchiveSign);
    EXPECT_EQ(dir.Read(u"company.dat"_s).size(), 22 + kPersistent * 18);
    EXPECT_THROW(store.SaveToFile(dir.File(u"missing/folder/company.dat"_s), false), EStreamError);
}

TEST(GlobalContainer, PerClassFileRoundTripAndDamage)
{
    TempDir dir;
    TTestStore store;
    FillSample(store);
    TGlobalContainer& lines = *store.FindContainer(kLine);
    lines.SetFileName(dir.File(u"lines.dat"_s));
    lines.SaveToFile();
    const QByteArray section = dir.Read(u"lines.dat"_s);
    EXPECT_EQ(section.left(10), kDataSign);
    // A class's own file is a bare section without an archive header: the count follows the
    // 10-byte sign directly. The sample has 1 + 2 + 3 = 6 lines.
    EXPECT_EQ(qFromLittleEndian<std::uint32_t>(section.constData() + 10), 6u);

    TTestStore other;
    TGlobalContainer& target = *other.FindContainer(kLine);
    target.SetFileName(dir.File(u"lines.dat"_s));
    target.LoadFromFile();
    EXPECT_EQ(target.GetCount(), 6);
    EXPECT_EQ(target.FindMultiIndex(kLineOwner)->Count(3), 3u);

    // One byte short of the 18-byte section header. The container must keep the six lines of the
    // load before.
    dir.Write(u"lines.dat"_s, section.left(17));
    EXPECT_THROW(target.LoadFromFile(), ECorruptedStorage);
    EXPECT_EQ(target.GetCount(), 6);
    dir.Write(u"lines.dat"_s, {});
    target.LoadFromFile();
    EXPECT_EQ(target.GetCount(), 6);
    // A missing file leaves the container as it is, whereas loading a whole store from a missing
    // file throws EFOpenError.
    target.SetFileName(dir.File(u"none.dat"_s));
    target.LoadFromFile();
    EXPECT_EQ(target.GetCount(), 6);
}

TEST(GlobalContainer, InsertRefusesOtherClassesAndRemovalUnindexes)
{
    TTestStore store;
    TGlobalContainer& lines = *store.FindContainer(kLine);
    EXPECT_FALSE(lines.Insert(std::make_unique<TNote>()));
    auto line = std::make_unique<TLine>();
    line->Owner.SetValue(4);
    // The container takes the object over with the move, so the plain pointer needed for Remove
    // has to be fetched first.
    TLine* raw = line.get();
    EXPECT_TRUE(lines.Insert(std::move(line)));
    EXPECT_EQ(lines.FindMultiIndex(kLineOwner)->Count(4), 1u);
    lines.Remove(raw);
    EXPECT_EQ(lines.FindMultiIndex(kLineOwner)->Count(4), 0u);
    EXPECT_EQ(lines.FindObject(1), nullptr);
    // The class already has an index on this property, so adding it again must not create a second
    // one: the count stays at 2.
    lines.AddMultiIndex(kLineOwner);
    EXPECT_EQ(lines.GetMultiIndexCount(), 2);
    // A key above the limit: the id is handed out, the object stays outside.
    auto big = std::make_unique<TLine>();
    big->Owner.SetValue(kMaxIndexSize + 1);
    EXPECT_THROW(lines.Insert(std::move(big)), EMaxIndexSizeExceeded);
    EXPECT_EQ(lines.GetCount(), 0);
    // The removed line had id 1 and the refused one used up id 2. Ids are not given back, so 3 is
    // next.
    EXPECT_EQ(lines.GetNextId(), 3u);
}

namespace {

// Plain comma splitting, one record per line: enough to drive the loader.
QList<QByteArray> SplitRecord(const QList<QByteArray>& lines, qsizetype& position)
{
    // Position is left unchanged, as a record here is one line. A blank line gives an empty list,
    // which stands for no record.
    const QByteArray& line = lines[position];
    return line.isEmpty() ? QList<QByteArray>() : line.split(',');
}

} // namespace

TEST(GlobalContainer, RowsOfAResource)
{
    TTestStore store;
    TGlobalContainer& contractors = *store.FindContainer(kContractor);
    // The rows combine a byte order mark, both kinds of line end, a blank line, a record with a
    // missing field and one with a surplus field. Three contractors must come out: the mark must
    // not spoil the 7, the missing nip stays empty and the surplus is ignored.
    const QByteArray rows = "\xEF\xBB\xBF"
                            "7,Żółw,111\r\n\r\n3,Kot\n9,Pies,222,surplus\n";
    contractors.LoadFromRawData(rows, false, SplitRecord);
    ASSERT_EQ(contractors.GetCount(), 3);
    EXPECT_EQ(contractors.GetLastId(), 9u);
    const auto* kot = dynamic_cast<const TContractor*>(contractors.FindObject(3));
    ASSERT_NE(kot, nullptr);
    EXPECT_EQ(kot->Name.GetValue(), u"Kot"_s);
    EXPECT_TRUE(kot->Nip.IsEmpty());
    EXPECT_EQ(dynamic_cast<const TContractor*>(contractors.FindObject(7))->Name.GetValue(),
              u"Żółw"_s);

    // With true the ids are handed out from 1 and the first column becomes the name, so object 1
    // is called "7". The count of 3 also shows that the rows replace the earlier ones instead of
    // adding to them.
    contractors.LoadFromRawData(rows, true, SplitRecord);
    ASSERT_EQ(contractors.GetCount(), 3);
    EXPECT_EQ(contractors.GetObject(2)->Id(), 3u);
    EXPECT_EQ(dynamic_cast<const TContractor*>(contractors.FindObject(1))->Name.GetValue(), u"7"_s);

    contractors.LoadFromRawData("\xEF\xBB", false, SplitRecord); // too short: unchanged
    contractors.LoadFromResource(424242, false, SplitRecord);    // no such resource: unchanged
    EXPECT_EQ(contractors.GetCount(), 3);
}
