// The settings' template lists: numbered keys, lead keys, checks after loading, look-ups.
#include "SettingsTestSupport.h"
#include "TemplateLists.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(TemplateLists, EmptyListLeavesNoSectionAndGapsEndTheList)
{
    // The old Number0 must vanish with its section, or the next load would bring back an item the
    // list no longer has.
    TDBSafeMemIniFile ini = IniOf(u"[L]\nNumber0=stary\n[X]\na=1"_s);
    TBankAccountTemplates empty;
    empty.WriteToIni(ini, u"L"_s);
    EXPECT_EQ(ini.ReadSections(), QStringList{u"X"_s});

    TThirdPartyTemplates parties;
    // Loading counts up from 0 and stops at the first missing lead key, so without Name1 the entry
    // C is not read.
    parties.LoadFromIni(IniOf(u"[L]\nName0=A\nName2=C"_s), u"L"_s);
    EXPECT_EQ(parties.GetItemCount(), 1);
    EXPECT_EQ(parties.GetItems(1), nullptr);
    EXPECT_EQ(parties.GetItems(-1), nullptr);

    TKsefAdditionalDescriptionTemplates descriptions;
    // Name is not the lead key of this list, so these entries count for nothing;
    // KsefDescriptionDefaultIsAnyNonZero loads an item by Key0.
    descriptions.LoadFromIni(IniOf(u"[L]\nName0=a\nName1=b"_s), u"L"_s);
    EXPECT_EQ(descriptions.GetItemCount(), 0);
}

TEST(TemplateLists, TwelveItemsRoundTripInOrder)
{
    // Twelve items take the index to two digits, where an ordering by key text would put Name10
    // before Name2. The roles run from 1 to 12, the highest that ThirdPartyChecks accepts.
    TThirdPartyTemplates list;
    for (int i = 0; i < 12; ++i) {
        TThirdPartyTemplate* p = list.AddItem();
        p->Name = u"Strona "_s + QString::number(i);
        p->Address = u"ul. Długa 1\r\n00-001 \"Warszawa\""_s;
        p->Share = i / 12.0;
        p->Role = i + 1;
        p->Use = i % 2 == 0;
    }
    TDBSafeMemIniFile ini;
    list.WriteToIni(ini, u"L"_s);
    EXPECT_TRUE(ini.ValueExists(u"L"_s, u"Name11"_s));
    // The address has spaces, but its stored form must hold none; the comparison after loading
    // shows that they come back.
    EXPECT_FALSE(ini.ReadString(u"L"_s, u"Address3"_s, {}).contains(u' '));

    TThirdPartyTemplates back;
    back.LoadFromIni(ini, u"L"_s);
    ASSERT_EQ(back.GetItemCount(), 12);
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(back.GetItems(i)->Name, list.GetItems(i)->Name);
        EXPECT_EQ(back.GetItems(i)->Address, list.GetItems(i)->Address);
        EXPECT_NEAR(back.GetItems(i)->Share, list.GetItems(i)->Share, 1e-15); // 15 digits
        EXPECT_EQ(back.GetItems(i)->Role, i + 1);
        EXPECT_EQ(back.GetItems(i)->Use, i % 2 == 0);
    }
}

struct CheckCase
{
    const char* Name;
    // Appended after Name0=x, the lead key without which no item would be loaded.
    QString Keys; // of item 0
    std::int32_t Role, Country, NipType;
    double Share;
    bool Use, Print;
};

class ThirdPartyChecks : public testing::TestWithParam<CheckCase>
{
};

TEST_P(ThirdPartyChecks, ValuesOutsideTheirRangeAreReplaced)
{
    const CheckCase& c = GetParam();
    TThirdPartyTemplates list;
    list.LoadFromIni(IniOf(u"[L]\nName0=x\n"_s + c.Keys), u"L"_s);
    ASSERT_EQ(list.GetItemCount(), 1);
    const TThirdPartyTemplate& p = *list.GetItems(0);
    EXPECT_EQ(p.Role, c.Role);
    EXPECT_EQ(p.Country, c.Country);
    EXPECT_EQ(p.NipType, c.NipType);
    EXPECT_DOUBLE_EQ(p.Share, c.Share);
    EXPECT_EQ(p.Use, c.Use);
    EXPECT_EQ(p.Print, c.Print);
}

