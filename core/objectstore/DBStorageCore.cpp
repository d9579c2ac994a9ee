/*
 * Keeps data objects in memory, in one container per class id, and serves inserts, reads, updates,
 * deletes, duplicate checks and id queries on them. Stored objects are flat copies; the tree
 * methods follow link columns to store or rebuild a hierarchy, where an owner holds the id of a
 * plain sub-object and a list item holds the id of its owner. An archive is a header, reserved
 * bytes and the persistent containers in order of registration. Loading fills empty clones of
 * these containers and swaps them in only after the whole stream has been read.
 */
#include "DBStorageCore.h"

#include "ArchiveBuffer.h"
#include "DateTime.h"
#include "IntegerText.h"
#include "ObjectFactory.h"
#include "ObjectList.h"
#include "Properties.h"
#include "Stream.h"
#include "XmlEscape.h"
#include "ZipStreams.h"

#include <QDateTime>
#include <QScopeGuard>
#include <QtEndian>

#include <algorithm>
#include <cstring>

using namespace Qt::StringLiterals;

namespace Dbstorage {

namespace {

// The owner's reference property that holds a child's id, as an id. Links are unsigned
// integers: writing each as text to parse it back was 4 % of a register query.
std::uint32_t ReferencedId(const TBasicDataObject& owner, unsigned propertyId)
{
    // An owner without the property yields 0, the same as a link that holds 0.
    const TObjectProperty* property = owner.FindProperty(propertyId);
    if (!property)
        return 0;
    if (const auto* link = PropertyAs<TUnsignedIntegerProperty>(property))
        return link->GetValue();
    return std::uint32_t(TextToInt(property->GetAsString()));
}

void SetPropertyText(TBasicDataObject& object, unsigned propertyId, const QString& text)
{
    // Zero stands for a column the list does not have, and a property the object lacks is passed
    // over as well, so callers need not check either case.
    if (propertyId == 0)
        return;
    if (TObjectProperty* property = object.FindProperty(propertyId))
        property->SetAsString(text);
}

// The first cache lines of a stored object, where its type and first values lie.
void Prefetch(const TBasicDataObject* stored)
{
    if (!stored)
        return;
    // A prefetch is only a hint and does not fault, so asking for 4 lines of 64 bytes is allowed
    // even when the object is shorter than 256 bytes.
    const char* bytes = reinterpret_cast<const char*>(stored);
    for (int line = 0; line < 4; ++line)
        __builtin_prefetch(bytes + 64 * line);
}

// Link and parent-type columns of a list item that is about to be stored under its owner.
void LinkListItem(TBasicDataObject& item, const TBasicObjectList& list,
                  const TBasicDataObject& owner)
{
    SetPropertyText(item, list.LinkColumn(), QString::number(owner.Id()));
    SetPropertyText(item, list.ParentTypeColumn(), QString::number(owner.ObjectType()));
}

// The local date and time now, as the day count.
double Now()
{
    const QDateTime now = QDateTime::currentDateTime();
    const QDate d = now.date();
    const QTime t = now.time();
    return ComposeDateTime(EncodeDate(d.year(), d.month(), d.day()),
                           EncodeTime(t.hour(), t.minute(), t.second(), t.msec()));
}

// Never returns null: a class for which the factory makes no object ends in secNoContainer.
std::unique_ptr<TBasicDataObject> CreateFlat(int classId)
{
    std::unique_ptr<TBasicDataObject> object = CreateDataObject(classId, true);
    if (!object)
        throw EStorageError(secNoContainer);
    return object;
}

} // namespace

EStorageError::EStorageError(std::uint32_t code)
    : Exception(u"Storage error %1"_s.arg(code)), FCode(code)
{}

ECorruptedStorage::ECorruptedStorage() : Exception(u"Corrupted storage."_s)
{}

ENewerDataVersion::ENewerDataVersion(const QByteArray& sign)
    : Exception(u"The data file was written by a newer version of the program (%1); this "
                u"version cannot open it."_s.arg(QString::fromLatin1(sign)))
{}

namespace {

// The release number after a sign's two letters ("LG1200VR26_BCK" 1200); 0 without digits.
int ReleaseNumber(const QByteArray& sign)
{
    int value = 0;
    // The limit on value keeps the arithmetic within int: the largest value that can still grow is
    // 999999, which becomes at most 9999999.
    for (qsizetype i = 2; i < sign.size() && value < 1000000; ++i) {
        if (sign[i] < '0' || sign[i] > '9')
            return i > 2 ? value : 0;
        value = value * 10 + (sign[i] - '0');
    }
    return 0;
}

} // namespace

// Signs are compared only when their first two letters agree. "LG1300VR01" is later than
// "LG1200VR26" because 1300 exceeds 1200; the same number with a different ending is not later.
bool IsLaterReleaseSign(const QByteArray& sign, const QByteArray& own)
{
    return own.size() >= 2 && sign.startsWith(own.left(2)) &&
           ReleaseNumber(sign) > ReleaseNumber(own);
}

TDBStorageCore::TDBStorageCore() = default;
TDBStorageCore::~TDBStorageCore() = default;

void TDBStorageCore::FilterEntities(QStringList& lines) const
{
    for (QString& line : lines)
        line = QString::fromUtf8(XmlAttributeValue(line));
}

TGlobalContainer& TDBStorageCore::RegisterClass(int classId, const QByteArray& versionSign,
                                                const QString& fileName, bool importFlag,
                                                int dictionaryClassId,
                                                const TLargeSet* requiredColumns)
{
    // The first registration wins: a second call for the same class returns the existing container
    // and ignores its other arguments.
    if (TGlobalContainer* existing = FindContainer(classId))
        return *existing;
    auto container = std::make_unique<TGlobalContainer>(classId, this, versionSign);
    container->SetFileName(fileName);
    container->SetImportFlag(importFlag);
    container->SetDictionaryClassId(dictionaryClassId);
    if (requiredColumns)
        container->SetRequiredColumns(*requiredColumns);
    // The index holds a plain pointer while FContainers owns the container. The pointer stays good
    // when the vector grows, because only the unique_ptr moves, but it must be renewed when a
    // container is replaced.
    FClassIndex.Insert(std::uint32_t(classId), container.get());
    FContainers.push_back(std::move(container));
    return *FContainers.back();
}

TGlobalContainer* TDBStorageCore::FindContainer(int classId) const
{
    // A negative id would turn into a large unsigned key, so it is answered before the lookup.
    return classId < 0 ? nullptr : FClassIndex.Find(std::uint32_t(classId));
}

TGlobalContainer& TDBStorageCore::ContainerOrRaise(int classId) const
{
    TGlobalContainer* container = FindContainer(classId);
    if (!container)
        throw EStorageError(secNoContainer);
    return *container;
}

void TDBStorageCore::RaiseCorrupted() const
{
    throw ECorruptedStorage();
}

// --- flat objects

void TDBStorageCore::InsertObject(TBasicDataObject& object)
{
    TGlobalContainer& container = ContainerOrRaise(object.ObjectType());
    // The store keeps a copy and the caller keeps its object. The id is read back from the stored
    // copy after the insert, so an id given there reaches the caller too.
    std::unique_ptr<TBasicDataObject> flat = CreateFlat(object.ObjectType());
    flat->CopyValues(object, false, true);
    TBasicDataObject& stored = *flat;
    container.Insert(std::move(flat));
    object.SetId(stored.Id());
}

void TDBStorageCore::RetrieveObject(TBasicDataObject& object)
{
    TGlobalContainer& container = ContainerOrRaise(object.ObjectType());
    // When nothing is stored under the id, a referential object keeps the values it has, and any
    // other object raises secNoSuchObject.
    if (const TBasicDataObject* stored = container.FindObject(object.Id()))
        object.CopyValues(*stored, false, true);
    else if (!object.Referential())
        throw EStorageError(secNoSuchObject);
}

void TDBStorageCore::UpdateObject(TBasicDataObject& object)
{
    TGlobalContainer& container = ContainerOrRaise(object.ObjectType());
    TBasicDataObject* stored = container.FindObject(object.Id());
    if (!stored)
        throw EStorageError(secNoSuchObject);
    // A stored referential object is left as it is, and the caller gets no error.
    if (stored->Referential())
        return;
    // Called while the stored object still has its old values.
    ObjectChanging(container, *stored);
    ReplaceValues(container, *stored, object);
}

void TDBStorageCore::ReplaceValues(TGlobalContainer& container, TBasicDataObject& stored,
                                   const TBasicDataObject& source)
{
    // A key the indices cannot hold would leave an object that no load takes back: the values
    // it had are put back and the update refused.
    std::unique_ptr<TBasicDataObject> before;
    // The copy is needed only for the rollback below, so a class without multi-indices does not
    // pay for it.
    if (container.GetMultiIndexCount() > 0) {
        before = CreateFlat(stored.ObjectType());
        before->CopyValues(stored, false, true);
    }
    // The object has to leave the indices while it still carries its old keys; after the copy, its
    // values no longer tell where it was filed.
    container.RemoveFromMultiIndices(stored);
    stored.CopyValues(source, true, true);
    try {
        container.AddToMultiIndices(stored);
    } catch (...) {
        // The failed call may already have filed the object in some of the indices, so those
        // entries go before the old values and keys return.
        container.RemoveFromMultiIndices(stored);
        stored.CopyValues(*before, false, true);
        container.AddToMultiIndices(stored);
        throw;
    }
}

bool TDBStorageCore::ObjectExists(int classId, std::uint32_t id) const
{
    return ContainerOrRaise(classId).FindObject(id) != nullptr;
}

int TDBStorageCore::GetObjectCount(int classId) const
{
    return ContainerOrRaise(classId).GetCount();
}

void TDBStorageCore::DeleteAllObjects(int classId)
{
    ContainerOrRaise(classId).DeleteAll();
}

void TDBStorageCore::ClearAll()
{
    for (const auto& container : FContainers)
        container->DeleteAll();
}

// --- object trees

void TDBStorageCore::InsertObjectTree(TBasicDataObject& object)
{
    // A referential object stands for something stored elsewhere, so neither it nor anything below
    // it is inserted.
    if (object.Referential())
        return;
    for (int i = 0; i < object.GetChildCount(); ++i) {
        TBasicDataObject& child = *object.GetChild(i);
        if (child.AsList())
            continue;
        InsertObjectTree(child);
        // The owner is copied into the store by InsertObject, so the link must be set before that
        // call. If the sub-object was stored as 7, the owner's link column reads 7 when the copy
        // is made. A referential sub-object was not inserted, but its id is linked all the same.
        SetPropertyText(object, child.LinkColumn(), QString::number(child.Id()));
    }
    InsertObject(object);
    // List items come last because each one carries the owner's id, which is known only once the
    // owner has been inserted.
    for (int i = 0; i < object.GetChildCount(); ++i) {
        TBasicObjectList* list = object.GetChild(i)->AsList();
        if (!list)
            continue;
        for (int n = 0; n < list->GetCount(); ++n) {
            TBasicDataObject& item = *list->GetItem(n);
            LinkListItem(item, *list, object);
            InsertObjectTree(item);
        }
    }
}

void TDBStorageCore::UpdateObjectTree(TBasicDataObject& object)
{
    if (object.Referential())
        return;
    UpdateObject(object);
    for (int i = 0; i < object.GetChildCount(); ++i) {
        TBasicDataObject& child = *object.GetChild(i);
        TBasicObjectList* list = child.AsList();
        if (!list) {
            // The owner's link decides which stored object is updated, whatever id the sub-object
            // carried before.
            child.SetId(ReferencedId(object, child.LinkColumn()));
            UpdateObjectTree(child);
            continue;
        }
        for (int n = 0; n < list->GetCount(); ++n) {
            TBasicDataObject& item = *list->GetItem(n);
            // A new item gets its link columns first and is inserted with everything below it. An
            // item in none of the three states leaves the store unchanged.
            if (item.Inserted()) {
                LinkListItem(item, *list, object);
                InsertObjectTree(item);
            } else if (item.Deleted()) {
                DeleteObject(item.ObjectType(), item.Id());
            } else if (item.Pending()) {
                UpdateObjectTree(item);
            }
        }
    }
}

void TDBStorageCore::RetrieveObjectTree(TBasicDataObject& object)
{
    // The result is dropped: unlike RetrieveObject, an object that is not stored keeps its present
    // values and raises nothing.
    ReadTree(object, false, {});
}

bool TDBStorageCore::RefillObjectTree(TBasicDataObject& object,
                                      std::span<const std::uint16_t> unreadLinks)
{
    // Reuses the list items already there. False means that the object or a plain sub-object was
    // not found or not fully covered, so some old values may remain in it.
    return ReadTree(object, true, unreadLinks);
}

// Gives null both for a class without a container and for an unknown id, so that tree reads can
// pass over gaps instead of raising.
const TBasicDataObject* TDBStorageCore::StoredOf(const TBasicDataObject& object) const
{
    const TGlobalContainer* container = FindContainer(object.ObjectType());
    return container ? container->FindObject(object.Id()) : nullptr;
}

bool TDBStorageCore::ReadTree(TBasicDataObject& object, bool inPlace,
                              std::span<const std::uint16_t> unreadLinks)
{
    const TBasicDataObject* stored = StoredOf(object);
    if (!stored)
        return false;
    // Values are matched by position, and only as many as both sides have. If the stored object
    // has 6 properties and this one 8, the last two keep their values and the read does not count
    // as whole.
    const int count = std::min(object.GetPropertyCount(), stored->GetPropertyCount());
    for (int i = 0; i < count; ++i)
        object.GetProperty(i)->Assign(*stored->GetProperty(i));
    bool whole = count == object.GetPropertyCount();
    const auto unread = [&](const TBasicDataObject& child) {
        return std::find(unreadLinks.begin(), unreadLinks.end(), child.LinkColumn()) !=
               unreadLinks.end();
    };
    // Stored objects lie apart in memory: asking for every sub-object's before reading the first
    // overlaps their cache misses, which were most of a tree read's time.
    for (int i = 0; i < object.GetChildCount(); ++i) {
        // Besides prefetching, this pass sets the ids by which the second pass finds the
        // sub-objects, so it must run after the owner's links have been assigned.
        TBasicDataObject& child = *object.GetChild(i);
        if (!child.AsList() && !unread(child)) {
            child.SetId(ReferencedId(object, child.LinkColumn()));
            Prefetch(StoredOf(child));
        }
    }
    for (int i = 0; i < object.GetChildCount(); ++i) {
        TBasicDataObject& child = *object.GetChild(i);
        // Applies to lists as well as plain sub-objects. What is skipped keeps its contents and
        // does not make the read incomplete.
        if (unread(child))
            continue;
        // In the other branch ReadTree stands to the left of &&, so a sub-object is read even
        // after an earlier one came out incomplete. Lists do not affect the result, because a
        // refill replaces an item that it could not read in full.
        if (TBasicObjectList* list = child.AsList())
            FillChildList(*list, object, inPlace, unreadLinks);
        else
            whole = ReadTree(child, inPlace, unreadLinks) && whole;
    }
    return whole;
}

namespace {

// An item as a read left it, so that reading another stored item into it leaves what a new item
// would hold: one marked, picked, numbered or of another class is replaced instead.
bool IsReusableItem(const TBasicDataObject& item, const TBasicObjectList& list)
{
    return item.ObjectType() == list.ObjectType() && item.Pending() && !item.Inserted() &&
           !item.Deleted() && !item.Selected() && item.ItemNumber() == 0;
}

} // namespace

void TDBStorageCore::FillChildList(TBasicObjectList& list, const TBasicDataObject& owner,
                                   bool inPlace, std::span<const std::uint16_t> unreadLinks)
{
    // The list's items are its children: emptying the view alone would keep the old items alive
    // and let them reappear.
    if (!inPlace)
        while (list.GetCount() > 0)
            list.DeleteItemAt(list.GetCount() - 1);
    // Items before this position already match the store, and those from it onwards are left from
    // before. With three old items and two stored ones, the first two are refilled, filled ends at
    // 2 and dropRest deletes the third.
    int filled = 0;
    const auto fill = [&](const TBasicDataObject& stored) {
        if (filled < list.GetCount()) {
            TBasicDataObject& item = *list.GetItem(filled);
            if (IsReusableItem(item, list)) {
                item.SetId(stored.Id());
                // Part of the item found nothing stored and kept what the item held before.
                if (ReadTree(item, true, unreadLinks)) {
                    ++filled;
                    return;
                }
            }
            // An item that cannot be reused, or was read only in part, makes way for a new one at
            // the same position, so the list keeps the order in which stored items are visited.
            list.DeleteItemAt(filled);
        }
        TBasicDataObject* item =
            list.InsertItem(CreateDataObject(list.ObjectType(), false), filled);
        // Without a new item the position is not counted, and the next stored item takes it.
        if (!item)
            return;
        item->SetId(stored.Id());
        ReadTree(*item, inPlace, unreadLinks);
        ++filled;
    };
    const auto dropRest = [&] {
        while (list.GetCount() > filled)
            list.DeleteItemAt(list.GetCount() - 1);
    };
    const TGlobalContainer* items = FindContainer(list.ObjectType());
    // No container means no stored items, so a refill must also drop the ones the list held.
    if (!items) {
        dropRest();
        return;
    }
    const TDataObjectsMultiIndex* byLink = items->FindMultiIndex(list.LinkColumn());
    if (byLink) {
        const TDataObjectsMultiIndex* byType =
            list.ParentTypeColumn() ? items->FindMultiIndex(list.ParentTypeColumn()) : nullptr;
        const std::uint32_t ownerType = owner.ObjectType();
        // Asks for all the linked objects first and reads them in a second loop, so their cache
        // misses overlap as they do for sub-objects in ReadTree.
        const std::size_t n = byLink->Count(owner.Id());
        for (std::size_t k = 0; k < n; ++k)
            Prefetch(byLink->Get(owner.Id(), k));
        for (std::size_t k = 0; k < n; ++k) {
            const TBasicDataObject* stored = byLink->Get(owner.Id(), k);
            // The item's own parent type, not a walk over every item filed under the owner's
            // type: that walk made loading each owner cost all the items of its type.
            if (byType && ReferencedId(*stored, list.ParentTypeColumn()) != ownerType)
                continue;
            fill(*stored);
        }
        dropRest();
        return;
    }
    // Without an index on the link column, every stored object of the class is tested. An empty
    // object of the class gives the column's position once, which spares a search by id in each
    // stored object. If the class has no such column, nothing matches and the list ends up empty.
    const std::unique_ptr<TBasicDataObject> probe = CreateDataObject(list.ObjectType(), true);
    const int position = probe ? probe->IndexOfProperty(list.LinkColumn()) : -1;
    if (position >= 0) {
        for (int i = 0; i < items->GetCount(); ++i) {
            const TBasicDataObject& stored = *items->GetObject(i);
            // A stored object may have fewer properties than the probe.
            if (position >= stored.GetPropertyCount())
                continue;
            const auto* link = PropertyAs<TUnsignedIntegerProperty>(stored.GetProperty(position));
            if (link && link->GetValue() == owner.Id())
                fill(stored);
        }
    }
    dropRest();
}

void TDBStorageCore::DeleteObjectById(int classId, std::uint32_t id)
{
    const TGlobalContainer& container = ContainerOrRaise(classId);
    const TBasicDataObject* stored = container.FindObject(id);
    if (!stored || stored->Referential())
        return;
    // The stored object is flat, so a full object is built and filled from the store to find out
    // which sub-objects and list items have to go with it. An unknown id or a referential object
    // is ignored.
    std::unique_ptr<TBasicDataObject> tree = CreateDataObject(stored->ObjectType(), false);
    if (!tree)
        return;
    tree->SetId(id);
    RetrieveObjectTree(*tree);
    DeleteObjectTree(*tree);
}

void TDBStorageCore::DeleteObjectTree(TBasicDataObject& object)
{
    if (object.Referential())
        return;
    // Everything below goes first and the object itself last. Referential sub-objects return at
    // the top, so what they refer to stays in the store.
    for (int i = 0; i < object.GetChildCount(); ++i) {
        TBasicDataObject& child = *object.GetChild(i);
        if (TBasicObjectList* list = child.AsList()) {
            for (int n = 0; n < list->GetCount(); ++n)
                DeleteObjectTree(*list->GetItem(n));
        } else {
            DeleteObjectTree(child);
        }
    }
    TGlobalContainer& container = ContainerOrRaise(object.ObjectType());
    // An object that is no longer stored is passed over, so meeting the same id twice in a tree
    // does no harm.
    if (const TBasicDataObject* stored = container.FindObject(object.Id()))
        container.Remove(stored);
}

// --- dictionaries and duplicates

void TDBStorageCore::AddToDictionary(const TBasicDataObject& object, const int* parameter)
{
    if (!parameter)
        return;
    const TGlobalContainer* container = FindContainer(object.ObjectType());
    // Only classes registered with the import flag and a dictionary class record their objects.
    if (!container || !container->GetImportFlag() || container->GetDictionaryClassId() == 0)
        return;
    TGlobalContainer* dictionary = FindContainer(container->GetDictionaryClassId());
    if (!dictionary)
        return;
    std::unique_ptr<TBasicDataObject> entry = CreateFlat(dictionary->GetClassId());
    // The first property of an entry holds the object's id as text; NamedObject relies on this
    // when it reads the entry back.
    if (entry->GetPropertyCount() > 0)
        entry->GetProperty(0)->SetAsString(QString::number(object.Id()));
    dictionary->Insert(std::move(entry));
}

// The stored object a dictionary entry names, or null.
static TBasicDataObject* NamedObject(const TGlobalContainer& container,
                                     const TBasicDataObject& entry)
{
    if (entry.GetPropertyCount() == 0)
        return nullptr;
    return container.FindObject(std::uint32_t(TextToInt(entry.GetProperty(0)->GetAsString())));
}

void TDBStorageCore::DeleteDictionaryObjects(int classId)
{
    TGlobalContainer& container = ContainerOrRaise(classId);
    // Without a dictionary class there is no record of which objects to pick, so the whole
    // container is emptied.
    if (container.GetDictionaryClassId() == 0) {
        container.DeleteAll();
        return;
    }
    TGlobalContainer& dictionary = ContainerOrRaise(container.GetDictionaryClassId());
    int position = 0;
    // The position moves on only when an entry stays, because a deletion brings the next entry to
    // the same place. With entries for 4, 9 and 12 and no object 9, entry 4 goes at position 0,
    // entry 9 stays there, and entry 12 goes at position 1.
    while (position < dictionary.GetCount()) {
        if (const TBasicDataObject* named =
                NamedObject(container, *dictionary.GetObject(position))) {
            container.Remove(named);
            dictionary.DeleteAt(position);
        } else {
            ++position;
        }
    }
}

std::vector<TBasicDataObject*>
TDBStorageCore::DuplicateCandidates(const TGlobalContainer& container,
                                    const TDuplicationParams& params) const
{
    std::vector<TBasicDataObject*> candidates;
    // With Param 1 only the objects named in the dictionary are compared, and a class without one
    // has no candidates. Any other value takes the whole container.
    if (params.Param == 1) {
        const TGlobalContainer* dictionary = FindContainer(container.GetDictionaryClassId());
        if (!dictionary || container.GetDictionaryClassId() == 0)
            return candidates;
        for (int i = 0; i < dictionary->GetCount(); ++i)
            if (TBasicDataObject* named = NamedObject(container, *dictionary->GetObject(i)))
                candidates.push_back(named);
        return candidates;
    }
    candidates.reserve(std::size_t(container.GetCount()));
    for (int i = 0; i < container.GetCount(); ++i)
        candidates.push_back(container.GetObject(i));
    return candidates;
}

void TDBStorageCore::FindDuplicates(const TBasicDataObject& object,
                                    const TDuplicationParams& params,
                                    std::vector<std::uint32_t>& ids)
{
    const TGlobalContainer* container = FindContainer(object.ObjectType());
    if (!container)
        return;
    for (const TBasicDataObject* candidate : DuplicateCandidates(*container, params)) {
        // An object with the same id is the object itself and does not count as its duplicate.
        if (candidate->Id() == object.Id() || !object.IsDuplicate(*candidate))
            continue;
        // In mode 1 the first match ends the search, before any id has been added.
        if (params.Mode == 1)
            throw EStorageError(secDuplicateRefused);
        ids.push_back(candidate->Id());
    }
}

std::uint32_t TDBStorageCore::ResolveDuplicates(TBasicDataObject& object,
                                                const TDuplicationParams* params)
{
    if (!params || params->Mode == 0)
        return 0;
    TGlobalContainer* container = FindContainer(object.ObjectType());
    if (!container)
        return 0;
    // The ids are gathered before anything is changed, so removing objects cannot disturb the walk
    // over the candidates.
    std::vector<std::uint32_t> ids;
    FindDuplicates(object, *params, ids);
    if (params->Mode == 2) {
        for (const std::uint32_t id : ids)
            container->Remove(container->FindObject(id));
        return 0;
    }
    if (params->Mode == 3) {
        // Mode 3 overwrites every duplicate with the new values and returns the first id: for 12
        // and 30 both are replaced and 12 is returned. The other modes return 0.
        for (const std::uint32_t id : ids) {
            TBasicDataObject* stored = container->FindObject(id);
            ObjectChanging(*container, *stored);
            // Re-keyed like an update, so the multi-indices follow the copied values.
            ReplaceValues(*container, *stored, object);
        }
        return ids.empty() ? 0 : ids.front();
    }
    return 0;
}

// --- queries

void TDBStorageCore::AddResultColumn(TQueryRequest& query, std::uint32_t columnId, int columnType,
                                     const QString& caption)
{
    // The three lists run in parallel, so each column must add one entry to all of them.
    query.Symbols.append(QByteArray::number(columnId));
    query.Types.append(QByteArray::number(columnType));
    query.Aliases.append(caption.toUtf8());
}

void TDBStorageCore::SelectIdsByIndex(TQueryRequest& query, int classId, std::uint32_t columnId,
                                      std::uint32_t propertyId)
{
    if (query.Params.isEmpty())
        throw EStorageError(secInvalidRequest);
    // The column is described before the index is looked up, so a class without that index still
    // gives a column, only with no values.
    AddResultColumn(query, columnId, 3, GetColumnAlias(columnId));
    const TGlobalContainer& container = ContainerOrRaise(classId);
    const auto key = std::uint32_t(TextToInt(QString::fromUtf8(query.Params.front())));
    const TDataObjectsMultiIndex* index = container.FindMultiIndex(propertyId);
    if (!index)
        return;
    for (std::size_t n = 0; n < index->Count(key); ++n)
        query.Values.append(QByteArray::number(index->Get(key, n)->Id()));
}

// --- archives

void TDBStorageCore::WriteArchiveHeader(TStream& stream)
{
    // Drops whatever the stream held, so a shorter archive leaves no old bytes at its end.
    stream.SetSize(0);
    stream.SetPosition(0);
    stream.WriteBuffer(FArchiveVersionSign.constData(), FArchiveVersionSign.size());
    const double now = Now();
    // The time is written as the bits of a double in little-endian order, which makes the file the
    // same on every machine. ReadArchiveHeader reverses these steps.
    std::uint64_t bits = 0;
    std::memcpy(&bits, &now, sizeof bits);
    const std::uint64_t le = qToLittleEndian(bits);
    stream.WriteBuffer(&le, sizeof le);
}

void TDBStorageCore::WriteContainers(TStream& stream)
{
    for (const auto& container : FContainers)
        if (container->IsPersistent())
            container->WriteToStream(stream);
}

void TDBStorageCore::SaveToStream(TStream& stream, bool compress)
{
    WriteArchiveHeader(stream);
    // The reader skips the same number of bytes, so ReservedHeaderBytes must give one value for
    // saving and loading.
    const QByteArray reserved(ReservedHeaderBytes(), '\0');
    stream.WriteBuffer(reserved.constData(), reserved.size());
    WriteContainers(stream);
    if (compress)
        ZipStreamInPlace(stream);
}

void TDBStorageCore::SaveToFile(const QString& fileName, bool compress)
{
    TMemoryStream stream;
    // The archive is complete in memory before the file is written, so an error while collecting
    // the containers does not touch an existing file.
    SaveToStream(stream, compress);
    stream.SaveToFile(fileName);
}

void TDBStorageCore::ReadArchiveHeader(TStream& stream, TArchiveInformation& information)
{
    information = TArchiveInformation();
    // Checked before any read, so a file too short for the header is reported as corrupted.
    if (stream.Size() < kArchiveHeaderSize + ReservedHeaderBytes())
        RaiseCorrupted();
    stream.SetPosition(0);
    char header[kArchiveHeaderSize];
    stream.ReadBuffer(header, kArchiveHeaderSize);
    const QByteArray sign(header, kArchiveSignSize);
    if (!IsKnownArchiveVersion(sign))
        RaiseCorrupted();
    std::uint64_t bits = qFromLittleEndian<std::uint64_t>(header + kArchiveSignSize);
    double saveTime = 0;
    std::memcpy(&saveTime, &bits, sizeof saveTime);
    information.ArchiveSign = sign;
    information.SaveTime = saveTime;
    // Leaves the stream at the first container section, where LoadFromStream goes on.
    stream.Seek(ReservedHeaderBytes(), soCurrent);
}

// A file's archive unwrapped when it is zipped, to be read from its start.
static void Unwrap(TMemoryStream& stream, qint64 maxSize)
{
    if (IsZipStream(stream))
        UnzipStreamInPlace(stream, maxSize);
    stream.SetPosition(0);
}

// The first size bytes of a file's archive, unwrapped when zipped: a large archive is not
// inflated whole to read its header.
static TMemoryStream ReadArchiveHead(const QString& fileName, qint64 size, qint64 maxSize)
{
    TMemoryStream stream;
    stream.LoadFromFile(fileName);
    if (IsZipStream(stream))
        return TMemoryStream(UnzipFirstEntryHead(stream, size, maxSize));
    stream.SetPosition(0);
    return stream;
}

void TDBStorageCore::ReadArchiveInformation(const QString& fileName,
                                            TArchiveInformation& information)
{
    TMemoryStream stream =
        ReadArchiveHead(fileName, kArchiveHeaderSize + ReservedHeaderBytes(), FMaxArchiveSize);
    // Read into a local first, so the caller's information stays unchanged if the header is
    // refused.
    TArchiveInformation read;
    ReadArchiveHeader(stream, read);
    information = read;
}

void TDBStorageCore::CloneContainers(std::vector<std::unique_ptr<TGlobalContainer>>& list)
{
    list.clear();
    // ReplaceContainers pairs the clones with the containers by position, so both must skip the
    // same ones and keep the same order.
    for (const auto& container : FContainers)
        if (container->IsPersistent())
            list.push_back(container->CloneEmpty());
}

void TDBStorageCore::ReplaceContainers(std::vector<std::unique_ptr<TGlobalContainer>>& list)
{
    std::size_t next = 0;
    for (auto& container : FContainers) {
        // A container that is not persistent uses up no clone. With A and C persistent and B not,
        // A takes the first clone, B stays and C takes the second.
        if (!container->IsPersistent() || next >= list.size())
            continue;
        std::unique_ptr<TGlobalContainer> loaded = std::move(list[next++]);
        loaded->SetOwner(this);
        // The index is turned to the new container before the assignment below destroys the old
        // one. Pointers to the old container or its objects end here.
        FClassIndex.Insert(std::uint32_t(loaded->GetClassId()), loaded.get());
        container = std::move(loaded);
    }
    list.clear();
}

void TDBStorageCore::LoadFromStream(TStream& stream)
{
    // An empty stream is no error: the store keeps what it has.
    if (stream.Size() == 0)
        return;
    TArchiveInformation information;
    ReadArchiveHeader(stream, information);
    std::vector<std::unique_ptr<TGlobalContainer>> loaded;
    CloneContainers(loaded);
    for (const auto& container : loaded) {
        container->ReadFromStream(stream, information.ArchiveSign);
        ContainerLoaded(*container);
        // Pages can be released only when this stream is the one over the file being loaded; any
        // other stream has none to give back.
        if (FLoadingFile && &FLoadingFile->Stream() == &stream)
            FLoadingFile->ReleaseRead();
    }
    // Nothing follows the last section in a sound archive; bytes there mean the file is not what
    // its sections say.
    if (stream.Position() != stream.Size())
        RaiseCorrupted();
    ReplaceContainers(loaded);
    ArchiveLoaded(information);
}

void TDBStorageCore::PrepareDataFile(TMemoryStream& stream) const
{
    if (stream.Size() == 0)
        RaiseCorrupted();
    if (IsZipStream(stream)) {
        // An archive that unpacks to nothing is refused just like an empty file.
        UnzipStreamInPlace(stream, FMaxArchiveSize);
        if (stream.Size() == 0)
            RaiseCorrupted();
    }
    stream.SetPosition(0);
    // Looks for a later sign before any load, so the user is told about the newer program version
    // and not about a corrupted file.
    const QByteArray newer = NewerVersionSign(stream.Bytes());
    if (!newer.isEmpty())
        throw ENewerDataVersion(newer);
}

void TDBStorageCore::LoadFromFile(const QString& fileName)
{
    TArchiveBuffer file(fileName);
    Unwrap(file.Stream(), FMaxArchiveSize);
    LoadArchiveBuffer(file);
}

void TDBStorageCore::LoadArchiveBuffer(TArchiveBuffer& file)
{
    FLoadingFile = &file;
    // The buffer belongs to the caller, so the pointer to it is cleared on every way out,
    // including an exception from the load.
    const auto done = qScopeGuard([this] { FLoadingFile = nullptr; });
    LoadFromStream(file.Stream());
}

} // namespace Dbstorage
