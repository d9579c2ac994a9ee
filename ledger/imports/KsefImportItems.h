#pragma once

#include "Currency.h"

#include <cstdint>
#include <vector>

// The VAT groups of one e-invoice: each group (a VAT qualification with its legal bases and
// document markers) becomes one converted entry, each rate inside it one VAT row. Groups and
// rates keep the order in which they first appear.
namespace Kseftolgconverter {

struct TVatRateItem
{
    double Rate = 0; // per cent, or -1 exempt, -2 not subject to tax, -3 undefined
    Currency VatAmount;
    Currency NetAmount;
};

class TVatQualificationItem
{
public:
    std::uint32_t Qualification = 0;
    std::uint32_t LegalBases = 0;
    std::uint32_t SalesMarkers = 0;
    std::uint32_t PurchaseMarkers = 0;
    std::vector<TVatRateItem> RateItems;

    // Adds to the item of exactly this rate (no tolerance), else appends one.
    void AddAmounts(double rate, Currency net, Currency vat);
    Currency GetNetTotal() const;
};

class TVatQualificationsMap
{
public:
    std::vector<TVatQualificationItem> QualificationItems;

    // Adds the amounts to the group of the four key values, appending the group when new.
    void Add(std::uint32_t qualification, std::uint32_t legalBases, std::uint32_t salesMarkers,
             std::uint32_t purchaseMarkers, double rate, Currency net, Currency vat);
};

} // namespace Kseftolgconverter
