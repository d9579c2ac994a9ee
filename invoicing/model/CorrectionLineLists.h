#pragma once

#include "CorrectionLines.h"
#include "InvoiceLineLists.h"

#include <QStringList>

#include <vector>

// The lines of a correction with the totals of the before parts, the after parts and the
// differences, in total and per VAT rate. Nothing is cached. In net mode a rate's VAT is
// computed from the rate's net, in gross mode taken out of its gross, in per-product mode the
// lines' own VAT is summed; a correction of a margin invoice carries gross values only.
class TCrtRecordsListBase : public TStockManagingRecordsListBase
{
public:
    // Which figures of a line a total adds.
    enum class Part
    {
        Before,
        After,
        Difference
    };

    using TStockManagingRecordsListBase::TStockManagingRecordsListBase;

    int ApplyPriceList(const TPriceList& priceList) override;
    // The item at a raw position; null for one of another class.
    TCrtRecordBase* GetRecord(int index) const;

    virtual TCrtDocument* GetCrtDocument() const;
    virtual TCrtRecordBase* GetLiveRecord(int n) const;
    virtual bool AreAllComplete() const;
    virtual Currency GetNetDifference() const;
    virtual Currency GetTaxDifference() const;
    virtual Currency GetGrossDifference() const;
    // The after rates, each once, highest first.
    virtual void GetTaxRates(std::vector<double>& rates) const;
    virtual int GetTaxRateCount() const;
    virtual double GetTaxRate(int index) const;
    // In order of first appearance.
    virtual void GetBeforeTaxRates(std::vector<double>& rates) const;
    virtual void GetAfterTaxRates(std::vector<double>& rates) const;
    virtual Currency GetNetBefore() const;
    virtual Currency GetTaxBefore() const;
    virtual Currency GetGrossBefore() const;
    virtual Currency GetNetAfter() const;
    virtual Currency GetTaxAfter() const;
    virtual Currency GetGrossAfter() const;
    virtual Currency GetRecalcNetDifference() const;
    virtual Currency GetRecalcTaxDifference() const;
    virtual Currency GetRecalcGrossDifference() const;
    virtual void SetCalculationBase(std::uint32_t value);
    virtual void RecalculateAfterParts();
    virtual bool AnyTaxRateChanged() const;
    virtual Currency GetNetDifferenceForRate(double rate) const;
    virtual Currency GetTaxDifferenceForRate(double rate) const;
    virtual Currency GetGrossDifferenceForRate(double rate) const;
    // Before or after.
    virtual bool HasTaxRate(double rate) const;
    virtual Currency GetRecalcNetDifferenceForRate(double rate) const;
    virtual Currency GetRecalcTaxDifferenceForRate(double rate) const;
    virtual Currency GetRecalcGrossDifferenceForRate(double rate) const;
    virtual Currency GetNetBeforeForRate(double rate) const;
    virtual Currency GetTaxBeforeForRate(double rate) const;
    virtual Currency GetGrossBeforeForRate(double rate) const;
    virtual Currency GetNetAfterForRate(double rate) const;
    virtual Currency GetTaxAfterForRate(double rate) const;
    virtual Currency GetGrossAfterForRate(double rate) const;
    // The live lines' names as typed (each once when unique); the names stay Unicode.
    void GetNames(QStringList& names, bool unique) const;

    std::vector<TCrtRecordBase*> LiveRecords() const;

    // The three totals of one part, in total and for one rate.
    Currency Net(Part part) const;
    Currency Tax(Part part) const;
    Currency Gross(Part part) const;
    Currency NetForRate(Part part, double rate) const;
    Currency TaxForRate(Part part, double rate) const;
    Currency GrossForRate(Part part, double rate) const;

private:
    LineSettings Settings() const;
    void RatesOf(Part part, std::vector<double>& rates) const;
    // The sum of one figure of the part over the live lines (of one rate when asked).
    Currency SumLines(Part part, int figure, const double* rate) const;
    void ConvertedForRate(double rate, Currency& net, Currency& vat, Currency& gross) const;
};

// The lines of a correcting invoice.
class TCrtInvoiceRecordsList : public TCrtRecordsListBase
{
public:
    static constexpr std::uint32_t kQueryId = 45;
    explicit TCrtInvoiceRecordsList(TBasicDataObject* owner = nullptr, int linkColumn = 0,
                                    std::uint32_t parentTypeColumn = 0);
    TCrtInvoiceRecord* CreateItem() override;
    virtual TCrtInvoice* GetCrtInvoice() const;
    TCrtInvoiceRecord* GetLiveLine(int n) const;
    TCrtInvoiceRecord* GetLineAt(int index) const;
};

// The order specification of a correcting invoice.
class TCrtOrderSpecificationItemsList : public TCrtRecordsListBase
{
public:
    static constexpr std::uint32_t kQueryId = 131;
    explicit TCrtOrderSpecificationItemsList(TBasicDataObject* owner = nullptr, int linkColumn = 0,
                                             std::uint32_t parentTypeColumn = 0);
    TCrtOrderSpecificationItem* CreateItem() override;
    virtual TCrtInvoice* GetCrtInvoice() const;
    TCrtOrderSpecificationItem* GetLiveLine(int n) const;
    TCrtOrderSpecificationItem* GetLineAt(int index) const;
    virtual bool HasUnnamedItem() const;
    // Brings the lines in line with changed VAT settings; the invoice's own when none given.
    virtual void ApplyTaxSettings(const TCrtTaxSettings& previous, const TCrtTaxSettings* next);
};
