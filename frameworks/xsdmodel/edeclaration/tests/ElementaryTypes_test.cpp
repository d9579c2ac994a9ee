// The elementary types of every version against the official schemas, and their factories.
#include "EdOracle.h"
#include "EdStructures.h"
#include "Edelem_v10_0e.h"
#include "Edelem_v4_0e.h"
#include "Edelem_v6_0e.h"
#include "Edelem_v8_0e.h"
#include "Golden.h"
#include "TypeFacetsDump.h"

#include <gtest/gtest.h>

#include <set>
#include <typeinfo>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Types of the same name in two versions are separate classes, not aliases of one. The base
// relations differ too: the e-mail type derives from the version's TeDZnakowy in 4.0 but not in
// 6.0. These are checked at compile time because code that takes a base class depends on them.
static_assert(!std::is_same_v<eDElem_v6_0E::TeDZnakowy, eDElem_v8_0E::TeDZnakowy>);
static_assert(std::is_base_of_v<eDElem_v10_0E::TeDZnakowy, eDElem_v10_0E::TeDUlica>);
static_assert(std::is_base_of_v<eDElem_v4_0E::TeDZnakowy, eDElem_v4_0E::TeDAdresEmail>);
static_assert(!std::is_base_of_v<eDElem_v6_0E::TeDZnakowy, eDElem_v6_0E::TeDAdresEmail>);
static_assert(std::is_base_of_v<eDElem_v10_0E::TeDKodKraju, eDElem_v10_0E::TeDKodKrajuWydania>);
static_assert(std::is_base_of_v<TXsdByte, eDStruct_v12_0E::TeDWybor1_3>);

// Pairs a version of our types with the official schema that defines the same types. Name serves
// as the trace label and also as the heading of the version's part in the golden dump.
struct VersionCase
{
    const char* Name;
    EdVersion Version;
    OfficialSchema Schema;
};

// The order matters: the golden dump is put together in this order, so moving a row changes the
// dump even when no facet has changed.
const VersionCase kVersions[] = {
    {"4-0E",
     EdVersion::Elem4,
     {"http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2016/01/25/eD/DefinicjeTypy/",
      "ElementarneTypyDanych_v4-0E.xsd"}},
    {"6-0E",
     EdVersion::Elem6,
     {"http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2020/03/11/eD/DefinicjeTypy/",
      "ElementarneTypyDanych_v6-0E.xsd"}},
    {"8-0E",
     EdVersion::Elem8,
     {"http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2021/06/08/eD/DefinicjeTypy/",
      "ElementarneTypyDanych_v8-0E.xsd"}},
    {"10-0E",
     EdVersion::Elem10,
     {"http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2022/01/05/eD/DefinicjeTypy/",
      "ElementarneTypyDanych_v10-0E.xsd"}},
    {"structures 12-0E",
     EdVersion::Struct12,
     {"http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2022/09/13/eD/DefinicjeTypy/",
      "StrukturyDanych_v12-0E.xsd"}},
};

// Struct12 leaves the switch for the final return, so every path yields a factory. A new one is
// made per call, since EdBinding takes it over.
std::unique_ptr<TXsdValueFactory> FactoryOf(EdVersion version)
{
    switch (version) {
    case EdVersion::Elem4:
        return std::make_unique<eDElem_v4_0E::TeDElemValueFactory>();
    case EdVersion::Elem6:
        return std::make_unique<eDElem_v6_0E::TeDElemValueFactory>();
    case EdVersion::Elem8:
        return std::make_unique<eDElem_v8_0E::TeDElemValueFactory>();
    case EdVersion::Elem10:
        return std::make_unique<eDElem_v10_0E::TeDElemValueFactory>();
    case EdVersion::Struct12:
        break;
    }
    return std::make_unique<eDStruct_v12_0E::TeDStructValueFactory>();
}

// Builds a text of an exact length, to test a length limit from both sides: 240 characters against
// 241, for example.
QString Repeat(char c, int n)
{
    return QString(n, QChar::fromLatin1(c));
}

