/*
 * Computes the amounts of single VAT lines, totals them over a list, in whole or per rate, and
 * finds the book entry a line belongs to. All totals go through Sum, which leaves deleted lines
 * out. CollectTaxRates and the per-rate totals follow the same rule, so together they split a list
 * without losing or repeating a line.
 */
#include "VatItem.h"

#include "BookItem.h"
#include "EwBookItem.h"
#include "InvoicingHelpers.h"

#include <algorithm>

namespace Lgdataspace {

TVatItem::TVatItem(TBasicDataObject* owner, int linkColumn, bool, bool referential)
    : TBasicDataObject(kVatItemClass, owner, linkColumn, referential)
{}

// Climbs from the line to its list, the VAT record and the entry; a missing owner on the way gives
// null. The two getters below cast the result, so an entry of the other type also comes out as
// null.
TBasicDataObject* TVatItem::GetEntry() const
{
    TBasicDataObject* list = Owner();
    TBasicDataObject* record = list ? list->Owner() : nullptr;
    return record ? record->Owner() : nullptr;
}

TBookItem* TVatItem::GetBookItem() const
{
    return dynamic_cast<TBookItem*>(GetEntry());
}

TEwBookItem* TVatItem::GetEwBookItem() const
{
    return dynamic_cast<TEwBookItem*>(GetEntry());
}

void TVatItem::Recalculate(int mode)
{
    LineAmounts line;
    line.VatRate = TaxRate.GetValue();
    line.Quantity = 1;
    line.Decimals = 2;
    if (mode == FromNet) {
        line.UnitPrice = NetValue.GetValue();
        CalcAmountsFromNetPrice(line);
        TaxAmount.SetValue(line.VatValue);
        GrossValue.SetValue(line.GrossValue);
    } else if (mode == FromGross) {
        line.UnitPrice = GrossValue.GetValue();
        CalcAmountsFromGrossPrice(line);
        NetValue.SetValue(line.NetValue);
        TaxAmount.SetValue(line.VatValue);
    }
}

template <typename Pick> Currency TVatItemsList::Sum(Pick pick) const
{
    Currency sum;
    for (int i = 0; i < GetCount(); ++i) {
        const TVatItem* item = GetItem(i);
        if (item && item->IsNotDeleted())
            sum += pick(*item);
    }
    return sum;
}

namespace {
Currency Net(const TVatItem& item)
{
    return item.NetValue.GetValue();
}
Currency Tax(const TVatItem& item)
{
    return item.TaxAmount.GetValue();
}
Currency Gross(const TVatItem& item)
{
    return item.GrossValue.GetValue();
}

// Lines of other rates count as zero. The comparison is exact, so pass a rate as CollectTaxRates
// returns it, not one recomputed with a rounding difference.
template <typename Pick> auto ForRate(double rate, Pick pick)
{
    return [rate, pick](const TVatItem& item) {
        return item.TaxRate.GetValue() == rate ? pick(item) : Currency();
    };
}
} // namespace

Currency TVatItemsList::GetNetTotal() const
{
    return Sum(Net);
}
Currency TVatItemsList::GetTaxTotal() const
{
    return Sum(Tax);
}
Currency TVatItemsList::GetGrossTotal() const
{
    return Sum(Gross);
}
Currency TVatItemsList::GetNetTotalForRate(double rate) const
{
    return Sum(ForRate(rate, Net));
}
Currency TVatItemsList::GetTaxTotalForRate(double rate) const
{
    return Sum(ForRate(rate, Tax));
}
Currency TVatItemsList::GetGrossTotalForRate(double rate) const
{
    return Sum(ForRate(rate, Gross));
}

// Starts one level higher than TVatItem::GetEntry: the list's owner is the record, and the
// record's owner is the entry.
TBookItem* TVatItemsList::GetBookItem() const
{
    TBasicDataObject* record = Owner();
    return record ? dynamic_cast<TBookItem*>(record->Owner()) : nullptr;
}

TEwBookItem* TVatItemsList::GetEwBookItem() const
{
    TBasicDataObject* record = Owner();
    return record ? dynamic_cast<TEwBookItem*>(record->Owner()) : nullptr;
}

// Replaces the vector's content with the distinct rates in order of first appearance: lines at 23,
// 8 and 23 % give 23 and 8. ApplyToBookItem relies on this order, as the last rate receives the
// remainder.
void TVatItemsList::CollectTaxRates(std::vector<double>& rates) const
{
    rates.clear();
    for (int i = 0; i < GetCount(); ++i) {
        const TVatItem* item = GetItem(i);
        if (!item || !item->IsNotDeleted())
            continue;
        const double rate = item->TaxRate.GetValue();
        if (std::find(rates.begin(), rates.end(), rate) == rates.end())
            rates.push_back(rate);
    }
}

} // namespace Lgdataspace
