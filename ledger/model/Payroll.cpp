/*
 * Totals one month's pay figures over the employees and makes sure the single payroll object is
 * stored.
 */
#include "Payroll.h"

#include "Salary.h"
#include "StoredSingleton.h"

namespace Lgdataspace {

TPayroll::TPayroll(TBasicDataObject* owner, int linkColumn, bool bare)
    : TBasicDataObject(kClassId, owner, linkColumn)
{
    // The id is fixed because there is one payroll; EnsurePayrollStored relies on it being set
    // here.
    SetId(1);
    if (!bare)
        Employees = &Attach(std::make_unique<TEmployeesList>(this, 930));
}

template <typename F>
Currency TPayroll::SumMonths(std::uint16_t year, std::uint16_t month, F f) const
{
    Currency total;
    // A bare payroll has no employee list and totals 0.
    if (!Employees)
        return total;
    for (int i = 0; i < Employees->GetCount(); ++i) {
        const TSalary* salary = Employees->GetItem(i)->Salary;
        // An employee with no salary, no such year or no such month adds nothing, so each step
        // down is tested for null.
        const TEmployeeContributionYear* item =
            salary && salary->Years ? salary->Years->FindYear(year) : nullptr;
        const TEmployeeContributionMonth* found =
            item && item->Months ? FindMonthItem(*item->Months, month) : nullptr;
        if (found)
            total += f(*found);
    }
    return total;
}

Currency TPayroll::GetMonthSalariesTotal(std::uint16_t year, std::uint16_t month) const
{
    return SumMonths(year, month, [](const auto& m) { return m.GetGrossTotal(); });
}

Currency TPayroll::GetMonthEmployerContributionsTotal(std::uint16_t year, std::uint16_t month) const
{
    return SumMonths(year, month, [](const auto& m) { return m.GetEmployerContributionsTotal(); });
}

void EnsurePayrollStored()
{
    // Bare, since storing the object itself needs no employees list.
    TPayroll payroll(nullptr, 0, true);
    EnsureObjectOneStored(payroll);
}

} // namespace Lgdataspace
