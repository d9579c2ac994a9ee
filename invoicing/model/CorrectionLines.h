#pragma once

#include "Currency.h"
#include "InvoiceLines.h"
#include "InvoicingHelpers.h"

#include <memory>

class TCrtDocument;
class TCrtInvoice;
class TCrtRecordBase;
class TLingoatedValuesList;

// One side of a correction line, before or after: a product, a quantity and the net, gross and
// VAT values last computed for them (stored; Recalculate brings them up to date).
class TCrtSubrecordBase : public FvDataObject
{
public:
    // Null until the derived class makes them (and for a bare sub-line).
    TProduct* Product() const { return FProduct; }
    TProductQuantity* Quantity() const { return FQuantity; }

    virtual TCrtRecordBase* GetRecord() const;
    virtual double GetDiscount() const;
    virtual void SetDiscount(double value);
    virtual Currency GetDiscountedNetPrice() const;
    virtual Currency GetDiscountedGrossPrice() const;
    virtual Currency GetRecalcNetPrice() const;
    virtual Currency GetRecalcGrossPrice() const;
    virtual Currency GetRecalcNetValue() const;
    virtual Currency GetRecalcGrossValue() const;
    virtual TCurrencyProperty& NetValue() const = 0;
    virtual TCurrencyProperty& GrossValue() const = 0;
    virtual TCurrencyProperty& TaxAmount() const = 0;
    virtual void Recalculate();

    // The settings of the correction the sub-line belongs to; defaults outside one.
    LineSettings Settings() const;
    double VatRate() const;
    double QuantityValue() const;
    int PriceDecimals() const;

protected:
    using FvDataObject::FvDataObject;
    void SetParts(TProductQuantity* quantity, TProduct* product)
    {
        FQuantity = quantity;
        FProduct = product;
    }

private:
    // The unit prices after discount, the other price computed as the price basis says.
    LineAmounts PricedLine(const LineSettings& settings, double discount) const;
    TProductQuantity* FQuantity = nullptr;
    TProduct* FProduct = nullptr;
};

class TCrtInvoiceSubrecord : public FvClass<TCrtInvoiceSubrecord, TCrtSubrecordBase>
{
public:
    static constexpr std::uint16_t kClassId = 55;
    static constexpr FvPropertyDecl kProperties[] = {FvProp::Money(1102), FvProp::Money(1103),
                                                     FvProp::Money(1104), FvProp::UInt(1105),
                                                     FvProp::UInt(1106)};
    static const FvClassDecl& Decl();
    explicit TCrtInvoiceSubrecord(TBasicDataObject* owner = nullptr, int linkColumn = 0,
                                  bool bare = false, bool referential = false);
    TCurrencyProperty& NetValue() const override { return P<1102>(); }
    TCurrencyProperty& GrossValue() const override { return P<1103>(); }
    TCurrencyProperty& TaxAmount() const override { return P<1104>(); }
};

class TCrtOrderSpecificationSubitem
    : public FvClass<TCrtOrderSpecificationSubitem, TCrtSubrecordBase>
{
public:
    static constexpr std::uint16_t kClassId = 124;
    static constexpr FvPropertyDecl kProperties[] = {FvProp::Money(2852), FvProp::Money(2853),
                                                     FvProp::Money(2854), FvProp::UInt(2855),
                                                     FvProp::UInt(2856)};
    static const FvClassDecl& Decl();
    explicit TCrtOrderSpecificationSubitem(TBasicDataObject* owner = nullptr, int linkColumn = 0,
                                           bool bare = false, bool referential = false);
    TCurrencyProperty& NetValue() const override { return P<2852>(); }
    TCurrencyProperty& GrossValue() const override { return P<2853>(); }
    TCurrencyProperty& TaxAmount() const override { return P<2854>(); }
};

// The differences after minus before of one correction line.
struct CrtFigures
{
    Currency Net, Vat, Gross;
};

// A correction line: what an invoice line was (before) and what it becomes (after). For stock
// the line's product is the after product and its quantity the difference.
class TCrtRecordBase : public TStockManagingRecordBase
{
public:
    ~TCrtRecordBase() override;

