/*
 * Keeps the revenue entries of a month, each with its amounts by rate, and derives totals, partner
 * shares, running totals and positions from them. Sums climb from the amounts to the entry and
 * from there to the list, which counts booked entries only. The list's totals and running totals
 * first ask Frozen for figures held by an open scope and walk the entries when there are none.
 * Positions run through the whole book, so Renumber looks at the earlier months before it numbers
 * its own entries.
 */
#include "EwBookItem.h"

#include "BasicDocument.h"
#include "EwBook.h"
#include "EwBookItemTemplate.h"
#include "Partner.h"

#include <algorithm>

namespace Lgdataspace {

TEwBookAmount::TEwBookAmount(TBasicDataObject* owner, int linkColumn, bool, bool referential)
    : TBasicDataObject(kEwBookAmountClass, owner, linkColumn, referential)
{}

// --- amounts

TEwBookAmountsList::TEwBookAmountsList(TBasicDataObject* owner, int linkColumn)
    : TItemsListBase(owner, linkColumn, 1305)
{}

Currency TEwBookAmountsList::GetTotal() const
{
    Currency sum;
    for (int i = 0; i < GetCount(); ++i)
        if (GetItem(i)->IsNotDeleted())
            sum += GetItem(i)->Amount.GetValue();
    return sum;
}

int TEwBookAmountsList::GetRatesCount() const
{
    return GetActiveCount();
}

// Exact comparison is enough for the listed lump-sum rates, as multiples of 0.5 have an exact
// double. With several active amounts at a rate the first in the list counts.
TEwBookAmount* TEwBookAmountsList::FindRate(double rate) const
{
    for (int i = 0; i < GetCount(); ++i) {
        TEwBookAmount* amount = GetItem(i);
        if (amount->IsNotDeleted() && amount->Rate.GetValue() == rate)
            return amount;
    }
    return nullptr;
}

Currency TEwBookAmountsList::GetAmountAtRate(double rate) const
{
    const TEwBookAmount* amount = FindRate(rate);
    return amount ? amount->Amount.GetValue() : Currency();
}

// An active amount at the rate is overwritten, otherwise a new one is added. A value of zero is
// stored like any other; RemoveRate is what takes a rate out.
void TEwBookAmountsList::SetAmountAtRate(Currency value, double rate)
{
    TEwBookAmount* amount = FindRate(rate);
    if (!amount) {
        auto made = std::make_unique<TEwBookAmount>();
        made->SetInserted(true);
        amount = static_cast<TEwBookAmount*>(AddItem(std::move(made)));
    }
    amount->Amount.SetValue(value);
    amount->Rate.SetValue(rate);
}

void TEwBookAmountsList::RemoveRate(double rate)
{
    if (TEwBookAmount* amount = FindRate(rate))
        MarkDeleted(amount);
}

Currency TEwBookAmountsList::GetPartnerTotal(double share) const
{
    // Amounts are gathered by rate before the share is taken: 100 and 20 at 3.0 and 50 at 8.5 make
    // ShareOf work on 120 and on 50, once each.
    TEwBookRateSums sums;
    sums.Add(*this);
    return sums.PartnerShare(share);
}

void TEwBookRateSums::Add(const TEwBookAmountsList& amounts)
{
    for (int i = 0; i < amounts.GetCount(); ++i) {
        const TEwBookAmount* amount = amounts.GetItem(i);
        if (!amount->IsNotDeleted())
            continue;
        const double rate = amount->Rate.GetValue();
        const auto same = std::find_if(FSums.begin(), FSums.end(),
                                       [rate](const auto& sum) { return sum.first == rate; });
        if (same == FSums.end())
            FSums.emplace_back(rate, amount->Amount.GetValue());
        else
            same->second += amount->Amount.GetValue();
    }
}

Currency TEwBookRateSums::PartnerShare(double share) const
{
    Currency total;
    for (const auto& [rate, sum] : FSums)
        total += ShareOf(sum, share);
    return total;
}

void TEwBookAmountsList::CopyAmountsFrom(const TEwBookAmountsList& source)
{
    // source must be another list: these deletions come first, and copying a list onto itself
    // would find nothing left to copy.
    MarkAllDeleted();
    for (int i = 0; i < source.GetCount(); ++i) {
        const TEwBookAmount* amount = source.GetItem(i);
        if (!amount->IsNotDeleted())
            continue;
        auto made = std::make_unique<TEwBookAmount>();
        made->SetInserted(true);
        made->Rate.SetValue(amount->Rate.GetValue());
        made->Amount.SetValue(amount->Amount.GetValue());
        AddItem(std::move(made));
    }
}

// --- the entry

TEwBookItem::TEwBookItem(TBasicDataObject* owner, int linkColumn, bool bare, bool referential)
    : TBasicDataObject(kEwBookItemClass, owner, linkColumn, referential)
{
    // A bare entry gets none of the three sub-objects, hence the null tests in the methods that
    // use them.
    if (bare)
        return;
    // Plain sub-objects before lists: the object XML is read back in that order.
    CustomerObject = &Attach(std::make_unique<TCustomer>(this, 1278));
    VatRecordObject = &Attach(std::make_unique<TVatRecord>(this, 1281));
    Amounts = &Attach(std::make_unique<TEwBookAmountsList>(this, 1304));
}

TEwBookMonth* TEwBookItem::GetEwBookMonth() const
{
    // Entry, entries list, month: two steps up by owner. Null for an entry in no list or in a list
    // that no month owns.
    const TBasicDataObject* list = Owner();
    return list ? dynamic_cast<TEwBookMonth*>(list->Owner()) : nullptr;
}

TEwBook* TEwBookItem::GetEwBook() const
{
    const TEwBookMonth* month = GetEwBookMonth();
    return month ? month->GetEwBook() : nullptr;
}

Currency TEwBookItem::GetTotal() const
{
    return Amounts ? Amounts->GetTotal() : Currency();
}

Currency TEwBookItem::GetAmountAtRate(double rate) const
{
    return Amounts ? Amounts->GetAmountAtRate(rate) : Currency();
}

namespace {

// The booked entries of the item's month up to and including it; all of them when the item is
// not among them.
template <typename Value> Currency RunningTotalOf(const TEwBookItem& item, Value value)
{
    if (!item.IsNotDeleted())
        return {};
    const TEwBookMonth* month = item.GetEwBookMonth();
    // Without a month there is nothing to run through, and the entry's own value is the result.
    if (!month || !month->Items)
        return value(item);
    Currency sum;
    for (int i = 0; i < month->Items->GetCount(); ++i) {
        const TEwBookItem* entry = month->Items->GetItem(i);
        // Skipped before the comparison below, so a left-out entry is never met and the loop runs
        // to the end: booked 100, left out 40, booked 50 gives the left-out entry 150.
        if (!entry->IsBooked())
            continue;
        sum += value(*entry);
        if (entry == &item)
            break;
    }
    return sum;
}

} // namespace

// Walks the month on each call; for the figures of all entries TEwBookItemsList::GetRunningTotals
// does not start again for each one.
Currency TEwBookItem::GetRunningTotal() const
{
    return RunningTotalOf(*this, [](const TEwBookItem& e) { return e.GetTotal(); });
}

Currency TEwBookItem::GetRunningTotalAtRate(double rate) const
{
    return RunningTotalOf(*this, [rate](const TEwBookItem& e) { return e.GetAmountAtRate(rate); });
}

// Takes what another entry can share and leaves the document number, the revenue date and the
// position as they are. Either entry may lack a sub-object, in which case that part is not copied.
void TEwBookItem::CopyReusableFrom(const TEwBookItem& source, bool withRemarksAmount)
{
    if (Amounts && source.Amounts)
        Amounts->CopyAmountsFrom(*source.Amounts);
    if (withRemarksAmount)
        RemarksAmount.Assign(source.RemarksAmount);
    Remarks.Assign(source.Remarks);
    SkipFromBook.Assign(source.SkipFromBook);
    SkipFromHealth.Assign(source.SkipFromHealth);
    if (CustomerObject && source.CustomerObject)
        CustomerObject->AssignValues(*source.CustomerObject);
    UndefinedCustomer.Assign(source.UndefinedCustomer);
    if (VatRecordObject && source.VatRecordObject)
        VatRecordObject->CopyReusableFrom(*source.VatRecordObject);
}

void TEwBookItem::AssignFromTemplate(const TEwBookItemTemplate& source)
{
    if (source.Item)
        CopyReusableFrom(*source.Item, true);
}

void TEwBookItem::AssignFromInternalReceipt(const TInternalReceipt& receipt)
{
    const TBasicDocumentData* document = receipt.DocumentData;
    const TInternalReceiptData* data = receipt.ReceiptData;
    if (!document || !data)
        return;
    const double issued = document->IssueDate.GetValue();
    DocumentSeqNo = document->SeqNo.GetAsString();
    RevenueDate.SetValue(issued);
    // The rate comes from the book, so the entry has to be in a month of a book by now; otherwise
    // no amount is set.
    const TEwBook* book = GetEwBook();
    if (Amounts && book)
        Amounts->SetAmountAtRate(data->Amount.GetValue(), book->DefaultRate.GetValue());
    Remarks = document->Remarks.GetAsString();
    UndefinedCustomer.SetValue(true);
    // The receipt supplies no customer here, so one kept from an earlier use is cleared.
    if (CustomerObject)
        CustomerObject->ClearValues();
    if (TVatRecord* vat = VatRecordObject) {
        vat->SkipVatAccounting.SetValue(true);
        if (vat->Items)
            vat->Items->MarkAllDeleted();
        vat->VatQualification.SetValue(Stored(document->DocumentType == 2
                                                  ? VatQualificationCode::Kraj
                                                  : VatQualificationCode::NabyciePozostale));
        for (TDateProperty* date :
             {&vat->VatDate, &vat->InvoiceDate, &vat->DateOfSale, &vat->ReceptionDate})
            date->SetValue(issued);
    }
}

// --- the month's entries

TEwBookItemsList::TEwBookItemsList(TBasicDataObject* owner, int linkColumn)
    : TItemsListBase(owner, linkColumn)
{}

// Tests IsBooked alone, so it relies on that being false for a deleted entry.
template <typename Value> Currency TEwBookItemsList::SumBooked(Value value) const
{
    Currency sum;
    for (int i = 0; i < GetCount(); ++i) {
        const TEwBookItem* item = GetItem(i);
        if (item->IsBooked())
            sum += value(*item);
    }
    return sum;
}

template <typename Value>
Currency TEwBookItemsList::PartnerShare(const TPartner& partner, Value value) const
{
    // own holds entries meant for this partner only and counts in full; common is shared. For a
    // partner with half, 200 common and 30 own give 130; an entry for another partner adds
    // nothing.
    Currency own, common;
    for (int i = 0; i < GetCount(); ++i) {
        const TEwBookItem* item = GetItem(i);
        if (!item->IsBooked())
            continue;
        if (!item->SelectedPartnerOnly.GetValue())
            common += value(*item);
        else if (item->Partner == partner.Id())
            own += value(*item);
    }
    return ShareOf(common, partner.Share.GetValue()) + own;
}

// The share is taken rate by rate, as GetPartnerTotalAtRate takes it, so that a total agrees with
// its rates: common sums of 100 and 50 go through ShareOf separately, not as 150. counts picks the
// entries that take part.
template <typename Counts>
Currency TEwBookItemsList::PartnerShareByRate(const TPartner& partner, Counts counts) const
{
    Currency own;
    TEwBookRateSums common;
    for (int i = 0; i < GetCount(); ++i) {
        const TEwBookItem* item = GetItem(i);
        if (!item->IsBooked() || !counts(*item) || !item->Amounts)
            continue;
        if (!item->SelectedPartnerOnly.GetValue())
            common.Add(*item->Amounts);
        else if (item->Partner == partner.Id())
            own += item->GetTotal();
    }
    return common.PartnerShare(partner.Share.GetValue()) + own;
}

template <typename Value> std::vector<Currency> TEwBookItemsList::RunningTotals(Value value) const
{
    // Has to agree with TEwBookMonthFigures::RunningTotalsOf, or the figures would change when a
    // scope opens. Booked 20, left out, booked 5, deleted gives 20, 25, 25, 0.
    std::vector<Currency> totals(static_cast<std::size_t>(GetCount()));
    Currency sum;
    for (int i = 0; i < GetCount(); ++i) {
        const TEwBookItem* item = GetItem(i);
        if (item->IsBooked())
            sum += value(*item);
        totals[std::size_t(i)] = sum;
    }
    // Entries left out of the record show the whole month; deleted ones nothing.
    for (int i = 0; i < GetCount(); ++i) {
        const TEwBookItem* item = GetItem(i);
        if (!item->IsNotDeleted())
            totals[std::size_t(i)] = {};
        else if (!item->IsBooked())
            totals[std::size_t(i)] = sum;
    }
    return totals;
}

int TEwBookItemsList::GetBookedCount() const
{
    int count = 0;
    for (int i = 0; i < GetCount(); ++i)
        count += GetItem(i)->IsBooked() ? 1 : 0;
    return count;
}

TEwBookMonth* TEwBookItemsList::GetEwBookMonth() const
{
    return dynamic_cast<TEwBookMonth*>(Owner());
}

const TEwBookMonthFigures* TEwBookItemsList::Frozen() const
{
    const TEwBookMonth* month = GetEwBookMonth();
    // An entries list that is not its month's own Items must not show that month's figures.
    const TEwBookFigures* figures = month && month->Items == this ? month->Figures() : nullptr;
    const TEwBookMonthFigures* held = figures ? figures->Find(*month) : nullptr;
    // Entries added or removed since: the figures no longer describe the list.
    return held && held->EntryCount() == std::size_t(GetCount()) ? held : nullptr;
}

Currency TEwBookItemsList::GetTotal() const
{
    if (const TEwBookMonthFigures* frozen = Frozen())
        return frozen->Total();
    return SumBooked([](const TEwBookItem& e) { return e.GetTotal(); });
}

Currency TEwBookItemsList::GetSkipFromHealthTotal() const
{
    if (const TEwBookMonthFigures* frozen = Frozen())
        return frozen->SkipFromHealthTotal();
    return SumBooked([](const TEwBookItem& e) {
        return e.SkipFromHealth.GetValue() ? e.GetTotal() : Currency();
    });
}

Currency TEwBookItemsList::GetTotalAtRate(double rate) const
{
    if (const TEwBookMonthFigures* frozen = Frozen())
        return frozen->TotalAtRate(rate);
    return SumBooked([rate](const TEwBookItem& e) { return e.GetAmountAtRate(rate); });
}

// No frozen figures here: they hold nothing per partner, so each call walks the entries even
// within a scope.
Currency TEwBookItemsList::GetPartnerTotal(const TPartner& partner) const
{
    return PartnerShareByRate(partner, [](const TEwBookItem&) { return true; });
}

Currency TEwBookItemsList::GetPartnerTotalAtRate(const TPartner& partner, double rate) const
{
    // A single rate needs no grouping, so the plain PartnerShare does.
    return PartnerShare(partner, [rate](const TEwBookItem& e) { return e.GetAmountAtRate(rate); });
}

Currency TEwBookItemsList::GetPartnerSkipFromHealthTotal(const TPartner& partner) const
{
    return PartnerShareByRate(partner,
                              [](const TEwBookItem& e) { return e.SkipFromHealth.GetValue(); });
}

std::vector<Currency> TEwBookItemsList::GetRunningTotals() const
{
    if (const TEwBookMonthFigures* frozen = Frozen())
        return frozen->RunningTotals();
    return RunningTotals([](const TEwBookItem& e) { return e.GetTotal(); });
}

std::vector<Currency> TEwBookItemsList::GetRunningTotalsAtRate(double rate) const
{
    if (const TEwBookMonthFigures* frozen = Frozen())
        return frozen->RunningTotalsAtRate(rate);
    return RunningTotals([rate](const TEwBookItem& e) { return e.GetAmountAtRate(rate); });
}

void TEwBookItemsList::Renumber()
{
    const TEwBookMonth* month = GetEwBookMonth();
    const TEwBook* book = month ? month->GetEwBook() : nullptr;
    std::int32_t next = 1;
    // InitialItemPos is the first number to give out, not the last one used: with 41, three booked
    // entries in month 1 and two in month 2, month 3 starts at 46.
    if (book && book->HasExternalPredecessor.GetValue())
        next = std::int32_t(book->InitialItemPos.GetValue());
    // The months before this one by number, wherever the list holds them.
    for (int i = 0; book && book->Months && i < book->Months->GetCount(); ++i) {
        // month needs no null test in this loop, since the book was reached through it.
        const TEwBookMonth* earlier = book->Months->GetItem(i);
        if (earlier->Month.GetValue() < month->Month.GetValue() && earlier->IsNotDeleted() &&
            earlier->Status != TEwBookMonth::NotApplicable && earlier->Items)
            next += earlier->Items->GetBookedCount();
    }
    for (int i = 0; i < GetCount(); ++i) {
        TEwBookItem* item = GetItem(i);
        if (!item->IsNotDeleted())
            continue;
        // Entries left out of the record get 0 and use up no number.
        const std::int32_t position = item->IsBooked() ? next++ : 0;
        if (item->ItemPos.GetValue() != position) {
            item->ItemPos.SetValue(position);
            item->MarkChanged();
        }
    }
}

void TEwBookItemsList::AppendCopies(const TEwBookItemsList& source,
                                    std::vector<TEwBookItem*>* copies)
{
    // source must not be this list: the count is read again on each turn and would grow with every
    // copy.
    for (int i = 0; i < source.GetCount(); ++i) {
        const TEwBookItem* item = source.GetItem(i);
        if (!item->IsNotDeleted())
            continue;
        auto made = std::make_unique<TEwBookItem>();
        made->AssignAsNew(*item);
        made->SetInserted(true);
        made->SetItemNumber(item->ItemNumber());
        // The list owns the copies; the pointers handed out through copies are for use only, and
        // are added to what the vector holds.
        auto* copy = static_cast<TEwBookItem*>(AddItem(std::move(made)));
        if (copies)
            copies->push_back(copy);
    }
    // New entries shift the numbers of later months too, so all months are renumbered, once, after
    // the last copy.
    const TEwBookMonth* month = GetEwBookMonth();
    if (TEwBook* book = month ? month->GetEwBook() : nullptr; book && book->Months)
        book->Months->RenumberItems();
}

} // namespace Lgdataspace