// The texts to try on one type, known by its id on our side and by its name in the official
// schemas. No expected answers are stored, because the official schema of each version supplies
// them.
struct Samples
{
    int Id;
    const char* OfficialName;
    std::vector<QString> Texts;
};

// Edges of every facet, and texts on both sides of them.
const std::vector<Samples>& AllSamples()
{
    // Built on the first call and shared from then on. One list serves every version, so it has to
    // hold the edges of all of them: type 150 is limited to 30 characters in 4.0 and to 50 in 6.0,
    // hence its lengths 30, 31, 50 and 51. The longest e-mail sample has 240 + 2 = 242 characters,
    // which is over the 4.0 limit of 240 but under the 8.0 limit of 255.
    static const std::vector<Samples> samples = {
        {129, "TZnakowy", {u"a"_s, u""_s, u"  a  b "_s, Repeat('x', 240), Repeat('x', 241)}},
        {130, "TTekstowy", {u"x"_s, u""_s, Repeat('x', 3500), Repeat('x', 3501)}},
        {131,
         "TProcentowy",
         {u"0"_s, u"100"_s, u"100.01"_s, u"-1"_s, u"12.34"_s, u"12.345"_s, u"99.99"_s, u"1e1"_s}},
        {132,
         "TCalkowity",
         {u"0"_s, u"-5"_s, u"2147483647"_s, u"2147483648"_s, u"-2147483649"_s, u"99999999999999"_s,
          u"1.5"_s, u"abc"_s}},
        {133, "TNaturalny", {u"0"_s, u"-1"_s, u"99999999999999"_s, u"100000000000000"_s}},
        {134,
         "TKwota2",
         {u"0"_s, u"-12.34"_s, u"12.345"_s, u"99999999999999.99"_s, u"999999999999999.99"_s,
          u"1e3"_s, u"12,5"_s}},
        {135, "TRzeczywisty", {u"0"_s, u"-0.01"_s, u"5.5"_s}},
        {136, "TKwota2Nieujemna", {u"0"_s, u"-0.01"_s, u"5.5"_s, u"12.345"_s}},
        {137, "TKwotaC", {u"1"_s, u"-1"_s, u"1.5"_s, u"99999999999999"_s, u"100000000000000"_s}},
        {138, "TKwotaCNieujemna", {u"0"_s, u"-1"_s, u"7"_s}},
        {139,
         "TData",
         {u"1900-01-01"_s, u"1899-12-31"_s, u"2030-12-31"_s, u"2031-01-01"_s, u"2050-12-31"_s,
          u"2051-01-01"_s, u"2100-12-31"_s, u"2101-01-01"_s, u"2024-13-01"_s, u"20240101"_s,
          u"2024-02-29"_s}},
        {140, "TDataCzas", {u"2024-01-31T08:05:00"_s, u"2024-01-31"_s}},
        {141,
         "TRok",
         {u"1900"_s, u"1899"_s, u"2030"_s, u"2031"_s, u"2050"_s, u"2051"_s, u"2090"_s, u"2091"_s}},
        {142, "TMiesiac", {u"1"_s, u"12"_s, u"13"_s, u"0"_s}},
        {143, "TKwartal", {u"1"_s, u"4"_s, u"0"_s, u"5"_s}},
        {144,
         "TAdresEmail",
         {u"a@b"_s, u"ab"_s, u"x@y.pl"_s, u"jan.kowalski@example.com"_s,
          QString::fromUtf8("żółw@łąka.pl"), u"a b@c"_s, Repeat('a', 127) + u"@b"_s,
          Repeat('a', 128) + u"@b"_s, Repeat('a', 240) + u"@b"_s}},
        {145,
         "TNrNIP",
         {u"1234567890"_s, u"2004567890"_s, u"1004567890"_s, u"1204567890"_s, u"1034567890"_s,
          u"0234567890"_s, u"123456789"_s, u"12345678901"_s}},
        {146, "TNrPESEL", {u"12345678901"_s, u"1234567890"_s, u"1234567890a"_s}},
        {147,
         "TNrREGON",
         {u"123456789"_s, u"12345678901234"_s, u"1234567890"_s, u"12345678901"_s, u"123456789ab"_s,
          u"ab123456789"_s, u"1234567890123"_s, u"123456789012345"_s}},
        {148, "TNrAKC", {u"PL12345678901"_s, u"pl12345678901"_s, u"P112345678901"_s}},
        {149, "TNrKRS", {u"0000123456"_s, u"123"_s, u"00001234567"_s}},
        {150,
         "TNrIdentyfikacjiPodatkowej",
         {u"x"_s, u""_s, Repeat('x', 30), Repeat('x', 31), Repeat('x', 50), Repeat('x', 51)}},
        {151,
         "TNrDokumentuStwierdzajacegoTozsamosc",
         {u"x"_s, u""_s, Repeat('x', 50), Repeat('x', 51)}},
        {152, "TImie", {u"Jan"_s, Repeat('x', 30), Repeat('x', 31)}},
        {153, "TNazwisko", {Repeat('x', 81), Repeat('x', 82)}},
        {154, "TMiejscowosc", {Repeat('x', 56), Repeat('x', 57)}},
        {155, "TJednAdmin", {Repeat('x', 36), Repeat('x', 37)}},
        {156, "TUlica", {Repeat('x', 65), Repeat('x', 66), u""_s}},
        {157, "TNrBudynku", {Repeat('x', 9), Repeat('x', 10)}},
        {158, "TNrLokalu", {Repeat('x', 10), Repeat('x', 11)}},
        {159, "TKodPocztowy", {u"00-950"_s, u"123456789"_s}},
        {160, "TKodKraju", {u"PL"_s, u"DE"_s, u"de"_s, u"ZZ"_s, u"P"_s, u"PLN"_s}},
        {161, "TKodKrajuUrodzenia", {u"PL"_s, u"pl"_s, u"ZZ"_s, u"P"_s}},
        {162, "TKodKrajuWydania", {u"DE"_s, u"de"_s, u"PL"_s, u"pl"_s, u"PA"_s, u"ZZ"_s}},
        {163, "TCelZlozenia", {u"1"_s, u"2"_s, u"3"_s}},
        {164, "TNrDokumentu", {u"12/34"_s, u"1234"_s, u"12-34"_s, u"12/345"_s}},
        {165, "TWybor1", {u"1"_s, u"2"_s}},
        {166, "TWybor1_2", {u"1"_s, u"2"_s, u"3"_s}},
        {167, "TWybor1_3", {u"1"_s, u"3"_s, u"4"_s, u"0"_s}},
        {168, "TTekstowy1", {u"x"_s, u""_s, Repeat('x', 2000), Repeat('x', 2001)}},
    };
    return samples;
}

