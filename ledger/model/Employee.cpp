/*
 * Creates an employee with its salary settings and formats the address and name, leaving out empty
 * parts so that no stray separators appear.
 */
#include "Employee.h"

#include "Salary.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace Lgdataspace {

TEmployee::TEmployee(TBasicDataObject* owner, int linkColumn, bool bare)
    : TBasicDataObject(kClassId, owner, linkColumn)
{
    if (!bare)
        Salary = &Attach(std::make_unique<TSalary>(this, 929));
}

QString TEmployee::GetAddressText() const
{
    QStringList parts;
    if (!Street.IsEmpty())
        parts << Street.GetValue();
    // House 5 with flat 2 gives "5/2," and without a flat "5,"; a flat without a house is left
    // out.
    if (!House.IsEmpty())
        parts << (Flat.IsEmpty() ? House.GetValue() + u","_s
                                 : House.GetValue() + u"/"_s + Flat.GetValue() + u","_s);
    if (!Zip.IsEmpty())
        parts << Zip.GetValue();
    if (!City.IsEmpty())
        parts << City.GetValue();
    return parts.join(u' ');
}

QString TEmployee::GetFullName() const
{
    // The space is added only when both names are present.
    if (LastName.IsEmpty())
        return FirstName.GetValue();
    if (FirstName.IsEmpty())
        return LastName.GetValue();
    return LastName.GetValue() + u' ' + FirstName.GetValue();
}

} // namespace Lgdataspace
