#pragma once

#include "InvoiceLineLists.h"
#include "RegularInvoice.h"

class TFiscalReceipt;
class TGoodsDispatchedNote;
class TReceipt;

// A line of a fiscal receipt: always priced in gross mode.
class TFiscalReceiptRecord : public FvClass<TFiscalReceiptRecord, TRegInvoiceRecordBase>
{
public:
    static constexpr std::uint16_t kClassId = 87;
    static constexpr FvPropertyDecl kProperties[] = {FvProp::UInt(1782), FvProp::UInt(1783),
                                                     FvProp::UInt(1784)};
    static const FvClassDecl& Decl();
    explicit TFiscalReceiptRecord(TBasicDataObject* owner = nullptr, int linkColumn = 0,
                                  bool bare = false, bool referential = false);

    // The product's discount (type 3), none (0) or the receipt's discount.
    double GetDiscount() const override;
    std::uint32_t GetCalculationMode() const override { return kGrossMode; }
    bool IsComplete() const override { return true; }
    TBasicInvoice* GetInvoice() const override;
};

class TFiscalReceiptRecordsList : public TRegularInvoiceRecordsListBase
{
public:
    static constexpr std::uint32_t kQueryId = 92;
    explicit TFiscalReceiptRecordsList(TBasicDataObject* owner = nullptr, int linkColumn = 0,
                                       std::uint32_t parentTypeColumn = 0);
    TFiscalReceiptRecord* CreateItem() override;
    std::uint32_t GetCalculationMode() const override { return kGrossMode; }
    TBasicInvoice* GetInvoice() const override;

protected:
    // The product's fiscal name.
    const TStringProperty* NameOf(const TRegInvoiceRecordBase& line) const override;
};

class TFiscalReceiptData : public FvClass<TFiscalReceiptData>
{
public:
    static constexpr std::uint16_t kClassId = 85;
    static constexpr FvPropertyDecl kProperties[] = {FvProp::Bool(1752), FvProp::UInt(1753),
                                                     FvProp::UInt(1754), FvProp::UInt(1755),
                                                     FvProp::Time(1756), FvProp::Int(1757)};
    static const FvClassDecl& Decl();
    explicit TFiscalReceiptData(TBasicDataObject* owner = nullptr, int linkColumn = 0,
                                bool bare = false, bool referential = false)
        : FvClass(owner, linkColumn, bare, referential)
    {}

    TUnsignedIntegerProperty& SourceId() const { return P<1753>(); }
    TUnsignedIntegerProperty& SourceClassId() const { return P<1754>(); }
    TUnsignedIntegerProperty& PaymentMode() const { return P<1755>(); }
    TTimeProperty& Time() const { return P<1756>(); }
    // Null for bare data.
    TFiscalReceiptRecordsList* Records() const;
};

// A sale registered on a fiscal printer (document type 22). New receipts are in gross mode, in
// the home currency, of today.
class TFiscalReceipt : public FvClass<TFiscalReceipt, TRegularInvoiceBase>
{
public:
    static constexpr std::uint16_t kClassId = 86;
    static constexpr auto kProperties = FvJoin(TSaleDocument::kProperties, {FvProp::UInt(1762)});
    static const FvClassDecl& Decl();
    explicit TFiscalReceipt(TBasicDataObject* owner = nullptr, int linkColumn = 0,
                            bool bare = false, bool referential = false);

    // Null for a bare receipt.
    TFiscalReceiptData* ReceiptData() const;
    virtual TFiscalReceiptRecordsList* GetRecords() const;
    virtual TDateTime GetReceiptDateTime() const;
    // False, with nothing changed, for an invoice in another currency than the home one or with
    // a line whose product has no fiscal name.
    virtual bool CreateFromInvoice(const TSaleDocument& invoice);
    bool CreateFromDispatchNote(const TGoodsDispatchedNote& note) override;
    void CopyToDispatchNote(TGoodsDispatchedNote& note) const override;

private:
    bool FillFromDocument(const TStockManagingDocument& source, const TCustomer* recipient,
                          bool recipientDefined);
};

