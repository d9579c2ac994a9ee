/*
 * Records changes as actions gathered into groups, undoes a group and builds the opposite group
 * for redoing it. A project opens a step, hands out actions while it is open and files the
 * finished step as an undo group. The undoing itself is left to each action's target, which
 * receives the action.
 */
#include "UndoGroups.h"

#include "ObjectList.h"

void TUndoAction::Assign(const TUndoAction& other)
{
    Kind = other.Kind;
    Object = other.Object;
    Target = other.Target;
    Index = other.Index;
}

void TUndoAction::Release()
{
    if (Kind != Removal || !Object)
        return;
    if (Target) {
        if (auto* list = Target->AsList())
            list->TakeItem(Object);
        auto owned = Target->RemoveChild(Object); // destroyed here, once
    }
    Object = nullptr;
}

void TUndoAction::SetSavedObject(std::unique_ptr<TBasicDataObject> saved)
{
    FSaved = std::move(saved);
    Object = FSaved.get();
}

std::unique_ptr<TUndoAction> TUndoGroup::CreateAction() const
{
    return std::make_unique<TUndoAction>();
}

void TUndoGroup::Release()
{
    for (auto& a : FActions)
        a->Release();
}

TUndoAction* TUndoGroup::AddAction()
{
    FActions.push_back(CreateAction());
    return FActions.back().get();
}

void TUndoGroup::Undo()
{
    for (auto it = FActions.rbegin(); it != FActions.rend(); ++it)
        if ((*it)->Target)
            (*it)->Target->Undo(**it);
}

std::unique_ptr<TUndoGroup> TUndoGroup::CreateInverse() const
{
    auto inverse = std::make_unique<TUndoGroup>();
    inverse->Tag = Tag;
    // Walked backwards because Undo also runs from the last action to the first: A, B, C are
    // stored as C, B, A, so undoing the inverse replays them as A, B, C.
    for (auto it = FActions.rbegin(); it != FActions.rend(); ++it) {
        TUndoAction* action = inverse->AddAction();
        action->Assign(**it);
        switch (action->Kind) {
        case TUndoAction::ValueChange:
            if (action->Target) {
                // Assign has copied the pointer to the other action's saved copy. It gives way to
                // a clone of the target's present state, owned by this action.
                action->SetSavedObject(action->Target->Clone());
                action->Target->StoreUndoValues(*action);
            }
            break;
        case TUndoAction::Removal:
            action->Kind = TUndoAction::Addition;
            break;
        case TUndoAction::Addition:
            action->Kind = TUndoAction::Removal;
            break;
        }
    }
    return inverse;
}

TDBAppProject::~TDBAppProject()
{
    FRedoGroups.clear();
    FUndoGroups.clear();
}

void TDBAppProject::BeginUndoStep(int stepCode)
{
    FOpenStep = std::make_unique<TUndoGroup>();
    FOpenStep->Tag = stepCode;
}

TUndoAction* TDBAppProject::NewUndoAction()
{
    return FOpenStep ? FOpenStep->AddAction() : nullptr;
}

void TDBAppProject::CancelUndoStep()
{
    FOpenStep.reset();
}

bool TDBAppProject::EndUndoStep()
{
    if (!FOpenStep)
        return false;
    // Moving the pointer out leaves it null, which also closes the step.
    FUndoGroups.push_back(std::move(FOpenStep));
    FRedoGroups.clear();
    return true;
}
