#pragma once

#include "Currency.h"
#include "InvoiceLines.h"

class TCrtSubrecordBase;

#include <QByteArrayList>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <vector>

class TBasicInvoiceData;
class TCrtOrderSpecificationItemsList;
class TCrtRecordBase;

// The VAT treatment of an invoice that its lines follow.
struct TCrtTaxSettings
{
    std::uint32_t Territoriality = 0;
    double RateA = 0;
    double RateB = 0;
    std::uint32_t CalculationMode = 3;
    bool ReverseCharge = false;
    bool Exempt = false;
    bool NoDocumentRate = false;

    static TCrtTaxSettings Of(const TBasicInvoiceData& data);
};

// Opened around work that reads many documents' figures and changes none of them (a query):
// while one is open on this thread, an invoice's line list computes each of its figures once
// and keeps it; outside a scope every figure is computed on each call. Scopes nest.
class TInvoiceFiguresScope
{
public:
    TInvoiceFiguresScope();
    ~TInvoiceFiguresScope();
    TInvoiceFiguresScope(const TInvoiceFiguresScope&) = delete;
    TInvoiceFiguresScope& operator=(const TInvoiceFiguresScope&) = delete;

    // Which outermost scope is open on this thread; 0 when none.
    static std::uint64_t Current();
    // Every list computes its figures again, the scope staying open: for a reader that fills one
    // document's tree with another document's lines.
    static void Renew();
};

// The abstract list of invoice lines with the document totals and the values per VAT rate.
// Every figure is computed from the live lines, on each call unless a TInvoiceFiguresScope is
// open. A list outside a document has no calculation mode and gives 0 everywhere.
class TRegularInvoiceRecordsListBase : public TStockManagingRecordsListBase
{
public:
    using TStockManagingRecordsListBase::TStockManagingRecordsListBase;
    ~TRegularInvoiceRecordsListBase() override;

    TBasicDocument* GetDocument() const override;
    int ApplyPriceList(const TPriceList& priceList) override;
    // The item at a raw position; null for one of another class.
    TRegInvoiceRecordBase* GetRecord(int index) const;

    virtual TRegInvoiceRecordBase* GetLiveLine(int n) const;
    virtual Currency GetNetValue() const;
    virtual Currency GetGrossValue() const;
    virtual Currency GetTaxAmount() const;
    virtual Currency GetRecalcNetValue() const;
    virtual Currency GetRecalcGrossValue() const;
    virtual Currency GetRecalcTaxAmount() const;
    virtual bool AreAllComplete() const;
    // The rates of the live lines, each once (compared exactly), highest first.
    virtual void GetTaxRates(std::vector<double>& rates) const;
    virtual int GetTaxRateCount() const;
    // 0 out of range.
    virtual double GetTaxRate(int index) const;
    virtual std::uint32_t GetCalculationMode() const;
    virtual Currency GetLargestTotal() const;
    virtual Currency GetNetValueForRate(double rate) const;
    virtual Currency GetTaxAmountForRate(double rate) const;
    virtual Currency GetGrossValueForRate(double rate) const;
    virtual Currency GetRecalcNetValueForRate(double rate) const;
    virtual Currency GetRecalcTaxAmountForRate(double rate) const;
    virtual Currency GetRecalcGrossValueForRate(double rate) const;
    // The product names of the live lines (each once when unique); the count of live lines.
    int GetNames(QStringList& names, bool unique) const;
    // The same names, every line's, in UTF-8: as stored, without passing through a QString.
    QByteArrayList GetNamesUtf8() const;
    virtual int SetCalculationBase(std::uint32_t value);
    virtual bool HasTaxRate(double rate) const;
    virtual TBasicInvoice* GetInvoice() const = 0;

