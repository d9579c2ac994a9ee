#include "ObjectListPickWindow.h"

#include "ObjectListBaseWnd.h"
#include "SelectResultFrame.h"
#include "SelectResultGrid.h"

void ObjectListPickWindow::PrepareForPick(QWidget* popupParent, bool multiSelect)
{
    FWindow.InitializeDynamicPopup(popupParent);
    FWindow.RunQuery();
    FWindow.ReloadResults();
    FWindow.SelectResultFrame->SetMultiSelect(multiSelect);
}

bool ObjectListPickWindow::ShowForPick()
{
    FWindow.ShowModal();
    return FWindow.result() == QDialog::Accepted;
}

void ObjectListPickWindow::ReleaseForPick()
{
    FWindow.UninitializeDynamicPopup();
}

int ObjectListPickWindow::ObjectClassId() const
{
    return FWindow.ObjectClassId;
}

int ObjectListPickWindow::SelectedCount() const
{
    return FWindow.SelectResultFrame->Grid().SelectedCount();
}

int ObjectListPickWindow::SelectedKey(int index) const
{
    return FWindow.SelectResultFrame->Grid().SelectedKey(index);
}

const TSelectRecord* ObjectListPickWindow::SelectedRecord(int index) const
{
    return FWindow.SelectResultFrame->Grid().SelectedRecord(index);
}

int ObjectListPickWindow::ClassColumnId() const
{
    return FWindow.SelectResultFrame->Grid().ClassColumnId;
}

int ObjectListPickWindow::KeyColumnId() const
{
    return FWindow.SelectResultFrame->Grid().KeyColumnId;
}
