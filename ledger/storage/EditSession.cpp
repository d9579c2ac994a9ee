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

// A mark ClearStoredMarks cleared, as it was.
struct StoredMark
{
    TBasicDataObject* Object;
    bool Pending;
    bool Inserted;
    bool Deleted;
};

// A deleted item the store let go of, taken out of its list at index.
struct DroppedItem
{
    TBasicObjectList* List;
    int Index;
    std::unique_ptr<TBasicDataObject> Item;
};

void CollectMarks(TBasicDataObject& object, std::vector<StoredMark>& marks)
{
    if (!object.HasMarks())
        return;
    if (object.Pending() || object.Inserted() || object.Deleted())
        marks.push_back({&object, object.Pending(), object.Inserted(), object.Deleted()});
    for (int i = 0; i < object.GetChildCount(); ++i)
        CollectMarks(*object.GetChild(i), marks);
}

void DropDeletedItems(TBasicDataObject& object, std::vector<DroppedItem>* kept)
{
    if (!object.HasMarks())
        return;
    if (TBasicObjectList* list = object.AsList())
        for (int i = list->GetCount() - 1; i >= 0; --i) {
            TBasicDataObject* item = list->GetItem(i);
            if (!item->Deleted())
                continue;
            if (!kept) {
                list->DeleteItemAt(i);
                continue;
            }
            list->TakeItem(item);
            kept->push_back({list, i, list->RemoveChild(item)});
        }
    for (int i = 0; i < object.GetChildCount(); ++i)
        DropDeletedItems(*object.GetChild(i), kept);
}

// An object the store inserted is new again: it and what it holds get their ids from the next
// store.
void ForgetIds(TBasicDataObject& object)
{
    object.SetId(0);
    for (int i = 0; i < object.GetChildCount(); ++i)
        ForgetIds(*object.GetChild(i));
}

} // namespace

void ClearStoredMarks(TBasicDataObject& root)
{
    if (!InEditSession()) {
        DropDeletedItems(root, nullptr);
        root.ClearAllFlags();
        return;
    }
    // Inside an outer session the store's change is not final yet: should that session roll
    // back, the tree gets its marks and deleted items back, as the store gets its objects.
    auto marks = std::make_shared<std::vector<StoredMark>>();
    auto dropped = std::make_shared<std::vector<DroppedItem>>();
    CollectMarks(root, *marks);
    DropDeletedItems(root, dropped.get());
    root.ClearAllFlags();
    OnRollBack([marks, dropped] {
        for (auto it = dropped->rbegin(); it != dropped->rend(); ++it)
            it->List->InsertItem(std::move(it->Item), it->Index);
        for (const StoredMark& mark : *marks) {
            if (mark.Inserted) {
                ForgetIds(*mark.Object);
                mark.Object->SetInserted(true);
            }
            if (mark.Deleted)
                mark.Object->SetDeleted(true);
            if (mark.Pending)
                mark.Object->MarkChanged();
        }
    });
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
    EditSession::Commit();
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
