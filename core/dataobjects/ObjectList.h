#pragma once

#include "DataObject.h"

#include <memory>
#include <typeinfo>
#include <vector>

class TRequest;
class TSelectQuery;

// A data object whose content is an ordered list of items. Every item is a sub-object of the
// list (the list's children own it); the items container is an ordered view of them, so no
// item can be freed twice. Requests about a list are one request about all its items.
class TBasicObjectList : public TBasicDataObject
{
public:
    static constexpr std::uint16_t kMixedTypes = 0xFFFF;

    TBasicObjectList(std::uint16_t itemType, TBasicDataObject* owner = nullptr, int linkColumn = 0,
                     std::uint32_t parentTypeColumn = 0);
    ~TBasicObjectList() override;

    TBasicObjectList* AsList() override { return this; }
    std::uint32_t ParentTypeColumn() const { return FParentTypeColumn; }
    bool IsMixed() const { return ObjectType() == kMixedTypes; }

    void GetDBFields(TDBFields& fields) const override;
    void SetDBFields(const TDBFields& fields) override;
    void SetUpdateColumns(const TSmartColsRange& range) override;
    void SetSkipUpdateColumns(const TSmartColsRange& range) override;
    void SetRetrieveColumns(const TSmartColsRange& range) override;
    void SetSkipRetrieveColumns(const TSmartColsRange& range) override;
    bool Assign(const TBasicDataObject& source, bool restricted = false) override;
    bool CopyValues(const TBasicDataObject& source, bool restricted, bool withLinkColumns) override;
    bool AssignAsNew(const TBasicDataObject& source, bool restricted = false) override;
    bool AssignValues(const TBasicDataObject& source, bool restricted = false) override;
    bool SwapValues(TBasicDataObject& other) override;
    bool Compare(const TBasicDataObject& other, ObjectComparison& comparison) const override;
    void Discard() override;
    void Delete() override;
    // True when the delete was left to the owner's batch.
    bool DeleteList();
    void Retrieve(std::uint32_t mode = 0) override;
    std::uint32_t Insert(const DuplicateCheckOptions* duplicates = nullptr,
                         const DictSaveOptions* dictSave = nullptr) override;
    void Update(bool dismiss = false, const DuplicateCheckOptions* duplicates = nullptr) override;
    bool IsLocked() override;
    void ReadFromXML(const XMLElement& record, bool skipNewSubObjects, bool keepItems) override;
    void CollectRetrieveColumns(QList<unsigned>& ids, QList<unsigned>& visitedTypes) const override;
    void CollectUpdateColumns(QList<unsigned>& ids, QList<unsigned>& visitedTypes) const override;
    void ClearFlags(unsigned mask) override;
    void MarkChanged(bool withSubtree = false) override;
    void Undo(TUndoAction& action) override;
    void ClearValues() override;
    void WriteXML(QByteArrayList& lines, bool withDeclaration = true,
                  bool extended = false) const override;
    void ReadFromXMLGeneric(const XMLElement& record) override;

