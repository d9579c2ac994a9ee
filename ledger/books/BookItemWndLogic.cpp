/*
 * Holds the rules of the entry editor apart from its controls. LoadFromItem has to come first: it
 * registers the entry that Item, BookYear and Company read, and records the amount and cash mark
 * that later checks compare with. States and StoreToItem then both work from the values on the
 * form, and StoreToItem writes them, lets the caller store the VAT part and finishes with the
 * checks. The year of the entry's book decides whether the KSeF number, cash accounting and the
 * health exclusion apply.
 */
#include "BookItemWndLogic.h"

#include "BookWindowServices.h"
#include "EntryEditorRules.h"

#include "Book.h"
#include "BookItem.h"
#include "BookMonth.h"
#include "CodeLists.h"
#include "Exception.h"
#include "MessageBoxes.h"
#include "NumberUtils.h"
#include "TextTrim.h"
#include "UiServices.h"
#include "VatRecord.h"

using namespace Lgdataspace;

namespace {

// The one account whose research description is enabled in the form and kept on storing.
constexpr std::uint32_t kResearchAccount = 9;

} // namespace

// One threshold serves loading, enabling and storing. For a 2025 book the number is blanked on
// load, its field is disabled and an empty text is stored; the same holds for year 0, which
// BookYear gives when there is no book.
bool KsefNumberAllowed(int bookYear)
{
    return bookYear >= 2026;
}

// Governs the health exclusion as well as cash accounting: for a 2024 book both are disabled and
// stored as false, whatever the boxes show.
bool CashAccountingAllowed(int bookYear)
{
    return bookYear >= 2025;
}

BookItemWndLogic::BookItemWndLogic(BookWindowServices& services, UiServices& ui)
    : EntryWndLogic(services, ui, QStringLiteral("Wpis do księgi przychodów i rozchodów"))
{}

BookItemWndLogic::~BookItemWndLogic() = default;

// Rounds to the two places AmountText shows, so that an untouched amount can still equal
// FLoadedAmount in RunChecks.
Currency BookItemWndLogic::ReadAmount(const QString& text)
{
    return TextToRoundedCurrency(text, 2);
}

QString BookItemWndLogic::AmountText(Currency amount)
{
    return CurrencyToText(amount, 2, true, false);
}

// The cast is unchecked and relies on LoadFromItem handing a TBookItem to the base. The result can
// be null, hence the tests in BookYear, Company and States.
TBookItem* BookItemWndLogic::Item() const
{
    return static_cast<TBookItem*>(Entry());
}

int BookItemWndLogic::BookYear() const
{
    const TBook* book = Item() ? Item()->GetBook() : nullptr;
    return book ? book->Year.GetValue() : 0;
}

TCompany* BookItemWndLogic::Company() const
{
    const TBook* book = Item() ? Item()->GetBook() : nullptr;
    return book ? book->Company : nullptr;
}

BookItemEditorValues BookItemWndLogic::LoadFromItem(TBookItem& item, bool takeCopy)
{
    const TBookMonth* month = item.GetBookMonth();
    // An entry without a month is treated like one whose month is not open: the flag is true for
    // both.
    Load(item, !month || month->Status.GetValue() != TBookMonth::Open, takeCopy);
    // A reload without a copy must leave these alone, or an amount changed since the first load
    // would no longer count as changed in RunChecks.
    if (takeCopy) {
        FLoadedCashAccounting = item.CashAccounting.GetValue();
        FLoadedAmount = item.Amount.GetValue();
    }

    BookItemEditorValues values;
    ReadShared(item, values);
    if (!KsefNumberAllowed(BookYear()))
        values.KsefNo.clear();
    // An entry carrying both marks is shown as stock taking only, the same choice StoreToItem
    // makes when writing.
    values.SelectedPartnerOnly = values.SelectedPartnerOnly && !item.StockTaking.GetValue();
    values.EventDate = item.EventDate.GetValue();
    values.EventDescription = item.EventDescription.GetValue();
    values.Amount = AmountText(item.Amount.GetValue());
    values.Account = item.Account.GetValue();
    values.CashAccounting = item.CashAccounting.GetValue();
    values.ResearchAndDevelopmentDescription = item.ResearchAndDevelopmentDescription.GetValue();
    values.FreeColumn = AmountText(item.FreeColumn.GetValue());
    values.Investment = item.Investment.GetValue();
    values.StockTaking = item.StockTaking.GetValue();
    values.StockTakingType = item.StockTakingType.GetValue();
    if (const TCustomer* customer = item.CustomerObject) {
        values.CustomerName = customer->Name.GetValue();
        values.CustomerAddress = customer->Address.GetValue();
        values.CustomerVatId = customer->VatId.GetValue();
    }
    return values;
}

