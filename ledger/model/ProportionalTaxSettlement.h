#pragma once

#include "VatItem.h"

namespace Lgdataspace {

class TBookItem;

// A purchase settled in part: how much of its VAT is deducted and how much goes into the book,
// and the book entry written from it. Not a data object; never stored.
class TProportionalTaxSettlement
{
public:
    // The same values for VatMode and BookMode.
    enum Modes : std::int32_t
    {
        Full = 0,
        None = 1,
        Proportional = 2,
        UpToAmount = 3
    };

    TProportionalTaxSettlement() = default;
    TProportionalTaxSettlement(const TProportionalTaxSettlement&) = delete;
    TProportionalTaxSettlement& operator=(const TProportionalTaxSettlement&) = delete;
    virtual ~TProportionalTaxSettlement() = default;

    // The source document's lines.
    TVatItemsList VatItems;
    std::int32_t VatMode = Full;
    std::int32_t BookMode = Full;
    bool UnsettledVatToBook = true;
    Currency VatSettledAmount;
    // 0 to 1.
    double VatSettledFraction = 1.0;
    Currency BookSettledAmount;
    double BookSettledFraction = 1.0;

    virtual TVatItemsList& GetVatItems() { return VatItems; }
    virtual Currency GetSettledVatNet() const;
    virtual Currency GetSettledVatTax() const;
    virtual Currency GetSettledVatGross() const;
    virtual Currency GetUnsettledVatNet() const;
    virtual Currency GetUnsettledVatTax() const;
    virtual Currency GetBookBaseAmount() const;
    virtual Currency GetSettledBookAmount() const;
    virtual Currency GetUnsettledBookAmount() const;
    // Writes the book amount and the settled VAT, split over the source's rates, into an entry
    // of a book month (one made with its VAT record). Without an active source line nothing
    // changes.
    virtual void ApplyToBookItem(TBookItem& item) const;

private:
    // A settled column (net, VAT or gross) by the VAT mode, from the column's source total.
    Currency SettledColumn(Currency total) const;
};

} // namespace Lgdataspace
