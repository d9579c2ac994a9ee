#pragma once

#include "Invoice.h"

// When a document is to be paid and how it is (or was) paid.
class TPaymentTerms : public FvClass<TPaymentTerms>
{
public:
    static constexpr std::uint16_t kClassId = 24;
    // Due-date rules.
    static constexpr std::uint32_t kFixedDate = 0;
    static constexpr std::uint32_t kDays = 1;
    static constexpr std::uint32_t kWeeks = 2;
    static constexpr std::uint32_t kMonths = 3;
    static constexpr FvPropertyDecl kProperties[] = {
        FvProp::UInt(2792), FvProp::Int(2793, 1), FvProp::DateToday(2794), FvProp::UInt(2795, 7)};
    static const FvClassDecl& Decl();
    explicit TPaymentTerms(TBasicDataObject* owner = nullptr, int linkColumn = 0, bool bare = false,
                           bool referential = false)
        : FvClass(owner, linkColumn, bare, referential)
    {}

    TUnsignedIntegerProperty& Rule() const { return P<2792>(); }
    TIntegerProperty& Count() const { return P<2793>(); }
    TDateProperty& FixedDate() const { return P<2794>(); }
    TUnsignedIntegerProperty& PaymentMode() const { return P<2795>(); }

    // The due date by the rule alone, whatever the payment mode; the empty date for an unknown
    // rule.
    TDateTime GetDueDate(TDateTime issueDate) const;
};

// The due date of terms that are still to be paid (in cash or by transfer); the empty date for
// none and for every other payment mode.
TDateTime GetMaturityDate(const TPaymentTerms* terms, TDateTime issueDate);
// The payment mode's text in the "PAYMENTS" section of a document-language shell; a negative
// shell is the active one. Modes above 12 have none.
QString PaymentModeText(std::uint32_t mode, int shell);

class TSaleDocumentData : public FvClass<TSaleDocumentData>
{
public:
    static constexpr std::uint16_t kClassId = 25;
    static constexpr FvPropertyDecl kProperties[] = {
        FvProp::DateToday(1922),
        FvProp::Bool(1923),
        FvProp::UInt(1924),
        FvProp::Bool(1925),
        FvProp::Bool(1926).Since(FvVersion::FV400VAR25, WmVersion::WM200VAR25),
        FvProp::DateToday(1927).Since(FvVersion::FV400VAR25, WmVersion::WM200VAR25)};
    static const FvClassDecl& Decl();
    explicit TSaleDocumentData(TBasicDataObject* owner = nullptr, int linkColumn = 0,
                               bool bare = false, bool referential = false)
        : FvClass(owner, linkColumn, bare, referential)
    {}
    TDateProperty& SaleDate() const { return P<1922>(); }
    // Null for bare data.
    TPaymentTerms* PaymentTerms() const;
};

// The abstract document that sells to a customer.
class TSaleDocument : public FvClass<TSaleDocument, TBasicInvoice>
{
public:
    static constexpr std::uint16_t kClassId = 26;
    static constexpr auto kProperties = FvJoin(TBasicInvoice::kProperties, {FvProp::UInt(202)});
    // Flags beyond those of every document.
    static constexpr std::uint32_t kIssuerMissing = 2;
    static constexpr std::uint32_t kRecipientMissing = 4;

    // Null for a bare document.
    TSaleDocumentData* SaleData() const;

    std::uint32_t GetMissingDataFlags() const override;
    TCustomer* GetInvoiceIssuer() const override;
    TCustomer* GetInvoiceRecipient() const override;
    TDateTime GetPaymentDate() const override;
    void FillCorrectionReference(TCrtDocument& correction, bool fromRecipient) const override;
    // The correction's reference, parties and settings from this document; the order
    // specification copied for the invoice types that have one.
    void InitCorrection(TCrtDocument& correction, bool zeroAfter) const override;

    virtual TCustomer* GetIssuerAsIssued() const;
    virtual TCustomer* GetRecipientAsIssued() const;
    virtual TPaymentTerms* GetPaymentTerms() const;

protected:
    TSaleDocument(const FvClassDecl& decl, TBasicDataObject* owner, int linkColumn, bool bare,
                  bool referential)
        : FvClass(decl, owner, linkColumn, bare, referential)
    {}
};
