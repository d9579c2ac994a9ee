#pragma once

#include "BookItem.h"

#include <memory>

namespace Lgdataspace {

class TCashRegister;
class TCashRegisterItem;

// One payment of a register document, in net amount, and the book entries it was booked as.
class TCashRegisterPayment : public TBasicDataObject
{
public:
    explicit TCashRegisterPayment(TBasicDataObject* owner = nullptr, int linkColumn = 0,
                                  bool bare = false, bool referential = false);
    ~TCashRegisterPayment() override;

    TDateProperty PaymentDate{this, 0.0, 1252};
    TCurrencyProperty Amount{this, {}, 1253};
    TBooleanProperty Booked{this, false, 1254};
    // The book entry the booking made; 0 for none.
    TUnsignedIntegerProperty BookItemId{this, 0, 1255};
    TBooleanProperty Booked2{this, false, 1256};
    TUnsignedIntegerProperty BookItemId2{this, 0, 1257};
    TUnsignedIntegerProperty CashRegisterItemId{this, 0, 1258};

    // Holders the linked entries are loaded into (no contractor, no VAT record); owned by the
    // payment but not its children, so they are never stored with it. Null for a bare payment.
    std::unique_ptr<TBookItem> BookItem;
    std::unique_ptr<TBookItem> BookItem2;

    virtual TCashRegisterItem* GetCashRegisterItem() const;
    virtual bool IsBooked() const;
    // Loads each linked entry that still exists into its holder; a holder whose id stays 0 has
    // no live entry. Request failures pass through.
    virtual void LoadBookItems();
};

class TCashRegisterPaymentsList
    : public TItemsListBase<TCashRegisterPayment, kCashRegisterPaymentClass, 50>
{
public:
    using TItemsListBase::TItemsListBase;

    virtual Currency GetTotalAmount() const;
    virtual Currency GetBookedAmount() const;
    // Paid but not yet booked; 0 once the booked amount reaches the paid one in absolute value.
    virtual Currency GetUnbookedAmount() const;
    // Still due on the owning document; 0 once the paid amount reaches it in absolute value.
    virtual Currency GetRemainingAmount() const;
    // The active payment of the latest day, the last in list order among equals.
    virtual TCashRegisterPayment* GetLastPayment() const;
    virtual TCashRegisterItem* GetCashRegisterItem() const;
    virtual bool HasBookedPayments() const;
    virtual void LoadBookItems();
};

// One document (invoice) of the register.
class TCashRegisterItem : public TBasicDataObject
{
public:
    enum ItemTypes : std::uint32_t
    {
        Revenue = 1,
        Cost = 2
    };

    explicit TCashRegisterItem(TBasicDataObject* owner = nullptr, int linkColumn = 0,
                               bool bare = false, bool referential = false);

    TDateProperty IssueDate{this, 0.0, 1232};
    TVarcharProperty SeqNo{this, {}, 1233};
    TVarcharProperty EventDescription{this, {}, 1234};
    TDateProperty DateOfSale{this, 0.0, 1235};
    TDateProperty ReceptionDate{this, 0.0, 1236};
    TCurrencyProperty TotalNetAmount{this, {}, 1237};
    TDateProperty PaymentMaturity{this, 0.0, 1238};
    // An ItemTypes value.
    TUnsignedIntegerProperty ItemType{this, 0, 1239};
    TUnsignedIntegerProperty CustomerId{this, 0, 1240};
    TBooleanProperty UndefinedCustomer{this, false, 1241};
    TUnsignedIntegerProperty CashRegisterId{this, 0, 1242};

    // Owned; null for a bare item.
    TCustomer* Customer = nullptr;
    TCashRegisterPaymentsList* Payments = nullptr;

    virtual TCashRegister* GetCashRegister() const;
};

class TCashRegisterItemsList : public TItemsListBase<TCashRegisterItem, kCashRegisterItemClass, 49>
{
public:
    using TItemsListBase::TItemsListBase;

    virtual TCashRegister* GetCashRegister() const;
    virtual Currency GetTotalNetAmount() const;
    // Payments dated in the register's year (or undated) only; every payment without a
    // register. A document's own remaining amount counts all its payments.
    virtual Currency GetTotalNetPaid() const;
    virtual Currency GetTotalNetBooked() const;
};

// The cash-basis register of a year: documents taxed on payment and their payments.
class TCashRegister : public TBasicDataObject
{
public:
    explicit TCashRegister(TBasicDataObject* owner = nullptr, int linkColumn = 0, bool bare = false,
                           bool referential = false);

    TVarcharProperty Name{this, {}, 1212};
    TTextProperty Description{this, {}, 1213};
    TIntegerProperty Year;

    // Owned; null for a bare register.
    TCashRegisterItemsList* Items = nullptr;
};

using TCashRegistersList = TItemsListBase<TCashRegister, kCashRegisterClass, 48>;

} // namespace Lgdataspace
