/*
 * Reads, stores, updates and discards trees of data objects, with the installed handler serving
 * objects that have properties and select queries. Objects without properties fall back to the
 * base class's operation or, on insert, to a request through the database client. The recursion
 * follows two kinds of link: a plain sub-object's id sits in its owner's link column, while a list
 * item holds its owner's id in its own. Insert therefore stores plain sub-objects, then the owner,
 * then list items, and notes what it stored so that a failure can be undone.
 */
#include "Inprocessobjects.h"

#include "DatabaseClient.h"
#include "Databaseclientconst.h"
#include "Dbservercore.h"
#include "ObjectList.h"
#include "Postarray.h"
#include "Properties.h"

using namespace Qt::StringLiterals;

namespace {

TDBServerCore*& InstalledHandler()
{
    static TDBServerCore* handler = nullptr;
    return handler;
}

// One stored object, noted for undoing an insert. Type and id are copied because the delete call
// takes them; the pointer is not owned and serves to reset the object's id.
struct TWrittenObject
{
    TBasicDataObject* Object;
    std::uint16_t ObjectType;
    std::uint32_t Id;
};
using TWrittenObjects = std::vector<TWrittenObject>;

bool IsPlainChild(const TBasicDataObject& child)
{
    return !const_cast<TBasicDataObject&>(child).AsList();
}

// A plain sub-object's id is the value of its owner's link-column property.
void TakeIdFromLinkColumn(const TBasicDataObject& owner, TBasicDataObject& child)
{
    // An owner without that property gives the child id 0, so an earlier id does not linger.
    const TObjectProperty* link = owner.FindProperty(child.LinkColumn());
    child.SetId(link ? std::uint32_t(LenientTextToInt(link->GetAsString())) : 0);
}

void SetPropertyText(TBasicDataObject& object, unsigned id, std::uint32_t value)
{
    // An object lacking the property is left as it is; that is not an error here.
    if (TObjectProperty* property = object.FindProperty(id))
        property->SetAsString(QString::number(value));
}

void RetrieveList(TBasicObjectList& list, std::uint32_t mode)
{
    TSelectQuery& query = list.GetQuery();
    if (const TBasicDataObject* owner = list.Owner()) {
        const QStringList params{QString::number(owner->Id()), QString::number(owner->ObjectType())};
        query.SetParams(&params);
    }
    // With query id 0 the present items stay and are only re-read below. Otherwise the query runs
    // before the old items are deleted, so a query that throws leaves the list untouched.
    if (query.GetQueryId() != 0) {
        InProcess::ExecuteQuery(query);
        while (list.GetCount() > 0)
            list.DeleteItemAt(0);
        const TSelectResult& result = query.Result();
        // Column 0 of each row is the item's id. The new items hold nothing else until the loop
        // below retrieves them.
        for (int r = 0; r < result.GetRecordCount(); ++r)
            if (TBasicDataObject* item = list.CreateItem())
                item->SetId(std::uint32_t(LenientTextToInt(result.GetRecord(r)->Value(0))));
    }
    for (int i = 0; i < list.GetCount(); ++i)
        InProcess::Retrieve(*list.GetItem(i), mode);
}

// Declared ahead because InsertTree and InsertListItem reach each other through nested lists.
std::uint32_t InsertTree(TBasicDataObject& object, const TDuplicateCheckOptions* duplicates,
                         const TDictSaveOptions* dictSave, TWrittenObjects& written);

void InsertListItem(TBasicObjectList& list, TBasicDataObject& item,
                    const TDuplicateCheckOptions* duplicates, const TDictSaveOptions* dictSave,
                    TWrittenObjects& written)
{
    // The links must be set before InsertTree stores the item, and the owner must already have its
    // final id. Column 0 means that the list has no such link.
    if (const TBasicDataObject* owner = list.Owner()) {
        if (list.LinkColumn() != 0)
            SetPropertyText(item, list.LinkColumn(), owner->Id());
        if (list.ParentTypeColumn() != 0)
            SetPropertyText(item, list.ParentTypeColumn(), owner->ObjectType());
    }
    InsertTree(item, duplicates, dictSave, written);
    // Reached only once the item's whole tree is stored; if InsertTree throws, the item keeps its
    // mark.
    item.SetInserted(false);
}

void InsertList(TBasicObjectList& list, const TDuplicateCheckOptions* duplicates,
                const TDictSaveOptions* dictSave, TWrittenObjects& written)
{
    for (int i = 0; i < list.GetCount(); ++i)
        if (TBasicDataObject* item = list.GetItem(i); item->Inserted())
            InsertListItem(list, *item, duplicates, dictSave, written);
}

// Objects without typed properties travel as a request carrying their field values.
std::uint32_t InsertByRequest(TBasicDataObject& object, const TDuplicateCheckOptions* duplicates,
                              const TDictSaveOptions* dictSave)
{
    using namespace Databaseclientconst;
    TDatabaseClient& client = GetDatabaseClient();
    TRequest& request = client.Request();
    // The request object belongs to the client and is reused, so leftovers of an earlier request
    // must go first.
    request.Clear();
    request.Add(kAction, u"4"_s);
    request.Add(kObjectType, QString::number(object.ObjectType()));
    if (duplicates) {
        request.Add(kDuplicates, QString::number(duplicates->Mode));
        request.Add(kDuplicationParam, QString::number(duplicates->Param));
        QStringList ids;
        for (const unsigned id : object.GetUpdateColumns().Ids())
            ids.append(QString::number(id));
        request.Add(kDuplicationColumns, ids.join(u';'));
    }
    if (dictSave) {
        request.Add(kSaveToDictionary, QString());
        request.Add(kDictSaveParam, QString::number(dictSave->Param));
    }
    TBasicDataObject::TDBFields fields;
    object.GetDBFields(fields);
    // Each field travels under its column number in decimal as the key.
    for (const auto& field : fields)
        request.Add(QByteArray::number(field.Column), field.Value);
    const QByteArray reply = client.ExecuteText();
    // The id is the text between the first "=" and the next CR: "id=57\r\n" gives "57" and so 57.
    // A reply without "=" is an error, not id 0.
    const qsizetype eq = reply.indexOf('=');
    if (eq < 0)
        RaiseInvalidResponse(u"insert reply without id"_s);
    return std::uint32_t(LenientTextToInt(QString::fromUtf8(reply.mid(eq + 1).split('\r').first())));
}

std::uint32_t InsertTree(TBasicDataObject& object, const TDuplicateCheckOptions* duplicates,
                         const TDictSaveOptions* dictSave, TWrittenObjects& written)
{
    // Plain sub-objects first: the owner stores their ids in its link columns.
    for (int i = 0; i < object.GetChildCount(); ++i) {
        TBasicDataObject& child = *object.GetChild(i);
        if (!IsPlainChild(child) || child.Referential())
            continue;
        // The duplicate and dictionary options apply to the top object, or to the items of a top
        // list, and are not passed further down.
        InsertTree(child, nullptr, nullptr, written);
        SetPropertyText(object, child.LinkColumn(), child.Id());
    }
    // Tells a new record from a duplicate. With 0 before, a returned 57 that the object also holds
    // is noted as written; a returned 57 while the object still holds 0 is taken as an existing
    // record, which an undo must not delete.
    const std::uint32_t before = object.Id();
    std::uint32_t id = 0;
    if (object.GetPropertyCount() > 0)
        id = InProcessHandler().InsertObject(object, duplicates, dictSave);
    else
        id = InsertByRequest(object, duplicates, dictSave);
    // A duplicate that stands for the object was not written by this call.
    if (object.GetPropertyCount() == 0 || (object.Id() == id && id != before))
        written.push_back({&object, object.ObjectType(), id});
    // Must precede the lists, whose items copy this id into their link column.
    object.SetId(id);
    for (int i = 0; i < object.GetChildCount(); ++i)
        if (TBasicObjectList* list = object.GetChild(i)->AsList())
            InsertList(*list, nullptr, nullptr, written);
    return id;
}

// Gives each item at most one operation, testing inserted, then deleted, then pending; an item
// with none of these marks causes no call.
void UpdateList(TBasicObjectList& list, bool dismiss, const TDuplicateCheckOptions* duplicates)
{
    TWrittenObjects written;
    for (int i = 0; i < list.GetCount(); ++i) {
        TBasicDataObject& item = *list.GetItem(i);
        if (item.Inserted())
            InsertListItem(list, item, duplicates, nullptr, written);
        else if (item.Deleted())
            item.Delete();
        else if (item.Pending())
            InProcess::Update(item, dismiss, duplicates);
    }
}

} // namespace

