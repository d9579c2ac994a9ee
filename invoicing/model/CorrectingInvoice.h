#pragma once

#include "Corrections.h"

class TCrtInvoiceRecordsList;
class TCrtOrderSpecificationItemsList;

class TCrtInvoiceData : public FvClass<TCrtInvoiceData>
{
public:
    static constexpr std::uint16_t kClassId = 57;
    static constexpr FvPropertyDecl kProperties[] = {
        FvProp::Varchar(1142),
        FvSince::V400(FvProp::Varchar(1143)),
        FvSince::V400(FvProp::UInt(1144, 1)),
        FvSince::V400(FvProp::UInt(1145)),
        FvSince::V400(FvProp::Varchar(1146)),
        FvSince::V400(FvProp::Bool(1147)),
        FvSince::V400(FvProp::Bool(1148)),
        FvSince::V400(FvProp::Bool(1149, true)),
        FvSince::V400(FvProp::Bool(1150)),
        FvSince::V400(FvProp::Varchar(1151)),
        FvProp::UInt(1152).Since(FvVersion::FV420VAR26, WmVersion::WM220VAR26),
        FvProp::UInt(1153, 1).Since(FvVersion::FV420VAR26, WmVersion::WM220VAR26)};
    static const FvClassDecl& Decl();
    explicit TCrtInvoiceData(TBasicDataObject* owner = nullptr, int linkColumn = 0,
                             bool bare = false, bool referential = false)
        : FvClass(owner, linkColumn, bare, referential)
    {}
    // The invoice's amounts come from its lines.
    TBooleanProperty& IssuerDataOutdated() const { return P<1147>(); }
    TBooleanProperty& RecipientDataOutdated() const { return P<1148>(); }
    TBooleanProperty& AmountsFromLines() const { return P<1149>(); }
    // The parties as issued are the document's own.
    TBooleanProperty& OwnParties() const { return P<1150>(); }
    TUnsignedIntegerProperty& CorrectedMarginScheme() const { return P<1152>(); }
    // Null for bare data.
    TCrtInvoiceRecordsList* Records() const;
    TCrtOrderSpecificationItemsList* OrderSpecification() const;
};

// A correcting invoice (document type 5): its amounts are the differences after minus before of
// its lines. Its header, invoice data and correction data exist even when it is built bare.
class TCrtInvoice : public FvClass<TCrtInvoice, TCrtDocument>
{
public:
    static constexpr std::uint16_t kClassId = 58;
    static constexpr auto kProperties = FvJoin(TCrtDocument::kProperties, {FvProp::UInt(1162)});
    static const FvClassDecl& Decl();
    explicit TCrtInvoice(TBasicDataObject* owner = nullptr, int linkColumn = 0, bool bare = false,
                         bool referential = false);

    // Null for a bare invoice.
    TCrtInvoiceData* CrtInvoiceData() const;

    std::uint32_t GetMissingDataFlags() const override;
    Currency GetNetValue() const override;
    Currency GetTaxAmount() const override;
    Currency GetGrossValue() const override;
    Currency GetRecalcNetValue() const override;
    Currency GetRecalcTaxAmount() const override;
    Currency GetRecalcGrossValue() const override;
    // Who pays whom follows the sign of the difference.
    TCustomer* GetInvoiceRecipient() const override;
    TCustomer* GetInvoiceIssuer() const override;
    Currency GetRecalcBalanceBase() const override;
    Currency GetBalanceBase() const override;
    int GetTaxRateCount() const override;
    double GetTaxRate(int index) const override;
    TDateTime GetPaymentDate() const override;
    void GetNames(QStringList& names, bool unique) const override;
    Currency GetNetValueForRate(double rate) const override;
    Currency GetTaxAmountForRate(double rate) const override;
    Currency GetGrossValueForRate(double rate) const override;
    Currency GetRecalcNetValueForRate(double rate) const override;
    Currency GetRecalcTaxAmountForRate(double rate) const override;
    Currency GetRecalcGrossValueForRate(double rate) const override;
    bool MakeSimplified() override;
    bool SetExempt() override;
    bool ClearExempt() override;
    bool HasLineWithOtherRate() const override;
    void UpdateProductGroups() override;
    TCustomer* GetIssuerAsIssued() const override;
    TCustomer* GetRecipientAsIssued() const override;

    virtual Currency GetNetBefore() const;
    virtual Currency GetTaxBefore() const;
    virtual Currency GetGrossBefore() const;
    virtual TCrtInvoiceRecordsList* GetRecords() const;
    virtual TCrtOrderSpecificationItemsList* GetOrderSpecificationItems() const;
    virtual void CopyPartyData(const TCustomer& source, TCustomer& target) const;
    virtual void RefreshIssuerAsIssued();
    virtual void RefreshRecipientAsIssued();
    virtual void SyncAdditionalBuyers();
    virtual void RefreshIssuerAsIssuedFromRecipient();
    virtual void RefreshRecipientAsIssuedFromIssuer();
    virtual bool CanRefreshIssuerAsIssued() const;
    virtual bool CanRefreshRecipientAsIssued() const;
    virtual bool CanRefreshIssuerAsIssuedFromRecipient() const;
    virtual bool CanRefreshRecipientAsIssuedFromIssuer() const;
    virtual void ClearInvoiceSettings();
    virtual void PrepareCopiedSettings();

private:
    bool IsMargin() const;
    bool AmountsFromLines() const;
    bool IsSimplified() const;
    // Name, address, country, tax id and 454 of the source; with the PESEL when asked.
    void CopyIssuedParty(const TCustomer& source, TCustomer& target, bool withPesel) const;
    void SwitchToGrossMode();
    void AlignSaleDate();
};

// Reads a key as an integer from its digits alone; a minus before the first digit makes it
// negative; no digits read as 0.
long long AdditionalBuyerKey(const QString& key);
