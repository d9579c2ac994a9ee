/*
 * Keeps an ordered list of data objects, of one type or of several when the list is mixed, and
 * moves whole lists to and from the data store. The base object owns the items as children, while
 * FItems holds plain pointers that give their order; a removal with undo takes an item out of the
 * order only. New items and copies are made through the object factory. Loading and writing go
 * item by item when an in-process handler is installed, and otherwise as one request, for which
 * the database client's shared request object is cleared, filled and then executed.
 */
#include "ObjectList.h"

#include "DatabaseClient.h"
#include "InProcessObjects.h"
#include "IntegerText.h"
#include "ObjectFactory.h"
#include "Properties.h"
#include "SelectQuery.h"
#include "Stream.h"
#include "UndoGroups.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

QString Num(std::uint64_t value)
{
    return QString::number(value);
}

// Null when the source is no list or holds another item type; Assign, AssignAsNew, AssignValues
// and Compare then return false before they change anything.
const TBasicObjectList* SameItemType(const TBasicObjectList& list, const TBasicDataObject& source)
{
    const TBasicObjectList* other = source.AsList();
    return other && other->ObjectType() == list.ObjectType() ? other : nullptr;
}

} // namespace

// The base receives the item type as its own, so ObjectType() of a list names its items and
// NewItemObject can pass it straight to the factory.
TBasicObjectList::TBasicObjectList(std::uint16_t itemType, TBasicDataObject* owner, int linkColumn,
                                   std::uint32_t parentTypeColumn)
    : TBasicDataObject(itemType, owner, linkColumn, false), FParentTypeColumn(parentTypeColumn),
      FQuery(std::make_unique<TSelectQuery>())
{}

TBasicObjectList::~TBasicObjectList()
{
    FItems.clear();
}

// A nonzero value makes Retrieve, on the request path, take the ids from this query instead of
// from the items already in the list.
void TBasicObjectList::SetListType(std::uint32_t listType)
{
    FQuery->SetQueryId(listType);
}

void TBasicObjectList::GetDBFields(TDBFields&) const
{}

void TBasicObjectList::SetDBFields(const TDBFields&)
{}

void TBasicObjectList::SetRangeOnItems(TSmartColsRange& own, const TSmartColsRange& range,
                                       void (TBasicDataObject::*set)(const TSmartColsRange&))
{
    own.Assign(range);
    for (auto* item : FItems)
        (item->*set)(range);
}

void TBasicObjectList::SetUpdateColumns(const TSmartColsRange& range)
{
    SetRangeOnItems(UpdateColumns(), range, &TBasicDataObject::SetUpdateColumns);
}

void TBasicObjectList::SetSkipUpdateColumns(const TSmartColsRange& range)
{
    SetRangeOnItems(SkipUpdateColumns(), range, &TBasicDataObject::SetSkipUpdateColumns);
}

void TBasicObjectList::SetRetrieveColumns(const TSmartColsRange& range)
{
    SetRangeOnItems(RetrieveColumns(), range, &TBasicDataObject::SetRetrieveColumns);
}

void TBasicObjectList::SetSkipRetrieveColumns(const TSmartColsRange& range)
{
    SetRangeOnItems(SkipRetrieveColumns(), range, &TBasicDataObject::SetSkipRetrieveColumns);
}

// --- items

std::unique_ptr<TBasicDataObject> TBasicObjectList::NewItemObject() const
{
    return CreateDataObject(ObjectType(), false);
}

// Ownership moves to the base's children before the pointer enters FItems. An index below 0 or
// past the end appends: with 3 items, index -1 and index 7 both put the new one last.
TBasicDataObject* TBasicObjectList::PlaceItem(std::unique_ptr<TBasicDataObject> object, int index)
{
    TBasicDataObject& item = AddChild(std::move(object));
    if (index < 0 || index >= GetCount())
        FItems.push_back(&item);
    else
        FItems.insert(FItems.begin() + index, &item);
    return &item;
}

