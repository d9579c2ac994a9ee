/*
 * Handles the ledger's own requests: the sub-action picks a method, which checks the values it
 * needs, works on the store and sends one reply. Helpers that return false have already replied,
 * so their callers just return. Other failures are thrown as EStorageError. A stored object is
 * changed on a copy: create it, set its id, retrieve it, set the properties, name the changed
 * columns, update. Ids are collected before such a loop begins, so that the updates cannot disturb
 * the walk.
 */
#include "LgDBServer.h"

#include "CodeLists.h"
#include "DatabaseClientConst.h"
#include "IntegerText.h"
#include "LedgerClassIds.h"
#include "LedgerRequestNames.h"
#include "LgDBStorage.h"
#include "ObjectFactory.h"
#include "Properties.h"
#include "QueryRequest.h"
#include "RegistryActions.h"
#include "StoredValues.h"
#include "StringUtils.h"

using namespace Qt::StringLiterals;
using namespace Lgdataspace;
using namespace Lgnetwork;
using Dbstorage::EStorageError;
using Dbstorage::TGlobalContainer;

namespace {

constexpr std::uint32_t kPaymentClass = kCashRegisterPaymentClass;
constexpr std::uint32_t kPaymentBooked = 1254;
// One of the two indexed properties of the payment class; PaymentsOf depends on that index.
constexpr std::uint32_t kPaymentBookItem = 1255;

bool IsInternalType(std::uint32_t type)
{
    return type == 1 || type == 2;
}

// This group and the one of IsInternalType do not overlap, and types outside 1 to 5 belong to
// neither, so counts and date ranges leave such documents out.
bool IsCostUpdateType(std::uint32_t type)
{
    return type >= 3 && type <= 5;
}

// Drops the found flag, so callers cannot tell a missing property from a stored number equal to
// what IndexKeyOf returns for it.
std::uint32_t UIntOf(const TBasicDataObject& object, std::uint32_t property)
{
    bool found = false;
    return Dbstorage::IndexKeyOf(object, property, found);
}

// Does nothing when the object has no such property.
void SetText(TBasicDataObject& object, std::uint32_t property, const QString& text)
{
    if (TObjectProperty* value = object.FindProperty(property))
        value->SetAsString(text);
}

// Callers pass exactly the properties they have just set, so that the update columns match the
// change made to the copy.
void SetUpdated(TBasicDataObject& object, std::initializer_list<unsigned> properties)
{
    TSmartColsRange columns;
    for (const unsigned id : properties)
        columns.Include(id);
    object.SetUpdateColumns(columns);
}

} // namespace

TLgDBServer::TLgDBServer(Dbstorage::TLgDBStorage& store) : TDBServerCore(store), FLedgerStore(store)
{}

QString TLgDBServer::GetCustomErrorText(std::uint32_t) const
{
    return {};
}

// Looks the sub-action up from top to bottom, so the order of the rows is free, unlike in the
// sorted query routes. A request without a sub-action gets the same error as one with an unknown
// number. What a method throws is not caught here.
void TLgDBServer::DoExtendedAction()
{
    using Action = void (TLgDBServer::*)();
    struct Route
    {
        int Code;
        Action Run;
    };
    static constexpr Route kRoutes[] = {
        {laNextDocumentNumber, &TLgDBServer::NextDocumentNumber},
        {laInternalReceiptsDateRange, &TLgDBServer::InternalReceiptsDateRange},
        {laNumberInUse, &TLgDBServer::NumberInUse},
        {laDeleteNumberDuplicates, &TLgDBServer::DeleteNumberDuplicates},
        {laInternalReceiptsCount, &TLgDBServer::InternalReceiptsCount},
        {laLastDocumentNumber, &TLgDBServer::LastDocumentNumber},
        {laSyncEquipmentRecordItems, &TLgDBServer::SyncEquipmentRecordItems},
        {laCostUpdateReceiptsCount, &TLgDBServer::CostUpdateReceiptsCount},
        {laCostUpdateReceiptsDateRange, &TLgDBServer::CostUpdateReceiptsDateRange},
        {laHasCashRegisterPayment, &TLgDBServer::HasCashRegisterPayment},
        {laDetachCashRegisterPayments, &TLgDBServer::DetachCashRegisterPayments},
        {laSwapCashRegisterPayments, &TLgDBServer::SwapCashRegisterPayments},
        {laVatRegisterSearch, &TLgDBServer::VatRegisterSearch},
        {laViesCheck, &TLgDBServer::ViesCheck},
    };
    if (!Request().Exists(Databaseclientconst::kExAction)) {
        ReplyError(decUnknownAction);
        return;
    }
    const int action = int(Request().GetUnsigned(Databaseclientconst::kExAction));
    for (const Route& route : kRoutes)
        if (route.Code == action) {
            (this->*route.Run)();
            // Leaves at once, because the method has already replied and the error below would be
            // a second reply.
            return;
        }
    ReplyError(decUnknownAction);
}

