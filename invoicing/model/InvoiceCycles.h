#pragma once

#include "FvDataObject.h"
#include "ObjectList.h"

class TBasicInvoice;
class TCustomer;
class TMarginInvoice;
class TReceipt;
class TRegularInvoice;

// A customer assigned to an invoice cycle; the customer object stands for the stored one.
class TCustomerToCycleAssignment : public FvClass<TCustomerToCycleAssignment>
{
public:
    static constexpr std::uint16_t kClassId = 70;
    static constexpr FvPropertyDecl kProperties[] = {FvProp::UInt(1442), FvProp::UInt(1443)};
    static const FvClassDecl& Decl();
    explicit TCustomerToCycleAssignment(TBasicDataObject* owner = nullptr, int linkColumn = 0,
                                        bool bare = false, bool referential = false)
        : FvClass(owner, linkColumn, bare, referential)
    {}
    TUnsignedIntegerProperty& CustomerId() const { return P<1442>(); }
    // Null for a bare assignment.
    TCustomer* Customer() const;
};

class TCustomerToCycleAssignmentsList : public TItemsListBase<TCustomerToCycleAssignment, 70, 73>
{
public:
    using TItemsListBase::TItemsListBase;
    // Deletes the live assignments whose customer lacks a name, an address or a stored id;
    // true when it deleted any.
    virtual bool RemoveIncomplete();
};

// A document issued again and again to a group of customers: one template per family, the
// type to issue and the customers.
class TInvoiceCycle : public FvClass<TInvoiceCycle>
{
public:
    static constexpr std::uint16_t kClassId = 69;
    static constexpr FvPropertyDecl kProperties[] = {FvProp::Varchar(1422), FvProp::UInt(1423),
                                                     FvProp::UInt(1424), FvProp::UInt(1425),
                                                     FvProp::UInt(1426)};
    static const FvClassDecl& Decl();
    explicit TInvoiceCycle(TBasicDataObject* owner = nullptr, int linkColumn = 0, bool bare = false,
                           bool referential = false);

    // 0, 1, 2, 6, 7 or 9; any other value written becomes 1.
    TUnsignedIntegerProperty& DocumentType() const { return P<1426>(); }
    // Null for a bare cycle.
    TRegularInvoice* RegularTemplate() const;
    TMarginInvoice* MarginTemplate() const;
    TReceipt* ReceiptTemplate() const;
    TCustomerToCycleAssignmentsList* Assignments() const;

    // The template of the document type; null for a type without one.
    virtual TBasicInvoice* GetTemplate() const;
    virtual void ResetTemplates();
};
