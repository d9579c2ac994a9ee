/*
 * Collects an invoice's amounts by group and, inside each group, by rate. Add finds or makes the
 * group and hands the amounts to its AddAmounts, which does the same for the rate.
 */
#include "KsefImportItems.h"

#include <algorithm>

namespace Kseftolgconverter {

void TVatQualificationItem::AddAmounts(double rate, Currency net, Currency vat)
{
    const auto item = std::find_if(RateItems.begin(), RateItems.end(),
                                   [rate](const TVatRateItem& r) { return r.Rate == rate; });
    if (item == RateItems.end()) {
        // The struct holds VAT before net, the reverse of this method's parameters. With 23 %, net
        // 100 and VAT 23, then net 50 and VAT 11.50, one item ends at net 150 and VAT 34.50.
        RateItems.push_back({rate, vat, net});
        return;
    }
    item->NetAmount += net;
    item->VatAmount += vat;
}

Currency TVatQualificationItem::GetNetTotal() const
{
    Currency total;
    for (const TVatRateItem& item : RateItems)
        total += item.NetAmount;
    return total;
}

void TVatQualificationsMap::Add(std::uint32_t qualification, std::uint32_t legalBases,
                                std::uint32_t salesMarkers, std::uint32_t purchaseMarkers,
                                double rate, Currency net, Currency vat)
{
    auto group = std::find_if(
        QualificationItems.begin(), QualificationItems.end(), [&](const TVatQualificationItem& g) {
            return g.Qualification == qualification && g.LegalBases == legalBases &&
                   g.SalesMarkers == salesMarkers && g.PurchaseMarkers == purchaseMarkers;
        });
    if (group == QualificationItems.end()) {
        QualificationItems.push_back(
            {qualification, legalBases, salesMarkers, purchaseMarkers, {}});
        // push_back may move the vector's storage and invalidate group, so it is taken again from
        // the end.
        group = QualificationItems.end() - 1;
    }
    group->AddAmounts(rate, net, vat);
}

} // namespace Kseftolgconverter
