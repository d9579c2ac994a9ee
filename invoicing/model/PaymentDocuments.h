#pragma once

#include "Currency.h"
#include "Documents.h"

class TBasicInvoice;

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
    TTextProperty& Payer() const { return P<782>(); }
    TBooleanProperty& PayerFromInvoice() const { return P<783>(); }
    TTextProperty& Payee() const { return P<784>(); }
    TBooleanProperty& PayeeFromInvoice() const { return P<785>(); }
    TCurrencyProperty& Amount() const { return P<786>(); }
    TBooleanProperty& AmountFromInvoice() const { return P<787>(); }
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
    TUnsignedIntegerProperty& PaymentMode() const { return P<802>(); }
    TVarcharProperty& PayerAccount() const { return P<803>(); }
    TVarcharProperty& PayeeAccount() const { return P<804>(); }
    TUnsignedIntegerProperty& TransactionType() const { return P<805>(); }
    TUnsignedIntegerProperty& FormPurpose() const { return P<806>(); }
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

    // Bit 1 no number, 0x400 no amount, 0x20 no payer, 0x10 no payee.
    std::uint32_t GetMissingDataFlags() const override;

    virtual void SetRemitter(const QString& text);
    virtual QString GetRemitter() const;
    virtual void SetPaymentRecipient(const QString& text);
    virtual QString GetPaymentRecipient() const;
    virtual Currency GetSignedAmount() const;
    virtual void SetAmount(Currency amount);
    // The parent invoice's gross with settlements (as a positive amount) when taken from it.
    virtual Currency GetAmount() const;
    virtual Currency GetConvertedAmount() const;
    virtual void SetCurrency(std::uint32_t currencyId);
    virtual std::uint32_t GetCurrency() const;
    virtual QString GetTitle() const;
    // The owner of the owner of the document's list.
    virtual TBasicInvoice* GetParentInvoice() const;
    // What is taken from the parent becomes the document's own; false without a parent.
    virtual bool StoreParentValues();

protected:
    bool TakesPayerFromParent() const;
    bool TakesPayeeFromParent() const;
    bool TakesAmountFromParent() const;
    // The party that pays the parent invoice and the party it is paid to.
    TCustomer* PayingParty() const;
    TCustomer* PaidParty() const;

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

    // Never a missing number; accounts as the payment mode and purpose need them.
    std::uint32_t GetMissingDataFlags() const override;
    QString GetRemitter() const override;
    QString GetPaymentRecipient() const override;
    Currency GetSignedAmount() const override;
    QString GetTitle() const override;
    bool StoreParentValues() override;

    virtual std::uint32_t GetPaymentMode() const;
    virtual void SetPaymentMode(std::uint32_t mode);
    virtual QString GetRemittersAccount() const;
    virtual void SetRemittersAccount(const QString& account);
    virtual QString GetRecipientsAccount() const;
    virtual void SetRecipientsAccount(const QString& account);
    // 1 for money paid back (a parent owing a negative balance).
    virtual std::uint32_t GetTransactionType() const;
    virtual void SetTransactionType(std::uint32_t type);
    virtual std::uint32_t GetPurpose() const;
    virtual void SetPurpose(std::uint32_t purpose);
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

    QString GetRemitter() const override;
    QString GetPaymentRecipient() const override;
    Currency GetSignedAmount() const override;
    QString GetTitle() const override;

private:
    // Who pays whom follows the type and the sign of the parent's balance.
    TCustomer* PartyFromParent(bool payer) const;
};

// A customer's account: the single one while it waits to be moved, else the first live bank
// account, else the single one.
QString CustomerAccount(const TCustomer& customer);
