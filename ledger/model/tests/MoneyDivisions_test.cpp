// Every division and percentage of an amount in the ledger's figures, at a half grosz or just
// below one: each is computed in exact decimal and rounded once to the grosz, halves away from
// zero, where a double (552,825 held as 552,8249…) or a rounding to four decimals first would
// move the grosz.
#include "Amounts.h"
#include "EmployeeContributionMonth.h"
#include "FixedAsset.h"
#include "HealthContributionRules.h"
#include "LedgerTestSupport.h"
#include "MonthBounds.h"
#include "Payroll.h"
#include "ProportionalTaxSettlement.h"
#include "Salary.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Lgdataspace;

namespace {

Currency Zloty(double value)
{
    return FloatToCurr(value);
}

// The write-off of a month of 2026 for an asset written off linearly from startMonth.
Currency WriteOff(double value, double rate, int startMonth, std::uint32_t month)
{
    TFixedAssetsRecord record;
    auto* asset =
        static_cast<TFixedAsset*>(record.Assets->AddItem(std::make_unique<TFixedAsset>()));
    asset->InitialValue.SetValue(Zloty(value));
    asset->DepreciationRate.SetValue(rate);
    asset->DepreciationStart.SetValue(LastDayOf(2026, startMonth));
    auto* year = static_cast<TDepreciationYear*>(
        asset->Years->AddItem(std::make_unique<TDepreciationYear>()));
    year->Year.SetValue(2026u);
    year->CalculateMonths(false, 0);
    return month == 0 ? year->Months->GetTotal()
                      : year->Months->FindMonth(month)->Amount.GetValue();
}

// June 2026's pay of an employee earning gross.
template <typename Figure> Currency Pay(double gross, Figure figure)
{
    TPayroll payroll;
    auto* employee =
        static_cast<TEmployee*>(payroll.Employees->AddItem(std::make_unique<TEmployee>()));
    auto* year = static_cast<TEmployeeContributionYear*>(
        employee->Salary->Years->AddItem(std::make_unique<TEmployeeContributionYear>()));
    year->Year.SetValue(2026u);
    TEmployeeContributionMonth& june = *FindMonthItem(*year->Months, 6);
    june.GrossAmount.SetValue(Zloty(gross));
    june.Calculate();
    return figure(june);
}

// Half of a purchase's VAT settled: the net's share.
Currency SettledNet(double net, std::int32_t mode, double fraction, double settledTax)
{
    TProportionalTaxSettlement settlement;
    TVatItem& line = *settlement.VatItems.CreateItem();
    line.NetValue.SetValue(Zloty(net));
    line.TaxRate.SetValue(23);
    line.TaxAmount.SetValue(Zloty(23));
    line.GrossValue.SetValue(Zloty(net + 23));
    settlement.VatMode = mode;
    settlement.VatSettledFraction = fraction;
    settlement.VatSettledAmount = Zloty(settledTax);
    return settlement.GetSettledVatNet();
}

struct HalfCase
{
    const char* What;
    std::function<Currency()> Figure;
    double Expected;
};

TEST(MoneyDivisions, AHalfGroszRoundsUpAndLessRoundsDownInEveryDivision)
{
    UseLedgerFactory();
    using M = TEmployeeContributionMonth;
    const HalfCase cases[] = {
        // 33 169,50 × 20 % = 6 633,90 a year; a twelfth is 552,825
        {"month's write-off", [] { return WriteOff(33169.50, 0.20, 1, 1); }, 552.83},
        {"December takes the rest", [] { return WriteOff(33169.50, 0.20, 1, 12); }, 552.77},
        // 1 000,25 × 10 % = 100,025
        {"year's write-off", [] { return WriteOff(1000.25, 0.10, 1, 0); }, 100.03},
        // from April nine twelfths of 6 633,90: 4 975,425, of which December takes the rest
        {"first year's share", [] { return WriteOff(33169.50, 0.20, 4, 0); }, 4975.43},
        {"first year's December", [] { return WriteOff(33169.50, 0.20, 4, 12); }, 552.79},
        // 9,76 % of 5 002,10 is 488,20496: under half a grosz, never 488,2050 first
        {"retirement contribution",
         [] { return Pay(5002.10, [](M& m) { return m.RetirementEmployee.GetValue(); }); }, 488.20},
        // 4,9 % of 10 002,55 is 490,12495
        {"health contribution", [] { return HealthContributionOf(Zloty(10002.55), Pln(0.049)); },
         490.12},
        // half of 100,05, by the fraction and by the VAT amount settled
        {"settled share",
         [] { return SettledNet(100.05, TProportionalTaxSettlement::Proportional, 0.5, 0); },
         50.03},
        {"settled up to an amount",
         [] { return SettledNet(100.05, TProportionalTaxSettlement::UpToAmount, 1, 11.50); },
         50.03},
    };
    for (const HalfCase& c : cases) {
        SCOPED_TRACE(c.What);
        EXPECT_EQ(c.Figure(), Zloty(c.Expected));
    }
}

} // namespace
