// The country-feature lists: the official lists in order, exact matching, type 224 unbounded.
#include "EdOracle.h"
#include "Edkodycechkraj_v3_0e.h"

#include <gtest/gtest.h>

namespace {

// All the feature types come from this one schema, unlike the country codes, which have a schema
// for each version.
const OfficialSchema kSchema{
    "http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2013/05/23/eD/KodyCECHKRAJOW/",
    "KodyCechKrajow_v3-0E.xsd"};

// Ties a type id of our factory to the name of the same type in the official schema, with the
// expected length of its list.
struct FeatureCase
{
    int Id;
    const char* OfficialName;
    std::size_t Count;
};

// Type 224 has no row here because ours carries no list to compare; the tests below treat it
// separately.
const FeatureCase kFeatures[] = {
    {225, "MSCountryCode_Type", 32},  {226, "currCode_Type", 166},
    {227, "MSCurrCode_Type", 13},     {228, "MSCurrCodeExPLN_Type", 12},
    {229, "EULanguageCode_Type", 25},
};

// Each list is read item by item and compared in order with the schema's. The fixed positions
// after the loop are a second check that doesn't depend on the parsed schema: index 165, for
// instance, is the last of the 166 currency codes.
TEST(CountryFeaturesTest, ListsEqualTheOfficialOnesInOrder)
{
    EdBinding binding(std::make_unique<eDKodyCechKraj_v3_0E::TeDKodyCechKrajValueFactory>());
    for (const FeatureCase& feature : kFeatures) {
        SCOPED_TRACE(feature.OfficialName);
        TXsdValue* value = binding.NewValue(feature.Id);
        ASSERT_NE(value, nullptr);
        QStringList codes;
        for (std::size_t i = 0; i < value->GetEnumeratedItemCount(); ++i) {
            const TXsdEnumeratedItem& item = value->GetEnumeratedItem(i);
            EXPECT_EQ(item.Value.Kind(), 4);
            EXPECT_TRUE(item.Description.isEmpty() && item.ShortDescription.isEmpty());
            codes << item.Value.GetAsString();
        }
        EXPECT_EQ(std::size_t(codes.size()), feature.Count);
        EXPECT_EQ(codes, OfficialEnumeration(kSchema, QLatin1String(feature.OfficialName)));
    }
    TXsdValue* currency = binding.NewValue(226);
    EXPECT_EQ(currency->GetEnumeratedItem(0).Value.GetAsString(), u"AED");
    EXPECT_EQ(currency->GetEnumeratedItem(117).Value.GetAsString(), u"PLN");
    EXPECT_EQ(currency->GetEnumeratedItem(165).Value.GetAsString(), u"ZWL");
    EXPECT_EQ(binding.NewValue(225)->GetEnumeratedItem(10).Value.GetAsString(), u"EL");
    // Type 224 is known to the factory, so it yields a value, but one with no items. The ids 223
    // and 230 just outside the range yield no value at all.
    EXPECT_EQ(binding.NewValue(224)->GetEnumeratedItemCount(), 0u);
    for (const int id : {223, 230, 240})
        EXPECT_EQ(binding.NewValue(id), nullptr) << id;
}

// Each expected answer is written down and checked against both sides, ours and the official type,
// so the two can't agree on a wrong result unnoticed. The cases turn on near misses: PLN is in
// list 227 but not in 228, which is one shorter, and language codes are lower case, so 229 takes
// "pl" and refuses "PL".
TEST(CountryFeaturesTest, CodesMatchExactly)
{
    struct Case
    {
        int Id;
        const char* Text;
        bool Accepted;
    };
    const Case cases[] = {
        {226, "PLN", true},   {227, "PLN", true}, {228, "PLN", false}, {226, "pln", false},
        {226, " PLN", false}, {225, "GR", false}, {225, "EL", true},   {225, "XI", true},
        {225, "MC", true},    {229, "PL", false}, {229, "pl", true},   {229, "tr", true},
        {224, "ZZ", true},    {224, "", true},    {225, "", false},    {229, "", false},
    };
    EdBinding binding(std::make_unique<eDKodyCechKraj_v3_0E::TeDKodyCechKrajValueFactory>());
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Id << " \"" << c.Text << "\"");
        EXPECT_EQ(OurTypeAccepts(binding, c.Id, QString::fromLatin1(c.Text)), c.Accepted);
        // Type 224 is the one departure: the official type has a list, ours takes any text.
        if (c.Id != 224) {
            // Finds the official name by id. Every case id other than 224 has a row in kFeatures,
            // so the empty name never reaches the validator.
            const char* name = "";
            for (const FeatureCase& f : kFeatures)
                if (f.Id == c.Id)
                    name = f.OfficialName;
            EXPECT_EQ(OfficialAccepts(kSchema, QLatin1String(name), QString::fromLatin1(c.Text)),
                      c.Accepted);
        }
    }
}

// Deleting from one value takes its list from 166 to 165 items while a second value of the same
// type keeps 166, so the items can't be a list shared between values.
TEST(CountryFeaturesTest, ValuesDoNotShareChanges)
{
    EdBinding binding(std::make_unique<eDKodyCechKraj_v3_0E::TeDKodyCechKrajValueFactory>());
    TXsdValue* first = binding.NewValue(226);
    TXsdValue* second = binding.NewValue(226);
    EXPECT_TRUE(first->DeleteEnumeratedItem(TMultiVar(QStringLiteral("PLN"))));
    EXPECT_EQ(first->GetEnumeratedItemCount(), 165u);
    EXPECT_EQ(second->GetEnumeratedItemCount(), 166u);
}

} // namespace
