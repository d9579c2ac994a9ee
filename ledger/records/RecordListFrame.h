#pragma once

#include "ObjectsCheckFrame.h"

class TBaseForm;

// The list of a record's objects (fixed assets, employees, equipment items) that opens each
// object in a modal window of its own: the rows are read-only and a click opens the row's
// object (the shared set-up of RecordLists), a new object joins the list only when its window
// ends with OK, and with numbered rows deleting and moving renumber the rest.
class RecordListFrame : public TObjectsCheckFrame
{
    Q_OBJECT
public:
    enum class Rows
    {
        Plain,
        Numbered
    };

    RecordListFrame(UiServices& ui, Rows rows, QWidget* parent = nullptr);

    // The objects are edited in their window, never in the row.
    bool StoreItem(TSmartListItem& item, bool flag) override;
    bool DoEditNew(TDataObject& object) override;
    void DoListChanged() override;
    // Takes only a list of the frame's kind or none; any other list changes nothing.
    virtual void SetList(TBasicObjectList* list) = 0;
    // Opens the row's object; OK refreshes the row.
    virtual void EditItem(TSmartListItem& item);

protected:
    // Shows the object's window modally over the frame's form; true when it ends with OK.
    bool OpenObject(TDataObject& object);
    // Hands the object to its window and loads it; null when the window cannot take it.
    virtual TBaseForm* WindowFor(TDataObject& object) = 0;

    template <class List> void TakeList(TBasicObjectList* list, List*& field)
    {
        auto* typed = dynamic_cast<List*>(list);
        if (list && !typed)
            return;
        field = typed;
        SetObjects(typed);
    }

private:
    Rows FRows;
};
