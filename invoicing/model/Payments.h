#pragma once

#include "Currency.h"
#include "FvDataObject.h"
#include "ObjectList.h"

class TBasicDocument;
class TBasicInvoice;

// Money received against a document (invoice, interest note or accounting note).
class TPayment : public FvClass<TPayment>
{
public:
    static constexpr std::uint16_t kClassId = 59;
    static constexpr FvPropertyDecl kProperties[] = {
        FvProp::UInt(1192),
        FvProp::UInt(1193, 22).Since(FvVersion::FV200VAR12, WmVersion::None),
        FvProp::DateToday(1194),
        FvProp::Money(1195),
        FvProp::Text(1196),
        FvProp::UInt(1197, 7).Since(FvVersion::FV400VAR25, WmVersion::WM200VAR25),
        FvProp::Bool(1198).Since(FvVersion::FV400VAR25, WmVersion::WM200VAR25),
        FvProp::Bool(1199).Since(FvVersion::FV400VAR25, WmVersion::WM200VAR25)};
    static const FvClassDecl& Decl();
    explicit TPayment(TBasicDataObject* owner = nullptr, int linkColumn = 0, bool bare = false,
                      bool referential = false)
        : FvClass(owner, linkColumn, bare, referential)
    {}
    TDateProperty& DatePaid() const { return P<1194>(); }
    TCurrencyProperty& Amount() const { return P<1195>(); }
    // The owning list's owner's owner; null outside a document.
    virtual TBasicDocument* GetDocument() const;
};

class TPaymentsListBase : public TItemsListBase<TPayment, 59, 65>
{
public:
    using TItemsListBase::TItemsListBase;
    // The sum of the live payments.
    virtual Currency GetPaidAmount() const;
    // What is still to pay; negative when more was paid than due.
    virtual Currency GetRemainingAmount() const = 0;
    virtual TBasicDocument* GetDocument() const = 0;
};

class TInvoicePaymentsList : public TPaymentsListBase
{
public:
    using TPaymentsListBase::TPaymentsListBase;
    // The invoice's balance base less the payments; 0 outside an invoice.
    Currency GetRemainingAmount() const override;
    TBasicDocument* GetDocument() const override;
    // The owner of the list's owner; null outside an invoice.
    virtual TBasicInvoice* GetInvoice() const;
};

class TInterestNote;
class TAccountingNote;

class TInterestNotePaymentsList : public TPaymentsListBase
{
public:
    using TPaymentsListBase::TPaymentsListBase;
    // The note's interest total less the payments; 0 outside a note.
    Currency GetRemainingAmount() const override;
    TBasicDocument* GetDocument() const override;
    virtual TInterestNote* GetInterestNote() const;
};

class TAccountingNotePaymentsList : public TPaymentsListBase
{
public:
    using TPaymentsListBase::TPaymentsListBase;
    // The balance of the note's lines less the payments; 0 outside a note.
    Currency GetRemainingAmount() const override;
    TBasicDocument* GetDocument() const override;
    virtual TAccountingNote* GetAccountingNote() const;
};