TBasicDataObject* TBasicObjectList::CreateItem()
{
    return CreateItemAt(GetCount());
}

TBasicDataObject* TBasicObjectList::CreateItemAt(int index)
{
    auto object = NewItemObject();
    return object ? PlaceItem(std::move(object), index) : nullptr;
}

TBasicDataObject* TBasicObjectList::AddItem(std::unique_ptr<TBasicDataObject> object)
{
    return InsertItem(std::move(object), GetCount());
}

TBasicDataObject* TBasicObjectList::InsertItem(std::unique_ptr<TBasicDataObject> object, int index)
{
    // A refused object is destroyed on return, since the parameter owns it. A mixed list takes any
    // type.
    if (!object || (object->ObjectType() != ObjectType() && !IsMixed()))
        return nullptr;
    return PlaceItem(std::move(object), index);
}

// Notes an addition or removal, with its position, for Undo to reverse. Outside a project, or when
// the project hands out no action, nothing is noted and the change to the list stands.
void TBasicObjectList::RecordListAction(int kind, TBasicDataObject* item, int index)
{
    TDBAppProject* project = GetProject();
    TUndoAction* action = project ? project->NewUndoAction() : nullptr;
    if (!action)
        return;
    action->Kind = kind;
    action->Target = this;
    action->Object = item;
    action->Index = index;
}

TBasicDataObject* TBasicObjectList::CreateItemWithUndo()
{
    return CreateItemAtWithUndo(GetCount());
}

TBasicDataObject* TBasicObjectList::CreateItemAtWithUndo(int index)
{
    TBasicDataObject* item = CreateItemAt(index);
    if (item)
        RecordListAction(TUndoAction::Addition, item, IndexOf(item));
    return item;
}

TBasicDataObject* TBasicObjectList::CreateItemAsUndoStep(int stepCode)
{
    return CreateItemAtAsUndoStep(stepCode, GetCount());
}

namespace {

// One step around an operation: ended when it succeeded, cancelled when not. Outside a project
// the operation runs and nothing is recorded.
template <typename Op> auto AsUndoStep(TDBAppProject* project, int stepCode, Op op)
{
    if (!project)
        return op();
    project->BeginUndoStep(stepCode);
    auto result = op();
    if (result)
        project->EndUndoStep();
    else
        project->CancelUndoStep();
    return result;
}

} // namespace

TBasicDataObject* TBasicObjectList::CreateItemAtAsUndoStep(int stepCode, int index)
{
    return AsUndoStep(GetProject(), stepCode, [&] { return CreateItemAtWithUndo(index); });
}

// Takes the item out of the order only; it stays a child of the list and alive until RemoveChild
// hands it out, as DeleteItem does.
bool TBasicObjectList::TakeItem(const TBasicDataObject* object)
{
    const auto it = std::find(FItems.begin(), FItems.end(), object);
    if (it == FItems.end())
        return false;
    FItems.erase(it);
    return true;
}

bool TBasicObjectList::DeleteItem(TBasicDataObject* object)
{
    if (!TakeItem(object))
        return false;
    auto owned = RemoveChild(object); // destroyed here
    return true;
}

bool TBasicObjectList::DeleteItemAt(int index)
{
    return index >= 0 && index < GetCount() && DeleteItem(FItems[index]);
}

bool TBasicObjectList::RemoveItemWithUndo(TBasicDataObject* object)
{
    const int index = IndexOf(object);
    if (index < 0)
        return false;
    // No RemoveChild here: the list still owns the object, so the pointer in the undo action stays
    // good for putting it back at this index.
    FItems.erase(FItems.begin() + index);
    RecordListAction(TUndoAction::Removal, object, index);
    return true;
}

bool TBasicObjectList::RemoveItemAsUndoStep(int stepCode, TBasicDataObject* object)
{
    return AsUndoStep(GetProject(), stepCode, [&] { return RemoveItemWithUndo(object); });
}

