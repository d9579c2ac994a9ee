/*
 * Decides whether an entry editor may accept its data, and passes the contractor on for storing.
 * Doubtful data is not refused outright: each check returns true silently when the data is
 * consistent and otherwise leaves the answer to the user through Confirmed. The functions keep no
 * state, so an editor passes in its current values on each call.
 */
#include "EntryEditorRules.h"

#include "BookWindowServices.h"

#include "AppSettings.h"
#include "Customer.h"
#include "MessageBoxes.h"
#include "UiServices.h"
#include "VatVocabulary.h"

using namespace Lgdataspace;
using namespace Qt::StringLiterals;

namespace EntryEditorRules {

namespace {

constexpr std::uint32_t kKsefOnline = Stored(Lgdataspace::VatDocumentKind::Ksef);

} // namespace

bool Confirmed(UiServices& ui, const QString& question)
{
    return ConfirmDoubtfulMsg(ui, question);
}

bool CustomerAccepted(bool undefinedCustomer, const TCustomer* customer, UiServices& ui)
{
    // The order matters: an undefined contractor passes before the pointer is looked at, and a
    // null one counts as incomplete, so it leads to the question.
    return undefinedCustomer || (customer && customer->IsComplete()) ||
           Confirmed(ui, u"Powinny zostać podane albo nazwa i adres, albo co najmniej NIP "
                         u"kontrahenta. Na pewno kontynuować z niekompletnymi danymi?"_s);
}

bool KsefKindAccepted(bool hasKsefNumber, std::uint32_t vatDocumentType, UiServices& ui)
{
    // The number and the kind must agree; this is a number under another kind, the next test the
    // reverse. Both present or both absent passes without a question.
    if (hasKsefNumber && vatDocumentType != kKsefOnline)
        return Confirmed(
            ui, u"Podany został numer KSeF dowodu księgowego, jednak jako rodzaj dowodu na "
                u"potrzeby księgowania VAT wybrano opcję inną niż faktura KSeF (online z "
                u"nadanym numerem). W typowym przypadku to nie jest prawidłowa konfiguracja i "
                u"może prowadzić do zakłóceń podczas dalszego przetwarzania tych danych. Na "
                u"pewno kontynuować z takim ustawieniem?"_s);
    if (!hasKsefNumber && vatDocumentType == kKsefOnline)
        return Confirmed(
            ui, u"Pomimo, że nie podano numeru KSeF dowodu księgowego, jako rodzaj dowodu na "
                u"potrzeby księgowania VAT wybrano opcję faktura KSeF (online z nadanym "
                u"numerem). W typowym przypadku to nie jest prawidłowa konfiguracja i może "
                u"prowadzić do zakłóceń podczas dalszego przetwarzania tych danych. Na pewno "
                u"kontynuować z takim ustawieniem?"_s);
    return true;
}

void AutoSaveCustomer(TCustomer* customer, bool undefinedCustomer, BookWindowServices& services,
                      UiServices& ui)
{
    // A contractor that the user let through as incomplete in CustomerAccepted stops here and is
    // not stored.
    if (!Settings().CustomersAutoSave || undefinedCustomer || !customer || !customer->IsComplete())
        return;
    WaitCursor wait(ui);
    TLargeSet columns;
    for (unsigned id : {202u, 203u, 204u})
        columns.Include(id);
    TSmartColsRange range;
    range = columns;
    // Set on the caller's own object, not a copy, and before the store call that receives it.
    customer->SetUpdateColumns(range);
    services.StoreCustomerInDictionary(*customer);
}

} // namespace EntryEditorRules
