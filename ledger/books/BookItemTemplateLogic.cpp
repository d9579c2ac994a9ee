#include "BookItemTemplateLogic.h"

#include "BookItemTemplate.h"
#include "CodeLists.h"
#include "Customer.h"
#include "NumberUtils.h"
#include "UiServices.h"
#include "VatRecord.h"

using namespace Qt::StringLiterals;
using namespace Lgdataspace;

namespace BookItemTemplateLogic {

BookItemTemplateValues Read(const TBookItemTemplate& source)
{
    const TBookItem& entry = *source.BookItem;
    BookItemTemplateValues values;
    values.Name = source.TemplateName.GetAsString();
    values.EventDescription = entry.EventDescription.GetAsString();
    values.Amount = CurrencyToText(Currency::FromRaw(entry.Amount.GetValue()), 2, true, false);
    values.Account = entry.Account.GetValue();
    values.ResearchAndDevelopmentDescription = entry.ResearchAndDevelopmentDescription.GetAsString();
    values.Remarks = entry.Remarks.GetAsString();
    values.Investment = entry.Investment.GetValue();
    values.SkipFromHealth = entry.SkipFromHealth.GetValue();
    values.UndefinedCustomer = entry.UndefinedCustomer.GetValue();
    if (const TVatRecord* record = entry.VatRecordObject) {
        values.SkipVatAccounting = record->SkipVatAccounting.GetValue();
        values.VatQualification = record->VatQualification.GetValue();
        values.VatSalesType = record->VatSalesType.GetValue();
    }
    return values;
}

bool Store(const BookItemTemplateValues& values, TBookItemTemplate& target, bool validate,
           UiServices& ui)
{
    TBookItem& entry = *target.BookItem;
    target.TemplateName.SetAsString(values.Name.trimmed());
    entry.EventDescription.SetAsString(values.EventDescription.trimmed());
    // Kept as typed, up to the currency's four decimals: only an entry is rounded to cents.
    entry.Amount.SetValue(TextToCurrency(values.Amount).Raw());
    entry.Account.SetValue(values.Account);
    entry.ResearchAndDevelopmentDescription.SetAsString(
        values.Account == kResearchAndDevelopmentAccount ? values.ResearchAndDevelopmentDescription
                                                         : QString());
    entry.Remarks.SetAsString(values.Remarks.trimmed());
    entry.Investment.SetValue(values.Investment);
    entry.SkipFromHealth.SetValue(values.SkipFromHealth);
    entry.UndefinedCustomer.SetValue(values.UndefinedCustomer);
    if (values.UndefinedCustomer && entry.CustomerObject)
        entry.CustomerObject->ClearValues();
    if (TVatRecord* record = entry.VatRecordObject) {
        record->SkipVatAccounting.SetValue(values.SkipVatAccounting);
        record->VatQualification.SetValue(values.VatQualification);
        record->VatSalesType.SetValue(values.VatSalesType);
    }
    if (validate && target.TemplateName.GetAsString().isEmpty()) {
        ui.MessageBox(u"Należy podać nazwę/opis szablonu."_s, MessageFlags::kOk | MessageFlags::kIconError);
        return false;
    }
    return true;
}

BookItemTemplateStates States(const BookItemTemplateValues& values)
{
    BookItemTemplateStates states;
    states.Customer = !values.UndefinedCustomer;
    states.ResearchAndDevelopment = values.Account == kResearchAndDevelopmentAccount;
    states.Vat = !values.SkipVatAccounting;
    states.VatSalesType =
        states.Vat && IsPurchaseVatQualification(std::int32_t(values.VatQualification));
    return states;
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
    result->TemplateName.SetAsString(source.TemplateName.GetAsString());
    return result;
}

} // namespace BookItemTemplateLogic
