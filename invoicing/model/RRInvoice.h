#pragma once

#include "RegularInvoice.h"

class TGoodsReceivedNote;
class TRRInvoice;

// A line of a VAT RR invoice, priced like a regular invoice line.
class TRRInvoiceRecord : public FvClass<TRRInvoiceRecord, TRegInvoiceRecordBase>
{
public:
    static constexpr std::uint16_t kClassId = 47;
    static constexpr FvPropertyDecl kProperties[] = {FvProp::UInt(1942), FvProp::UInt(1943),
                                                     FvProp::UInt(1944)};
    static const FvClassDecl& Decl();
    explicit TRRInvoiceRecord(TBasicDataObject* owner = nullptr, int linkColumn = 0,
                              bool bare = false, bool referential = false);

    double GetDiscount() const override;
    std::uint32_t GetCalculationMode() const override;
    TBasicInvoice* GetInvoice() const override;
};

class TRRInvoiceRecordsList : public TRegularInvoiceRecordsListBase
{
public:
    static constexpr std::uint32_t kQueryId = 43;
    explicit TRRInvoiceRecordsList(TBasicDataObject* owner = nullptr, int linkColumn = 0,
                                   std::uint32_t parentTypeColumn = 0);
    TRRInvoiceRecord* CreateItem() override;
    TBasicInvoice* GetInvoice() const override;
};

class TRRInvoiceData : public FvClass<TRRInvoiceData>
{
public:
    static constexpr std::uint16_t kClassId = 46;
    // Compensation methods.
    static constexpr std::uint32_t kPerUnit = 1;
    static constexpr std::uint32_t kNetShare = 2;
    static constexpr FvPropertyDecl kProperties[] = {
        FvProp::Bool(712),          FvProp::UInt(713),         FvProp::UInt(714, 1),
        FvProp::Double(715, 0.001), FvProp::Money(716, 0.001), FvProp::Bool(717, true)};
    static const FvClassDecl& Decl();
    explicit TRRInvoiceData(TBasicDataObject* owner = nullptr, int linkColumn = 0,
                            bool bare = false, bool referential = false)
        : FvClass(owner, linkColumn, bare, referential)
    {}
    TBooleanProperty& CompensateFund() const { return P<712>(); }
    TUnsignedIntegerProperty& Fund() const { return P<713>(); }
    TUnsignedIntegerProperty& CompensationMethod() const { return P<714>(); }
    TDoubleProperty& FundShare() const { return P<715>(); }
    TCurrencyProperty& FundAmountPerUnit() const { return P<716>(); }
    TBooleanProperty& RoundFund() const { return P<717>(); }
    // Null for bare data.
    TRRInvoiceRecordsList* Records() const;
};

// An invoice a buyer issues for produce of a flat-rate farmer (document type 3). Printed by 0
// (1798) means printed by its issuer, the buyer: the seller of the goods is its recipient.
class TRRInvoice : public FvClass<TRRInvoice, TRegularInvoiceBase>
{
public:
    static constexpr std::uint16_t kClassId = 45;
    static constexpr auto kProperties = FvJoin(TSaleDocument::kProperties, {FvProp::UInt(732)});
    static const FvClassDecl& Decl();
    explicit TRRInvoice(TBasicDataObject* owner = nullptr, int linkColumn = 0, bool bare = false,
                        bool referential = false);

    // Null for a bare invoice.
    TRRInvoiceData* RRData() const;

    Currency GetGrossWithSettlements() const override;
    Currency GetBalanceBase() const override;
    Currency GetRecalcBalanceBase() const override;
    // Only for an invoice printed by its issuer: any other raises the error and changes nothing.
    void InitCorrection(TCrtDocument& correction, bool zeroAfter) const override;
    TCustomer* GetIssuerAsIssued() const override;
    TCustomer* GetRecipientAsIssued() const override;

    virtual Currency GetFundAmount() const;
    virtual Currency GetPayableAmount() const;
    virtual Currency GetRecalcPayableAmount() const;
    virtual TRRInvoiceRecordsList* GetRecords() const;
    // Null for a bare invoice.
    virtual TBooleanProperty* CompensateFund() const;
    virtual TUnsignedIntegerProperty* Fund() const;
    virtual TUnsignedIntegerProperty* FundCompensationMethod() const;
    virtual TDoubleProperty* FundNetPercent() const;
    virtual TCurrencyProperty* FundPerUnitRate() const;
    virtual TBooleanProperty* ApproximateFundAmount() const;
    virtual void FillGoodsReceivedNote(TGoodsReceivedNote& note) const;

private:
    bool PrintedByIssuer() const;
    Currency SettlementsTotal(bool converted) const;
};

// A fund's name in the invoicing texts of the active language; empty for an index outside the
// list (100 names no fund).
QString RRFundName(std::uint32_t fund);
