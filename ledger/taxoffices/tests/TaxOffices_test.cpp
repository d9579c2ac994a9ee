// The tax-office table against the facts of the published list and the official schemas, and
// the four versions' values and factories.
#include "EdOracle.h"
#include "Edus_v4_0e.h"
#include "Edus_v6_0e.h"
#include "Edus_v7_0e.h"
#include "Edus_v8_0e.h"
#include "TaxOfficeTable.h"

#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

#include <map>

using namespace Qt::StringLiterals;

namespace {

// The names hold Polish letters in UTF-8, so they are decoded before they are compared or
// measured; a count of bytes would take such a letter for two.
QString NameOf(const TaxOfficeRow& row)
{
    return QString::fromUtf8(row.Name);
}

// The leading zero is lost here: "0202" becomes 202. Dividing by 100 then gives the group, 2, and
// the remainder gives the office within it, 2.
int CodeOf(const TaxOfficeRow& row)
{
    return QString::fromLatin1(row.Code).toInt();
}

TEST(TaxOfficeTableTest, CodesAreTheRangesOfTheList)
{
    // Both ends of a range belong to it. The ranges rise, so the list built from them checks the
    // order of the table as well as its content; the step from 3023 to 3025 leaves out 3024.
    const std::pair<int, int> ranges[] = {
        {202, 234},   {271, 271},   {402, 423},   {471, 471},   {602, 622},   {671, 671},
        {802, 814},   {871, 871},   {1002, 1029}, {1071, 1071}, {1202, 1228}, {1271, 1271},
        {1402, 1449}, {1471, 1473}, {1602, 1613}, {1671, 1671}, {1802, 1823}, {1871, 1871},
        {2002, 2015}, {2071, 2071}, {2202, 2221}, {2271, 2271}, {2402, 2436}, {2471, 2472},
        {2602, 2615}, {2671, 2671}, {2802, 2816}, {2871, 2871}, {3002, 3023}, {3025, 3039},
        {3071, 3072}, {3202, 3220}, {3271, 3271}};
    std::vector<int> expected;
    for (const auto& [from, to] : ranges)
        for (int code = from; code <= to; ++code)
            expected.push_back(code);
    std::vector<int> codes;
    QSet<QString> names;
    for (const TaxOfficeRow& row : kTaxOffices) {
        // The length is checked on the text, because "202" and "0202" give the same number.
        EXPECT_EQ(qstrlen(row.Code), 4u) << row.Code;
        codes.push_back(CodeOf(row));
        names.insert(NameOf(row));
    }
    EXPECT_EQ(codes, expected); // ascending, without 3024
    // The set drops repeated names, so a size of 400 means that no two offices share one.
    EXPECT_EQ(names.size(), 400);

    std::map<int, int> groups;
    for (const int code : codes)
        ++groups[code / 100];
    // The sizes follow from the ranges: 202 to 234 makes 33 codes and 271 one more, 34 for group
    // 2. All the groups together make 400.
    const std::map<int, int> sizes = {{2, 34},  {4, 23},  {6, 22},  {8, 14},  {10, 29}, {12, 28},
                                      {14, 51}, {16, 13}, {18, 23}, {20, 15}, {22, 21}, {24, 37},
                                      {26, 15}, {28, 16}, {30, 39}, {32, 20}};
    EXPECT_EQ(groups, sizes);
}

TEST(TaxOfficeTableTest, NamesTakeTheFormsOfTheList)
{
    // The parentheses capture the ordinal, which is counted below through captured(1).
    const QString ordinal = u"(PIERWSZY|DRUGI|TRZECI)"_s;
    const QString place = u"[A-ZĄĆĘŁŃÓŚŹŻ][A-ZĄĆĘŁŃÓŚŹŻ -]*"_s;
    struct Form
    {
        const char* Name;
        QRegularExpression Pattern;
        int Count;
    };
    // The forms exclude one another, and their counts add up to 380; the 20 province-wide offices
    // make up the rest of the 400. In the district forms the lookahead refuses "W " and "WE "
    // after SKARBOWY, yet lets through a place that merely begins with W.
    std::vector<Form> forms = {
        {"W", QRegularExpression(u"^URZĄD SKARBOWY W "_s + place + u'$'), 295},
        {"WE", QRegularExpression(u"^URZĄD SKARBOWY WE "_s + place + u'$'), 5},
        {"ordinal W", QRegularExpression(u'^' + ordinal + u" URZĄD SKARBOWY W "_s + place + u'$'),
         43},
        {"ordinal WE", QRegularExpression(u'^' + ordinal + u" URZĄD SKARBOWY WE "_s + place + u'$'),
         1},
        {"district", QRegularExpression(u"^URZĄD SKARBOWY (?!WE? )"_s + place + u'$'), 27},
        {"ordinal district",
         QRegularExpression(u'^' + ordinal + u" URZĄD SKARBOWY (?!WE? )"_s + place + u'$'), 9},
    };
    std::map<std::string, int> counts;
    std::map<QString, int> ordinals;
    QStringList we;
    int provinceWide = 0;
    for (const TaxOfficeRow& row : kTaxOffices) {
        const QString name = NameOf(row);
        EXPECT_GE(name.size(), 21) << row.Code;
        EXPECT_LE(name.size(), 47) << row.Code;
        // A code ending in 71 or more is a province-wide office: 1473 leaves 73, while 1449 leaves
        // 49. Those names put the province before URZĄD and fit none of the forms, so they are
        // only counted here and compared by name in the next test.
        if (CodeOf(row) % 100 >= 71) {
            ++provinceWide;
            continue;
        }
        int matched = 0;
        for (const Form& form : forms) {
            const auto m = form.Pattern.match(name);
            if (!m.hasMatch())
                continue;
            ++matched;
            ++counts[form.Name];
            if (std::string(form.Name) == "ordinal W")
                ++ordinals[m.captured(1)];
            if (std::string(form.Name) == "WE")
                we << QString::fromLatin1(row.Code);
        }
        // Exactly one form has to match, so a name that fits none fails just as one that fits two.
        EXPECT_EQ(matched, 1) << row.Code << " " << name.toStdString();
    }
    // A form that matched nothing has no entry in the map; the index operator then gives 0 and the
    // comparison reports it.
    for (const Form& form : forms)
        EXPECT_EQ(counts[form.Name], form.Count) << form.Name;
    EXPECT_EQ(provinceWide, 20);
    // The three ordinals add up to the 43 names of the "ordinal W" form, the one form in which
    // they are counted.
    EXPECT_EQ(ordinals,
              (std::map<QString, int>{{u"PIERWSZY"_s, 20}, {u"DRUGI"_s, 19}, {u"TRZECI"_s, 4}}));
    EXPECT_EQ(we, (QStringList{u"0420"_s, u"0619"_s, u"0814"_s, u"2615"_s, u"3035"_s}));
}

TEST(TaxOfficeTableTest, ProvinceWideOfficesAndEnds)
{
    // The offices stand in the order of the table, since the two lists are compared element by
    // element; a missing, extra or misplaced office fails the test.
    const std::pair<const char*, const char*> offices[] = {
        {"0271", "DOLNOŚLĄSKI URZĄD SKARBOWY WE WROCŁAWIU"},
        {"0471", "KUJAWSKO-POMORSKI URZĄD SKARBOWY W BYDGOSZCZY"},
        {"0671", "LUBELSKI URZĄD SKARBOWY W LUBLINIE"},
        {"0871", "LUBUSKI URZĄD SKARBOWY W ZIELONEJ GÓRZE"},
        {"1071", "ŁÓDZKI URZĄD SKARBOWY W ŁODZI"},
        {"1271", "MAŁOPOLSKI URZĄD SKARBOWY W KRAKOWIE"},
        {"1471", "PIERWSZY MAZOWIECKI URZĄD SKARBOWY W WARSZAWIE"},
        {"1472", "DRUGI MAZOWIECKI URZĄD SKARBOWY W WARSZAWIE"},
        {"1473", "TRZECI MAZOWIECKI URZĄD SKARBOWY W RADOMIU"},
        {"1671", "OPOLSKI URZĄD SKARBOWY W OPOLU"},
        {"1871", "PODKARPACKI URZĄD SKARBOWY W RZESZOWIE"},
        {"2071", "PODLASKI URZĄD SKARBOWY W BIAŁYMSTOKU"},
        {"2271", "POMORSKI URZĄD SKARBOWY W GDAŃSKU"},
        {"2471", "PIERWSZY ŚLĄSKI URZĄD SKARBOWY W SOSNOWCU"},
        {"2472", "DRUGI ŚLĄSKI URZĄD SKARBOWY W BIELSKU-BIAŁEJ"},
        {"2671", "ŚWIĘTOKRZYSKI URZĄD SKARBOWY W KIELCACH"},
        {"2871", "WARMIŃSKO-MAZURSKI URZĄD SKARBOWY W OLSZTYNIE"},
        {"3071", "PIERWSZY WIELKOPOLSKI URZĄD SKARBOWY W POZNANIU"},
        {"3072", "DRUGI WIELKOPOLSKI URZĄD SKARBOWY W KALISZU"},
        {"3271", "ZACHODNIOPOMORSKI URZĄD SKARBOWY W SZCZECINIE"},
    };
    // The texts are held as QString because pairs of character pointers would compare addresses
    // instead of letters.
    std::vector<std::pair<QString, QString>> expected, actual;
    for (const auto& [code, name] : offices)
        expected.emplace_back(QString::fromLatin1(code), QString::fromUtf8(name));
    for (const TaxOfficeRow& row : kTaxOffices)
        if (CodeOf(row) % 100 >= 71)
            actual.emplace_back(QString::fromLatin1(row.Code), NameOf(row));
    EXPECT_EQ(actual, expected);
    EXPECT_STREQ(kTaxOffices[0].Code, "0202");
    EXPECT_EQ(NameOf(kTaxOffices[0]), u"URZĄD SKARBOWY W BOLESŁAWCU"_s);
    EXPECT_EQ(NameOf(kTaxOffices[399]), u"ZACHODNIOPOMORSKI URZĄD SKARBOWY W SZCZECINIE"_s);
}

// Ties one version's factory to the official schema that judges it. The factory is kept as a
// function, as each binding takes over a new object of its own.
struct VersionCase
{
    const char* Name;
    std::unique_ptr<TXsdValueFactory> (*Factory)();
    OfficialSchema Schema;
};

// Gives the factories of all versions one function signature, so that their addresses fit the same
// table field.
template <typename F> std::unique_ptr<TXsdValueFactory> Make()
{
    return std::make_unique<F>();
}

const VersionCase kVersions[] = {
    {"4.0E",
     &Make<eDUs_v4_0E::TeDUsValueFactory>,
     {"http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2016/01/25/eD/DefinicjeTypy/",
      "KodyUrzedowSkarbowych_v4-0E.xsd"}},
    {"6.0E",
     &Make<eDUs_v6_0E::TeDUsValueFactory>,
     {"http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2020/03/11/eD/DefinicjeTypy/",
      "KodyUrzedowSkarbowych_v6-0E.xsd"}},
    {"7.0E",
     &Make<eDUs_v7_0E::TeDUsValueFactory>,
     {"http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2021/06/08/eD/DefinicjeTypy/",
      "KodyUrzedowSkarbowych_v7-0E.xsd"}},
    {"8.0E",
     &Make<eDUs_v8_0E::TeDUsValueFactory>,
     {"http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2022/01/05/eD/KodyUrzedowSkarbowych/",
      "KodyUrzedowSkarbowych_v8-0E.xsd"}},
};

TEST(TaxOfficeCodeTest, EveryVersionAcceptsWhatItsSchemaAccepts)
{
    // Three codes of the list come with near misses: no leading zero, a blank before or after, the
    // left-out 3024, an empty text, 0201 just below the first code and 9999 far above the last.
    const QStringList samples = {u"0202"_s,  u"3271"_s, u"1471"_s, u"202"_s,  u" 0202"_s,
                                 u"0202 "_s, u"3024"_s, u""_s,     u"0201"_s, u"9999"_s};
    for (const VersionCase& version : kVersions) {
        SCOPED_TRACE(version.Name);
        EdBinding binding(version.Factory());
        TXsdValue* value = binding.NewValue(kTaxOfficeTypeId);
        ASSERT_NE(value, nullptr);
        // This one stops the test on failure, since the loop below reads 400 items by index.
        ASSERT_EQ(value->GetEnumeratedItemCount(), 400u);
        QStringList codes;
        for (std::size_t i = 0; i < 400; ++i) {
            const TXsdEnumeratedItem& item = value->GetEnumeratedItem(i);
            codes << item.Value.GetAsString();
            EXPECT_EQ(item.Description, QString::fromUtf8(kTaxOffices[i].Name));
            EXPECT_TRUE(item.ShortDescription.isEmpty());
        }
        // The lists are compared in order, so the items have to follow the schema's own sequence
        // too.
        EXPECT_EQ(codes, OfficialEnumeration(version.Schema, u"TKodUS"_s));
        for (const QString& text : samples) {
            SCOPED_TRACE(text.toStdString());
            // The expected answer comes from the schema for each sample, so no list of valid and
            // invalid texts is kept here.
            EXPECT_EQ(OurTypeAccepts(binding, kTaxOfficeTypeId, text),
                      OfficialAccepts(version.Schema, u"TKodUS"_s, text));
        }
        // The factory answers to the type id 192 alone; both neighbours and a more distant id have
        // to give null.
        for (const int id : {191, 193, 240})
            EXPECT_EQ(binding.NewValue(id), nullptr) << id;
    }
}

// A binding that raises its reports.
class RaisingBinding : public TXsdStructure
{
public:
    // Called here because the overrides below are in effect by now; from a base constructor a
    // virtual call would not reach them.
    RaisingBinding() { Initialize(); }

protected:
    std::unique_ptr<TXsdValueFactory> CreateValueFactory() override
    {
        auto root = std::make_unique<TXsdValueFactory>();
        root->AddFactory(std::make_unique<eDUs_v6_0E::TeDUsValueFactory>());
        return root;
    }
    std::unique_ptr<TXsdDocument> CreateDocument() override
    {
        return std::make_unique<TXsdDocument>(u"KodUrzedu"_s, this);
    }
};

TEST(TaxOfficeCodeTest, CodesOutsideTheListAreOutOfRange)
{
    RaisingBinding binding;
    auto* element = new TXsdElement(binding.Document(), u"KodUrzedu"_s, kTaxOfficeTypeId);
    TXsdValue* value = element->Value();
    EXPECT_TRUE(value->SetText(u"1471"_s));
    EXPECT_EQ(value->GetText(), u"1471"_s);
    EXPECT_EQ(value->GetEnumeratedItemDescription(TMultiVar(u"1471"_s)),
              u"PIERWSZY MAZOWIECKI URZĄD SKARBOWY W WARSZAWIE"_s);
    // A refused text has to throw and also leave the earlier value, so 1471 is read back after
    // each attempt.
    for (const QString& text : {u"202"_s, u" 0202"_s, u"3024"_s, QString()}) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_THROW(value->SetText(text), EXsdValueOutOfRange);
        EXPECT_EQ(value->GetText(), u"1471"_s);
    }
    // A number is not padded to four digits: 202 does not pass for "0202".
    EXPECT_THROW(value->SetValue(TMultiVar(202)), EXsdValueOutOfRange);
}

// The items come from one shared list, yet a deletion has to stay within its value. The first
// drops to 399 items and is then destroyed, while the second, of another version, must still have
// all 400 with 0202 in front.
TEST(TaxOfficeCodeTest, ValuesOwnTheirItems)
{
    auto first = std::make_unique<eDUs_v8_0E::TeDKodUS>(nullptr);
    eDUs_v4_0E::TeDKodUS second(nullptr);
    EXPECT_TRUE(first->DeleteEnumeratedItem(TMultiVar(u"0202"_s)));
    EXPECT_EQ(first->GetEnumeratedItemCount(), 399u);
    first.reset();
    EXPECT_EQ(second.GetEnumeratedItemCount(), 400u);
    EXPECT_EQ(second.GetEnumeratedItem(0).Value.GetAsString(), u"0202"_s);
}

} // namespace