// Runs a store query within a request. False means that the error reply has been sent and the
// caller must not send another. Only EStorageError is turned into a reply; other exceptions pass
// on.
bool TLgDBServer::RunServiceQuery(TQueryRequest& query)
{
    try {
        Store().BuildQueryResult(query);
    } catch (const EStorageError& e) {
        ReplyError(e.Code());
        return false;
    }
    return true;
}

void TLgDBServer::ReplyFirstValue(TQueryRequest& query)
{
    if (!RunServiceQuery(query))
        return;
    // No value at all gets the null reply, which keeps it apart from a value that is an empty
    // text.
    if (query.Values.isEmpty())
        ReplyNull();
    else
        ReplyText(QString::fromUtf8(query.Values.front()), true);
}

void TLgDBServer::NextDocumentNumber()
{
    if (!Require({kDocumentType, kDocumentDate, kSeqNoPrefix, kSeqNoSuffix, kSeqNoPadding}))
        return;
    TQueryRequest query;
    query.QueryId = 30;
    // Query parameters go by position, so this order matters: the document type becomes p0, the
    // date p1, the prefix p2, the suffix p3 and the padding p4.
    for (const char* name :
         {kDocumentType, kDocumentDate, kSeqNoPrefix, kSeqNoSuffix, kSeqNoPadding})
        query.Params.append(Request().GetText(name).toUtf8());
    ReplyFirstValue(query);
}

void TLgDBServer::LastDocumentNumber()
{
    if (!Require({kDocumentType}))
        return;
    TQueryRequest query;
    query.QueryId = 36;
    query.Params.append(Request().GetText(kDocumentType).toUtf8());
    ReplyFirstValue(query);
}

// Finds the earliest and latest date of one group of documents in a single pass, without an index.
// The group is chosen by property 662 and the date is read from 664.
void TLgDBServer::DocumentDateRange(bool internal)
{
    const TGlobalContainer* documents = Store().FindContainer(kBasicDocumentDataClass);
    if (!documents)
        throw EStorageError(decDbQueryFailed);
    // Here 0 means no date yet. With the dates 45300, 45200 and 45400, first goes to 45300 and
    // then 45200, while last goes to 45300 and then 45400. When no document belongs to the group,
    // both stay 0.
    double first = 0, last = 0;
    for (int i = 0; i < documents->GetCount(); ++i) {
        const TBasicDataObject& document = *documents->GetObject(i);
        const std::uint32_t type = UIntOf(document, 662);
        if (internal ? !IsInternalType(type) : !IsCostUpdateType(type))
            continue;
        const auto* issued = PropertyAs<TDateProperty>(document.FindProperty(664));
        const double d = issued ? issued->GetValue() : 0.0;
        if (d < first || first == 0)
            first = d;
        if (d > last || last == 0)
            last = d;
    }
    // Always two lines, even without documents, because GetDocumentsDateRange accepts a reply of
    // exactly two lines.
    ReplyText(QString::fromLatin1(DateToDBText(first) + "\r\n" + DateToDBText(last)), true);
}

void TLgDBServer::InternalReceiptsDateRange()
{
    DocumentDateRange(true);
}

void TLgDBServer::CostUpdateReceiptsDateRange()
{
    DocumentDateRange(false);
}

