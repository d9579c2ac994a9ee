#include "LanguageColumn.h"

#include "Dictionaries.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A dictionary entry with its default text first and two language texts after it.
class TEntry : public TBasicDataObject
{
public:
    TEntry() : TBasicDataObject(77) {}
    TVarcharProperty Name{this, u"Usługa"_s, 901};
    TVarcharProperty English{this, u"Service"_s, 902};
    TVarcharProperty German{this, u"Dienstleistung"_s, 903};
};

const TLanguageColumn& Row(const TBasicObjectList& rows, int i)
{
    return dynamic_cast<const TLanguageColumn&>(*rows.GetItem(i));
}

TEST(LanguageColumn, RowsCarryTheDefaultTextAndOneTextPerLanguage)
{
    TEntry entry;
    ASSERT_EQ(GetLanguageCount(), 0) << "the language list is process-wide and starts empty";
    auto rows = LanguageRowsOf(entry);
    ASSERT_EQ(rows->GetCount(), 1);
    EXPECT_EQ(LanguageCellText(Row(*rows, 0)), u"(domyślny)"_s);
    EXPECT_EQ(Row(*rows, 0).Text.GetAsString(), u"Usługa"_s);

    AddLanguage({1, 2}); // English in the entry's second property
    AddLanguage({2, 3});
    rows = LanguageRowsOf(entry);
    ASSERT_EQ(rows->GetCount(), 3);
    EXPECT_EQ(LanguageCellText(Row(*rows, 1)), u"EN"_s);
    EXPECT_EQ(LanguageCellText(Row(*rows, 2)), u"DE"_s);
    EXPECT_EQ(Row(*rows, 2).Text.GetAsString(), u"Dienstleistung"_s);

    // Only storing writes into the entry.
    const_cast<TLanguageColumn&>(Row(*rows, 0)).Text.SetAsString(u"Usługa serwisowa"_s);
    const_cast<TLanguageColumn&>(Row(*rows, 2)).Text.SetAsString(u"Wartungsdienst"_s);
    EXPECT_EQ(entry.Name.GetAsString(), u"Usługa"_s);
    StoreLanguageRows(*rows, entry);
    EXPECT_EQ(entry.Name.GetAsString(), u"Usługa serwisowa"_s);
    EXPECT_EQ(entry.English.GetAsString(), u"Service"_s);
    EXPECT_EQ(entry.German.GetAsString(), u"Wartungsdienst"_s);

    // An entry without a property for a language loses nothing and gains nothing.
    AddLanguage({3, 9});
    rows = LanguageRowsOf(entry);
    ASSERT_EQ(rows->GetCount(), 4);
    EXPECT_TRUE(Row(*rows, 3).Text.GetAsString().isEmpty());
    StoreLanguageRows(*rows, entry);
    EXPECT_EQ(entry.German.GetAsString(), u"Wartungsdienst"_s);
}

} // namespace
