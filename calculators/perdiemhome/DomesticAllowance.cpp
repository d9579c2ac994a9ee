/*
 * Computes a domestic per-diem and words its duration and meals for the statement. Each part of
 * the trip is multiplied out exactly and rounded once, the parts are added, and the share for free
 * meals is taken off the sum. The calculation and the statement take the rate from
 * DomesticDailyRate, so they agree on it.
 */
#include "DomesticAllowance.h"

#include "CalcRounding.h"
#include "CalcTexts.h"
#include "ExactDecimal.h"
#include "StringUtils.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

ExactDecimal Exact(Currency amount)
{
    return ExactDecimal::FromCurrency(amount);
}

// r(count × rate ÷ divisor), on the exact figures.
Currency R(std::int64_t count, Currency rate, std::int64_t divisor = 1)
{
    return RoundHalfUp(ExactDecimal::FromInteger(count) * Exact(rate), divisor, 2);
}

Currency Magnitude(Currency amount)
{
    return amount < Currency() ? -amount : amount;
}

} // namespace

Currency DomesticAllowanceRate()
{
    return Currency::FromUnits(45, 0);
}

Currency DomesticDailyRate(const CDomesticAllowance& allowance)
{
    return allowance.OwnRate ? Magnitude(allowance.OwnDailyRate) : DomesticAllowanceRate();
}

void CalculateDomesticAllowance(CDomesticAllowance& allowance)
{
    // Stored back, so the caller's structure holds the positive rate afterwards; a second run
    // changes nothing.
    allowance.OwnDailyRate = Magnitude(allowance.OwnDailyRate);
    const Currency rate = DomesticDailyRate(allowance);
    Currency result;
    int days = 1; // the days on which meals are deducted
    switch (allowance.DurationKind) {
    case 0:
        // Half the rate, halves up: 33.33/2 = 16.665 gives 16.67.
        result = R(1, rate, 2);
        break;
    case 1:
        result = R(1, rate);
        break;
    default:
        result = R(allowance.WholeDays, rate);
        days = allowance.WholeDays;
        if (allowance.LastDayKind == 1) {
            result += R(1, rate, 2);
            // A short last day pays half the rate but counts as a full day for the meal deduction.
            ++days;
        } else if (allowance.LastDayKind == 2) {
            result += R(1, rate);
            ++days;
        }
        break;
    }
    // The share in whole per cent, so that n × rate × share is exact.
    int percent = 0;
    if (allowance.Breakfast)
        percent += 25;
    if (allowance.Dinner)
        percent += 50;
    if (allowance.Supper)
        percent += 25;
    // Capped at the amount due: three days and a short one pay 157.50, while all meals cost 4 ×
    // 45.00 = 180.00, so the result is 0.
    if (percent > 0)
        result -= std::min(RoundHalfUp(ExactDecimal::FromInteger(days) * Exact(rate) *
                                           ExactDecimal::FromInteger(percent),
                                       100, 2),
                           result);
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
    // The index is limited to 2, so a larger LastDayKind cannot read past the array.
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
