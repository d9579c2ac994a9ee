// The health-contribution windows' calculations: the official figures of each year as the
// windows get them from the model, the December figures taken from another book and the checks.
#include "HealthCalculation.h"

#include "Book.h"
#include "BookBuilder.h"
#include "EwBook.h"
#include "HealthContribution.h"
#include "LedgerTestSupport.h"

#include <gtest/gtest.h>

using namespace Lgdataspace;
using namespace Qt::StringLiterals;

namespace {

// Official figures. Minimum basis: the minimum wage (Dz.U. 2021 poz. 1690: 3,010.00; Dz.U. 2022
// poz. 1952: 3,490.00; Dz.U. 2023 poz. 1893: 4,242.00; Dz.U. 2025 poz. 1242: 4,806.00), 2025:
// 75 % of 4,666.00 = 3,499.50 (act of 2024-12-06, Dz.U. 2024 poz. 1915); 9 % of it, whole grosze.
// January 2022: 9 % of 75 % of the Q4 2021 average wage 6,221.04 (M.P. 2022 poz. 82).
struct MinimumCase
{
    int Year;
    double Due;
};
// Each amount is 9 % of the year's basis in whole grosze: 3010.00 gives 270.90, and for 2025
// 3499.50 gives 314.955, rounded up to 314.96.
const MinimumCase kMinimum[] = {
    {2022, 270.90}, {2023, 314.10}, {2024, 381.78}, {2025, 314.96}, {2026, 432.54}};

// Asks for the owner's own contributions. The result holds pointers into the builder, which must
// outlive it, and leaves OnGetPrevPeriodData unset for the tests that need it.
THealthContributionParams Monthly(BookBuilder& b, int month)
{
    THealthContributionParams p;
    p.Contributions = &b.Own();
    p.Book = &b.Book;
    p.Month = month;
    return p;
}

TEST(HealthFigures, MinimumContributionOfEachYear)
{
    for (const MinimumCase& c : kMinimum) {
        SCOPED_TRACE(c.Year);
        // A new book for each year, with nothing entered: there is no income to compute from, so
        // the minimum decides.
        BookBuilder b(c.Year);
        auto p = Monthly(b, 3);
        CalcHealthContribution(p);
        // Status 1 means computed, and its error text is empty. The amount is read only after
        // that.
        ASSERT_EQ(p.Status, 1);
        EXPECT_TRUE(HealthContributionErrorText(p.Status).isEmpty());
        EXPECT_EQ(p.DueContribution, Amount(c.Due));
    }
}

TEST(HealthFigures, JanuaryOf2022)
{
    BookBuilder b(2022);
    auto p = Monthly(b, 1);
    CalcHealthContribution(p);
    ASSERT_EQ(p.Status, 1);
    // 75 % of 6221.04 is 4665.78, and 9 % of that is 419.9202, so 419.92 is due.
    EXPECT_EQ(p.UsedBasis, Amount(4665.78));
    EXPECT_EQ(p.DueContribution, Amount(419.92));
}

TEST(HealthFigures, YearsWithoutRulesAreRefused)
{
    // The years next to both ends of the table above, which runs from 2022 to 2026.
    for (int year : {2021, 2027}) {
        BookBuilder b(year);
        auto p = Monthly(b, 3);
        CalcHealthContribution(p);
        EXPECT_EQ(p.Status, 3) << year;
        TYearlyHealthContributionParams y;
        y.Contributions = &b.Own();
        y.Book = &b.Book;
        CalcYearlyHealthContribution(y);
        // The two calculations number their results separately: a year without rules is 3 for the
        // month but 2 for the year.
        EXPECT_EQ(y.Status, 2) << year;
    }
}

// A January whose December the book does not hold asks the window; a refusal is silent.
TEST(HealthFigures, JanuaryAsksForDecember)
{
    BookBuilder b(2024);
    auto p = Monthly(b, 1);
    int asked = 0;
    // The calculation fills in which period it wants before calling, here December of the year
    // before; the window answers through the two references.
    p.OnGetPrevPeriodData = [&](THealthPrevPeriodData& d, bool& accepted) {
        ++asked;
        EXPECT_EQ(d.Year, 2023);
        EXPECT_EQ(d.Month, 12);
        accepted = false;
    };
    CalcHealthContribution(p);
    EXPECT_EQ(asked, 1);
    // A refusal has a status of its own but no text, so the window has nothing to show.
    EXPECT_EQ(p.Status, 2);
    EXPECT_TRUE(HealthContributionErrorText(p.Status).isEmpty());

    // The same parameters are used again with another answer: the second run replaces the status
    // left by the refusal.
    p.OnGetPrevPeriodData = [](THealthPrevPeriodData& d, bool& accepted) {
        d.Revenue = Amount(20000);
        d.Costs = Amount(5000);
        accepted = true;
    };
    CalcHealthContribution(p);
    ASSERT_EQ(p.Status, 1);
    // 9 % of 20000 - 5000 = 15000 is 1350, well above the minimum of 381.78 for 2024.
    EXPECT_EQ(p.DueContribution, Amount(1350));
}

// Lump-sum amounts by the year's revenue: 60 %, 100 % and 180 % of the Q4 average wage of the
// year before, times 9 % (2025: 8,549.18, M.P. 2025 poz. 100; 2026: 9,228.64, M.P. 2026 poz. 95).
struct LumpSumCase
{
    int Year;
    double Revenue;
    double Due;
};
// The limits belong to the lower band: revenue of exactly 60000.00 still pays 9 % of 60 % of
// 8549.18, which is 461.66, and one grosz more moves it to 769.43. The same holds at 300000.00.
const LumpSumCase kLumpSum[] = {{2025, 60000.00, 461.66},  {2025, 60000.01, 769.43},
                                {2025, 300000.00, 769.43}, {2025, 300000.01, 1384.97},
                                {2026, 1000.00, 498.35},   {2026, 60000.01, 830.58},
                                {2026, 300000.01, 1495.04}};

TEST(HealthFigures, LumpSumAmountsByRevenue)
{
    UseLedgerFactory();
    for (const LumpSumCase& c : kLumpSum) {
        SCOPED_TRACE(testing::Message() << c.Year << ' ' << c.Revenue);
        TEwBook record;
        record.Year.SetValue(c.Year);
        TEwBookItem& item = *record.Months->FindMonth(3)->Items->CreateItem();
        // The whole revenue is entered in March and March is the month computed, so the month's
        // own revenue counts towards the band.
        item.Amounts->SetAmountAtRate(Amount(c.Revenue), 3.0);
        TEwHealthContributionParams p;
        p.Contributions = record.Company->Contributions;
        p.EwBook = &record;
        p.Month = 3;
        CalcLumpSumHealthContribution(p);
        ASSERT_EQ(p.Status, 1);
        EXPECT_EQ(p.Contribution, Amount(c.Due));
    }
}

TEST(HealthFigures, LumpSumMonthBeforeTheRecord)
{
    UseLedgerFactory();
    TEwBook record;
    record.Year.SetValue(2026);
    // The record begins in May, so April has no month in it and gets a status of its own.
    record.FirstMonth.SetValue(5);
    TEwHealthContributionParams p;
    p.Contributions = record.Company->Contributions;
    p.EwBook = &record;
    p.Month = 4;
    CalcLumpSumHealthContribution(p);
    EXPECT_EQ(p.Status, 5);
}

TEST(YearlyHealth, RangeChecks)
{
    // The result holds a text when the range is refused. One month alone is a valid range, a
    // reversed one is not, and the third argument is the last month allowed, itself included.
    EXPECT_FALSE(YearlyHealthRangeError(3, 3, 12).has_value());
    EXPECT_TRUE(YearlyHealthRangeError(3, 2, 12).has_value());
    EXPECT_TRUE(YearlyHealthRangeError(1, 11, 10).has_value());
    EXPECT_FALSE(YearlyHealthRangeError(1, 10, 10).has_value());
}

// December taken from the previous year's book: the difference (opening less closing stock)
// enters with the opposite sign; in 2022 only a positive one, from 2023 either.
TEST(PrevPeriod, StockTakingSignByYear)
{
    struct Case
    {
        int Year;
        double Difference;
        double Adjustment;
    };
    for (const Case& c : {Case{2022, 1000, -1000}, Case{2022, -1000, 0}, Case{2023, -1000, 1000},
                          Case{2025, 500, -500}}) {
        SCOPED_TRACE(testing::Message() << c.Year << ' ' << c.Difference);
        BookBuilder b(c.Year);
        b.Add(12, Sales, 8000);
        // Opening less the November stock: December's difference d.
        b.AddStockTaking(1, 1, 1, 5000);
        // The November stock is worked back from the difference: 5000 - 1000 = 4000 for the first
        // case, 5000 + 1000 = 6000 for a negative one.
        b.AddStockTaking(11, 2, 30, 5000 - c.Difference);
        b.OwnMonth(12).PaidSocial.SetValue(FloatToCurr(1500));
        THealthPrevPeriodData d;
        d.Year = c.Year;
        d.Month = 12;
        d.IncludeStockTaking = true;
        // An empty result means the figures were taken; a value would be the message for the user.
        ASSERT_FALSE(FetchPrevPeriodFromBook(b.Book, nullptr, d).has_value());
        EXPECT_EQ(d.Revenue, Amount(8000));
        EXPECT_EQ(d.PaidSocialInsurance, Amount(1500));
        EXPECT_EQ(d.StockTakingAdjustment, Amount(c.Adjustment));
        // The same data is filled again with the flag off: the adjustment must be set to zero, not
        // left from the first call.
        d.IncludeStockTaking = false;
        FetchPrevPeriodFromBook(b.Book, nullptr, d);
        EXPECT_EQ(d.StockTakingAdjustment, Amount(0));
    }
}

TEST(PrevPeriod, PartnershipNeedsAPartner)
{
    BookBuilder b(2023);
    b.Book.Company->Partnership.SetValue(true);
    TPartner& partner = b.AddPartner(0.5);
    b.Add(12, Sales, 8000);
    THealthPrevPeriodData d;
    d.Year = 2023;
    d.Month = 12;
    // With a null partner nobody's share can be taken from a partnership. With the half share
    // below, 8000 of sales becomes 4000.
    EXPECT_TRUE(FetchPrevPeriodFromBook(b.Book, nullptr, d).has_value());
    ASSERT_FALSE(FetchPrevPeriodFromBook(b.Book, &partner, d).has_value());
    EXPECT_EQ(d.Revenue, Amount(4000));
    // The partner is valid here, so the refusal comes from the month alone.
    d.Month = 13;
    EXPECT_TRUE(FetchPrevPeriodFromBook(b.Book, &partner, d).has_value());
}

TEST(ZUSWindow, ContributionsOfTheTaxpayer)
{
    BookBuilder b(2023);
    // Compares pointers: the window has to edit the company's own object.
    EXPECT_EQ(ContributionsOf(b.Book.Company, 0), b.Book.Company->Contributions);
    b.Book.Company->Partnership.SetValue(true);
    TPartner& partner = b.AddPartner(0.5);
    // The picker refers to partners by id. In a partnership 0 no longer means the company, and 8
    // matches nobody; both give null.
    partner.SetId(7);
    EXPECT_EQ(ContributionsOf(b.Book.Company, 0), nullptr);
    EXPECT_EQ(ContributionsOf(b.Book.Company, 8), nullptr);
    EXPECT_EQ(ContributionsOf(b.Book.Company, 7), partner.Contributions);
}

TEST(ZUSWindow, EnabledStates)
{
    const auto none = ZUSControlStates(false, true, true, true, 2022);
    EXPECT_TRUE(none.PartnerPicker);
    // With the first flag off, the four controls are all off and the partner picker alone stays in
    // use.
    EXPECT_FALSE(none.Taxation || none.Loss || none.MidClass || none.HealthCalculators);
    const auto y2021 = ZUSControlStates(true, false, true, false, 2021);
    EXPECT_TRUE(y2021.ExemptedIncome);
    EXPECT_FALSE(y2021.HealthCalculators || y2021.MidClass || y2021.Loss);
    const auto y2022 = ZUSControlStates(true, false, true, true, 2022);
    EXPECT_TRUE(y2022.MidClass && y2022.HealthCalculators && y2022.Loss);
    // The exempted income and the health calculators change places between 2021 and 2022: the
    // first is on for 2021, the second for 2022.
    EXPECT_FALSE(y2022.ExemptedIncome);
    EXPECT_FALSE(ZUSControlStates(true, false, false, false, 2022).MidClass);
    EXPECT_FALSE(ZUSControlStates(true, false, true, false, 2023).MidClass);
}

} // namespace