    std::vector<TRegInvoiceRecordBase*> LiveRecords() const;

protected:
    // The name a line is listed by: its product's; null without a product.
    virtual const TStringProperty* NameOf(const TRegInvoiceRecordBase& line) const;

private:
    enum class Figure : std::uint8_t
    {
        Net,
        Gross,
        Tax,
        RecalcNet,
        RecalcGross,
        RecalcTax,
        NetAt,
        TaxAt,
        GrossAt,
        RecalcNetAt,
        RecalcTaxAt,
        RecalcGrossAt,
    };
    using LineFigure = Currency (TRegInvoiceRecordBase::*)() const;
    // What a list keeps while one figures scope is open: a document has a few rates, so the
    // values are searched in a short list.
    struct FrozenFigures
    {
        struct Value
        {
            Figure Kind;
            double Rate;
            Currency Amount;
        };
        // One figure of every live line, in their order.
        struct LineValues
        {
            LineFigure Kind;
            std::vector<Currency> Amounts;
        };
        std::uint64_t Scope = 0;
        bool HasLive = false;
        bool HasRates = false;
        std::vector<TRegInvoiceRecordBase*> Live;
        std::vector<double> Rates;
        std::vector<Value> Values;
        std::vector<LineValues> Lines;
    };

    // Of the lines at the rate when one is given, else of every line.
    Currency SumLines(LineFigure value, const double* rate = nullptr) const;
    Currency SumLinesAt(double rate, LineFigure value) const;
    // The figure of each live line, computed once while a figures scope is open: the totals and
    // the values per rate both sum it. Null outside a scope.
    const std::vector<Currency>*
    KeptLineFigures(LineFigure value, const std::vector<TRegInvoiceRecordBase*>& live) const;
    template <typename Value> Currency SumRates(Value value) const;
    // The figure computed once while a figures scope is open.
    template <typename Compute> Currency Kept(Figure figure, double rate, Compute compute) const;
    // Null outside a figures scope.
    FrozenFigures* Frozen() const;
    const std::vector<TRegInvoiceRecordBase*>&
    ReadLiveRecords(std::vector<TRegInvoiceRecordBase*>& own) const;
    LineSettings Settings() const;
    // Net, VAT and gross of a rate, converted as one triple.
    void ConvertedForRate(double rate, Currency& net, Currency& vat, Currency& gross) const;

    mutable std::unique_ptr<FrozenFigures> FFrozen;
};

// The item lines of a regular invoice.
class TRegularInvoiceRecordsList : public TRegularInvoiceRecordsListBase
{
public:
    static constexpr std::uint32_t kQueryId = 20;
    explicit TRegularInvoiceRecordsList(TBasicDataObject* owner = nullptr, int linkColumn = 0,
                                        std::uint32_t parentTypeColumn = 0);
    TRegInvoiceRecord* CreateItem() override;
    // The owner's owner as a regular invoice.
    TBasicInvoice* GetInvoice() const override;
};

// The order specification of an invoice.
class TOrderSpecificationItemsList : public TRegularInvoiceRecordsListBase
{
public:
    static constexpr std::uint32_t kQueryId = 114;
    explicit TOrderSpecificationItemsList(TBasicDataObject* owner = nullptr, int linkColumn = 0,
                                          std::uint32_t parentTypeColumn = 0);
    TOrderSpecificationItem* CreateItem() override;
    TBasicInvoice* GetInvoice() const override;

    // Brings the lines in line with changed VAT settings; the invoice's own when none given.
    virtual void ApplyTaxSettings(const TCrtTaxSettings& previous, const TCrtTaxSettings* next);
    virtual bool HasUnnamedItem() const;
    // Replaces the correction's order specification by these lines, before and after alike.
    virtual void CopyToCorrection(TCrtOrderSpecificationItemsList& target) const;
};

// Both parts of a new correction line from an invoice line: product, quantity, the line's
// discount and its values; the product's language texts under the correction line's keys.
void FillCorrectionPart(TCrtSubrecordBase& part, const TRegInvoiceRecordBase& line);
void CopyLanguageTexts(TCrtRecordBase& target, const TStockManagingRecordBase& line,
                       std::uint32_t nameKey, std::uint32_t beforeUnitKey,
                       std::uint32_t afterUnitKey);