// Groups the documents by the same type tests as DocumentDateRange, so the count and the range
// speak of the same documents.
void TLgDBServer::DocumentCount(bool internal)
{
    const TGlobalContainer* documents = Store().FindContainer(kBasicDocumentDataClass);
    if (!documents)
        throw EStorageError(decDbQueryFailed);
    int count = 0;
    for (int i = 0; i < documents->GetCount(); ++i) {
        const std::uint32_t type = UIntOf(*documents->GetObject(i), 662);
        // The test result is added as 1 or 0.
        count += internal ? IsInternalType(type) : IsCostUpdateType(type);
    }
    ReplyText(QString::number(count), true);
}

void TLgDBServer::InternalReceiptsCount()
{
    DocumentCount(true);
}

void TLgDBServer::CostUpdateReceiptsCount()
{
    DocumentCount(false);
}

// Collects the document data objects, other than the document's own, that carry the number. The
// pairs in found name these data objects and not the receipts that own them; FindReceiptOwner
// leads from one to the other. On false the error reply has been sent.
bool TLgDBServer::FindNumberDuplicates(std::uint32_t documentId, int classId, const QString& number,
                                       std::vector<TObjectRef>& found)
{
    TQueryRequest query;
    query.QueryId = 32;
    query.Ascending = true;
    if (!RunServiceQuery(query))
        return false;
    const TGlobalContainer* owners = Store().FindContainer(classId);
    // Serves as the copy to load the document into, and also shows whether the class id from the
    // request can be created at all.
    std::unique_ptr<TBasicDataObject> document = CreateDataObject(classId, false);
    if (!owners || !document) {
        ReplyError(14);
        return false;
    }
    // Id 0 is a receipt not stored yet (its number is checked before the insert): every holder
    // of the number is another document. Any other id must name a stored document.
    QByteArray ownId;
    if (documentId != 0) {
        if (!owners->FindObject(documentId)) {
            ReplyError(14);
            return false;
        }
        document->SetId(documentId);
        // The whole tree is loaded because the query rows are told apart by the id of the
        // document's data object, which is a child and has an id of its own.
        Store().RetrieveObjectTree(*document);
        const TBasicDataObject* own = document->FindChildObject(kBasicDocumentDataClass, 0, false);
        if (!own) {
            ReplyError(14);
            return false;
        }
        // Kept as text, like the query values it is compared with. For a receipt not stored yet it
        // stays empty, so no row's id equals it.
        ownId = QByteArray::number(own->Id());
    }
    const QByteArray wanted = number.toUtf8();
    // Each row has four values, with the data object's id second and the number fourth. With 8
    // values the loop takes k = 0 and 4; the bound k + 3 keeps it from reading past an incomplete
    // row. Numbers are compared as exact text, so 0012 and 12 are different.
    for (qsizetype k = 0; k + 3 < query.Values.size(); k += 4)
        if (query.Values.at(k + 3) == wanted && query.Values.at(k + 1) != ownId)
            found.emplace_back(
                kBasicDocumentDataClass,
                std::uint32_t(TextToInt(QString::fromLatin1(query.Values.at(k + 1)))));
    return true;
}

// Searches the owners one by one for the first whose property 682 holds the given id, and returns
// its class and id. The pair {0, 0} means that no owner was found.
TLgDBServer::TObjectRef TLgDBServer::FindReceiptOwner(std::uint32_t documentDataId) const
{
    for (const int ownerClass : {int(kInternalReceiptClass)}) {
        const TGlobalContainer* owners = Store().FindContainer(ownerClass);
        // An empty object of the class, made only to ask whether the class has property 682.
        // Without it the walk below would be pointless.
        const std::unique_ptr<TBasicDataObject> probe = CreateDataObject(ownerClass, true);
        if (!owners || !probe || probe->IndexOfProperty(682) < 0)
            continue;
        for (int i = 0; i < owners->GetCount(); ++i) {
            const TBasicDataObject& owner = *owners->GetObject(i);
            const TObjectProperty* link = owner.FindProperty(682);
            if (link && std::uint32_t(TextToInt(link->GetAsString())) == documentDataId)
                return {ownerClass, owner.Id()};
        }
    }
    return {0, 0};
}

