#pragma once

#include "Currency.h"
#include "DateTime.h"

#include <cstdint>

// The payroll's statutory figures of each period: contribution rates, tax-deductible costs,
// the monthly tax-reducing amount, health rates, the advance's scale and the yearly caps of
// the contribution bases.
namespace Lgdataspace {

struct TSalaryParameters
{
    std::uint32_t ContractKind = 0; // 0 employment contract, 1 civil-law contract
    std::uint16_t Year = 0;
    std::uint16_t Month = 0;
    TDateTime PaidDate = 0;
    double RetirementEmployeeRate = 0;
    double RetirementEmployerRate = 0;
    double DisabilityEmployeeRate = 0;
    double DisabilityEmployerRate = 0;
    double SicknessRate = 0;
    double FpRate = 0;
    double FgspRate = 0;
    Currency StandardCosts;
    Currency ElevatedCosts;
    Currency MonthlyTaxReduction;
    // The part of the health contribution deductible from the tax (until 2021) and the whole
    // contribution; each is its own amount in grosze.
    double HealthDeductibleRate = 0;
    double HealthRate = 0;
    // The minimum wage in force in the tax period: the Labour Fund is due only on pay of at
    // least that much (0: not known, always due).
    Currency MinimumWage;
    // The tax period: the payout's year and month, or the record's without a payout date.
    std::uint16_t TaxYear = 0;
    std::uint16_t TaxMonth = 0;
    // The lower rate of the scale, the yearly threshold above which the top rate applies
    // (0: the advance knows no threshold) and the top rate.
    double ScaleRate = 0;
    Currency ScaleThreshold;
    double TopRate = 0;
    // The rules of the health contribution without deduction, from 2022.
    bool FlatHealthRules = false;
    // The 2022 relief for middle incomes.
    bool MiddleClassRelief = false;
    // The tax-reducing amount may be shared between up to three payers.
    bool SplitTaxReduction = false;
};

// Fills the rates and amounts of a record whose Year, Month and PaidDate are set.
void InitSalaryParameters(TSalaryParameters& parameters);
// The parameters of the 2021 rules, against which the health contribution is limited.
TSalaryParameters Rules2021Parameters();
// True for a rate the scale has had (a payroll advance at the scale follows the period's).
bool IsScaleRate(double rate);
// The yearly cap of the retirement and disability bases (30 times the forecast average pay);
// none (0) for a year without a notice in the table.
Currency RetirementBaseCap(std::uint32_t year);
// The monthly cap of the sickness base of a civil-law contract; none (0) outside the table.
Currency SicknessBaseCap(std::uint32_t year);

} // namespace Lgdataspace