BookItemEditorStates BookItemWndLogic::States(const BookItemEditorValues& values) const
{
    const int year = BookYear();
    const TBook* book = Item() ? Item()->GetBook() : nullptr;
    BookItemEditorStates states;
    // This assignment replaces the whole shared part of the structure, so it stays ahead of the
    // fields set below.
    static_cast<EntryEditorStates&>(states) =
        SharedStates(values, book && book->VatTaxable.GetValue());
    states.KsefNo = KsefNumberAllowed(year);
    states.ResearchAndDevelopmentDescription = values.Account == kResearchAccount;
    states.StockTakingType = values.StockTaking;
    states.ProportionalTaxSettlement = IsExpenseBookAccount(std::int32_t(values.Account));
    // In a 2025 book the exclusion is offered until the entry is marked as an investment; in a
    // 2024 book it is not offered at all.
    states.SkipFromHealth = !values.Investment && CashAccountingAllowed(year);
    states.CashAccounting = CashAccountingAllowed(year);
    return states;
}

bool BookItemWndLogic::StoreToItem(const BookItemEditorValues& values, bool validate,
                                   const std::function<void(bool)>& storeVatPart)
{
    // A refusal leaves the entry untouched. The code below dereferences Item() without a test of
    // its own and so depends on this check.
    if (!MayStore(validate))
        return false;
    TBookItem& item = *Item();
    const int year = BookYear();
    item.EventDate.SetValue(values.EventDate);
    item.DocumentSeqNo.SetAsString(TrimmedText(values.DocumentSeqNo));
    // Values that do not apply are emptied, not left as they were: a 2025 book stores no KSeF
    // number, and an account other than 9 stores no research description.
    item.KsefNo.SetAsString(KsefNumberAllowed(year) ? TrimmedText(values.KsefNo) : QString());
    item.EventDescription.SetAsString(TrimmedText(values.EventDescription));
    item.Amount.SetValue(ReadAmount(values.Amount));
    item.Account.SetValue(values.Account);
    item.CashAccounting.SetValue(CashAccountingAllowed(year) && values.CashAccounting);
    item.ResearchAndDevelopmentDescription.SetAsString(
        values.Account == kResearchAccount ? values.ResearchAndDevelopmentDescription : QString());
    item.Remarks.SetAsString(TrimmedText(values.Remarks));
    item.FreeColumn.SetValue(ReadAmount(values.FreeColumn));
    // Without partners both fields are reset, so nothing from earlier values lingers. With
    // partners the partner is written as given, even when stock taking turns the mark itself off.
    if (HasPartners()) {
        item.SelectedPartnerOnly.SetValue(values.SelectedPartnerOnly && !values.StockTaking);
        item.Partner.SetValue(values.Partner);
    } else {
        item.SelectedPartnerOnly.SetValue(false);
        item.Partner.SetValue(0);
    }
    item.Investment.SetValue(values.Investment);
    // The whole || expression is the condition: an investment, or a book from before 2025, stores
    // false, and otherwise the box decides.
    item.SkipFromHealth.SetValue(
        values.Investment || !CashAccountingAllowed(year) ? false : values.SkipFromHealth);
    item.StockTaking.SetValue(values.StockTaking);
    item.StockTakingType.SetValue(values.StockTakingType);
    item.UndefinedCustomer.SetValue(values.UndefinedCustomer);
    if (TCustomer* customer = item.CustomerObject) {
        // An undefined customer empties the attached object, so no name or address typed earlier
        // stays with the entry.
        if (values.UndefinedCustomer) {
            customer->ClearValues();
        } else {
            customer->Name.SetAsString(TrimmedText(values.CustomerName));
            customer->Address.SetAsString(TrimmedText(values.CustomerAddress));
            customer->VatId.SetAsString(TrimmedText(values.CustomerVatId));
        }
    }
    if (storeVatPart)
        storeVatPart(validate);
    return Checked(validate, item.CustomerObject, item.UndefinedCustomer.GetValue());
}

