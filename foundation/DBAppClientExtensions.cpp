/*
 * Sends the events and questions of the object windows to the registered extensions. Each
 * broadcast wraps one call in a lambda and hands it to Until, which walks the list in registration
 * order and stops at a chosen answer. Pure notifications answer false to a walk that stops on
 * true, so the walk reaches the end of the list. Questions stop at the first answer that settles
 * them, and later extensions are not asked.
 */
#include "DBAppClientExtensions.h"

template <typename Ask> bool TDBAppClientExtensionsList::Until(bool stopOn, Ask ask)
{
    // The count is read again at each step: an extension may register another.
    for (int i = 0; i < GetExtensionCount(); ++i)
        if (ask(*GetExtension(i)) == stopOn)
            return true;
    return false;
}

void TDBAppClientExtensionsList::RefreshControls(TObjectBaseWnd* window, TBasicDataObject* object,
                                                 bool flag)
{
    Until(true, [&](TDBAppClientExtension& e) {
        e.RefreshControls(window, object, flag);
        return false;
    });
}

void TDBAppClientExtensionsList::ControlsUpdated(TObjectBaseWnd* window, TBasicDataObject* object)
{
    Until(true, [&](TDBAppClientExtension& e) {
        e.ControlsUpdated(window, object);
        return false;
    });
}

bool TDBAppClientExtensionsList::ValidateObject(TObjectBaseWnd* window, TBasicDataObject* object,
                                                bool flag)
{
    // Until gives true when somebody refused, so the result is turned round. With an empty list it
    // gives false, which makes the object valid.
    return !Until(false,
                  [&](TDBAppClientExtension& e) { return e.ValidateObject(window, object, flag); });
}

void TDBAppClientExtensionsList::ObjectSaved(TObjectBaseWnd* window, TBasicDataObject* object)
{
    Until(true, [&](TDBAppClientExtension& e) {
        e.ObjectSaved(window, object);
        return false;
    });
}

bool TDBAppClientExtensionsList::BuildPrintScript(TObjectBaseWnd* window, TBasicDataObject* object,
                                                  TStringList& script)
{
    return Until(
        true, [&](TDBAppClientExtension& e) { return e.BuildPrintScript(window, object, script); });
}

bool TDBAppClientExtensionsList::ConfirmDelete(TObjectListBaseWnd* window, bool& handled)
{
    handled = false;
    bool cancelled = false;
    // The walk ends for two reasons, a refusal or a handled deletion, and Until gives true for
    // both; cancelled keeps them apart. If the first extension agrees and the second agrees and
    // sets handled, a third is not asked and the result is true. A refusal wins even when the same
    // extension has set handled.
    Until(true, [&](TDBAppClientExtension& e) {
        if (!e.ConfirmDelete(window, handled)) {
            cancelled = true;
            return true;
        }
        return handled;
    });
    return !cancelled;
}

bool TDBAppClientExtensionsList::DeleteObjects(TObjectListBaseWnd* window, std::int32_t objectType,
                                               const std::int32_t* ids, std::int32_t count)
{
    return Until(true, [&](TDBAppClientExtension& e) {
        return e.DeleteObjects(window, objectType, ids, count);
    });
}

void TDBAppClientExtensionsList::ObjectsDeleted(TObjectListBaseWnd* window, std::int32_t objectType,
                                                const std::int32_t* ids, std::int32_t count)
{
    Until(true, [&](TDBAppClientExtension& e) {
        e.ObjectsDeleted(window, objectType, ids, count);
        return false;
    });
}

TDBAppClientExtensionsList& DBAppClientExtensions()
{
    static TDBAppClientExtensionsList list;
    return list;
}
