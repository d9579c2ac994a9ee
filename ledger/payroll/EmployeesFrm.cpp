#include "EmployeesFrm.h"

#include "BaseForm.h"
#include "Employee.h"
#include "EmployeeForm.h"
#include "RecordLists.h"
#include "Salary.h"
#include "SmartListModel.h"
#include "SmartListView.h"
#include "UiServices.h"

#include <QCheckBox>
#include <QPushButton>
#include <QToolButton>

using namespace Lgdataspace;
using namespace Qt::StringLiterals;

TEmployeesFrame::TEmployeesFrame(UiServices& ui, TEmployeeWnd& employeeWnd, QWidget* parent)
    : TObjectsCheckFrame(ui, parent), FEmployeeWnd(employeeWnd)
{
    setObjectName(u"EmployeesFrame"_s);
    BAdd->setText(u"Dodaj..."_s);
    CBShowArchival = new QCheckBox(u"Pokaż archiwalne"_s, this);
    CBShowArchival->setObjectName(u"CBShowArchival"_s);
    connect(CBShowArchival, &QCheckBox::clicked, this, &TEmployeesFrame::CBShowArchivalClick);
    SetUpRecordList(*this, [this](TSmartListItem& item) { EditItem(item); });
    SetupColumns();
}

void TEmployeesFrame::resizeEvent(QResizeEvent* event)
{
    TObjectsCheckFrame::resizeEvent(event);
    // Beside the add button, on the button row the base frame lays out.
    const QRect add = BAdd->geometry();
    const QSize hint = CBShowArchival->sizeHint();
    CBShowArchival->setGeometry(add.right() + 12, add.y() + (add.height() - hint.height()) / 2,
                                hint.width(), hint.height());
}

void TEmployeesFrame::SetupColumns()
{
    SetUpRecordColumns(*this,
                       {{u"Nazwisko i imię"_s, Qt::AlignLeft},
                        {u"Adres"_s, Qt::AlignLeft},
                        {u"PESEL"_s, Qt::AlignCenter},
                        {u"NIP"_s, Qt::AlignCenter},
                        {u"Zatrudnienie"_s, Qt::AlignCenter}},
                       {0.05, 0.2, 0.3, 0.125, 0.125, 0.2});
}

bool TEmployeesFrame::AcceptObject(TDataObject& object)
{
    const auto* employee = dynamic_cast<const TEmployee*>(&object);
    return employee && (!employee->Archival.GetValue() || !FHideArchival);
}

void TEmployeesFrame::FillItem(TSmartListItem& item)
{
    const auto* employee = dynamic_cast<const TEmployee*>(ObjectOf(item));
    if (!employee)
        return;
    const std::uint32_t type = employee->Salary ? employee->Salary->EmploymentType.GetValue() : 0;
    item.SetValues(1, employee->GetFullName());
    item.SetValues(2, employee->GetAddressText());
    item.SetValues(3, employee->Pesel.GetValue());
    item.SetValues(4, employee->Nip.GetValue());
    item.SetValues(5, type == TSalary::etEmploymentContract ? u"umowa o pracę"_s
                      : type == TSalary::etCivilContract    ? u"umowa cywilnoprawna"_s
                                                            : QString());
}

bool TEmployeesFrame::StoreItem(TSmartListItem&, bool)
{
    return true; // the employees are edited in their window
}

void TEmployeesFrame::SetList(TBasicObjectList* list)
{
    auto* employees = dynamic_cast<TEmployeesList*>(list);
    if (list && !employees)
        return;
    FEmployees = employees;
    SetObjects(employees);
}

bool TEmployeesFrame::ShowEmployee(TDataObject& object)
{
    FEmployeeWnd.Object = &object;
    FEmployeeWnd.BeginEdit(true);
    const TDynamicPopupScope popup(FEmployeeWnd, window());
    return Ui().RunModal(FEmployeeWnd) == QDialog::Accepted;
}

bool TEmployeesFrame::DoEditNew(TDataObject& object)
{
    if (!ShowEmployee(object))
        return false;
    UncheckAll();
    return true;
}

void TEmployeesFrame::EditItem(TSmartListItem& item)
{
    auto* employee = dynamic_cast<TEmployee*>(ObjectOf(item));
    if (!employee)
        return;
    const bool archival = employee->Archival.GetValue();
    if (!ShowEmployee(*employee))
        return;
    if (archival != employee->Archival.GetValue() && FHideArchival)
        RefreshList();
    else
        FillItem(item);
}

void TEmployeesFrame::CBShowArchivalClick()
{
    FHideArchival = !CBShowArchival->isChecked();
    RefreshList();
}
