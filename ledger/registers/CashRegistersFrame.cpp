/*
 * Lists registers with a check box, a name and a year, so that a caller can take the ids of the
 * checked ones. SetList supplies the registers, FillItem writes a row's texts, CheckYear presets
 * the checks for one year and CheckedIds reads the result. Nothing is edited here, so StoreItem
 * accepts any row.
 */
#include "CashRegistersFrame.h"

#include "CashRegister.h"
#include "SmartListModel.h"
#include "SmartListView.h"

#include <QPushButton>
#include <QToolButton>

using namespace Qt::StringLiterals;
using namespace Lgdataspace;

namespace {

// Null when the row carries no object or one that is not a register; callers must test it.
const TCashRegister* RegisterOf(const TSmartListItem& row)
{
    return dynamic_cast<const TCashRegister*>(TObjectsFrame::ObjectOf(row));
}

} // namespace

TCashRegistersFrame::TCashRegistersFrame(UiServices& ui, QWidget* parent)
    : TObjectsCheckFrame(ui, parent)
{
    setObjectName(u"RegistersFrame"_s);
    for (QWidget* button : std::initializer_list<QWidget*>{BAdd, SBPick, BUp, BDown, BDelete})
        button->setVisible(false);
    SetupColumns();
}

void TCashRegistersFrame::resizeEvent(QResizeEvent* event)
{
    TObjectsCheckFrame::resizeEvent(event);
    // The list covers the whole frame, as the buttons are hidden. Column widths are applied last
    // because they are shares of the new size.
    ListView->setGeometry(rect());
    ApplyColumnWidths();
}

void TCashRegistersFrame::SetupColumns()
{
    SmartListModel& columns = ListView->Columns();
    // Columns that already exist are kept, so a second call does not add them twice.
    if (columns.ColumnCount() > 0)
        return;
    TSmartListColumn& check = columns.AddColumn();
    ListView->SetDataType(check, dtCheck);
    TSmartListColumn& name = columns.AddColumn();
    name.SetCaption(u"Nazwa"_s);
    name.SetEditable(false);
    TSmartListColumn& year = columns.AddColumn();
    year.SetCaption(u"Rok"_s);
    year.SetEditable(false);
    year.SetAlignment(Qt::AlignCenter);
    ColumnWidths = {0.1, 0.6, 0.3};
}

// A null list is passed on as null, while a list of another type is ignored and the present rows
// stay.
void TCashRegistersFrame::SetList(TBasicObjectList* list)
{
    auto* registers = dynamic_cast<TCashRegistersList*>(list);
    if (list && !registers)
        return;
    SetObjects(registers);
}

void TCashRegistersFrame::FillItem(TSmartListItem& row)
{
    if (const TCashRegister* record = RegisterOf(row)) {
        // Column 0 is the check box, so the texts start at 1.
        row.SetValues(1, record->Name.GetValue());
        row.SetValues(2, QString::number(record->Year.GetValue()));
    }
}

bool TCashRegistersFrame::StoreItem(TSmartListItem&, bool)
{
    return true;
}

// With rows of 2025, 2026 and 2026, CheckYear(2026) checks the last two and selects the second
// row. When no row matches, all checks are cleared and the selection stays where it was.
void TCashRegistersFrame::CheckYear(int year)
{
    SmartListModel& rows = ListView->Items();
    TSmartListItem* first = nullptr;
    for (int i = 0; i < rows.Count(); ++i) {
        const TCashRegister* record = RegisterOf(rows.Items(i));
        const bool check = record && record->Year.GetValue() == year;
        rows.Items(i).SetChecked(check);
        if (check && !first)
            first = &rows.Items(i);
    }
    if (first)
        SelectItem(*first);
    UpdateButtons();
}

std::vector<std::uint32_t> TCashRegistersFrame::CheckedIds() const
{
    std::vector<std::uint32_t> ids;
    for (int i = 0; i < GetCheckedCount(); ++i)
        if (const TBasicDataObject* record = GetCheckedObject(i))
            ids.push_back(record->Id());
    return ids;
}
