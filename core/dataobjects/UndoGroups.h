#pragma once

#include "DataObject.h"

#include <memory>
#include <vector>

// One recorded change. Object is the saved copy of a value change (owned by the action) or the
// list item that was removed or added (owned by its list).
class TUndoAction
{
public:
    enum Kinds : int
    {
        ValueChange = 0,
        Removal = 1,
        Addition = 2
    };

    virtual ~TUndoAction() = default;
    int Kind = ValueChange;
    TBasicDataObject* Object = nullptr;
    TBasicDataObject* Target = nullptr;
    int Index = 0;

    // Copies the four fields; a saved copy stays with its action.
    virtual void Assign(const TUndoAction& other);
    // Frees the item of a removal action: it is taken out of its list first, so the list can
    // never free it again.
    virtual void Release();
    void SetSavedObject(std::unique_ptr<TBasicDataObject> saved);

private:
    std::unique_ptr<TBasicDataObject> FSaved;
};

class TUndoGroup
{
public:
    virtual ~TUndoGroup() = default;
    int Tag = 0;

    virtual std::unique_ptr<TUndoAction> CreateAction() const;
    virtual int GetActionCount() const { return int(FActions.size()); }
    virtual TUndoAction* GetAction(int index) const { return FActions.at(index).get(); }
    virtual void Release();
    virtual TUndoAction* AddAction();
    // Applies the actions from the last to the first.
    virtual void Undo();
    // Made before Undo, it redoes what Undo undoes.
    virtual std::unique_ptr<TUndoGroup> CreateInverse() const;

private:
    std::vector<std::unique_ptr<TUndoAction>> FActions;
};

// Records undo steps for the objects it owns. A step collects the actions created between
// BeginUndoStep and EndUndoStep; a cancelled step is dropped.
class TDBAppProject : public TBasicDataObject
{
public:
    explicit TDBAppProject(std::uint16_t objectType = 0) : TBasicDataObject(objectType) {}
    ~TDBAppProject() override;

    virtual void BeginUndoStep(int stepCode);
    // Null when no step is open.
    virtual TUndoAction* NewUndoAction();
    virtual void CancelUndoStep();
    virtual bool EndUndoStep();

    int UndoGroupCount() const { return int(FUndoGroups.size()); }
    TUndoGroup* UndoGroup(int index) const { return FUndoGroups.at(index).get(); }
    int RedoGroupCount() const { return int(FRedoGroups.size()); }

private:
    std::vector<std::unique_ptr<TUndoGroup>> FUndoGroups;
    std::vector<std::unique_ptr<TUndoGroup>> FRedoGroups;
    std::unique_ptr<TUndoGroup> FOpenStep;
};
