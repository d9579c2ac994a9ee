#include "EmployeeContributionMonth.h"

#include "Amounts.h"
#include "DateTime.h"
#include "Exception.h"
#include "Payroll.h"
#include "Salary.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>

using namespace Lgdataspace;

namespace {

class SalaryMonth : public testing::Test
{
protected:
    SalaryMonth()
    {
        FEmployee =
            static_cast<TEmployee*>(FPayroll.Employees->AddItem(std::make_unique<TEmployee>()));
        FSalary = FEmployee->Salary;
    }
    TEmployeeContributionMonth& MonthOf(std::uint32_t year, std::uint32_t month)
    {
        TEmployeeContributionYear* item = FSalary->Years->FindYear(year);
        if (!item) {
            item = static_cast<TEmployeeContributionYear*>(
                FSalary->Years->AddItem(std::make_unique<TEmployeeContributionYear>()));
            item->Year.SetValue(year);
        }
        return *FindMonthItem(*item->Months, month);
    }
    static Currency V(const TCurrencyProperty& p) { return p.GetValue(); }

    TPayroll FPayroll;
    TEmployee* FEmployee = nullptr;
    TSalary* FSalary = nullptr;
};

struct MonthCase
{
    const char* Source;
    std::uint32_t Year, Month;
    int PaidYear, PaidMonth, PaidDay; // 0: no payout date
    double Gross;
    std::int32_t ReductionShares;
    bool MidClass;
    Currency Costs, TaxAmount, Reduction, HealthDeductible, Health, TaxDue, Relief;
};

// Employment contract, default settings (fixed costs, scale rate, reducing amount on).
const MonthCase kMonthCases[] = {
    // 2024: 4,064.50 rounds to 4,065 of base; 12 % less 300; 9 % of 4,314.50 is 388.305, in
    // grosze 388.31 (PIT act art. 32(1), (3); health act art. 79)
    {"2024 ordinary", 2024, 5, 0, 0, 0, 5000, 1, false, Pln(250), Pln(187.80), Pln(300), Pln(0),
     Pln(388.31), Pln(188), Pln(0)},
    // shares of the reducing amount, from 2023 (art. 32(3)(2)-(3))
    {"2024 half", 2024, 5, 0, 0, 0, 5000, 2, false, Pln(250), Pln(337.80), Pln(150), Pln(0),
     Pln(388.31), Pln(338), Pln(0)},
    {"2024 third", 2024, 5, 0, 0, 0, 5000, 3, false, Pln(250), Pln(387.80), Pln(100), Pln(0),
     Pln(388.31), Pln(388), Pln(0)},
    // no shares in 2022: the full 425 (Dz.U. 2021 poz. 2105)
    {"2022 shares ignored", 2022, 3, 0, 0, 0, 5000, 2, false, Pln(250), Pln(266.05), Pln(425),
     Pln(0), Pln(388.31), Pln(266), Pln(0)},
    // 2023 without a payout date: 12 % and 300, never the first half of 2022
    {"2023 no payout date", 2023, 5, 0, 0, 0, 5000, 1, true, Pln(250), Pln(187.80), Pln(300),
     Pln(0), Pln(388.31), Pln(188), Pln(0)},
    // payout on 30 June 2022: 17 %, 425 and the relief (7,000 x 6.68 % - 380.50) / 17 %
    {"2022 paid 30 June", 2022, 6, 2022, 6, 30, 7000, 1, true, Pln(250), Pln(472.26), Pln(425),
     Pln(0), Pln(543.63), Pln(472), Pln(512.35)},
    // payout on 1 July 2022: 12 %, 300, no relief (Dz.U. 2022 poz. 1265)
    {"2022 paid 1 July", 2022, 6, 2022, 7, 1, 7000, 1, true, Pln(250), Pln(394.80), Pln(300),
     Pln(0), Pln(543.63), Pln(395), Pln(0)},
    // December 2021 paid on 5 January 2022: the 2022 rules (PIT act art. 11(1))
    {"2021 paid 2022", 2021, 12, 2022, 1, 5, 5000, 1, false, Pln(250), Pln(266.05), Pln(425),
     Pln(0), Pln(388.31), Pln(266), Pln(0)},
    // December 2021 paid in December: 17 % less 43.76; health 9 % of 4,314.50 is 388.305, in
    // grosze 388.31, of which 7.75 % (334.37375) 334.37 deductible and 53.94 not (health act
    // art. 79(1); PIT act art. 27b(1)-(2) as in force until 2021)
    {"2021", 2021, 12, 0, 0, 0, 5000, 1, false, Pln(250), Pln(647.29), Pln(43.76), Pln(334.37),
     Pln(53.94), Pln(313), Pln(0)},
    // September 2019: 18 %, costs 111.25, reducing amount 46.33; October: 17 %, 250, 43.76
    // (Dz.U. 2019 poz. 1835)
    {"2019 September", 2019, 9, 0, 0, 0, 5000, 1, false, Pln(111.25), Pln(710.21), Pln(46.33),
     Pln(334.37), Pln(53.94), Pln(376), Pln(0)},
    {"2019 October", 2019, 10, 0, 0, 0, 5000, 1, false, Pln(250), Pln(647.29), Pln(43.76),
     Pln(334.37), Pln(53.94), Pln(313), Pln(0)},
    // the whole contribution stops at the advance (health act art. 83(1) as in force until
    // 2021): gross 1,200, advance 17 % of 785 less 43.76 = 89.69; 9 % of 1,035.48 is 93.19, of
    // which 80.25 deductible, so 9.44 more
    {"2021 health cut to the advance", 2021, 3, 0, 0, 0, 1200, 1, false, Pln(250), Pln(89.69),
     Pln(43.76), Pln(80.25), Pln(9.44), Pln(9), Pln(0)},
    // before 2022 the health contribution is cut to the tax: none here
    {"2021 small", 2021, 3, 0, 0, 0, 300, 1, false, Pln(250), Pln(0), Pln(43.76), Pln(0), Pln(0),
     Pln(0), Pln(0)},
};

TEST_F(SalaryMonth, CalculateByThePayoutsPeriod)
{
    for (const auto& c : kMonthCases) {
        SCOPED_TRACE(c.Source);
        TPayroll payroll;
        auto* employee =
            static_cast<TEmployee*>(payroll.Employees->AddItem(std::make_unique<TEmployee>()));
        auto* year = static_cast<TEmployeeContributionYear*>(
            employee->Salary->Years->AddItem(std::make_unique<TEmployeeContributionYear>()));
        year->Year.SetValue(c.Year);
        employee->Salary->TaxReductionCount.SetValue(c.ReductionShares);
        employee->Salary->MidClass.SetValue(c.MidClass);
        TEmployeeContributionMonth& month = *FindMonthItem(*year->Months, c.Month);
        month.GrossAmount.SetValue(FloatToCurr(c.Gross));
        if (c.PaidYear)
            month.PaidDate.SetValue(EncodeDate(c.PaidYear, c.PaidMonth, c.PaidDay));
        month.Calculate();
        EXPECT_EQ(V(month.Costs), c.Costs);
        EXPECT_EQ(V(month.TaxAmount), c.TaxAmount);
        EXPECT_EQ(V(month.TaxReductionAmount), c.Reduction);
        EXPECT_EQ(V(month.HealthDeductible), c.HealthDeductible);
        EXPECT_EQ(V(month.HealthNonDeductible), c.Health);
        EXPECT_EQ(V(month.TaxDue), c.TaxDue);
        EXPECT_EQ(V(month.MidClassRelief), c.Relief);
    }
}

TEST_F(SalaryMonth, OrdinaryMonthInFull)
{
    TEmployeeContributionMonth& m = MonthOf(2024, 5);
    FSalary->BaseSalary.SetValue(Pln(5000)); // taken by a month at zero
    m.Calculate();
    EXPECT_EQ(V(m.GrossAmount), Pln(5000));
    EXPECT_EQ(V(m.RetirementEmployee), Pln(488));
    EXPECT_EQ(V(m.RetirementEmployer), Pln(488));
    EXPECT_EQ(V(m.DisabilityEmployee), Pln(75));
    EXPECT_EQ(V(m.DisabilityEmployer), Pln(325));
    EXPECT_EQ(V(m.Sickness), Pln(122.50));
    EXPECT_EQ(V(m.Accidental), Pln(83.50));
    EXPECT_EQ(V(m.Fp), Pln(122.50));
    EXPECT_EQ(V(m.Fgsp), Pln(5));
    EXPECT_EQ(m.GetTaxBase(), Pln(4065));
    EXPECT_EQ(m.GetHealthBase(), Pln(4314.50));
    EXPECT_EQ(m.GetNetAmount(), Pln(3738.19));
    EXPECT_EQ(m.GetEmployerGrossCost(), Pln(6024));
    EXPECT_EQ(m.GetEmployee(), FEmployee);
    EXPECT_EQ(FPayroll.GetMonthSalariesTotal(2024, 5), Pln(5000));
    EXPECT_EQ(FPayroll.GetMonthEmployerContributionsTotal(2024, 5), Pln(1024));
    EXPECT_EQ(FPayroll.GetMonthSalariesTotal(2023, 5), Pln(0));
}

TEST_F(SalaryMonth, HighSalaryReachesTopRateAndPensionCap)
{
    // 25,000 a month in 2024: the year's bases pass 120,000 in June (PIT act art. 27(1),
    // art. 32(1)); the retirement and disability bases stop at 234,720 in October (social
    // insurance system act art. 19(1)).
    for (std::uint32_t m = 1; m <= 12; ++m) {
        TEmployeeContributionMonth& month = MonthOf(2024, m);
        month.GrossAmount.SetValue(Pln(25000));
        month.Calculate();
    }
    EXPECT_EQ(V(MonthOf(2024, 5).TaxAmount), Pln(21323 * 0.12 - 300));
    // 13,385 of June's 21,323 at 12 %, the rest at 32 %
    EXPECT_EQ(V(MonthOf(2024, 6).TaxAmount), Pln(1606.20 + 2540.16 - 300));
    EXPECT_EQ(V(MonthOf(2024, 7).TaxAmount), Pln(21323 * 0.32 - 300));
    EXPECT_EQ(V(MonthOf(2024, 9).RetirementEmployee), Pln(2440));
    EXPECT_EQ(V(MonthOf(2024, 10).RetirementEmployee), Pln(948.67)); // 9,720 left
    EXPECT_EQ(V(MonthOf(2024, 10).DisabilityEmployer), Pln(631.80));
    EXPECT_EQ(V(MonthOf(2024, 11).RetirementEmployee), Pln(0));
    EXPECT_EQ(V(MonthOf(2024, 11).DisabilityEmployee), Pln(0));
    EXPECT_EQ(V(MonthOf(2024, 11).Sickness), Pln(612.50));
    // the Labour Fund and FGŚP go on with the whole pay past the cap (act on employment
    // promotion art. 104(1), act on the protection of employee claims art. 29(1): "bez
    // stosowania ograniczenia, o którym mowa w art. 19 ust. 1")
    for (std::uint32_t m : {10u, 11u}) {
        SCOPED_TRACE(m);
        EXPECT_EQ(V(MonthOf(2024, m).Fp), Pln(612.50));
        EXPECT_EQ(V(MonthOf(2024, m).Fgsp), Pln(25));
    }
    EXPECT_EQ(MonthOf(2024, 3).GetCumulativeIncome(), Pln(3 * 24750));
}

TEST_F(SalaryMonth, LabourFundOnlyFromTheMinimumWage)
{
    // The Labour Fund is due on a month's basis of at least the minimum wage in force when the
    // pay is paid (act on employment promotion art. 104(1)); minimum wage: 2,600 in 2020
    // (Dz.U. 2019 poz. 1778), 4,242 and from July 4,300 in 2024 (Dz.U. 2023 poz. 1893). 2.45 %
    // (budget acts). FGŚP knows no such floor.
    struct Case
    {
        std::uint32_t Year, Month;
        int PaidMonth, PaidDay; // of the record's year; 0: no payout date
        double Gross;
        Currency Fp;
    };
    constexpr Case kCases[] = {
        {2020, 4, 0, 0, 2599.99, Pln(0)},    // a grosz short
        {2020, 4, 0, 0, 2600, Pln(63.70)},   // the minimum itself
        {2024, 5, 0, 0, 4241.99, Pln(0)},    // a grosz short
        {2024, 5, 0, 0, 4242, Pln(103.93)},  // 103.929
        {2024, 6, 6, 28, 4250, Pln(104.13)}, // 104.125, paid in June
        {2024, 6, 7, 10, 4250, Pln(0)},      // paid in July: below 4,300
        {2024, 7, 0, 0, 4300, Pln(105.35)},  // the July minimum itself
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.Year << "/" << c.Month << " " << c.Gross);
        TEmployeeContributionMonth& m = MonthOf(c.Year, c.Month);
        m.GrossAmount.SetValue(FloatToCurr(c.Gross));
        m.PaidDate.SetValue(c.PaidMonth ? EncodeDate(int(c.Year), c.PaidMonth, c.PaidDay) : 0);
        m.Calculate();
        EXPECT_EQ(V(m.Fp), c.Fp);
        EXPECT_GT(V(m.Fgsp), Pln(0));
    }

