#include "DomesticAllowance.h"

#include "CalcRounding.h"
#include "CalcTexts.h"
#include "StringUtils.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

double R(double value)
{
    return RoundHalfUp(value, 2);
}

} // namespace

double DomesticAllowanceRate()
{
    return 45.00;
}

double DomesticDailyRate(const CDomesticAllowance& allowance)
{
    return allowance.OwnRate ? std::fabs(allowance.OwnDailyRate) : DomesticAllowanceRate();
}

void CalculateDomesticAllowance(CDomesticAllowance& allowance)
{
    allowance.OwnDailyRate = std::fabs(allowance.OwnDailyRate);
    const double rate = DomesticDailyRate(allowance);
    double result = 0;
    int days = 1; // the days on which meals are deducted
    switch (allowance.DurationKind) {
    case 0:
        result = R(rate / 2);
        break;
    case 1:
        result = R(rate);
        break;
    default:
        result = R(allowance.WholeDays * rate);
        days = allowance.WholeDays;
        if (allowance.LastDayKind == 1) {
            result += R(rate / 2);
            ++days;
        } else if (allowance.LastDayKind == 2) {
            result += R(rate);
            ++days;
        }
        break;
    }
    double share = 0;
    if (allowance.Breakfast)
        share += 0.25;
    if (allowance.Dinner)
        share += 0.5;
    if (allowance.Supper)
        share += 0.25;
    if (share > 0)
        result -= std::min(R(days * rate * share), result);
    allowance.Result = result;
}

QString DomesticDurationText(const CDomesticAllowance& allowance)
{
    if (allowance.DurationKind == 0)
        return u"8 do 12 godzin"_s;
    if (allowance.DurationKind == 1)
        return u"powyżej 12 do 24 godzin"_s;
    static const QString kLastDay[] = {QString(), u" + 1 niepełna doba do 8 godz."_s,
                                       u" + 1 niepełna doba powyżej 8 godz."_s};
    return FullDaysText(allowance.WholeDays) + kLastDay[std::min<int>(allowance.LastDayKind, 2)];
}

QString DomesticMealsText(const CDomesticAllowance& allowance)
{
    TextList meals;
    if (allowance.Breakfast)
        meals.push_back(u"śniadanie (25%)"_s);
    if (allowance.Dinner)
        meals.push_back(u"obiad (50%)"_s);
    if (allowance.Supper)
        meals.push_back(u"kolacja (25%)"_s);
    return meals.empty() ? u"brak"_s : JoinTexts(meals, u'+');
}
