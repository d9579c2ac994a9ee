/*
 * Checks the tables a new store registers, the ranking of archive signs, the life of the single
 * store and the dictionaries built into the program. The registration list is the reference: the
 * store must hold its rows in the same order, with their files, import columns and indices. Most
 * tests begin with FreshStorage, so nothing stored by an earlier test is left.
 * LoadBuiltInDictionaries then fills the tables of currencies, rates and countries, but leaves
 * alone one that already holds objects.
 */
#include "DBStorage.h"
#include "FvDataVersions.h"
#include "Properties.h"
#include "StorageTestSupport.h"
#include "TableRegistry.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace Dbstorage;
using namespace Qt::StringLiterals;

TEST(TableRegistry, RegistersEveryTableOnceInArchiveOrder)
{
    TDBStorage& storage = FreshStorage();
    ASSERT_EQ(storage.GetContainerCount(), kFvTableCount);
    std::set<int> types;
    int withFile = 0;
    for (int i = 0; i < storage.GetContainerCount(); ++i) {
        const TGlobalContainer& table = *storage.GetContainer(i);
        // Position matters as well as presence: table i of the store must be row i of the
        // registration list, so a row moved in the list moves the table too.
        EXPECT_EQ(table.GetClassId(), kFvTables[i].ObjectType);
        // The insertion reports false for a type seen before, which is how a table registered
        // twice is caught.
        EXPECT_TRUE(types.insert(table.GetClassId()).second) << table.GetClassId();
        EXPECT_EQ(table.GetCount(), 0);
        if (table.IsPersistent()) {
            ++withFile;
            EXPECT_TRUE(table.GetFileName().startsWith(u"Data\\"_s)) << table.GetClassId();
        }
        // A present-since sign is either empty or one of the archive signs.
        EXPECT_TRUE(table.GetVersionSign().isEmpty() ||
                    TDBStorage::ArchiveVersionRank(table.GetVersionSign()) > 0);
    }
    EXPECT_EQ(withFile, 103);
    // The tables of rates and countries have no file of their own; LoadBuiltInDictionaries
    // supplies their contents.
    EXPECT_FALSE(storage.FindContainer(90)->IsPersistent());
    EXPECT_FALSE(storage.FindContainer(115)->IsPersistent());
    EXPECT_EQ(storage.FindContainer(62)->GetFileName(), u"Data\\reminderdata.h"_s);
    // Gaps in the numbering of types: a lookup gives null for them, so callers with a type from
    // outside have to check the result.
    for (const int absent : {53, 54, 88, 89, 104, 110})
        EXPECT_EQ(storage.FindContainer(absent), nullptr) << absent;
}

TEST(TableRegistry, DictionaryTablesAndTheirImportColumns)
{
    const TDBStorage& storage = FreshStorage();
    struct Case
    {
        int Type;
        bool Flag;
        int EntryType;
        std::set<unsigned> Required;
    };
    // A table with the import flag also names a dictionary type and its required columns, as 16
    // does with type 18 and column 422. Without the flag the type is 0 and the set is empty.
    const Case cases[] = {
        {16, true, 18, {422}}, {17, true, 19, {462, 464}}, {39, false, 0, {}}, {22, false, 0, {}}};
    for (const Case& c : cases) {
        const TGlobalContainer& table = *storage.FindContainer(c.Type);
        EXPECT_EQ(table.GetImportFlag(), c.Flag) << c.Type;
        EXPECT_EQ(table.GetDictionaryClassId(), c.EntryType) << c.Type;
        std::set<unsigned> required;
        // The set is scanned through its highest value inclusive, so a column required by mistake
        // is found as well as a missing one.
        for (unsigned id = 0; id <= TLargeSet::kHigh; ++id)
            if (table.GetRequiredColumns().Contains(id))
                required.insert(id);
        EXPECT_EQ(required, c.Required) << c.Type;
    }
}

TEST(TableRegistry, MultiIndicesOnTheLinkProperties)
{
    const TDBStorage& storage = FreshStorage();
    struct Case
    {
        int Type;
        std::vector<unsigned> Indexed;
    };
    const Case cases[] = {{22, {1893, 1900}}, {59, {1192, 1193}}, {121, {2732}},
                          {130, {2955}},      {16, {}},           {129, {}}};
    for (const Case& c : cases) {
        const TGlobalContainer& table = *storage.FindContainer(c.Type);
        // The count is asserted first because the loop below fetches indices by position. The
        // order counts too: table 22 has 1893 at 0 and 1900 at 1.
        ASSERT_EQ(table.GetMultiIndexCount(), int(c.Indexed.size())) << c.Type;
        for (std::size_t i = 0; i < c.Indexed.size(); ++i)
            EXPECT_EQ(table.GetMultiIndex(int(i))->GetPropertyId(), c.Indexed[i]) << c.Type;
    }
    // Every indexed property is one the class really has.
    UseFvFactory();
    for (const FvTableRegistration& row : kFvTables)
        for (const unsigned property : {row.Index1, row.Index2}) {
            // Zero in either index column of a row means there is no such index.
            if (property == 0)
                continue;
            // An object of the row's class is made to look the property up. The cast gives null
            // both for a property the class lacks and for one that is not an unsigned integer, so
            // either mistake in the list fails here.
            const auto object = CreateDataObject(row.ObjectType, true);
            ASSERT_NE(object, nullptr) << row.ObjectType;
            EXPECT_NE(dynamic_cast<TUnsignedIntegerProperty*>(object->FindProperty(property)),
                      nullptr)
                << row.ObjectType << " " << property;
        }
}