bool TBasicObjectList::MarkDeleted(TBasicDataObject* object)
{
    // An item still to be inserted is destroyed at once, so the caller's pointer is dead
    // afterwards; any other item stays in the list with its deleted flag set.
    if (object->Inserted())
        return DeleteItem(object);
    object->SetDeleted(true);
    return true;
}

void TBasicObjectList::MarkAllDeleted()
{
    // A copy of the pointers, because MarkDeleted erases items still to be inserted from FItems,
    // which would upset a loop over FItems itself.
    const auto items = FItems;
    for (auto* item : items)
        MarkDeleted(item);
}

void TBasicObjectList::SwapItemValues(TBasicDataObject* a, TBasicDataObject* b)
{
    a->SwapValues(*b);
}

void TBasicObjectList::ExchangeItems(int a, int b)
{
    std::swap(FItems.at(a), FItems.at(b));
}

// Moves the first block behind the second by shifting values, while the objects keep their places
// in FItems. For A B C D E with first 0, count 2, second 3, count 1, the result is C D A B E: what
// lies between the blocks moves along with the second one.
void TBasicObjectList::MoveItemValues(int first, int firstCount, int second, int secondCount)
{
    if (FItems.empty() || firstCount <= 0 || secondCount <= 0 || first < 0 || second < 0 ||
        first + firstCount > GetCount() || second + secondCount > GetCount())
        return;
    if (second < first) {
        std::swap(first, second);
        std::swap(firstCount, secondCount);
    }
    if (second < first + firstCount)
        return;
    const int end = second + secondCount;
    std::vector<std::unique_ptr<TBasicDataObject>> saved;
    // All copies are made before any item changes, so a type the factory cannot make leaves the
    // list untouched.
    for (int i = first; i < first + firstCount; ++i) {
        auto copy = CreateDataObject(FItems[i]->ObjectType(), false);
        if (!copy)
            return;
        copy->AssignValues(*FItems[i]);
        saved.push_back(std::move(copy));
    }
    // Ascending order matters: each target's old values were read before, either into saved or in
    // an earlier pass of this loop.
    for (int i = first + firstCount; i < end; ++i)
        FItems[i - firstCount]->AssignValues(*FItems[i]);
    for (int k = 0; k < firstCount; ++k)
        FItems[end - firstCount + k]->AssignValues(*saved[k]);
}

// Sorts by exchanging pointers around the value of the middle item, recursing into the left part
// and looping over the right. Keys 3 1 2 become 1 3 2 in the first pass and 1 2 3 in the second.
// Items with equal keys may change their order.
void TBasicObjectList::QuickSort(int low, int high, const unsigned* sortKey)
{
    while (low < high || low == high) {
        const int mid = (low + high) / 2;
        // A copy serves as pivot, since an exchange can move another item to index mid while both
        // scans still compare with the old one.
        auto pivot = CreateDataObject(FItems.at(mid)->ObjectType(), false);
        if (!pivot)
            return;
        pivot->AssignAsNew(*FItems[mid]);
        int i = low;
        int j = high;
        while (i <= j) {
            while (i < high && FItems[i]->CompareInColumn(*pivot, sortKey) < 0)
                ++i;
            while (j > low && pivot->CompareInColumn(*FItems[j], sortKey) < 0)
                --j;
            if (i <= j) {
                if (i != j)
                    ExchangeItems(i, j);
                ++i;
                --j;
            }
        }
        pivot.reset();
        if (low < j)
            QuickSort(low, j, sortKey);
        if (!(i < high))
            return;
        low = i; // the second recursion, as a loop
    }
}

void TBasicObjectList::Sort(const unsigned* sortKey)
{
    if (!FItems.empty())
        QuickSort(0, GetCount() - 1, sortKey);
}

// --- counting and finding

namespace {
template <typename Pred> int CountIf(const std::vector<TBasicDataObject*>& items, Pred pred)
{
    return int(std::count_if(items.begin(), items.end(), pred));
}
} // namespace