// One text for which our type and the official one are allowed to disagree. A row is not tied to a
// version; it excuses the same id and text in whichever version they differ.
struct Departure
{
    int Id;
    const char* Text;
    const char* Why;
};

// Where our types knowingly differ from the official ones.
const Departure kDepartures[] = {
    {148, "pl12345678901", "patterns are matched without regard to case"},
    {160, "de", "patterns are matched without regard to case"},
    {161, "pl", "patterns are matched without regard to case"},
    {162, "de", "patterns are matched without regard to case"},
    {160, "ZZ", "the elementary country types check the letters, not the country list"},
    {162, "ZZ", "the elementary country types check the letters, not the country list"},
};

// Id and text must both match exactly. The result points into the static table, so its address
// identifies the row, and the test below relies on this to record which rows were used. Null means
// that no difference is allowed.
const Departure* FindDeparture(int id, const QString& text)
{
    for (const Departure& d : kDepartures)
        if (d.Id == id && text == QLatin1String(d.Text))
            return &d;
    return nullptr;
}

// Runs every sample through both sides for each version and requires the same answer, apart from
// the listed departures. It also guards the list itself: a row that no longer makes a difference
// in any version fails at the end, so outdated exceptions can't pile up.
TEST(ElementaryTypesTest, AcceptWhatTheOfficialSchemasAccept)
{
    std::set<const Departure*> seen;
    for (const VersionCase& version : kVersions) {
        SCOPED_TRACE(version.Name);
        EdBinding binding(FactoryOf(version.Version));
        for (const Samples& samples : AllSamples()) {
            // The version's own table decides whether the type exists. Where it is absent, the
            // binding must give no value, and there is no official type to compare with.
            const bool exists = EdRow(version.Version, samples.Id).Base != EdBase::Absent;
            if (!exists) {
                EXPECT_EQ(binding.NewValue(samples.Id), nullptr) << samples.Id;
                continue;
            }
            for (const QString& text : samples.Texts) {
                // Shows at most 20 characters and the full length, since some samples run to
                // thousands of characters and differ only in their length.
                SCOPED_TRACE(testing::Message()
                             << samples.OfficialName << " \"" << text.left(20).toStdString()
                             << "\" (" << text.size() << ")");
                const bool official =
                    OfficialAccepts(version.Schema, QLatin1String(samples.OfficialName), text);
                const bool ours = OurTypeAccepts(binding, samples.Id, text);
                // A listed departure is skipped only when the two sides really disagree. If they
                // agree in some version, the row isn't counted as seen there and the ordinary
                // comparison below passes.
                if (const Departure* d = FindDeparture(samples.Id, text); d && ours != official) {
                    seen.insert(d);
                    continue;
                }
                EXPECT_EQ(ours, official);
            }
        }
    }
    // A row needs to be seen in just one version. Type 160, for instance, doesn't exist in the
    // 12.0 structures, so its rows can only be met in the elementary versions.
    for (const Departure& d : kDepartures)
        EXPECT_TRUE(seen.count(&d)) << "no longer a departure: " << d.Id << " " << d.Text;
}

