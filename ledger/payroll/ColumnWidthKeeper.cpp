/*
 * Listens for resize events on the list's viewport and has the frame lay out its columns again,
 * letting each event pass on.
 */
#include "ColumnWidthKeeper.h"

#include "ObjectsFrame.h"
#include "SmartListView.h"

#include <QEvent>

ColumnWidthKeeper::ColumnWidthKeeper(TObjectsFrame& frame) : QObject(&frame), FFrame(frame)
{
    frame.ListView->viewport()->installEventFilter(this);
}

bool ColumnWidthKeeper::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == FFrame.ListView->viewport() && event->type() == QEvent::Resize)
        FFrame.ApplyColumnWidths();
    return false;
}
