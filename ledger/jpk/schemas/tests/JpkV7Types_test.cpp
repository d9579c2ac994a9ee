// The simple types of the three JPK_V7 schema versions: what each accepts, corrects and
// reports, their item lists and classes, and their agreement with the official schemas.
#include "EdOracle.h"
#include "JpkV7Support.h"
#include "Jpkv7_v1_0.h"
#include "Jpkv7_v2_0.h"
#include "Jpkv7_v3_0.h"

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

// These checks run at compile time, so a binding whose type derives from another base stops the
// build before any test runs. The base decides which inherited limits a type starts from, and the
// three versions draw on three different definition namespaces: v6_0E, v8_0E and v12_0E.
static_assert(std::is_base_of_v<eDElem_v6_0E::TeDNaturalny, JpkV7_v1_0::TJpkV7_NaturalnyJPK>);
static_assert(std::is_base_of_v<eDElem_v8_0E::TeDNaturalny, JpkV7_v2_0::TJpkV7_NaturalnyJPK>);
static_assert(std::is_base_of_v<eDStruct_v12_0E::TeDNaturalny, JpkV7_v3_0::TJpkV7_NaturalnyJPK>);
static_assert(std::is_base_of_v<TXsdGYear, JpkV7_v1_0::TJpkV7_Rok>);
static_assert(std::is_base_of_v<eDElem_v8_0E::TeDRok, JpkV7_v2_0::TJpkV7_Rok>);
static_assert(std::is_base_of_v<eDStruct_v12_0E::TeDKwota2Nieujemna,
                                JpkV7_v3_0::TJpkV7_Kwota2NieujemnaPouczenia>);
// Within version 2 the JPK country type builds on the wider one. The list test below shows the
// same relation in numbers: type 321 has 255 items and type 322 has 254, the difference being GR.
static_assert(std::is_base_of_v<JpkV7_v2_0::TJpkV7_KodKraju, JpkV7_v2_0::TJpkV7_KodKrajuJPK>);
static_assert(std::is_base_of_v<eDKodyKraj_v13_0E::TeDKodKraju, JpkV7_v3_0::TJpkV7_KodKraju>);
// The amount types of versions 2 and 3 must stay two distinct classes. Turning one into an alias
// of the other would make is_same_v true and break the build here.
static_assert(!std::is_same_v<JpkV7_v2_0::TJpkV7_Kwotowy, JpkV7_v3_0::TJpkV7_Kwotowy>);

// Keeps a silent correction apart from a report. A text that is cut or rounded without a word must
// not pass for one that was stored unchanged.
enum class Verdict
{
    Accepted,  // stored as given, nothing reported
    Corrected, // stored as Stored, nothing reported
    Reported   // at least one report
};

// One text tried against one type of one version. Rows are filled by position, so a row that sets
// Official must first give Stored, which is why many rows carry an empty pair of braces before
// false.
struct TypeCase
{
    JpkV7Schema Schema;
    // The number handed to the binding's NewValue. The same id can have other limits in another
    // version: for 325, "21" is accepted in V1 but reported in V2, where "22" is accepted.
    int Id;
    QString Text;
    Verdict Expected;
    // Read for Corrected rows alone. An Accepted row is compared with Text itself, and a Reported
    // row makes no claim about what the value holds afterwards.
    QString Stored = {};
    // The official schema gives the same verdict. Not at the bounds of TDataCzas, which carry a
    // zone that the written text does not (the schema's comparison there is indeterminate), nor
    // past the base's last date, which the schema keeps and these types no longer check.
    bool Official = true;
};

// Builds the long texts for the length limits. The table below calls it while it is being
// initialised, so it has to be declared first.
QString Repeat(char c, int n)
{
    return QString(n, QLatin1Char(c));
}