    // the salary's switch still turns it off for the exemptions the payroll does not know
    FSalary->PaysFp.SetValue(false);
    TEmployeeContributionMonth& m = MonthOf(2024, 8);
    m.GrossAmount.SetValue(Pln(9000));
    m.Calculate();
    EXPECT_EQ(V(m.Fp), Pln(0));
}

TEST_F(SalaryMonth, CivilContractRules)
{
    FSalary->EmploymentType.SetValue(TSalary::etCivilContract);
    FSalary->SetCivilContractDefaults();
    TEmployeeContributionMonth& m = MonthOf(2024, 4);
    m.GrossAmount.SetValue(Pln(30000));
    m.Calculate();
    // the monthly sickness base stops at 19,560 (social insurance system act art. 20(3))
    EXPECT_EQ(V(m.Sickness), Pln(479.22));
    // 20 % of 30,000 less 2,928 + 450 + 479.22
    EXPECT_EQ(V(m.Costs), Pln(5228.56));

    FSalary->SkipTax.SetValue(true);
    m.Calculate();
    EXPECT_GT(V(m.TaxAmount), Pln(0));
    EXPECT_EQ(V(m.TaxDue), Pln(0));
}

TEST_F(SalaryMonth, ExemptionAndNoCosts)
{
    FSalary->TaxExempted.SetValue(true);
    FSalary->MidClass.SetValue(true);
    TEmployeeContributionMonth& m = MonthOf(2022, 3);
    m.GrossAmount.SetValue(Pln(7000));
    m.Calculate();
    EXPECT_EQ(V(m.RetirementEmployee), Pln(683.20));
    for (const auto* p :
         {&m.Costs, &m.TaxAmount, &m.TaxReductionAmount, &m.TaxDue, &m.MidClassRelief})
        EXPECT_EQ(p->GetValue(), Currency());
    EXPECT_GT(V(m.HealthNonDeductible), Pln(0));

    FSalary->TaxExempted.SetValue(false);
    FSalary->CostsMode.SetValue(TSalary::cmNone);
    m.Calculate();
    EXPECT_EQ(V(m.Costs), Pln(0));
}

} // namespace

