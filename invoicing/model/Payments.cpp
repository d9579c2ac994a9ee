/*
 * Sums the payments made against a document and finds what is left to pay. Each object reaches its
 * document by climbing the owner chain: three steps from a payment, two from its list.
 */
#include "Payments.h"

#include "Documents.h"
#include "Invoice.h"

const FvClassDecl& TPayment::Decl()
{
    static constexpr FvClassDecl kDecl{kClassId, kProperties, {}};
    return kDecl;
}

TBasicDocument* TPayment::GetDocument() const
{
    return TBasicDocument::Above(this, 3);
}

Currency TPaymentsListBase::GetPaidAmount() const
{
    Currency sum;
    for (int i = 0; i < GetCount(); ++i)
        if (const TPayment* p = GetItem(i); p && p->IsNotDeleted())
            sum += p->Amount().GetValue();
    return sum;
}

TBasicInvoice* TInvoicePaymentsList::GetInvoice() const
{
    return dynamic_cast<TBasicInvoice*>(TBasicDocument::Above(this, 2));
}

TBasicDocument* TInvoicePaymentsList::GetDocument() const
{
    return GetInvoice();
}

Currency TInvoicePaymentsList::GetRemainingAmount() const
{
    const TBasicInvoice* invoice = GetInvoice();
    // A balance base of 100 with live payments of 120 gives -20.
    return invoice ? invoice->GetBalanceBase() - GetPaidAmount() : Currency();
}
