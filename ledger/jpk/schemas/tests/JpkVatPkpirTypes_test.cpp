// The simple types of the JPK_VAT(3) and JPK_PKPIR(2) schemas: what each accepts, corrects and
// reports, and their agreement with the official schemas.
#include "EdOracle.h"
#include "Edelem_v4_0e.h"
#include "Golden.h"
#include "JpkV7Support.h"
#include "Jpkpkpir_v2_0.h"
#include "Jpkvat_v3_0.h"
#include "TypeFacetsDump.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The shared bases are pinned at compile time: a type that stops deriving from its eDElem_v4_0E or
// XSD base breaks the build before a test can run.
static_assert(std::is_base_of_v<eDElem_v4_0E::TeDNaturalny, JpkVat_v3_0::TJpkVat_CelZlozenia>);
static_assert(std::is_base_of_v<eDElem_v4_0E::TeDData, JpkVat_v3_0::TJpkVat_DataT>);
static_assert(std::is_base_of_v<eDElem_v4_0E::TeDDataCzas, JpkVat_v3_0::TJpkVat_DataCzas>);
static_assert(std::is_base_of_v<eDElem_v4_0E::TeDNaturalny, JpkPkpir_v2_0::TJpkPkpir_NaturalnyJPK>);
static_assert(std::is_base_of_v<TXsdByte, JpkPkpir_v2_0::TJpkPkpir_CelZlozenia>);
// The two amount types share a name ending but must stay separate classes; making one an alias of
// the other fails here.
static_assert(!std::is_same_v<JpkVat_v3_0::TJpkVat_Kwotowy, JpkPkpir_v2_0::TJpkPkpir_Kwotowy>);

enum class Schema
{
    Vat,
    Pkpir
};

// A text can end in three ways, and the difference between the last two matters: a Corrected value
// changes without a word to the user, while a Reported one reaches the invalid-value handler.
enum class Verdict
{
    Accepted,  // stored as given, nothing reported
    Corrected, // stored as Stored, nothing reported
    Reported   // at least one report
};

// One text tried on one type. Id is the number the schema's factory takes, so it has to belong to
// the schema in Of. Stored is read for Corrected cases alone and stays empty in the others.
struct TypeCase
{
    Schema Of;
    int Id;
    const char* OfficialName; // null: the official schema names no type of its own
    QString Text;
    Verdict Expected;
    QString Stored = {};
};

QString Repeat(char c, int n)
{
    return QString(n, QLatin1Char(c));
}

