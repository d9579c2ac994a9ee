/*
 * Tests saving and loading whole archives, plain and zipped, through TDBStorage. Each test starts
 * from FreshStorage, and the fixture archives are written once into a folder the suite shares. The
 * cases cover the exact layout of an empty archive, a round trip, the loading and upgrading of
 * older archives, and the refusal of damaged or newer ones without loss of what the storage held.
 */
#include "DBStorage.h"
#include "FvDataVersions.h"
#include "Properties.h"
#include "StorageTestSupport.h"
#include "Stream.h"
#include "TempDir.h"
#include "Zip.h"
#include "ZipStreams.h"

#include <gtest/gtest.h>

#include <QtEndian>

using namespace Dbstorage;
using namespace Qt::StringLiterals;

namespace {

class ArchiveFiles : public testing::Test
{
protected:
    // Runs once before the first test, so the tests share these files and must not change them.
    // Tests that write files use a TempDir of their own.
    static void SetUpTestSuite()
    {
        FFixtures = std::make_unique<TempDir>();
        WriteFixtureArchives(FFixtures->Path());
    }
    static void TearDownTestSuite() { FFixtures.reset(); }
    static QString Fixture(const char* name) { return FFixtures->File(QString::fromUtf8(name)); }

    static std::unique_ptr<TempDir> FFixtures;
};
std::unique_ptr<TempDir> ArchiveFiles::FFixtures;

// A customer (table 16) with just property 422 filled, enough to recognise it after a load.
std::unique_ptr<TBasicDataObject> Customer(const QString& name)
{
    auto customer = CreateDataObject(16, true);
    customer->FindProperty(422)->SetAsString(name);
    return customer;
}

QByteArray SavedBytes(TDBStorage& storage, bool pack)
{
    TMemoryStream stream;
    storage.SaveToStream(stream, pack);
    // Saving leaves the position behind the written bytes, so it goes back to the start before
    // reading.
    stream.SetPosition(0);
    return stream.ReadAll();
}

} // namespace

TEST_F(ArchiveFiles, AnEmptyArchiveIsItsHeaderAndOneHeadPerTable)
{
    TDBStorage& storage = FreshStorage();
    const QByteArray bytes = SavedBytes(storage, false);
    // The header takes 30 bytes and each part head 18. Of the 105 registered tables, 90 and 115
    // have no file name and so no part, which leaves 103: 30 + 103 * 18 = 1884. Adding a table
    // with a file changes both numbers.
    ASSERT_EQ(bytes.size(), 1884);
    EXPECT_EQ(bytes.left(14), "FV430VAR26_BCK");
    EXPECT_EQ(bytes.mid(22, 8), QByteArray(8, '\0'));
    for (int part = 0; part < 103; ++part) {
        // Part heads carry the data sign, which here is later than the archive sign in the header.
        // The second part starts at 30 + 18 = 48, with its eight zero bytes at 58.
        EXPECT_EQ(bytes.mid(30 + part * 18, 10), "FV431VAR26") << part;
        EXPECT_EQ(bytes.mid(40 + part * 18, 8), QByteArray(8, '\0')) << part;
    }
}

TEST_F(ArchiveFiles, SavedObjectsComeBackPlainAndPacked)
{
    for (const bool pack : {false, true}) {
        TDBStorage& storage = FreshStorage();
        // The Polish letters show that text outside ASCII survives both the plain and the packed
        // form.
        storage.FindContainer(16)->Insert(Customer(u"Zakład Łąka"_s));
        storage.FindContainer(16)->Insert(Customer(u"Nowak"_s));
        auto payment = CreateDataObject(59, true);
        // 1192 and 1193 are the multi-indexed links of table 59. The index lookup after loading
        // relies on the 7 stored here.
        payment->FindProperty(1192)->SetAsString(u"7"_s);
        payment->FindProperty(1193)->SetAsString(u"71"_s);
        storage.FindContainer(59)->Insert(std::move(payment));
        LoadBuiltInDictionaries();
        TempDir dir;
        const QString file = dir.File(u"bw.dat"_s);
        storage.SaveToFile(file, pack);

        TDBStorage& loaded = FreshStorage();
        // Table 115 has no part in the file, so its entries must be in place before the load for
        // the later comparison to mean anything.
        LoadBuiltInDictionaries();
        const int countries = loaded.FindContainer(115)->GetCount();
        loaded.LoadFromFile(file);
        ASSERT_EQ(loaded.FindContainer(16)->GetCount(), 2) << pack;
        EXPECT_EQ(loaded.FindContainer(16)->FindObject(1)->FindProperty(422)->GetAsString(),
                  u"Zakład Łąka"_s);
        const TDataObjectsMultiIndex& byOwner = *loaded.FindContainer(59)->FindMultiIndex(1192);
        // The payment reached this storage only through the file, so finding it under 7 shows that
        // loading fills the multi-indices as well.
        ASSERT_EQ(byOwner.Count(7), 1u);
        EXPECT_EQ(byOwner.Get(7, 0)->Id(), 1u);
        // The tables without a file keep what they held.
        EXPECT_EQ(loaded.FindContainer(115)->GetCount(), countries);
        TArchiveInformation information;
        loaded.ReadArchiveInformation(file, information);
        EXPECT_EQ(information.ArchiveSign, "FV430VAR26_BCK");
        EXPECT_GT(information.SaveTime, 46000.0);
    }
}

