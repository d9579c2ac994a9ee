/*
 * Builds the lines of an interest note from invoices paid late and totals the interest on them. A
 * note owns its data, which in turn owns the payment terms, the list of lines and the note's
 * payments. Lines and lists climb the owner chain to find the note, whose vindication settings
 * supply the rate and the interest calculation. Totals and tests pass over lines marked deleted,
 * and where the note or its data is missing the answer is zero, null or false rather than a
 * failure.
 */
#include "InterestNotes.h"

#include "DocumentTables.h"
#include "InterestRates.h"
#include "Payments.h"

#include <algorithm>
#include <cmath>

const FvClassDecl& TInterestNoteRecord::Decl()
{
    static constexpr FvClassDecl kDecl{kClassId, kProperties, {}};
    return kDecl;
}

TInterestNote* TInterestNoteRecord::GetInterestNote() const
{
    // Three owners up: the list, the note data, the note. The cast gives null when the line sits
    // under something else.
    return dynamic_cast<TInterestNote*>(TBasicDocument::Above(this, 3));
}

Currency TInterestNoteRecord::GetInterestAmount() const
{
    const TInterestNote* note = GetInterestNote();
    if (!note || !note->VindicationData())
        return {};
    // Interest runs from the day after maturity. The time of day is dropped first, so a maturity
    // of 45000.75 gives 45001.
    return note->VindicationData()->InterestOf(Amount().GetValue(), Rate().GetValue(),
                                               std::floor(Maturity().GetValue()) + 1,
                                               PaymentDate().GetValue());
}

int TInterestNoteRecord::GetDelay() const
{
    return DaysLate(Maturity().GetValue(), PaymentDate().GetValue());
}

bool TInterestNoteRecord::HasDocumentNumber() const
{
    return !InvoiceNumber().IsBlank();
}

bool TInterestNoteRecord::IsLinked() const
{
    return InvoiceId().GetValue() != 0 && InvoiceType().GetValue() != 0;
}

// A snapshot of pointers to lines that the list still owns; lines added afterwards do not show up
// in it.
std::vector<TInterestNoteRecord*> TInterestNoteRecordsList::LiveRecords() const
{
    std::vector<TInterestNoteRecord*> records;
    for (int i = 0; i < GetCount(); ++i)
        if (TInterestNoteRecord* r = GetItem(i); r && !r->Deleted())
            records.push_back(r);
    return records;
}

bool TInterestNoteRecordsList::AnyLinked() const
{
    const auto records = LiveRecords();
    return std::any_of(records.begin(), records.end(),
                       [](const TInterestNoteRecord* r) { return r->IsLinked(); });
}

Currency TInterestNoteRecordsList::GetInterestAmount() const
{
    Currency sum;
    for (const TInterestNoteRecord* r : LiveRecords())
        sum += r->GetInterestAmount();
    return sum;
}

bool TInterestNoteRecordsList::AllHaveDocumentNumbers() const
{
    // True for a list without live lines, whereas AnyLinked is false for one.
    const auto records = LiveRecords();
    return std::all_of(records.begin(), records.end(),
                       [](const TInterestNoteRecord* r) { return r->HasDocumentNumber(); });
}

TInterestNote* TInterestNoteRecordsList::GetInterestNote() const
{
    return dynamic_cast<TInterestNote*>(TBasicDocument::Above(this, 2));
}

void TInterestNoteRecordsList::AddForInvoice(const TBasicInvoice& invoice)
{
    const TInterestNote* note = GetInterestNote();
    const TBasicDocumentData* header = invoice.Header();
    if (!note || !header)
        return;
    // The refusals come before the first line is created, so an invoice that cannot be charged
    // leaves the list as it was.
    const InvoiceCurrency currency = InvoiceCurrencyFor(invoice, *note);
    if (!currency.Usable)
        return;
    const TDateTime issued = header->IssueDate().GetValue();
    // A payment date of 0 means there is none, and the invoice then counts as due on its issue
    // day.
    const TDateTime maturity = invoice.GetPaymentDate() != 0 ? invoice.GetPaymentDate() : issued;
    const double rate = note->VindicationData() ? note->VindicationData()->Rate().GetValue() : 0;
    // Each line takes its own copy of the rate, and the invoice id and type that IsLinked looks
    // at.
    const auto addLine = [&](TDateTime paid, Currency amount) {
        TInterestNoteRecord* line = CreateItem();
        line->SetInserted(true);
        line->InvoiceId().SetValue(invoice.Id());
        line->InvoiceType().SetValue(header->DocumentType().GetValue());
        line->InvoiceDate().SetValue(issued);
        line->InvoiceNumber().SetAsString(header->Number().GetAsString());
        line->Rate().SetValue(rate);
        line->Maturity().SetValue(maturity);
        line->PaymentDate().SetValue(paid);
        line->Amount().SetValue(amount);
    };
    const TInvoicePaymentsList* payments = invoice.GetInvoicePayments();
    const bool keepsPayments = invoice.InvoiceData() &&
                               invoice.InvoiceData()->StorePaymentInformation().GetValue() &&
                               payments && payments->GetActiveCount() > 0;
    if (!keepsPayments) {
        addLine(maturity, Currency());
        return;
    }
    for (int i = 0; i < payments->GetCount(); ++i) {
        const TPayment* payment = payments->GetItem(i);
        if (!payment || payment->Deleted())
            continue;
        const Currency amount = payment->Amount().GetValue();
        // Whole days are compared: with a maturity of 45000 a payment at 45000.9 is in time and
        // gives no line, while 100 paid at 45003 gives one. Zero and negative amounts are passed
        // over.
        if (std::floor(payment->DatePaid().GetValue()) <= std::floor(maturity) ||
            amount <= Currency())
            continue;
        addLine(payment->DatePaid().GetValue(),
                currency.Converted ? ConvertedAtInvoiceRate(amount, invoice) : amount);
    }
}

