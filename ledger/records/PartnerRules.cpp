#include "PartnerRules.h"

#include "Company.h"
#include "ExactDecimal.h"
#include "NumberUtils.h"

#include <cmath>
#include <cstdint>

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
    const double percent = std::round(TextToFloat(text) * 10000) / 10000;
    return percent / 100;
}

QString PartnersShareRefusal(const TPartner& partner, double share, const QString& caption)
{
    const auto* partners = dynamic_cast<const TPartnersList*>(partner.Owner());
    if (!partners)
        return {};
    // In millionths, the most a share holds: sums of doubles would pass 100 % by a rounding.
    const auto units = [](double fraction) {
        return ExactDecimal::FromDouble(fraction)
            .ScaledToInteger(6, ExactDecimal::Rounding::HalfAwayFromZero)
            .value_or(kPastAnyShare);
    };
    std::int64_t others = 0;
    for (int i = 0; i < partners->GetCount(); ++i)
        if (const TPartner* other = partners->GetItem(i);
            other != &partner && other->IsNotDeleted())
            others += units(other->Share.GetValue());
    if (others + units(share) <= units(1))
        return {};
    return u"„%1”: %2 % razem z udziałami pozostałych wspólników (%3 %) to więcej niż 100 %. "
           u"Udziały wszystkich wspólników mogą razem wynosić najwyżej 100 %."_s.arg(
               caption, ShareToPercentText(share), ShareToPercentText(double(others) / 1'000'000));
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
