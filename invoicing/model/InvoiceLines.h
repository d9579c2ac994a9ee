#pragma once

#include "Currency.h"
#include "StockManagingRecords.h"

class TBasicInvoice;
class TRegularInvoiceRecordsList;
class TOrderSpecificationItemsList;

// The document settings a line computes with. A line outside a document reads the defaults:
// no mode (every value 0), no discount, no second currency.
struct LineSettings
{
    std::uint32_t Mode = 0;
    double Discount = 0;
    bool Recalculated = false;
    std::uint32_t BaseCurrency = 0;
    double ExchangeRate = 1;
    int Denominator = 1;
    std::uint32_t RecalculationType = 1;
    // A correction of a margin invoice: gross values only.
    bool Margin = false;
};

class TProduct;

// Calculation modes of an invoice (property 1860): which of net, VAT and gross the lines carry.
inline constexpr std::uint32_t kNetMode = 1;
inline constexpr std::uint32_t kGrossMode = 2;
inline constexpr std::uint32_t kPerProductMode = 3;

// A unit price back from a value in the second currency, to the price's decimals; a line of
// quantity 0 has none: 0.
Currency UnitPriceOfValue(Currency value, double quantity, int decimals);

// The discount that an invoice's discount type names for a product; 0 outside an invoice.
double DocumentDiscountFor(const TBasicInvoice* invoice, const TProduct* product);

// The figures of one line in the document currency.
struct LineValues
{
    Currency Net;
    Currency Vat;
    Currency Gross;
    Currency DiscountedNetPrice;
    Currency DiscountedGrossPrice;
};

// The abstract invoice line: a product, a quantity and options, and the values that follow
// from them and the document's settings, computed on every call.
class TRegInvoiceRecordBase : public TStockManagingRecordBase
{
public:
    // Line, list, invoice data, document.
    TBasicDocument* GetDocument() const override;

    virtual double GetDiscount() const = 0;
    virtual std::uint32_t GetCalculationMode() const = 0;
    virtual void SetDiscount(double value);
    virtual Currency GetNetValue() const;
    virtual Currency GetGrossValue() const;
    virtual Currency GetTaxAmount() const;
    virtual Currency GetRecalcNetValue() const;
    virtual Currency GetRecalcGrossValue() const;
    virtual Currency GetRecalcTaxAmount() const;
    virtual bool IsComplete() const;
    virtual Currency GetDiscountedNetPrice() const;
    virtual Currency GetDiscountedGrossPrice() const;
    virtual Currency GetRecalcListNetPrice() const;
    virtual Currency GetRecalcNetPrice() const;
    virtual Currency GetRecalcListGrossPrice() const;
    virtual Currency GetRecalcGrossPrice() const;
    virtual void SetCalculationBase(std::uint32_t value);

    // The invoice the line belongs to; null outside one.
    virtual TBasicInvoice* GetInvoice() const = 0;

    // The settings of the line's document as the values read them.
    LineSettings Settings() const;
    // The currency settings of a document (no mode, no discount); the defaults for none.
    static LineSettings SettingsOf(const TBasicDocument* document);
    LineValues Values(const LineSettings& settings) const;
    // One amount into the second currency; the unit-price precision for prices.
    static Currency ConvertAmount(Currency amount, const LineSettings& settings, int decimals);
    // A net, VAT and gross triple into the second currency at a VAT rate.
    static void ConvertTriple(Currency& net, Currency& vat, Currency& gross, double vatRate,
                              const LineSettings& settings);
    // The product's price precision, 2 for 0.
    int PriceDecimals() const;
    double VatRate() const;

protected:
    using TStockManagingRecordBase::TStockManagingRecordBase;
    // The discount the document's discount type names.
    double DocumentDiscount() const;

private:
    struct RecalcTriple
    {
        Currency Net, Vat, Gross;
    };
    RecalcTriple ConvertedValues(const LineSettings& settings) const;
};

// An item line of a regular invoice.
class TRegInvoiceRecord : public FvClass<TRegInvoiceRecord, TRegInvoiceRecordBase>
{
public:
    static constexpr std::uint16_t kClassId = 27;
    static constexpr FvPropertyDecl kProperties[] = {
        FvProp::UInt(212), FvProp::UInt(213), FvProp::UInt(214),
        FvProp::UInt(215).Since(FvVersion::FV400VAR25, WmVersion::WM200VAR25)};
    static const FvClassDecl& Decl();
    explicit TRegInvoiceRecord(TBasicDataObject* owner = nullptr, int linkColumn = 0,
                               bool bare = false, bool referential = false);

    double GetDiscount() const override;
    std::uint32_t GetCalculationMode() const override;
    // On a simplified invoice only the name counts.
    bool IsComplete() const override;
    TBasicInvoice* GetInvoice() const override;
};

// A line of an invoice's order specification: never complete, never discounted.
class TOrderSpecificationItem : public FvClass<TOrderSpecificationItem, TRegInvoiceRecordBase>
{
public:
    static constexpr std::uint16_t kClassId = 111;
    static constexpr FvPropertyDecl kProperties[] = {
        FvProp::UInt(2462), FvProp::UInt(2463), FvProp::UInt(2464),
        FvProp::UInt(2465).Since(FvVersion::FV400VAR25, WmVersion::WM200VAR25)};
    static const FvClassDecl& Decl();
    explicit TOrderSpecificationItem(TBasicDataObject* owner = nullptr, int linkColumn = 0,
                                     bool bare = false, bool referential = false);

    double GetDiscount() const override;
    std::uint32_t GetCalculationMode() const override;
    bool IsComplete() const override;
    TBasicInvoice* GetInvoice() const override;
};
