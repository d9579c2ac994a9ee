/*
 * Runs the upgrade of older data on the process-wide store, first on tables filled by hand, then
 * through the loading of archives. ReadAs gives a table the data sign of an old part, Add stores
 * objects whose links are empty or set, and Upgrade hands over a lookup into the store. The signs
 * must be in place before the upgrade runs, since tables with a current sign or with none are left
 * alone. The archive tests check that loading twice gives the same result and that a failed load
 * keeps the old contents.
 */
#include "DBStorage.h"
#include "DataUpgrade.h"
#include "FvDataVersions.h"
#include "Properties.h"
#include "StorageTestSupport.h"
#include "Stream.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <QtEndian>

using namespace Dbstorage;
using namespace Qt::StringLiterals;

namespace {

// The table as if its part had just been read with that data sign (and no objects).
void ReadAs(TGlobalContainer& table, const char* dataSign)
{
    // The part is the ten bytes of the sign and two zero words of four bytes. The sign passed in
    // must hold at least ten characters, as exactly ten are copied, and the stream has to be
    // rewound or the table would start reading at its end.
    TMemoryStream stream;
    stream.WriteBuffer(dataSign, 10);
    const std::uint32_t zero = 0;
    stream.WriteBuffer(&zero, 4);
    stream.WriteBuffer(&zero, 4);
    stream.SetPosition(0);
    table.ReadFromStream(stream, CurrentFvArchiveVersion());
}

TBasicDataObject& Add(int type, std::initializer_list<std::pair<unsigned, QString>> values = {})
{
    auto object = CreateDataObject(type, true);
    for (const auto& [property, text] : values)
        object->FindProperty(property)->SetAsString(text);
    // The reference is taken before the move and stays good afterwards because the table owns the
    // object; it ends when the store is reset.
    TBasicDataObject& stored = *object;
    DBStorage()->FindContainer(type)->Insert(std::move(object));
    return stored;
}

int Count(int type)
{
    return DBStorage()->FindContainer(type)->GetCount();
}

void Upgrade()
{
    UpgradeOlderData([](int type) { return DBStorage()->FindContainer(type); });
}

// The tables the upgrade visits, and those it adds to.
constexpr int kVisited[] = {74, 76, 57, 22, 27, 111, 37, 56, 40, 93, 92, 91, 16};

} // namespace

