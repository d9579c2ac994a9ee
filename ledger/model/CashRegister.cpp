/*
 * Adds up what a cash-basis register's documents are worth, how much was paid and how much booked,
 * and finds the parent of a payment or document. Sums are worked out anew on each call by walking
 * the lists, with entries marked deleted left out. Parents are reached through Owner(), from
 * payment to list to document to list to register, so a figure can depend on where its object
 * hangs. Linked book entries enter their holders only when LoadBookItems is called.
 */
#include "CashRegister.h"

#include <QDate>

#include <cstdlib>

namespace Lgdataspace {

namespace {

// An empty list sums to a default Currency. GetItem must give an object for each index below
// GetCount, as the item is used without a null test.
template <class TList, typename Pick> Currency SumActive(const TList& list, Pick pick)
{
    Currency sum;
    for (int i = 0; i < list.GetCount(); ++i) {
        const auto* item = list.GetItem(i);
        if (item->IsNotDeleted())
            sum += pick(*item);
    }
    return sum;
}

// a − b, or 0 once b reaches a in absolute value (signed values are subtracted).
Currency LeftOf(Currency a, Currency b)
{
    // With a = 100, b = 30 leaves 70 and b = 120 leaves 0; a = -100 with b = -30 leaves -70. A
    // smaller b of opposite sign adds up: 100 and -30 give 130.
    return b.Magnitude() >= a.Magnitude() ? Currency() : a - b;
}

Currency AmountOf(const TCashRegisterPayment& p)
{
    return p.Amount.GetValue();
}

// Cash-basis income is the year's payments: a payment dated in another year belongs to that
// year's register figures. An undated payment has no other year to go to.
bool PaidInYear(const TCashRegisterPayment& p, std::int32_t year)
{
    const double date = p.PaymentDate.GetValue();
    // The zero test comes first, so an undated payment is never decoded as a real day.
    return date == 0.0 || DecodeDate(date).Year == year;
}

// The register's figure over its documents' payments of its year; every payment without a
// register.
template <typename Pick> Currency PaymentsOfYear(const TCashRegisterItemsList& list, Pick pick)
{
    const TCashRegister* record = list.GetCashRegister();
    // For a 2024 register, payments of 100 in 2024, 50 in 2025 and 20 undated sum to 120. A bare
    // document has no payments list and adds nothing.
    return SumActive(list, [&](const TCashRegisterItem& item) {
        if (!item.Payments)
            return Currency();
        return SumActive(*item.Payments, [&](const TCashRegisterPayment& p) {
            return !record || PaidInYear(p, record->Year.GetValue()) ? pick(p) : Currency();
        });
    });
}

Currency BookedAmountOf(const TCashRegisterPayment& p)
{
    // Goes by the Booked flag alone, whereas IsBooked also wants a nonzero BookItemId.
    return p.Booked.GetValue() ? AmountOf(p) : Currency();
}

} // namespace

TCashRegisterPayment::TCashRegisterPayment(TBasicDataObject* owner, int linkColumn, bool bare,
                                           bool referential)
    : TBasicDataObject(kCashRegisterPaymentClass, owner, linkColumn, referential)
{
    if (bare)
        return;
    BookItem = std::make_unique<TBookItem>(nullptr, 0, true);
    BookItem2 = std::make_unique<TBookItem>(nullptr, 0, true);
}

TCashRegisterPayment::~TCashRegisterPayment() = default;

TCashRegisterItem* TCashRegisterPayment::GetCashRegisterItem() const
{
    const TBasicDataObject* list = Owner();
    return list ? dynamic_cast<TCashRegisterItem*>(list->Owner()) : nullptr;
}

bool TCashRegisterPayment::IsBooked() const
{
    return Booked.GetValue() && BookItemId.GetValue() != 0;
}

void TCashRegisterPayment::LoadBookItems()
{
    const auto load = [](TBookItem* holder, std::uint32_t id) {
        if (!holder)
            return;
        // Cleared before the checks, so an entry that no longer exists cannot leave the id of an
        // earlier load behind.
        holder->SetId(0);
        if (id == 0 || !ObjectExists(kBookItemClass, id))
            return;
        holder->SetId(id);
        holder->Retrieve(0);
    };
    load(BookItem.get(), BookItemId.GetValue());
    load(BookItem2.get(), BookItemId2.GetValue());
}

Currency TCashRegisterPaymentsList::GetTotalAmount() const
{
    return SumActive(*this, AmountOf);
}

Currency TCashRegisterPaymentsList::GetBookedAmount() const
{
    return SumActive(*this, BookedAmountOf);
}

Currency TCashRegisterPaymentsList::GetUnbookedAmount() const
{
    return LeftOf(GetTotalAmount(), GetBookedAmount());
}

Currency TCashRegisterPaymentsList::GetRemainingAmount() const
{
    const TCashRegisterItem* item = GetCashRegisterItem();
    // Without an owning document nothing is due, and LeftOf then yields 0 whatever was paid.
    const Currency due = item ? item->TotalNetAmount.GetValue() : Currency();
    return LeftOf(due, GetTotalAmount());
}

TCashRegisterPayment* TCashRegisterPaymentsList::GetLastPayment() const
{
    TCashRegisterPayment* last = nullptr;
    for (int i = 0; i < GetCount(); ++i) {
        TCashRegisterPayment* p = GetItem(i);
        // The >= lets the later list entry win on the same day. An undated payment compares as
        // date 0, so it gives way to any later date.
        if (p->IsNotDeleted() &&
            (!last || DateOf(p->PaymentDate.GetValue()) >= DateOf(last->PaymentDate.GetValue())))
            last = p;
    }
    return last;
}

TCashRegisterItem* TCashRegisterPaymentsList::GetCashRegisterItem() const
{
    return dynamic_cast<TCashRegisterItem*>(Owner());
}

bool TCashRegisterPaymentsList::HasBookedPayments() const
{
    for (int i = 0; i < GetCount(); ++i)
        if (GetItem(i)->IsNotDeleted() && GetItem(i)->IsBooked())
            return true;
    return false;
}

void TCashRegisterPaymentsList::LoadBookItems()
{
    for (int i = 0; i < GetCount(); ++i)
        if (GetItem(i)->IsNotDeleted())
            GetItem(i)->LoadBookItems();
}

TCashRegisterItem::TCashRegisterItem(TBasicDataObject* owner, int linkColumn, bool bare,
                                     bool referential)
    : TBasicDataObject(kCashRegisterItemClass, owner, linkColumn, referential)
{
    if (bare)
        return;
    // Plain sub-objects before lists: the object XML is read back in that order.
    Customer = &Attach(std::make_unique<TCustomer>(this, 1240));
    // 1258 is the column of the payment's CashRegisterItemId, so this link sits in the child; the
    // customer's 1240 is the document's own CustomerId.
    Payments = &Attach(std::make_unique<TCashRegisterPaymentsList>(this, 1258));
}

TCashRegister* TCashRegisterItem::GetCashRegister() const
{
    const TBasicDataObject* list = Owner();
    return list ? dynamic_cast<TCashRegister*>(list->Owner()) : nullptr;
}

TCashRegister* TCashRegisterItemsList::GetCashRegister() const
{
    return dynamic_cast<TCashRegister*>(Owner());
}

Currency TCashRegisterItemsList::GetTotalNetAmount() const
{
    return SumActive(*this,
                     [](const TCashRegisterItem& item) { return item.TotalNetAmount.GetValue(); });
}

Currency TCashRegisterItemsList::GetTotalNetPaid() const
{
    return PaymentsOfYear(*this, AmountOf);
}

Currency TCashRegisterItemsList::GetTotalNetBooked() const
{
    return PaymentsOfYear(*this, BookedAmountOf);
}

// Year is set here and not in the class because its default, the current year, is read from the
// system clock at construction.
TCashRegister::TCashRegister(TBasicDataObject* owner, int linkColumn, bool bare, bool referential)
    : TBasicDataObject(kCashRegisterClass, owner, linkColumn, referential),
      Year(this, QDate::currentDate().year(), 1214)
{
    if (!bare)
        Items = &Attach(std::make_unique<TCashRegisterItemsList>(this, 1242));
}

} // namespace Lgdataspace
