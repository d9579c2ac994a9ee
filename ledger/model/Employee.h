#pragma once

#include "ObjectList.h"
#include "Properties.h"

#include <QString>

namespace Lgdataspace {

class TSalary;

// A person on the company's payroll, owning the salary settings.
class TEmployee : public TBasicDataObject
{
public:
    static constexpr std::uint16_t kClassId = 44;
    explicit TEmployee(TBasicDataObject* owner = nullptr, int linkColumn = 0, bool bare = false);

    TVarcharProperty FirstName{this, {}, 912};
    TVarcharProperty LastName{this, {}, 913};
    TVarcharProperty Nip{this, {}, 914};
    TVarcharProperty Pesel{this, {}, 915};
    TDateProperty BirthDate{this, 0.0, 916};
    TVarcharProperty State{this, {}, 917};
    TVarcharProperty Voivodship{this, {}, 918};
    TVarcharProperty County{this, {}, 919};
    TVarcharProperty Commune{this, {}, 920};
    TVarcharProperty Street{this, {}, 921};
    TVarcharProperty House{this, {}, 922};
    TVarcharProperty Flat{this, {}, 923};
    TVarcharProperty City{this, {}, 924};
    TVarcharProperty Zip{this, {}, 925};
    TVarcharProperty Post{this, {}, 926};
    TTextProperty Memo{this, {}, 927};
    TBooleanProperty Archival{this, false, 928};
    TUnsignedIntegerProperty SalaryId{this, 0, 929};
    TUnsignedIntegerProperty PayrollId{this, 0, 930};
    // Null for an employee made without sub-objects.
    TSalary* Salary = nullptr;

    // Street, house/flat, postal code and city on one line.
    virtual QString GetAddressText() const;
    // Last name first.
    virtual QString GetFullName() const;
};

class TEmployeesList : public TItemsListBase<TEmployee, 44, 43>
{
public:
    using TItemsListBase::TItemsListBase;
};

} // namespace Lgdataspace
