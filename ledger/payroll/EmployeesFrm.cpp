/*
 * Lists employees with their address, identifiers and type of employment, and opens one for
 * editing in a window shared by all rows. Whether archival employees appear hangs on
 * FHideArchival, which the check box sets and AcceptObject reads. After an edit, either the one
 * row is refilled or the whole list is rebuilt, depending on whether the employee still belongs in
 * it.
 */
#include "EmployeesFrm.h"

#include "Employee.h"
#include "EmployeeForm.h"
#include "RecordLists.h"
#include "Salary.h"
#include "SmartListModel.h"

#include <QCheckBox>
#include <QPushButton>
#include <QToolButton>

using namespace Lgdataspace;
using namespace Qt::StringLiterals;

TEmployeesFrame::TEmployeesFrame(UiServices& ui, TEmployeeWnd& employeeWnd, QWidget* parent)
    : RecordListFrame(ui, Rows::Plain, parent), FEmployeeWnd(employeeWnd)
{
    setObjectName(u"EmployeesFrame"_s);
    BAdd->setText(u"Dodaj..."_s);
    CBShowArchival = new QCheckBox(u"Pokaż archiwalne"_s, this);
    CBShowArchival->setObjectName(u"CBShowArchival"_s);
    connect(CBShowArchival, &QCheckBox::clicked, this, &TEmployeesFrame::CBShowArchivalClick);
    // A virtual call made here reaches this class's own SetupColumns; from the base constructor it
    // would not.
    SetupColumns();
}

void TEmployeesFrame::resizeEvent(QResizeEvent* event)
{
    // The base goes first because the check box is placed from the add button's new geometry. It
    // is centred on the button's height: a button 30 high and a box 20 high put the box 5 lower
    // than the button's top.
    RecordListFrame::resizeEvent(event);
    // Beside the add button, on the button row the base frame lays out.
    const QRect add = BAdd->geometry();
    const QSize hint = CBShowArchival->sizeHint();
    CBShowArchival->setGeometry(add.right() + 12, add.y() + (add.height() - hint.height()) / 2,
                                hint.width(), hint.height());
}

void TEmployeesFrame::SetupColumns()
{
    // There are six widths for five headings, adding up to 1. FillItem writes its texts from index
    // 1, so the order of the headings must match its indexes 1 to 5.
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
    // An employee without a salary gets type 0, which matches neither contract and leaves the
    // employment cell empty.
    const std::uint32_t type = employee->Salary ? employee->Salary->EmploymentType.GetValue() : 0;
    item.SetValues(1, employee->GetFullName());
    item.SetValues(2, employee->GetAddressText());
    item.SetValues(3, employee->Pesel.GetValue());
    item.SetValues(4, employee->Nip.GetValue());
    item.SetValues(5, type == TSalary::etEmploymentContract ? u"umowa o pracę"_s
                      : type == TSalary::etCivilContract    ? u"umowa cywilnoprawna"_s
                                                            : QString());
}

void TEmployeesFrame::SetList(TBasicObjectList* list)
{
    TakeList(list, FEmployees);
}

TBaseForm* TEmployeesFrame::WindowFor(TDataObject& object)
{
    // The window is reused, so the object must be set before BeginEdit, or editing would start on
    // the employee opened earlier.
    FEmployeeWnd.Object = &object;
    FEmployeeWnd.BeginEdit(true);
    return &FEmployeeWnd;
}

void TEmployeesFrame::EditItem(TSmartListItem& item)
{
    auto* employee = dynamic_cast<TEmployee*>(ObjectOf(item));
    if (!employee)
        return;
    // Taken before the window opens, since editing may change the flag on this same object.
    const bool archival = employee->Archival.GetValue();
    if (!OpenObject(*employee))
        return;
    // With archival employees hidden, a changed flag changes who belongs in the list, so it is
    // rebuilt and the item is not touched again. With all of them shown, refilling the row is
    // enough.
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

QString TEmployeesFrame::ObjectCaption(const TDataObject& object) const
{
    const auto* employee = dynamic_cast<const TEmployee*>(&object);
    return employee ? employee->GetFullName() : QString();
}
