/*
 * Checks how a company is laid out in bytes, loaded, saved and captioned. Hand-built archives from
 * Head, Block and EmptyArchive are fed to the store to show which versions it accepts and that a
 * failed load leaves its contents alone. The DataFileTest cases do the same with a real file,
 * where a damaged file is moved aside, a newer one is kept, and a save over a protected file is
 * refused. The caption tests install a language source or read the Polish language file.
 */
#include "StorageTestSupport.h"

#include "ColumnCaptions.h"
#include "DateTime.h"
#include "LanguageTexts.h"
#include "LedgerClassRegistry.h"
#include "LgDataObjectFactory.h"
#include "Stream.h"
#include "TempDir.h"
#include "VatRecord.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <gtest/gtest.h>

#include <cstring>
#include <set>

using namespace Qt::StringLiterals;
using namespace Dbstorage;

namespace {

// Builds the head of a class block: a 10-byte data sign, the object count and the last id, both as
// 4-byte little-endian numbers. An empty block is thus 10 + 4 + 4 = 18 bytes.
QByteArray Block(const QByteArray& dataSign, std::uint32_t count = 0, std::uint32_t lastId = 0)
{
    QByteArray block = dataSign;
    const std::uint32_t c = qToLittleEndian(count), l = qToLittleEndian(lastId);
    block.append(reinterpret_cast<const char*>(&c), 4).append(reinterpret_cast<const char*>(&l), 4);
    return block;
}

// A 14-byte archive sign and 8 zero bytes make the 22-byte head that stands before the first
// block.
QByteArray Head(const QByteArray& archiveSign)
{
    return archiveSign + QByteArray(8, '\0');
}

// An archive of the sign with an empty block for every class it holds.
QByteArray EmptyArchive(const QByteArray& archiveSign)
{
    QByteArray bytes = Head(archiveSign);
    // Blocks follow the order of the registry, and a class is left out if it came with a later
    // archive version. The data sign stays the current one even for old archives, since the two
    // versions are independent.
    for (int i = 0; i < kLedgerClassRegistryCount; ++i)
        if (TLgDBStorage::ArchiveVersionRank(kLedgerClassRegistry[i].VersionSign) <=
            TLgDBStorage::ArchiveVersionRank(archiveSign))
            bytes += Block("LG1260VR26");
    return bytes;
}

void LoadBytes(TLgDBStorage& store, const QByteArray& bytes)
{
    TMemoryStream stream(bytes);
    store.LoadFromStream(stream);
}

// Answers four fixed texts, matched by section and key, and gives an empty text for everything
// else. That lets the caption test see both found and missing texts.
class FixedTexts : public LanguageTexts
{
public:
    QString Text(QStringView section, QStringView key) const override
    {
        if (section == u"DBALIASES" && key == u"CUSTOMER_NAME")
            return u"Imię/nazwisko/nazwa"_s;
        // The Cyrillic letter tells the two kinds of look-up apart: column 240 returns it as '?',
        // column 482 unchanged.
        if (section == u"DBALIASES" && key == u"BOOKITEM_REMARKS")
            return u"Uwagi ж"_s;
        if (section == u"DBALIASES" && key == u"VATREGISTERRECORD_SERIAL_NO")
            return u"Nr ж"_s;
        if (section == u"QUERYALIASES" && key == u"QRY_CUSTOMERS_CSVLIST")
            return u"Kontrahenci"_s;
        return {};
    }
    QString ListItem(QStringView, QStringView, int) const override { return {}; }
};

} // namespace

