/*
 * Checks queries that take an owner's key from the request lines and answer with the ids of the
 * stored objects linked to it. A test empties nothing by hand: it calls QueryStorage(), adds
 * objects whose link properties hold a key, runs a query by number and compares Values with the
 * ids Ids() reads from those same objects. Near misses with another key are stored next to the
 * matches, so a query that ignored its key would fail.
 */
#include "Properties.h"
#include "QueryTestSupport.h"

#include <gtest/gtest.h>

using namespace Dbstorage;
using namespace Qt::StringLiterals;

namespace {

// Writes the ids as decimal text, the form of the result cells, in the order the objects are
// passed, so a comparison covers order as well as content.
QByteArrayList Ids(std::initializer_list<const TBasicDataObject*> objects)
{
    QByteArrayList ids;
    for (const TBasicDataObject* object : objects)
        ids.append(QByteArray::number(object->Id()));
    return ids;
}

} // namespace

TEST(ChildIdLists, SingleKeyListsGiveTheOwnersChildrenInFilingOrder)
{
    QueryStorage();
    const TBasicDataObject& a = AddStored(27, {{212, u"15"_s}});
    const TBasicDataObject& orphan = AddStored(27);
    const TBasicDataObject& b = AddStored(27, {{212, u"15"_s}});
    AddStored(27, {{212, u"16"_s}});

    // The second line must change nothing: this query reads its key from the first.
    TQueryRequest result = RunQuery(20, {"15", "ignored"});
    EXPECT_EQ(result.Symbols, QByteArrayList({"211"}));
    EXPECT_EQ(result.Types, QByteArrayList({"3"}));
    EXPECT_EQ(result.Aliases, QByteArrayList({""}));
    EXPECT_EQ(result.Values, Ids({&a, &b}));
    // A line without digits is key 0: the lines of no owner.
    EXPECT_EQ(RunQuery(20, {""}).Values, Ids({&orphan}));
    EXPECT_EQ(RunQuery(20, {"abc"}).Values, Ids({&orphan}));
    EXPECT_TRUE(RunQuery(20, {"99"}).Values.isEmpty());
    EXPECT_EQ(RunQuery(57, {"1"}).Aliases, QByteArrayList({"Przelew"}));
}

TEST(ChildIdLists, LinesOfDebtCollectionDocumentsAndFiscalReceipts)
{
    QueryStorage();
    struct Case
    {
        std::uint32_t QueryId;
        int Type;
        unsigned Link;
        QByteArray Column;
    };
    const Case cases[] = {{66, 60, 1230, "1221"},
                          {68, 64, 1320, "1311"},
                          {75, 73, 1505, "1501"},
                          {92, 87, 1782, "1781"}};
    // The cases share one storage, but each has an object type of its own, so objects left by
    // earlier cases do not count in later ones.
    for (const Case& c : cases) {
        const TBasicDataObject& first = AddStored(c.Type, {{c.Link, u"3"_s}});
        AddStored(c.Type, {{c.Link, u"4"_s}});
        const TBasicDataObject& third = AddStored(c.Type, {{c.Link, u"3"_s}});
        const TBasicDataObject& loose = AddStored(c.Type);
        const TQueryRequest result = RunQuery(c.QueryId, {"3"});
        EXPECT_EQ(result.Symbols, QByteArrayList({c.Column})) << c.QueryId;
        EXPECT_EQ(result.Values, Ids({&first, &third})) << c.QueryId;
        EXPECT_EQ(RunQuery(c.QueryId, {"0"}).Values, Ids({&loose})) << c.QueryId;
        EXPECT_TRUE(RunQuery(c.QueryId, {"5"}).Values.isEmpty()) << c.QueryId;
    }
}

TEST(ChildIdLists, TwoKeyListsMatchTheOwnersIdAndType)
{
    QueryStorage();
    const TBasicDataObject& noteFirst = AddStored(59, {{1192, u"7"_s}, {1193, u"71"_s}});
    // These two share one key with the expected pair and differ in the other, so a match on id
    // alone or type alone would add them.
    AddStored(59, {{1192, u"7"_s}, {1193, u"22"_s}});
    AddStored(59, {{1192, u"8"_s}, {1193, u"71"_s}});
    const TBasicDataObject& noteSecond = AddStored(59, {{1192, u"7"_s}, {1193, u"71"_s}});
    EXPECT_EQ(RunQuery(65, {"7", "71"}).Values, Ids({&noteFirst, &noteSecond}));
    EXPECT_EQ(RunQuery(65, {"7", "22"}).Values.size(), 1);
    // Id 7 is stored, but not together with type 16, so nothing is found.
    EXPECT_TRUE(RunQuery(65, {"7", "16"}).Values.isEmpty());

    // A customer and a document data object of the same id keep their parties apart.
    const TBasicDataObject& ofCustomer = AddStored(116, {{2607, u"5"_s}, {2608, u"16"_s}});
    const TBasicDataObject& ofDocument = AddStored(116, {{2607, u"5"_s}, {2608, u"20"_s}});
    EXPECT_EQ(RunQuery(121, {"5", "16"}).Values, Ids({&ofCustomer}));
    EXPECT_EQ(RunQuery(121, {"5", "20"}).Values, Ids({&ofDocument}));
}

TEST(ChildIdLists, AProductsMeansOfTransportAreFound)
{
    QueryStorage();
    const TBasicDataObject& car = AddStored(121, {{2732, u"4"_s}});
    AddStored(121, {{2732, u"6"_s}});
    const TQueryRequest result = RunQuery(129, {"4"});
    EXPECT_EQ(result.Aliases, QByteArrayList({""}));
    EXPECT_EQ(result.Values, Ids({&car}));
}