TEST_F(ArchiveFiles, ArchivesOfTheInvoicingProgramLoad)
{
    struct Case
    {
        const char* File;
        int Customers;
        int StockItems;
    };
    // The reserved bytes of empty.dat are not zero: the reader skips them.
    const Case cases[] = {{"empty.dat", 0, 0},
                          {"empty.zip", 0, 0},
                          {"old190.dat", 0, 0},
                          // Two stored customers and the copy the upgrade makes for a recipient.
                          {"old271.dat", 3, 3},
                          {"old271.zip", 3, 3}};
    for (const Case& c : cases) {
        // A new storage for each case keeps one archive's objects out of the next one's counts.
        TDBStorage& storage = FreshStorage();
        ASSERT_NO_THROW(storage.LoadFromFile(Fixture(c.File))) << c.File;
        EXPECT_EQ(storage.FindContainer(16)->GetCount(), c.Customers) << c.File;
        EXPECT_EQ(storage.FindContainer(74)->GetCount(), c.StockItems) << c.File;
    }
}

TEST_F(ArchiveFiles, AnOlderArchiveHasNoPartsOfLaterTables)
{
    TDBStorage& storage = FreshStorage();
    storage.LoadFromFile(Fixture("old271.dat"));
    const TBasicDataObject& customer = *storage.FindContainer(16)->FindObject(1);
    EXPECT_EQ(customer.FindProperty(423)->GetAsString(), u"ul. Długa 5, Łódź"_s);
    EXPECT_EQ(customer.FindProperty(424)->GetAsString(), u"725-000-11-22"_s);
    // This archive holds three stock items, yet the last id is 5: the last id is not the number of
    // objects.
    EXPECT_EQ(storage.FindContainer(74)->GetLastId(), 5u);
    struct Case
    {
        int Type;
        const char* Sign;
    };
    // Read parts carry the data sign they were written with; the tables that came later have
    // no part and no sign.
    const Case cases[] = {{16, "FV271VAR16"}, {96, "FV271VAR16"}, {97, ""}, {130, ""}};
    for (const Case& c : cases)
        EXPECT_EQ(storage.FindContainer(c.Type)->GetInformation().DataSign, QByteArray(c.Sign))
            << c.Type;
}

TEST_F(ArchiveFiles, ADamagedArchiveChangesNothing)
{
    // The sign of a later release is no damage: the file is refused as newer.
    const std::pair<const char*, bool> files[] = {
        {"badsign.dat", true}, {"cut.dat", false}, {"trailing.dat", false}};
    for (const auto& [name, newer] : files) {
        TDBStorage& storage = FreshStorage();
        // This customer is the witness: it must still be there, alone and with its name, after the
        // failed load.
        storage.FindContainer(16)->Insert(Customer(u"Stays"_s));
        // EXPECT_THROW needs the exception type at compile time, hence a branch instead of a type
        // in the table above.
        if (newer)
            EXPECT_THROW(storage.LoadFromFile(Fixture(name)), ENewerDataVersion) << name;
        else
            EXPECT_THROW(storage.LoadFromFile(Fixture(name)), ECorruptedStorage) << name;
        // An assertion, because the next check reads object 0 and needs it to exist.
        ASSERT_EQ(storage.FindContainer(16)->GetCount(), 1) << name;
        EXPECT_EQ(storage.FindContainer(16)->GetObject(0)->FindProperty(422)->GetAsString(),
                  u"Stays"_s);
    }
    TDBStorage& storage = FreshStorage();
    TMemoryStream shortStream;
    // The literal has 22 characters and 21 are written, so the stream holds the full 14-byte sign
    // but ends inside the eight bytes after it.
    shortStream.WriteBuffer("FV430VAR26_BCK12345678", 21);
    EXPECT_THROW(storage.LoadFromStream(shortStream), ECorruptedStorage);

    // A file of 0 bytes, or a zip holding nothing, is no empty database.
    TempDir folder;
    const std::pair<const char*, QByteArray> empty[] = {
        {"bw.dat", QByteArray()}, {"bw.zip", ZipSingleEntry(u"bw.dat"_s, QByteArray())}};
    for (const auto& [name, bytes] : empty) {
        const QString path = folder.Write(QString::fromLatin1(name), bytes);
        // The storage is reused across this loop, so the second pass finds two customers. That is
        // why the check below asks for more than 0 and not for exactly 1.
        storage.FindContainer(16)->Insert(Customer(u"Stays"_s));
        EXPECT_THROW(storage.LoadFromFile(path), ECorruptedStorage) << name;
        EXPECT_GT(storage.FindContainer(16)->GetCount(), 0) << name;
    }
}