void SetInProcessHandler(TDBServerCore* handler)
{
    InstalledHandler() = handler;
}

TDBServerCore& InProcessHandler()
{
    if (!InstalledHandler())
        throw EConnectError(u"No request handler"_s);
    return *InstalledHandler();
}

namespace InProcess {

void ExecuteQuery(TSelectQuery& query)
{
    // Runs before the query data is built, so changes the hook makes to the query can still take
    // effect. The after-hook sees the refilled result and is skipped when the run throws.
    if (query.OnBeforeExecute)
        query.OnBeforeExecute(query);
    TSelectQueryData data = query.MakeQueryData();
    InProcessHandler().RunSelectQuery(data);
    query.Result().LoadFromLists(data);
    if (query.OnAfterExecute)
        query.OnAfterExecute(query);
}

void Retrieve(TBasicDataObject& object, std::uint32_t mode)
{
    if (TBasicObjectList* list = object.AsList()) {
        RetrieveList(*list, mode);
        return;
    }
    // The qualified base call bypasses virtual dispatch; the TInProcess override would come
    // straight back here without end.
    if (object.GetPropertyCount() > 0)
        InProcessHandler().RetrieveObject(object);
    else
        object.TBasicDataObject::Retrieve(mode);
    for (int i = 0; i < object.GetChildCount(); ++i) {
        TBasicDataObject& child = *object.GetChild(i);
        // The owner's properties have just been read, so its link column now names the right
        // child. Lists have no such id and find their items by query.
        if (IsPlainChild(child))
            TakeIdFromLinkColumn(object, child);
        Retrieve(child, mode);
    }
}

std::uint32_t Insert(TBasicDataObject& object, const TDuplicateCheckOptions* duplicates,
                     const TDictSaveOptions* dictSave)
{
    // Declared outside the try block so that the handler below can still see what was stored.
    TWrittenObjects written;
    try {
        if (TBasicObjectList* list = object.AsList()) {
            InsertList(*list, duplicates, dictSave, written);
            // A list has no single id to return.
            return 0;
        }
        return InsertTree(object, duplicates, dictSave, written);
    } catch (...) {
        // No half tree stays behind: what this call stored goes again, newest first.
        for (auto it = written.rbegin(); it != written.rend(); ++it) {
            // A delete that fails with an Exception must not stop the remaining ones or replace
            // the first error.
            try {
                InProcessHandler().DeleteObject(it->ObjectType, it->Id);
            } catch (const Exception&) {
                // The original failure is the one to report.
            }
            it->Object->SetId(0);
        }
        // Rethrows the insert's own exception, since the inner handler has already ended.
        throw;
    }
}

void Update(TBasicDataObject& object, bool dismiss, const TDuplicateCheckOptions* duplicates)
{
    if (TBasicObjectList* list = object.AsList()) {
        UpdateList(*list, dismiss, duplicates);
        return;
    }
    // A referential object is only pointed at from here, so neither it nor anything below it is
    // written.
    if (object.Referential())
        return;
    if (object.GetPropertyCount() > 0)
        InProcessHandler().UpdateObject(object, duplicates);
    else
        object.TBasicDataObject::Update(dismiss, duplicates);
    for (int i = 0; i < object.GetChildCount(); ++i) {
        TBasicDataObject& child = *object.GetChild(i);
        if (!IsPlainChild(child) || child.Referential())
            continue;
        // The link column decides which record the child's update goes to, whatever id the child
        // held before.
        TakeIdFromLinkColumn(object, child);
        Update(child, true, nullptr);
    }
    for (int i = 0; i < object.GetChildCount(); ++i)
        if (TBasicObjectList* list = object.GetChild(i)->AsList())
            UpdateList(*list, true, nullptr);
}

void Discard(TBasicDataObject& object)
{
    if (TBasicObjectList* list = object.AsList()) {
        for (int i = 0; i < list->GetCount(); ++i)
            Discard(*list->GetItem(i));
        return;
    }
    // Qualified for the same reason as in Retrieve. The object is discarded before its children,
    // and a child list is handled item by item.
    object.TBasicDataObject::Discard();
    for (int i = 0; i < object.GetChildCount(); ++i)
        Discard(*object.GetChild(i));
}

} // namespace InProcess