    // Null for a bare line.
    TCrtSubrecordBase* Before() const { return FBefore; }
    TCrtSubrecordBase* After() const { return FAfter; }
    TLingoatedValuesList* LingoatedValues() const { return FLingoatedValues; }

    virtual TCrtDocument* GetCrtDocument() const;
    virtual bool IsComplete() const = 0;
    // The difference quantity (after minus before); null for a bare line.
    virtual TProductQuantity* GetQuantityDifference() const;
    virtual Currency GetNetDifference() const;
    virtual Currency GetTaxDifference() const;
    virtual Currency GetGrossDifference() const;
    virtual Currency GetRecalcNetDifference() const;
    virtual Currency GetRecalcGrossDifference() const;
    virtual Currency GetRecalcTaxDifference() const;
    virtual TTextProperty& NameProperty() const = 0;
    virtual TTextProperty& TitleProperty() const = 0;
    virtual QString GetName() const;
    virtual QString GetTitle() const;
    virtual QString GetBeforeUnit() const;
    virtual QString GetAfterUnit() const;
    virtual bool TaxRateChanged() const;
    virtual void SetCalculationBase(std::uint32_t value);

    LineSettings Settings() const;
    // The differences as one figure set.
    CrtFigures Differences() const;

protected:
    using TStockManagingRecordBase::TStockManagingRecordBase;
    // The derived class hands over its owned parts; the difference quantity is made here.
    void SetParts(TCrtSubrecordBase* before, TCrtSubrecordBase* after, TInvoiceItemOptions* options,
                  TLingoatedValuesList* values, std::initializer_list<std::uint32_t> languageKeys);
    // The text of a key in the document language, else the fallback.
    QString LanguageText(std::uint32_t key, const QString& fallback) const;
    virtual std::uint32_t BeforeUnitKey() const = 0;
    virtual std::uint32_t AfterUnitKey() const = 0;

private:
    TCrtSubrecordBase* FBefore = nullptr;
    TCrtSubrecordBase* FAfter = nullptr;
    TLingoatedValuesList* FLingoatedValues = nullptr;
    // Owned by the line but never attached: it is not stored.
    std::unique_ptr<TProductQuantity> FDifference;
};

class TCrtInvoiceRecord : public FvClass<TCrtInvoiceRecord, TCrtRecordBase>
{
public:
    static constexpr std::uint16_t kClassId = 56;
    static constexpr FvPropertyDecl kProperties[] = {
        FvProp::Text(1122), FvProp::Text(1123),
        FvProp::UInt(1124), FvProp::UInt(1125),
        FvProp::UInt(1126), FvProp::UInt(1127).Since(FvVersion::FV400VAR25, WmVersion::WM200VAR25)};
    static const FvClassDecl& Decl();
    explicit TCrtInvoiceRecord(TBasicDataObject* owner = nullptr, int linkColumn = 0,
                               bool bare = false, bool referential = false);

    bool IsComplete() const override;
    TTextProperty& NameProperty() const override { return P<1122>(); }
    TTextProperty& TitleProperty() const override { return P<1123>(); }
    virtual TCrtInvoice* GetCrtInvoice() const;

protected:
    std::uint32_t BeforeUnitKey() const override { return 1107; }
    std::uint32_t AfterUnitKey() const override { return 1108; }
};

class TCrtOrderSpecificationItem : public FvClass<TCrtOrderSpecificationItem, TCrtRecordBase>
{
public:
    static constexpr std::uint16_t kClassId = 123;
    static constexpr FvPropertyDecl kProperties[] = {FvProp::Text(2832), FvProp::Text(2833),
                                                     FvProp::UInt(2834), FvProp::UInt(2835),
                                                     FvProp::UInt(2836), FvProp::UInt(2837)};
    static const FvClassDecl& Decl();
    explicit TCrtOrderSpecificationItem(TBasicDataObject* owner = nullptr, int linkColumn = 0,
                                        bool bare = false, bool referential = false);

    bool IsComplete() const override;
    TTextProperty& NameProperty() const override { return P<2832>(); }
    TTextProperty& TitleProperty() const override { return P<2833>(); }
    virtual TCrtInvoice* GetCrtInvoice() const;

protected:
    std::uint32_t BeforeUnitKey() const override { return 2857; }
    std::uint32_t AfterUnitKey() const override { return 2858; }
};
