// The data path of the main program's build: objects with typed properties are served by the
// in-process handler directly, their sub-objects one by one, and lists item by item.
#include "InProcessObjects.h"

#include "DataObject.h"
#include "IntegerText.h"
#include "ObjectList.h"
#include "Properties.h"
#include "SelectQuery.h"
#include "Stream.h"

#include <vector>

namespace {

InProcessDataHandler*& Installed()
{
    static InProcessDataHandler* handler = nullptr;
    return handler;
}

// What one tree insert has stored, so that a failure takes it back: a tree is stored whole or
// not at all, never as an owner without its lines or sub-objects without their owner. The
// outermost insert owns the journal; the inserts of its sub-objects and items add to it.
class InsertJournal
{
public:
    explicit InsertJournal(InProcessDataHandler& handler)
        : FHandler(handler), FOuter(Active() == nullptr)
    {
        if (FOuter)
            Active() = this;
    }
    ~InsertJournal()
    {
        if (!FOuter)
            return;
        Active() = nullptr;
        if (!FCommitted)
            RollBack();
    }
    InsertJournal(const InsertJournal&) = delete;
    InsertJournal& operator=(const InsertJournal&) = delete;

    // The object's insert is done: stored is false for a duplicate that stood in for it.
    static void Record(TBasicDataObject& object, std::uint32_t idBefore, bool stored)
    {
        if (InsertJournal* journal = Active())
            journal->FEntries.push_back(
                {&object, object.ObjectType(), object.Id(), idBefore, object.Inserted(), stored});
    }
    void Commit() { FCommitted = true; }

private:
    struct Entry
    {
        TBasicDataObject* Object;
        std::uint16_t ObjectType;
        std::uint32_t Id;
        std::uint32_t IdBefore;
        bool WasInserted;
        bool Stored;
    };

    static InsertJournal*& Active()
    {
        static InsertJournal* journal = nullptr;
        return journal;
    }

    // Newest first; the objects get back their ids and new-item marks so that the same tree can
    // be stored again.
    void RollBack() noexcept
    {
        for (auto it = FEntries.rbegin(); it != FEntries.rend(); ++it) {
            if (it->Stored) {
                try {
                    FHandler.DeleteObject(it->ObjectType, it->Id);
                } catch (...) {
                    // The failure that started the roll-back is the one to report.
                }
            }
            it->Object->SetId(it->IdBefore);
            it->Object->SetInserted(it->WasInserted);
        }
    }

    InProcessDataHandler& FHandler;
    bool FOuter;
    bool FCommitted = false;
    std::vector<Entry> FEntries;
};

bool IsPlain(const TBasicDataObject& child)
{
    return child.AsList() == nullptr;
}

// A property the object lacks is left alone.
void SetPropertyText(TBasicDataObject& object, unsigned id, std::uint32_t value)
{
    if (TObjectProperty* property = object.FindProperty(id))
        property->SetAsString(QString::number(value));
}

// A plain sub-object's id is the value of its owner's link-column property.
void TakeIdFromLinkColumn(const TBasicDataObject& owner, TBasicDataObject& child)
{
    if (const TObjectProperty* link = owner.FindProperty(child.LinkColumn()))
        child.SetId(std::uint32_t(TextToInt(link->GetAsString())));
}

} // namespace

void SetInProcessHandler(InProcessDataHandler* handler)
{
    Installed() = handler;
}

InProcessDataHandler* InstalledInProcessHandler()
{
    return Installed();
}

// --- objects

void TBasicDataObject::RetrieveInProcess(std::uint32_t mode, InProcessDataHandler& handler)
{
    if (GetPropertyCount() > 0) {
        handler.RetrieveObject(*this);
    } else {
        TMemoryStream reply;
        SendRetrieveRequest(mode, reply);
        LoadReplyXML(reply);
        ApplyReplyRecords(*ReplyDocument());
    }
    for (int i = 0; i < GetChildCount(); ++i) {
        TBasicDataObject& child = *GetChild(i);
        if (IsPlain(child))
            TakeIdFromLinkColumn(*this, child);
        child.Retrieve(mode);
    }
}