// Each factory must answer its own version's types with that version's classes and leave all other
// ids alone. The ids 128 and 169 lie directly outside the sampled range of 129 to 168.
TEST(ElementaryTypesTest, FactoriesAnswerTheirOwnIdsOnly)
{
    for (const VersionCase& version : kVersions) {
        SCOPED_TRACE(version.Name);
        EdBinding binding(FactoryOf(version.Version));
        for (const int id : {128, 169, 192, 240})
            EXPECT_EQ(binding.NewValue(id), nullptr) << id;
        // The built-in ids come from the root factory, never from the version's.
        EXPECT_EQ(typeid(*binding.NewValue(1)), typeid(TXsdToken));
        // Asked directly, without the root factory that EdBinding puts in front, the version's
        // factory must not know the built-in id 1.
        EXPECT_EQ(FactoryOf(version.Version)->CreateValue(1, &binding.Root()), nullptr);
    }
    EdBinding v10(FactoryOf(EdVersion::Elem10));
    EXPECT_EQ(typeid(*v10.NewValue(156)), typeid(eDElem_v10_0E::TeDUlica));
    EXPECT_EQ(v10.NewValue(168), nullptr);
    EdBinding v6(FactoryOf(EdVersion::Elem6));
    EXPECT_EQ(typeid(*v6.NewValue(129)), typeid(eDElem_v6_0E::TeDZnakowy));
    EdBinding s12(FactoryOf(EdVersion::Struct12));
    EXPECT_EQ(typeid(*s12.NewValue(168)), typeid(eDStruct_v12_0E::TeDTekstowy1));
    // The 12.0 structures have type 168, which elementary version 10.0 lacks, but not these four,
    // so neither set of ids contains the other.
    for (const int id : {160, 161, 162, 164})
        EXPECT_EQ(s12.NewValue(id), nullptr) << id;
}