const FvClassDecl& TInterestNoteData::Decl()
{
    // The position in this table is the number that Owned takes in the three getters below, so
    // moving an entry means changing them too.
    static constexpr FvOwnedDecl kOwned[] = {
        FvSubObject<TPaymentTerms>(TPaymentTerms::kClassId, 1342),
        FvList<TInterestNoteRecordsList>(TInterestNoteRecord::kClassId, 1320),
        FvList<TInterestNotePaymentsList>(TPayment::kClassId, 1192, 1193)};
    static constexpr FvClassDecl kDecl{kClassId, kProperties, kOwned};
    return kDecl;
}

TPaymentTerms* TInterestNoteData::PaymentTerms() const
{
    return Owned<TPaymentTerms>(0);
}

TInterestNoteRecordsList* TInterestNoteData::Records() const
{
    return Owned<TInterestNoteRecordsList>(1);
}

TInterestNotePaymentsList* TInterestNoteData::Payments() const
{
    return Owned<TInterestNotePaymentsList>(2);
}

const FvClassDecl& TInterestNote::Decl()
{
    // The note data is joined on after the entries taken over from the base, which is why NoteData
    // asks for index 2.
    static constexpr auto kOwned =
        FvJoin(FvAllEvenBare(kVindicationDocumentOwned),
               {FvSubObject<TInterestNoteData>(TInterestNoteData::kClassId, 1362)});
    static constexpr FvClassDecl kDecl{kClassId, kProperties, kOwned};
    return kDecl;
}

TInterestNote::TInterestNote(TBasicDataObject* owner, int linkColumn, bool bare, bool referential)
    : FvClass(owner, linkColumn, bare, referential)
{
    // The header exists even when bare; only a note built whole is typed and guarded.
    if (!bare)
        FixDocumentType();
}

TInterestNoteData* TInterestNote::NoteData() const
{
    return Owned<TInterestNoteData>(2);
}

TInterestNoteRecordsList* TInterestNote::GetRecords() const
{
    return NoteData() ? NoteData()->Records() : nullptr;
}

TPaymentTerms* TInterestNote::GetPaymentTerms() const
{
    return NoteData() ? NoteData()->PaymentTerms() : nullptr;
}

TInterestNotePaymentsList* TInterestNote::GetPayments() const
{
    return NoteData() ? NoteData()->Payments() : nullptr;
}

bool TInterestNote::HasLinkedRecords() const
{
    return GetRecords() && GetRecords()->AnyLinked();
}

std::uint32_t TInterestNote::GetMissingDataFlags() const
{
    // A note without a list passes true, the same answer that an empty list gives.
    return NoteMissingDataFlags(*this, !GetRecords() || GetRecords()->AllHaveDocumentNumbers());
}

TInterestNote* TInterestNotePaymentsList::GetInterestNote() const
{
    return dynamic_cast<TInterestNote*>(TBasicDocument::Above(this, 2));
}

TBasicDocument* TInterestNotePaymentsList::GetDocument() const
{
    return GetInterestNote();
}

Currency TInterestNotePaymentsList::GetRemainingAmount() const
{
    const TInterestNote* note = GetInterestNote();
    if (!note || !note->GetRecords())
        return {};
    // Not held at zero: interest of 120 with 150 paid leaves -30.
    return note->GetRecords()->GetInterestAmount() - GetPaidAmount();
}
