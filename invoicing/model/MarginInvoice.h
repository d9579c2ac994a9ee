#pragma once

#include "Currency.h"
#include "SaleDocuments.h"
#include "StockManagingRecords.h"

#include <vector>

class TMarginInvoice;

// A line of a margin invoice: gross amounts only.
class TMarginInvoiceRecord : public FvClass<TMarginInvoiceRecord, TStockManagingRecordBase>
{
public:
    static constexpr std::uint16_t kClassId = 37;
    static constexpr FvPropertyDecl kProperties[] = {
        FvProp::UInt(572), FvProp::UInt(573), FvProp::UInt(574),
        FvProp::UInt(575).Since(FvVersion::FV400VAR25, WmVersion::WM200VAR25)};
    static const FvClassDecl& Decl();
    explicit TMarginInvoiceRecord(TBasicDataObject* owner = nullptr, int linkColumn = 0,
                                  bool bare = false, bool referential = false);

    virtual TMarginInvoice* GetMarginInvoice() const;
    // By the invoice's discount type, as on invoice lines.
    virtual double GetDiscount() const;
    virtual void SetDiscount(double value);
    virtual void SetGrossPrice(Currency value);
    virtual Currency GetGrossPrice() const;
    virtual Currency GetValue() const;
    virtual Currency GetRecalcGrossPrice() const;
    virtual Currency GetRecalcValue() const;
    virtual bool IsComplete() const;

    double VatRate() const;

private:
    Currency Recalculated(Currency amount) const;
};

class TMarginInvoiceRecordsList : public TStockManagingRecordsListBase
{
public:
    static constexpr std::uint32_t kQueryId = 41;
    explicit TMarginInvoiceRecordsList(TBasicDataObject* owner = nullptr, int linkColumn = 0,
                                       std::uint32_t parentTypeColumn = 0);
    TMarginInvoiceRecord* CreateItem() override;
    int ApplyPriceList(const TPriceList& priceList) override;

    virtual TMarginInvoiceRecord* GetRecord(int index) const;
    virtual TMarginInvoiceRecord* GetLiveLine(int n) const;
    virtual TMarginInvoice* GetMarginInvoice() const;
    virtual Currency GetValue() const;
    virtual Currency GetRecalcValue() const;
    virtual Currency GetZeroRateValue() const;
    virtual Currency GetRecalcZeroRateValue() const;
    virtual bool AreAllComplete() const;
    virtual int GetTaxRateCount() const;
    // 0 out of range.
    virtual double GetTaxRate(int index) const;
    virtual Currency GetValueForRate(double rate) const;
    // The rates of the live lines, each once, highest first.
    virtual void GetTaxRates(std::vector<double>& rates) const;

    std::vector<TMarginInvoiceRecord*> LiveRecords() const;
};

class TMarginInvoiceData : public FvClass<TMarginInvoiceData>
{
public:
    static constexpr std::uint16_t kClassId = 36;
    // Margin schemes.
    static constexpr std::uint32_t kTravelAgent = 1;
    static constexpr FvPropertyDecl kProperties[] = {
        FvProp::Bool(532), FvProp::UInt(533).Since(FvVersion::FV240VAR12, WmVersion::None)};
    static const FvClassDecl& Decl();
    explicit TMarginInvoiceData(TBasicDataObject* owner = nullptr, int linkColumn = 0,
                                bool bare = false, bool referential = false)
        : FvClass(owner, linkColumn, bare, referential)
    {}
    TUnsignedIntegerProperty& Scheme() const { return P<533>(); }
    // Null for bare data.
    TMarginInvoiceRecordsList* Records() const;
};

// An invoice under a margin scheme (document type 9): no VAT shown, net equals gross.
class TMarginInvoice : public FvClass<TMarginInvoice, TSaleDocument>
{
public:
    static constexpr std::uint16_t kClassId = 35;
    static constexpr std::uint32_t kIncompleteLines = 0x80;
    static constexpr auto kProperties = FvJoin(TSaleDocument::kProperties, {FvProp::UInt(542)});
    static const FvClassDecl& Decl();
    explicit TMarginInvoice(TBasicDataObject* owner = nullptr, int linkColumn = 0,
                            bool bare = false, bool referential = false);

    // Null for a bare invoice.
    TMarginInvoiceData* MarginData() const;
    TMarginInvoiceRecordsList* GetRecords() const;

    std::uint32_t GetMissingDataFlags() const override;
    Currency GetNetValue() const override;
    Currency GetTaxAmount() const override;
    Currency GetGrossValue() const override;
    Currency GetRecalcNetValue() const override;
    Currency GetRecalcTaxAmount() const override;
    Currency GetRecalcGrossValue() const override;
    int GetTaxRateCount() const override;
    double GetTaxRate(int index) const override;
    // The product names as typed (Unicode).
    void GetNames(QStringList& names, bool unique) const override;
    // Before and after parts alike: net and gross the line's amount, VAT 0.
    void InitCorrection(TCrtDocument& correction, bool zeroAfter) const override;
    Currency GetNetValueForRate(double rate) const override;
    Currency GetTaxAmountForRate(double rate) const override;
    Currency GetGrossValueForRate(double rate) const override;
    // Then the scheme's mark: 0x20 for a travel agent's, 0x40 for the others.
    void UpdateProcedures() override;
};