// Spot checks that the length limits come from the right version's row. The telling cases are ids
// whose limits change: 144 goes from 1 to 240 characters in 4.0 to 3 to 255 in 8.0.
TEST(ElementaryTypesTest, FacetsOfTheVersionsRows)
{
    struct Case
    {
        EdVersion Version;
        int Id;
        int MinLength;
        int MaxLength;
    };
    // The rows hold the version, the type id, and the shortest and longest length allowed.
    const Case cases[] = {
        {EdVersion::Elem10, 129, 1, 240}, {EdVersion::Elem10, 156, 1, 65},
        {EdVersion::Elem4, 150, 1, 30},   {EdVersion::Elem6, 150, 1, 50},
        {EdVersion::Elem4, 144, 1, 240},  {EdVersion::Elem8, 144, 3, 255},
        {EdVersion::Elem10, 162, 2, 2},   {EdVersion::Struct12, 168, 1, 2000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Id);
        EdBinding binding(FactoryOf(c.Version));
        const XsdFacets& f = binding.NewValue(c.Id)->Facets();
        EXPECT_EQ(f.MinLength, c.MinLength);
        EXPECT_EQ(f.MaxLength, c.MaxLength);
    }
    EdBinding binding(FactoryOf(EdVersion::Elem10));
    EXPECT_EQ(binding.NewValue(136)->Facets().RangeMode, 1);
    EXPECT_EQ(binding.NewValue(134)->Facets().RangeMode, 0);
    // Compared with a newly built TXsdDate instead of a literal, so the check is that type 139
    // keeps the built-in date format, whatever that is.
    EXPECT_EQ(binding.NewValue(139)->Facets().DateTimeFormat,
              TXsdDate(nullptr).Facets().DateTimeFormat);
}

// The choice types list whole numbers counting up from 1, with no descriptions: type 167 has three
// items, so its values are 1, 2 and 3.
TEST(ElementaryTypesTest, ChoiceItemsAreNumbersWithoutTexts)
{
    EdBinding binding(FactoryOf(EdVersion::Elem8));
    const std::pair<int, std::size_t> lists[] = {{163, 2}, {165, 1}, {166, 2}, {167, 3}};
    for (const auto& [id, count] : lists) {
        SCOPED_TRACE(id);
        TXsdValue* value = binding.NewValue(id);
        // An assertion, because the loop below runs to the expected count and would otherwise
        // index past a shorter list.
        ASSERT_EQ(value->GetEnumeratedItemCount(), count);
        for (std::size_t i = 0; i < count; ++i) {
            const TXsdEnumeratedItem& item = value->GetEnumeratedItem(i);
            EXPECT_EQ(item.Value.Kind(), 1);
            EXPECT_EQ(item.Value.GetAsInt64(), std::int64_t(i + 1));
            EXPECT_TRUE(item.Description.isEmpty());
            EXPECT_TRUE(item.ShortDescription.isEmpty());
        }
    }
    // An item added to one value stays with it.
    TXsdValue* first = binding.NewValue(165);
    TXsdValue* second = binding.NewValue(165);
    // The first value grows from one item to two while the second, of the same type, keeps its
    // single item.
    first->AddEnumeratedItem(TMultiVar(2), QString(), QString());
    EXPECT_EQ(first->GetEnumeratedItemCount(), 2u);
    EXPECT_EQ(second->GetEnumeratedItemCount(), 1u);
}

// Covers the whole id range of every version in one text, so a changed facet shows up even for
// types that the other tests don't sample. Each version's part starts with its name on a line of
// its own. An intended change of a facet needs the golden file brought up to date as well.
TEST(ElementaryTypesTest, FacetsOfEveryVersionAreThoseOfTheGoldenFile)
{
    QByteArray dump;
    for (const VersionCase& version : kVersions)
        dump += QByteArray(version.Name) + '\n' +
                TypeFacetsDump(FactoryOf(version.Version), kEdFirstTypeId, kEdLastTypeId);
    // LG_TEST_DATA is joined to the file name as adjacent string literals, so the build has to
    // define it as a quoted string.
    EXPECT_TRUE(MatchesGolden(QStringLiteral(LG_TEST_DATA "/EdTypeFacets.golden"), dump));
}

} // namespace
