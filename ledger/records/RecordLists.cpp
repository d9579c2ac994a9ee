#include "RecordLists.h"

#include "ObjectsCheckFrame.h"
#include "SmartListModel.h"
#include "SmartListView.h"

#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

constexpr std::uint32_t kHoverColor = 0xFFB366;

} // namespace

void SetUpRecordList(TObjectsCheckFrame& frame, std::function<void(TSmartListItem&)> open)
{
    frame.SBPick->setVisible(false);
    frame.ConfirmDeleteChecked = true;
    TSmartListView& view = *frame.ListView;
    view.OnItemClick = [open = std::move(open)](TSmartListView&, TSmartListItem& item) {
        open(item);
    };
    view.OnStartItemHover = [](TSmartListView&, TSmartListItem& item) {
        item.SetColor(kHoverColor);
    };
    view.OnEndItemHover = [&frame](TSmartListView&, TSmartListItem& item) {
        frame.ColourItem(item, -1);
    };
    view.SetItemCursor(Qt::PointingHandCursor);
    frame.KeepColumnWidthsOnResize();
}

void SetUpRecordColumns(TObjectsCheckFrame& frame, const std::vector<RecordListColumn>& columns,
                        std::vector<double> widths, bool checkColumn)
{
    SmartListModel& model = frame.ListView->Columns();
    model.ClearColumns();
    if (checkColumn) {
        TSmartListColumn& check = model.AddColumn();
        check.SetAlignment(Qt::AlignCenter);
        frame.ListView->SetDataType(check, dtCheck);
    }
    for (const RecordListColumn& c : columns) {
        TSmartListColumn& column = model.AddColumn();
        column.SetCaption(c.Caption);
        column.SetAlignment(c.Alignment | Qt::AlignVCenter);
        column.SetEditable(false);
    }
    frame.ColumnWidths = std::move(widths);
    frame.ApplyColumnWidths();
}

void SetUpRecordSearch(TObjectsCheckFrame& frame, RecordSearchMatch match)
{
    frame.SetSearchVisible(true);
    frame.OnSearchItem = [match](TObjectsCheckFrame*, TBasicDataObject& object, int field,
                                 const QString& phrase,
                                 bool& found) { found = match(object, phrase, field); };
}

bool ContainsPhrase(const QString& text, const QString& phrase)
{
    return !text.isEmpty() && !phrase.isEmpty() && text.contains(phrase, Qt::CaseInsensitive);
}
