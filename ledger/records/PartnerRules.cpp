#include "PartnerRules.h"

#include "Company.h"
#include "ExactAmount.h"
#include "ExactDecimal.h"
#include "Exception.h"
#include "NumberUtils.h"

#include <cstdint>
#include <optional>

using namespace Qt::StringLiterals;
using namespace Lgdataspace;

namespace {

// A share past 64 bits of millionths counts as one far past 100 %, which a sum still holds.
constexpr std::int64_t kPastAnyShare = std::int64_t(1) << 40;

} // namespace

QString ShareToPercentText(double share)
{
    return FloatToText(share * 100, -1, true, false);
}

double PercentTextToShare(const QString& text)
{
    // The per cent's ten-thousandths are the share's millionths. One division of two whole
    // numbers gives the double nearest the decimal typed, whose shortest form is that decimal, so
    // every amount computed from it (ShareOf) is the one computed after the share is stored and
    // read again; 11,11 through binary per cent would be 0.11109999999999999.
    const std::optional<Currency> percent = TextToExactCurrency(text);
    return percent ? double(percent->Raw()) / 1'000'000 : 0.0;
}

namespace {

// A share in millionths of the whole, the most a share holds (4 decimals of a per cent): sums
// are exact in these units, where sums of the stored fractions would pass 100 % by a rounding.
long long ShareUnits(double share)
{
    try {
        return ExactDecimal::FromDouble(share).ScaledToWhole(
            6, ExactDecimal::Rounding::HalfAwayFromZero);
    } catch (const ERangeError&) {
        return kPastAnyShare;
    }
}
constexpr long long kWholeUnits = 1'000'000;

QString UnitsAsPercent(long long units)
{
    return ShareToPercentText(double(units) / kWholeUnits);
}

// The shares of the partners of a list that are not deleted, but the one left out.
long long SharesOfOthers(const TPartnersList& partners, const TPartner* leftOut)
{
    long long sum = 0;
    for (int i = 0; i < partners.GetCount(); ++i)
        if (const TPartner* other = partners.GetItem(i); other != leftOut && other->IsNotDeleted())
            sum += ShareUnits(other->Share.GetValue());
    return sum;
}

} // namespace

QString PartnersShareRefusal(const TPartnersList* partners, const TPartner& partner, double share,
                             const QString& caption)
{
    if (!partners)
        return {};
    const long long others = SharesOfOthers(*partners, &partner);
    if (others + ShareUnits(share) <= kWholeUnits)
        return {};
    return u"„%1”: %2 % razem z udziałami pozostałych wspólników (%3 %) to więcej niż 100 %. "
           u"Udziały wszystkich wspólników mogą razem wynosić najwyżej 100 %."_s.arg(
               caption, ShareToPercentText(share), UnitsAsPercent(others));
}

QString PartnersSharesRefusal(const TPartnersList& partners)
{
    const long long all = SharesOfOthers(partners, nullptr);
    if (all <= kWholeUnits)
        return {};
    return u"Udziały wspólników wynoszą razem %1 %, a mogą razem wynosić najwyżej 100 %. Zmniejsz "
           u"udziały na zakładce „Wspólnicy”."_s.arg(UnitsAsPercent(all));
}

std::vector<PartnerChoiceItem> PartnerChoiceItems(const TPartnersList& partners, bool offerOwner)
{
    std::vector<PartnerChoiceItem> items;
    const TCompany* company = partners.GetCompany();
    if (offerOwner && company && !company->Partnership.GetValue()) {
        items.push_back({u"Właściciel firmy"_s, nullptr});
        return items;
    }
    for (int i = 0; i < partners.GetCount(); ++i) {
        TPartner* partner = partners.GetItem(i);
        items.push_back({partner->GetName(), partner});
    }
    return items;
}

int PartnerChoiceItemOf(const std::vector<PartnerChoiceItem>& items, std::uint32_t partnerId,
                        int current)
{
    if (!items.empty() && !items.front().Partner)
        return 0;
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i].Partner && items[i].Partner->Id() == partnerId)
            return int(i);
    return current;
}