TEST(DataUpgrade, TablesOfOlderDataGetTheirNewRecordsAndFlags)
{
    FreshStorage();
    for (const int type : kVisited)
        ReadAs(*DBStorage()->FindContainer(type), "FV271VAR16");

    TBasicDataObject& item = Add(74, {{1518, u"5"_s}});
    TBasicDataObject& event = Add(76);
    TBasicDataObject& correction = Add(57);
    TBasicDataObject& invoiceData = Add(22, {{1917, u"99"_s}});
    // Each pair is a table and its link property. The loop stores two lines per table, the first
    // with an empty link and the second already linked to 42, so that filling and keeping are both
    // checked.
    const int lineTables[][2] = {{27, 215},  {111, 2465}, {37, 575},
                                 {56, 1127}, {40, 585},   {93, 2108}};
    for (const auto& [table, link] : lineTables) {
        Add(table);
        Add(table, {{unsigned(link), u"42"_s}});
    }
    TBasicDataObject& customer =
        Add(16, {{422, u"Kowalski"_s}, {423, u"ul. Długa 5"_s}, {424, u"725-000-11-22"_s}});
    const QString customerId = QString::number(customer.Id());
    TBasicDataObject& withText = Add(20, {{1814, u"1"_s}});
    // The three recipients differ in kind and in the used flag, and 2084 and 2085 carry these to
    // the upgrade. They share owner 8, which the index check further down counts.
    for (const auto& [kind, used] :
         {std::pair(u"1"_s, u"1"_s), std::pair(u"2"_s, u"0"_s), std::pair(u"3"_s, u"1"_s)})
        Add(92, {{2082, u"8"_s}, {2083, customerId}, {2084, kind}, {2085, used}});
    Add(92, {{2082, u"8"_s}, {2083, u"77"_s}, {2084, u"1"_s}}); // no such customer
    Add(91, {{2062, QString::number(withText.Id())}, {2063, customerId}});
    Add(91, {{2062, u"77"_s}, {2063, customerId}}); // no such document data

    Upgrade();

    // Stock: a quantity for each empty link, 1517 before 1519; a set link keeps its value.
    EXPECT_EQ(UIntOf(item, 1517), 1u);
    EXPECT_EQ(UIntOf(item, 1518), 5u);
    EXPECT_EQ(UIntOf(item, 1519), 2u);
    EXPECT_EQ(UIntOf(event, 1566), 3u);
    EXPECT_EQ(Count(30), 3);

    EXPECT_TRUE(BoolOf(correction, 1150));
    for (const unsigned flag : {1889u, 1890u, 1914u})
        EXPECT_TRUE(BoolOf(invoiceData, flag)) << flag;
    // New transaction terms whatever the link held.
    EXPECT_EQ(Count(129), 1);
    EXPECT_EQ(UIntOf(invoiceData, 1917), 1u);

    // Item options only for the lines without them, in step order, starting false.
    ASSERT_EQ(Count(119), 6);
    // Options are numbered from 1 in the order of lineTables: the first line of table 27 gets 1,
    // that of 111 gets 2, and so on up to 6 for table 93.
    std::uint32_t expected = 1;
    for (const auto& [table, link] : lineTables) {
        const TGlobalContainer& lines = *DBStorage()->FindContainer(table);
        EXPECT_EQ(UIntOf(*lines.GetObject(0), unsigned(link)), expected++) << table;
        EXPECT_EQ(UIntOf(*lines.GetObject(1), unsigned(link)), 42u) << table;
    }
    for (int i = 0; i < Count(119); ++i) {
        const TBasicDataObject& options = *DBStorage()->FindContainer(119)->GetObject(i);
        EXPECT_FALSE(BoolOf(options, 2667));
        EXPECT_FALSE(BoolOf(options, 2668));
    }

    // Three recipients and one issuer with their customers: four parties, four customer copies.
    const TGlobalContainer& parties = *DBStorage()->FindContainer(116);
    ASSERT_EQ(parties.GetCount(), 4);
    const TGlobalContainer& customers = *DBStorage()->FindContainer(16);
    ASSERT_EQ(customers.GetCount(), 5);
    struct Party
    {
        unsigned Role;
        bool Used;
        unsigned OwnerType;
        unsigned Owner;
        QString Description;
    };
    // The role a new party has by default, read from a new object rather than written as a number.
    // Kind 3 is expected to leave it as it is.
    const std::uint32_t fresh =
        CreateDataObject(116, true)->FindProperty(2602)->GetAsString().toUInt();
    // Parties come in the order of the records they stem from. Kinds 1 and 2 become roles 2 and 6,
    // and the recipients point to owner 8 of type 16. The issuer comes last, with role 12, the
    // document data of type 20 as its owner and a description that the recipients lack.
    const Party want[] = {{2, true, 16, 8, {}},
                          {6, false, 16, 8, {}},
                          {fresh, true, 16, 8, {}},
                          {12, true, 20, withText.Id(), u"Inny wystawca"_s}};
    for (int i = 0; i < 4; ++i) {
        const TBasicDataObject& party = *parties.GetObject(i);
        EXPECT_EQ(UIntOf(party, 2602), want[i].Role) << i;
        EXPECT_EQ(BoolOf(party, 2603), want[i].Used) << i;
        EXPECT_EQ(BoolOf(party, 2609), want[i].Used) << i;
        EXPECT_EQ(UIntOf(party, 2608), want[i].OwnerType) << i;
        EXPECT_EQ(UIntOf(party, 2607), want[i].Owner) << i;
        EXPECT_EQ(party.FindProperty(2604)->GetAsString(), want[i].Description) << i;
        // Each party has a customer copy of its own, so one customer used by four records ends up
        // as five objects: the original and four copies with the same name, address and tax number
        // fields.
        const TBasicDataObject& copy = *customers.FindObject(UIntOf(party, 2606));
        EXPECT_NE(copy.Id(), customer.Id());
        for (const unsigned property : {422u, 423u, 424u})
            EXPECT_EQ(copy.FindProperty(property)->GetAsString(),
                      customer.FindProperty(property)->GetAsString());
    }
    // The parties are found through their owner links.
    EXPECT_EQ(DBStorage()->FindContainer(116)->FindMultiIndex(2607)->Count(8), 3u);
    // Every customer predates the flag, the copies made on the way included.
    for (int i = 0; i < customers.GetCount(); ++i)
        EXPECT_TRUE(BoolOf(*customers.GetObject(i), 453)) << i;
}

