#pragma once

#include "Customer.h"
#include "VatRecord.h"

#include <QString>

#include <cstdint>

class UiServices;

// What every entry template keeps beside its own entry fields: whether the contractor is left
// undefined and the VAT choices.
struct EntryTemplateChoices
{
    bool UndefinedCustomer = false;
    bool SkipVatAccounting = false;
    std::uint32_t VatQualification = 0;
    std::uint32_t VatSalesType = 0;
};

struct EntryTemplateChoiceStates
{
    bool Customer = true;
    bool VatSalesType = false;
    bool Vat = true; // qualification, markings button and VAT lines
};

namespace EntryTemplateRules {

// Entry is a book or lump-sum entry: both hold UndefinedCustomer, CustomerObject and
// VatRecordObject.
template <typename Entry> void ReadChoices(const Entry& entry, EntryTemplateChoices& choices)
{
    choices.UndefinedCustomer = entry.UndefinedCustomer.GetValue();
    if (const Lgdataspace::TVatRecord* record = entry.VatRecordObject) {
        choices.SkipVatAccounting = record->SkipVatAccounting.GetValue();
        choices.VatQualification = record->VatQualification.GetValue();
        choices.VatSalesType = record->VatSalesType.GetValue();
    }
}

// The contractor is cleared when undefined; otherwise the caller's frame writes it.
template <typename Entry> void StoreChoices(const EntryTemplateChoices& choices, Entry& entry)
{
    entry.UndefinedCustomer.SetValue(choices.UndefinedCustomer);
    if (choices.UndefinedCustomer && entry.CustomerObject)
        entry.CustomerObject->ClearValues();
    if (Lgdataspace::TVatRecord* record = entry.VatRecordObject) {
        record->SkipVatAccounting.SetValue(choices.SkipVatAccounting);
        record->VatQualification.SetValue(choices.VatQualification);
        record->VatSalesType.SetValue(choices.VatSalesType);
    }
}

// The related-sales type belongs to purchases, as in an entry's VAT part.
EntryTemplateChoiceStates ChoiceStates(const EntryTemplateChoices& choices);

// With validate an empty stored name is reported through ui and gives false.
bool NameAccepted(const QString& storedName, bool validate, UiServices& ui);

} // namespace EntryTemplateRules
