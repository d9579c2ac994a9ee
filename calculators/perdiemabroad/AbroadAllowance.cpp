/*
 * Works out a foreign per-diem and words its duration and meals for display.
 * CalculateAbroadAllowance takes the daily rate from AbroadDailyRate, adds up the rounded parts of
 * the trip, takes off the meal share and stores the outcome in Result. The text functions read
 * only the inputs, so they don't need the calculation to have run first.
 */
#include "AbroadAllowance.h"

#include "CalcRounding.h"
#include "CalcTexts.h"
#include "ExactDecimal.h"
#include "ForeignTripCountries.h"
#include "StringUtils.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// r(count × rate ÷ divisor), on the exact figures.
Currency R(std::int64_t count, Currency rate, std::int64_t divisor = 1)
{
    return RoundHalfUp(ExactDecimal::FromInteger(count) * ExactDecimal::FromCurrency(rate), divisor,
                       2);
}

Currency Magnitude(Currency amount)
{
    return amount < Currency() ? -amount : amount;
}

// The country's rate as its table writes it (whole units).
Currency TabledRate(double rate)
{
    return ExactDecimal::FromDouble(rate).ToAmount(Currency::kDecimals,
                                                   ExactDecimal::Rounding::HalfAwayFromZero);
}

} // namespace

Currency AbroadDailyRate(const CAbroadAllowance& allowance)
{
    if (allowance.OwnRate)
        return Magnitude(allowance.OwnDailyRate);
    return allowance.Country ? TabledRate(allowance.Country->Allowance) : Currency();
}

void CalculateAbroadAllowance(CAbroadAllowance& allowance)
{
    // The absolute value is written back to the caller's struct, so the sign is gone for whoever
    // reads OwnDailyRate afterwards.
    allowance.OwnDailyRate = Magnitude(allowance.OwnDailyRate);
    const Currency rate = AbroadDailyRate(allowance);
    Currency result;
    switch (allowance.DurationKind) {
    case 0:
        result = R(1, rate, 3);
        break;
    case 1:
        result = R(1, rate, 2);
        break;
    case 2:
        result = R(1, rate);
        break;
    default:
        // With rate 50.00, two whole days and last-day kind 1 give 100.00 + 16.67 = 116.67; the
        // third of a day is rounded before it is added.
        result = R(allowance.WholeDays, rate);
        if (allowance.LastDayKind == 1)
            result += R(1, rate, 3);
        else if (allowance.LastDayKind == 2)
            result += R(1, rate, 2);
        else if (allowance.LastDayKind == 3)
            result += R(1, rate);
        break;
    }
    // The share in whole per cent, so that share × result is exact.
    int percent = 0;
    if (allowance.Breakfast)
        percent += 15;
    if (allowance.Dinner)
        percent += 30;
    if (allowance.Supper)
        percent += 30;
    // The share is taken once, from the rounded sum: breakfast and dinner make 45, and 45 % of
    // 116.67 is 52.5015, rounded to 52.50, which leaves 64.17.
    if (percent > 0)
        result -= std::min(R(percent, result, 100), result);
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
    // std::min keeps the index within the four entries. Entry 0 is empty, so a trip of whole days
    // gets no suffix.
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