// Fiscal payment modes 1-6 as the "DBALIASES" texts of a language shell (negative: the active
// one) name them; the empty text for any other mode.
QString FiscalPaymentModeText(std::uint32_t mode, int shell);
// The payment mode of terms that a fiscal payment mode stands for, and the way back.
std::uint32_t PaymentModeOfFiscal(std::uint32_t fiscalMode);
std::uint32_t FiscalModeOfPayment(std::uint32_t paymentMode);

// A line of a receipt: gross amounts only.
class TReceiptRecord : public FvClass<TReceiptRecord, TStockManagingRecordBase>
{
public:
    static constexpr std::uint16_t kClassId = 34;
    static constexpr FvPropertyDecl kProperties[] = {FvProp::UInt(2562), FvProp::UInt(2563),
                                                     FvProp::UInt(2564)};
    static const FvClassDecl& Decl();
    explicit TReceiptRecord(TBasicDataObject* owner = nullptr, int linkColumn = 0,
                            bool bare = false, bool referential = false);

    virtual TReceipt* GetInvoice() const;
    // By the receipt's discount type, as on invoice lines.
    virtual double GetDiscount() const;
    virtual void SetDiscount(double value);
    virtual void SetGrossPrice(Currency value);
    virtual Currency GetListGrossPrice() const;
    virtual Currency GetRecalcListGrossPrice() const;
    virtual Currency GetGrossValue() const;
    virtual Currency GetRecalcGrossValue() const;
    virtual bool IsComplete() const;
    virtual Currency GetDiscountedGrossPrice() const;
    // At quantity 0 the unit price of a converted value is 0.
    virtual Currency GetRecalcGrossPrice() const;

private:
    int PriceDecimals() const;
};

class TReceiptRecordsList : public TStockManagingRecordsListBase
{
public:
    static constexpr std::uint32_t kQueryId = 37;
    explicit TReceiptRecordsList(TBasicDataObject* owner = nullptr, int linkColumn = 0,
                                 std::uint32_t parentTypeColumn = 0);
    TReceiptRecord* CreateItem() override;
    int ApplyPriceList(const TPriceList& priceList) override;
    TReceiptRecord* GetRecord(int index) const;

    virtual TReceiptRecord* GetLiveLine(int n) const;
    virtual TReceipt* GetInvoice() const;
    virtual Currency GetGrossValue() const;
    virtual Currency GetRecalcGrossValue() const;
    virtual bool AreAllComplete() const;

    std::vector<TReceiptRecord*> LiveRecords() const;
};

class TReceiptData : public FvClass<TReceiptData>
{
public:
    static constexpr std::uint16_t kClassId = 33;
    static constexpr std::array<FvPropertyDecl, 0> kProperties{};
    static const FvClassDecl& Decl();
    explicit TReceiptData(TBasicDataObject* owner = nullptr, int linkColumn = 0, bool bare = false,
                          bool referential = false)
        : FvClass(owner, linkColumn, bare, referential)
    {}
    // Null for bare data.
    TReceiptRecordsList* Records() const;
};

// A simple bill (document type 7): gross amounts, no VAT of its own.
class TReceipt : public FvClass<TReceipt, TSaleDocument>
{
public:
    static constexpr std::uint16_t kClassId = 32;
    static constexpr std::uint32_t kIncompleteLines = 0x80;
    static constexpr auto kProperties = FvJoin(TSaleDocument::kProperties, {FvProp::UInt(502)});
    static const FvClassDecl& Decl();
    explicit TReceipt(TBasicDataObject* owner = nullptr, int linkColumn = 0, bool bare = false,
                      bool referential = false);

    std::uint32_t GetMissingDataFlags() const override;
    // Net and gross are the lines' gross; the VAT is 0.
    Currency GetNetValue() const override;
    Currency GetTaxAmount() const override;
    Currency GetGrossValue() const override;
    Currency GetRecalcNetValue() const override;
    Currency GetRecalcTaxAmount() const override;
    Currency GetRecalcGrossValue() const override;
    void GetNames(QStringList& names, bool unique) const override;
    // Null for a bare receipt.
    virtual TReceiptRecordsList* GetRecords() const;
};
