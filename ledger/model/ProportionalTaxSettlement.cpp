/*
 * Works out how much of a purchase's VAT is deducted and how much of its value enters the book,
 * then writes both into a book entry. The VAT figures come first: the book base takes in the
 * undeducted tax, so a change to the VAT mode also moves the book amounts. Unsettled amounts are
 * found by subtraction, so each pair adds up to the source total. ApplyToBookItem draws on all of
 * this and replaces the entry's VAT lines with one line per source rate.
 */
#include "ProportionalTaxSettlement.h"

#include "Book.h"
#include "BookItem.h"

namespace Lgdataspace {

namespace {

// part × numerator ÷ denominator in złoty; a zero denominator gives no share, so the last
// rate takes the whole remainder.
Currency ShareOfColumn(Currency part, Currency numerator, Currency denominator)
{
    return ScaledToCents(part, numerator.Raw(), denominator.Raw());
}

} // namespace

// UpToAmount scales the column by settled tax over total tax: with net 1,000, tax 230 and a cap of
// 115, the settled net is 1,000 × 115 ÷ 230 = 500. None, like an unknown mode, falls to the
// default and settles zero.
Currency TProportionalTaxSettlement::SettledColumn(Currency total) const
{
    switch (VatMode) {
    case Full:
        return total;
    case Proportional:
        return ShareOf(total, VatSettledFraction);
    case UpToAmount: {
        // Without any VAT the cap limits nothing: the whole document is settled.
        const Currency taxTotal = VatItems.GetTaxTotal();
        return taxTotal.Raw() == 0 ? total : ShareOfColumn(total, GetSettledVatTax(), taxTotal);
    }
    default:
        return {};
    }
}

Currency TProportionalTaxSettlement::GetSettledVatNet() const
{
    return SettledColumn(VatItems.GetNetTotal());
}

Currency TProportionalTaxSettlement::GetSettledVatTax() const
{
    const Currency total = VatItems.GetTaxTotal();
    // Answered here without SettledColumn, which calls back into this method for the same mode;
    // routing it there would recurse without end.
    if (VatMode == UpToAmount)
        return VatSettledAmount <= total ? VatSettledAmount : total;
    return SettledColumn(total);
}

Currency TProportionalTaxSettlement::GetSettledVatGross() const
{
    return SettledColumn(VatItems.GetGrossTotal());
}

Currency TProportionalTaxSettlement::GetUnsettledVatNet() const
{
    return VatItems.GetNetTotal() - GetSettledVatNet();
}

Currency TProportionalTaxSettlement::GetUnsettledVatTax() const
{
    return VatItems.GetTaxTotal() - GetSettledVatTax();
}

// With net 1,000, tax 230 and 115 of it settled, the base is 1,115, or 1,000 when
// UnsettledVatToBook is off.
Currency TProportionalTaxSettlement::GetBookBaseAmount() const
{
    return VatItems.GetNetTotal() + (UnsettledVatToBook ? GetUnsettledVatTax() : Currency());
}

Currency TProportionalTaxSettlement::GetSettledBookAmount() const
{
    const Currency base = GetBookBaseAmount();
    switch (BookMode) {
    case Full:
        return base;
    case Proportional:
        return ShareOf(base, BookSettledFraction);
    case UpToAmount:
        return BookSettledAmount <= base ? BookSettledAmount : base;
    default:
        return {};
    }
}

Currency TProportionalTaxSettlement::GetUnsettledBookAmount() const
{
    return GetBookBaseAmount() - GetSettledBookAmount();
}

void TProportionalTaxSettlement::ApplyToBookItem(TBookItem& item) const
{
    if (VatItems.GetActiveCount() == 0)
        return;
    item.Amount.SetValue(GetSettledBookAmount());
    // An entry without a VAT record or line list still keeps the amount set above.
    TVatRecord* record = item.VatRecordObject;
    if (!record || !record->Items)
        return;
    // The old lines go even when VAT is skipped below. VatItems is a separate list, so the totals
    // read later are unaffected.
    record->Items->MarkAllDeleted();
    const TBook* book = item.GetBook();
    const bool skip = VatMode == None || (book && !book->VatTaxable.GetValue());
    record->SkipVatAccounting.SetValue(skip);
    if (skip)
        return;
    std::vector<double> rates;
    VatItems.CollectTaxRates(rates);
    const Currency net = GetSettledVatNet(), tax = GetSettledVatTax(), gross = GetSettledVatGross();
    const Currency netTotal = VatItems.GetNetTotal(), taxTotal = VatItems.GetTaxTotal(),
                   grossTotal = VatItems.GetGrossTotal();
    // What the earlier rates leave over goes to the last one, so rounding never loses a grosz. A
    // settled net of 500 from source nets of 600 and 400 gives 500 × 600 ÷ 1,000 = 300, then the
    // remaining 200.
    Currency remNet = net, remTax = tax, remGross = gross;
    for (std::size_t i = 0; i < rates.size(); ++i) {
        TVatItem* line = record->Items->CreateItem();
        if (!line)
            return;
        line->SetInserted(true);
        const double rate = rates[i];
        line->TaxRate.SetValue(rate);
        Currency lineNet = remNet, lineTax = remTax, lineGross = remGross;
        if (i + 1 < rates.size()) {
            lineNet = ShareOfColumn(net, VatItems.GetNetTotalForRate(rate), netTotal);
            lineTax = ShareOfColumn(tax, VatItems.GetTaxTotalForRate(rate), taxTotal);
            lineGross = ShareOfColumn(gross, VatItems.GetGrossTotalForRate(rate), grossTotal);
            remNet -= lineNet;
            remTax -= lineTax;
            remGross -= lineGross;
        }
        line->NetValue.SetValue(lineNet);
        line->TaxAmount.SetValue(lineTax);
        line->GrossValue.SetValue(lineGross);
    }
}

} // namespace Lgdataspace
