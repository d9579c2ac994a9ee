#include "TemplatesQuery.h"

#include "ObjectListBaseWnd.h"
#include "SelectQuery.h"
#include "SelectResultFrame.h"
#include "SelectResultGrid.h"

void ListTemplates(TObjectListBaseWnd& wnd, const TemplatesKind& kind)
{
    wnd.setObjectName(kind.ObjectName);
    wnd.setWindowTitle(kind.Caption);
    wnd.ObjectClassId = kind.ClassId;
    wnd.Query = std::make_unique<TSelectQuery>();
    wnd.Query->SetQueryId(kind.QueryId);
    SelectResultGrid& grid = wnd.SelectResultFrame->Grid();
    grid.Query = wnd.Query.get();
    grid.KeyColumnId = kind.KeyColumn;
    grid.ShowKeyColumn = false;
    QPalette palette = wnd.SelectResultFrame->List->palette();
    palette.setColor(QPalette::Text, QColor(0, 0, 128));
    wnd.SelectResultFrame->List->setPalette(palette);
}
