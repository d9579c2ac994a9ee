/*
 * Adds up a year of lump-sum revenue month by month and builds the empty year a new record starts
 * with. A month passes its totals down to its entries list and reaches the book through the list
 * that owns it, so that totals to date can take in the other months. While a figures scope is
 * open, totals to date come from the frozen figures instead of a new walk. Deleted months can stay
 * in the list, so the loops test IsNotDeleted before using one.
 */
#include "EwBook.h"

#include <QDate>

namespace Lgdataspace {

TEwBookMonth::TEwBookMonth(TBasicDataObject* owner, int linkColumn, bool bare, bool referential)
    : TBasicDataObject(kEwBookMonthClass, owner, linkColumn, referential)
{
    if (!bare)
        Items = &Attach(std::make_unique<TEwBookItemsList>(this, 1272));
}

// The owner is the months list and the list's owner the book; null for a month on its own or in a
// list held by something else.
TEwBook* TEwBookMonth::GetEwBook() const
{
    const TBasicDataObject* list = Owner();
    return list ? dynamic_cast<TEwBook*>(list->Owner()) : nullptr;
}

Currency TEwBookMonth::GetTotal() const
{
    return Items ? Items->GetTotal() : Currency();
}

Currency TEwBookMonth::GetSkipFromHealthTotal() const
{
    return Items ? Items->GetSkipFromHealthTotal() : Currency();
}

Currency TEwBookMonth::GetTotalAtRate(double rate) const
{
    return Items ? Items->GetTotalAtRate(rate) : Currency();
}

Currency TEwBookMonth::GetPartnerTotal(const TPartner& partner) const
{
    return Items ? Items->GetPartnerTotal(partner) : Currency();
}

Currency TEwBookMonth::GetPartnerTotalAtRate(const TPartner& partner, double rate) const
{
    return Items ? Items->GetPartnerTotalAtRate(partner, rate) : Currency();
}

Currency TEwBookMonth::GetPartnerSkipFromHealthTotal(const TPartner& partner) const
{
    return Items ? Items->GetPartnerSkipFromHealthTotal(partner) : Currency();
}

template <typename Figure> Currency TEwBookMonth::ToDate(Figure figure) const
{
    const TEwBook* book = GetEwBook();
    // A month outside a book has no neighbours to add, so its own figure stands for the total to
    // date.
    if (!book || !book->Months)
        return figure(*this);
    Currency sum;
    for (int i = 0; i < book->Months->GetCount(); ++i) {
        // Months are picked by number, not by place in the list: with 100, 50 and 25 in months 1
        // to 3, month 2 gives 150.
        const TEwBookMonth* month = book->Months->GetItem(i);
        if (month->IsNotDeleted() && month->Month.GetValue() <= Month.GetValue())
            sum += figure(*month);
    }
    return sum;
}

const TEwBookFigures* TEwBookMonth::Figures() const
{
    const TEwBook* book = GetEwBook();
    return book && book->Months ? book->Months->Figures() : nullptr;
}

Currency TEwBookMonth::GetTotalToDate() const
{
    // No entry count is compared here, unlike in TEwBookItemsList::Frozen, so entries must stay as
    // they were for as long as the scope is open.
    if (const TEwBookFigures* figures = Figures())
        return figures->TotalToDate(Month.GetValue());
    return ToDate([](const TEwBookMonth& m) { return m.GetTotal(); });
}

Currency TEwBookMonth::GetTotalAtRateToDate(double rate) const
{
    if (const TEwBookFigures* figures = Figures())
        return figures->TotalAtRateToDate(Month.GetValue(), rate);
    return ToDate([rate](const TEwBookMonth& m) { return m.GetTotalAtRate(rate); });
}

void TEwBookMonth::ClearItems()
{
    if (Items)
        Items->MarkAllDeleted();
    Status.SetValue(Empty);
    // Later months number on from this one's booked entries, so the whole record is renumbered,
    // not just this month.
    if (TEwBook* book = GetEwBook(); book && book->Months)
        book->Months->RenumberItems();
}

// --- the months

TEwBookMonthsList::TEwBookMonthsList(TBasicDataObject* owner, int linkColumn)
    : TItemsListBase(owner, linkColumn)
{
    // A virtual call in a constructor: an override in a derived class would not run.
    Reset();
}

TEwBookMonthsList::~TEwBookMonthsList() = default;

Currency TEwBookMonthsList::GetTotal() const
{
    Currency sum;
    for (int i = 0; i < GetCount(); ++i)
        if (GetItem(i)->IsNotDeleted())
            sum += GetItem(i)->GetTotal();
    return sum;
}

int TEwBookMonthsList::GetItemsCount() const
{
    int count = 0;
    for (int i = 0; i < GetCount(); ++i) {
        const TEwBookMonth* month = GetItem(i);
        if (month->IsNotDeleted() && month->Items)
            count += month->Items->GetActiveCount();
    }
    return count;
}

void TEwBookMonthsList::Reset()
{
    MarkAllDeleted();
    for (std::int32_t month = 1; month <= 12; ++month) {
        auto item = std::make_unique<TEwBookMonth>();
        item->SetInserted(true);
        item->Month.SetValue(month);
        AddItem(std::move(item));
    }
}

void TEwBookMonthsList::RenumberItems()
{
    for (int i = 0; i < GetCount(); ++i) {
        TEwBookMonth* month = GetItem(i);
        if (month->IsNotDeleted() && month->Items)
            month->Items->Renumber();
    }
}

TEwBookMonth* TEwBookMonthsList::FindMonth(std::int32_t month) const
{
    for (int i = 0; i < GetCount(); ++i) {
        TEwBookMonth* item = GetItem(i);
        if (item->IsNotDeleted() && item->Month == month)
            return item;
    }
    return nullptr;
}

// --- the record

TEwBook::TEwBook(TBasicDataObject* owner, int linkColumn, bool bare, bool referential)
    : TBasicDataObject(kEwBookClass, owner, linkColumn, referential),
      Year(this, QDate::currentDate().year(), 1352)
{
    if (bare)
        return;
    // Plain sub-objects before lists: the object XML is read back in that order.
    Company = &Attach(std::make_unique<TCompany>(this, 1355));
    Months = &Attach(std::make_unique<TEwBookMonthsList>(this, 1322));
    InitialAmounts = &Attach(std::make_unique<TEwBookAmountsList>(this, 1304));
}

const TContributions* TEwBook::ContributionsOf(const TPartner* partner) const
{
    // A partner without contributions gives null; the company's are not used in their place.
    if (partner)
        return partner->Contributions;
    return Company ? Company->Contributions : nullptr;
}

void TEwBook::AssignFromModel(const TEwBook& model)
{
    AssignAsNew(model);
    // Comes after AssignAsNew, so that twelve empty months replace whatever months the copy
    // brought along.
    if (Months)
        Months->Reset();
    // What is left to empty hangs on the company; InitialAmounts is kept as copied.
    if (!Company)
        return;
    if (Company->Contributions && Company->Contributions->Months)
        Company->Contributions->Months->ResetMonths();
    for (int i = 0; Company->Partners && i < Company->Partners->GetCount(); ++i) {
        TPartner* partner = Company->Partners->GetItem(i);
        if (partner->IsNotDeleted() && partner->Contributions && partner->Contributions->Months)
            partner->Contributions->Months->ResetMonths();
    }
}

} // namespace Lgdataspace
