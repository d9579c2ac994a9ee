/*
 * Moves entry templates between the stored object and the plain values an editor works with, and
 * creates new templates from an entry or from another template. Read and Store mirror each other
 * field by field, so a new field has to be added to both. The choices common to entry templates
 * are left to EntryTemplateRules.
 */
#include "EwBookItemTemplateLogic.h"

#include "EwBookItemTemplate.h"
#include "NumberUtils.h"
#include "TextTrim.h"

using namespace Qt::StringLiterals;
using namespace Lgdataspace;

namespace EwBookItemTemplateLogic {

// source.Item must not be null here; only the amounts part may be missing, and then the amounts
// keep their defaults.
EwBookItemTemplateValues Read(const TEwBookItemTemplate& source)
{
    const TEwBookItem& entry = *source.Item;
    EwBookItemTemplateValues values;
    values.Name = source.TemplateName.GetAsString();
    if (entry.Amounts)
        values.Amounts = ReadLumpSumAmounts(*entry.Amounts);
    const Currency remarksAmount = entry.RemarksAmount.GetValue();
    // A zero amount is left as an empty text; any other is shown with two decimals.
    if (remarksAmount != Currency())
        values.RemarksAmount = CurrencyToText(remarksAmount, 2, true, false);
    values.Remarks = entry.Remarks.GetAsString();
    values.SkipFromBook = entry.SkipFromBook.GetValue();
    values.SkipFromHealth = entry.SkipFromHealth.GetValue();
    EntryTemplateRules::ReadChoices(entry, values);
    return values;
}

// Writes every field first and judges the name last, so a result of false does not mean that
// target is unchanged.
bool Store(const EwBookItemTemplateValues& values, TEwBookItemTemplate& target, bool validate,
           UiServices& ui)
{
    TEwBookItem& entry = *target.Item;
    target.TemplateName.SetAsString(TrimmedText(values.Name));
    if (entry.Amounts)
        StoreLumpSumAmounts(values.Amounts, *entry.Amounts);
    entry.RemarksAmount.SetValue(TextToRoundedCurrency(TrimmedText(values.RemarksAmount), 2));
    entry.Remarks.SetAsString(TrimmedText(values.Remarks));
    entry.SkipFromBook.SetValue(values.SkipFromBook);
    entry.SkipFromHealth.SetValue(values.SkipFromHealth);
    EntryTemplateRules::StoreChoices(values, entry);
    // The check sees the name as stored, after trimming, so a name of spaces counts as empty.
    return EntryTemplateRules::NameAccepted(target.TemplateName.GetAsString(), validate, ui);
}

EwBookItemTemplateStates States(const EwBookItemTemplateValues& values)
{
    return EntryTemplateRules::ChoiceStates(values);
}

std::unique_ptr<TEwBookItemTemplate> FromEwBookItem(const TEwBookItem& entry)
{
    auto result = std::make_unique<TEwBookItemTemplate>();
    result->AssignFromEwBookItem(entry);
    return result;
}

// The copy is a separate object owned by the caller and keeps the source's name. A source without
// an Item yields a template with just that name.
std::unique_ptr<TEwBookItemTemplate> CopyAsNew(const TEwBookItemTemplate& source)
{
    auto result = std::make_unique<TEwBookItemTemplate>();
    result->TemplateName.SetAsString(source.TemplateName.GetAsString());
    if (!source.Item)
        return result;
    // Has to run before the VAT choice is assigned below, because the copy sets that part in its
    // own way.
    result->Item->CopyReusableFrom(*source.Item, true);
    // Reuse by an entry keeps the VAT part settled; a copy of the template keeps its choice.
    if (result->Item->VatRecordObject && source.Item->VatRecordObject)
        result->Item->VatRecordObject->SkipVatAccounting.Assign(
            source.Item->VatRecordObject->SkipVatAccounting);
    return result;
}

} // namespace EwBookItemTemplateLogic
