/*
 * Checks how taxpayer records and lists of them are read from JSON and written back as lines of
 * text. Single fields are tested with small literals, the exact output with a fresh record, and
 * the rest by writing a filled list, parsing the joined lines and comparing. Reading is lenient: a
 * missing or mistyped value becomes a default instead of an error.
 */
#include "VatRegisterEntities.h"

#include "DateTime.h"
#include "JsonUtils.h"

#include <gtest/gtest.h>

using namespace Vatregisterclient;
using namespace Qt::StringLiterals;

namespace {

// Hands the new reference from json_loads to a JsonHandle. A syntax error gives null and is
// reported with Jansson's message; EXPECT is used because ASSERT cannot return from a function
// with a result.
JsonHandle Parse(const char* text)
{
    json_error_t error;
    JsonHandle value(json_loads(text, 0, &error));
    EXPECT_TRUE(value) << error.text;
    return value;
}

// CR LF is white space in JSON, so the joined lines parse as one document.
QByteArray Joined(const QByteArrayList& lines)
{
    return lines.join("\r\n");
}

} // namespace

// "Czynny" gives 0 and "Zwolniony" 1 in any case. Everything else gives 2, including a trailing
// space, a missing member and a number.
TEST(VatRegisterEntityTest, StatusTextsReadCaselessAndExactly)
{
    const struct
    {
        const char* json;
        std::int32_t status;
    } cases[] = {
        {R"({"statusVat": "Czynny"})", 0},
        {R"({"statusVat": "ZWOLNIONY"})", 1},
        {R"({"statusVat": "Niezarejestrowany"})", 2},
        {R"({"statusVat": "czynny "})", 2},
        {R"({})", 2},
        {R"({"statusVat": 0})", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        TVatRegisterEntity entity;
        // The temporary handle lives until the end of this statement, so the borrowed pointer is
        // valid throughout the load.
        entity.LoadFromJson(Parse(c.json).get());
        EXPECT_EQ(entity.StatusVat, c.status);
    }
}

TEST(VatRegisterEntityTest, DatesAndFlagsReadAsTheServiceWritesThem)
{
    // A time after the date is ignored, while a shortened or impossible date gives 0. The flag is
    // true only for a JSON true, not for the string "true".
    const struct
    {
        const char* json;
        TDateTime date;
        bool virtualAccounts;
    } cases[] = {
        {R"({"registrationLegalDate": "2019-05-10", "hasVirtualAccounts": true})",
         EncodeDate(2019, 5, 10), true},
        {R"({"registrationLegalDate": "2019-05-10T00:00:00", "hasVirtualAccounts": "true"})",
         EncodeDate(2019, 5, 10), false},
        {R"({"registrationLegalDate": "2019"})", 0, false},
        {R"({"registrationLegalDate": null})", 0, false},
        {R"({"registrationLegalDate": "2019-02-30"})", 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        TVatRegisterEntity entity;
        entity.LoadFromJson(Parse(c.json).get());
        EXPECT_EQ(entity.RegistrationLegalDate, c.date);
        EXPECT_EQ(entity.HasVirtualAccounts, c.virtualAccounts);
    }
}

// Loading the same JSON twice must not double the lists. Selected is not part of the JSON and has
// to survive.
TEST(VatRegisterEntityTest, ReloadingReplacesListsAndKeepsSelection)
{
    const JsonHandle json = Parse(R"({"name": "Łąka", "representatives": [{"firstName": "Jan"}, 7],
        "accountNumbers": ["1", 2, "3"], "partners": {"firstName": "no array"}})");
    TVatRegisterEntity entity;
    entity.Selected = true;
    entity.LoadFromJson(json.get());
    entity.LoadFromJson(json.get());
    EXPECT_EQ(entity.Name, u"Łąka"_s);
    // An array element of the wrong type still takes a place, with empty fields, so the count
    // matches the JSON: 7 becomes an empty person and 2 an empty account number. A value that is
    // no array, as for partners, gives an empty list.
    ASSERT_EQ(entity.Representatives->GetCount(), 2);
    EXPECT_EQ(entity.Representatives->GetItem(0)->FirstName, u"Jan"_s);
    EXPECT_TRUE(entity.Representatives->GetItem(1)->FirstName.isEmpty());
    EXPECT_EQ(entity.Partners->GetCount(), 0);
    ASSERT_EQ(entity.AccountNumbers->GetCount(), 3);
    EXPECT_TRUE(entity.AccountNumbers->GetItem(1)->Number.isEmpty());
    EXPECT_TRUE(entity.Selected);

    // Members missing from the new JSON empty their lists; nothing of the earlier load remains.
    entity.LoadFromJson(Parse(R"({"name": "Bez kont"})").get());
    EXPECT_EQ(entity.AccountNumbers->GetCount(), 0);
    EXPECT_EQ(entity.Representatives->GetCount(), 0);
}

// Pins the output line by line. Empty texts and zero dates become null, and the default status is
// written in lower case. A list is followed by its comma on a separate line, and an empty
// accountNumbers takes one line where the other empty lists take two.
TEST(VatRegisterEntityTest, FreshTaxpayerWritesTheGoldenLines)
{
    QByteArrayList lines;
    TVatRegisterEntity().SaveToJson(lines);
    const QByteArrayList expected{
        "{",
        "\"name\": null,",
        "\"nip\": null,",
        "\"statusVat\": \"niezarejestrowany\",",
        "\"regon\": null,",
        "\"pesel\": null,",
        "\"krs\": null,",
        "\"residenceAddress\": null,",
        "\"workingAddress\": null,",
        "\"representatives\": ",
        "[",
        "]",
        ",",
        "\"authorizedClerks\": ",
        "[",
        "]",
        ",",
        "\"partners\": ",
        "[",
        "]",
        ",",
        "\"registrationLegalDate\": null,",
        "\"registrationDenialDate\": null,",
        "\"registrationDenialBasis\": null,",
        "\"restorationDate\": null,",
        "\"restorationBasis\": null,",
        "\"removalDate\": null,",
        "\"removalBasis\": null,",
        "\"accountNumbers\": ",
        "[]",
        ",",
        "\"hasVirtualAccounts\": false",
        "}",
    };
    EXPECT_EQ(lines, expected);
}

TEST(VatRegisterEntityTest, WrittenTaxpayersReadBackUnchanged)
{
    TVatRegisterEntitiesList list;
    // This reference is still read after the second AddNew below, so growing the list must not
    // move its items.
    TVatRegisterEntity& first = *list.AddNew();
    first.Name = u"Zakład \"Łąka\" C:\\dane\r\n\t& <syn>"_s;
    first.Nip = u"5260250274"_s;
    first.StatusVat = 1;
    first.RegistrationLegalDate = EncodeDate(2019, 5, 10);
    first.RemovalBasis = u"Art. 96 ust. 9"_s;
    first.HasVirtualAccounts = true;
    const JsonHandle people =
        Parse(R"([{"firstName": "Jan", "lastName": "Nowak\\"}, {"companyName": "Spółka"}])");
    first.Partners->LoadFromJson(people.get());
    first.AccountNumbers->LoadFromJson(Parse(R"(["11", ""])").get());
    list.AddNew()->Name = u"Drugi"_s;

    QByteArrayList lines;
    list.SaveToJson(lines);
    // The search matches whole entries, so it finds a line that is just a closing brace. The comma
    // between two objects must be an entry of its own.
    const int between = int(lines.indexOf("}", 0));
    EXPECT_EQ(lines.mid(between, 3), (QByteArrayList{"}", ",", "{"}));

    TVatRegisterEntitiesList back;
    const JsonHandle json = Parse(Joined(lines).constData());
    back.LoadFromJson(json.get(), false);
    ASSERT_EQ(back.GetCount(), 2);
    const TVatRegisterEntity& copy = *back.GetItem(0);
    EXPECT_EQ(copy.Name, first.Name);
    EXPECT_EQ(copy.StatusVat, 1);
    EXPECT_EQ(copy.RegistrationLegalDate, first.RegistrationLegalDate);
    EXPECT_EQ(copy.RemovalBasis, first.RemovalBasis);
    EXPECT_TRUE(copy.HasVirtualAccounts);
    ASSERT_EQ(copy.Partners->GetCount(), 2);
    EXPECT_EQ(copy.Partners->GetItem(0)->LastName, u"Nowak\\"_s);
    EXPECT_EQ(copy.Partners->GetItem(1)->CompanyName, u"Spółka"_s);
    ASSERT_EQ(copy.AccountNumbers->GetCount(), 2);
    EXPECT_TRUE(copy.AccountNumbers->GetItem(1)->Number.isEmpty());
    EXPECT_EQ(back.GetItem(1)->Name, u"Drugi"_s);

    // The second argument chooses between appending and replacing: true takes the list from two
    // items to three, and false then leaves only the newly loaded one.
    back.LoadFromJson(Parse(R"([{"name": "Trzeci"}])").get(), true);
    ASSERT_EQ(back.GetCount(), 3);
    EXPECT_EQ(back.GetItem(2)->Name, u"Trzeci"_s);
    back.LoadFromJson(Parse(R"([{"name": "Jedyny"}])").get(), false);
    ASSERT_EQ(back.GetCount(), 1);
    EXPECT_EQ(back.GetItem(0)->Name, u"Jedyny"_s);
}