    int GetCount() const { return int(FItems.size()); }
    int GetActiveCount() const;
    TSelectQuery& GetQuery() const { return *FQuery; }
    // The position must be below GetCount.
    TBasicDataObject* GetItem(int index) const
    {
        TBasicDataObject* item = FItems.at(index);
        // Lists are mostly read front to back, and their items lie apart in memory: asking for
        // an item a few places on overlaps the cache misses of a walk instead of waiting on each.
        if (std::size_t ahead = std::size_t(index) + kPrefetchDistance; ahead < FItems.size())
            __builtin_prefetch(FItems[ahead]);
        return item;
    }
    TBasicDataObject* GetActiveItem(int n) const;
    int GetInsertedCount() const;
    int GetDeletedCount() const;
    int GetChangedCount() const;
    // The items container never owns its items: they belong to the list's children.
    bool GetOwnsItems() const { return false; }
    void QuickSort(int low, int high, const unsigned* sortKey);
    int GetSelectedCount() const;
    int GetActiveSelectedCount() const;
    virtual void DoUpdate(bool dismiss, const DuplicateCheckOptions* duplicates,
                          const DictSaveOptions* dictSave);
    virtual TBasicDataObject* CreateItem();
    // Takes ownership; an object of another type is refused (and destroyed) unless the list
    // is mixed. Returns the item or null.
    virtual TBasicDataObject* AddItem(std::unique_ptr<TBasicDataObject> object);
    TBasicDataObject* CreateItemWithUndo();
    TBasicDataObject* CreateItemAsUndoStep(int stepCode);
    TBasicDataObject* CreateItemAt(int index);
    TBasicDataObject* CreateItemAtWithUndo(int index);
    TBasicDataObject* CreateItemAtAsUndoStep(int stepCode, int index);
    TBasicDataObject* InsertItem(std::unique_ptr<TBasicDataObject> object, int index);
    bool DeleteItem(TBasicDataObject* object);
    bool DeleteItemAt(int index);
    bool RemoveItemWithUndo(TBasicDataObject* object);
    bool RemoveItemAsUndoStep(int stepCode, TBasicDataObject* object);
    bool MarkDeleted(TBasicDataObject* object);
    // Empties the view; the items stay children of the list.
    void ClearItems() { FItems.clear(); }
    void MarkAllDeleted();
    void SwapItemValues(TBasicDataObject* a, TBasicDataObject* b);
    void ExchangeItems(int a, int b);
    void MoveItemValues(int first, int firstCount, int second, int secondCount);
    void Sort(const unsigned* sortKey);
    int IndexOf(const TBasicDataObject* object) const;
    int ActiveIndexOf(const TBasicDataObject* object) const;
    TBasicDataObject* FindById(std::uint32_t id) const;
    TBasicDataObject* FindByNumber(std::int32_t number) const;
    std::int32_t GetNextNumber() const;
    void Renumber();
    void SelectAll();
    void UnselectAll();
    // Takes an item out of the view without destroying it; false when it is not there.
    bool TakeItem(const TBasicDataObject* object);

protected:
    std::unique_ptr<TBasicDataObject> NewItemObject() const;
    TBasicDataObject* PlaceItem(std::unique_ptr<TBasicDataObject> object, int index);
    QString IdList(bool activeOnly) const;
    QString TypeList(bool activeOnly) const;
    void AddColumnsParameter(const TSmartColsRange& selecting, const TSmartColsRange& skipping);
    void RecordListAction(int kind, TBasicDataObject* item, int index);
    void SetListType(std::uint32_t listType);
    // Insert and update: the request with the list's document, then sending it.
    TRequest& StartWriteRequest(const QString& action, bool withDeclaration);
    void SendWriteRequest();
    // The main program's build works item by item (InProcessObjects.cpp).
    void RetrieveItemByItem(std::uint32_t mode);
    void InsertItemByItem(const DuplicateCheckOptions* duplicates, const DictSaveOptions* dictSave);
    void UpdateItemByItem(bool dismiss, const DuplicateCheckOptions* duplicates,
                          const DictSaveOptions* dictSave);
    // Links a new item to the list's owner, stores it and clears its new-item mark.
    void InsertNewItem(TBasicDataObject& item, const DuplicateCheckOptions* duplicates,
                       const DictSaveOptions* dictSave);
    void SetRangeOnItems(TSmartColsRange& own, const TSmartColsRange& range,
                         void (TBasicDataObject::*set)(const TSmartColsRange&));
    // Appends a copy, marked inserted, of every item of other that is not deleted.
    template <typename Copy> void AddInsertedCopies(const TBasicObjectList& other, Copy copyFrom);

private:
    std::uint32_t FParentTypeColumn = 0;
    static constexpr std::size_t kPrefetchDistance = 6;
    std::vector<TBasicDataObject*> FItems;
    std::unique_ptr<TSelectQuery> FQuery;
};

// The object as an item of class TItem, or none: a plain cast when it is exactly of that class,
// as a typed list makes its items, and a checked one otherwise. Reading a list item by item is
// the model's most frequent step; the checked cast costs more than most of them.
template <class TItem> TItem* AsItemOf(TBasicDataObject* object)
{
    if (object && typeid(*object) == typeid(TItem))
        return static_cast<TItem*>(object);
    return dynamic_cast<TItem*>(object);
}

// A list of one item class and type, loaded by the query of its list type (0: only by ids).
template <class TItem, std::uint16_t ItemType, std::uint32_t ListType>
class TItemsListBase : public TBasicObjectList
{
public:
    explicit TItemsListBase(TBasicDataObject* owner = nullptr, int linkColumn = 0,
                            std::uint32_t parentTypeColumn = 0);

    TItem* GetItem(int index) const { return AsItemOf<TItem>(TBasicObjectList::GetItem(index)); }
    TItem* GetActiveItem(int n) const
    {
        return AsItemOf<TItem>(TBasicObjectList::GetActiveItem(n));
    }
    TItem* CreateItem() override { return dynamic_cast<TItem*>(TBasicObjectList::CreateItem()); }
    TItem* CreateItemAt(int index)
    {
        return dynamic_cast<TItem*>(TBasicObjectList::CreateItemAt(index));
    }
    TItem* FindById(std::uint32_t id) const
    {
        return AsItemOf<TItem>(TBasicObjectList::FindById(id));
    }
    // The undoable insertions, typed: an insert step recorded in the open undo group, or in a
    // group of its own given its step code (cancelled when nothing was made).
    TItem* AddNewUndoable() { return dynamic_cast<TItem*>(CreateItemWithUndo()); }
    TItem* AddNewInGroup(int stepCode)
    {
        return dynamic_cast<TItem*>(CreateItemAsUndoStep(stepCode));
    }
    TItem* InsertNewUndoable(int index)
    {
        return dynamic_cast<TItem*>(CreateItemAtWithUndo(index));
    }
    TItem* InsertNewInGroup(int stepCode, int index)
    {
        return dynamic_cast<TItem*>(CreateItemAtAsUndoStep(stepCode, index));
    }
};

template <class TItem, std::uint16_t ItemType, std::uint32_t ListType>
TItemsListBase<TItem, ItemType, ListType>::TItemsListBase(TBasicDataObject* owner, int linkColumn,
                                                          std::uint32_t parentTypeColumn)
    : TBasicObjectList(ItemType, owner, linkColumn, parentTypeColumn)
{
    SetListType(ListType);
}
