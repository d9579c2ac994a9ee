#pragma once

#include "LedgerClassIds.h"
#include "ObjectList.h"
#include "Properties.h"

#include "Currency.h"

#include <vector>

namespace Lgdataspace {

class TBookItem;
class TEwBookItem;

// One VAT-rate line of a VAT record.
class TVatItem : public TBasicDataObject
{
public:
    explicit TVatItem(TBasicDataObject* owner = nullptr, int linkColumn = 0, bool bare = false,
                      bool referential = false);

    TUnsignedIntegerProperty VatRecord{this, 0, 262};
    TCurrencyProperty NetValue{this, {}, 263};
    // Per cent; -1 exempt, -2 not applicable, -3 undefined (computed as 0 %).
    TDoubleProperty TaxRate{this, 23.0, 264};
    TCurrencyProperty TaxAmount{this, {}, 265};
    TCurrencyProperty GrossValue{this, {}, 266};
    TBooleanProperty LineFlag{this, true, 267};
    TUnsignedIntegerProperty LineCode{this, 0, 268};

    enum RecalculateMode
    {
        FromNet = 1,
        FromGross = 2
    };

    virtual TBookItem* GetBookItem() const;
    virtual TEwBookItem* GetEwBookItem() const;
    // FromNet keeps the net value, FromGross the gross value; other modes do nothing.
    virtual void Recalculate(int mode);

private:
    TBasicDataObject* GetEntry() const;
};

class TVatItemsList : public TItemsListBase<TVatItem, kVatItemClass, 21>
{
public:
    using TItemsListBase::TItemsListBase;

    // Sums over the lines not marked deleted.
    virtual Currency GetNetTotal() const;
    virtual Currency GetTaxTotal() const;
    virtual Currency GetGrossTotal() const;
    virtual TBookItem* GetBookItem() const;
    virtual TEwBookItem* GetEwBookItem() const;
    // The distinct rates in order of first use; the vector is emptied first.
    virtual void CollectTaxRates(std::vector<double>& rates) const;
    // Lines whose rate is exactly the given value.
    virtual Currency GetNetTotalForRate(double rate) const;
    virtual Currency GetTaxTotalForRate(double rate) const;
    virtual Currency GetGrossTotalForRate(double rate) const;

private:
    template <typename Pick> Currency Sum(Pick pick) const;
};

} // namespace Lgdataspace