int TBasicObjectList::GetActiveCount() const
{
    return CountIf(FItems, [](auto* o) { return !o->Deleted(); });
}

int TBasicObjectList::GetInsertedCount() const
{
    return CountIf(FItems, [](auto* o) { return o->Inserted(); });
}

int TBasicObjectList::GetDeletedCount() const
{
    return CountIf(FItems, [](auto* o) { return o->Deleted(); });
}

int TBasicObjectList::GetChangedCount() const
{
    return CountIf(FItems, [](auto* o) { return o->Deleted() || o->Inserted() || o->Pending(); });
}

int TBasicObjectList::GetSelectedCount() const
{
    return CountIf(FItems, [](auto* o) { return o->Selected(); });
}

int TBasicObjectList::GetActiveSelectedCount() const
{
    return CountIf(FItems, [](auto* o) { return o->Selected() && !o->Deleted(); });
}

TBasicDataObject* TBasicObjectList::GetActiveItem(int n) const
{
    // n drops only at items that are not deleted, as the && stops earlier at the others. With A,
    // deleted B and C, n = 1 gives C.
    for (auto* item : FItems)
        if (!item->Deleted() && n-- == 0)
            return item;
    return nullptr;
}

int TBasicObjectList::IndexOf(const TBasicDataObject* object) const
{
    const auto it = std::find(FItems.begin(), FItems.end(), object);
    return it == FItems.end() ? -1 : int(it - FItems.begin());
}

int TBasicObjectList::ActiveIndexOf(const TBasicDataObject* object) const
{
    int index = 0;
    for (auto* item : FItems) {
        if (item->Deleted())
            continue;
        if (item == object)
            return index;
        ++index;
    }
    return -1;
}

TBasicDataObject* TBasicObjectList::FindById(std::uint32_t id) const
{
    for (auto* item : FItems)
        if (item->Id() == id)
            return item;
    return nullptr;
}

TBasicDataObject* TBasicObjectList::FindByNumber(std::int32_t number) const
{
    for (auto* item : FItems)
        if (item->ItemNumber() == number)
            return item;
    return nullptr;
}

// Starting from 0 makes an empty list give 1. Numbers 1, 2 and 7 give 8: gaps are not filled.
std::int32_t TBasicObjectList::GetNextNumber() const
{
    std::int32_t largest = 0;
    for (auto* item : FItems)
        largest = std::max(largest, item->ItemNumber());
    return largest + 1;
}

void TBasicObjectList::Renumber()
{
    for (std::size_t i = 0; i < FItems.size(); ++i)
        FItems[i]->SetItemNumber(std::int32_t(i + 1));
}

void TBasicObjectList::SelectAll()
{
    for (auto* item : FItems)
        item->SetSelected(true);
}

void TBasicObjectList::UnselectAll()
{
    for (auto* item : FItems)
        item->SetSelected(false);
}

// --- copying and comparing

bool TBasicObjectList::Assign(const TBasicDataObject& source, bool restricted)
{
    const TBasicObjectList* other = SameItemType(*this, source);
    if (!other)
        return false;
    // Unlike AssignValues, this does not mark the old items as deleted, and it copies the deleted
    // items of the source as well.
    ClearItems();
    for (auto* item : other->FItems) {
        auto copy = CreateDataObject(item->ObjectType(), false);
        if (!copy)
            break;
        copy->Assign(*item, restricted);
        AddItem(std::move(copy));
    }
    return true;
}

