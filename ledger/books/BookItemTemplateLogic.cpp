/*
 * Converts between a book entry template and the plain values its editor shows, and makes new
 * templates from entries or other templates. The template keeps its name itself and the rest in
 * the TBookItem it holds. Read and Store mirror each other field by field, so a new field belongs
 * in both, while the choices shared with other templates go through EntryTemplateRules.
 */
#include "BookItemTemplateLogic.h"

#include "BookItemTemplate.h"
#include "NumberUtils.h"

using namespace Qt::StringLiterals;
using namespace Lgdataspace;

namespace BookItemTemplateLogic {

BookItemTemplateValues Read(const TBookItemTemplate& source)
{
    const TBookItem& entry = *source.BookItem;
    BookItemTemplateValues values;
    values.Name = source.TemplateName.GetAsString();
    values.EventDescription = entry.EventDescription.GetAsString();
    values.Amount = CurrencyToText(entry.Amount.GetValue(), 2, true, false);
    values.Account = entry.Account.GetValue();
    values.ResearchAndDevelopmentDescription =
        entry.ResearchAndDevelopmentDescription.GetAsString();
    values.Remarks = entry.Remarks.GetAsString();
    values.Investment = entry.Investment.GetValue();
    values.SkipFromHealth = entry.SkipFromHealth.GetValue();
    EntryTemplateRules::ReadChoices(entry, values);
    return values;
}

bool Store(const BookItemTemplateValues& values, TBookItemTemplate& target, bool validate,
           UiServices& ui)
{
    TBookItem& entry = *target.BookItem;
    target.TemplateName.SetAsString(values.Name.trimmed());
    entry.EventDescription.SetAsString(values.EventDescription.trimmed());
    // Kept as typed, up to the currency's four decimals: only an entry is rounded to cents.
    entry.Amount.SetValue(TextToCurrency(values.Amount));
    entry.Account.SetValue(values.Account);
    // The description is kept for account 9 alone: storing the values with account 5 empties it,
    // even if the editor still holds a text.
    entry.ResearchAndDevelopmentDescription.SetAsString(
        values.Account == kResearchAndDevelopmentAccount ? values.ResearchAndDevelopmentDescription
                                                         : QString());
    entry.Remarks.SetAsString(values.Remarks.trimmed());
    entry.Investment.SetValue(values.Investment);
    entry.SkipFromHealth.SetValue(values.SkipFromHealth);
    EntryTemplateRules::StoreChoices(values, entry);
    // The name is tested as stored, after trimming, so one made of spaces counts as empty.
    return EntryTemplateRules::NameAccepted(target.TemplateName.GetAsString(), validate, ui);
}

BookItemTemplateStates States(const BookItemTemplateValues& values)
{
    const EntryTemplateChoiceStates choices = EntryTemplateRules::ChoiceStates(values);
    // The values are matched to the struct's fields by position, so their order must follow
    // BookItemTemplateStates.
    return {choices.Customer, values.Account == kResearchAndDevelopmentAccount,
            choices.VatSalesType, choices.Vat};
}

std::unique_ptr<TBookItemTemplate> FromBookItem(const TBookItem& entry)
{
    auto result = std::make_unique<TBookItemTemplate>();
    result->AssignFromBookItem(entry);
    return result;
}

std::unique_ptr<TBookItemTemplate> CopyAsNew(const TBookItemTemplate& source)
{
    auto result = FromBookItem(*source.BookItem);
    // FromBookItem sees just the entry, which does not know the template's name, so the name is
    // copied separately.
    result->TemplateName.SetAsString(source.TemplateName.GetAsString());
    return result;
}

} // namespace BookItemTemplateLogic
