/*
 * Checks the factory that turns class ids into ledger objects, and the rules for the signs that
 * name data versions. Most tests call the factory directly or read its tables; the last one
 * installs it through UseLedgerFactory and asks the same questions through the core's functions.
 * The class table and the sign tables are walked row by row, so a new row is tested without being
 * listed here, but the exceptional ids are written out and must be kept in step with the table.
 */
#include "BookItem.h"
#include "DataVersions.h"
#include "LedgerTestSupport.h"
#include "LgDataObjectFactory.h"

#include <gtest/gtest.h>

#include <set>

using namespace Lgdataspace;

TEST(LedgerFactory, CreatesTheClassOfEachIdAndNothingOutsideTheTable)
{
    TLgDataObjectFactory& factory = *LgDataObjectFactory();
    EXPECT_EQ(LgDataObjectFactory(), &factory);
    // Ids 16 to 70, both included, make 55 rows; row 0 is id 16 and row 14 is id 30.
    ASSERT_EQ(kLedgerClassCount, 70 - 16 + 1);
    for (int i = 0; i < kLedgerClassCount; ++i) {
        const LedgerClass& row = kLedgerClasses[i];
        SCOPED_TRACE(row.ClassId);
        EXPECT_EQ(row.ClassId, 16 + i); // dense: the factory indexes by id
        // These ids keep a row without a maker, so the numbering has no gaps. CreateObject must
        // answer null for them, just as for an id outside the table.
        const bool laterModule = row.ClassId == 30 || row.ClassId == 31 ||
                                 (row.ClassId >= 52 && row.ClassId <= 57) || row.ClassId == 61 ||
                                 row.ClassId == 62;
        EXPECT_EQ(row.Make == nullptr, laterModule); // the declarations come with their module
        for (const bool bare : {false, true}) {
            auto object = factory.CreateObject(row.ClassId, bare);
            ASSERT_EQ(object != nullptr, row.Make != nullptr);
            if (object) {
                EXPECT_EQ(object->ObjectType(), row.ClassId);
                // the one-per-database records are object 1 from the start
                const bool objectOne = row.ClassId == 25 || row.ClassId == 39 || row.ClassId == 48;
                // An id of 1 here does not mean that the object was loaded; other new objects have
                // 0.
                EXPECT_EQ(object->Id(), objectOne ? 1u : 0u);
                EXPECT_EQ(object->Owner(), nullptr);
                // the VAT register and the entry template always own their parts
                const bool alwaysWhole = row.ClassId == 26 || row.ClassId == 36;
                if (bare && !alwaysWhole) {
                    EXPECT_EQ(object->GetChildCount(), 0);
                }
            }
        }
    }
    // 15 and 71 lie just outside the table's two ends, while 61 and 62 are inside it but have no
    // maker.
    for (const int id : {-1, 0, 15, 61, 62, 71, 65535})
        EXPECT_EQ(factory.CreateObject(id, false), nullptr) << id;
    // ObjectType is just a number the object reports; the cast proves the actual class.
    EXPECT_NE(dynamic_cast<TCustomer*>(factory.CreateObject(16, false).get()), nullptr);
}

TEST(LedgerFactory, BareBookEntryHasNoContractorNorVatRecord)
{
    auto full = LgDataObjectFactory()->CreateObject(18, false);
    auto bare = LgDataObjectFactory()->CreateObject(18, true);
    const auto* fullItem = dynamic_cast<TBookItem*>(full.get());
    const auto* bareItem = dynamic_cast<TBookItem*>(bare.get());
    // Stops the test if either cast failed, since both pointers are dereferenced below.
    ASSERT_TRUE(fullItem && bareItem);
    EXPECT_NE(fullItem->CustomerObject, nullptr);
    ASSERT_NE(fullItem->VatRecordObject, nullptr);
    EXPECT_NE(fullItem->VatRecordObject->Items, nullptr);
    EXPECT_EQ(fullItem->CustomerObject->LinkColumn(), 242);
    EXPECT_EQ(fullItem->VatRecordObject->LinkColumn(), 244);
    EXPECT_EQ(bareItem->CustomerObject, nullptr);
    EXPECT_EQ(bareItem->VatRecordObject, nullptr);
}

