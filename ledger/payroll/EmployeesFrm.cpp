#include "EmployeesFrm.h"

#include "Employee.h"
#include "EmployeeForm.h"
#include "Salary.h"
#include "UiServices.h"

#include <QCheckBox>
#include <QLayout>

using namespace Lgdataspace;
using namespace Qt::StringLiterals;

TEmployeesFrame::TEmployeesFrame(UiServices& ui, TEmployeeWnd& employeeWnd, QWidget* parent)
    : TCheckListFrame(ui,
                      {{u"Nazwisko i imię"_s, Qt::AlignLeft, 0.2},
                       {u"Adres"_s, Qt::AlignLeft, 0.3},
                       {u"PESEL"_s, Qt::AlignCenter, 0.125},
                       {u"NIP"_s, Qt::AlignCenter, 0.125},
                       {u"Zatrudnienie"_s, Qt::AlignCenter, 0.2}},
                      parent),
      FEmployeeWnd(employeeWnd)
{
    setObjectName(u"EmployeesFrame"_s);
    CBShowArchival = new QCheckBox(u"Pokaż archiwalne"_s, this);
    CBShowArchival->setObjectName(u"CBShowArchival"_s);
    layout()->addWidget(CBShowArchival);
    connect(CBShowArchival, &QCheckBox::clicked, this, &TEmployeesFrame::CBShowArchivalClick);
}

bool TEmployeesFrame::IsObjectShown(const TBasicDataObject& object) const
{
    const auto* employee = dynamic_cast<const TEmployee*>(&object);
    return employee && (!employee->Archival.GetValue() || !FHideArchival);
}

QStringList TEmployeesFrame::RowTexts(int, const TBasicDataObject& object) const
{
    const auto& employee = static_cast<const TEmployee&>(object);
    const std::uint32_t type = employee.Salary ? employee.Salary->EmploymentType.GetValue() : 0;
    return {employee.GetFullName(), employee.GetAddressText(), employee.Pesel.GetValue(),
            employee.Nip.GetValue(),
            type == TSalary::etEmploymentContract ? u"umowa o pracę"_s
            : type == TSalary::etCivilContract    ? u"umowa cywilnoprawna"_s
                                                  : QString()};
}

std::unique_ptr<TBasicDataObject> TEmployeesFrame::CreateObject() const
{
    return std::make_unique<TEmployee>();
}

bool TEmployeesFrame::EditNew(TBasicDataObject& object)
{
    FEmployeeWnd.Object = &object;
    FEmployeeWnd.BeginEdit(true);
    const TDynamicPopupScope popup(FEmployeeWnd, window());
    const bool saved = Ui().RunModal(FEmployeeWnd) == QDialog::Accepted;
    if (saved)
        UncheckAll();
    return saved;
}

void TEmployeesFrame::EditItem(int row)
{
    auto* employee = static_cast<TEmployee*>(ObjectAt(row));
    if (!employee)
        return;
    const bool archival = employee->Archival.GetValue();
    FEmployeeWnd.Object = employee;
    FEmployeeWnd.BeginEdit(true);
    const TDynamicPopupScope popup(FEmployeeWnd, window());
    if (Ui().RunModal(FEmployeeWnd) != QDialog::Accepted)
        return;
    if (archival != employee->Archival.GetValue() && FHideArchival)
        RefreshList();
    else
        FillRow(row);
}

void TEmployeesFrame::CBShowArchivalClick()
{
    FHideArchival = !CBShowArchival->isChecked();
    RefreshList();
}