TEST(LedgerRegistry, FreshStoreHoldsTheStoredClassesInFileOrderWithTheirIndices)
{
    UseLedgerFactory();
    TLgDBStorage store;
    ASSERT_EQ(kLedgerClassRegistryCount, 39);
    ASSERT_EQ(store.GetContainerCount(), 39);
    std::set<int> ids;
    for (int i = 0; i < store.GetContainerCount(); ++i) {
        const LedgerClassRegistration& row = kLedgerClassRegistry[i];
        const TGlobalContainer& c = *store.GetContainer(i);
        SCOPED_TRACE(row.ClassId);
        EXPECT_EQ(c.GetClassId(), row.ClassId);
        // insert reports false for an id already seen, so this also proves that class ids are
        // unique.
        EXPECT_TRUE(ids.insert(row.ClassId).second);
        EXPECT_TRUE(c.IsPersistent());
        EXPECT_EQ(c.GetVersionSign(), QByteArray(row.VersionSign));
        // A 0 in Indices means no index. Used slots must come first, because the loop below
        // compares slots 0 to expected - 1.
        const int expected = (row.Indices[0] != 0) + (row.Indices[1] != 0);
        ASSERT_EQ(c.GetMultiIndexCount(), expected);
        for (int k = 0; k < expected; ++k)
            EXPECT_EQ(c.GetMultiIndex(k)->GetPropertyId(), row.Indices[std::size_t(k)]);
        // Class 16, the contractors, is the one class with an import flag, a dictionary class (17)
        // and column 202 as a required column.
        EXPECT_EQ(c.GetImportFlag(), row.ClassId == 16);
        EXPECT_EQ(c.GetDictionaryClassId(), row.ClassId == 16 ? 17 : 0);
        EXPECT_EQ(c.GetRequiredColumns().Contains(202), row.ClassId == 16);
    }
    const auto position = [&](int classId) {
        for (int i = 0; i < store.GetContainerCount(); ++i)
            if (store.GetContainer(i)->GetClassId() == classId)
                return i;
        return -1;
    };
    // The order of containers is the order of blocks in an archive, so moving a registry row
    // changes the format.
    EXPECT_LT(position(67), position(66));
    // These class ids have no container in the store, and looking one up gives null instead of
    // throwing.
    for (int classId : {26, 27, 28, 29, 30, 31, 52, 53, 54, 55, 56, 57, 58, 59, 60})
        EXPECT_EQ(store.FindContainer(classId), nullptr) << classId;
    EXPECT_EQ(&LgDBStorage(), &LgDBStorage());
}

TEST(LedgerRegistry, AnEmptyCompanySavesTo724BytesAndLoadsBack)
{
    UseLedgerFactory();
    TLgDBStorage store;
    TMemoryStream stream;
    store.SaveToStream(stream, false);
    const QByteArray bytes = stream.Bytes();
    // A 22-byte head and 39 empty blocks of 18 bytes: 22 + 702 = 724.
    ASSERT_EQ(bytes.size(), 724);
    EXPECT_EQ(bytes.left(14), "LG1200VR26_BCK");
    EXPECT_EQ(bytes.mid(22, 10), "LG1260VR26");
    // The last block starts 18 bytes before the end, at 706.
    EXPECT_EQ(bytes.mid(724 - 18, 10), "LG1260VR26");
    LoadBytes(store, bytes);
}

