#pragma once

#include "Currency.h"
#include "Documents.h"

// The payer, payee and amount of a payment document; each may come from the parent invoice.
class TPaymentDocumentData : public FvClass<TPaymentDocumentData>
{
public:
    static constexpr std::uint16_t kClassId = 49;
    static constexpr FvPropertyDecl kProperties[] = {FvProp::Text(782),  FvProp::Bool(783),
                                                     FvProp::Text(784),  FvProp::Bool(785),
                                                     FvProp::Money(786), FvProp::Bool(787, true)};
    static const FvClassDecl& Decl();
    explicit TPaymentDocumentData(TBasicDataObject* owner = nullptr, int linkColumn = 0,
                                  bool bare = false, bool referential = false)
        : FvClass(owner, linkColumn, bare, referential)
    {}
    TCurrencyProperty& Amount() const { return P<786>(); }
};

class TRemittanceFormData : public FvClass<TRemittanceFormData>
{
public:
    static constexpr std::uint16_t kClassId = 50;
    static constexpr FvPropertyDecl kProperties[] = {FvProp::UInt(802, 1), FvProp::Varchar(803),
                                                     FvProp::Varchar(804), FvProp::UInt(805),
                                                     FvProp::UInt(806)};
    static const FvClassDecl& Decl();
    explicit TRemittanceFormData(TBasicDataObject* owner = nullptr, int linkColumn = 0,
                                 bool bare = false, bool referential = false)
        : FvClass(owner, linkColumn, bare, referential)
    {}
};

// The base of remittance forms and cash receipts.
class TPaymentDocument : public FvClass<TPaymentDocument, TBasicDocument>
{
public:
    static constexpr std::uint16_t kClassId = 48;
    static constexpr auto kProperties = FvJoin(
        TBasicDocument::kProperties,
        {FvProp::UInt(792), FvProp::UInt(793).Since(FvVersion::FV190VAR11, WmVersion::None)});

    // Null for a bare document.
    TPaymentDocumentData* PaymentData() const;

protected:
    TPaymentDocument(const FvClassDecl& decl, TBasicDataObject* owner, int linkColumn, bool bare,
                     bool referential)
        : FvClass(decl, owner, linkColumn, bare, referential)
    {}
};

// A remittance form (document type 13).
class TRemittanceForm : public FvClass<TRemittanceForm, TPaymentDocument>
{
public:
    static constexpr std::uint16_t kClassId = 51;
    static constexpr auto kProperties = FvJoin(
        TPaymentDocument::kProperties,
        {FvProp::UInt(822), FvProp::UInt(823).Since(FvVersion::FV191VAR11, WmVersion::None)});
    static const FvClassDecl& Decl();
    explicit TRemittanceForm(TBasicDataObject* owner = nullptr, int linkColumn = 0,
                             bool bare = false, bool referential = false);
    // Null for a bare form.
    TRemittanceFormData* FormData() const;
};

// A cash receipt: incoming (type 11) or outgoing (type 12).
class TPaymentReceipt : public FvClass<TPaymentReceipt, TPaymentDocument>
{
public:
    static constexpr std::uint16_t kClassId = 52;
    static constexpr auto kProperties =
        FvJoin(TPaymentDocument::kProperties,
               {FvProp::UInt(842).Since(FvVersion::FV191VAR11, WmVersion::None)});
    static const FvClassDecl& Decl();
    explicit TPaymentReceipt(TBasicDataObject* owner = nullptr, int linkColumn = 0,
                             bool bare = false, bool referential = false);
};