// Most rows sit in pairs on either side of a limit. For type 310 in V1, 2006-01-01 and 2030-01-01
// pass while 2005-12-31 and 2030-01-02 are reported, so both ends are inclusive. Excess length is
// cut, not reported: 257 letters in type 315 become 256. Type 313 rounds 12.346 to 12.35, and type
// 328 turns both "0" and "2" into "1". When a limit changes, change the rows on both sides of it.
const TypeCase kTypeCases[] = {
    {JpkV7Schema::V1, 310, u"2006-01-01"_s, Verdict::Accepted},
    {JpkV7Schema::V1, 310, u"2030-01-01"_s, Verdict::Accepted},
    {JpkV7Schema::V1, 310, u"2005-12-31"_s, Verdict::Reported},
    {JpkV7Schema::V1, 310, u"2030-01-02"_s, Verdict::Reported},
    {JpkV7Schema::V1, 309, u"2020-06-30T23:59:59"_s, Verdict::Reported, {}, false},
    {JpkV7Schema::V1, 309, u"2020-07-01T00:00:00"_s, Verdict::Accepted, {}, false},
    {JpkV7Schema::V1, 309, u"2030-12-31T23:59:59"_s, Verdict::Accepted, {}, false},
    {JpkV7Schema::V1, 312, u"2019"_s, Verdict::Reported},
    {JpkV7Schema::V1, 312, u"2031"_s, Verdict::Reported},
    {JpkV7Schema::V1, 312, u"2020"_s, Verdict::Accepted},
    {JpkV7Schema::V1, 312, u"2030"_s, Verdict::Accepted},
    {JpkV7Schema::V1, 296, u"0"_s, Verdict::Reported},
    {JpkV7Schema::V1, 296, u"1"_s, Verdict::Accepted},
    {JpkV7Schema::V1, 296, u"123456789012345"_s, Verdict::Reported},
    {JpkV7Schema::V1, 327, u"0"_s, Verdict::Accepted},
    {JpkV7Schema::V1, 327, u"-99999999999999"_s, Verdict::Accepted},
    {JpkV7Schema::V1, 327, u"1"_s, Verdict::Reported},
    {JpkV7Schema::V1, 328, u"0"_s, Verdict::Corrected, u"1"_s},
    {JpkV7Schema::V1, 328, u"2"_s, Verdict::Corrected, u"1"_s},
    {JpkV7Schema::V1, 315, Repeat('a', 256), Verdict::Accepted},
    {JpkV7Schema::V1, 315, Repeat('a', 257), Verdict::Corrected, Repeat('a', 256)},
    {JpkV7Schema::V1, 315, u""_s, Verdict::Reported},
    {JpkV7Schema::V1, 320, Repeat('1', 17), Verdict::Corrected, Repeat('1', 16)},
    {JpkV7Schema::V1, 318, u"a@b"_s, Verdict::Accepted},
    {JpkV7Schema::V1, 318, u"ab"_s, Verdict::Reported},
    {JpkV7Schema::V1, 318, u"abc"_s, Verdict::Reported},
    {JpkV7Schema::V1, 325, u"21"_s, Verdict::Accepted},
    {JpkV7Schema::V1, 325, u"15"_s, Verdict::Reported},
    {JpkV7Schema::V1, 326, u"15"_s, Verdict::Accepted},
    {JpkV7Schema::V1, 308, u"JPK_VAT"_s, Verdict::Accepted},
    {JpkV7Schema::V1, 308, u"JPK_V7"_s, Verdict::Reported},
    {JpkV7Schema::V1, 323, u"VAT-7"_s, Verdict::Accepted},
    {JpkV7Schema::V1, 324, u"VAT-7K"_s, Verdict::Accepted},
    {JpkV7Schema::V1, 324, u"VAT-7"_s, Verdict::Reported},
    {JpkV7Schema::V1, 317, u"FP"_s, Verdict::Accepted},
    {JpkV7Schema::V1, 317, u"MK"_s, Verdict::Reported},
    {JpkV7Schema::V1, 316, u"VAT_RR"_s, Verdict::Accepted},
    {JpkV7Schema::V1, 316, u"FP"_s, Verdict::Reported},
    {JpkV7Schema::V2, 310, u"2006-01-01"_s, Verdict::Accepted},
    {JpkV7Schema::V2, 310, u"2005-12-31"_s, Verdict::Reported},
    {JpkV7Schema::V2, 310, u"2031-01-01"_s, Verdict::Accepted, {}, false},
    {JpkV7Schema::V2, 329, u"2016-01-01"_s, Verdict::Accepted},
    {JpkV7Schema::V2, 329, u"2015-12-31"_s, Verdict::Reported},
    {JpkV7Schema::V2, 312, u"2022"_s, Verdict::Accepted},
    {JpkV7Schema::V2, 312, u"2021"_s, Verdict::Reported},
    {JpkV7Schema::V2, 312, u"2099"_s, Verdict::Accepted},
    {JpkV7Schema::V2, 309, u"2022-01-01T00:00:00"_s, Verdict::Accepted, {}, false},
    {JpkV7Schema::V2, 309, u"2050-12-31T23:59:59"_s, Verdict::Accepted, {}, false},
    {JpkV7Schema::V2, 309, u"2021-12-31T23:59:59"_s, Verdict::Reported, {}, false},
    {JpkV7Schema::V2, 313, u"12.346"_s, Verdict::Corrected, u"12.35"_s},
    {JpkV7Schema::V2, 313, u"-123456789012.34"_s, Verdict::Accepted},
    {JpkV7Schema::V2, 320, u""_s, Verdict::Reported},
    {JpkV7Schema::V2, 325, u"22"_s, Verdict::Accepted},
    {JpkV7Schema::V2, 325, u"21"_s, Verdict::Reported},
    {JpkV7Schema::V2, 326, u"16"_s, Verdict::Accepted},
    {JpkV7Schema::V2, 327, u"1"_s, Verdict::Reported},
    {JpkV7Schema::V2, 328, u"2"_s, Verdict::Corrected, u"1"_s},
    {JpkV7Schema::V3, 309, u"2026-02-01T00:00:00"_s, Verdict::Accepted, {}, false},
    {JpkV7Schema::V3, 309, u"2050-12-31T23:59:59"_s, Verdict::Accepted, {}, false},
    {JpkV7Schema::V3, 309, u"2026-01-31T23:59:59"_s, Verdict::Reported, {}, false},
    {JpkV7Schema::V3, 309, u"2026-06-15T12:00:00"_s, Verdict::Accepted},
    {JpkV7Schema::V2, 309, u"2021-06-15T12:00:00"_s, Verdict::Reported},
    {JpkV7Schema::V1, 309, u"2020-05-01T12:00:00"_s, Verdict::Reported},
    {JpkV7Schema::V3, 312, u"2026"_s, Verdict::Accepted},
    {JpkV7Schema::V3, 312, u"2025"_s, Verdict::Reported},
    {JpkV7Schema::V3, 312, u"2091"_s, Verdict::Accepted},
    {JpkV7Schema::V3, 310, u"2101-01-01"_s, Verdict::Accepted, {}, false},
    {JpkV7Schema::V3, 310, u"2005-12-31"_s, Verdict::Reported},
    {JpkV7Schema::V3, 329, u"2016-01-01"_s, Verdict::Accepted},
    {JpkV7Schema::V3, 325, u"23"_s, Verdict::Accepted},
    {JpkV7Schema::V3, 325, u"22"_s, Verdict::Reported},
    {JpkV7Schema::V3, 326, u"17"_s, Verdict::Accepted},
    {JpkV7Schema::V3, 326, u"16"_s, Verdict::Reported},
    {JpkV7Schema::V3, 330, Repeat('z', 512), Verdict::Accepted},
    {JpkV7Schema::V3, 330, Repeat('z', 513), Verdict::Corrected, Repeat('z', 512)},
    {JpkV7Schema::V3, 330, u""_s, Verdict::Reported},
    {JpkV7Schema::V3, 331, u""_s, Verdict::Accepted},
    {JpkV7Schema::V3, 331, u"anything at all"_s, Verdict::Accepted},
    {JpkV7Schema::V3, 331, Repeat('k', 256), Verdict::Corrected, Repeat('k', 255)},
    {JpkV7Schema::V3, 321, u"XU"_s, Verdict::Accepted},
    {JpkV7Schema::V3, 322, u"GR"_s, Verdict::Reported},
    {JpkV7Schema::V3, 322, u"EL"_s, Verdict::Accepted},
    {JpkV7Schema::V2, 321, u"XU"_s, Verdict::Reported},
    {JpkV7Schema::V1, 321, u"XI"_s, Verdict::Reported},
};

