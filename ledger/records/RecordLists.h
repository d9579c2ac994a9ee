#pragma once

#include "DefaultButtons.h"

#include <QString>

#include <functional>
#include <vector>

class QKeyEvent;
class QWidget;
class TBasicDataObject;
class TObjectsCheckFrame;
class TSmartListItem;
class TSmartListView;

// What the lists that open their objects in a window share (equipment items, fixed assets,
// employees, settlement months): read-only columns, a double click on a row or Enter opens its
// object, the row under the pointer is tinted, the pick button is hidden, deleting the checked rows
// asks first, and the columns keep their shares of the width as the frame resizes.
struct RecordListColumn
{
    QString Caption;
    Qt::Alignment Alignment;
};
void SetUpRecordList(TObjectsCheckFrame& frame, std::function<void(TSmartListItem&)> open);
// The check column (unless left out) and the given ones; widths are shares of the list's width,
// the check column's first.
void SetUpRecordColumns(TObjectsCheckFrame& frame, const std::vector<RecordListColumn>& columns,
                        std::vector<double> widths, bool checkColumn = true);

// Enter opens the list's current row as the key goes up after going down in the list: the window
// it opens gets no part of the keystroke. The list keeps the key, so no button around takes it.
void OpenRowOnEnter(TSmartListView& view, std::function<void(TSmartListItem&)> open);

// How the question before closing a record names a change of its list; the caption is the
// object's name as the list shows it, empty when it has none.
QString EditedObjectChange(const QString& caption);
QString NewObjectChange(const QString& caption);
QString DeletedObjectsChange();
QString OrderChange();

// Shows the search panel; a row matches when match says so for its object, the phrase and the
// search field's property id.
using RecordSearchMatch = bool (*)(const TBasicDataObject& object, const QString& phrase,
                                   int field);
void SetUpRecordSearch(TObjectsCheckFrame& frame, RecordSearchMatch match);

// Matches a phrase inside a text without regard to case; an empty text or phrase never does.
bool ContainsPhrase(const QString& text, const QString& phrase);