// Copies the list object's own properties, paired by position rather than by id; the items are not
// touched.
bool TBasicObjectList::CopyValues(const TBasicDataObject& source, bool restricted,
                                  bool withLinkColumns)
{
    if (source.ObjectType() != ObjectType())
        return false;
    // Gathered from the whole tree below, so only when it is asked.
    const TSmartColsRange sourceUpdate = restricted ? source.GetUpdateColumns() : TSmartColsRange();
    const int count = std::min(GetPropertyCount(), source.GetPropertyCount());
    for (int i = 0; i < count; ++i) {
        const unsigned id = GetProperty(i)->PropertyId();
        if (!withLinkColumns && IsLinkColumn(id) && !IsReferentialLinkColumn(id))
            continue;
        // Column 0 in the update range admits every column, and the skip range wins over it. With
        // update column 0 and skip column 5, column 4 is copied and column 5 is not.
        if (restricted && ((!sourceUpdate.Contains(id) && !sourceUpdate.Contains(0)) ||
                           source.SkipUpdateColumns().Contains(id)))
            continue;
        GetProperty(i)->Assign(*source.GetProperty(i));
    }
    return true;
}

// Shared by AssignAsNew and AssignValues, which differ in copyFrom. The inserted flag is set after
// copyFrom, so the copy ends as inserted whatever the copying did to the flag. A type the factory
// cannot make ends the loop, with the earlier copies in place.
template <typename Copy>
void TBasicObjectList::AddInsertedCopies(const TBasicObjectList& other, Copy copyFrom)
{
    for (auto* item : other.FItems) {
        if (!item->IsNotDeleted())
            continue;
        auto copy = CreateDataObject(item->ObjectType(), false);
        if (!copy)
            break;
        copyFrom(*copy, *item);
        copy->SetInserted(true);
        AddItem(std::move(copy));
    }
}

bool TBasicObjectList::AssignAsNew(const TBasicDataObject& source, bool restricted)
{
    const TBasicObjectList* other = SameItemType(*this, source);
    if (!other)
        return false;
    ClearItems();
    AddInsertedCopies(*other, [&](TBasicDataObject& copy, const TBasicDataObject& item) {
        copy.AssignAsNew(item, restricted);
        // The source's link value is not carried over: each copy that has the link column gets 0
        // in it.
        if (other->LinkColumn() != 0)
            if (auto* link = copy.FindProperty(other->LinkColumn()))
                link->SetAsString(u"0"_s);
    });
    return true;
}

bool TBasicObjectList::AssignValues(const TBasicDataObject& source, bool restricted)
{
    const TBasicObjectList* other = SameItemType(*this, source);
    if (!other)
        return false;
    // Items already stored stay, marked deleted, beside the new copies. A list with one stored and
    // one inserted item that takes over three items ends with four: one deleted and three
    // inserted.
    MarkAllDeleted();
    AddInsertedCopies(*other, [&](TBasicDataObject& copy, const TBasicDataObject& item) {
        copy.AssignValues(item, restricted);
    });
    return true;
}

bool TBasicObjectList::SwapValues(TBasicDataObject& other)
{
    auto* list = dynamic_cast<TBasicObjectList*>(&other);
    if (!list || list->ObjectType() != ObjectType())
        return false;
    const int count = std::min(GetPropertyCount(), other.GetPropertyCount());
    for (int i = 0; i < count; ++i)
        if (!IsLinkColumn(GetProperty(i)->PropertyId()) ||
            IsReferentialLinkColumn(GetProperty(i)->PropertyId()))
            GetProperty(i)->SwapValue(*other.GetProperty(i));
    // The copies are made before either side marks its items: an item still to be inserted
    // leaves its list at once.
    const auto copiesOf = [](const TBasicObjectList& from) {
        std::vector<std::unique_ptr<TBasicDataObject>> copies;
        for (auto* item : from.FItems) {
            if (!item->IsNotDeleted())
                continue;
            auto copy = CreateDataObject(item->ObjectType(), false);
            if (!copy)
                break;
            copy->AssignValues(*item);
            copy->SetInserted(true);
            copies.push_back(std::move(copy));
        }
        return copies;
    };
    // The names tell where the copies go: mine come from the other list. With A here and B, C
    // there, all stored, this list ends as A deleted, B, C and the other as B deleted, C deleted,
    // A.
    std::vector<std::unique_ptr<TBasicDataObject>> mine = copiesOf(*list);
    std::vector<std::unique_ptr<TBasicDataObject>> theirs = copiesOf(*this);
    MarkAllDeleted();
    list->MarkAllDeleted();
    for (auto& copy : mine)
        AddItem(std::move(copy));
    for (auto& copy : theirs)
        list->AddItem(std::move(copy));
    return true;
}

