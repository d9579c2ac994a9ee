#pragma once

#include "ObjectPickWindow.h"

class TObjectListBaseWnd;

// An object-list window serving an owned-objects frame as its pick window.
class ObjectListPickWindow : public ObjectPickWindow
{
public:
    // The window is lent and must outlive this.
    explicit ObjectListPickWindow(TObjectListBaseWnd& window) : FWindow(window) {}

    void PrepareForPick(QWidget* popupParent, bool multiSelect) override;
    bool ShowForPick() override;
    void ReleaseForPick() override;
    int ObjectClassId() const override;
    int SelectedCount() const override;
    int SelectedKey(int index) const override;
    const TSelectRecord* SelectedRecord(int index) const override;
    int ClassColumnId() const override;
    int KeyColumnId() const override;

private:
    TObjectListBaseWnd& FWindow;
};