// Cases sit on both sides of a limit where they can. For type 274, 2016-07-01 and 2030-01-01 are
// accepted, while 2016-06-30 and 2030-01-02, one day outside, are reported. For type 291,
// 99999999999999 with its 14 digits passes and 100000000000000 with 15 does not. The long address
// of type 281 is 44 letters plus the 7 characters of its ending, 51 in all. A text of 257
// characters for type 280 is cut to 256 and not reported, but an empty one for type 292 is
// reported.
const TypeCase kTypeCases[] = {
    {Schema::Vat, 272, "TKodFormularza", u"JPK_VAT"_s, Verdict::Accepted},
    {Schema::Vat, 272, "TKodFormularza", u"JPK_V7M"_s, Verdict::Reported},
    {Schema::Vat, 273, nullptr, u"2030-01-02T10:00:00"_s, Verdict::Accepted},
    {Schema::Vat, 273, nullptr, u"2016-06-30T10:00:00"_s, Verdict::Reported},
    {Schema::Vat, 274, "TData", u"2016-07-01"_s, Verdict::Accepted},
    {Schema::Vat, 274, "TData", u"2030-01-01"_s, Verdict::Accepted},
    {Schema::Vat, 274, "TData", u"2030-01-02"_s, Verdict::Reported},
    {Schema::Vat, 274, "TData", u"2016-06-30"_s, Verdict::Reported},
    {Schema::Vat, 275, "TDataT", u"2006-01-01"_s, Verdict::Accepted},
    {Schema::Vat, 275, "TDataT", u"2005-12-31"_s, Verdict::Reported},
    {Schema::Vat, 276, nullptr, u"0"_s, Verdict::Accepted},
    {Schema::Vat, 276, nullptr, u"999"_s, Verdict::Accepted},
    {Schema::Vat, 276, nullptr, u"1000"_s, Verdict::Reported},
    {Schema::Vat, 277, nullptr, Repeat('s', 240), Verdict::Accepted},
    {Schema::Vat, 277, nullptr, u""_s, Verdict::Reported},
    {Schema::Vat, 278, "TKwotowy", u"-123456789012.34"_s, Verdict::Accepted},
    {Schema::Vat, 278, "TKwotowy", u"12345678901234567.89"_s, Verdict::Reported},
    {Schema::Vat, 278, "TKwotowy", u"0.10"_s, Verdict::Accepted},
    {Schema::Vat, 279, "TNaturalnyJPK", u"1"_s, Verdict::Accepted},
    {Schema::Vat, 279, "TNaturalnyJPK", u"0"_s, Verdict::Reported},
    {Schema::Vat, 279, "TNaturalnyJPK", u"123456789012345"_s, Verdict::Reported},
    {Schema::Vat, 280, "TZnakowyJPK", Repeat('z', 256), Verdict::Accepted},
    {Schema::Vat, 280, "TZnakowyJPK", Repeat('z', 257), Verdict::Corrected, Repeat('z', 256)},
    {Schema::Vat, 281, "TAdresEmail", u"ab@cd.pl"_s, Verdict::Accepted},
    {Schema::Vat, 281, "TAdresEmail", u"jan.kowalski-1@biuro_x.co.uk"_s, Verdict::Accepted},
    {Schema::Vat, 281, "TAdresEmail", u"a@bc"_s, Verdict::Reported},
    {Schema::Vat, 281, "TAdresEmail", u"ab@cd.p"_s, Verdict::Reported},
    {Schema::Vat, 281, "TAdresEmail", u"ab@cd.plplpl"_s, Verdict::Reported},
    {Schema::Vat, 281, "TAdresEmail", Repeat('a', 44) + u"@cd.com"_s, Verdict::Reported},
    {Schema::Vat, 282, nullptr, Repeat('n', 240), Verdict::Accepted},
    {Schema::Vat, 282, nullptr, Repeat('n', 241), Verdict::Corrected, Repeat('n', 240)},
    {Schema::Pkpir, 288, "TKodFormularza", u"JPK_PKPIR"_s, Verdict::Accepted},
    {Schema::Pkpir, 288, "TKodFormularza", u"JPK_VAT"_s, Verdict::Reported},
    {Schema::Pkpir, 289, "TCelZlozenia", u"1"_s, Verdict::Accepted},
    {Schema::Pkpir, 289, "TCelZlozenia", u"2"_s, Verdict::Reported},
    {Schema::Pkpir, 290, "TKwotowy", u"150.00"_s, Verdict::Accepted},
    {Schema::Pkpir, 290, "TKwotowy", u"12345678901234567.89"_s, Verdict::Reported},
    {Schema::Pkpir, 291, "TNaturalnyJPK", u"0"_s, Verdict::Reported},
    {Schema::Pkpir, 291, "TNaturalnyJPK", u"99999999999999"_s, Verdict::Accepted},
    {Schema::Pkpir, 291, "TNaturalnyJPK", u"100000000000000"_s, Verdict::Reported},
    {Schema::Pkpir, 292, "TZnakowyJPK", u""_s, Verdict::Reported},
    {Schema::Pkpir, 292, "TZnakowyJPK", Repeat('z', 257), Verdict::Corrected, Repeat('z', 256)},
};

// Makes a new factory on every call and hands its ownership to the caller. Whatever is not Vat
// gets the PKPIR factory, so a further schema needs its own branch here, in OfficialOf and in
// Trace.
std::unique_ptr<TXsdValueFactory> FactoryOf(Schema schema)
{
    if (schema == Schema::Vat)
        return std::make_unique<JpkVat_v3_0::TJpkVatValueFactory>();
    return std::make_unique<JpkPkpir_v2_0::TJpkPkpirValueFactory>();
}

OfficialSchema OfficialOf(Schema schema)
{
    if (schema == Schema::Vat)
        return {"http://jpk.mf.gov.pl/wzor/2017/11/13/1113/", "schemat.xsd"};
    return {"http://jpk.mf.gov.pl/wzor/2016/10/26/10262/", "schemat.xsd"};
}

// Labels a failing case. The text is cut to 24 characters so that the cases of 240 and more do not
// flood the output, and it is put in last so that a percent sign in it cannot be taken for a
// marker.
std::string Trace(const TypeCase& c)
{
    return QStringLiteral("%1 type %2, \"%3\"")
        .arg(c.Of == Schema::Vat ? u"JPK_VAT"_s : u"JPK_PKPIR"_s)
        .arg(c.Id)
        .arg(c.Text.left(24))
        .toStdString();
}

