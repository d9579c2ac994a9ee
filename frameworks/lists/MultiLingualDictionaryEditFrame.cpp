/*
 * Fills a two-column grid from TLanguageColumn objects and writes the edited texts back into them.
 * FillItem copies an object into its row and StoreItem does the reverse for the text alone.
 */
#include "MultiLingualDictionaryEditFrame.h"

#include "LanguageColumn.h"
#include "SmartListModel.h"
#include "SmartListView.h"

#include <QResizeEvent>

using namespace Qt::StringLiterals;

TMultiLingualDictionaryEditFrame::TMultiLingualDictionaryEditFrame(UiServices& ui, QWidget* parent)
    : TObjectsFrame(ui, parent)
{
    setObjectName(u"MultiLingualDictionaryEditFrame"_s);
    ListView->setGeometry(rect());
}

void TMultiLingualDictionaryEditFrame::resizeEvent(QResizeEvent* event)
{
    TObjectsFrame::resizeEvent(event);
    // The list takes the whole frame: the editor hides the frame's buttons.
    ListView->setGeometry(rect());
    // Before the first show the size is not final; the editor window applies the widths in its
    // showEvent.
    if (isVisible())
        ApplyColumnWidths();
}

void TMultiLingualDictionaryEditFrame::SetupColumns()
{
    SmartListModel& columns = ListView->Columns();
    // Columns are created once, so a repeated call does not add them again.
    if (columns.ColumnCount() > 0)
        return;
    TSmartListColumn& language = columns.AddColumn();
    language.SetCaption(u"Język"_s);
    language.SetEditable(false);
    language.SetAlignment(Qt::AlignCenter);
    columns.AddColumn().SetCaption(u"Wartość"_s);
    // Shares of the width: 30% for the language, 70% for the text.
    SetColumnWidths({0.3, 0.7});
}

void TMultiLingualDictionaryEditFrame::FillItem(TSmartListItem& item)
{
    const auto* row = dynamic_cast<const TLanguageColumn*>(ObjectOf(item));
    if (!row)
        return;
    item.SetValues(0, LanguageCellText(*row));
    item.SetValues(1, row->Text.GetAsString());
}

bool TMultiLingualDictionaryEditFrame::StoreItem(TSmartListItem& item, bool)
{
    // Only cell 1 goes back, as the language column is not editable. A row without a
    // TLanguageColumn is skipped and still reports success.
    if (auto* row = dynamic_cast<TLanguageColumn*>(ObjectOf(item)))
        row->Text.SetAsString(item.GetValues(1).toString());
    return true;
}