TEST(LedgerArchive, ClassesAreInTheArchivesOfTheirVersionOn)
{
    TLgDBStorage store;
    struct Case
    {
        const char* Class;
        const char* Archive;
        bool In;
    };
    // A class without a version sign belongs to every archive tried here. Otherwise the class must
    // not be newer than the archive, and a sign that is no archive version, such as "TMP", keeps
    // the class out.
    const Case cases[] = {
        {"", "LG100VAR12_BCK", true},
        {"", "", true},
        {"LG110VAR13_BCK", "LG100VAR12_BCK", false},
        {"LG110VAR13_BCK", "LG110VAR13_BCK", true},
        {"LG1200VR26_BCK", "LG1100VR25_BCK", false},
        {"LG1200VR26_BCK", "LG1200VR26_BCK", true},
        {"TMP", "LG1200VR26_BCK", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(store.IsContainerInArchive(c.Class, c.Archive), c.In)
            << c.Class << " " << c.Archive;
    EXPECT_EQ(TLgDBStorage::ArchiveVersionRank("LG100VAR12_BCK"), 1);
    EXPECT_EQ(TLgDBStorage::ArchiveVersionRank("LG1200VR26_BCK"), 5);
    // Signs are compared with regard to case, and an unknown one ranks 0, below the oldest known
    // version at 1.
    EXPECT_EQ(TLgDBStorage::ArchiveVersionRank("lg1200vr26_bck"), 0);
    EXPECT_FALSE(store.IsKnownArchiveVersion(""));
}

TEST(LedgerArchive, OlderArchivesHoldOnlyTheirClasses)
{
    UseLedgerFactory();
    for (const char* sign : {"LG100VAR12_BCK", "LG110VAR13_BCK", "LG120VAR13_BCK", "LG1100VR25_BCK",
                             "LG1200VR26_BCK"}) {
        SCOPED_TRACE(sign);
        TLgDBStorage store;
        EXPECT_NO_THROW(LoadBytes(store, EmptyArchive(sign)));
        // One block too many is damage: the blocks must be exactly those of the archive.
        EXPECT_THROW(LoadBytes(store, EmptyArchive(sign) + Block("LG1260VR26")), ECorruptedStorage);
    }
    // The oldest version holds 23 classes and the next one 29, so six classes came in between.
    EXPECT_EQ(EmptyArchive("LG100VAR12_BCK").size(), 22 + 23 * 18);
    EXPECT_EQ(EmptyArchive("LG110VAR13_BCK").size(), 22 + 29 * 18);
}

TEST(LedgerArchive, AnEmptyStreamChangesNothingAndAShortOneIsDamaged)
{
    LedgerDatabase db;
    const std::uint32_t book = StoreBook(db.Store, 2024, {{1, 1, 10000}});
    // Loading no bytes at all is not an error and does not clear the store.
    LoadBytes(db.Store, {});
    EXPECT_NE(db.Store.FindContainer(21)->FindObject(book), nullptr);
    // 14 bytes of sign and 7 more make 21, one short of a full head.
    EXPECT_THROW(LoadBytes(db.Store, QByteArray("LG1200VR26_BCK1234567")), ECorruptedStorage);
    // At stream level an unknown archive sign is plain damage; only LoadDataFile tells a newer
    // version apart.
    EXPECT_THROW(LoadBytes(db.Store, EmptyArchive("LG1300VR27_BCK")), ECorruptedStorage);
    // The book from before the failed loads is still there, so the store must not give up its
    // contents until a load has succeeded.
    EXPECT_NE(db.Store.FindContainer(21)->FindObject(book), nullptr);
}

// A company whose VAT records come from a program older than the sale and reception dates.
TEST(LedgerArchive, OldVatRecordsTakeTheirDatesFromTheirEntries)
{
    LedgerDatabase db;
    const std::uint32_t book = StoreBook(db.Store, 2010, {{3, 1, 10000, 12}, {4, 1, 20000, 7}});
    TMemoryStream saved;
    // Saved uncompressed, since the block is later searched for as plain bytes.
    db.Store.SaveToStream(saved, false);
    const QByteArray current = saved.Bytes();

    // Rewrite the VAT-record block as a data version before the sale and reception dates: each
    // record keeps only its properties of that version.
    const TGlobalContainer& records = *db.Store.FindContainer(43);
    // Count and last id stay as they are; just the data sign is older. The loader has to go by
    // this sign to know which properties each record has.
    QByteArray oldBlock =
        Block("LG420VAR17", std::uint32_t(records.GetCount()), records.GetLastId());
    for (int i = 0; i < records.GetCount(); ++i) {
        const TBasicDataObject& r = *records.GetObject(i);
        TMemoryStream one;
        const std::uint32_t id = qToLittleEndian(r.Id());
        one.WriteBuffer(&id, 4);
        for (int p = 0; p < r.GetPropertyCount(); ++p)
            if (Lgdataspace::LgDataObjectFactory()->CompareVersions(
                    r.GetProperty(p)->GetVersionSign(), "LG420VAR17"))
                r.GetProperty(p)->WriteToStream(one);
        oldBlock += one.Bytes();
    }
    TMemoryStream block;
    // Writes the current block on its own to learn its exact bytes, then finds them in the saved
    // company and puts the old block in their place. The archive head and the other blocks stay
    // current.
    records.WriteToStream(block);
    const qsizetype at = current.indexOf(block.Bytes());
    ASSERT_GT(at, 0);
    const QByteArray old = current.left(at) + oldBlock + current.mid(at + block.Bytes().size());

    // A record that no entry names keeps an empty sale date.
    LoadBytes(db.Store, old);
    const TGlobalContainer& loaded = *db.Store.FindContainer(43);
    ASSERT_EQ(loaded.GetCount(), 2);
    for (int i = 0; i < loaded.GetCount(); ++i) {
        const auto& r = dynamic_cast<const Lgdataspace::TVatRecord&>(*loaded.GetObject(i));
        // With no reception date in the old data, the invoice date stands in for it.
        EXPECT_EQ(r.ReceptionDate.GetValue(), r.InvoiceDate.GetValue());
        // The sale date comes from the entry that names the record: 12 March for the first and 7
        // April for the second.
        EXPECT_EQ(r.DateOfSale.GetValue(), EncodeDate(2010, i == 0 ? 3 : 4, i == 0 ? 12 : 7));
    }
    (void)book;
}

TEST(LedgerCaptions, TableHas74SortedIdsAndFollowsTheLanguage)
{
    ASSERT_EQ(kColumnCaptionCount, 74);
    // Strictly ascending, so no column id occurs twice.
    for (int i = 1; i < kColumnCaptionCount; ++i)
        EXPECT_LT(kColumnCaptions[i - 1].ColumnId, kColumnCaptions[i].ColumnId);
    const FixedTexts texts;
    // The store of texts keeps using this local object, so it has to be uninstalled before the
    // test ends. The checks in between are EXPECTs, which do not return early and skip that step.
    InstallLanguageTexts(&texts);
    TLgDBStorage store;
    EXPECT_EQ(store.GetColumnAlias(202), u"Imię/nazwisko/nazwa"_s);
    // The 8-bit look-up keeps only what the code page holds; the wide one keeps all.
    EXPECT_EQ(store.GetColumnAlias(240), u"Uwagi ?"_s);
    EXPECT_EQ(store.GetColumnAlias(482), u"Nr ж"_s);
    // An id without a caption gives an empty text, not an error.
    for (std::uint32_t id : {0u, 244u, 5000u})
        EXPECT_TRUE(store.GetColumnAlias(id).isEmpty()) << id;
    EXPECT_TRUE(store.GetObjectTypeAlias(16).isEmpty());
    EXPECT_EQ(store.GetQueryAlias(24), u"Kontrahenci"_s);
    EXPECT_TRUE(store.GetQueryAlias(25).isEmpty());
    InstallLanguageTexts(nullptr);
}

// --- the company's data file

class DataFileTest : public testing::Test
{
protected:
    // GoogleTest builds a new fixture for each test, so each one starts with its own database and
    // directory.
    LedgerDatabase Db;
    TempDir Dir;
    QString Path() const { return Dir.File(u"lg.dat"_s); }
};

TEST_F(DataFileTest, DamagedFilesAreMovedAsideAndNeverSavedOver)
{
    // A local-file-header magic, then an end record of no entries.
    const QByteArray emptyZip =
        QByteArray("PK\x03\x04", 4) + QByteArray("PK\x05\x06", 4) + QByteArray(18, '\0');
    struct Case
    {
        const char* Name;
        QByteArray Bytes;
    };
    const Case cases[] = {
        {"zero bytes", {}},
        {"zip without an entry", emptyZip},
        {"cut head", QByteArray("LG1200VR26_BCK")},
        {"unknown sign", QByteArray(724, 'x')},
    };
    // Counts the files moved so far, as earlier ones stay in the directory and take up names. The
    // rounds expect lg.dat_bck, lg.dat_bck2, lg.dat_bck3 and lg.dat_bck4.
    int moves = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::uint32_t book = StoreBook(Db.Store, 2024, {{1, 1, 100}});
        Dir.Write(u"lg.dat"_s, c.Bytes);
        try {
            Db.Store.LoadDataFile(Path());
            FAIL() << "loaded";
        } catch (const EDataFileLoadError& e) {
            EXPECT_EQ(e.Failure(), TDataFileFailure::Corrupted);
            ++moves;
            const QString expected =
                Path() + u"_bck"_s + (moves > 1 ? QString::number(moves) : QString());
            EXPECT_EQ(e.MovedTo(), expected);
            // The damaged bytes must survive the move unchanged, even when there are none.
            EXPECT_EQ(Dir.Read(QFileInfo(expected).fileName()), c.Bytes);
        }
        EXPECT_FALSE(QFileInfo::exists(Path()));
        EXPECT_NE(Db.Store.FindContainer(21)->FindObject(book), nullptr) << "store kept";
        // With the damaged file out of the way the path is free, so saving is allowed again and
        // the result loads.
        Db.Store.SaveToFile(Path(), false);
        EXPECT_NO_THROW(Db.Store.LoadDataFile(Path()));
    }
}

TEST_F(DataFileTest, AFileOfANewerVersionIsRefusedAndKept)
{
    // Two ways to be newer: an archive sign past the known ones, or a known archive whose first
    // block has a later data sign. The second sample has one block instead of 39, so the version
    // must be noticed before missing blocks count as damage.
    for (const QByteArray& bytes :
         {EmptyArchive("LG1300VR27_BCK"), Head("LG1200VR26_BCK") + Block("LG1270VR26")}) {
        Dir.Write(u"lg.dat"_s, bytes);
        try {
            Db.Store.LoadDataFile(Path());
            FAIL() << "loaded";
        } catch (const EDataFileLoadError& e) {
            EXPECT_EQ(e.Failure(), TDataFileFailure::Newer);
            EXPECT_TRUE(e.MovedTo().isEmpty());
            EXPECT_TRUE(e.Message().contains(u"newer"_s));
        }
        // The newer file stays in place, so a save to its path has to be refused or it would be
        // lost.
        EXPECT_THROW(Db.Store.SaveToFile(Path(), false), EDataFileProtected);
        EXPECT_EQ(Dir.Read(u"lg.dat"_s), bytes);
    }
    EXPECT_FALSE(QFileInfo::exists(Path() + u"_bck"_s));
}

TEST_F(DataFileTest, ADamagedFileThatCannotMoveIsNotSavedOver)
{
    // Every name it could move to is taken.
    Dir.Write(u"lg.dat_bck"_s, "old");
    // Together with the name without a number this takes 999 names, up to lg.dat_bck999.
    for (int n = 2; n < 1000; ++n)
        Dir.Write(u"lg.dat_bck%1"_s.arg(n), "old");
    Dir.Write(u"lg.dat"_s, QByteArray(30, 'x'));
    try {
        Db.Store.LoadDataFile(Path());
        FAIL() << "loaded";
    } catch (const EDataFileLoadError& e) {
        EXPECT_EQ(e.Failure(), TDataFileFailure::Corrupted);
        EXPECT_TRUE(e.MovedTo().isEmpty());
    }
    // The damaged file could not be moved, so it is still at the path and is protected like a
    // newer one.
    EXPECT_THROW(Db.Store.SaveToFile(Path(), false), EDataFileProtected);
    EXPECT_EQ(Dir.Read(u"lg.dat"_s), QByteArray(30, 'x'));
    // A name already taken is skipped, never overwritten.
    EXPECT_EQ(Dir.Read(u"lg.dat_bck"_s), "old");
}

TEST_F(DataFileTest, ACompressedSaveLoadsBack)
{
    const std::uint32_t book = StoreBook(Db.Store, 2024, {{2, 3, 5000}});
    Db.Store.SaveToFile(Path(), true);
    EXPECT_TRUE(Dir.Read(u"lg.dat"_s).startsWith("PK"));
    // Empties the store first, so that the book found afterwards can only have come from the file.
    Db.Store.ClearAll();
    Db.Store.LoadDataFile(Path());
    EXPECT_NE(Db.Store.FindContainer(21)->FindObject(book), nullptr);
    // Nobody but the owner, neither group nor others, may read the saved company.
    EXPECT_EQ(QFileInfo(Path()).permissions() & (QFile::ReadGroup | QFile::ReadOther), 0);
}

// The embedded Polish language holds every column caption of the store.
TEST(LedgerCaptions, EmbeddedLanguageHoldsEveryCaption)
{
    QFile file(QStringLiteral(LG_SOURCE_DIR "/data/languages/10002.lng"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    // Finds a text by section and key, or gives an empty string. A section lasts until the next
    // line starting with '['. The tab after the key keeps a key from matching a longer one that
    // begins the same way, and the text is all that follows the first '='.
    const auto text = [&](const QString& section, const QString& key) {
        bool inSection = false;
        for (QString line : lines) {
            // Trimming also removes the carriage return that splitting at '\n' leaves on files
            // with Windows line ends.
            line = line.trimmed();
            if (line.startsWith(u'['))
                inSection = line == u'[' + section + u']';
            else if (inSection && line.startsWith(key + u'\t'))
                return line.section(u'=', 1);
        }
        return QString();
    };
    // Goes through the caption table itself, so a new column without a Polish text fails here with
    // its id.
    for (int i = 0; i < kColumnCaptionCount; ++i)
        EXPECT_FALSE(text(u"DBALIASES"_s, QString::fromUtf16(kColumnCaptions[i].Key)).isEmpty())
            << kColumnCaptions[i].ColumnId;
    EXPECT_EQ(text(u"DBALIASES"_s, u"CUSTOMER_NAME"_s), u"Imię/nazwisko/nazwa"_s);
    EXPECT_EQ(text(u"DBALIASES"_s, u"COSTUPDATERECEIPTDATA_INVOICE"_s),
              u"Faktura / rachunek / umowa"_s);
    EXPECT_FALSE(text(u"QUERYALIASES"_s, u"QRY_CUSTOMERS_CSVLIST"_s).isEmpty());
}