bool TBasicObjectList::Compare(const TBasicDataObject& other, ObjectComparison& comparison) const
{
    const TBasicObjectList* list = SameItemType(*this, other);
    if (!list)
        return false;
    // An item both inserted and deleted is reported as inserted only, and ObjectId is filled for
    // deletions alone.
    for (auto* item : FItems) {
        TObjectComparisonItem entry;
        entry.Object = item;
        entry.ObjectType = item->ObjectType();
        if (item->Inserted()) {
            entry.Kind = TObjectComparisonItem::Inserted;
            comparison.Items.push_back(entry);
        } else if (item->Deleted()) {
            entry.Kind = TObjectComparisonItem::Deleted;
            entry.ObjectId = item->Id();
            comparison.Items.push_back(entry);
        }
    }
    // Undeleted items with an id are then compared in depth with those of the same id on the other
    // side; an id without a partner there adds nothing.
    for (auto* item : FItems) {
        if (item->Id() == 0 || item->Deleted())
            continue;
        for (auto* theirs : list->FItems)
            if (theirs->Id() == item->Id() && !item->Compare(*theirs, comparison))
                return false;
    }
    return true;
}

// --- requests

QString TBasicObjectList::IdList(bool activeOnly) const
{
    QStringList ids;
    for (auto* item : FItems)
        if (!activeOnly || item->IsNotDeleted())
            ids.append(Num(item->Id()));
    return ids.join(u';');
}

QString TBasicObjectList::TypeList(bool activeOnly) const
{
    QStringList types;
    for (auto* item : FItems)
        if (!activeOnly || item->IsNotDeleted())
            types.append(Num(item->ObjectType()));
    return types.join(u';');
}

// Adds to the request being built, so the caller must have cleared it and not yet executed it. The
// selection wins: when both ranges are filled, skipcolumns is not sent.
void TBasicObjectList::AddColumnsParameter(const TSmartColsRange& selecting,
                                           const TSmartColsRange& skipping)
{
    TRequest& request = GetDatabaseClient().Request();
    if (!selecting.IsEmpty())
        request.Add("columns", JoinIds(selecting.Ids()));
    else if (!skipping.IsEmpty())
        request.Add("skipcolumns", JoinIds(skipping.Ids()));
}

void TBasicObjectList::Retrieve(std::uint32_t mode)
{
    if (InstalledInProcessHandler()) {
        RetrieveItemByItem(mode);
        return;
    }
    QString ids;
    QString types;
    // With a query set, its rows decide what is loaded: value 0 is the id and, in a mixed list,
    // value 1 the type. Otherwise the items already present, without the deleted ones, are asked
    // for again.
    if (FQuery->GetQueryId() != 0) {
        FQuery->Execute();
        QStringList idParts, typeParts;
        const TSelectResult& result = FQuery->Result();
        for (int r = 0; r < result.GetRecordCount(); ++r) {
            const TSelectRecord* record = result.GetRecord(r);
            idParts.append(Num(std::uint32_t(TextToInt(record->Value(0)))));
            if (IsMixed())
                typeParts.append(Num(std::uint32_t(TextToInt(record->Value(1)))));
        }
        ids = idParts.join(u';');
        types = typeParts.join(u';');
    } else {
        ids = IdList(true);
        types = TypeList(true);
    }
    if (ids.isEmpty())
        return;
    TDatabaseClient& client = GetDatabaseClient();
    TRequest& request = client.Request();
    request.Clear();
    request.Add("action", u"6"_s);
    request.Add("objecttype", Num(ObjectType()));
    request.Add("mode", Num(mode));
    request.Add("id", ids);
    if (IsMixed())
        request.Add("type", types);
    request.Add("listcount", Num(GetCount()));
    AddColumnsParameter(RetrieveColumns(), SkipRetrieveColumns());
    TMemoryStream reply;
    client.Execute(reply);
    // An unreadable reply is reported rather than leaving a half-read list behind silently.
    if (!ReadFromXMLText(reply.Bytes(), false))
        RaiseInvalidResponse(u"list reply"_s);
}

