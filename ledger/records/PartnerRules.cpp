#include "PartnerRules.h"

#include "Company.h"
#include "NumberUtils.h"

#include <cmath>

using namespace Qt::StringLiterals;
using namespace Lgdataspace;

QString ShareToPercentText(double share)
{
    return FloatToText(share * 100, -1, true, false);
}

double PercentTextToShare(const QString& text)
{
    const double percent = std::round(TextToFloat(text) * 10000) / 10000;
    return percent / 100;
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
