#include "PaymentDocuments.h"

#include "DocumentTables.h"

const FvClassDecl& TPaymentDocumentData::Decl()
{
    static constexpr FvClassDecl kDecl{kClassId, kProperties, {}};
    return kDecl;
}

const FvClassDecl& TRemittanceFormData::Decl()
{
    static constexpr FvClassDecl kDecl{kClassId, kProperties, {}};
    return kDecl;
}

TPaymentDocumentData* TPaymentDocument::PaymentData() const
{
    return Owned<TPaymentDocumentData>(1);
}

const FvClassDecl& TRemittanceForm::Decl()
{
    static constexpr auto kOwned =
        FvJoin(kPaymentDocumentOwned,
               {FvSubObject<TRemittanceFormData>(TRemittanceFormData::kClassId, 822)});
    static constexpr FvClassDecl kDecl{kClassId, kProperties, kOwned};
    return kDecl;
}

TRemittanceForm::TRemittanceForm(TBasicDataObject* owner, int linkColumn, bool bare,
                                 bool referential)
    : FvClass(owner, linkColumn, bare, referential)
{
    FixDocumentTypes({13});
}

TRemittanceFormData* TRemittanceForm::FormData() const
{
    return Owned<TRemittanceFormData>(2);
}

const FvClassDecl& TPaymentReceipt::Decl()
{
    static constexpr FvClassDecl kDecl{kClassId, kProperties, kPaymentDocumentOwned};
    return kDecl;
}

TPaymentReceipt::TPaymentReceipt(TBasicDataObject* owner, int linkColumn, bool bare,
                                 bool referential)
    : FvClass(owner, linkColumn, bare, referential)
{
    FixDocumentTypes({11, 12});
}
