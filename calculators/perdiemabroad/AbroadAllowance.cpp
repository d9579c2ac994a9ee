#include "AbroadAllowance.h"

#include "CalcRounding.h"
#include "CalcTexts.h"
#include "ForeignTripCountries.h"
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

double AbroadDailyRate(const CAbroadAllowance& allowance)
{
    if (allowance.OwnRate)
        return std::fabs(allowance.OwnDailyRate);
    return allowance.Country ? allowance.Country->Allowance : 0;
}

void CalculateAbroadAllowance(CAbroadAllowance& allowance)
{
    allowance.OwnDailyRate = std::fabs(allowance.OwnDailyRate);
    const double rate = AbroadDailyRate(allowance);
    double result = 0;
    switch (allowance.DurationKind) {
    case 0:
        result = R(rate / 3);
        break;
    case 1:
        result = R(rate / 2);
        break;
    case 2:
        result = R(rate);
        break;
    default:
        result = R(allowance.WholeDays * rate);
        if (allowance.LastDayKind == 1)
            result += R(rate / 3);
        else if (allowance.LastDayKind == 2)
            result += R(rate / 2);
        else if (allowance.LastDayKind == 3)
            result += R(rate);
        break;
    }
    long double share = 0;
    if (allowance.Breakfast)
        share += 0.15L;
    if (allowance.Dinner)
        share += 0.30L;
    if (allowance.Supper)
        share += 0.30L;
    if (share > 0) {
        const double deduction = std::min(R(double(share * result)), result);
        result -= deduction;
    }
    allowance.Result = result;
}

QString AbroadDurationText(const CAbroadAllowance& allowance)
{
    switch (allowance.DurationKind) {
    case 0:
        return u"do 8 godzin"_s;
    case 1:
        return u"ponad 8 do 12 godzin"_s;
    case 2:
        return u"powyżej 12 do 24 godzin"_s;
    default:
        break;
    }
    static const QString kLastDay[] = {QString(), u" + 1 niepełna doba do 8 godz."_s,
                                       u" + 1 niepełna doba ponad 8 do 12 godz."_s,
                                       u" + 1 niepełna doba ponad 12 godz."_s};
    return FullDaysText(allowance.WholeDays) + kLastDay[std::min<int>(allowance.LastDayKind, 3)];
}

QString AbroadMealsText(const CAbroadAllowance& allowance)
{
    TextList meals;
    if (allowance.Breakfast)
        meals.push_back(u"śniadanie (15%)"_s);
    if (allowance.Dinner)
        meals.push_back(u"obiad (30%)"_s);
    if (allowance.Supper)
        meals.push_back(u"kolacja (30%)"_s);
    return meals.empty() ? u"brak"_s : JoinTexts(meals, u'+');
}