void TBasicObjectList::Discard()
{
    if (InstalledInProcessHandler()) {
        for (auto* item : FItems)
            item->Discard();
        return;
    }
    TDatabaseClient& client = GetDatabaseClient();
    TRequest& request = client.Request();
    request.Clear();
    request.Add("action", u"7"_s);
    request.Add("objecttype", Num(ObjectType()));
    request.Add("id", IdList(false));
    if (IsMixed())
        request.Add("type", TypeList(false));
    client.ExecuteText();
}

void TBasicObjectList::Delete()
{
    DeleteList();
}

bool TBasicObjectList::DeleteList()
{
    // In batch mode an owned list deletes nothing and returns true; after a direct deletion, or
    // when there was nothing to delete, the result is false.
    if (Owner() && IsBatchMode())
        return true;
    QList<std::uint32_t> ids;
    for (auto* item : FItems)
        if (!item->Referential())
            ids.append(item->Id());
    if (!ids.isEmpty())
        DeleteObjects(ObjectType(), ids);
    return false;
}

// Builds the part that inserting and updating share and returns the client's own request, for the
// caller to add to before SendWriteRequest. The XML travels as Base64, which is plain ASCII, so
// fromLatin1 loses nothing.
TRequest& TBasicObjectList::StartWriteRequest(const QString& action, bool withDeclaration)
{
    QByteArrayList lines;
    WriteXML(lines, withDeclaration, false);
    TRequest& request = GetDatabaseClient().Request();
    request.Clear();
    request.Add("action", action);
    request.Add("objecttype", Num(ObjectType()));
    request.Add("listcount", u"0"_s);
    request.Add("objectxml", QString::fromLatin1(LinesToText(lines).toBase64()));
    return request;
}

// The flags are cleared after the call, so an exception from it leaves the items marked as still
// to be inserted.
void TBasicObjectList::SendWriteRequest()
{
    GetDatabaseClient().ExecuteText();
    for (auto* item : FItems)
        item->SetInserted(false);
}

std::uint32_t TBasicObjectList::Insert(const DuplicateCheckOptions* duplicates,
                                       const DictSaveOptions* dictSave)
{
    if (InstalledInProcessHandler()) {
        InsertItemByItem(duplicates, dictSave);
        return 0;
    }
    TRequest& request = StartWriteRequest(u"4"_s, false);
    AddDuplicateOptions(request, duplicates);
    if (dictSave) {
        request.Add("savetodictionary", QString());
        request.Add("dictsaveparam", Num(dictSave->Param));
    }
    SendWriteRequest();
    return 0;
}

void TBasicObjectList::Update(bool dismiss, const DuplicateCheckOptions* duplicates)
{
    DoUpdate(dismiss, duplicates, nullptr);
}

void TBasicObjectList::DoUpdate(bool dismiss, const DuplicateCheckOptions* duplicates,
                                const DictSaveOptions* dictSave)
{
    if (InstalledInProcessHandler()) {
        UpdateItemByItem(dismiss, duplicates, dictSave);
        return;
    }
    TRequest& request = StartWriteRequest(u"5"_s, true);
    AddDuplicateOptions(request, duplicates);
    if (dismiss)
        request.Add("dismiss", u"1"_s);
    AddColumnsParameter(UpdateColumns(), SkipUpdateColumns());
    SendWriteRequest();
}

