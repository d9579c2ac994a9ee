/*
 * Works out which template choices are available and whether a template's name will do, from the
 * passed values alone.
 */
#include "EntryTemplateChoices.h"

#include "CodeLists.h"
#include "MessageBoxes.h"

using namespace Qt::StringLiterals;

namespace EntryTemplateRules {

EntryTemplateChoiceStates ChoiceStates(const EntryTemplateChoices& choices)
{
    EntryTemplateChoiceStates states;
    states.Customer = !choices.UndefinedCustomer;
    states.Vat = !choices.SkipVatAccounting;
    // Needs both VAT accounting and a purchase qualification; skipping VAT turns it off whatever
    // the qualification.
    states.VatSalesType = states.Vat && Lgdataspace::IsPurchaseVatQualification(
                                            std::int32_t(choices.VatQualification));
    return states;
}

bool NameAccepted(const QString& storedName, bool validate, UiServices& ui)
{
    if (!validate || !storedName.isEmpty())
        return true;
    ErrorMsg(ui, u"Należy podać nazwę/opis szablonu."_s);
    return false;
}

} // namespace EntryTemplateRules
