/*
 * Moves an entry template's contents to and from EwBookItemTemplateValues, a plain set of texts
 * and flags, and makes new templates from an entry or from another template. Read and Store are
 * counterparts, while States works from the values alone, so it can be asked about edits not yet
 * stored. Read and Store dereference the template's Item unchecked and need one; CopyAsNew copes
 * with a source that has none.
 */
#include "EwBookItemTemplateLogic.h"

#include "CodeLists.h"
#include "Customer.h"
#include "EwBookItemTemplate.h"
#include "MessageBoxes.h"
#include "NumberUtils.h"
#include "TextTrim.h"
#include "UiServices.h"
#include "VatRecord.h"

using namespace Qt::StringLiterals;
using namespace Lgdataspace;

namespace EwBookItemTemplateLogic {

namespace {

QString Trimmed(const QString& text)
{
    return TrimControls(text).toString();
}

} // namespace

EwBookItemTemplateValues Read(const TEwBookItemTemplate& source)
{
    const TEwBookItem& entry = *source.Item;
    EwBookItemTemplateValues values;
    values.Name = source.TemplateName.GetAsString();
    if (entry.Amounts)
        values.Amounts = ReadLumpSumAmounts(*entry.Amounts);
    const Currency remarksAmount = Currency::FromRaw(entry.RemarksAmount.GetValue());
    // A zero amount is left as empty text instead of being written out as a number.
    if (remarksAmount != Currency())
        values.RemarksAmount = CurrencyToText(remarksAmount, 2, true, false);
    values.Remarks = entry.Remarks.GetAsString();
    values.SkipFromBook = entry.SkipFromBook.GetValue();
    values.SkipFromHealth = entry.SkipFromHealth.GetValue();
    values.UndefinedCustomer = entry.UndefinedCustomer.GetValue();
    // Without a VAT record the three VAT values keep the defaults of EwBookItemTemplateValues, and
    // Store likewise skips them.
    if (const TVatRecord* record = entry.VatRecordObject) {
        values.SkipVatAccounting = record->SkipVatAccounting.GetValue();
        values.VatQualification = record->VatQualification.GetValue();
        values.VatSalesType = record->VatSalesType.GetValue();
    }
    return values;
}

bool Store(const EwBookItemTemplateValues& values, TEwBookItemTemplate& target, bool validate,
           UiServices& ui)
{
    TEwBookItem& entry = *target.Item;
    target.TemplateName.SetAsString(Trimmed(values.Name));
    if (entry.Amounts)
        StoreLumpSumAmounts(values.Amounts, *entry.Amounts);
    // The text is rounded to two decimals before its raw value is stored, the form from which Read
    // rebuilds the amount.
    entry.RemarksAmount.SetValue(TextToRoundedCurrency(Trimmed(values.RemarksAmount), 2).Raw());
    entry.Remarks.SetAsString(Trimmed(values.Remarks));
    entry.SkipFromBook.SetValue(values.SkipFromBook);
    entry.SkipFromHealth.SetValue(values.SkipFromHealth);
    entry.UndefinedCustomer.SetValue(values.UndefinedCustomer);
    // An undefined customer must not leave the former contractor's details behind; the object
    // stays and only its values are emptied.
    if (values.UndefinedCustomer && entry.CustomerObject)
        entry.CustomerObject->ClearValues();
    if (TVatRecord* record = entry.VatRecordObject) {
        record->SkipVatAccounting.SetValue(values.SkipVatAccounting);
        record->VatQualification.SetValue(values.VatQualification);
        record->VatSalesType.SetValue(values.VatSalesType);
    }
    // The check follows the writing, so after a false return the target already holds the new
    // values. The name was trimmed above, so one that trims to nothing is refused too. With
    // validate false an empty name is accepted.
    if (validate && target.TemplateName.GetAsString().isEmpty()) {
        ErrorMsg(ui, u"Należy podać nazwę/opis szablonu."_s);
        return false;
    }
    return true;
}

EwBookItemTemplateStates States(const EwBookItemTemplateValues& values)
{
    EwBookItemTemplateStates states;
    states.Customer = !values.UndefinedCustomer;
    states.Vat = !values.SkipVatAccounting;
    // The sales type needs the VAT part and a qualification that is not a purchase. With
    // SkipVatAccounting set, Vat is false and the qualification is not even looked at.
    states.VatSalesType =
        states.Vat && !IsPurchaseVatQualification(std::int32_t(values.VatQualification));
    return states;
}

std::unique_ptr<TEwBookItemTemplate> FromEwBookItem(const TEwBookItem& entry)
{
    auto result = std::make_unique<TEwBookItemTemplate>();
    result->AssignFromEwBookItem(entry);
    return result;
}

std::unique_ptr<TEwBookItemTemplate> CopyAsNew(const TEwBookItemTemplate& source)
{
    auto result = std::make_unique<TEwBookItemTemplate>();
    result->TemplateName.SetAsString(source.TemplateName.GetAsString());
    // The name belongs to the template and not to its Item, so a source without an Item still
    // yields a named copy.
    if (!source.Item)
        return result;
    // Has to precede the assignment of SkipVatAccounting below, which replaces the value this copy
    // leaves there.
    result->Item->CopyReusableFrom(*source.Item, true);
    // Reuse by an entry keeps the VAT part settled; a copy of the template keeps its choice.
    if (result->Item->VatRecordObject && source.Item->VatRecordObject)
        result->Item->VatRecordObject->SkipVatAccounting.Assign(
            source.Item->VatRecordObject->SkipVatAccounting);
    return result;
}

} // namespace EwBookItemTemplateLogic