TEST(LedgerFactory, VersionQuestions)
{
    TLgDataObjectFactory& f = *LgDataObjectFactory();
    struct Case
    {
        const char* Property;
        const char* Data;
        bool In;
    };
    // The first sign is the property's version and the second the data's: a property is in when it
    // is not newer than the data, so 1260 is not in 1250. An archive sign as data admits not even
    // the older LG800VAR22, while as a property it is in even the oldest data. TMP as a property
    // is out even for LG1260VR26.
    const Case cases[] = {
        {"TMP", "LG1260VR26", false},
        {"", "LG100VAR12", true},
        {"LG800VAR22", "LG800VAR22", true},
        {"LG1260VR26", "LG1250VR26", false},
        {"LG800VAR22", "LG1200VR26_BCK", false},
        {"LG1200VR26_BCK", "LG100VAR12", true},
        {"", "", true},
        {"LG100VAR12", "", false},
        {"LG100VAR12", "LG1260VR26", true},
        {"lg800var22", "LG100VAR12", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(f.CompareVersions(c.Property, c.Data), c.In) << c.Property << " / " << c.Data;

    EXPECT_TRUE(f.IsKnownVersion("LG1260VR26"));
    EXPECT_TRUE(f.IsKnownVersion("LG100VAR12"));
    // The match is exact: case counts, a sign short by one character fails, and an archive sign is
    // not a known version although its base is in the table.
    for (const char* sign : {"LG1200VR26_BCK", "", "lg1260vr26", "LG1260VR2", "TMP"})
        EXPECT_FALSE(f.IsKnownVersion(sign)) << sign;
}

TEST(LedgerFactory, SignTablesHaveTheirShape)
{
    std::set<QByteArray> seen;
    int previousNumber = 0;
    for (int i = 0; i < kDataVersionCount; ++i) {
        const QByteArray sign = kDataVersionSigns[i];
        SCOPED_TRACE(sign.constData());
        EXPECT_EQ(sign.size(), 10);
        EXPECT_TRUE(sign.startsWith("LG"));
        // The place of the V gives the number of digits: 5 - 2 = 3 in LG800VAR22 and 6 - 2 = 4 in
        // LG1260VR26. The letters after them fill up to position 8, so three digits go with VAR
        // and four with VR.
        const int digits = sign.indexOf('V') - 2;
        ASSERT_TRUE(digits == 3 || digits == 4);
        EXPECT_EQ(sign.mid(2 + digits, 6 - digits), digits == 3 ? "VAR" : "VR");
        const int number = sign.mid(2, digits).toInt();
        EXPECT_GT(number, previousNumber); // oldest first
        previousNumber = number;
        EXPECT_TRUE(seen.insert(sign).second);
        // Ordinals start at 1, because 0 is the answer for a sign that is not in the table, as for
        // the archive signs below.
        EXPECT_EQ(DataVersionOrdinal(sign), i + 1);
        EXPECT_EQ(Sign(DataVersion(i + 1)), sign);
    }
    EXPECT_EQ(Sign(DataVersion::LG1260VR26), "LG1260VR26");
    for (const char* archive : kArchiveVersionSigns) {
        EXPECT_TRUE(QByteArray(archive).endsWith("_BCK"));
        EXPECT_EQ(DataVersionOrdinal(archive), 0);
        // Without its last four characters an archive sign must be an ordinary one: LG1200VR26_BCK
        // becomes LG1200VR26.
        EXPECT_GT(DataVersionOrdinal(QByteArray(archive).chopped(4)), 0);
    }
}

TEST(LedgerFactory, CoreCreatesLedgerObjectsOnceDefault)
{
    // Must come first: the core's functions below reach the ledger classes through the factory
    // installed here. Id 11 lies below the ledger's first id, 16, and must still be answered by
    // the core.
    UseLedgerFactory();
    EXPECT_NE(dynamic_cast<TBookItem*>(CreateDataObject(18).get()), nullptr);
    EXPECT_EQ(CreateDataObject(61), nullptr);
    EXPECT_NE(CreateDataObject(11), nullptr); // the core's memo dictionary item
    EXPECT_TRUE(IsKnownDataVersion("LG1260VR26"));
    EXPECT_FALSE(IsPropertyInVersion("LG1260VR26", "LG1250VR26"));
}
