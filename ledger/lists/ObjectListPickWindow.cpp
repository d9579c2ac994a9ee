/*
 * Adapts an object list window to picking records from a modal dialog. A caller prepares the
 * window, shows it, reads the selection if it was accepted, and then releases it. The selection is
 * not copied here: each getter asks the window's grid at that moment.
 */
#include "ObjectListPickWindow.h"

#include "ObjectListBaseWnd.h"
#include "SelectResultFrame.h"
#include "SelectResultGrid.h"

void TObjectListPickWindow::PrepareForPick(QWidget* popupParent, bool multiSelect)
{
    FWindow.InitializeDynamicPopup(popupParent);
    FWindow.RunQuery();
    // The query runs first, so that the reload has its results to show.
    FWindow.ReloadResults();
    FWindow.SelectResultFrame->SetMultiSelect(multiSelect);
}

bool TObjectListPickWindow::ShowForPick()
{
    FWindow.ShowModal();
    // Closing or cancelling the dialog gives false.
    return FWindow.result() == QDialog::Accepted;
}

void TObjectListPickWindow::ReleaseForPick()
{
    FWindow.UninitializeDynamicPopup();
}

int TObjectListPickWindow::ObjectClassId() const
{
    return FWindow.ObjectClassId;
}

int TObjectListPickWindow::SelectedCount() const
{
    return FWindow.SelectResultFrame->Grid().SelectedCount();
}

int TObjectListPickWindow::SelectedKey(int index) const
{
    return FWindow.SelectResultFrame->Grid().SelectedKey(index);
}

const TSelectRecord* TObjectListPickWindow::SelectedRecord(int index) const
{
    return FWindow.SelectResultFrame->Grid().SelectedRecord(index);
}

int TObjectListPickWindow::ClassColumnId() const
{
    return FWindow.SelectResultFrame->Grid().ClassColumnId;
}

int TObjectListPickWindow::KeyColumnId() const
{
    return FWindow.SelectResultFrame->Grid().KeyColumnId;
}
