/*
 * Maps between one dictionary entry, which keeps its texts in several properties, and a list of
 * rows with one text each. LanguageRowsOf copies the texts out and StoreLanguageRows copies them
 * back; both find the property through PropertyFor, so a row returns to the property it was read
 * from as long as the language list stays the same.
 */
#include "LanguageColumn.h"

#include "Dictionaries.h"
#include "Languages.h"

using namespace Qt::StringLiterals;

namespace {

// The property of entry that holds the text of row's language, or null.
TObjectProperty* PropertyFor(const TBasicDataObject& entry, int language)
{
    int position = 0;
    if (language >= 0) {
        if (language >= GetLanguageCount())
            return nullptr;
        // Column counts from 1 and properties from 0: Column 3 is property 2, and Column 0 gives
        // -1, which ends as null below.
        position = GetLanguage(language).Column - 1;
    }
    return position >= 0 && position < entry.GetPropertyCount() ? entry.GetProperty(position)
                                                                : nullptr;
}

} // namespace

TLanguageColumn::TLanguageColumn() : TBasicDataObject(0)
{}

std::unique_ptr<TBasicObjectList> LanguageRowsOf(const TBasicDataObject& entry)
{
    auto rows = std::make_unique<TBasicObjectList>(std::uint16_t(0));
    // Starts at -1 for the default text, so three languages give four rows. A language without a
    // property still gets its row, with Text left at its initial value.
    for (int language = -1; language < GetLanguageCount(); ++language) {
        auto row = std::make_unique<TLanguageColumn>();
        row->Language.SetValue(language);
        if (const TObjectProperty* property = PropertyFor(entry, language))
            row->Text.SetAsString(property->GetAsString());
        rows->AddItem(std::move(row));
    }
    return rows;
}

void StoreLanguageRows(const TBasicObjectList& rows, TBasicDataObject& entry)
{
    // Rows are written in list order: where two resolve to the same property, as the default row
    // and a language with Column 1 do, the later text stays.
    for (int i = 0; i < rows.GetCount(); ++i) {
        const auto* row = dynamic_cast<const TLanguageColumn*>(rows.GetItem(i));
        if (!row)
            continue;
        if (TObjectProperty* property = PropertyFor(entry, std::max(row->Language.GetValue(), -1)))
            property->SetAsString(row->Text.GetAsString());
    }
}

QString LanguageCellText(const TLanguageColumn& row)
{
    const int language = row.Language.GetValue();
    if (language < 0)
        return u"(domyślny)"_s;
    return language < GetLanguageCount() ? LanguageCodeToString(GetLanguage(language).Code)
                                         : QString();
}