TEST(ArchiveSigns, KnownSignsAndTheirOrder)
{
    const TDBStorage& storage = FreshStorage();
    EXPECT_TRUE(storage.IsKnownArchiveVersion("FV430VAR26_BCK"));
    EXPECT_TRUE(storage.IsKnownArchiveVersion("FV190VAR10_BCK"));
    // The comparison is exact: a data sign, which has no _BCK ending, is not an archive sign, and
    // neither is a known sign in lower case.
    for (const QByteArray& unknown :
         {QByteArray("FV431VAR26"), QByteArray(), QByteArray("fv430var26_bck"), QByteArray("TMP")})
        EXPECT_FALSE(storage.IsKnownArchiveVersion(unknown)) << unknown.constData();

    struct Case
    {
        const char* Required;
        const char* Actual;
        bool In;
    };
    // A table is in an archive when its required sign is not newer than the archive's. An empty or
    // unknown sign ranks below the known ones, so XYZ satisfies an empty requirement and ABC but
    // not FV190VAR10_BCK. TMP stands apart: even a table without a requirement is not in it. FV430
    // against FV410 shows that signs with the same VAR part still differ in rank.
    const Case cases[] = {
        {"", "FV190VAR10_BCK", true},
        {"", "XYZ", true},
        {"", "", true},
        {"", "TMP", false},
        {"FV190VAR10_BCK", "TMP", false},
        {"FV400VAR25_BCK", "FV382VAR22_BCK", false},
        {"FV382VAR22_BCK", "FV400VAR25_BCK", true},
        {"FV400VAR25_BCK", "FV400VAR25_BCK", true},
        {"FV190VAR10_BCK", "XYZ", false},
        {"ABC", "XYZ", true},
        {"FV430VAR26_BCK", "FV410VAR26_BCK", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(storage.IsContainerInArchive(c.Required, c.Actual), c.In)
            << c.Required << " in " << c.Actual;
}

TEST(DBStorageInstance, OneStoreUntilReset)
{
    // FreshStorage is not used here because it sets both signs, and this test has to see them
    // empty after the reset.
    UseFvFactory();
    TDBStorage* first = DBStorage();
    EXPECT_EQ(DBStorage(), first);
    first->SetDataVersionSign("FV431VAR26");
    first->FindContainer(31)->Insert(CreateDataObject(31, true));
    ResetDBStorage();
    // The pointer from before the reset is not used again. The new store is recognised by its
    // empty signs and tables, not by its address, which could happen to be the same.
    TDBStorage* second = DBStorage();
    EXPECT_EQ(DBStorage(), second);
    EXPECT_TRUE(second->GetDataVersionSign().isEmpty());
    EXPECT_TRUE(second->GetArchiveVersionSign().isEmpty());
    for (int i = 0; i < second->GetContainerCount(); ++i)
        EXPECT_EQ(second->GetContainer(i)->GetCount(), 0);
}

namespace {

QString Text(const TBasicDataObject& object, unsigned property)
{
    return object.FindProperty(property)->GetAsString();
}

} // namespace

TEST(BuiltInDictionaries, CurrenciesRatesAndCountries)
{
    const TDBStorage& storage = FreshStorage();
    // Must come after FreshStorage: a currency left by another test would keep the table from
    // being filled.
    LoadBuiltInDictionaries();

    const TGlobalContainer& currencies = *storage.FindContainer(31);
    // The base currency, then the central bank's tables A and B.
    ASSERT_EQ(currencies.GetCount(), 159);
    std::map<QString, int> tables;
    const TBasicDataObject& home = *currencies.GetObject(0);
    EXPECT_EQ(home.Id(), 1u);
    EXPECT_EQ(Text(home, 322), u"złoty"_s);
    EXPECT_EQ(Text(home, 326), u"PLN"_s);
    EXPECT_EQ(Text(home, 327), u"zł"_s);
    std::set<QString> codes;
    for (int i = 0; i < currencies.GetCount(); ++i) {
        const TBasicDataObject& currency = *currencies.GetObject(i);
        EXPECT_TRUE(codes.insert(Text(currency, 326)).second) << Text(currency, 326).toStdString();
        EXPECT_EQ(Text(currency, 326).size(), 3);
        for (const unsigned name : {322, 323, 324, 325})
            EXPECT_FALSE(Text(currency, name).isEmpty()) << Text(currency, 326).toStdString();
        const QString table = Text(currency, 328);
        // The conditional binds more loosely than the or, so this reads as: the first currency has
        // no table, and each later one has A or B. The totals follow from it, as 1 + 36 + 122
        // makes 159.
        EXPECT_TRUE(i == 0 ? table.isEmpty() : table == u"A"_s || table == u"B"_s);
        ++tables[table];
        EXPECT_TRUE(
            QList<QString>({u"1"_s, u"10"_s, u"100"_s, u"10000"_s}).contains(Text(currency, 329)));
    }

    EXPECT_EQ(tables[u"A"_s], 36);
    EXPECT_EQ(tables[u"B"_s], 122);
    const TBasicDataObject& dollar = *currencies.GetObject(1);
    EXPECT_EQ(Text(dollar, 322), u"dolar australijski"_s);
    EXPECT_EQ(Text(dollar, 324), u"dolarów australijskich"_s);
    EXPECT_EQ(Text(dollar, 325), u"Australian dollar"_s);
    EXPECT_EQ(Text(dollar, 328), u"A"_s);
    // Successors of withdrawn codes are there beside them: old data may name either.
    for (const QString& code : {u"VES"_s, u"MRU"_s, u"STN"_s, u"VEF"_s, u"EUR"_s, u"USD"_s})
        EXPECT_EQ(codes.count(code), 1u) << code.toStdString();

    const TGlobalContainer& rates = *storage.FindContainer(90);
    ASSERT_EQ(rates.GetCount(), 53);
    EXPECT_EQ(QString::fromUtf8(rates.GetObject(0)->FindProperty(2052)->GetAsUTF8()),
              u"2026-03-05"_s);
    EXPECT_EQ(rates.GetObject(0)->FindProperty(2053)->GetAsUTF8(), "0.092500");
    EXPECT_EQ(rates.GetObject(52)->FindProperty(2052)->GetAsUTF8(), "1965-01-01");
    // The strict comparison also rules out two rates with the same date. It starts at 1 because
    // each rate is compared with the one before it.
    for (int i = 1; i < rates.GetCount(); ++i) // newest first
        EXPECT_GT(rates.GetObject(i - 1)->FindProperty(2052)->GetAsString(),
                  rates.GetObject(i)->FindProperty(2052)->GetAsString());

    const TGlobalContainer& countries = *storage.FindContainer(115);
    ASSERT_EQ(countries.GetCount(), 256);
    std::set<QString> countryCodes;
    bool poland = false;
    for (int i = 0; i < countries.GetCount(); ++i) {
        const TBasicDataObject& country = *countries.GetObject(i);
        const QString code = Text(country, 2582);
        EXPECT_EQ(code.size(), 2);
        EXPECT_TRUE(countryCodes.insert(code).second) << code.toStdString();
        for (const unsigned name : {2583, 2584, 2585, 2586})
            EXPECT_FALSE(Text(country, name).isEmpty()) << code.toStdString();
        // Remembered in a flag, since the checks inside would pass unnoticed if the code were not
        // in the table at all.
        if (code == u"PL"_s) {
            poland = true;
            EXPECT_EQ(Text(country, 2583), u"Polska"_s);
            EXPECT_EQ(Text(country, 2585), u"Polen"_s);
        }
    }
    EXPECT_TRUE(poland);
    // The codes of the VAT numbers of the EU beside those of the countries.
    for (const QString& code : {u"EL"_s, u"GR"_s, u"XI"_s, u"XU"_s, u"GB"_s})
        EXPECT_EQ(countryCodes.count(code), 1u) << code.toStdString();
}

TEST(BuiltInDictionaries, ATableThatHoldsObjectsStaysAsItIs)
{
    const TDBStorage& storage = FreshStorage();
    auto own = CreateDataObject(31, true);
    own->FindProperty(326)->SetAsString(u"XXX"_s);
    // The store is const here, but the tables it hands out can still be changed.
    storage.FindContainer(31)->Insert(std::move(own));
    LoadBuiltInDictionaries();
    // The decision is made for each table: the one currency stays alone, without the built-in 159
    // beside it, while the rates and countries are still filled.
    ASSERT_EQ(storage.FindContainer(31)->GetCount(), 1);
    EXPECT_EQ(Text(*storage.FindContainer(31)->GetObject(0), 326), u"XXX"_s);
    EXPECT_EQ(storage.FindContainer(90)->GetCount(), 53);
    EXPECT_GT(storage.FindContainer(115)->GetCount(), 200);
}