// Reads the entry and not the form values, so it has to run after they are written. A missing
// stock taking kind is refused outright; the doubts about date, document number, description and
// changed amount can be confirmed, and the first one declined ends the run.
bool BookItemWndLogic::RunChecks()
{
    const TBookItem& item = *Item();
    if (item.StockTaking.GetValue() && item.StockTakingType.GetValue() == 0) {
        ErrorMsg(FUi, QStringLiteral("Jeżeli pozycja księgowania dotyczy spisu z natury, należy "
                                     "określić rodzaj tego spisu."));
        return false;
    }
    const DateParts date = DecodeDate(item.EventDate.GetValue());
    const TBookMonth* month = item.GetBookMonth();
    // The month is compared with the book month and the year with the book: for month 3 of a 2025
    // book, both April 2025 and March 2024 raise the question. Without a month, the year alone is
    // compared.
    if ((month && month->Month.GetValue() != date.Month) || BookYear() != date.Year) {
        if (!Ask(QStringLiteral("Data zdarzenia gospodarczego najwyraźniej nie mieści się w "
                                "zakresie miesiąca, do którego należy ten wpis. Na pewno "
                                "kontynuować z taką datą?")))
            return false;
    }
    const TVatRecord* record = item.VatRecordObject;
    const bool vatSkipped = record && record->SkipVatAccounting.GetValue();
    // A missing document number passes unasked only when the entry is an investment and its VAT
    // record is also left out of VAT accounting.
    if (item.DocumentSeqNo.GetValue().isEmpty() && !(item.Investment.GetValue() && vatSkipped)) {
        if (!Ask(QStringLiteral("Nie podano numeru dowodu księgowego. Na pewno kontynuować z "
                                "niekompletnymi danymi?")))
            return false;
    }
    if (item.EventDescription.GetValue().isEmpty()) {
        if (!Ask(QStringLiteral("Nie podano opisu zdarzenia gospodarczego. Na pewno kontynuować "
                                "z niekompletnymi danymi?")))
            return false;
    }
    if (!EntryEditorRules::CustomerAccepted(item.UndefinedCustomer.GetValue(), item.CustomerObject,
                                            FUi))
        return false;
    // The comparison is with the amount at loading, so a change typed and then taken back asks
    // nothing. The payment lookup is made only for a cash entry that already has an id.
    if (item.Amount.GetValue() != FLoadedAmount && item.CashAccounting.GetValue() &&
        item.Id() != 0) {
        bool linked = false;
        {
            // The inner block ends the wait cursor before the question appears.
            WaitCursor wait(FUi);
            linked = FServices.BookItemHasCashRegisterPayment(item.Id());
        }
        if (linked &&
            !Ask(QStringLiteral(
                "Ten wpis do księgi jest powiązany z co najmniej jedną płatnością zaksięgowaną "
                "metodą kasową. Kwota wpisu do księgi została jednak poddana edycji i być może "
                "nie jest zgodna z łączną kwotą zaksięgowanych płatności. Czy na pewno chcesz "
                "kontynuować?")))
            return false;
    }
    // With no VAT record, or one left out of VAT accounting, there is no document kind to hold
    // against the KSeF number.
    return !record || vatSkipped ||
           EntryEditorRules::KsefKindAccepted(!item.KsefNo.GetValue().isEmpty(),
                                              record->VatDocumentType.GetValue(), FUi);
}

// True lets the box stay clear. It concerns only an entry that has an id and was loaded with the
// mark set; for others there is nothing to undo. Consent unbooks the payments at once, without
// waiting for the entry to be saved.
bool BookItemWndLogic::CashAccountingUnchecked()
{
    if (!Item() || !FLoadedCashAccounting || Item()->Id() == 0)
        return true;
    const std::uint32_t id = Item()->Id();
    try {
        bool linked = false;
        {
            WaitCursor wait(FUi);
            linked = FServices.BookItemHasCashRegisterPayment(id);
        }
        if (!linked)
            return true;
        if (!Ask(QStringLiteral(
                "Ten wpis do księgi jest powiązany z co najmniej jedną płatnością zaksięgowaną "
                "metodą kasową. Poprzez odznaczenie pola Metoda kasowa, powiązanie z płatnością "
                "zostanie automatycznie usunięte, a sama płatność oznaczona ponownie jako "
                "niezaksięgowana. Operacja ta zostanie wykonana od razu i nie będzie możliwości "
                "jej cofnięcia inaczej niż przez ponowne zaksięgowanie płatności. Być może należy "
                "także rozważyć usunięcie obecnego wpisu do księgi. Czy na pewno chcesz "
                "kontynuować?")))
            return false;
        {
            WaitCursor wait(FUi);
            FServices.UnbookCashRegisterPayments({id});
        }
        // Cleared only after the unbooking has succeeded, so ticking and unticking the box again
        // does not repeat the question.
        FLoadedCashAccounting = false;
        return true;
    } catch (const Exception& error) {
        // On an error the caller gets false and restores the tick, while FLoadedCashAccounting
        // stays set, so the next attempt goes through the lookup again.
        ErrorMsg(FUi, error.Message());
        return false;
    }
}
