/*
 * Health contributions are calculated here for a month, for a year and for a lump-sum payer. The
 * monthly and yearly tests fill a book through a builder, point a parameter struct at the book and
 * at one contributions record, and read the results back from the same struct. Status comes first,
 * because the amounts matter only when it is 1. A month is based on the month before it, so
 * January has to get its figures from outside the book. The lump-sum tests need no book, just a
 * year and a revenue.
 */
#include "BookBuilder.h"
#include "HealthContribution.h"
#include "HealthContributionRules.h"
#include "LedgerTestSupport.h"

#include <gtest/gtest.h>

using namespace Lgdataspace;

namespace {

struct MonthlyCase
{
    // Names the row in the failure output.
    const char* Source;
    int Year, Month;
    // 1 is charged at 9 %, 2 at 4.9 %.
    unsigned TaxMode;
    // In the first insured month the minimum is used whatever the revenue: 90,000 still gives a
    // calculated basis of 0 and a used one of 4,242.
    bool FirstInsured;
    // Of the month before; Revenue includes Excluded.
    double Revenue, Costs, PaidSocial, Excluded;
    // 1,000 means that stock falls from 5,000 to 4,000 and takes 1,000 off the basis. -1,000 means
    // a rise to 6,000, which changes nothing in the 2022 row and adds 1,000 in the 2023 one.
    double StockTakingDifference; // opening less the month's intermediate stock-taking
    int FirstBookMonth;
    // 1 is a finished calculation, 3 a year without rules, 4 a month before the book begins and 5
    // a missing reference month.
    int Status;
    // Contribution applies the payer's own rate to the used basis; Due is never below 9 % of the
    // minimum basis. For 3,010 at 4.9 % that is 147.49 against 270.90.
    double Adjustment, Calculated, Used, Contribution, Due;
};

// Minimum bases: the minimum wage of the year (minimum-wage regulations: Dz.U. 2021 poz. 1690:
// 3,010; Dz.U. 2022 poz. 1952: 3,490; Dz.U. 2023 poz. 1893: 4,242; September 2025: 4,806), in
// 2025 75 % of 4,666 (act on health care benefits art. 81(2) as amended in December 2024). Rates
// 9 % and 4.9 % (art. 79). January 2022: 75 % of the Q4 2021 average wage 6,221.04 (GUS notice).
// Contributions are whole grosze in every year, halves away from zero.
const MonthlyCase kMonthly[] = {
    {"January 2022 under the former rules", 2022, 1, 1, false, 50000, 0, 0, 0, 0, 1, 1, 0, 0,
     4665.78, 419.92, 419.92},
    {"2022 minimum basis", 2022, 3, 1, false, 2000, 0, 500, 0, 0, 1, 1, 0, 1500, 3010, 270.90,
     270.90},
    {"2022 linear: computed 4.9 %, minimum due 9 %", 2022, 3, 2, false, 2000, 0, 500, 0, 0, 1, 1, 0,
     1500, 3010, 147.49, 270.90},
    {"2023 scale", 2023, 5, 1, false, 10000, 0, 0, 0, 0, 1, 1, 0, 10000, 10000, 900, 900},
    {"2023 linear", 2023, 5, 2, false, 10000, 0, 0, 0, 0, 1, 1, 0, 10000, 10000, 490, 490},
    {"2023 linear below the minimum", 2023, 5, 2, false, 100, 0, 0, 0, 0, 1, 1, 0, 100, 3490,
     171.01, 314.10},
    {"2024 x.xx5 rounds away from zero (450.045)", 2024, 5, 1, false, 5000.50, 0, 0, 0, 0, 1, 1, 0,
     5000.50, 5000.50, 450.05, 450.05},
    {"2025 minimum 3,499.50 x 9 % = 314.955", 2025, 4, 1, false, 3000, 0, 0, 0, 0, 1, 1, 0, 3000,
     3499.50, 314.96, 314.96},
    {"2025 excluded revenue leaves the basis", 2025, 6, 1, false, 10000, 0, 1000, 2000, 0, 1, 1, 0,
     7000, 7000, 630, 630},
    {"2024 excluded revenue stays in the basis", 2024, 6, 1, false, 10000, 0, 1000, 2000, 0, 1, 1,
     0, 9000, 9000, 810, 810},
    {"2026 minimum", 2026, 2, 1, false, 0, 0, 0, 0, 0, 1, 1, 0, 0, 4806, 432.54, 432.54},
    {"first insured month, linear too", 2024, 6, 2, true, 90000, 0, 0, 0, 0, 1, 1, 0, 0, 4242,
     381.78, 381.78},
    {"first insured January: last year's minimum", 2024, 1, 2, true, 0, 0, 0, 0, 0, 1, 1, 0, 0,
     3490, 314.10, 314.10},
    {"2022: a stock decrease only", 2022, 3, 1, false, 5000, 0, 0, 0, -1000, 1, 1, 0, 5000, 5000,
     450, 450},
    {"2022: a stock increase", 2022, 3, 1, false, 5000, 0, 0, 0, 1000, 1, 1, -1000, 4000, 4000, 360,
     360},
    {"2023: either sign", 2023, 3, 1, false, 5000, 0, 0, 0, -1000, 1, 1, 1000, 6000, 6000, 540,
     540},
    {"costs above revenue: income 0", 2024, 8, 1, false, 1000, 3000, 0, 0, 0, 1, 1, 0, 0, 4242,
     381.78, 381.78},
    {"reference month before the book", 2024, 4, 1, false, 0, 0, 0, 0, 0, 4, 5, 0, 0, 0, 0, 0},
    {"month before the book", 2024, 3, 1, false, 0, 0, 0, 0, 0, 4, 4, 0, 0, 0, 0, 0},
    {"no rules before 2022", 2021, 5, 1, false, 0, 0, 0, 0, 0, 1, 3, 0, 0, 0, 0, 0},
    {"no rules after the last published year", 2027, 5, 1, false, 0, 0, 0, 0, 0, 1, 3, 0, 0, 0, 0,
     0},
};

TEST(HealthContribution, MonthlyContributionOfATaxBook)
{
    for (const auto& c : kMonthly) {
        SCOPED_TRACE(c.Source);
        // A new book for each row, so entries of one case cannot reach the next.
        BookBuilder b(c.Year);
        b.Book.FirstMonth.SetValue(c.FirstBookMonth);
        // January has no earlier month in this book, so its entries go to January itself. They
        // don't count: the 50,000 of January 2022 leaves a calculated basis of 0.
        const int reference = c.Month > 1 ? c.Month - 1 : 1;
        // Revenue includes the excluded part, so the two are booked apart: 10,000 with 2,000
        // excluded becomes 8,000 and a flagged 2,000.
        if (c.Revenue != c.Excluded)
            b.Add(reference, Sales, c.Revenue - c.Excluded);
        if (c.Excluded != 0)
            b.Add(reference, Sales, c.Excluded).SkipFromHealth.SetValue(true);
        if (c.Costs != 0)
            b.Add(reference, OtherExpenses, c.Costs);
        // The opening stock is 5,000 and the second stock-taking falls in the reference month.
        // Rows without a difference have no stock-taking at all.
        if (c.StockTakingDifference != 0) {
            b.AddStockTaking(1, 1, 1, 5000);
            b.AddStockTaking(reference, 2, 20, 5000 - c.StockTakingDifference);
        }
        // Social insurance counts in the month it is recorded for, so it goes to the reference
        // month: 2,000 - 500 = 1,500.
        b.OwnMonth(reference).PaidSocial.SetValue(FloatToCurr(c.PaidSocial));
        b.Own().TaxMode.SetValue(c.TaxMode);

        THealthContributionParams p;
        p.Contributions = &b.Own();
        p.Book = &b.Book;
        p.Month = c.Month;
        p.FirstInsuredMonth = c.FirstInsured;
        p.IncludeStockTaking = true;
        CalcHealthContribution(p);
        ASSERT_EQ(p.Status, c.Status);
        // The amounts of a row with another status are not compared; its zeros just fill the
        // columns.
        if (c.Status != 1)
            continue;
        EXPECT_EQ(p.StockTakingAdjustment, Amount(c.Adjustment));
        EXPECT_EQ(p.CalculatedBasis, Amount(c.Calculated));
        EXPECT_EQ(p.UsedBasis, Amount(c.Used));
        EXPECT_EQ(p.CalculatedContribution, Amount(c.Contribution));
        EXPECT_EQ(p.DueContribution, Amount(c.Due));
    }
}

TEST(HealthContribution, JanuaryTakesTheDecemberBeforeFromTheCaller)
{
    BookBuilder b(2025);
    THealthContributionParams p;
    p.Contributions = &b.Own();
    p.Book = &b.Book;
    p.Month = 1;
    CalcHealthContribution(p);
    // Without a callback there is no source for December, which gives the same status as a
    // reference month before the book.
    EXPECT_EQ(p.Status, 5); // no one to ask

    int asked = 0;
    // The request arrives with the period and the stock-taking flag filled in. Refusing it ends in
    // status 2, apart from the 5 for having no callback.
    p.OnGetPrevPeriodData = [&](THealthPrevPeriodData& data, bool& accepted) {
        ++asked;
        EXPECT_EQ(data.Year, 2024);
        EXPECT_EQ(data.Month, 12);
        EXPECT_TRUE(data.IncludeStockTaking);
        accepted = false;
    };
    p.IncludeStockTaking = true;
    CalcHealthContribution(p);
    EXPECT_EQ(p.Status, 2);

    // Replaces the refusing callback and does not count, so asked stays at the one call made by
    // the calculation before.
    p.OnGetPrevPeriodData = [&](THealthPrevPeriodData& data, bool& accepted) {
        data.Revenue = Amount(10000);
        data.Costs = Amount(2000);
        data.ExcludedAmount = Amount(1000);
        data.StockTakingAdjustment = Amount(-500);
        data.PaidSocialInsurance = Amount(500);
        accepted = true;
    };
    CalcHealthContribution(p);
    EXPECT_EQ(asked, 1);
    ASSERT_EQ(p.Status, 1);
    // Income is 10,000 - 2,000 - 500 = 7,500, before the excluded revenue. The basis also loses
    // the excluded 1,000 and the 500 of social insurance, which leaves 6,000, and 9 % of that is
    // 540.
    EXPECT_EQ(p.Income, Amount(7500));
    EXPECT_EQ(p.CalculatedBasis, Amount(6000));
    EXPECT_EQ(p.DueContribution, Amount(540));

    // the minimum of January 2025 is still 2024's 4,242
    p.OnGetPrevPeriodData = [](THealthPrevPeriodData&, bool& accepted) { accepted = true; };
    CalcHealthContribution(p);
    EXPECT_EQ(p.UsedBasis, Amount(4242));
    EXPECT_EQ(p.DueContribution, Amount(381.78));
}

TEST(HealthContribution, PartnerPaysOnTheirShare)
{
    BookBuilder b(2024);
    b.AddPartner(0.25);
    TPartner& second = b.AddPartner(0.75);
    b.Add(4, Sales, 20000);
    // The partner's social insurance is taken off in full, not by share: 20,000 x 0.75 = 15,000,
    // less 1,500, is 13,500.
    second.Contributions->Months->FindMonth(4)->PaidSocial.SetValue(FloatToCurr(1500));

    THealthContributionParams p;
    p.Contributions = second.Contributions;
    p.Book = &b.Book;
    p.Month = 5;
    CalcHealthContribution(p);
    ASSERT_EQ(p.Status, 1);
    EXPECT_EQ(p.Revenue, Amount(15000));
    EXPECT_EQ(p.CalculatedBasis, Amount(13500));
    EXPECT_EQ(p.DueContribution, Amount(1215));

    p.Contributions = &b.Own(); // the company's record belongs to no partner
    CalcHealthContribution(p);
    EXPECT_EQ(p.Status, 6);

    TYearlyHealthContributionParams y;
    y.Contributions = &b.Own();
    y.Book = &b.Book;
    CalcYearlyHealthContribution(y);
    // The yearly calculation has status numbers of its own: 3 here is the case the monthly one
    // reports as 6.
    EXPECT_EQ(y.Status, 3);
}

struct YearlyCase
{
    const char* Source;
    int Year;
    unsigned TaxMode;
    // The settled range includes both ends but is cut to the book: months 3 to 5 of a book that
    // begins in April leave two months, 2 x 4,242 = 8,484.
    int FirstBookMonth, FirstMonth, LastMonth;
    double Income, PaidSocial, Excluded; // spread evenly over the twelve months
    // 2 means a year without rules, which the monthly calculation reports as 3.
    int Status;
    // For 2025, 9 % of 12 x 3,499.50 is 3,779.46, while twelve rounded months of 314.96 would give
    // 3,779.52. January counts at the settled year's own minimum here, unlike in a monthly
    // calculation.
    double Used, Contribution, Due;
};

// The yearly minimum: the minimum basis of each settled month; from 2025 the minimum
// contribution is 9 % of the summed bases, rounded once.
const YearlyCase kYearly[] = {
    {"2024 without income", 2024, 1, 1, 1, 12, 0, 0, 0, 1, 50904, 4581.36, 4581.36},
    {"2025 minimum rounded on the sum", 2025, 1, 1, 1, 12, 0, 0, 0, 1, 41994, 3779.46, 3779.46},
    {"2024 linear, excluded revenue left out every year", 2024, 2, 1, 1, 12, 120000, 12000, 12000,
     1, 96000, 4704, 4704},
    {"months of the range inside the book", 2024, 1, 4, 3, 5, 0, 0, 0, 1, 8484, 763.56, 763.56},
    {"no rules for 2021", 2021, 1, 1, 1, 12, 0, 0, 0, 2, 0, 0, 0},
};

TEST(HealthContribution, YearlySettlement)
{
    for (const auto& c : kYearly) {
        SCOPED_TRACE(c.Source);
        BookBuilder b(c.Year);
        b.Book.FirstMonth.SetValue(c.FirstBookMonth);
        b.Own().TaxMode.SetValue(c.TaxMode);
        // The 2024 linear row books 9,000 plus an excluded 1,000 a month and 1,000 of social
        // insurance. Over the year that leaves 120,000 - 12,000 - 12,000 = 96,000, and 4.9 % of it
        // is 4,704, above the minimum of 4,581.36.
        for (int m = 1; m <= 12; ++m) {
            if (c.Income != 0)
                b.Add(m, Sales, (c.Income - c.Excluded) / 12);
            if (c.Excluded != 0)
                b.Add(m, Sales, c.Excluded / 12).SkipFromHealth.SetValue(true);
            b.OwnMonth(m).PaidSocial.SetValue(FloatToCurr(c.PaidSocial / 12));
        }
        TYearlyHealthContributionParams p;
        p.Contributions = &b.Own();
        p.Book = &b.Book;
        p.FirstMonth = c.FirstMonth;
        p.LastMonth = c.LastMonth;
        CalcYearlyHealthContribution(p);
        ASSERT_EQ(p.Status, c.Status);
        if (c.Status != 1)
            continue;
        EXPECT_EQ(p.UsedBasis, Amount(c.Used));
        EXPECT_EQ(p.CalculatedContribution, Amount(c.Contribution));
        EXPECT_EQ(p.DueContribution, Amount(c.Due));
    }
}

TEST(HealthContribution, LumpSumAmountsByYearAndRevenueBand)
{
    // Act on health care benefits art. 81(2h): 60 %, 100 % and 180 % of the average wage of Q4 of
    // the year before (GUS notices: 6,221.04 for 2021; 6,965.94 for 2022; 7,767.85 for 2023;
    // 8,549.18 for 2024; 9,228.64 for 2025), times 9 %, for an annual revenue up to 60,000, up
    // to 300,000 and above.
    struct Case
    {
        int Year;
        double Revenue;
        double Contribution;
    };
    // Revenue of exactly 60,000 or 300,000 stays in the lower band, and one grosz more moves it
    // up. A loss falls in the lowest band. 2021 has no amount and gives 0, while 2027 keeps those
    // of 2026.
    constexpr Case kCases[] = {
        {2021, 10000, 0},           {2022, 60000, 335.94},  {2022, 60000.01, 559.89},
        {2022, 300000.01, 1007.81}, {2023, 0, 376.16},      {2023, 300000, 626.93},
        {2023, 400000, 1128.48},    {2024, 60000, 419.46},  {2024, 60000.01, 699.11},
        {2024, 300000.01, 1258.39}, {2025, -5000, 461.66},  {2025, 60000.01, 769.43},
        {2025, 300000.01, 1384.97}, {2026, 60000, 498.35},  {2026, 60000.01, 830.58},
        {2026, 300000.01, 1495.04}, {2027, 300000, 830.58}, // the last published year's amounts
    };
    for (const auto& c : kCases)
        EXPECT_EQ(LumpSumHealthContribution(c.Year, Amount(c.Revenue)), Amount(c.Contribution))
            << c.Year << " " << c.Revenue;
}

TEST(HealthContribution, LumpSumBandFromThisYearsOrLastYearsRevenue)
{
    TContributions c;
    EXPECT_EQ(LumpSumHealthRevenue(c, Amount(70000)), Amount(70000)); // the year so far
    // Mode 1 takes the stored revenue of the year before and ignores the one passed in. Here that
    // changes the band: 50,000 gives 498.35 in 2026, where 70,000 would give 830.58.
    c.HealthBaseMode.SetValue(1);
    c.HealthPrevYearBase.SetValue(FloatToCurr(50000));
    EXPECT_EQ(LumpSumHealthRevenue(c, Amount(70000)), Amount(50000));
    EXPECT_EQ(LumpSumHealthContribution(2026, LumpSumHealthRevenue(c, Amount(70000))),
              Amount(498.35));
}

} // namespace