// The month's totals over the employees add up as amounts do: a total past the reach is refused,
// never shown as a figure of the other sign.
TEST(PayrollTotals, PastTheReachAreRefused)
{
    struct Case
    {
        const char* Name;
        std::int64_t Gross[2]; // ten-thousandths, one salary each
        std::optional<std::int64_t> Total;
    };
    const Case cases[] = {
        {"two of 500 000 000 000 000 zł", {5000000000000000000, 5000000000000000000}, std::nullopt},
        {"two of −500 000 000 000 000 zł",
         {-5000000000000000000, -5000000000000000000},
         std::nullopt},
        {"the top and a grosz", {std::numeric_limits<std::int64_t>::max(), 100}, std::nullopt},
        {"900 000 000 000 000 zł in two",
         {4000000000000000000, 5000000000000000000},
         9000000000000000000},
        {"the top and its opposite",
         {std::numeric_limits<std::int64_t>::max(), -std::numeric_limits<std::int64_t>::max()},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TPayroll payroll;
        for (const std::int64_t gross : c.Gross) {
            auto* employee =
                static_cast<TEmployee*>(payroll.Employees->AddItem(std::make_unique<TEmployee>()));
            auto* year = static_cast<TEmployeeContributionYear*>(
                employee->Salary->Years->AddItem(std::make_unique<TEmployeeContributionYear>()));
            year->Year.SetValue(2024);
            TEmployeeContributionMonth& month = *FindMonthItem(*year->Months, 5);
            month.GrossAmount.SetValue(Currency::FromRaw(gross));
            month.RetirementEmployer.SetValue(Currency::FromRaw(gross));
        }
        for (const auto total :
             {&TPayroll::GetMonthSalariesTotal, &TPayroll::GetMonthEmployerContributionsTotal}) {
            try {
                const Currency sum = (payroll.*total)(2024, 5);
                if (!c.Total) {
                    ADD_FAILURE() << "not refused: " << sum.Raw();
                    continue;
                }
                EXPECT_EQ(sum.Raw(), *c.Total);
            } catch (const ERangeError& e) {
                EXPECT_FALSE(c.Total) << e.what();
                EXPECT_EQ(e.Message().toStdString(), Currency::OutOfRangeMessage().toStdString());
            }
        }
    }
}
