/*
 * Turns a general object list window into the list of one kind's templates: it gives the window
 * its query, points the grid at it and sets how amounts and text look.
 */
#include "TemplatesQuery.h"

#include "Exception.h"
#include "NumberUtils.h"
#include "ObjectListBaseWnd.h"
#include "SelectQuery.h"
#include "SelectResultFrame.h"
#include "SelectResultGrid.h"
#include "UnreadableCells.h"

void ListTemplates(TObjectListBaseWnd& wnd, const TemplatesKind& kind)
{
    wnd.setObjectName(kind.ObjectName);
    wnd.setWindowTitle(kind.Caption);
    wnd.ObjectClassId = kind.ClassId;
    wnd.Query = std::make_unique<TSelectQuery>();
    wnd.Query->SetQueryId(kind.QueryId);
    SelectResultGrid& grid = wnd.SelectResultFrame->Grid();
    // The window owns the query and the grid gets a plain pointer to it, so replacing wnd.Query
    // means setting this again.
    grid.Query = wnd.Query.get();
    grid.KeyColumnId = kind.KeyColumn;
    grid.ShowKeyColumn = false;
    // The value stays the stored one, for sorting and sums.
    grid.DisplayTextColumns.Include(kind.AmountColumn);
    // An empty amount stays empty, and one out of range shows kUnreadableCell, so the exception
    // does not leave the callback.
    grid.OnDisplayText = [](const TSelectRecord& record, int column) {
        const QStringView value = record.ValueView(column);
        if (value.isEmpty())
            return QString();
        try {
            return CurrencyToText(SelectResultGrid::AmountOfText(value), 2, true, false);
        } catch (const ERangeError&) {
            return QString::fromUtf16(kUnreadableCell);
        }
    };
    QPalette palette = wnd.SelectResultFrame->List->palette();
    palette.setColor(QPalette::Text, QColor(0, 0, 128));
    wnd.SelectResultFrame->List->setPalette(palette);
}
