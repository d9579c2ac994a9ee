#include "Payments.h"

#include "Documents.h"

const FvClassDecl& TPayment::Decl()
{
    static constexpr FvClassDecl kDecl{kClassId, kProperties, {}};
    return kDecl;
}

TBasicDocument* TPayment::GetDocument() const
{
    return TBasicDocument::Above(this, 3);
}

Currency TPaymentsListBase::GetPaidTotal() const
{
    Currency sum;
    for (int i = 0; i < GetCount(); ++i)
        if (const TPayment* p = GetItem(i); p && p->IsNotDeleted())
            sum += Currency::FromRaw(p->Amount().GetValue());
    return sum;
}
