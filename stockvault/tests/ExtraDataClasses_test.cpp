// The classes that only the sales-and-warehouse library reads: defaults, versions, child lists,
// and the column order of customers and products.
#include "ExtraDataClasses.h"
#include "WmDataObjectFactory.h"

#include "ObjectFactory.h"
#include "ObjectList.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(ExtraDataClasses, FactoryMakesTheLibrarysClasses)
{
    TWmDataObjectFactory& factory = *WmDataObjectFactory();
    struct Case
    {
        int Type;
        bool Own;
    } const cases[] = {{1, true},  {5, true},  {16, true}, {17, true},
                       {88, true}, {89, true}, {28, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Type);
        // The system path is asked first, and its first object serves only as a probe that is
        // dropped at once; a second call makes the one to test. Where it answers null, as the
        // customer type should, CreateObject takes over.
        const auto object = factory.CreateSystemObject(c.Type, false)
                                ? factory.CreateSystemObject(c.Type, false)
                                : factory.CreateObject(c.Type, false);
        ASSERT_TRUE(object);
        EXPECT_EQ(object->ObjectType(), c.Type);
    }
    // The temporary object dies with the statement, so the cast result is only tested for null and
    // never kept.
    EXPECT_TRUE(dynamic_cast<TSystemUser*>(factory.CreateSystemObject(1, false).get()));
    EXPECT_TRUE(dynamic_cast<TWmCustomer*>(factory.CreateObject(16, false).get()));
    // An unknown type gives a null pointer, not an exception.
    EXPECT_FALSE(factory.CreateObject(9999, false));
}

TEST(ExtraDataClasses, SystemUserDefaultsAndLanguageVersions)
{
    const TSystemUser user;
    EXPECT_EQ(user.P5.GetValue(), 2u);
    EXPECT_EQ(user.P1961.GetValue(), 2u);
    EXPECT_EQ(user.P1962.GetValue(), 63u);
    EXPECT_EQ(user.P1963.GetValue(), 7999u);
    ASSERT_TRUE(user.Translations());
    EXPECT_EQ(user.Translations()->GetCount(), 0);
    // The list points back to the object that holds it, so it must belong to this very user.
    EXPECT_EQ(user.Translations()->Owner(), &user);
    // A bare object is made without its child list, unlike the default one above with its empty
    // list.
    EXPECT_FALSE(TSystemUser(nullptr, 0, true).Translations());

    EXPECT_TRUE(TSystemSettings().Translations());
    EXPECT_FALSE(TSystemSettings(true).Translations());
    EXPECT_EQ(TDocumentTranslation().P1982.GetValue(), -1);
}

template <class T> std::unique_ptr<T> With(unsigned column, const QString& text)
{
    // T must have the column, since the property found is used at once. The value goes in as text,
    // whatever the property's own type.
    auto object = std::make_unique<T>();
    object->FindProperty(column)->SetAsString(text);
    return object;
}

TEST(ColumnOrder, CustomersAndProducts)
{
    // Sign is the expected order of First against Second. In column 424 an empty text comes after
    // a filled one; column 432 disregards hyphens, so 850-101-12345 equals 85010112345.
    struct Case
    {
        unsigned Column;
        QString First, Second;
        int Sign;
    } const cases[] = {
        {422, u"Łukasz"_s, u"Mateusz"_s, -1}, // Polish letters in their place
        {422, u"abc"_s, u"Abc"_s, -1},        // case counts
        {424, u"PL 526-025-02-74"_s, u"5260250274"_s, 1},
        {424, u""_s, u"123"_s, 1},
        {424, u""_s, u""_s, 0},
        {432, u"850-101-12345"_s, u"85010112345"_s, 0},
        {432, u"1"_s, u"2"_s, -1},
        {423, u"a"_s, u"b"_s, 0}, // other columns do not order
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Column);
        SCOPED_TRACE(c.First.toStdString());
        const auto a = With<TWmCustomer>(c.Column, c.First);
        const auto b = With<TWmCustomer>(c.Column, c.Second);
        const int result = a->CompareInColumn(*b, &c.Column);
        // Only the sign of a comparison counts, so a result of 5 or 1 becomes 1 before the check.
        EXPECT_EQ(result < 0 ? -1 : result > 0 ? 1 : 0, c.Sign);
    }
    // The comparison takes the column by address, hence named variables. Products order by 462 and
    // 472, while 463 gives 0 even for different texts.
    const unsigned name = 462, fiscal = 472, other = 463;
    EXPECT_LT(
        With<TWmProduct>(462, u"Ćma"_s)->CompareInColumn(*With<TWmProduct>(462, u"Dąb"_s), &name),
        0);
    EXPECT_GT(
        With<TWmProduct>(472, u"b"_s)->CompareInColumn(*With<TWmProduct>(472, u"a"_s), &fiscal), 0);
    EXPECT_EQ(
        With<TWmProduct>(463, u"b"_s)->CompareInColumn(*With<TWmProduct>(463, u"a"_s), &other), 0);
    // A product against a customer: no order.
    EXPECT_EQ(TWmCustomer().CompareInColumn(TWmProduct(), &name), 0);
}

} // namespace
