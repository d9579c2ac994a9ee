#include "InterestRates.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

using namespace Vartaxcalc;

namespace {

// The central bank's reference and lombard rates (per cent) and the day each came into force
// (the day after the Monetary Policy Council's decision; resolutions in Dziennik Urzędowy NBP,
// history in "Podstawowe stopy procentowe NBP" on nbp.pl). 2015-03-05 is the rate in force on
// 2016-01-01.
struct CentralBankRates
{
    CCalcDate From;
    double Reference;
    double Lombard;
};

const std::vector<CentralBankRates> kHistory = {
    {{2015, 3, 5}, 1.50, 2.50},  {{2020, 3, 18}, 1.00, 1.50}, {{2020, 4, 9}, 0.50, 1.00},
    {{2020, 5, 29}, 0.10, 0.50}, {{2021, 10, 7}, 0.50, 1.00}, {{2021, 11, 4}, 1.25, 1.75},
    {{2021, 12, 9}, 1.75, 2.25}, {{2022, 1, 5}, 2.25, 2.75},  {{2022, 2, 9}, 2.75, 3.25},
    {{2022, 3, 9}, 3.50, 4.00},  {{2022, 4, 7}, 4.50, 5.00},  {{2022, 5, 6}, 5.25, 5.75},
    {{2022, 6, 9}, 6.00, 6.50},  {{2022, 7, 8}, 6.50, 7.00},  {{2022, 9, 8}, 6.75, 7.25},
    {{2023, 9, 7}, 6.00, 6.50},  {{2023, 10, 5}, 5.75, 6.25}, {{2025, 5, 8}, 5.25, 5.75},
    {{2025, 7, 3}, 5.00, 5.50},  {{2025, 9, 4}, 4.75, 5.25},  {{2025, 10, 9}, 4.50, 5.00},
    {{2025, 11, 6}, 4.25, 4.75}, {{2025, 12, 4}, 4.00, 4.50}, {{2026, 3, 5}, 3.75, 4.25},
};

const CentralBankRates& InForceOn(const CCalcDate& day)
{
    const CentralBankRates* found = &kHistory.front();
    for (const CentralBankRates& r : kHistory)
        if (r.From <= day)
            found = &r;
    return *found;
}

// First day → rate (per cent), as a table holds its periods.
using Periods = std::map<TDateTime, double>;

Periods FromDefault(std::uint8_t kind, const CCalcDate& since)
{
    RestoreDefaultRatesTable(kind);
    Periods periods;
    const CInterestRatesArray& table = *GetRatesTable(kind);
    for (int i = 0; i < table.Count(); ++i) {
        const CInterestRate& p = *table.Item(i);
        if (p.FirstDay < since)
            continue;
        EXPECT_EQ(p.BasePeriod, CInterestRate::PerYear);
        periods[p.FirstDay.ToDateTime()] = std::round(p.Rate * 1e6) / 1e4;
    }
    return periods;
}

// A period for each day the rate changes, from `since` on; `current` is the rate before.
template <typename Rule>
Periods Changes(const std::vector<CCalcDate>& days, double current, Rule rule)
{
    Periods periods;
    for (const CCalcDate& day : days) {
        const double rate = rule(day);
        if (std::fabs(rate - current) > 1e-9)
            periods[day.ToDateTime()] = rate;
        current = rate;
    }
    return periods;
}

std::vector<CCalcDate> ChangeDaysSince2016()
{
    std::vector<CCalcDate> days{{2016, 1, 1}};
    for (const CentralBankRates& r : kHistory)
        if (r.From > CCalcDate(2016, 1, 1))
            days.push_back(r.From);
    return days;
}

std::vector<CCalcDate> HalfYearsSince2016()
{
    std::vector<CCalcDate> days;
    for (int year = 2016; year <= 2026; ++year)
        for (int month : {1, 7})
            if (CCalcDate(year, month, 1) <= kHistory.back().From)
                days.push_back({year, month, 1});
    return days;
}

// Civil Code art. 359 § 2 and art. 481 § 2 (since 2016-01-01): the reference rate plus 3.5
// points for the use of capital, plus 5.5 points for delay.
TEST(DefaultRateTablesTest, StatutoryInterestFollowsTheReferenceRate)
{
    const CCalcDate since(2016, 1, 1);
    EXPECT_EQ(FromDefault(2, since), Changes(ChangeDaysSince2016(), 0, [](const CCalcDate& d) {
                  return InForceOn(d).Reference + 3.5;
              }));
    EXPECT_EQ(FromDefault(3, since), Changes(ChangeDaysSince2016(), 0, [](const CCalcDate& d) {
                  return InForceOn(d).Reference + 5.5;
              }));
}

// Act of 8 March 2013 on late payments in commercial transactions, art. 4 point 3: for each
// half-year, the reference rate in force on its first day plus 8 points; plus 10 points from
// 2020-01-01 unless the debtor is a public healthcare entity.
TEST(DefaultRateTablesTest, LatePaymentInterestFollowsTheReferenceRateByHalfYears)
{
    const CCalcDate since(2016, 1, 1);
    EXPECT_EQ(FromDefault(4, since), Changes(HalfYearsSince2016(), 0, [](const CCalcDate& d) {
                  return InForceOn(d).Reference + 8;
              }));
    EXPECT_EQ(FromDefault(5, since), Changes(HalfYearsSince2016(), 0, [](const CCalcDate& d) {
                  return InForceOn(d).Reference + (d >= CCalcDate(2020, 1, 1) ? 10 : 8);
              }));
}

// Tax Ordinance art. 56 § 1: 200 % of the lombard rate plus 2 points, at least 8 %. The table
// holds 8 % since 2014-10-09 and changes only when the rule gives more.
TEST(DefaultRateTablesTest, TaxArrearsInterestFollowsTheLombardRate)
{
    const CCalcDate since(2016, 1, 1);
    EXPECT_EQ(FromDefault(1, since), Changes(ChangeDaysSince2016(), 8, [](const CCalcDate& d) {
                  return std::max(8.0, 2 * InForceOn(d).Lombard + 2);
              }));
}

TEST(DefaultRateTablesTest, HaveTheirLinesAndForms)
{
    const std::pair<std::uint8_t, int> counts[] = {{1, 106}, {2, 53}, {3, 53}, {4, 8}, {5, 9}};
    for (const auto& [kind, count] : counts) {
        SCOPED_TRACE(int(kind));
        const QByteArray file = DefaultRatesTableFile(kind);
        EXPECT_TRUE(file.startsWith("\xFF\xFE"));
        EXPECT_FALSE(file.endsWith(QByteArray("\r\0\n\0", 4)));
        EXPECT_EQ(file.size(), 2 + count * 2 * ((kind == 1 ? 18 : 19) + 2) - 4);
        RestoreDefaultRatesTable(kind);
        EXPECT_EQ(GetRatesTable(kind)->Count(), count);
        EXPECT_EQ(GetRatesTable(kind)->ToBytes(), file);
    }
    EXPECT_TRUE(DefaultRatesTableFile(0).isEmpty());
    EXPECT_TRUE(DefaultRatesTableFile(6).isEmpty());
    // Before 2016 the two statutory tables are one.
    const Periods capital = FromDefault(2, CCalcDate(1900, 1, 1));
    const Periods delay = FromDefault(3, CCalcDate(1900, 1, 1));
    for (const auto& [day, rate] : capital) {
        if (day < CCalcDate(2016, 1, 1).ToDateTime()) {
            EXPECT_EQ(delay.at(day), rate);
        }
    }
}

} // namespace