std::uint32_t TBasicDataObject::InsertInProcess(const DuplicateCheckOptions* duplicates,
                                                const DictSaveOptions* dictSave,
                                                InProcessDataHandler& handler)
{
    InsertJournal journal(handler);
    // Plain sub-objects first: the owner keeps their ids in its link columns.
    for (int i = 0; i < GetChildCount(); ++i) {
        TBasicDataObject& child = *GetChild(i);
        if (!IsPlain(child) || child.Referential())
            continue;
        child.Insert(nullptr, nullptr);
        SetPropertyText(*this, child.LinkColumn(), child.Id());
    }
    const std::uint32_t before = FId;
    if (GetPropertyCount() > 0) {
        const std::uint32_t id = handler.InsertObject(*this, duplicates, dictSave);
        // The store gives a stored object its id; a duplicate's id leaves the object's alone.
        const bool stored = FId == id && id != before;
        FId = id;
        InsertJournal::Record(*this, before, stored);
    } else {
        InsertByRequest(duplicates, dictSave);
        InsertJournal::Record(*this, before, true);
    }
    // Lists after their owner: their items link to its id.
    for (int i = 0; i < GetChildCount(); ++i)
        if (TBasicObjectList* list = GetChild(i)->AsList())
            list->Insert(nullptr, nullptr);
    journal.Commit();
    return FId;
}

void TBasicDataObject::UpdateInProcess(bool dismiss, const DuplicateCheckOptions* duplicates,
                                       InProcessDataHandler& handler)
{
    if (GetPropertyCount() > 0)
        handler.UpdateObject(*this, duplicates);
    else
        UpdateByRequest(dismiss, duplicates);
    for (int i = 0; i < GetChildCount(); ++i) {
        TBasicDataObject& child = *GetChild(i);
        if (!IsPlain(child) || child.Referential())
            continue;
        TakeIdFromLinkColumn(*this, child);
        child.Update(true, nullptr);
    }
    for (int i = 0; i < GetChildCount(); ++i)
        if (TBasicObjectList* list = GetChild(i)->AsList())
            list->Update(true, nullptr);
}

// --- lists

void TBasicObjectList::RetrieveItemByItem(std::uint32_t mode)
{
    // A list of sub-objects finds its items by its owner's id and type.
    if (const TBasicDataObject* owner = Owner()) {
        const QStringList params{QString::number(owner->Id()),
                                 QString::number(owner->ObjectType())};
        FQuery->SetParams(&params);
    }
    if (FQuery->GetQueryId() != 0) {
        FQuery->Execute();
        ClearItems();
        const TSelectResult& result = FQuery->Result();
        for (int r = 0; r < result.GetRecordCount(); ++r)
            if (TBasicDataObject* item = CreateItem())
                item->SetId(std::uint32_t(TextToInt(result.GetRecord(r)->ValueView(0))));
    }
    for (int i = 0; i < GetCount(); ++i)
        GetItem(i)->Retrieve(mode);
}

void TBasicObjectList::InsertNewItem(TBasicDataObject& item,
                                     const DuplicateCheckOptions* duplicates,
                                     const DictSaveOptions* dictSave)
{
    if (const TBasicDataObject* owner = Owner()) {
        if (LinkColumn() != 0)
            SetPropertyText(item, LinkColumn(), owner->Id());
        if (FParentTypeColumn != 0)
            SetPropertyText(item, FParentTypeColumn, owner->ObjectType());
    }
    item.Insert(duplicates, dictSave);
    item.SetInserted(false);
}

void TBasicObjectList::InsertItemByItem(const DuplicateCheckOptions* duplicates,
                                        const DictSaveOptions* dictSave)
{
    for (int i = 0; i < GetCount(); ++i) {
        if (TBasicDataObject& item = *GetItem(i); item.Inserted())
            InsertNewItem(item, duplicates, dictSave);
    }
}

void TBasicObjectList::UpdateItemByItem(bool dismiss, const DuplicateCheckOptions* duplicates,
                                        const DictSaveOptions* dictSave)
{
    // No item is marked: nothing to insert, delete or update, and no need to look at each.
    if (!FMarksBelow)
        return;
    for (int i = 0; i < GetCount(); ++i) {
        TBasicDataObject& item = *GetItem(i);
        if (item.Inserted())
            InsertNewItem(item, duplicates, dictSave);
        else if (item.Deleted())
            item.Delete();
        else if (item.HasMarks())
            item.Update(dismiss, duplicates);
    }
}
