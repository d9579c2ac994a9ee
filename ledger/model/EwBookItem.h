#pragma once

#include "Customer.h"
#include "LedgerValues.h"
#include "VatRecord.h"

#include <utility>
#include <vector>

namespace Lgdataspace {

class TEwBook;
class TEwBookItemTemplate;
class TEwBookMonth;
class TEwBookMonthFigures;
class TInternalReceipt;
class TPartner;

// The revenue of an entry (or the record's opening revenue) at one lump-sum rate.
class TEwBookAmount : public TBasicDataObject
{
public:
    explicit TEwBookAmount(TBasicDataObject* owner = nullptr, int linkColumn = 0, bool bare = false,
                           bool referential = false);

    // Per cent: 8.5 is 8.5 %.
    TDoubleProperty Rate{this, 0.0, 1302};
    TCurrencyProperty Amount{this, {}, 1303};
    TUnsignedIntegerProperty OwnerId{this, 0, 1304};
    // 66 an entry, 69 a record's opening amounts.
    TUnsignedIntegerProperty OwnerType{this, 0, 1305};
};

// At most one active amount per rate; rates are equal only when exactly equal.
class TEwBookAmountsList : public TItemsListBase<TEwBookAmount, kEwBookAmountClass, 51>
{
public:
    explicit TEwBookAmountsList(TBasicDataObject* owner = nullptr, int linkColumn = 0);

    virtual Currency GetTotal() const;
    virtual int GetRatesCount() const;
    virtual Currency GetAmountAtRate(double rate) const;
    // Adds the rate's amount (marked inserted) when there is none.
    virtual void SetAmountAtRate(Currency amount, double rate);
    virtual TEwBookAmount* FindRate(double rate) const;
    virtual void RemoveRate(double rate);

    // The share (a fraction) of the amounts, rate by rate: the sum of the parts a partner is
    // shown at each rate.
    Currency GetPartnerTotal(double share) const;

    // Replaces the amounts by new copies of the source's active ones.
    void CopyAmountsFrom(const TEwBookAmountsList& source);
};

// Amounts summed rate by rate. A partner's part of revenue is worked out at each rate, and the
// partner's total is the sum of those parts, so the columns a partner is shown add up to the
// partner's total to the grosz.
class TEwBookRateSums
{
public:
    void Add(const TEwBookAmountsList& amounts);
    Currency PartnerShare(double share) const;

private:
    std::vector<std::pair<double, Currency>> FSums;
};

// One revenue event of the lump-sum record, split by rate.
class TEwBookItem : public TBasicDataObject
{
public:
    // Without bare the entry owns a contractor, a VAT record and its amounts.
    explicit TEwBookItem(TBasicDataObject* owner = nullptr, int linkColumn = 0, bool bare = false,
                         bool referential = false);

    TUnsignedIntegerProperty BookMonth{this, 0, 1272};
    // 0 for an entry left out of the record.
    TIntegerProperty ItemPos{this, 0, 1273};
    TDateProperty RevenueDate{this, Today(), 1274};
    TDateProperty BookingDate{this, Today(), 1275};
    TVarcharProperty DocumentSeqNo{this, {}, 1276};
    TVarcharProperty KsefNo{this, {}, 1277};
    TUnsignedIntegerProperty Customer{this, 0, 1278};
    TBooleanProperty UndefinedCustomer{this, false, 1279};
    TVarcharProperty Remarks{this, {}, 1280};
    TUnsignedIntegerProperty VatRecord{this, 0, 1281};
    TBooleanProperty SelectedPartnerOnly{this, false, 1282};
    TUnsignedIntegerProperty Partner{this, 0, 1283};
    TBooleanProperty CashAccounting{this, false, 1284};
    TBooleanProperty SkipFromHealth{this, false, 1285};
    // Stored but shown nowhere in the record: no number, no sum.
    TBooleanProperty SkipFromBook{this, false, 1286};
    // Shown in the remarks column; no revenue sum counts it.
    TCurrencyProperty RemarksAmount{this, {}, 1287};

    // Owned; null for a bare entry.
    TCustomer* CustomerObject = nullptr;
    TVatRecord* VatRecordObject = nullptr;
    TEwBookAmountsList* Amounts = nullptr;

    virtual TEwBookMonth* GetEwBookMonth() const;
    virtual TEwBook* GetEwBook() const;
    // The month's booked revenue up to and including this entry; the whole month's for an
    // entry left out of the record; 0 for a deleted entry.
    virtual Currency GetRunningTotal() const;
    virtual void AssignFromTemplate(const TEwBookItemTemplate& source);
    virtual void AssignFromInternalReceipt(const TInternalReceipt& receipt);
    virtual Currency GetRunningTotalAtRate(double rate) const;

    // Active and not left out of the record.
    bool IsBooked() const { return IsNotDeleted() && !SkipFromBook.GetValue(); }
    Currency GetTotal() const;
    Currency GetAmountAtRate(double rate) const;
    // The parts both template copies share; withRemarksAmount only from a template.
    void CopyReusableFrom(const TEwBookItem& source, bool withRemarksAmount);
};

class TEwBookItemsList : public TItemsListBase<TEwBookItem, kEwBookItemClass, 52>
{
public:
    explicit TEwBookItemsList(TBasicDataObject* owner = nullptr, int linkColumn = 0);

    virtual int GetBookedCount() const;
    virtual TEwBookMonth* GetEwBookMonth() const;
    virtual Currency GetTotal() const;
    virtual Currency GetSkipFromHealthTotal() const;
    // Numbers continue those of the record's earlier applicable months.
    virtual void Renumber();
    virtual Currency GetTotalAtRate(double rate) const;
    // Appends new copies (marked inserted) of the source's active entries, then renumbers the
    // record. Each copy is also appended to copies when given.
    virtual void AppendCopies(const TEwBookItemsList& source,
                              std::vector<TEwBookItem*>* copies = nullptr);
    virtual Currency GetPartnerTotal(const TPartner& partner) const;
    virtual Currency GetPartnerTotalAtRate(const TPartner& partner, double rate) const;
    virtual Currency GetPartnerSkipFromHealthTotal(const TPartner& partner) const;

    // Every entry's running total in list order, in one pass (the same figures as each entry's
    // GetRunningTotal, or GetRunningTotalAtRate with a rate).
    std::vector<Currency> GetRunningTotals() const;
    std::vector<Currency> GetRunningTotalsAtRate(double rate) const;

private:
    // The month's frozen figures when a scope holds them for this very list.
    const TEwBookMonthFigures* Frozen() const;
    template <typename Value> Currency SumBooked(Value value) const;
    template <typename Value> Currency PartnerShare(const TPartner& partner, Value value) const;
    // The partner's share of the entries counts takes, rate by rate (TEwBookRateSums).
    template <typename Counts>
    Currency PartnerShareByRate(const TPartner& partner, Counts counts) const;
    template <typename Value> std::vector<Currency> RunningTotals(Value value) const;
};

} // namespace Lgdataspace
