// The lump-sum tax of a record, month by month and for the year, and the lump-sum taxpayer's
// health contribution.
#include "EwBook.h"
#include "HealthContribution.h"
#include "LedgerTestSupport.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

using namespace Lgdataspace;

namespace {

// Positions in a period's Rates, which has nine entries in a fixed order whether or not there was
// revenue at a rate. Adding or reordering rates shifts these indices.
constexpr std::size_t kRate3 = 0, kRate85 = 2, kRate125 = 5;

// Each test gets a book for 2026 with twelve closed months, adds revenue and paid contributions to
// it, runs the computation and reads the records from calc. The months are closed so that a run
// limited to closed months leaves out only those a test opens itself.
class EwBookTaxTest : public testing::Test
{
protected:
    void SetUp() override
    {
        UseLedgerFactory();
        book.Year.SetValue(2026);
        for (int i = 0; i < 12; ++i)
            book.Months->GetItem(i)->Status.SetValue(TEwBookMonth::Closed);
    }
    TEwBookMonth& Month(int month) { return *book.Months->FindMonth(month); }
    TEwBookItem& Add(int month, double rate, double amount)
    {
        TEwBookItem& item = *Month(month).Items->CreateItem();
        item.Amounts->SetAmountAtRate(Amount(amount), rate);
        return item;
    }
    // Writes to the company's own contributions. A partner's are kept apart and have to be set on
    // the partner.
    void Paid(int month, double social, double health)
    {
        TContributionMonth& m = *book.Company->Contributions->Months->FindMonth(month);
        m.PaidSocial.SetValue(FloatToCurr(social));
        m.PaidHealth.SetValue(FloatToCurr(health));
    }
    // The records of the computation; the year is the last.
    const std::vector<TEwMonthTaxCalc>& Compute(bool contributions = true, bool closedOnly = false)
    {
        // CalculateTax appends to the records already there, so calc starts empty on each run.
        // This clears calc.Partner too, which is why the tests with a partner call CalculateTax
        // themselves.
        calc = {};
        calc.IncludeContributions = contributions;
        calc.ClosedMonthsOnly = closedOnly;
        book.CalculateTax(calc);
        return calc.Months;
    }
    // The reference points into calc.Months and does not outlive the next Compute, so a record has
    // to be fetched again after each run. Month 0 is the year's record.
    const TEwMonthTaxCalc& MonthOf(int month) const
    {
        for (const auto& m : calc.Months)
            if (m.Month == month)
                return m;
        // Throwing makes a missing month fail the test with a message instead of reading a record
        // that does not exist.
        throw std::out_of_range("no record of the month");
    }
    TEwBook book;
    TEwYearTaxCalc calc;
};

TEST_F(EwBookTaxTest, OneRateWithSocialAndHalfTheHealthContribution)
{
    Add(1, 8.5, 10000);
    Paid(1, 1000, 400);
    Compute();
    const TEwMonthTaxCalc& m = MonthOf(1);
    EXPECT_EQ(m.HealthDeductible, Amount(200));
    ASSERT_EQ(m.Rates.size(), 9u);
    const TEwTaxAtRateCalc& r = m.Rates[kRate85];
    EXPECT_EQ(r.Share, 1.0);
    EXPECT_EQ(r.SocialDeducted, Amount(1000));
    EXPECT_EQ(r.HealthDeducted, Amount(200));
    // Social contributions count whole and health by half: 10,000 - 1,000 - 200 = 8,800, and 8.5 %
    // of that is 748.
    EXPECT_EQ(r.TaxBase, Amount(8800));
    EXPECT_EQ(r.Tax, Amount(748));
    EXPECT_EQ(m.Tax, Amount(748));
    EXPECT_EQ(m.SocialCarriedOut, Amount(0));
}

TEST_F(EwBookTaxTest, DeductionsSpreadOverTheRatesByRevenue)
{
    Add(2, 3.0, 6000);
    Add(2, 8.5, 4000);
    Paid(2, 1000, 0);
    Compute();
    const TEwMonthTaxCalc& m = MonthOf(2);
    // Shares follow the revenue, 6,000 and 4,000 of 10,000, so the 1,000 of contributions splits
    // into 600 and 400. Each rate is then taxed on its own base: 3 % of 5,400 is 162, 8.5 % of
    // 3,600 is 306, together 468.
    EXPECT_EQ(m.Rates[kRate3].Share, 0.6);
    EXPECT_EQ(m.Rates[kRate85].Share, 0.4);
    EXPECT_EQ(m.Rates[kRate3].SocialAllotted, Amount(600));
    EXPECT_EQ(m.Rates[kRate85].SocialAllotted, Amount(400));
    EXPECT_EQ(m.Rates[kRate3].TaxBase, Amount(5400));
    EXPECT_EQ(m.Rates[kRate85].TaxBase, Amount(3600));
    EXPECT_EQ(m.Rates[kRate3].Tax, Amount(162));
    EXPECT_EQ(m.Rates[kRate85].Tax, Amount(306));
    EXPECT_EQ(m.Tax, Amount(468));
    EXPECT_EQ(m.TaxBase, Amount(9000));
}

TEST_F(EwBookTaxTest, WhatAMonthCannotDeductGoesToTheNext)
{
    Add(1, 3.0, 200);
    Paid(1, 300, 0);
    Paid(2, 0, 0);
    Compute();
    const TEwMonthTaxCalc& jan = MonthOf(1);
    // A deduction stops at the revenue: 200 of the 300 is used, the base ends at 0 rather than
    // below it, and the other 100 goes to February.
    EXPECT_EQ(jan.Rates[kRate3].SocialDeducted, Amount(200));
    EXPECT_EQ(jan.Rates[kRate3].HealthDeducted, Amount(0));
    EXPECT_EQ(jan.Rates[kRate3].TaxBase, Amount(0));
    EXPECT_EQ(jan.SocialCarriedOut, Amount(100));
    const TEwMonthTaxCalc& feb = MonthOf(2);
    EXPECT_EQ(feb.SocialCarriedIn, Amount(100));
    EXPECT_EQ(feb.SocialDeductible, Amount(100));
    // No revenue: nine empty rates and the whole deductible carried on.
    ASSERT_EQ(feb.Rates.size(), 9u);
    for (const auto& r : feb.Rates)
        EXPECT_EQ(r.TaxBase, Amount(0));
    // A month without revenue passes on the whole amount, so nothing is lost before a later month
    // can use it.
    EXPECT_EQ(feb.SocialCarriedOut, Amount(100));
}

TEST_F(EwBookTaxTest, TaxRoundsHalfGroszeAwayFromZero)
{
    Add(3, 12.5, 1235);
    Compute(false);
    // There are two roundings. The tax at a rate is kept in grosze, 12.5 % of 1,235 being 154.375
    // and so 154.38, and the month's tax is then rounded to whole zlotys.
    EXPECT_EQ(MonthOf(3).Rates[kRate125].Tax, Amount(154.38));
    EXPECT_EQ(MonthOf(3).Tax, Amount(154));
}

TEST_F(EwBookTaxTest, ClosedMonthsOnlyPassesTheCarriesOn)
{
    Add(1, 3.0, 200);
    Paid(1, 300, 100); // health deductible 50, all carried (base already 0)
    Add(2, 3.0, 5000);
    Month(2).Status.SetValue(TEwBookMonth::Open);
    Compute(true, true);
    // February is open, so its 5,000 is left out and it has no rates, but it still needs a record:
    // the 100 of social and 50 of health contributions left over from January pass through it to
    // March.
    const TEwMonthTaxCalc& feb = MonthOf(2);
    EXPECT_TRUE(feb.Rates.empty());
    EXPECT_EQ(feb.Revenue, Amount(0));
    EXPECT_EQ(feb.SocialCarriedIn, Amount(100));
    EXPECT_EQ(feb.SocialCarriedOut, Amount(100));
    EXPECT_EQ(feb.HealthCarriedOut, Amount(50));
    EXPECT_EQ(MonthOf(3).SocialCarriedIn, Amount(100));

    // Without contributions the chain of carries starts again from 0.
    Compute(false, true);
    EXPECT_EQ(MonthOf(2).SocialCarriedOut, Amount(0));
}

TEST_F(EwBookTaxTest, MonthsOutsideTheRecordHaveNoRecordAndTheYearIsLast)
{
    // Two ways for a month to be outside the record: marked as not applicable, or deleted. Ten
    // months remain, and with the year that makes eleven records, the first one being March.
    Month(1).Status.SetValue(TEwBookMonth::NotApplicable);
    Month(2).SetDeleted(true);
    const auto& records = Compute();
    ASSERT_EQ(records.size(), 11u);
    EXPECT_EQ(records.front().Month, 3);
    EXPECT_EQ(records.back().Month, 0);
    // Records already there stay.
    book.CalculateTax(calc);
    // A second run on the same calc adds its eleven records to the first eleven, so a caller who
    // wants only the new ones has to clear the list first.
    EXPECT_EQ(calc.Months.size(), 22u);
}

TEST_F(EwBookTaxTest, TheYearFromItsTotalsWithTheOpeningAmounts)
{
    // The book starts in March and takes over 50,000 of revenue from elsewhere. That amount
    // belongs to the year only, which the loop below checks by holding each month to at most
    // 10,000.
    book.HasExternalPredecessor.SetValue(true);
    book.FirstMonth.SetValue(3);
    book.InitialAmounts->SetAmountAtRate(Amount(50000), 8.5);
    Month(1).Status.SetValue(TEwBookMonth::NotApplicable);
    Month(2).Status.SetValue(TEwBookMonth::NotApplicable);
    Paid(1, 1000, 0); // kept elsewhere, deducted in the year
    Add(3, 8.5, 10000);
    Add(4, 3.0, -500); // negative: no tax, but part of the year's revenue
    Paid(3, 2000, 800);
    Compute();
    for (const auto& m : calc.Months) {
        if (m.Month != 0) {
            EXPECT_LE(m.Revenue, Amount(10000));
        }
    }
    const TEwMonthTaxCalc& year = calc.Months.back();
    // 50,000 + 10,000 - 500 = 59,500, so the negative revenue counts in the year's total although
    // its own rate shows 0 below. The social contributions include January's 1,000, paid before
    // the book begins.
    EXPECT_EQ(year.Revenue, Amount(59500));
    EXPECT_EQ(year.SocialPaid, Amount(3000));
    EXPECT_EQ(year.HealthDeductible, Amount(400));
    const TEwTaxAtRateCalc& r = year.Rates[kRate85];
    EXPECT_EQ(r.Revenue, Amount(60000));
    EXPECT_EQ(year.Rates[kRate3].Revenue, Amount(0));
    // The only rate with revenue takes the deductibles whole, never more: the negative revenue
    // elsewhere lowers the year's revenue, not what was paid.
    EXPECT_EQ(r.Share, 1.0);
    EXPECT_EQ(r.SocialAllotted, Amount(3000));
    EXPECT_EQ(r.HealthAllotted, Amount(400));
    // 60,000 - 3,000 - 400 = 56,600, and 8.5 % of it is 4,811. The base starts from the revenue at
    // this rate, not from the year's 59,500.
    EXPECT_EQ(r.TaxBase, Amount(56600));
    EXPECT_EQ(r.Tax, Amount(4811));
    EXPECT_EQ(year.Tax, Amount(4811));
}

// However the revenue falls over the rates, the rates' allotments add up to the deductibles
// exactly, in every month and in the year.
struct SplitCase
{
    const char* Name;
    std::vector<std::pair<double, double>> Revenues; // rate, amount in one month
    double Social, Health;
    // Half of Health, rounded to the grosz with halves going up: 498.35 gives 249.18 and 777.77
    // gives 388.89.
    double HealthDeductible;
};

class EwBookTaxSplitTest : public EwBookTaxTest, public testing::WithParamInterface<SplitCase>
{
};

TEST_P(EwBookTaxSplitTest, AllotmentsAddUpToTheDeductibles)
{
    const SplitCase& c = GetParam();
    for (const auto& [rate, amount] : c.Revenues)
        Add(5, rate, amount);
    Paid(5, c.Social, c.Health);
    Compute();
    // Both pointers lead into calc.Months, so no further computation may run while they are in
    // use.
    const TEwMonthTaxCalc* periods[] = {&MonthOf(5), &calc.Months.back()};
    for (const TEwMonthTaxCalc* period : periods) {
        SCOPED_TRACE(period->Month);
        EXPECT_EQ(period->HealthDeductible, Amount(c.HealthDeductible));
        Currency social, health;
        for (const TEwTaxAtRateCalc& r : period->Rates) {
            social += r.SocialAllotted;
            health += r.HealthAllotted;
        }
        EXPECT_EQ(social, period->SocialDeductible);
        EXPECT_EQ(health, period->HealthDeductible);
        // Each row has more revenue than contributions, so all that is allotted can also be
        // deducted and nothing is carried over.
        EXPECT_EQ(period->SocialDeducted, period->SocialDeductible);
        EXPECT_EQ(period->HealthDeducted, period->HealthDeductible);
    }
    // May is the only month with revenue, so the year, computed from its own totals, must arrive
    // at the same base.
    EXPECT_EQ(MonthOf(5).TaxBase, calc.Months.back().TaxBase);
}

INSTANTIATE_TEST_SUITE_P(
    Rates, EwBookTaxSplitTest,
    testing::Values(
        // Shares 0.25 + 0.25 + 0.5 rounded one by one gave 62.30 + 62.30 + 124.59 = 249.19.
        SplitCase{"QuartersAndAHalf", {{3.0, 1000}, {8.5, 1000}, {12.5, 2000}}, 0, 498.35, 249.18},
        SplitCase{"Thirds", {{3.0, 1000}, {8.5, 1000}, {12.5, 1000}}, 1000, 400, 200},
        SplitCase{
            "SixthsSocialToo", {{3.0, 1000}, {5.5, 2000}, {8.5, 3000}}, 1234.57, 777.77, 388.89},
        SplitCase{"NegativeRevenueAtAnotherRate", {{8.5, 10000}, {3.0, -500}}, 1000, 300, 150}),
    [](const testing::TestParamInfo<SplitCase>& row) { return std::string(row.param.Name); });

TEST_F(EwBookTaxTest, APartnersShare)
{
    TPartner& partner = *book.Company->Partners->CreateItem();
    partner.SetId(2);
    partner.Share.SetValue(0.5);
    partner.Contributions->Months->FindMonth(1)->PaidSocial.SetValue(FloatToCurr(100));
    Add(1, 8.5, 10000);
    Paid(1, 5000, 0); // the company's own: not the partner's
    // The partner is taxed on half of the revenue, 5,000, less the partner's own 100, which gives
    // 4,900. The company's 5,000 of contributions would have wiped out the base.
    calc.Partner = &partner;
    calc.IncludeContributions = true;
    book.CalculateTax(calc);
    EXPECT_EQ(calc.Months.front().Revenue, Amount(5000));
    EXPECT_EQ(calc.Months.front().Rates[kRate85].TaxBase, Amount(4900));
}

// A partner's revenue is the partner's part at each rate, with every decimal of the share, and
// the partner's totals are the sums of those parts: the month, the year with the partner's part
// of the opening revenue, and the health contribution's revenue all say the same.
struct PartnerYearCase
{
    const char* Name;
    double Share;
    std::vector<std::pair<double, double>> Openings; // rate, amount
    std::vector<std::pair<double, double>> Entries;  // rate, amount: one entry each, in February
    double MonthRevenue;
    double YearAt85, YearAt3, YearRevenue;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// PartnerYearCase. Without it a failing row would be printed as raw bytes.
void PrintTo(const PartnerYearCase& c, std::ostream* os)
{
    *os << c.Name;
}

class EwBookPartnerYearTest : public EwBookTaxTest,
                              public testing::WithParamInterface<PartnerYearCase>
{
};

TEST_P(EwBookPartnerYearTest, TheRatesAddUpToThePartnersTotals)
{
    const PartnerYearCase& c = GetParam();
    book.Company->Partnership.SetValue(true);
    TPartner& partner = *book.Company->Partners->CreateItem();
    partner.SetId(2);
    partner.Share.SetValue(c.Share);
    // The book begins in February, so January drops out and the opening amounts, where a row has
    // them, stand in for it. The predecessor is switched on only for those rows.
    book.FirstMonth.SetValue(2);
    Month(1).Status.SetValue(TEwBookMonth::NotApplicable);
    book.HasExternalPredecessor.SetValue(!c.Openings.empty());
    for (const auto& [rate, amount] : c.Openings)
        book.InitialAmounts->SetAmountAtRate(Amount(amount), rate);
    for (const auto& [rate, amount] : c.Entries)
        Add(2, rate, amount);
    calc.Partner = &partner;
    book.CalculateTax(calc);

    const TEwMonthTaxCalc& month = MonthOf(2);
    EXPECT_EQ(month.Revenue, Amount(c.MonthRevenue));
    Currency columns;
    for (const TEwTaxAtRateCalc& r : month.Rates)
        columns += r.Revenue;
    // The total has to be the sum of the rounded rates, not the rounded share of the whole
    // revenue, or the columns would not add up to it.
    EXPECT_EQ(columns, month.Revenue);
    const TEwMonthTaxCalc& year = calc.Months.back();
    EXPECT_EQ(year.Rates[kRate85].Revenue, Amount(c.YearAt85));
    EXPECT_EQ(year.Rates[kRate3].Revenue, Amount(c.YearAt3));
    EXPECT_EQ(year.Revenue, Amount(c.YearRevenue));

    // The health contribution works out the partner's revenue by a separate call, so the same
    // expected figures are checked against it. February is the only month with entries, which
    // makes its revenue so far equal to the year's.
    TEwHealthContributionParams p;
    p.Contributions = partner.Contributions;
    p.EwBook = &book;
    p.Month = 2;
    CalcLumpSumHealthContribution(p);
    EXPECT_EQ(p.Revenue, Amount(c.MonthRevenue));
    EXPECT_EQ(p.BandRevenue, Amount(c.YearRevenue));
}

// Each row separates two ways of rounding. A share cut to 33.33 % would give 39,996.00 instead of
// 39,999.96. In the second row 35 % of the joint 200.02 would be 70.01, not 70.00. In the third,
// 650.01 + 6.50 = 656.51 at one rate and 650.01 at the other make 1,306.52.
INSTANTIATE_TEST_SUITE_P(
    Partners, EwBookPartnerYearTest,
    testing::Values(
        // 33,3333 % of 120 000,00 is 39 999,96.
        PartnerYearCase{"AShareOfFourDecimalsOfAPerCent",
                        0.333333,
                        {},
                        {{8.5, 120000}},
                        39999.96,
                        39999.96,
                        0,
                        39999.96},
        // 35 % of 100,01 is 35,0035 at each rate: 35,00 twice, 70,00 in all.
        PartnerYearCase{
            "ColumnsOfHalfGrosze", 0.35, {}, {{8.5, 100.01}, {3.0, 100.01}}, 70, 35, 35, 70},
        // 65 % of each opening 1 000,01 is 650,0065, so 650,01 at each rate, and 6,50 of the
        // month's 10,00.
        PartnerYearCase{"OpeningAmounts",
                        0.65,
                        {{8.5, 1000.01}, {3.0, 1000.01}},
                        {{8.5, 10}},
                        6.5,
                        656.51,
                        650.01,
                        1306.52}),
    [](const testing::TestParamInfo<PartnerYearCase>& row) { return std::string(row.param.Name); });

// With no revenue the shares have nothing to be divided by. Contributions are paid all the same,
// so the split among the rates is really put to the test.
TEST_F(EwBookTaxTest, AYearWithoutRevenueComputesNothingAndDoesNotFail)
{
    Paid(1, 100, 100);
    Compute();
    const TEwMonthTaxCalc& year = calc.Months.back();
    EXPECT_EQ(year.Tax, Amount(0));
    EXPECT_EQ(year.TaxBase, Amount(0));
}

// --- the lump-sum taxpayer's health contribution

class LumpSumHealthTest : public EwBookTaxTest
{
protected:
    // Calculates afresh on each call and returns a copy, so a test can add revenue and ask again
    // without disturbing an earlier result. The contributions are the company's own; the partner
    // test below fills in its parameters itself.
    TEwHealthContributionParams Params(int month)
    {
        TEwHealthContributionParams p;
        p.Contributions = book.Company->Contributions;
        p.EwBook = &book;
        p.Month = month;
        CalcLumpSumHealthContribution(p);
        return p;
    }
};

TEST_F(LumpSumHealthTest, BandOfTheYearsRevenueSoFar)
{
    // Act on health care benefits art. 81(2h); 2026 amounts from the Q4 2025 average wage
    // 9,228.64 (GUS notice): 498.35, 830.58 and 1,495.04.
    Add(1, 8.5, 30000);
    Add(2, 8.5, 30000);
    TEwHealthContributionParams p = Params(2);
    EXPECT_EQ(p.Status, 1);
    // Revenue is that of the month alone, while BandRevenue runs from January: 30,000 + 30,000. It
    // is the second that selects the amount.
    EXPECT_EQ(p.Revenue, Amount(30000));
    EXPECT_EQ(p.RevenueAfterDeductions, Amount(30000));
    EXPECT_EQ(p.BandRevenue, Amount(60000));
    EXPECT_EQ(p.Contribution, Amount(498.35));
    // Exactly 60,000 still belongs to the lowest band; a single grosz more moves the contribution
    // to the next.
    Add(2, 3.0, 0.01);
    EXPECT_EQ(Params(2).Contribution, Amount(830.58));
    // Excluded revenue and the social insurance paid leave the band's revenue.
    TEwBookItem& excluded = Add(2, 3.0, 1000);
    excluded.SkipFromHealth.SetValue(true);
    // The grosz paid in January brings the 60,000.01 back to 60,000 and so to the lowest band.
    // PaidSocialInsurance stays 0 because it shows February's payments only.
    Paid(1, 0.01, 0);
    p = Params(2);
    EXPECT_EQ(p.ExcludedRevenue, Amount(1000));
    EXPECT_EQ(p.PaidSocialInsurance, Amount(0));
    EXPECT_EQ(p.BandRevenue, Amount(60000));
    EXPECT_EQ(p.Contribution, Amount(498.35));
    Add(3, 3.0, 300000);
    EXPECT_EQ(Params(3).Contribution, Amount(1495.04));
    // In this mode the band comes from the previous year's 100,000, although this year's revenue
    // has reached 360,000 by March.
    book.Company->Contributions->HealthBaseMode.SetValue(1);
    book.Company->Contributions->HealthPrevYearBase.SetValue(FloatToCurr(100000));
    EXPECT_EQ(Params(3).Contribution, Amount(830.58));
}

TEST_F(LumpSumHealthTest, YearsMonthsAndPartners)
{
    book.Year.SetValue(2021);
    EXPECT_EQ(Params(1).Status, 3);
    book.Year.SetValue(2025);
    EXPECT_EQ(Params(1).Contribution, Amount(461.66));
    // For 2027 the expected amount is the same as for 2026.
    book.Year.SetValue(2027);
    EXPECT_EQ(Params(1).Contribution, Amount(498.35));
    book.FirstMonth.SetValue(4);
    // Months before the book's first and numbers beyond December get the same status, so the
    // caller cannot tell the two apart by it.
    EXPECT_EQ(Params(3).Status, 5);
    EXPECT_EQ(Params(4).Status, 1);
    EXPECT_EQ(Params(13).Status, 5);
    book.Company->Partnership.SetValue(true);
    // In a partnership the company's own contributions are refused. The same month succeeds below
    // with a partner's contributions, and the revenue is then the partner's quarter of 1,000.
    EXPECT_EQ(Params(4).Status, 6);
    TPartner& partner = *book.Company->Partners->CreateItem();
    partner.SetId(1);
    partner.Share.SetValue(0.25);
    Add(4, 8.5, 1000);
    TEwHealthContributionParams p;
    p.Contributions = partner.Contributions;
    p.EwBook = &book;
    p.Month = 4;
    CalcLumpSumHealthContribution(p);
    EXPECT_EQ(p.Status, 1);
    EXPECT_EQ(p.Revenue, Amount(250));
}

} // namespace