TEST(JpkV7Types, AcceptCorrectOrReportAsTheirFacetsSay)
{
    for (const TypeCase& c : kTypeCases) {
        // Names the failing row in the test output. The text is cut to 20 characters because some
        // rows hold hundreds, and it is substituted last, so nothing in it can be taken for a
        // placeholder.
        SCOPED_TRACE(QStringLiteral("version %1, type %2, \"%3\"")
                         .arg(int(c.Schema) + 1)
                         .arg(c.Id)
                         .arg(c.Text.left(20))
                         .toStdString());
        // A new binding for each row keeps the report count to that row. With a shared one, a
        // single Reported row would make the zero checks of later rows fail.
        EdBinding binding(JpkV7FactoryOf(c.Schema));
        TXsdValue* value = binding.NewValue(c.Id);
        // A fatal assertion leaves the whole test function, so when an id yields no value the
        // remaining rows are not tried either.
        ASSERT_NE(value, nullptr);
        value->SetText(c.Text);
        switch (c.Expected) {
        case Verdict::Accepted:
            EXPECT_EQ(binding.Reports, 0);
            EXPECT_EQ(value->GetText(), c.Text);
            break;
        case Verdict::Corrected:
            EXPECT_EQ(binding.Reports, 0);
            // The zero count above and this comparison belong together: the value must have
            // changed to exactly the listed text, and nobody may have been told.
            EXPECT_EQ(value->GetText(), c.Stored);
            break;
        case Verdict::Reported:
            // Asks for at least one report rather than an exact number, so a text that breaks
            // several limits at once still satisfies the row.
            EXPECT_GT(binding.Reports, 0);
            break;
        }
    }
}

