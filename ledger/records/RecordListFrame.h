#pragma once

#include "ObjectsCheckFrame.h"

#include <functional>

class TBaseForm;

// The list of a record's objects (fixed assets, employees, equipment items) that opens each
// object in a modal window of its own: the rows are read-only and a double click opens the row's
// object (the shared set-up of RecordLists), a new object joins the list only when its window
// ends with OK, and with numbered rows deleting and moving renumber the rest. Every change of the
// list's objects (one accepted in its window, added, deleted, moved) is told to OnChanged.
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
    void DoObjectAdded(TDataObject& object) override;
    void DoListChanged() override;
    void DoObjectsExchanged(TDataObject& a, TDataObject& b) override;
    // Takes only a list of the frame's kind or none; any other list changes nothing.
    virtual void SetList(TBasicObjectList* list) = 0;
    // Opens the row's object; OK refreshes the row.
    virtual void EditItem(TSmartListItem& item);
    // How a question names the object: its name as the list shows it; empty when it has none.
    virtual QString ObjectCaption(const TDataObject& object) const;

    // What changed, as a question would name it.
    std::function<void(const QString& change)> OnChanged;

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
    void Changed(const QString& change);

    Rows FRows;
};
