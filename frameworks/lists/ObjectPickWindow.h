#pragma once

#include <QString>

class QWidget;
class TSelectRecord;

// What the owned-objects frame asks of the list window it picks objects from: run its query,
// show itself modally and tell which rows the user chose. The object-list window answers it.
class ObjectPickWindow
{
public:
    virtual ~ObjectPickWindow() = default;
    // popupParent is the frame's window, lent until ReleaseForPick.
    virtual void PrepareForPick(QWidget* popupParent, bool multiSelect) = 0;
    virtual bool ShowForPick() = 0; // true when closed with OK
    virtual void ReleaseForPick() = 0;
    virtual int ObjectClassId() const = 0;
    virtual int SelectedCount() const = 0;
    virtual int SelectedKey(int index) const = 0;
    virtual const TSelectRecord* SelectedRecord(int index) const = 0;
    virtual int ClassColumnId() const = 0; // 0 when none
    virtual int KeyColumnId() const = 0;   // 0 when none
};