// Shared by NumberInUse and DeleteNumberDuplicates, so that both judge by the same search. The
// request values are read only after Require has accepted them, since && stops at the first false.
bool TLgDBServer::FindRequestedNumberDuplicates(std::vector<TObjectRef>& found)
{
    return Require({kReferentialSeqNo, kReferentialObjectType, kReferentialDocumentId}) &&
           FindNumberDuplicates(Request().GetUnsigned(kReferentialDocumentId),
                                int(Request().GetUnsigned(kReferentialObjectType)),
                                Request().GetText(kReferentialSeqNo), found);
}

void TLgDBServer::NumberInUse()
{
    std::vector<TObjectRef> found;
    if (!FindRequestedNumberDuplicates(found))
        return;
    // An empty list here is a real answer: a failed search has already returned above.
    found.empty() ? ReplyNo() : ReplyYes();
}

void TLgDBServer::DeleteNumberDuplicates()
{
    std::vector<TObjectRef> found;
    if (!FindRequestedNumberDuplicates(found))
        return;
    // The search is finished before the first delete, so deleting does not change the list being
    // walked.
    for (const TObjectRef& document : found) {
        const TObjectRef owner = FindReceiptOwner(document.second);
        // Deletes the receipt itself, found through its data object. A data object without a known
        // owner is passed over, and the reply is still OK.
        if (owner.first != 0 && owner.second != 0)
            Store().DeleteObject(owner.first, owner.second);
    }
    ReplyOk();
}

// Brings two properties of each equipment item in line with the book entries: 451, the id of the
// linked entry, and 446, which repeats the entry's property 233. An item is written only when one
// of them has to change.
void TLgDBServer::SyncEquipmentRecordItems()
{
    const TGlobalContainer* equipment = Store().FindContainer(kEquipmentRecordItemClass);
    const TGlobalContainer* entries = Store().FindContainer(kBookItemClass);
    if (!equipment || !entries)
        throw EStorageError(decDbQueryFailed);
    // Ids first: an update replaces nothing in the container, but the walk stays simple.
    std::vector<std::uint32_t> ids;
    for (int i = 0; i < equipment->GetCount(); ++i)
        ids.push_back(equipment->GetObject(i)->Id());
    for (const std::uint32_t id : ids) {
        std::unique_ptr<TBasicDataObject> item = CreateDataObject(kEquipmentRecordItemClass, true);
        item->SetId(id);
        Store().RetrieveObject(*item);
        const std::uint32_t entryId = UIntOf(*item, 451);
        // An item with 0 is linked to no entry and has nothing to bring up to date.
        if (entryId == 0)
            continue;
        const TBasicDataObject* entry = entries->FindObject(entryId);
        if (!entry) {
            // The linked entry is no longer stored, so the link is reset to 0. Later runs then
            // skip the item at the test above.
            SetText(*item, 451, u"0"_s);
            SetUpdated(*item, {451});
            Store().UpdateObject(*item);
            continue;
        }
        const TObjectProperty* position = entry->FindProperty(233);
        const QString entryPosition = position ? position->GetAsString() : u"0"_s;
        // With 12 in the entry and 9 in the item, the item gets 12; with 12 in both, nothing is
        // written. An entry without property 233 counts as 0.
        if (TextToInt(entryPosition) != std::int32_t(UIntOf(*item, 446))) {
            SetText(*item, 446, entryPosition);
            SetUpdated(*item, {446});
            Store().UpdateObject(*item);
        }
    }
    ReplyOk();
}

// Returns a copy of the ids instead of walking the index in the callers, because they go on to
// change property 1255, the very key of this index. An entry without payments gives an empty list,
// while a missing container or index throws.
std::vector<std::uint32_t> TLgDBServer::PaymentsOf(std::uint32_t bookItemId) const
{
    const TGlobalContainer* payments = Store().FindContainer(kPaymentClass);
    const Dbstorage::TDataObjectsMultiIndex* index =
        payments ? payments->FindMultiIndex(kPaymentBookItem) : nullptr;
    if (!index)
        throw EStorageError(decDbQueryFailed);
    std::vector<std::uint32_t> ids;
    for (std::size_t n = 0; n < index->Count(bookItemId); ++n)
        ids.push_back(index->Get(bookItemId, n)->Id());
    return ids;
}

