#pragma once

#include "Currency.h"
#include "IncidentalSalaryItem.h"
#include "ObjectList.h"
#include "Properties.h"

#include <cstdint>

namespace Lgdataspace {

class TEmployee;
class TEmployeeContributionYear;
class TSalary;

// One month of an employee's payroll record: the gross amounts entered, the further items and
// what Calculate derives from them.
class TEmployeeContributionMonth : public TBasicDataObject
{
public:
    static constexpr std::uint16_t kClassId = 46;
    explicit TEmployeeContributionMonth(TBasicDataObject* owner = nullptr, int linkColumn = 0,
                                        bool bare = false);

    TUnsignedIntegerProperty Month{this, 0, 972};
    TCurrencyProperty GrossAmount{this, {}, 973};
    TCurrencyProperty GrossDeductions{this, {}, 974};
    TCurrencyProperty Costs{this, {}, 975};
    TCurrencyProperty RetirementEmployee{this, {}, 976};
    TCurrencyProperty RetirementEmployer{this, {}, 977};
    TCurrencyProperty DisabilityEmployee{this, {}, 978};
    TCurrencyProperty DisabilityEmployer{this, {}, 979};
    TCurrencyProperty Accidental{this, {}, 980};
    TCurrencyProperty Sickness{this, {}, 981};
    TCurrencyProperty Fgsp{this, {}, 982};
    TCurrencyProperty Fp{this, {}, 983};
    TCurrencyProperty HealthDeductible{this, {}, 984};
    TCurrencyProperty HealthNonDeductible{this, {}, 985};
    TCurrencyProperty TaxReductionAmount{this, {}, 986};
    TCurrencyProperty TaxAmount{this, {}, 987};
    TCurrencyProperty TaxDue{this, {}, 988};
    TDateProperty TaxPaymentDate{this, 0.0, 989};
    TUnsignedIntegerProperty YearId{this, 0, 990};
    TBooleanProperty TaxExempted{this, false, 991, "LG620VAR19"};
    TCurrencyProperty MidClassRelief{this, {}, 992, "LG800VAR22"};
    TDateProperty PaidDate{this, 0.0, 993, "LG830VAR22"};
    TBooleanProperty SkipTax{this, false, 994, "LG830VAR22"};
    TIncidentalSalaryItemsList* Items = nullptr;

    virtual Currency GetEmployeeContributionsTotal() const;
    virtual Currency GetEmployerContributionsTotal() const;
    virtual Currency GetEmployerGrossCost() const;
    // The month's gross revenue the income is computed from: the base pay after its deductions
    // and the taxed incidental items.
    virtual Currency GetGrossRevenue() const;
    virtual Currency GetIncome() const;
    virtual Currency GetCumulativeIncome() const;
    virtual Currency GetTaxBase() const;
    virtual Currency GetSocialBase() const;
    virtual Currency GetHealthBase() const;
    virtual Currency GetNetAmount() const;
    // Null when the month is not in a year of a salary.
    virtual TEmployeeContributionYear* GetYear() const;
    virtual TSalary* GetSalary() const;
    virtual TEmployee* GetEmployee() const;
    virtual Currency GetBaseGross() const;
    virtual Currency GetGrossTotal() const;
    // Computes costs, contributions, relief, tax and health from the salary settings and the
    // rules of the payout's period. Does nothing for a month outside a salary's year.
    virtual void Calculate();

private:
    Currency ItemSum(Currency (TIncidentalSalaryItemsList::*sum)() const) const;
    // The earlier active months of the same contribution year.
    template <typename F> void ForEarlierMonths(F f) const;
};

class TEmployeeContributionMonthsList : public TItemsListBase<TEmployeeContributionMonth, 46, 41>
{
public:
    explicit TEmployeeContributionMonthsList(TBasicDataObject* owner = nullptr, int linkColumn = 0);
    // Drops the months (stored ones are marked deleted) and adds months 1 to 12 at zero.
    virtual void ResetMonths();
};

TEmployeeContributionMonth* FindMonthItem(const TEmployeeContributionMonthsList& list,
                                          std::uint32_t month);

} // namespace Lgdataspace
