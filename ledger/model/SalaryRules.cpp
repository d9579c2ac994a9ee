#include "SalaryRules.h"

#include "Amounts.h"
#include "PeriodTables.h"

#include <cmath>

namespace Lgdataspace {

namespace {

struct PayrollPeriodRow
{
    std::uint32_t From; // period of the payout
    Currency StandardCosts;
    Currency ElevatedCosts;
    Currency MonthlyTaxReduction;
    double HealthDeductibleRate;
    double HealthRate;
    double ScaleRate;
    Currency ScaleThreshold;
    bool FlatHealthRules;
    bool MiddleClassRelief;
    bool SplitTaxReduction;
};

// Costs and reducing amounts: PIT act art. 22(2) and art. 32(3); health: act on health care
// benefits art. 79, 9 % of which 7.75 % deductible until 2021 (PIT act art. 27b), each rounded
// to the grosz on its own. October 2019: Dz.U. 2019 poz. 1835; 2022: Dz.U. 2021 poz. 2105;
// payouts from 1 July 2022: Dz.U. 2022 poz. 1265; shares of the reducing amount from 2023
// (art. 32(3)(2)-(3)).
constexpr PayrollPeriodRow kPayrollPeriods[] = {
    {0, Pln(111.25), Pln(139.06), Pln(46.33), 0.0775, 0.09, 0.18, Pln(0), false, false, false},
    {PeriodStart(2019, 10), Pln(250), Pln(300), Pln(43.76), 0.0775, 0.09, 0.17, Pln(0), false,
     false, false},
    {PeriodStart(2022, 1), Pln(250), Pln(300), Pln(425), 0, 0.09, 0.17, Pln(120000), true, true,
     false},
    {PeriodStart(2022, 7), Pln(250), Pln(300), Pln(300), 0, 0.09, 0.12, Pln(120000), true, false,
     false},
    {PeriodStart(2023, 1), Pln(250), Pln(300), Pln(300), 0, 0.09, 0.12, Pln(120000), true, false,
     true},
};

constexpr double kTopRate = 0.32;

struct ContributionRates
{
    double RetirementEmployee;
    double RetirementEmployer;
    double DisabilityEmployee;
    double DisabilityEmployer;
    double Sickness;
    double Fp;
    double Fgsp;
};

// Social insurance system act art. 22(1); FP and FGŚP rates of the budget acts: unchanged in
// every year the payroll computes.
constexpr ContributionRates kContributionRates{0.0976, 0.0976, 0.015, 0.065, 0.0245, 0.0245, 0.001};

struct YearAmountRow
{
    std::uint32_t From;
    Currency Amount;
};

// 30 times the forecast average monthly pay of the year (social insurance system act
// art. 19(1), announced each year by the minister for social security: 5,922; 6,935; 7,824;
// 8,673; 9,420).
constexpr YearAmountRow kRetirementBaseCap[] = {
    {PeriodStart(2022), Pln(177660)}, {PeriodStart(2023), Pln(208050)},
    {PeriodStart(2024), Pln(234720)}, {PeriodStart(2025), Pln(260190)},
    {PeriodStart(2026), Pln(282600)},
};

// 250 % of the forecast average monthly pay (social insurance system act art. 20(3)).
constexpr YearAmountRow kSicknessBaseCap[] = {
    {PeriodStart(2022), Pln(14805)}, {PeriodStart(2023), Pln(17337.50)},
    {PeriodStart(2024), Pln(19560)}, {PeriodStart(2025), Pln(21682.50)},
    {PeriodStart(2026), Pln(23550)},
};

struct MinimumWageRow
{
    std::uint32_t From;
    Currency Amount;
};

// The minimum wage (act on the minimum wage art. 2, the Council of Ministers' regulation of each
// year; from July in 2023 and 2024). A later year keeps the last known amount until its row is
// added.
constexpr MinimumWageRow kMinimumWage[] = {
    {PeriodStart(2010), Pln(1317)},    {PeriodStart(2011), Pln(1386)},
    {PeriodStart(2012), Pln(1500)},    {PeriodStart(2013), Pln(1600)},
    {PeriodStart(2014), Pln(1680)},    {PeriodStart(2015), Pln(1750)},
    {PeriodStart(2016), Pln(1850)},    {PeriodStart(2017), Pln(2000)},
    {PeriodStart(2018), Pln(2100)},    {PeriodStart(2019), Pln(2250)},
    {PeriodStart(2020), Pln(2600)},    {PeriodStart(2021), Pln(2800)},
    {PeriodStart(2022), Pln(3010)},    {PeriodStart(2023), Pln(3490)},
    {PeriodStart(2023, 7), Pln(3600)}, {PeriodStart(2024), Pln(4242)},
    {PeriodStart(2024, 7), Pln(4300)}, {PeriodStart(2025), Pln(4666)},
    {PeriodStart(2026), Pln(4806)},
};

void Apply(const PayrollPeriodRow& row, TSalaryParameters& p)
{
    p.RetirementEmployeeRate = kContributionRates.RetirementEmployee;
    p.RetirementEmployerRate = kContributionRates.RetirementEmployer;
    p.DisabilityEmployeeRate = kContributionRates.DisabilityEmployee;
    p.DisabilityEmployerRate = kContributionRates.DisabilityEmployer;
    p.SicknessRate = kContributionRates.Sickness;
    p.FpRate = kContributionRates.Fp;
    p.FgspRate = kContributionRates.Fgsp;
    p.StandardCosts = row.StandardCosts;
    p.ElevatedCosts = row.ElevatedCosts;
    p.MonthlyTaxReduction = row.MonthlyTaxReduction;
    p.HealthDeductibleRate = row.HealthDeductibleRate;
    p.HealthRate = row.HealthRate;
    p.ScaleRate = row.ScaleRate;
    p.ScaleThreshold = row.ScaleThreshold;
    p.TopRate = kTopRate;
    p.FlatHealthRules = row.FlatHealthRules;
    p.MiddleClassRelief = row.MiddleClassRelief;
    p.SplitTaxReduction = row.SplitTaxReduction;
}

Currency YearAmount(std::span<const YearAmountRow> rows, std::uint32_t year)
{
    const YearAmountRow* row = RowOfYear(rows, year);
    return row ? row->Amount : Currency();
}

} // namespace

void InitSalaryParameters(TSalaryParameters& p)
{
    // The tax of a salary is that of the month it is paid in (PIT act art. 11(1), art. 31).
    if (p.PaidDate != 0) {
        const DateParts paid = DecodeDate(p.PaidDate);
        p.TaxYear = std::uint16_t(paid.Year);
        p.TaxMonth = std::uint16_t(paid.Month);
    } else {
        p.TaxYear = p.Year;
        p.TaxMonth = p.Month;
    }
    const std::uint32_t period = PeriodStart(p.TaxYear, p.TaxMonth);
    Apply(*RowInForce<PayrollPeriodRow>(kPayrollPeriods, period), p);
    const auto* wage = RowInForce<MinimumWageRow>(kMinimumWage, period);
    p.MinimumWage = wage ? wage->Amount : Currency();
}

TSalaryParameters Rules2021Parameters()
{
    TSalaryParameters p;
    p.Year = p.TaxYear = 2021;
    p.Month = p.TaxMonth = 12;
    Apply(*RowInForce<PayrollPeriodRow>(kPayrollPeriods, PeriodStart(2021, 12)), p);
    return p;
}

bool IsScaleRate(double rate)
{
    for (const auto& row : kPayrollPeriods)
        if (std::fabs(row.ScaleRate - rate) < 1e-9)
            return true;
    return false;
}

Currency RetirementBaseCap(std::uint32_t year)
{
    return YearAmount(kRetirementBaseCap, year);
}

Currency SicknessBaseCap(std::uint32_t year)
{
    return YearAmount(kSicknessBaseCap, year);
}

} // namespace Lgdataspace
