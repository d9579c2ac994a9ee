/*
 * Shows lump-sum records as check rows and ticks them by year or by record id. SetList admits a
 * list of the right type or none, AcceptObject judges single objects, and FillItem writes the
 * company and year cells. The two ticking methods change rows inside an Updating scope and refresh
 * the buttons after it has ended.
 */
#include "EwBooksFrame.h"

#include "BookPickFrames.h"

#include "EwBook.h"
#include "SmartListModel.h"
#include "SmartListView.h"

#include <QPushButton>
#include <QToolButton>

using namespace Qt::StringLiterals;
using namespace Lgdataspace;

namespace {

// Null when the row's object is absent or of another type, so callers test the result before use.
const TEwBook* RecordOf(const TSmartListItem& row)
{
    return dynamic_cast<const TEwBook*>(TObjectsFrame::ObjectOf(row));
}

} // namespace

TEwBooksFrame::TEwBooksFrame(UiServices& ui, QWidget* parent) : TObjectsCheckFrame(ui, parent)
{
    setObjectName(u"EwBooksFrame"_s);
    for (QWidget* button : std::initializer_list<QWidget*>{BAdd, SBPick, BUp, BDown, BDelete})
        button->setVisible(false);
    SetupColumns();
}

void TEwBooksFrame::resizeEvent(QResizeEvent* event)
{
    TObjectsCheckFrame::resizeEvent(event);
    // The list takes its new size first, since the column widths are applied to it next.
    ListView->setGeometry(rect());
    ApplyColumnWidths();
}

void TEwBooksFrame::SetupColumns()
{
    SmartListModel& columns = ListView->Columns();
    // Lets the method run again without doubling the columns.
    if (columns.ColumnCount() > 0)
        columns.ClearColumns();
    AddBookCheckColumns(*ListView);
    // Shares of the width, adding up to 1.
    SetColumnWidths({0.1, 0.6, 0.3});
}

TBasicObjectList* TEwBooksFrame::SetList(TBasicObjectList* list)
{
    auto* records = dynamic_cast<TEwBooksList*>(list);
    // A null list goes on and empties the frame; null is returned then too, so null alone does not
    // tell a refusal.
    if (list && !records)
        return nullptr;
    SetObjects(records);
    return records;
}

bool TEwBooksFrame::AcceptObject(TDataObject& object)
{
    const auto* record = dynamic_cast<const TEwBook*>(&object);
    return record && (!VatOnly || record->VatTaxable.GetValue());
}

void TEwBooksFrame::FillItem(TSmartListItem& row)
{
    if (const TEwBook* record = RecordOf(row)) {
        row.SetValues(1, record->Company ? record->Company->GetDescriptiveName() : QString());
        row.SetValues(2, QString::number(record->Year.GetValue()));
    }
}

bool TEwBooksFrame::StoreItem(TSmartListItem&, bool)
{
    return true;
}

void TEwBooksFrame::ScrollTo(int row)
{
    ListView->scrollTo(ListView->model()->index(row, 0));
}

void TEwBooksFrame::CheckYear(int year)
{
    {
        const FlagScope updating(Updating);
        SmartListModel& rows = ListView->Items();
        int first = -1;
        for (int i = 0; i < rows.Count(); ++i) {
            const TEwBook* record = RecordOf(rows.Items(i));
            if (!record)
                continue;
            // Rows without a record were skipped above and keep their tick.
            const bool check = record->Year.GetValue() == year;
            rows.Items(i).SetChecked(check);
            if (check && first < 0)
                first = i;
        }
        if (first >= 0)
            ScrollTo(first);
    }
    UpdateButtons();
}

void TEwBooksFrame::CheckRecord(std::uint32_t id)
{
    {
        const FlagScope updating(Updating);
        SmartListModel& rows = ListView->Items();
        for (int i = 0; i < rows.Count(); ++i) {
            const TEwBook* record = RecordOf(rows.Items(i));
            // With no match the loop runs to the end and leaves all rows unticked.
            const bool check = record && record->Id() == id;
            rows.Items(i).SetChecked(check);
            if (check) {
                ScrollTo(i);
                break;
            }
        }
    }
    UpdateButtons();
}
