/*
 * Computes the amounts of an accounting note and ties its parts together. A note owns a data
 * object, which owns the payment terms, the lines and the payments; lines and lists find their
 * note by climbing that chain. Totals are summed afresh from the lines not marked deleted at each
 * call, so nothing is cached. Conversion to the second currency goes through the note's
 * Recalculated, and without a note the amounts stay as they are.
 */
#include "AccountingNotes.h"

#include "DocumentTables.h"
#include "InvoicingHelpers.h"
#include "Payments.h"
#include "Reminders.h"

#include <algorithm>

const FvClassDecl& TAccountingNoteRecord::Decl()
{
    static constexpr FvClassDecl kDecl{kClassId, kProperties, {}};
    return kDecl;
}

// Three levels up: the list, the note's data, the note. The cast gives null for a line that hangs
// elsewhere or nowhere.
TAccountingNote* TAccountingNoteRecord::GetAccountingNote() const
{
    return dynamic_cast<TAccountingNote*>(TBasicDocument::Above(this, 3));
}

Currency TAccountingNoteRecord::GetBalance() const
{
    return Debit().GetValue() - Credit().GetValue();
}

Currency TAccountingNoteRecord::GetRecalcDebit() const
{
    const Currency debit = Debit().GetValue();
    const TAccountingNote* note = GetAccountingNote();
    return note ? note->Recalculated(debit) : debit;
}

Currency TAccountingNoteRecord::GetRecalcCredit() const
{
    const Currency credit = Credit().GetValue();
    const TAccountingNote* note = GetAccountingNote();
    return note ? note->Recalculated(credit) : credit;
}

// The difference of the two converted amounts, so it agrees with the debit and credit shown beside
// it; converting GetBalance could round differently.
Currency TAccountingNoteRecord::GetRecalcBalance() const
{
    return GetRecalcDebit() - GetRecalcCredit();
}

bool TAccountingNoteRecord::HasTitle() const
{
    return !Title().IsBlank();
}

// Skips empty slots and lines marked deleted. The pointers are borrowed from the list, so they
// must not be kept beyond the life of its items.
std::vector<TAccountingNoteRecord*> TAccountingNoteRecordsList::LiveRecords() const
{
    std::vector<TAccountingNoteRecord*> records;
    for (int i = 0; i < GetCount(); ++i)
        if (TAccountingNoteRecord* r = GetItem(i); r && !r->Deleted())
            records.push_back(r);
    return records;
}

Currency TAccountingNoteRecordsList::GetDebitTotal() const
{
    Currency sum;
    for (const TAccountingNoteRecord* r : LiveRecords())
        sum += r->Debit().GetValue();
    return sum;
}

Currency TAccountingNoteRecordsList::GetCreditTotal() const
{
    Currency sum;
    for (const TAccountingNoteRecord* r : LiveRecords())
        sum += r->Credit().GetValue();
    return sum;
}

Currency TAccountingNoteRecordsList::GetBalanceTotal() const
{
    Currency sum;
    for (const TAccountingNoteRecord* r : LiveRecords())
        sum += r->GetBalance();
    return sum;
}

// Sums first and converts afterwards, so the result can differ by rounding from the sum of the
// lines' GetRecalcDebit.
Currency TAccountingNoteRecordsList::GetRecalculatedDebitTotal() const
{
    const TAccountingNote* note = GetNote();
    return note ? note->Recalculated(GetDebitTotal()) : GetDebitTotal();
}

Currency TAccountingNoteRecordsList::GetRecalculatedCreditTotal() const
{
    const TAccountingNote* note = GetNote();
    return note ? note->Recalculated(GetCreditTotal()) : GetCreditTotal();
}

Currency TAccountingNoteRecordsList::GetRecalculatedBalanceTotal() const
{
    return GetRecalculatedDebitTotal() - GetRecalculatedCreditTotal();
}

TAccountingNote* TAccountingNoteRecordsList::GetNote() const
{
    return dynamic_cast<TAccountingNote*>(TBasicDocument::Above(this, 2));
}

// A note with no live lines counts as complete, since all_of is true for an empty range.
bool TAccountingNoteRecordsList::AllLinesComplete() const
{
    const auto records = LiveRecords();
    return std::all_of(records.begin(), records.end(),
                       [](const TAccountingNoteRecord* r) { return r->HasTitle(); });
}

