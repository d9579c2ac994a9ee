/*
 * Keeps translated texts as one value per pair of field id and language code, and picks the one to
 * show. A list first learns its fields through RegisterField(); AddMissingValues() then fills the
 * gaps with empty values, and RemoveEmptyValues() drops those left blank. TextInDocumentLanguage()
 * looks a text up by the property id of the owner's field, so the registered ids have to be
 * property ids for a translation to be found.
 */
#include "LingoatedValues.h"

#include "GuiLingo.h"
#include "Languages.h"
#include "LibraryUnits.h"
#include "TextTrim.h"

#include <algorithm>

const FvClassDecl& TLingoatedValue::Decl()
{
    static constexpr FvClassDecl kDecl{kClassId, kProperties, {}};
    return kDecl;
}

// Reads the limit and the long-text flag from the value itself, so both must be set before the
// text. With a limit of 5, "Invoice" is kept as "Invoi"; with 0 it is kept whole.
void TLingoatedValue::SetValue(const QString& text)
{
    const std::uint32_t limit = MaxLength().GetValue();
    const QString value = limit > 0 && std::uint32_t(text.size()) > limit ? text.left(limit) : text;
    if (LongText().GetValue())
        LongValue().SetAsString(value);
    else
        ShortValue().SetAsString(value);
}

QString TLingoatedValue::GetValue() const
{
    return LongText().GetValue() ? LongValue().GetAsString() : ShortValue().GetAsString();
}

void TLingoatedValuesList::GetLanguages(std::vector<std::uint32_t>& codes) const
{
    // Appends to what the caller's vector already holds; it is not cleared first.
    codes.insert(codes.end(), std::begin(kLanguages), std::end(kLanguages));
}

std::uint32_t TLingoatedValuesList::GetFieldId(int index) const
{
    // An index out of range throws std::out_of_range; a negative one does too, since it turns into
    // a huge unsigned number.
    return FFields.at(std::size_t(index)).Id;
}

int TLingoatedValuesList::GetFieldCount() const
{
    return int(FFields.size());
}

std::uint32_t TLingoatedValuesList::GetLanguage(int index) const
{
    // No range check here: the index must be from 0 to GetLanguageCount() - 1.
    return kLanguages[std::size_t(index)];
}

int TLingoatedValuesList::GetLanguageCount() const
{
    return int(std::size(kLanguages));
}

void TLingoatedValuesList::RegisterField(std::uint32_t id, bool longText, std::uint32_t maxLength)
{
    const bool known =
        std::any_of(FFields.begin(), FFields.end(), [&](const Field& f) { return f.Id == id; });
    if (!known)
        FFields.push_back({id, longText, maxLength});
}

TLingoatedValue* TLingoatedValuesList::AddValue(std::uint32_t fieldId, bool longText,
                                                std::uint32_t maxLength, std::uint32_t language)
{
    TLingoatedValue* value = CreateItem();
    value->FieldId().SetValue(fieldId);
    value->LongText().SetValue(longText);
    value->MaxLength().SetValue(maxLength);
    value->Language().SetValue(language);
    // Marks the value as not yet stored. The removal loops below rely on this flag to know whether
    // a deleted value leaves the list at once.
    value->SetInserted(true);
    return value;
}

// Can be called repeatedly: a pair that has a live value is skipped. Two registered fields and
// seven languages give 14 values on an empty list and none on a second call. A value marked
// deleted does not count, so its pair gets a new one.
void TLingoatedValuesList::AddMissingValues()
{
    for (const Field& field : FFields)
        for (const std::uint32_t language : kLanguages)
            if (!FindValue(field.Id, language))
                AddValue(field.Id, field.LongText, field.MaxLength, language);
}

void TLingoatedValuesList::RemoveEmptyValues()
{
    for (int i = 0; i < GetCount();) {
        TLingoatedValue* value = GetItem(i);
        if (value && value->IsNotDeleted() && TrimControls(value->GetValue()).isEmpty()) {
            // Read before MarkDeleted(), because an unsaved value is gone from the list
            // afterwards. A stored one stays in its place, marked, and the index has to move past
            // it.
            const bool stored = !value->Inserted();
            MarkDeleted(value);
            if (!stored)
                continue; // the next value has moved into this position
        }
        ++i;
    }
}

TLingoatedValue* TLingoatedValuesList::FindValue(std::uint32_t fieldId,
                                                 std::uint32_t language) const
{
    for (int i = 0; i < GetCount(); ++i) {
        TLingoatedValue* value = GetItem(i);
        if (value && value->IsNotDeleted() && value->FieldId().GetValue() == fieldId &&
            value->Language().GetValue() == language)
            return value;
    }
    return nullptr;
}

// Exchange sort on the language code alone: after each outer pass, position i holds the lowest
// code of the rest. Codes 5, 1, 0 become 0, 5, 1 and then 0, 1, 5. Values of different fields with
// the same code may end up in either order.
void TLingoatedValuesList::SortByLanguage()
{
    for (int i = 0; i < GetCount(); ++i)
        for (int j = i + 1; j < GetCount(); ++j)
            if (GetItem(i)->Language().GetValue() > GetItem(j)->Language().GetValue())
                ExchangeItems(i, j);
}

void TLingoatedValuesList::CopyField(const TLingoatedValuesList& source, std::uint32_t sourceField,
                                     std::uint32_t targetField)
{
    // The old target values go first, so the copies added below are not caught by this loop. The
    // index stands still after an unsaved value, as in RemoveEmptyValues().
    for (int i = 0; i < GetCount();) {
        TLingoatedValue* value = GetItem(i);
        if (value && value->FieldId().GetValue() == targetField) {
            const bool stored = !value->Inserted();
            MarkDeleted(value);
            if (!stored)
                continue;
        }
        ++i;
    }
    for (int i = 0; i < source.GetCount(); ++i) {
        const TLingoatedValue* from = source.GetItem(i);
        if (!from || !from->IsNotDeleted() || from->FieldId().GetValue() != sourceField)
            continue;
        TLingoatedValue* copy = AddValue(targetField, from->LongText().GetValue(),
                                         from->MaxLength().GetValue(), from->Language().GetValue());
        // Set last, since SetValue() needs the length limit and long-text flag that AddValue() has
        // just copied.
        copy->SetValue(from->GetValue());
    }
}

QString TextInDocumentLanguage(const TLingoatedValuesList* values, const TStringProperty& own)
{
    // Without the language library no document language is active.
    const TLanguageRecord* language =
        values && Guilingo().IsBound() ? DocLanguages().GetActive() : nullptr;
    // A live value is used even when its text is empty; the owner's text returns only when no live
    // value exists for the language. Empty values made by AddMissingValues() therefore hide the
    // own text until RemoveEmptyValues() has run.
    if (language)
        if (const TLingoatedValue* value =
                values->FindValue(own.PropertyId(), std::uint32_t(language->Code())))
            return value->GetValue();
    return own.GetAsString();
}