void TLgDBServer::HasCashRegisterPayment()
{
    if (!Require({Databaseclientconst::kId}))
        return;
    const std::uint32_t id = Request().GetUnsigned(Databaseclientconst::kId);
    // Detached payments have 0 as their entry id, so looking up 0 would find those and answer yes
    // for an entry that does not exist.
    if (id == 0) {
        ReplyNo();
        return;
    }
    PaymentsOf(id).empty() ? ReplyNo() : ReplyYes();
}

void TLgDBServer::DetachCashRegisterPayments()
{
    if (!Require({Databaseclientconst::kId}))
        return;
    UIntList entries;
    // Splits the list that UnlinkBookItemsPayments joins with the same separator. A list that
    // yields no number is refused below.
    SplitUInts(u';', QString::fromLatin1(Request().GetRaw(Databaseclientconst::kId)), entries);
    if (entries.empty()) {
        ReplyError(87);
        return;
    }
    PaymentsOf(0); // error 5 before anything changes when the index is missing
    for (const std::uint32_t entry : entries) {
        // Payments under 0 are already detached.
        if (entry == 0)
            continue;
        for (const std::uint32_t id : PaymentsOf(entry)) {
            std::unique_ptr<TBasicDataObject> payment = CreateDataObject(kPaymentClass, true);
            payment->SetId(id);
            Store().RetrieveObject(*payment);
            // The booked value and the entry id are reset together, so that no payment counts as
            // booked without naming its entry.
            SetText(*payment, kPaymentBooked, u"0"_s);
            SetText(*payment, kPaymentBookItem, u"0"_s);
            SetUpdated(*payment, {kPaymentBookItem, kPaymentBooked});
            Store().UpdateObject(*payment);
        }
    }
    ReplyOk();
}

void TLgDBServer::SwapCashRegisterPayments()
{
    if (!Require({kId1, kId2}))
        return;
    const std::uint32_t id1 = Request().GetUnsigned(kId1);
    const std::uint32_t id2 = Request().GetUnsigned(kId2);
    // Both lists are read before the first update. If the payments of id1 were moved first, the
    // lookup for id2 would return them too, and they would be moved back.
    std::vector<std::uint32_t> payments = PaymentsOf(id1);
    const std::vector<std::uint32_t> second = PaymentsOf(id2);
    payments.insert(payments.end(), second.begin(), second.end());
    for (const std::uint32_t id : payments) {
        std::unique_ptr<TBasicDataObject> payment = CreateDataObject(kPaymentClass, true);
        payment->SetId(id);
        Store().RetrieveObject(*payment);
        const std::uint32_t linked = UIntOf(*payment, kPaymentBookItem);
        // With the ids 4 and 9, a payment linked to 4 goes to 9 and one linked to 9 goes to 4. Any
        // other link stays as it is. If both ids are the same, the target equals the link and
        // nothing is written.
        const std::uint32_t target = linked == id1 ? id2 : linked == id2 ? id1 : linked;
        if (target == linked)
            continue;
        SetText(*payment, kPaymentBookItem, QString::number(target));
        SetUpdated(*payment, {kPaymentBookItem});
        Store().UpdateObject(*payment);
    }
    ReplyOk();
}

// The server is created on the first call, on the process's ledger store, and every later call
// returns the same object.
TLgDBServer& LgDBServer()
{
    static TLgDBServer server(Dbstorage::LgDBStorage());
    return server;
}

// --- the white-list and VIES checks

void TLgDBServer::SendLookupReply(const TLookupReply& reply)
{
    // Sends either the error or the XML, never both; an error code of 0 means that the lookup
    // succeeded.
    if (reply.ErrorCode != 0)
        ReplyError(reply.ErrorCode);
    else
        ReplyXml(reply.Xml);
}

void TLgDBServer::VatRegisterSearch()
{
    SendLookupReply(DoVatRegisterSearch(Request()));
}

void TLgDBServer::ViesCheck()
{
    SendLookupReply(DoViesCheck(Request()));
}