TEST(JpkVatPkpirTypes, AcceptCorrectOrReportAsTheirFacetsSay)
{
    for (const TypeCase& c : kTypeCases) {
        SCOPED_TRACE(Trace(c));
        // Each case gets its own binding, so the report count belongs to this text and not to the
        // ones before it.
        EdBinding binding(FactoryOf(c.Of));
        TXsdValue* value = binding.NewValue(c.Id);
        // An unknown id ends the whole test here, because the next line dereferences the value.
        ASSERT_NE(value, nullptr);
        value->SetText(c.Text);
        switch (c.Expected) {
        case Verdict::Accepted:
            EXPECT_EQ(binding.Reports, 0);
            EXPECT_EQ(value->GetText(), c.Text);
            break;
        case Verdict::Corrected:
            EXPECT_EQ(binding.Reports, 0);
            EXPECT_EQ(value->GetText(), c.Stored);
            break;
        // What the value holds after a report is left unchecked, and one text may cause several
        // reports.
        case Verdict::Reported:
            EXPECT_GT(binding.Reports, 0);
            break;
        }
    }
}

// A text we store as given the official schema takes, and one we report it refuses.
TEST(JpkVatPkpirTypes, AgreeWithTheOfficialSchemas)
{
    for (const TypeCase& c : kTypeCases) {
        // A Corrected text is neither kept as given nor reported, so there is no answer to
        // compare. Types without an official name, such as 273 and 276, cannot be looked up in the
        // schema and are covered by the facet test alone.
        if (c.Expected == Verdict::Corrected || !c.OfficialName)
            continue;
        SCOPED_TRACE(Trace(c));
        // Both directions are checked: JPK_VAT for type 272 must be taken by the official schema,
        // and JPK_V7M must be refused by it.
        EXPECT_EQ(OfficialAccepts(OfficialOf(c.Of), QString::fromLatin1(c.OfficialName), c.Text),
                  c.Expected == Verdict::Accepted);
    }
}

TEST(JpkVatPkpirTypes, TheFactoriesMakeOnlyTheirOwnIds)
{
    for (Schema schema : {Schema::Vat, Schema::Pkpir}) {
        // Both bounds are inclusive. Ids 283 to 287 lie between the two ranges and belong to
        // neither factory.
        const auto [first, last] =
            schema == Schema::Vat ? std::pair{272, 282} : std::pair{288, 292};
        EdBinding binding(FactoryOf(schema));
        // The loop runs well past both ranges. With the VAT factory, 272 gives a value, while 271,
        // 283 and 288 give null.
        for (int id = 1; id < 400; ++id) {
            SCOPED_TRACE(id);
            // The test binding's head answers the built-in ids itself.
            EXPECT_EQ(binding.NewValue(id) != nullptr, id <= 10 || (id >= first && id <= last));
        }
    }
}

// Every JPK schema's types, JPK_V7 with them: one type engine expands all the tables.
TEST(JpkVatPkpirTypes, FacetsOfEverySchemaAreThoseOfTheGoldenFile)
{
    // The sections are joined in a fixed order, each under a line with its schema's name, so a
    // difference can be traced to its schema.
    QByteArray dump;
    // The first pair spells out its type; the braced ones after it take theirs from it.
    for (const auto& [name, schema] :
         {std::pair{"V7 1", JpkV7Schema::V1}, {"V7 2", JpkV7Schema::V2}, {"V7 3", JpkV7Schema::V3}})
        dump += QByteArray(name) + '\n' +
                TypeFacetsDump(JpkV7FactoryOf(schema), kJpkV7FirstTypeId, kJpkV7LastTypeId);
    // The range comes from the table's own constants here, whereas the test above writes the
    // numbers out.
    dump +=
        "VAT\n" + TypeFacetsDump(FactoryOf(Schema::Vat), JpkVatTable::FirstId, JpkVatTable::LastId);
    dump += "PKPIR\n" +
            TypeFacetsDump(FactoryOf(Schema::Pkpir), JpkPkpirTable::FirstId, JpkPkpirTable::LastId);
    EXPECT_TRUE(MatchesGolden(QStringLiteral(LG_TEST_DATA "/JpkTypeFacets.golden"), dump));
}

} // namespace