// A missing key and a bad value can differ: NipType is 1 when absent but 0 when given as 2. Role
// ends at 12 and Country at 243, and anything outside becomes 0. Hexadecimal text is read as a
// number first, so 0x1F is 31 and too high for a role, while 0xA is country 10. An unreadable
// Share gives 0.0, not the 1.0 of a missing key, whereas an unreadable Use keeps its default of
// true.
INSTANTIATE_TEST_SUITE_P(
    Cases, ThirdPartyChecks,
    testing::Values(
        CheckCase{"OnlyName", u""_s, 0, 0, 1, 1.0, true, false},
        CheckCase{"InRange", u"Role0=12\nCountry0=243\nShare0=0"_s, 12, 243, 1, 0.0, true, false},
        CheckCase{"OutOfRange", u"Role0=13\nCountry0=244\nNipType0=2\nShare0=1.5"_s, 0, 0, 0, 1.0,
                  true, false},
        CheckCase{"Negative", u"Country0=-1\nNipType0=0\nShare0=-0.1"_s, 0, 0, 0, 1.0, true, false},
        CheckCase{"Hexadecimal", u"Role0=0x1F\nCountry0=0xA"_s, 0, 10, 1, 1.0, true, false},
        CheckCase{"Words", u"Use0=tak\nPrint0=5\nShare0=pół"_s, 0, 0, 1, 0.0, true, true}),
    [](const auto& c) { return std::string(c.param.Name); });

TEST(TemplateLists, AuthorizedPartiesAndBankAccounts)
{
    TAuthorizedPartyTemplates parties;
    // Roles end at 3 here, not at 12 as for third parties, so 4 falls back to 0.
    parties.LoadFromIni(IniOf(u"[L]\nName0=\nRole0=4\nName1=B\nRole1=3\nCountry1=243"_s), u"L"_s);
    ASSERT_EQ(parties.GetItemCount(), 2);
    EXPECT_TRUE(parties.GetItems(0)->Name.isEmpty()); // the lead key's presence counts
    EXPECT_EQ(parties.GetItems(0)->Role, 0);
    EXPECT_EQ(parties.GetItems(1)->Role, 3);

    TBankAccountTemplates accounts;
    accounts.LoadFromIni(
        IniOf(u"[L]\nNumber0=11\nNumber1=22\nDefault1=1\nNumber2=33\nDefault2=1"_s), u"L"_s);
    EXPECT_FALSE(accounts.GetItems(0)->Default);
    EXPECT_TRUE(accounts.GetItems(0)->Render);
    EXPECT_TRUE(accounts.GetItems(0)->Ksef);
    // With two accounts marked as default the first one wins, while GetDefaultCount reports both.
    EXPECT_EQ(accounts.FindDefault(), accounts.GetItems(1));
    EXPECT_EQ(accounts.GetDefaultCount(), 2);
}

TEST(TemplateLists, CustomFieldsCheckLanguageAndPosition)
{
    struct Case
    {
        QString Stored;
        std::uint32_t Language;
    };
    // The accepted codes are no plain range: 3 and 6 are turned into 65535 although 0, 5 and 33
    // pass.
    for (const Case& c :
         {Case{u"3"_s, 65535}, Case{u"6"_s, 65535}, Case{u"0"_s, 0}, Case{u"5"_s, 5},
          Case{u"33"_s, 33}, Case{u"34"_s, 65535}, Case{u"65535"_s, 65535}}) {
        SCOPED_TRACE(c.Stored.toStdString());
        TCustomFieldTemplates list;
        list.LoadFromIni(IniOf(u"[L]\nName0=a\nLanguage0="_s + c.Stored), u"L"_s);
        EXPECT_EQ(list.GetItems(0)->Language, c.Language);
    }
    TCustomFieldTemplates list;
    list.LoadFromIni(IniOf(u"[L]\nName0=a\nPosition0=0\nName1=b\nPosition1=1\nCategory1=-1\n"
                           "Name2=c\nPosition2=-1"_s),
                     u"L"_s);
    ASSERT_EQ(list.GetItemCount(), 3);
    // Position 0 and position -1 both become 2, while 1 is kept.
    EXPECT_EQ(list.GetItems(0)->Position, 2u);
    EXPECT_EQ(list.GetItems(1)->Position, 1u);
    // The category is unsigned in memory but signed in the file: -1 loads as 4294967295, which is
    // 2^32 - 1, and is written back as -1.
    EXPECT_EQ(list.GetItems(1)->Category, 4294967295u);
    EXPECT_TRUE(list.GetItems(1)->Value.isEmpty());
    EXPECT_EQ(list.GetItems(2)->Position, 2u);
    TDBSafeMemIniFile ini;
    list.WriteToIni(ini, u"L"_s);
    EXPECT_EQ(ini.ReadString(u"L"_s, u"Category1"_s, {}), u"-1"_s);
}

