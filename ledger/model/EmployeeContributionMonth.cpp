/*
 * Derives a payroll month's contributions, costs, tax advance and health contribution from the
 * salary settings, the month's further items and the rules of the payout's period. Calculate
 * stores its results in the month's own properties, and the totals, bases and net amount are then
 * computed from those stored values. The month reaches its year, salary and employee by climbing
 * its owners. The yearly cap and the tax threshold depend on earlier months in the same list, so
 * months must be calculated in ascending order, and a change in one calls for recalculating the
 * later ones.
 */
#include "EmployeeContributionMonth.h"

#include "Amounts.h"
#include "Employee.h"
#include "IncomeTaxRules.h"
#include "Salary.h"
#include "SalaryRules.h"

#include <algorithm>

namespace Lgdataspace {

namespace {

// A contribution, a cost or a tax: the rate as an amount, the product, then cents.
Currency Contribution(Currency base, double rate)
{
    return ShareOf(base, rate);
}

// The payout date decides the tax year: December 2022 paid in January 2023 belongs to 2023. A date
// of zero means none is set, and the record's year is used.
std::uint32_t TaxYearOf(const TEmployeeContributionMonth& month, std::uint32_t recordYear)
{
    const double paid = month.PaidDate.GetValue();
    return paid != 0 ? std::uint32_t(DecodeDate(paid).Year) : recordYear;
}

} // namespace

TEmployeeContributionMonth::TEmployeeContributionMonth(TBasicDataObject* owner, int linkColumn,
                                                       bool bare)
    : TBasicDataObject(kClassId, owner, linkColumn)
{
    if (!bare)
        Items = &Attach(std::make_unique<TIncidentalSalaryItemsList>(this, 1058));
}

// The caller picks the sum by member pointer; a bare month has no Items and counts as zero.
Currency TEmployeeContributionMonth::ItemSum(Currency (TIncidentalSalaryItemsList::*sum)()
                                                 const) const
{
    return Items ? (this->Items->*sum)() : Currency();
}

// Goes by month number, not by position in the list. Deleted months are skipped because they stay
// in the list after a reset, and a month outside a months list has no earlier ones.
template <typename F> void TEmployeeContributionMonth::ForEarlierMonths(F f) const
{
    const TBasicDataObject* list = Owner();
    const auto* months =
        list ? dynamic_cast<const TEmployeeContributionMonthsList*>(list) : nullptr;
    if (!months)
        return;
    for (int i = 0; i < months->GetCount(); ++i) {
        const TEmployeeContributionMonth* month = months->GetItem(i);
        if (month != this && !month->Deleted() && month->Month.GetValue() < Month.GetValue())
            f(*month);
    }
}

Currency TEmployeeContributionMonth::GetEmployeeContributionsTotal() const
{
    return RetirementEmployee.GetValue() + DisabilityEmployee.GetValue() + Sickness.GetValue() +
           HealthDeductible.GetValue() + HealthNonDeductible.GetValue();
}

Currency TEmployeeContributionMonth::GetEmployerContributionsTotal() const
{
    return RetirementEmployer.GetValue() + DisabilityEmployer.GetValue() + Accidental.GetValue() +
           Fp.GetValue() + Fgsp.GetValue();
}

Currency TEmployeeContributionMonth::GetEmployerGrossCost() const
{
    return ItemSum(&TIncidentalSalaryItemsList::SumAllItems) + GetEmployerContributionsTotal() +
           GetBaseGross();
}

Currency TEmployeeContributionMonth::GetGrossRevenue() const
{
    return ItemSum(&TIncidentalSalaryItemsList::SumTaxItems) + GetBaseGross();
}

Currency TEmployeeContributionMonth::GetIncome() const
{
    Currency income = GetGrossRevenue();
    // An exempted month keeps its full revenue as income, whatever Costs holds.
    if (!TaxExempted.GetValue())
        income -= Costs.GetValue();
    return MaxZero(income);
}

Currency TEmployeeContributionMonth::GetCumulativeIncome() const
{
    Currency total = GetIncome();
    // Each month's income is already floored at zero, so a month whose costs exceed its revenue
    // does not lower the total.
    ForEarlierMonths([&](const TEmployeeContributionMonth& m) { total += m.GetIncome(); });
    return total;
}

// Reads the stored costs, contributions and relief, so Calculate must set those before it calls
// this.
Currency TEmployeeContributionMonth::GetTaxBase() const
{
    if (TaxExempted.GetValue())
        return {};
    const Currency base = GetIncome() - RetirementEmployee.GetValue() -
                          DisabilityEmployee.GetValue() - Sickness.GetValue() -
                          MidClassRelief.GetValue();
    return MaxZero(RoundToZloty(base));
}

Currency TEmployeeContributionMonth::GetSocialBase() const
{
    return ItemSum(&TIncidentalSalaryItemsList::SumRetirementItems) + GetBaseGross();
}

// Costs are not subtracted here, unlike in the tax base; only the employee's social contributions
// reduce the health base.
Currency TEmployeeContributionMonth::GetHealthBase() const
{
    return MaxZero(ItemSum(&TIncidentalSalaryItemsList::SumHealthItems) + GetBaseGross() -
                   RetirementEmployee.GetValue() - DisabilityEmployee.GetValue() -
                   Sickness.GetValue());
}

Currency TEmployeeContributionMonth::GetNetAmount() const
{
    return MaxZero(ItemSum(&TIncidentalSalaryItemsList::SumAllItems) + GetBaseGross() -
                   GetEmployeeContributionsTotal() - TaxDue.GetValue());
}

// The direct owner is the months list and its owner is the year. A dynamic_cast of null gives
// null, so a detached list is handled too.
TEmployeeContributionYear* TEmployeeContributionMonth::GetYear() const
{
    return Owner() ? dynamic_cast<TEmployeeContributionYear*>(Owner()->Owner()) : nullptr;
}

// Climbs two more levels, from the year through the years list to the salary.
TSalary* TEmployeeContributionMonth::GetSalary() const
{
    const TEmployeeContributionYear* year = GetYear();
    return year && year->Owner() ? dynamic_cast<TSalary*>(year->Owner()->Owner()) : nullptr;
}

TEmployee* TEmployeeContributionMonth::GetEmployee() const
{
    const TSalary* salary = GetSalary();
    return salary ? dynamic_cast<TEmployee*>(salary->Owner()) : nullptr;
}

Currency TEmployeeContributionMonth::GetBaseGross() const
{
    return GrossAmount.GetValue() - GrossDeductions.GetValue();
}

Currency TEmployeeContributionMonth::GetGrossTotal() const
{
    return ItemSum(&TIncidentalSalaryItemsList::SumAllItems) + GetBaseGross();
}

// The steps build on one another: contributions feed the costs, those and the relief feed the tax
// base, and the tax limits the health contribution. On the early return the stored values stay as
// they were.
void TEmployeeContributionMonth::Calculate()
{
    const TEmployeeContributionYear* year = GetYear();
    const TSalary* salary = GetSalary();
    if (!year || !salary)
        return;
    const std::uint32_t recordYear = year->Year.GetValue();
    const bool employment = salary->EmploymentType.GetValue() == TSalary::etEmploymentContract;
    const bool civil = salary->EmploymentType.GetValue() == TSalary::etCivilContract;

    TSalaryParameters p;
    p.ContractKind = civil ? 1 : 0;
    p.Year = std::uint16_t(recordYear);
    p.Month = std::uint16_t(Month.GetValue());
    p.PaidDate = PaidDate.GetValue();
    InitSalaryParameters(p);
    // Selects between the two health and tax settlements below; the older one ends with its own
    // return.
    const bool from2022 = p.FlatHealthRules;

    // Under the older rules the flag stays false for now, so that GetTaxBase yields a real advance
    // to limit the health contribution; the salary's setting is stored at the end of that branch.
    TaxExempted.SetValue(from2022 && salary->TaxExempted.GetValue());
    if (from2022)
        SkipTax.SetValue(salary->SkipTax.GetValue());
    // A zero gross counts as not entered and takes the base salary. This has to come before the
    // gross is read below.
    if (GrossAmount.GetValue() == Currency())
        GrossAmount.SetValue(salary->BaseSalary.GetValue());
    const Currency gross = GetBaseGross();
    using L = TIncidentalSalaryItemsList;

    // Retirement and disability bases stop at the year's cap, reached over the earlier months.
    const Currency cap = RetirementBaseCap(recordYear);
    // With a cap of 200 000 and 195 000 over the earlier months, a month's 10 000 is cut to 5 000;
    // once the cap is used up the base is zero. The items argument must be the same sum that went
    // into base, or the two would not be comparable.
    auto capped = [&](Currency base, Currency (L::*items)() const) {
        // A cap of zero or less means no limit.
        if (cap <= Currency())
            return base;
        Currency earlier;
        ForEarlierMonths([&](const TEmployeeContributionMonth& m) {
            earlier += m.ItemSum(items) + m.GetBaseGross();
        });
        return std::min(base, MaxZero(cap - earlier));
    };

    const bool retirement = salary->PaysRetirement.GetValue();
    const Currency retirementBase =
        capped(ItemSum(&L::SumRetirementItems) + gross, &L::SumRetirementItems);
    RetirementEmployee.SetValue(retirement ? Contribution(retirementBase, p.RetirementEmployeeRate)
                                           : Currency());
    RetirementEmployer.SetValue(retirement ? Contribution(retirementBase, p.RetirementEmployerRate)
                                           : Currency());
    const bool disability = salary->PaysDisability.GetValue();
    const Currency disabilityBase =
        capped(ItemSum(&L::SumDisabilityItems) + gross, &L::SumDisabilityItems);
    DisabilityEmployee.SetValue(disability ? Contribution(disabilityBase, p.DisabilityEmployeeRate)
                                           : Currency());
    DisabilityEmployer.SetValue(disability ? Contribution(disabilityBase, p.DisabilityEmployerRate)
                                           : Currency());
    // The yearly cap does not apply to sickness; civil contracts under the newer rules have a
    // monthly limit instead, and a limit of zero is ignored.
    Currency sicknessBase = ItemSum(&L::SumSicknessItems) + gross;
    if (from2022 && civil) {
        const Currency limit = SicknessBaseCap(recordYear);
        if (limit > Currency() && sicknessBase > limit)
            sicknessBase = limit;
    }
    Sickness.SetValue(salary->PaysSickness.GetValue() ? Contribution(sicknessBase, p.SicknessRate)
                                                      : Currency());
    // The accident rate comes from the salary settings, not from the period's parameters.
    Accidental.SetValue(salary->PaysAccidental.GetValue()
                            ? Contribution(ItemSum(&L::SumAccidentalItems) + gross,
                                           salary->AccidentalRate.GetValue())
                            : Currency());
    // The Labour Fund and FGŚP take the whole month's basis, past the retirement cap too; the
    // Labour Fund only on a month's pay of at least the minimum wage (act on employment promotion
    // art. 104(1); act on the protection of employee claims art. 29(1)).
    const Currency fpBase = ItemSum(&L::SumFpItems) + gross;
    Fp.SetValue(salary->PaysFp.GetValue() && fpBase >= p.MinimumWage
                    ? Contribution(fpBase, p.FpRate)
                    : Currency());
    Fgsp.SetValue(salary->PaysFgsp.GetValue()
                      ? Contribution(ItemSum(&L::SumFgspItems) + gross, p.FgspRate)
                      : Currency());

    // Uses the contributions stored above, so it reflects the capped bases.
    const Currency employeeSocial =
        RetirementEmployee.GetValue() + DisabilityEmployee.GetValue() + Sickness.GetValue();
    const Currency costsBase = MaxZero(ItemSum(&L::SumTaxItems) + gross - employeeSocial);
    const std::uint32_t costsMode = salary->CostsMode.GetValue();
    // An employment contract gets the standard or the commuter's amount whether the mode is fixed
    // or by rate. For other contracts a 20% rate on a base of 4 000 gives 800.
    if (costsMode == TSalary::cmNone)
        Costs.SetValue({});
    else if (employment)
        Costs.SetValue(salary->Commuter.GetValue() ? p.ElevatedCosts : p.StandardCosts);
    else if (costsMode == TSalary::cmFixed)
        Costs.SetValue(p.StandardCosts);
    else if (costsMode == TSalary::cmByRate)
        Costs.SetValue(Contribution(costsBase, salary->CostsRate.GetValue()));

    // Cleared first so that a month which no longer qualifies does not keep the relief of an
    // earlier calculation.
    MidClassRelief.SetValue({});
    if (from2022 && salary->MidClass.GetValue() && p.MiddleClassRelief)
        MidClassRelief.SetValue(
            CalcMonthlyMiddleClassRelief(ItemSum(&L::SumMidClassItems) + gross, 2022, 1));

    // The advance at the scale takes the scale of the payout's period; from 2022 the part of
    // the year's bases above the threshold pays the top rate.
    const bool scale = IsScaleRate(salary->TaxRate.GetValue());
    const double rate = scale ? p.ScaleRate : salary->TaxRate.GetValue();
    // Must follow the costs, contributions and relief, which GetTaxBase reads back from the
    // properties.
    const Currency base = GetTaxBase();
    Currency tax = Contribution(base, rate);
    if (scale && p.ScaleThreshold > Currency()) {
        Currency earlier;
        ForEarlierMonths([&](const TEmployeeContributionMonth& m) {
            // Earlier months paid in another tax year do not use up this year's threshold.
            if (TaxYearOf(m, recordYear) == p.TaxYear)
                earlier += m.GetTaxBase();
        });
        // With a threshold of 120 000, earlier bases of 115 000 and a base of 8 000, 5 000 is
        // taxed at the scale rate and 3 000 at the top rate.
        const Currency lower = std::min(base, MaxZero(p.ScaleThreshold - earlier));
        tax = Contribution(lower, rate) + Contribution(base - lower, p.TopRate);
    }
    TaxAmount.SetValue(tax);

    const bool reduces = salary->TaxReduction.GetValue();
    Currency reduction = reduces ? p.MonthlyTaxReduction : Currency();
    const std::int32_t shares = salary->TaxReductionCount.GetValue();
    // A reduction of 300 shared among 3 payers leaves 100 here.
    if (reduces && p.SplitTaxReduction && shares > 1)
        reduction = ScaledToCents(reduction, 1, shares);
    // The tax stops at zero, but the reduction is stored whole: a tax of 200 with a reduction of
    // 300 gives a TaxAmount of 0 and a TaxReductionAmount of 300.
    TaxAmount.SetValue(MaxZero(TaxAmount.GetValue() - reduction));
    TaxReductionAmount.SetValue(reduction);

    const bool paysHealth = salary->PaysHealth.GetValue();
    if (!from2022) {
        // The contribution and its deductible part are each rounded to the grosz; the rest is
        // their difference. The whole stops at the advance.
        Currency deductible, rest;
        if (paysHealth) {
            const Currency whole = Contribution(GetHealthBase(), p.HealthRate);
            deductible = Contribution(GetHealthBase(), p.HealthDeductibleRate);
            // With a whole of 270, a deductible part of 232.50 and an advance of 250, the rest is
            // 17.50. With an advance of 100 the deductible part drops to 100 and the rest to zero.
            const Currency limit = std::min(whole, TaxAmount.GetValue());
            if (limit < deductible)
                deductible = limit;
            rest = limit - deductible;
        }
        HealthDeductible.SetValue(deductible);
        HealthNonDeductible.SetValue(rest);
        const Currency due = TaxAmount.GetValue() - deductible;
        TaxDue.SetValue(due < Currency() ? Currency() : RoundToZloty(due));
        TaxExempted.SetValue(salary->TaxExempted.GetValue());
        // Clearing comes last because the health amounts above were limited by the tax; they
        // remain stored for an exempted month.
        if (TaxExempted.GetValue()) {
            Costs.SetValue({});
            TaxAmount.SetValue({});
            TaxReductionAmount.SetValue({});
            TaxDue.SetValue({});
        }
        return;
    }

    // The health contribution may not exceed the advance under the rules of 2021.
    const TSalaryParameters rules2021 = Rules2021Parameters();
    Currency comparisonCosts;
    if (employment)
        comparisonCosts =
            salary->Commuter.GetValue() ? rules2021.ElevatedCosts : rules2021.StandardCosts;
    else if (costsMode == TSalary::cmFixed)
        comparisonCosts = rules2021.StandardCosts;
    else
        comparisonCosts = Contribution(costsBase, salary->CostsRate.GetValue());
    // Costs come off and the result is floored before the social contributions are subtracted, so
    // excess costs cannot reduce the base twice.
    Currency comparisonBase = MaxZero(ItemSum(&L::SumTaxItems) + gross - comparisonCosts);
    comparisonBase = MaxZero(RoundToZloty(comparisonBase - employeeSocial));
    Currency comparisonTax =
        Contribution(comparisonBase, scale ? rules2021.ScaleRate : salary->TaxRate.GetValue());
    if (reduces && employment)
        comparisonTax = MaxZero(comparisonTax - rules2021.MonthlyTaxReduction);

    // Under these rules no part of the health contribution lowers the tax, so the whole amount
    // goes to HealthNonDeductible.
    HealthDeductible.SetValue({});
    Currency health;
    if (paysHealth) {
        health = Contribution(GetHealthBase(), p.HealthRate);
        // An exempted or skipped tax does not limit the health contribution, which is then due in
        // full.
        if (comparisonTax < health && !TaxExempted.GetValue() && !SkipTax.GetValue())
            health = comparisonTax;
    }
    HealthNonDeductible.SetValue(health);
    TaxDue.SetValue(RoundToZloty(TaxAmount.GetValue()));
    if (TaxExempted.GetValue()) {
        Costs.SetValue({});
        TaxAmount.SetValue({});
        TaxReductionAmount.SetValue({});
        TaxDue.SetValue({});
        MidClassRelief.SetValue({});
    } else if (SkipTax.GetValue() && civil) {
        TaxDue.SetValue({});
    }
}

TEmployeeContributionMonthsList::TEmployeeContributionMonthsList(TBasicDataObject* owner,
                                                                 int linkColumn)
    : TItemsListBase(owner, linkColumn)
{
    // A new list starts with its twelve months. During construction the call resolves to this
    // class's ResetMonths, not to an override.
    ResetMonths();
}

void TEmployeeContributionMonthsList::ResetMonths()
{
    // Has to precede the loop, or the new months would be marked deleted as well.
    MarkAllDeleted();
    for (std::uint32_t month = 1; month <= 12; ++month) {
        auto* item = static_cast<TEmployeeContributionMonth*>(
            AddItem(std::make_unique<TEmployeeContributionMonth>()));
        item->SetInserted(true);
        item->Month.SetValue(month);
    }
}

// Searches by month number and returns the first match, or null when there is none.
TEmployeeContributionMonth* FindMonthItem(const TEmployeeContributionMonthsList& list,
                                          std::uint32_t month)
{
    for (int i = 0; i < list.GetCount(); ++i)
        if (auto* item = list.GetItem(i); item->Month.GetValue() == month)
            return item;
    return nullptr;
}

} // namespace Lgdataspace
