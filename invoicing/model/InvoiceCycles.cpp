/*
 * Declares what an invoice cycle and its customer assignments own, and picks the template that
 * fits the document type to issue. The kOwned tables fix the order of the owned objects, and the
 * accessors fetch them by position, so each index passed to Owned must match the place in its
 * table. The constructor hooks the document type so that it stays within a fixed set, and
 * GetTemplate branches on that set.
 */
#include "InvoiceCycles.h"

#include "Customer.h"
#include "MarginInvoice.h"
#include "Receipts.h"
#include "RegularInvoice.h"

#include <algorithm>

const FvClassDecl& TCustomerToCycleAssignment::Decl()
{
    static constexpr FvOwnedDecl kOwned[] = {
        FvSubObject<TCustomer>(TCustomer::kClassId, 1442, true)};
    static constexpr FvClassDecl kDecl{kClassId, kProperties, kOwned};
    return kDecl;
}

TCustomer* TCustomerToCycleAssignment::Customer() const
{
    return Owned<TCustomer>(0);
}

bool TCustomerToCycleAssignmentsList::RemoveIncomplete()
{
    bool removed = false;
    // The index moves only past a complete assignment, and the live count is read again on each
    // pass. With A, B and C live and B incomplete, B is deleted at 1 and C is then read at 1.
    for (int i = 0; i < GetActiveCount();) {
        TCustomerToCycleAssignment* assignment = GetActiveItem(i);
        const TCustomer* customer = assignment->Customer();
        const bool complete = customer && !customer->Name().IsBlank() &&
                              !customer->Address().IsBlank() && assignment->CustomerId() != 0;
        if (complete) {
            ++i;
            continue;
        }
        // The next live assignment takes this one's place among the live ones.
        MarkDeleted(assignment);
        removed = true;
    }
    return removed;
}

const FvClassDecl& TInvoiceCycle::Decl()
{
    static constexpr FvOwnedDecl kOwned[] = {
        FvSubObject<TRegularInvoice>(TRegularInvoice::kClassId, 1423),
        FvSubObject<TMarginInvoice>(TMarginInvoice::kClassId, 1424),
        FvSubObject<TReceipt>(TReceipt::kClassId, 1425),
        FvList<TCustomerToCycleAssignmentsList>(TCustomerToCycleAssignment::kClassId, 1443)};
    static constexpr FvClassDecl kDecl{kClassId, kProperties, kOwned};
    return kDecl;
}

TInvoiceCycle::TInvoiceCycle(TBasicDataObject* owner, int linkColumn, bool bare, bool referential)
    : FvClass(owner, linkColumn, bare, referential)
{
    // The hook corrects the value in place through the reference: a written 5 turns into 1.
    DocumentType().OnChange = [](std::uint32_t& value) {
        constexpr std::uint32_t kIssued[] = {0, 1, 2, 6, 7, 9};
        if (std::find(std::begin(kIssued), std::end(kIssued), value) == std::end(kIssued))
            value = 1;
    };
}

TRegularInvoice* TInvoiceCycle::RegularTemplate() const
{
    return Owned<TRegularInvoice>(0);
}

TMarginInvoice* TInvoiceCycle::MarginTemplate() const
{
    return Owned<TMarginInvoice>(1);
}

TReceipt* TInvoiceCycle::ReceiptTemplate() const
{
    return Owned<TReceipt>(2);
}

TCustomerToCycleAssignmentsList* TInvoiceCycle::Assignments() const
{
    return Owned<TCustomerToCycleAssignmentsList>(3);
}

TBasicInvoice* TInvoiceCycle::GetTemplate() const
{
    // 0 is an accepted type without a template, so callers must expect null.
    switch (DocumentType().GetValue()) {
    case 1:
    case 2:
    case 6:
        return RegularTemplate();
    case 7:
        return ReceiptTemplate();
    case 9:
        return MarginTemplate();
    default:
        return nullptr;
    }
}

void TInvoiceCycle::ResetTemplates()
{
    // The list names the base type because the three pointers differ in type; the test skips
    // templates a bare cycle lacks.
    for (TBasicInvoice* invoice : std::initializer_list<TBasicInvoice*>{
             RegularTemplate(), MarginTemplate(), ReceiptTemplate()})
        if (invoice)
            invoice->ResetManualProceduresAndGroups();
}