TEST(TemplateLists, KsefDescriptionDefaultIsAnyNonZero)
{
    TKsefAdditionalDescriptionTemplates list;
    list.LoadFromIni(IniOf(u"[L]\nKey0=\nDefault0=5"_s), u"L"_s);
    ASSERT_EQ(list.GetItemCount(), 1);
    EXPECT_TRUE(list.GetItems(0)->Default);
    EXPECT_EQ(list.GetItems(0)->KsefInvoiceType, 0u);
    TDBSafeMemIniFile ini;
    list.WriteToIni(ini, u"L"_s);
    // Any non-zero number loads as true and is saved as 1, so the stored 5 is not preserved.
    EXPECT_EQ(ini.ReadString(u"L"_s, u"Default0"_s, {}), u"1"_s);
}

TEST(DefaultRemarks, LeadKeyLookUpsAndCopy)
{
    TDefaultRemarks remarks;
    remarks.LoadFromIni(IniOf(u"[L]\nValue0=a\nValue1=b\nDocumentType1=1"_s), u"L"_s);
    EXPECT_EQ(remarks.GetItemCount(), 0); // no DocumentType0
    remarks.LoadFromIni(IniOf(u"[L]\nDocumentType0=1\nValue1=drugi\nDocumentType1=1\n"
                              "DocumentType2=0"_s),
                        u"L"_s);
    ASSERT_EQ(remarks.GetItemCount(), 3);
    EXPECT_TRUE(remarks.GetItems(0)->Value.isEmpty());
    // The first item of the type answers even when its value is empty; the second item's text is
    // not used instead.
    EXPECT_EQ(remarks.FindValueByDocumentType(1), u""_s);
    EXPECT_EQ(remarks.FindItemByDocumentType(0), remarks.GetItems(2));
    // Adding a type already present replaces the value of its first item. The list thus stays at
    // three here, and the two calls with type 4 below add one item together, making four.
    remarks.AddItem(1, u"nowy"_s);
    EXPECT_EQ(remarks.GetItems(0)->Value, u"nowy"_s);
    EXPECT_EQ(remarks.GetItems(1)->Value, u"drugi"_s);
    remarks.AddItem(4, u"  Uwagi\r\n\"ważne\"  "_s);
    remarks.AddItem(4, u"  Uwagi\r\n\"ważne\"  "_s);
    EXPECT_EQ(remarks.GetItemCount(), 4);

    TDBSafeMemIniFile ini;
    remarks.WriteToIni(ini, u"L"_s);
    TDefaultRemarks back;
    back.LoadFromIni(ini, u"L"_s);
    EXPECT_EQ(back.FindValueByDocumentType(4), u"  Uwagi\r\n\"ważne\"  "_s);

    TDefaultRemarks copy;
    // The five blank items must be dropped by Copy: the expected count is 4, not 9.
    for (int i = 0; i < 5; ++i)
        copy.AddItem();
    copy.Copy(back);
    ASSERT_EQ(copy.GetItemCount(), 4);
    // Changing the copy must leave the source alone, so the items themselves are duplicated.
    copy.GetItems(0)->Value = u"zmiana"_s;
    EXPECT_EQ(back.GetItems(0)->Value, u"nowy"_s);
}

} // namespace
