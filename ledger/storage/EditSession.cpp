#include "EditSession.h"

#include "ColumnRanges.h"
#include "DataObject.h"
#include "InProcessObjects.h"
#include "LgDBServer.h"
#include "LgDBStorage.h"
#include "ObjectList.h"
#include "SessionNotice.h"

namespace Dbstorage {

TLgDBStorage* InstalledLedgerStore()
{
    auto* server = dynamic_cast<TLgDBServer*>(InstalledInProcessHandler());
    return server ? &server->LedgerStore() : nullptr;
}

namespace {

class LedgerSessions : public EditSessions
{
public:
    std::unique_ptr<EditSession> Begin() override { return std::make_unique<TEditSession>(); }
};

// All columns on what the update will visit, and nowhere else: setting them on a whole large
// book would cost what the update saves.
// always: the update visits the object whatever its marks (the root, and the plain sub-objects of
// an object it visits); a list's items only when marked.
void SetColumnsOnMarked(TBasicDataObject& object, const TSmartColsRange& all, bool always)
{
    if (!always && !object.HasMarks())
        return;
    object.UpdateColumns().Assign(all);
    const bool list = object.AsList() != nullptr;
    for (int i = 0; i < object.GetChildCount(); ++i) {
        TBasicDataObject& child = *object.GetChild(i);
        SetColumnsOnMarked(child, all, !list && !child.AsList());
    }
}

void DropDeletedItems(TBasicDataObject& object)
{
    if (!object.HasMarks())
        return;
    if (TBasicObjectList* list = object.AsList())
        for (int i = list->GetCount() - 1; i >= 0; --i)
            if (list->GetItem(i)->Deleted())
                list->DeleteItemAt(i);
    for (int i = 0; i < object.GetChildCount(); ++i)
        DropDeletedItems(*object.GetChild(i));
}

} // namespace

void ClearStoredMarks(TBasicDataObject& root)
{
    DropDeletedItems(root);
    root.ClearAllFlags();
}

EditSessions& LedgerEditSessions()
{
    static LedgerSessions sessions;
    return sessions;
}

void StoreMarkedObjects(TBasicDataObject& root)
{
    TSmartColsRange all;
    all.Include(0);
    SetColumnsOnMarked(root, all, true);
    root.Update(false);
}

TEditSession::TEditSession() : FStore(InstalledLedgerStore())
{
    if (FStore)
        FStore->Changes().Begin();
}

TEditSession::TEditSession(TLgDBStorage& store) : FStore(&store)
{
    FStore->Changes().Begin();
}

TEditSession::~TEditSession()
{
    if (FEnded || !FStore)
        return;
    try {
        FStore->Changes().RollBack();
    } catch (...) {
        // A roll-back rebuilds objects from images it made itself; nothing to report from here.
    }
}

void TEditSession::Commit()
{
    if (FEnded || !FStore)
        return;
    FEnded = true;
    TStoreChanges& changes = FStore->Changes();
    const TSessionNotice notice(changes);
    changes.Commit();
    if (changes.Depth() > 0)
        return;
    try {
        if (FStore->OnEditCommitted)
            FStore->OnEditCommitted();
        else
            FStore->CommitChanges();
    } catch (...) {
        // The change stays in the store: the views show it all the same.
        notice.Publish();
        throw;
    }
    notice.Publish();
}

} // namespace Dbstorage
