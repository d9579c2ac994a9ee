// The country-code lists of the four versions: the official lists in their order, and one list
// per value.
#include "EdOracle.h"
#include "Edkodykraj_v13_0e.h"
#include "Edkodykraj_v4_1e.h"
#include "Edkodykraj_v6_0e.h"
#include "Edkodykraj_v8_0e.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// One version of the list: the version to build ours from and the schema to read the official one
// from. Count and Last are fixed by hand, so they don't depend on either side being read
// correctly.
struct ListCase
{
    const char* Name;
    EdCountryList List;
    std::size_t Count;
    const char* Last;
    OfficialSchema Schema;
};

const ListCase kLists[] = {
    {"4.1E",
     EdCountryList::V4_1,
     249,
     "AE",
     {"http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2016/01/25/eD/DefinicjeTypy/",
      "KodyKrajow_v4-1E.xsd"}},
    {"6.0E",
     EdCountryList::V6,
     253,
     "AE",
     {"http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2020/03/11/eD/DefinicjeTypy/",
      "KodyKrajow_v6-0E.xsd"}},
    {"8.0E",
     EdCountryList::V8,
     254,
     "XI",
     {"http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2021/06/08/eD/DefinicjeTypy/",
      "KodyKrajow_v8-0E.xsd"}},
    {"13.0E",
     EdCountryList::V13,
     255,
     "XU",
     {"http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2023/09/06/eD/KodyKrajow/",
      "KodyKrajow_v13-0E.xsd"}},
};

// V13 leaves the switch and is served by the final return, so every path yields a factory. Each
// call builds a new one, because EdBinding takes ownership of what it is given.
std::unique_ptr<TXsdValueFactory> FactoryOf(EdCountryList list)
{
    switch (list) {
    case EdCountryList::V4_1:
        return std::make_unique<eDKodyKraj_v4_1E::TeDKodyKrajValueFactory>();
    case EdCountryList::V6:
        return std::make_unique<eDKodyKraj_v6_0E::TeDKodyKrajValueFactory>();
    case EdCountryList::V8:
        return std::make_unique<eDKodyKraj_v8_0E::TeDKodyKrajValueFactory>();
    case EdCountryList::V13:
        break;
    }
    return std::make_unique<eDKodyKraj_v13_0E::TeDKodyKrajValueFactory>();
}

QStringList Codes(const TXsdValue& value)
{
    QStringList codes;
    for (std::size_t i = 0; i < value.GetEnumeratedItemCount(); ++i)
        codes << value.GetEnumeratedItem(i).Value.GetAsString();
    return codes;
}

// Our list is compared as a whole with the one parsed from the schema, so a missing, extra or
// misplaced code fails.
TEST(CountryCodesTest, ListsEqualTheOfficialOnesInOrder)
{
    for (const ListCase& list : kLists) {
        SCOPED_TRACE(list.Name);
        EdBinding binding(FactoryOf(list.List));
        TXsdValue* value = binding.NewValue(kEdCountryCodeTypeId);
        ASSERT_NE(value, nullptr);
        EXPECT_NE(dynamic_cast<TXsdNormalizedString*>(value), nullptr);
        const QStringList codes = Codes(*value);
        EXPECT_EQ(codes, OfficialEnumeration(list.Schema, QStringLiteral("TKodKraju")));
        // OfficialEnumeration returns an empty list when the schema can't be read, so equality
        // alone would also hold for two empty lists; the fixed count rules that out. It is an
        // assertion because front, at(9) and back below need the entries to exist.
        ASSERT_EQ(std::size_t(codes.size()), list.Count);
        EXPECT_EQ(codes.front(), u"AF");
        EXPECT_EQ(codes.at(9), u"AN");
        EXPECT_EQ(codes.back(), QLatin1String(list.Last));
        for (std::size_t i = 0; i < value->GetEnumeratedItemCount(); ++i) {
            const TXsdEnumeratedItem& item = value->GetEnumeratedItem(i);
            EXPECT_EQ(item.Value.Kind(), 4);
            EXPECT_TRUE(item.Description.isEmpty() && item.ShortDescription.isEmpty());
        }
        // On its own the factory answers its id alone, not even the built-in ones.
        const auto alone = FactoryOf(list.List);
        for (const int id : {0, 1, 10, 239, 241})
            EXPECT_EQ(alone->CreateValue(id, &binding.Root()), nullptr) << id;
        EXPECT_NE(alone->CreateValue(kEdCountryCodeTypeId, &binding.Root()), nullptr);
    }
}

// No expected results are written down: our answer must equal the validator's for each of the 15
// samples in each version. The samples mix codes that only some versions list, such as XU and XI,
// with a lower-case code, an empty text and codes with a space at either end.
TEST(CountryCodesTest, AcceptWhatTheOfficialListsAccept)
{
    const QStringList samples = {u"XU"_s, u"XI"_s, u"SS"_s, u"BQ"_s,  u"AN"_s,
                                 u"XK"_s, u"XC"_s, u"XL"_s, u"GB"_s,  u"PL"_s,
                                 u"EL"_s, u"pl"_s, u""_s,   u" PL"_s, u"PL "_s};
    for (const ListCase& list : kLists) {
        SCOPED_TRACE(list.Name);
        EdBinding binding(FactoryOf(list.List));
        for (const QString& text : samples) {
            SCOPED_TRACE(text.toStdString());
            EXPECT_EQ(OurTypeAccepts(binding, kEdCountryCodeTypeId, text),
                      OfficialAccepts(list.Schema, QStringLiteral("TKodKraju"), text));
        }
    }
}

// A schema's own country type appends EL to the inherited list.
class CountryWithGreece : public eDKodyKraj_v8_0E::TeDKodKraju
{
public:
    // The base constructor has already filled the inherited 254 codes, so EL lands behind them at
    // index 254 and the count becomes 255.
    explicit CountryWithGreece(TXsdAtom* owner) : eDKodyKraj_v8_0E::TeDKodKraju(owner)
    {
        AddEnumeratedItem(TMultiVar(QStringLiteral("EL")), QString(), QString());
    }
};

// Extending one value must change neither a value made before it nor one made afterwards.
TEST(CountryCodesTest, EachValueOwnsItsList)
{
    EdBinding binding(FactoryOf(EdCountryList::V8));
    TXsdValue* plain = binding.NewValue(kEdCountryCodeTypeId);
    // Declared after the binding whose root is its owner, so it is destroyed before the binding.
    CountryWithGreece greece(&binding.Root());
    EXPECT_EQ(greece.GetEnumeratedItemCount(), 255u);
    EXPECT_EQ(greece.GetEnumeratedItem(254).Value.GetAsString(), u"EL");
    EXPECT_EQ(plain->GetEnumeratedItemCount(), 254u);
    EXPECT_EQ(binding.NewValue(kEdCountryCodeTypeId)->GetEnumeratedItemCount(), 254u);
    // The counter is cleared first, so that it covers just the two calls below. EL is in the
    // extended list but not in the plain one, which leaves one report in total.
    binding.Reports = 0;
    greece.SetText(QStringLiteral("EL"));
    plain->SetText(QStringLiteral("EL"));
    EXPECT_EQ(binding.Reports, 1);
}

} // namespace