TEST(DataUpgrade, CurrentTablesAndTablesWithoutAPartStayAsTheyAre)
{
    for (const char* sign : {"FV431VAR26", ""}) {
        FreshStorage();
        // With the empty sign no table is read at all, which is the case of a table without a
        // part. ReadAs could not be used for it, as it copies ten bytes.
        if (*sign)
            for (const int type : kVisited)
                ReadAs(*DBStorage()->FindContainer(type), sign);
        TBasicDataObject& item = Add(74);
        Add(27);
        TBasicDataObject& customer = Add(16);
        // The customer of this recipient exists, so an upgrade that did run would add a party and
        // a second customer, and the counts below would show it.
        Add(92, {{2083, QString::number(customer.Id())}, {2084, u"1"_s}});
        TBasicDataObject& invoiceData = Add(22);
        Upgrade();
        EXPECT_EQ(UIntOf(item, 1517), 0u) << sign;
        EXPECT_EQ(UIntOf(invoiceData, 1917), 0u) << sign;
        EXPECT_FALSE(BoolOf(customer, 453)) << sign;
        for (const int added : {30, 119, 116, 129})
            EXPECT_EQ(Count(added), 0) << sign << " " << added;
        EXPECT_EQ(Count(16), 1) << sign;
    }
}

TEST(DataUpgrade, AnOldArchiveIsUpgradedOnLoadAndAgainOnTheNextLoad)
{
    TempDir dir;
    WriteFixtureArchives(dir.Path());
    TDBStorage& storage = FreshStorage();
    // The second load must replace what the first one left. If the records added by the upgrade
    // piled up, table 30 would hold 20 objects instead of 10.
    for (int load = 0; load < 2; ++load) {
        storage.LoadFromFile(dir.File(u"old271.zip"_s));
        // Three quantities for each of the three stock items, one for the event.
        EXPECT_EQ(Count(30), 10) << load;
        // Item 5 is the last of the three to be filled: the items take quantities 1 to 3, 4 to 6
        // and 7 to 9, which leaves 10 for the event.
        const TBasicDataObject& item = *Stored(74, 5);
        EXPECT_EQ(UIntOf(item, 1517), 7u);
        EXPECT_EQ(UIntOf(item, 1519), 9u);
        EXPECT_EQ(UIntOf(*Stored(76, 3), 1566), 10u);
        // Only the recipient whose customer exists gets a party; the issuer names no document
        // data and gets none.
        ASSERT_EQ(Count(116), 1) << load;
        const TBasicDataObject& party = *DBStorage()->FindContainer(116)->GetObject(0);
        EXPECT_EQ(UIntOf(party, 2602), 2u);
        EXPECT_EQ(UIntOf(party, 2607), 4u);
        EXPECT_TRUE(BoolOf(party, 2609));
        ASSERT_EQ(Count(16), 3) << load;
        const TBasicDataObject& copy = *Stored(16, UIntOf(party, 2606));
        // The archive's customers are 1 and 4, and the copy gets 5: new ids follow the highest one
        // and do not fill the gap at 2 and 3.
        EXPECT_EQ(copy.Id(), 5u);
        EXPECT_EQ(copy.FindProperty(423)->GetAsString(), u"ul. Długa 5, Łódź"_s);
        for (const unsigned id : {1u, 4u, 5u})
            EXPECT_TRUE(BoolOf(*Stored(16, id), 453)) << id;
        // The order lines' table came later than this archive: no part, nothing to upgrade.
        EXPECT_EQ(Count(119), 0);
    }
}

TEST(DataUpgrade, AnUpgradeThatFailsLeavesTheStoreAsItWas)
{
    TempDir dir;
    WriteFixtureArchives(dir.Path());
    TDBStorage& storage = FreshStorage();
    Add(16, {{422, u"Stays"_s}});
    // The customer stored beforehand must survive the exception, and neither stock items nor the
    // quantities made by the upgrade may remain from the attempt.
    EXPECT_THROW(storage.LoadFromFile(dir.File(u"upgradefail.dat"_s)), Exception);
    ASSERT_EQ(Count(16), 1);
    EXPECT_EQ(DBStorage()->FindContainer(16)->GetObject(0)->FindProperty(422)->GetAsString(),
              u"Stays"_s);
    EXPECT_EQ(Count(74), 0);
    EXPECT_EQ(Count(30), 0);
}
