/*
 * Checks how objects are made by type number and how version names are matched, through free
 * functions that hand the question to one default factory. The registered factories are state
 * shared by the whole process, so each test first resets them or installs the test factory.
 */
#include "Dictionaries.h"
#include "ObjectFactory.h"
#include "SystemObjects.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

namespace {

// Knows type 11 too, to show that the core's own classes win.
class OtherFactory : public TDataObjectFactory
{
public:
    std::unique_ptr<TBasicDataObject> CreateObject(int objectType, bool) override
    {
        // For type 11 this gives another class than the TMemoDictItem the test expects, so the
        // cast there tells who made the object.
        return objectType == 11 || objectType == 1 ? std::make_unique<TSystemUserBase>() : nullptr;
    }
    bool CompareVersions(const QByteArray& p, const QByteArray&) override { return p != "TMP"; }
    bool IsKnownVersion(const QByteArray&) override { return false; }
};

} // namespace

TEST(ObjectFactory, TheFirstRegisteredIsTheDefaultUntilSwitched)
{
    ResetDataObjectFactoriesForTest();
    EXPECT_EQ(CreateDataObject(kItemType), nullptr);
    EXPECT_TRUE(IsPropertyInVersion("X", "Y"));
    EXPECT_FALSE(IsKnownDataVersion("TS100VAR20"));

    // Registration takes bare addresses; static storage keeps them valid after the test body ends.
    static OtherFactory other;
    static TestFactory test;
    EXPECT_TRUE(RegisterDataObjectFactory(&other));
    EXPECT_TRUE(RegisterDataObjectFactory(&test));
    EXPECT_FALSE(RegisterDataObjectFactory(&other));
    EXPECT_EQ(DefaultDataObjectFactory(), &other);
    EXPECT_EQ(CreateDataObject(kItemType), nullptr); // only the default is asked
    EXPECT_NE(dynamic_cast<TMemoDictItem*>(CreateDataObject(11).get()), nullptr);
    EXPECT_NE(dynamic_cast<TSystemUserBase*>(CreateDataObject(1).get()), nullptr);

    EXPECT_TRUE(SetDefaultDataObjectFactory(&test));
    // Never registered, so it is refused as default and the previous choice stays.
    static OtherFactory stranger;
    EXPECT_FALSE(SetDefaultDataObjectFactory(&stranger));
    EXPECT_EQ(DefaultDataObjectFactory(), &test);
    EXPECT_NE(CreateDataObject(kItemType), nullptr);
    // The other factory knows type 1 and is still registered, yet it is not asked as a fallback.
    EXPECT_EQ(CreateDataObject(1), nullptr);
    EXPECT_EQ(CreateDataObject(7), nullptr);
}

TEST(ObjectFactory, BareObjectsComeWithoutSubObjects)
{
    UseTestFactory();
    auto full = CreateDataObject(kOrderType, false);
    auto bare = CreateDataObject(kOrderType, true);
    EXPECT_EQ(full->GetChildCount(), 2);
    EXPECT_EQ(bare->GetChildCount(), 0);
    auto session = CreateDataObject(8, true);
    ASSERT_NE(dynamic_cast<TSystemSession*>(session.get()), nullptr);
    EXPECT_EQ(session->Owner(), nullptr);
    EXPECT_FALSE(session->Referential());
}

TEST(ObjectFactory, VersionRules)
{
    // The first argument is the property's version, the second the data's. A property fits data of
    // its own or a later listed version: TS100VAR20 is in TS300VAR22 data, not the reverse.
    UseTestFactory();
    EXPECT_FALSE(IsPropertyInVersion("TMP", ""));
    EXPECT_FALSE(IsPropertyInVersion("TMP", "TS300VAR22"));
    EXPECT_TRUE(IsPropertyInVersion("", "TS100VAR20"));
    EXPECT_TRUE(IsPropertyInVersion("", ""));
    EXPECT_FALSE(IsPropertyInVersion("TS300VAR22", "TS100VAR20"));
    EXPECT_TRUE(IsPropertyInVersion("TS100VAR20", "TS300VAR22"));
    EXPECT_FALSE(IsPropertyInVersion("TS100VAR20", "")); // unlisted data: only unsigned props
    EXPECT_TRUE(IsKnownDataVersion("TS200VAR21"));
    EXPECT_FALSE(IsKnownDataVersion("TS200VAR21_BCK"));
}
