#pragma once

#include "Invoice.h"

#include <vector>

class TGoodsDispatchedNote;
class TOrder;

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

// What a sale document made from an order is to be, filled by the caller.
struct TOrderSettlementRequest
{
    // Kinds.
    static constexpr int kWhole = 1;
    static constexpr int kAdvance = 2;
    static constexpr int kFinal = 3;

    // The order's documents list: the order, the documents issued for it so far, its
    // calculation mode and its value.
    const TOrder* Order = nullptr;
    std::vector<const TBasicInvoice*> Documents;
    std::uint32_t CalculationMode = 3;
    Currency OrderValue;

    std::uint32_t TargetType = 1;
    // 1 one line per VAT rate of the order, 2 a copy of the order's lines.
    int LinesSource = 1;
    // 2: the advance is the order value times the fraction.
    int AmountMode = 1;
    // 1 the whole invoice's lines less a line per advance and rate, 2 a line per rate for what
    // is left.
    int FinalMode = 1;
    int Kind = kWhole;
    Currency Amount;
    double Fraction = 0;
    // Generated lines; an empty name becomes the order's number.
    QString LineName;
    QString Unit;
    QString Symbol;

    // The earlier advance invoices of the order.
    std::vector<const TBasicInvoice*> Advances() const;
    // Net values per rate for an order in net mode (not for a margin invoice), else gross.
    bool NetPrices() const;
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

    // Parties, settings and source of a document made from a dispatch note.
    void CopyHeaderFromDispatchNote(const TGoodsDispatchedNote& note);
    // The header and a copy of every live line.
    virtual bool CreateFromDispatchNote(const TGoodsDispatchedNote& note);
    // Lines of one product (by trimmed name, letter case counting) merge into one.
    void CreateFromDispatchNotes(const std::vector<const TGoodsDispatchedNote*>& notes);
    // The note gets this document's parties, settings and the lines kept in stock.
    virtual void CopyToDispatchNote(TGoodsDispatchedNote& note) const;
    void AddOrderValueLines(const TOrderSettlementRequest& request);
    // The texts about the order's earlier advance invoices issued until this one.
    void AppendPreviousAdvances(QStringList& lines, const TOrderSettlementRequest& request) const;
    void AppendEstimatedAmounts(QStringList& lines, const TOrderSettlementRequest& request) const;
    // A whole, advance or final invoice of an order; the request's empty line name becomes the
    // order's number.
    bool CreateFromOrder(TOrderSettlementRequest& request);

protected:
    // The note's settings, source and the lines that are kept in stock, from this document.
    void CopySettingsToNote(TGoodsDispatchedNote& note) const;
    // The invoice data's record of the note it was made from.
    static void NoteSourceInto(TBasicInvoiceData& data, const TGoodsDispatchedNote& note);

    TSaleDocument(const FvClassDecl& decl, TBasicDataObject* owner, int linkColumn, bool bare,
                  bool referential)
        : FvClass(decl, owner, linkColumn, bare, referential)
    {}
};