// The official type of a row, where the schema names one.
struct OfficialType
{
    int Id;
    const char* Name;
};

// The lookup goes by id alone, so one name serves the id in all three versions. Ids without an
// entry, such as 312, 321 or 324, are passed over by the agreement test and are checked by the
// verdict test alone.
const OfficialType kOfficialTypes[] = {
    {296, "TNaturalnyJPK"}, {308, "TKodFormularza"},     {309, "TDataCzas"},
    {310, "TDataT"},        {313, "TKwotowy"},           {315, "TZnakowyJPK"},
    {316, "TDowoduZakupu"}, {317, "TDowoduSprzedazy"},   {318, "TAdresEmail"},
    {322, "TKodKrajuJPK"},  {323, "TKodFormularzaVAT7"}, {329, "TDataTP"},
    {330, "TZnakowy"},
};

// Where a text is stored as given, the official monthly schema of the version takes it too, and
// a text we report it refuses. Type 331 keeps no pattern (a KSeF number is taken as the ledger
// holds it), so its texts are left out.
TEST(JpkV7Types, AgreeWithTheOfficialSchemas)
{
    for (const TypeCase& c : kTypeCases) {
        // A corrected row cannot be compared: the schema judges the text as given, while the type
        // stores another one, as with 12.346 and 12.35.
        if (c.Expected == Verdict::Corrected || !c.Official)
            continue;
        const auto official = std::find_if(std::begin(kOfficialTypes), std::end(kOfficialTypes),
                                           [&](const OfficialType& t) { return t.Id == c.Id; });
        // Passing over an unlisted id raises no failure. A new row in the case table is therefore
        // compared with the schema only if its id is also listed above.
        if (official == std::end(kOfficialTypes))
            continue;
        const JpkV7FormSchema& form = JpkV7Forms(c.Schema).Monthly;
        // The two strings go into a single arg call, which fills %2 and %3 in one pass.
        SCOPED_TRACE(QStringLiteral("version %1, %2, \"%3\"")
                         .arg(int(c.Schema) + 1)
                         .arg(QString::fromLatin1(official->Name), c.Text.left(20))
                         .toStdString());
        // Compares two booleans, so disagreement in either direction fails. For type 322 in V3,
        // "EL" is expected to be taken by the schema and "GR" to be refused.
        EXPECT_EQ(OfficialAccepts({form.Namespace, form.FileName},
                                  QString::fromLatin1(official->Name), c.Text),
                  c.Expected == Verdict::Accepted);
    }
}

