#pragma once

#include "Employee.h"

#include "Currency.h"

namespace Lgdataspace {

// The company's one payroll, object 1 of its class.
class TPayroll : public TBasicDataObject
{
public:
    static constexpr std::uint16_t kClassId = 48;
    explicit TPayroll(TBasicDataObject* owner = nullptr, int linkColumn = 0, bool bare = false);

    TEmployeesList* Employees = nullptr;

    // Over every employee, archival ones included.
    virtual Currency GetMonthSalariesTotal(std::uint16_t year, std::uint16_t month) const;
    virtual Currency GetMonthEmployerContributionsTotal(std::uint16_t year,
                                                        std::uint16_t month) const;

private:
    template <typename F> Currency SumMonths(std::uint16_t year, std::uint16_t month, F f) const;
};

// Inserts the empty payroll, object 1, when the database has none yet. Raises what the
// database client raises.
void EnsurePayrollStored();

} // namespace Lgdataspace
