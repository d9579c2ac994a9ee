/*
 * Keeps the state of an entry editor apart from its window: the entry, a backup copy and the
 * read-only flag. Load in the header makes the copy and passes it to Start; RestoreItem later
 * assigns it back. Before writing, MayStore says whether values may go into the entry, and after
 * writing, Checked runs the checks and the customer auto-save.
 */
#include "EntryWndLogic.h"

#include "EntryEditorRules.h"

#include "Company.h"

using namespace Lgdataspace;
using namespace Qt::StringLiterals;

EntryWndLogic::EntryWndLogic(BookWindowServices& services, UiServices& ui, const QString& caption)
    : FServices(services), FUi(ui), FCaption(caption)
{}

EntryWndLogic::~EntryWndLogic() = default;

void EntryWndLogic::Start(TBasicDataObject& entry, bool readOnly,
                          std::unique_ptr<TBasicDataObject> copy)
{
    FEntry = &entry;
    FReadOnly = readOnly;
    // Without a new copy the earlier backup stays, so loading the same entry again still lets a
    // cancel go back to its first state.
    if (copy)
        FBackup = std::move(copy);
}

QString EntryWndLogic::Caption() const
{
    return FReadOnly ? FCaption + u" [TYLKO ODCZYT]"_s : FCaption;
}

bool EntryWndLogic::HasPartners() const
{
    const TCompany* company = Company();
    return company && company->Partnership.GetValue();
}

// Only a validated store is refused for a read-only entry; with validate false a loaded entry is
// enough.
bool EntryWndLogic::MayStore(bool validate) const
{
    return FEntry && !(validate && FReadOnly);
}

// A refused check returns before the auto-save, so the customer is not saved for a rejected entry.
bool EntryWndLogic::Checked(bool validate, TCustomer* customer, bool undefinedCustomer)
{
    if (!validate)
        return true;
    if (!RunChecks())
        return false;
    EntryEditorRules::AutoSaveCustomer(customer, undefinedCustomer, FServices, FUi);
    return true;
}

bool EntryWndLogic::Ask(const QString& text) const
{
    return EntryEditorRules::Confirmed(FUi, text);
}

// In a partnership with SelectedPartnerOnly off, the check box shows but the partners list stays
// hidden; without a partnership both are hidden. SkipFromHealth keeps its default of true.
EntryEditorStates EntryWndLogic::SharedStates(const EntryEditorValues& values,
                                              bool vatTaxable) const
{
    EntryEditorStates states;
    states.SelectedPartnerOnlyVisible = HasPartners();
    states.PartnersVisible = HasPartners() && values.SelectedPartnerOnly;
    states.Customer = !values.UndefinedCustomer;
    states.VatVisible = vatTaxable;
    states.Save = !FReadOnly;
    return states;
}

// The backup is dropped after use, so a second call changes nothing.
void EntryWndLogic::RestoreItem()
{
    if (FBackup && FEntry)
        FEntry->Assign(*FBackup);
    FBackup.reset();
}