// Describes an item list by its exact size, its last entry and a few codes that must or must not
// be in it, so the whole list need not be repeated here.
struct ItemsCase
{
    JpkV7Schema Schema;
    int Id;
    std::size_t Count;
    const char* Last;
    std::vector<const char*> Present;
    std::vector<const char*> Missing;
};

TEST(JpkV7Types, CountryListsEndWithGreeceAsTheVatSystemWritesIt)
{
    // The sizes grow by one per version: type 321 goes 254, 255, 256 as XI arrives in V2 and XU in
    // V3. Type 322 is one shorter each time because it lacks GR and keeps EL.
    const ItemsCase cases[] = {
        {JpkV7Schema::V1, 321, 254, "EL", {"GR", "PL"}, {"XI"}},
        {JpkV7Schema::V1, 322, 253, "EL", {"PL"}, {"GR"}},
        {JpkV7Schema::V2, 321, 255, "EL", {"GR", "XI"}, {"XU"}},
        {JpkV7Schema::V2, 322, 254, "EL", {"XI"}, {"GR"}},
        {JpkV7Schema::V3, 321, 256, "EL", {"GR", "XI", "XU"}, {}},
        {JpkV7Schema::V3, 322, 255, "EL", {"XU"}, {"GR"}},
    };
    for (const ItemsCase& c : cases) {
        SCOPED_TRACE(
            QStringLiteral("version %1, type %2").arg(int(c.Schema) + 1).arg(c.Id).toStdString());
        EdBinding binding(JpkV7FactoryOf(c.Schema));
        TXsdValue* value = binding.NewValue(c.Id);
        // Must stay fatal and come first: the lines below index the list up to Count - 1, which
        // needs the size to be as stated. Every Count in the table is above zero, so the
        // subtraction cannot wrap.
        ASSERT_EQ(value->GetEnumeratedItemCount(), c.Count);
        EXPECT_EQ(value->GetEnumeratedItem(c.Count - 1).Value.AsString(), QLatin1String(c.Last));
        for (const char* code : c.Present)
            EXPECT_TRUE(value->HasEnumeratedValue(TMultiVar(QLatin1String(code)))) << code;
        for (const char* code : c.Missing)
            EXPECT_FALSE(value->HasEnumeratedValue(TMultiVar(QLatin1String(code)))) << code;
        // The items carry bare codes. A description turning up on any one of them, long or short,
        // fails the test.
        for (std::size_t i = 0; i < c.Count; ++i) {
            EXPECT_TRUE(value->GetEnumeratedItem(i).Description.isEmpty());
            EXPECT_TRUE(value->GetEnumeratedItem(i).ShortDescription.isEmpty());
        }
    }
}

TEST(JpkV7Types, TheFactoryMakesOnlyTheVersionsOwnIds)
{
    // None holds ids that the version must refuse, several of which another version makes: 329 is
    // refused by V1 but made by V2 and V3, and 330 is made by V3 alone. 297, 307 and 314 are
    // refused by all three.
    const struct
    {
        JpkV7Schema Schema;
        std::vector<int> Made;
        std::vector<int> None;
    } cases[] = {
        {JpkV7Schema::V1, {296, 308, 313, 315, 328}, {295, 297, 307, 314, 329, 330}},
        {JpkV7Schema::V2, {296, 308, 313, 315, 329}, {297, 307, 314, 330, 331}},
        {JpkV7Schema::V3, {296, 329, 330, 331}, {297, 307, 314, 332}},
    };
    for (const auto& c : cases) {
        // One binding serves all ids of a version here, since the test looks at the returned
        // pointer and not at the report count. A failure prints version and id, for example 2/330.
        EdBinding binding(JpkV7FactoryOf(c.Schema));
        for (int id : c.Made)
            EXPECT_NE(binding.NewValue(id), nullptr) << int(c.Schema) + 1 << "/" << id;
        for (int id : c.None)
            EXPECT_EQ(binding.NewValue(id), nullptr) << int(c.Schema) + 1 << "/" << id;
    }
}

} // namespace