// Any answer but NO, in upper or lower case and with spaces around it, counts as locked, an empty
// reply included. The question goes out as a request even with a handler installed.
bool TBasicObjectList::IsLocked()
{
    TDatabaseClient& client = GetDatabaseClient();
    TRequest& request = client.Request();
    request.Clear();
    request.Add("action", u"10"_s);
    request.Add("objecttype", Num(ObjectType()));
    request.Add("id", IdList(false));
    QByteArrayList lines;
    client.ExecuteLines(lines);
    return lines.join("\r\n").trimmed().toUpper() != "NO";
}

// --- columns, flags, undo, values

void TBasicObjectList::CollectRetrieveColumns(QList<unsigned>& ids,
                                              QList<unsigned>& visitedTypes) const
{
    // Ends the recursion when an item type contains itself through its sub-objects, and keeps this
    // method from adding a type's columns twice.
    if (visitedTypes.contains(ObjectType()))
        return;
    visitedTypes.append(ObjectType());
    // A fresh object stands in for the items, so an empty list reports its columns too.
    auto fresh = NewItemObject();
    if (!fresh)
        return;
    for (int i = 0; i < fresh->GetPropertyCount(); ++i) {
        const unsigned id = fresh->GetProperty(i)->PropertyId();
        // An empty range admits every column, and skipping wins: range 5, 7 with skip 7 adds only
        // 5.
        if ((RetrieveColumns().IsEmpty() || RetrieveColumns().Contains(id)) &&
            !SkipRetrieveColumns().Contains(id))
            ids.append(id);
    }
    if (!RetrieveColumns().IsEmpty())
        fresh->SetRetrieveColumns(RetrieveColumns());
    if (!SkipRetrieveColumns().IsEmpty())
        fresh->SetSkipRetrieveColumns(SkipRetrieveColumns());
    for (int i = 0; i < fresh->GetChildCount(); ++i)
        fresh->GetChild(i)->CollectRetrieveColumns(ids, visitedTypes);
}

void TBasicObjectList::CollectUpdateColumns(QList<unsigned>& ids,
                                            QList<unsigned>& visitedTypes) const
{
    auto fresh = NewItemObject();
    if (!fresh)
        return;
    fresh->SetUpdateColumns(UpdateColumns());
    fresh->CollectUpdateColumns(ids, visitedTypes);
}

void TBasicObjectList::ClearFlags(unsigned mask)
{
    if (mask & 2)
        SetInserted(false);
    if (mask & 4)
        SetDeleted(false);
    if (mask & 8)
        FPending = false;
    // FMarksBelow lets a list without marked items be passed over. That holds only while each new
    // mark is reported upwards, as MarkChanged and Undo do through NoteMarkForOwners.
    if (!FMarksBelow)
        return;
    bool below = false;
    for (auto* item : FItems) {
        item->ClearFlags(mask);
        below = below || item->HasMarks();
    }
    // Worked out again from the items, since a partial mask such as 8 clears no inserted or
    // deleted flag and so may leave marks standing.
    FMarksBelow = below;
}

void TBasicObjectList::MarkChanged(bool withSubtree)
{
    FPending = true;
    NoteMarkForOwners();
    if (withSubtree)
        for (auto* item : FItems)
            item->MarkChanged(true);
}

void TBasicObjectList::Undo(TUndoAction& action)
{
    // The removed item returns to its old index, or to the end when the list has become too short
    // for it.
    if (action.Kind == TUndoAction::Removal && action.Object) {
        if (action.Index >= 0 && action.Index < GetCount())
            FItems.insert(FItems.begin() + action.Index, action.Object);
        else
            FItems.push_back(action.Object);
        // While the item was out of FItems, ClearFlags did not see it and may have set FMarksBelow
        // to false, so its marks must be reported again.
        if (action.Object->HasMarks())
            action.Object->NoteMarkForOwners();
    } else if (action.Kind == TUndoAction::Addition) {
        TakeItem(action.Object);
    }
}

void TBasicObjectList::ClearValues()
{
    for (auto* item : FItems)
        item->ClearValues();
}
