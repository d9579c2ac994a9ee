#pragma once

#include "CommonContainer.h"

#include "StringList.h"

#include <cstdint>

class TBasicDataObject;
class TObjectBaseWnd;
class TObjectListBaseWnd;

// An extension of the object windows: it may veto a validation or a deletion, build an
// object's printout, delete objects itself, and is told about refreshes, stores and deletions.
class TDBAppClientExtension
{
public:
    virtual ~TDBAppClientExtension() = default;
    virtual void RefreshControls(TObjectBaseWnd* window, TBasicDataObject* object, bool flag) = 0;
    virtual void ControlsUpdated(TObjectBaseWnd* window, TBasicDataObject* object) = 0;
    virtual bool ValidateObject(TObjectBaseWnd* window, TBasicDataObject* object, bool flag) = 0;
    virtual void ObjectSaved(TObjectBaseWnd* window, TBasicDataObject* object) = 0;
    virtual bool BuildPrintScript(TObjectBaseWnd* window, TBasicDataObject* object,
                                  TStringList& script) = 0;
    virtual bool ConfirmDelete(TObjectListBaseWnd* window, bool& handled) = 0;
    virtual bool DeleteObjects(TObjectListBaseWnd* window, std::int32_t objectType,
                               const std::int32_t* ids, std::int32_t count) = 0;
    virtual void ObjectsDeleted(TObjectListBaseWnd* window, std::int32_t objectType,
                                const std::int32_t* ids, std::int32_t count) = 0;
};

// The registered extensions, in registration order; each broadcast asks them in that order,
// re-reading the count before each step. With none registered every broadcast gives the
// answer that lets the window go its own way.
class TDBAppClientExtensionsList : public CommonContainer<TDBAppClientExtension>
{
public:
    // The caller keeps position within 0..GetExtensionCount()-1.
    TDBAppClientExtension* GetExtension(int position) const { return Item(position); }
    int GetExtensionCount() const { return Count(); }
    // The list owns the extension from now on.
    int RegisterExtension(std::unique_ptr<TDBAppClientExtension> extension)
    {
        return Add(std::move(extension));
    }

    void RefreshControls(TObjectBaseWnd* window, TBasicDataObject* object, bool flag);
    void ControlsUpdated(TObjectBaseWnd* window, TBasicDataObject* object);
    // False at the first extension that says false.
    bool ValidateObject(TObjectBaseWnd* window, TBasicDataObject* object, bool flag);
    void ObjectSaved(TObjectBaseWnd* window, TBasicDataObject* object);
    // True at the first extension that builds the script.
    bool BuildPrintScript(TObjectBaseWnd* window, TBasicDataObject* object, TStringList& script);
    // handled starts false; false from an extension cancels; an extension that sets handled
    // ends the walk with true.
    bool ConfirmDelete(TObjectListBaseWnd* window, bool& handled);
    // True at the first extension that deleted the objects.
    bool DeleteObjects(TObjectListBaseWnd* window, std::int32_t objectType, const std::int32_t* ids,
                       std::int32_t count);
    void ObjectsDeleted(TObjectListBaseWnd* window, std::int32_t objectType,
                        const std::int32_t* ids, std::int32_t count);

private:
    // Calls ask on each extension until it returns stopOn; returns whether it did.
    template <typename Ask> bool Until(bool stopOn, Ask ask);
};

// The process-wide list, made empty on first use and kept until the process ends.
TDBAppClientExtensionsList& DBAppClientExtensions();
