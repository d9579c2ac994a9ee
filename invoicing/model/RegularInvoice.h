#pragma once

#include "LineTotals.h"
#include "SaleDocuments.h"

class TFiscalReceipt;
class TRegularInvoiceRecordsList;

// A sale document that answers its totals, rates and names from a list of invoice lines.
class TRegularInvoiceBase : public LineTotals<TSaleDocument>
{
public:
    // Flag of a document with an incomplete line.
    static constexpr std::uint32_t kIncompleteLines = 0x80;

    std::uint32_t GetMissingDataFlags() const override;
    // Then the correction's lines from the live lines; with zeroAfter the after parts are
    // recomputed at quantity 0.
    void InitCorrection(TCrtDocument& correction, bool zeroAfter) const override;
    // Every line exempt (-1) and gross mode.
    bool SetExempt() override;
    bool ClearExempt() override;

protected:
    using LineTotals::LineTotals;
    // The concrete class hands over its line list at the end of its constructor.
    void SetRecords(TRegularInvoiceRecordsListBase* records);
    // Gross mode, with every line's calculation base following it.
    void SwitchToGrossMode();
    // The sale date follows the issue date when the invoice data asks for it (1914).
    void AlignSaleDate();

    TRegularInvoiceRecordsListBase* FRecords = nullptr;
};

class TRegularInvoiceData : public FvClass<TRegularInvoiceData>
{
public:
    static constexpr std::uint16_t kClassId = 29;
    static constexpr std::array<FvPropertyDecl, 0> kProperties{};
    static const FvClassDecl& Decl();
    explicit TRegularInvoiceData(TBasicDataObject* owner = nullptr, int linkColumn = 0,
                                 bool bare = false, bool referential = false)
        : FvClass(owner, linkColumn, bare, referential)
    {}
    // Null for bare data.
    TRegularInvoiceRecordsList* Records() const;
};

// A VAT, VAT MP, proforma or internal invoice (document types 1, 2, 6 and 8).
class TRegularInvoice final : public FvClass<TRegularInvoice, TRegularInvoiceBase>
{
public:
    static constexpr std::uint16_t kClassId = 28;
    static constexpr auto kProperties = FvJoin(TSaleDocument::kProperties, {FvProp::UInt(272)});
    static const FvClassDecl& Decl();
    explicit TRegularInvoice(TBasicDataObject* owner = nullptr, int linkColumn = 0,
                             bool bare = false, bool referential = false);

    // Then always gross mode.
    bool MakeSimplified() override;
    // Null for a bare invoice.
    virtual TRegularInvoiceRecordsList* GetRecords() const;
    // The receipt's issuer, buyer's tax id, settings, source and lines; paid as the receipt
    // was.
    virtual bool CreateFromFiscalReceipt(const TFiscalReceipt& receipt);
};