// With unique, the first occurrence keeps its place: "A", "B", "A" gives "A", "B". The comparison
// is exact, so titles differing in case both stay.
void TAccountingNoteRecordsList::GetTitles(QStringList& titles, bool unique) const
{
    titles.clear();
    // Titles stay as typed (Unicode): two titles never merge by a code page's "?".
    for (const TAccountingNoteRecord* r : LiveRecords()) {
        const QString title = r->Title().GetAsString();
        if (!unique || !titles.contains(title))
            titles.append(title);
    }
}

const FvClassDecl& TAccountingNoteData::Decl()
{
    // The accessors below fetch these by position (0 terms, 1 lines, 2 payments), so a change of
    // order here must be made there too.
    static constexpr FvOwnedDecl kOwned[] = {
        FvSubObject<TPaymentTerms>(TPaymentTerms::kClassId, 1452),
        FvList<TAccountingNoteRecordsList>(TAccountingNoteRecord::kClassId, 1505),
        FvList<TAccountingNotePaymentsList>(TPayment::kClassId, 1192, 1193)};
    static constexpr FvClassDecl kDecl{kClassId, kProperties, kOwned};
    return kDecl;
}

TPaymentTerms* TAccountingNoteData::PaymentTerms() const
{
    return Owned<TPaymentTerms>(0);
}

TAccountingNoteRecordsList* TAccountingNoteData::Records() const
{
    return Owned<TAccountingNoteRecordsList>(1);
}

TAccountingNotePaymentsList* TAccountingNoteData::Payments() const
{
    return Owned<TAccountingNotePaymentsList>(2);
}

const FvClassDecl& TAccountingNote::Decl()
{
    // The note's data comes after the entries inherited from the basic document, and NoteData
    // expects it at index 1; another inherited entry would shift it.
    static constexpr auto kOwned =
        FvJoin(kBasicDocumentOwned,
               {FvEvenBare(FvSubObject<TAccountingNoteData>(TAccountingNoteData::kClassId, 1472))});
    static constexpr FvClassDecl kDecl{kClassId, kProperties, kOwned};
    return kDecl;
}

TAccountingNote::TAccountingNote(TBasicDataObject* owner, int linkColumn, bool bare,
                                 bool referential)
    : FvClass(owner, linkColumn, bare, referential)
{
    FixDocumentType();
}

TAccountingNoteData* TAccountingNote::NoteData() const
{
    return Owned<TAccountingNoteData>(1);
}

TAccountingNoteRecordsList* TAccountingNote::GetRecords() const
{
    // Data that was built bare has no list, so callers must expect null here even when the data
    // exists.
    return NoteData() ? NoteData()->Records() : nullptr;
}

TPaymentTerms* TAccountingNote::GetPaymentTerms() const
{
    return NoteData() ? NoteData()->PaymentTerms() : nullptr;
}

TAccountingNotePaymentsList* TAccountingNote::GetPayments() const
{
    return NoteData() ? NoteData()->Payments() : nullptr;
}

Currency TAccountingNote::Recalculated(Currency amount) const
{
    if (!IsRecalculated())
        return amount;
    const TBasicDocumentData& h = *Header();
    const double rate = h.ExchangeRate().GetValue();
    const int units = h.Denominator().GetValue();
    // The rate is applied in opposite directions: inversely when the base currency is the home
    // currency, directly otherwise. The denominator is the number of units the rate is quoted for.
    return h.BaseCurrency() == TBasicDocumentData::kHomeCurrency
               ? InverseProportionalAmount(amount, 2, rate, units)
               : ProportionalAmount(amount, 2, rate, units);
}

std::uint32_t TAccountingNote::GetMissingDataFlags() const
{
    // A note without a list of lines is treated as complete, so its absence is not reported as
    // missing titles.
    return NoteMissingDataFlags(*this, !GetRecords() || GetRecords()->AllLinesComplete());
}

TAccountingNote* TAccountingNotePaymentsList::GetAccountingNote() const
{
    return dynamic_cast<TAccountingNote*>(TBasicDocument::Above(this, 2));
}

TBasicDocument* TAccountingNotePaymentsList::GetDocument() const
{
    return GetAccountingNote();
}

// Works in the note's own currency, not the converted one. With debits of 100, credits of 30 and
// 50 paid, 20 remains; the result is negative when payments exceed the balance, and zero when
// there is no note or no lines list.
Currency TAccountingNotePaymentsList::GetRemainingAmount() const
{
    const TAccountingNote* note = GetAccountingNote();
    if (!note || !note->GetRecords())
        return {};
    return note->GetRecords()->GetBalanceTotal() - GetPaidAmount();
}
