/*
 * Answers the extended actions of the invoicing database inside the process. DoExtendedAction
 * looks the requested number up in one table and runs the handler, which checks its parameters
 * with Require, reads or changes the store and sends a reply. Helpers that return false or null
 * have already replied, so their callers just return; an absent container is thrown as
 * EStorageError instead. The functions at the end keep one server and client pair for the process
 * and replace it when the process-wide store becomes another object.
 */
#include "DBServer.h"

#include "DBStorage.h"
#include "DatabaseClientConst.h"
#include "Documents.h"
#include "InProcessObjects.h"
#include "InvoicingRequestNames.h"
#include "LocalDatabaseClient.h"
#include "LookupActions.h"
#include "ObjectFactory.h"
#include "Properties.h"
#include "QueryRequest.h"
#include "StoreIndices.h"
#include "StoredValues.h"
#include "StringUtils.h"

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;
using namespace Fvnetwork;
using Dbstorage::EStorageError;
using Dbstorage::TGlobalContainer;

namespace {

constexpr int kDocumentDataClass = 20;
constexpr int kCurrencyClass = 31;
constexpr int kStockItemClass = 74;
constexpr int kStockEventClass = 76;
constexpr std::uint32_t kDocumentDataLink = 2762;
constexpr std::uint32_t kInvoiceDataLink = 2702;

// The document classes whose header link is 2762, in search order.
constexpr int kDocumentClasses[] = {28, 32, 35, 38, 44, 45, 58, 52, 51, 61, 66, 72, 81, 84};
// The invoice classes whose invoice-data link is 2702, in index order.
constexpr int kInvoiceClasses[] = {28, 45, 35, 32, 58};

// One document statistic: the document types it selects and what it answers.
struct DocumentStatistic
{
    // Serves twice: SubActions registers the number for dispatch, and DoDocumentStatistics finds
    // its row again by it.
    int ExAction;
    // Both ends of the type range are included, so a statistic for one type repeats it, as 16, 16
    // does.
    std::uint32_t FirstType;
    std::uint32_t LastType;
    // Leaves out headers whose document number is absent or blank.
    bool NumberedOnly;
    bool Count; // otherwise the range of the dates of issue
};

// A new statistic needs only a row here, because SubActions registers every row with the same
// handler. For sale and warehouse documents the count requires a number but the date range does
// not, so a header without a number can widen the range without being counted.
constexpr DocumentStatistic kStatistics[] = {
    {faSaleDocumentsDateRange, 1, 10, false, false},
    {faSaleDocumentsCount, 1, 10, true, true},
    {faPaymentDocumentsDateRange, 11, 13, false, false},
    {faPaymentDocumentsCount, 11, 13, false, true},
    {faRemindersDateRange, 14, 15, false, false},
    {faRemindersCount, 14, 15, false, true},
    {faInterestNotesDateRange, 16, 16, false, false},
    {faInterestNotesCount, 16, 16, false, true},
    {faAccountingNotesCount, 17, 17, false, true},
    {faAccountingNotesDateRange, 17, 17, false, false},
    {faWarehouseDocumentsCount, 18, 21, true, true},
    {faWarehouseDocumentsDateRange, 18, 21, false, false},
    {faFiscalReceiptsCount, 22, 22, false, true},
    {faFiscalReceiptsDateRange, 22, 22, false, false},
};

// Drops the flag that tells whether the property was found. Code that must tell an absent property
// from a value calls IndexKeyOf directly, as FindDocumentByData does.
std::uint32_t UIntOf(const TBasicDataObject& object, std::uint32_t property)
{
    bool found = false;
    return Dbstorage::IndexKeyOf(object, property, found);
}

// A date or date-time property's value; 0 for anything else.
TDateTime DateValueOf(const TBasicDataObject& object, std::uint32_t property)
{
    const TObjectProperty* value = object.FindProperty(property);
    if (const auto* date = PropertyAs<TDateProperty>(value))
        return date->GetValue();
    if (const auto* stamp = PropertyAs<TDateTimeProperty>(value))
        return stamp->GetValue();
    return 0.0;
}

// Throws rather than replies, so a handler must call it before sending any reply. The container
// still belongs to the store.
const TGlobalContainer& ContainerOrFail(const Dbstorage::TDBStorage& store, int classId)
{
    const TGlobalContainer* container = store.FindContainer(classId);
    if (!container)
        throw EStorageError(decDbQueryFailed);
    return *container;
}

// The earliest and the latest date; a zero date counts as not yet set.
struct DateRange
{
    TDateTime First = 0;
    TDateTime Last = 0;
    void Add(TDateTime date)
    {
        // The first date sets both ends. After 45292 and then 45300, First stays 45292 and Last
        // moves to 45300.
        if (First == 0 || date < First)
            First = date;
        if (Last == 0 || date > Last)
            Last = date;
    }
};

} // namespace

// The store is kept by reference, and DBServer later compares its address to see whether this
// server still fits.
TDBServer::TDBServer(Dbstorage::TDBStorage& store) : TDBServerCore(store), FInvoicingStore(store)
{}

// Built on the first call and shared by all servers, since the rows hold member pointers and no
// instance. Where several numbers share a handler that must tell them apart, as with the merges,
// look-ups and statistics, it reads the action number from the request again.
const std::vector<TDBServer::TSubActionRow>& TDBServer::SubActions()
{
    static const std::vector<TSubActionRow> rows = [] {
        std::vector<TSubActionRow> table = {
            {faGetNextSeqNo, &TDBServer::DoGetNextSeqNo},
            {faGetLastSeqNo, &TDBServer::DoGetLastSeqNo},
            {faResetCurrencies, &TDBServer::DoResetCurrencies},
            {faHasDocumentsWithSeqNo, &TDBServer::DoHasDocumentsWithSeqNo},
            {faDeleteDocumentsWithSeqNo, &TDBServer::DoDeleteDocumentsWithSeqNo},
            {faFindInvoiceByData, &TDBServer::DoFindInvoiceByData},
            {faDetachPaymentDocuments, &TDBServer::DoDetachPaymentDocuments},
            {faMarkDocumentsPaid, &TDBServer::DoMarkDocumentsPaid},
            {faFindStockItem, &TDBServer::DoFindStockItem},
            {faStockEventDates, &TDBServer::DoGetStockEventDates},
            {faStockAvailability, &TDBServer::DoGetStockAvailability},
            {faInvoiceDataRefersTo, &TDBServer::DoInvoiceDataRefersTo},
            {faTrimStockHistory, &TDBServer::DoTrimStockHistory},
            {faIsFiscalNameUsed, &TDBServer::DoIsFiscalNameUsed},
            {faFiscalData, &TDBServer::DoGetFiscalData},
            {faUnlinkFiscalReceipts, &TDBServer::DoUnlinkFiscalReceipts},
            {faHasFiscalReceipt, &TDBServer::DoHasFiscalReceipt},
            {faCheckDictionaryDuplicate, &TDBServer::DoCheckDictionaryDuplicate},
            {faMergeIntoDictionaryRecords, &TDBServer::DoMergeIntoDictionary},
            {faMergeIntoDictionaryObjects, &TDBServer::DoMergeIntoDictionary},
            {faCustomerWithTaxIdExists, &TDBServer::DoCustomerWithTaxIdExists},
            {faUpdateCurrencies, &TDBServer::DoRegisterLookup},
            {faRegonSearch, &TDBServer::DoRegisterLookup},
            {faRegonAgreement, &TDBServer::DoRegisterLookup},
            {faRegonAcceptAgreement, &TDBServer::DoRegisterLookup},
            {faViesCheck, &TDBServer::DoRegisterLookup},
            {faCurrencyRate, &TDBServer::DoRegisterLookup},
            {faVatRegisterSearch, &TDBServer::DoRegisterLookup},
        };
        // Appended from the statistics table so that the two lists cannot drift apart.
        for (const DocumentStatistic& statistic : kStatistics)
            table.push_back({statistic.ExAction, &TDBServer::DoDocumentStatistics});
        return table;
    }();
    return rows;
}

// Gives no text of its own for any error code.
QString TDBServer::GetCustomErrorText(std::uint32_t) const
{
    return {};
}

void TDBServer::DoExtendedAction()
{
    // An absent action number gets the same error as an unknown one.
    if (!Request().Exists(Databaseclientconst::kExAction)) {
        ReplyError(decUnknownAction);
        return;
    }
    const int action = Request().GetInteger(Databaseclientconst::kExAction);
    // The first matching row wins, so a number entered twice would never reach its second handler.
    for (const TSubActionRow& row : SubActions())
        if (row.ExAction == action) {
            (this->*row.Run)();
            // Without this return the unknown-action error would follow the handler's own reply.
            return;
        }
    ReplyError(decUnknownAction);
}

// --- document numbers

void TDBServer::ReplyFirstValue(std::uint32_t queryId, std::initializer_list<const char*> names)
{
    // When a parameter is absent, the handlers return here without a reply of their own.
    if (!Require(names))
        return;
    TQueryRequest query;
    query.QueryId = queryId;
    // The order of the names becomes the order of the query's parameters, so the lists given by
    // the callers must not be rearranged.
    for (const char* name : names)
        query.Params.append(Request().GetText(name).toUtf8());
    Store().BuildQueryResult(query);
    // No values at all gives a null reply, which a client can tell from an empty text. Otherwise
    // only the first cell is sent, whatever else the query returned.
    if (query.Values.isEmpty())
        ReplyNull();
    else
        ReplyText(QString::fromUtf8(query.Values.front()), true);
}

void TDBServer::DoGetNextSeqNo()
{
    ReplyFirstValue(39, {kDocumentType, kDocumentDate, kSeqNoPrefix, kSeqNoSuffix, kSeqNoPadding});
}

void TDBServer::DoGetLastSeqNo()
{
    ReplyFirstValue(38, {kDocumentType});
}

void TDBServer::DoResetCurrencies()
{
    // The container is tested first, so no reload is tried when the store does not hold the
    // currency class.
    if (!Store().FindContainer(kCurrencyClass) ||
        !Dbstorage::ReloadBuiltInDictionary(kCurrencyClass))
        ReplyError(decDbQueryFailed);
    else
        ReplyOk();
}

// Fills found with the headers that carry the number, except the header of the given document. A
// false result means that an error reply has already been sent; true with an empty list means that
// no other document has the number.
bool TDBServer::CollectDocumentsWithSeqNo(std::uint32_t documentId, int classId,
                                          const QString& number, std::vector<TObjectRef>& found)
{
    TQueryRequest query;
    query.QueryId = 36;
    query.Ascending = true;
    // A storage error of the query is turned into a reply here. Errors from the later retrieval
    // are not caught and pass on to the caller.
    try {
        Store().BuildQueryResult(query);
    } catch (const EStorageError& e) {
        ReplyError(e.Code());
        return false;
    }
    std::unique_ptr<TBasicDataObject> document = CreateDataObject(classId, false);
    if (!document) {
        ReplyError(decUnknownObjectType);
        return false;
    }
    // The id must be set before the retrieval, which uses it to find the stored object.
    document->SetId(documentId);
    Store().RetrieveObjectTree(*document);
    const TBasicDataObject* data = document->FindChildObject(kDocumentDataClass, 0, true);
    // A class without a header is no document: its number cannot be compared.
    if (!data) {
        ReplyError(decUnknownObjectType);
        return false;
    }
    const QByteArray wanted = number.toUtf8();
    // Each row has four cells, with the header id in the second and the number in the fourth. The
    // bound ignores an incomplete last row: with 10 cells, rows start at 0 and 4 only.
    for (qsizetype row = 0; row + 3 < query.Values.size(); row += 4) {
        const auto dataId = std::uint32_t(query.Values.at(row + 1).toULong());
        // The number must match byte for byte, without trimming or folding case. Leaving out the
        // document's own header keeps it from clashing with itself and, in the delete action, from
        // being deleted.
        if (query.Values.at(row + 3) == wanted && dataId != data->Id())
            found.push_back({kDocumentDataClass, dataId});
    }
    return true;
}

void TDBServer::DoHasDocumentsWithSeqNo()
{
    if (!Require({kReferentialSeqNo, kReferentialObjectType, kReferentialDocumentId}))
        return;
    std::vector<TObjectRef> found;
    if (!CollectDocumentsWithSeqNo(Request().GetUnsigned(kReferentialDocumentId),
                                   Request().GetInteger(kReferentialObjectType),
                                   Request().GetText(kReferentialSeqNo), found))
        return;
    // The handler tells only whether another such document exists, not which one.
    if (found.empty())
        ReplyNo();
    else
        ReplyYes();
}

void TDBServer::DoDeleteDocumentsWithSeqNo()
{
    if (!Require({kReferentialSeqNo, kReferentialObjectType, kReferentialDocumentId}))
        return;
    std::vector<TObjectRef> found;
    if (!CollectDocumentsWithSeqNo(Request().GetUnsigned(kReferentialDocumentId),
                                   Request().GetInteger(kReferentialObjectType),
                                   Request().GetText(kReferentialSeqNo), found))
        return;
    // The headers are collected in full before the first deletion, and each owner is looked up
    // afresh, so removing one document does not disturb the loop.
    for (const TObjectRef& header : found) {
        const TObjectRef document = FindDocumentByData(header.second);
        // A header that no document links to comes back as 0, 0 and is passed over. The reply is
        // OK even when nothing was deleted.
        if (document.first != 0 && document.second != 0)
            Store().DeleteObjectById(document.first, document.second);
    }
    ReplyOk();
}

// Finds the document that owns a header by scanning the classes in the order of kDocumentClasses.
// The result is class id and object id, or 0, 0 when nothing links to the header.
TDBServer::TObjectRef TDBServer::FindDocumentByData(std::uint32_t dataId) const
{
    for (const int classId : kDocumentClasses) {
        const TGlobalContainer* documents = Store().FindContainer(classId);
        if (!documents)
            continue;
        for (int i = 0; i < documents->GetCount(); ++i) {
            const TBasicDataObject& document = *documents->GetObject(i);
            bool linked = false;
            const std::uint32_t link = Dbstorage::IndexKeyOf(document, kDocumentDataLink, linked);
            // Leaves only the inner loop, so the search goes on with the next class.
            if (!linked)
                break; // the class has no header link
            if (link == dataId)
                return {classId, document.Id()};
        }
    }
    return {0, 0};
}

// Unlike FindDocumentByData, this follows link 2702 and looks at the five invoice classes only.
// The index is built anew on each call, so it always reflects the current store, at the cost of
// reading all invoices.
TDBServer::TObjectRef TDBServer::FindInvoiceByData(std::uint32_t dataId) const
{
    Dbstorage::TReverseSimpleIndex index(Store());
    for (const int classId : kInvoiceClasses)
        index.Build(classId, kInvoiceDataLink);
    const TBasicDataObject* invoice = index.Find(dataId);
    return invoice ? TObjectRef{invoice->ObjectType(), invoice->Id()} : TObjectRef{0, 0};
}

void TDBServer::DoFindInvoiceByData()
{
    if (!Require({Databaseclientconst::kId}))
        return;
    const TObjectRef invoice = FindInvoiceByData(Request().GetUnsigned(Databaseclientconst::kId));
    // Class and id joined by a semicolon, such as "28;15". When no invoice is found the reply is
    // "0;0", not an error.
    ReplyText(QString::number(invoice.first) + u';' + QString::number(invoice.second), true);
}

// --- statistics

void TDBServer::ReplyDateRange(TDateTime first, TDateTime last)
{
    // Two lines are sent even if no date was collected; both then come from the zero date.
    ReplyText(QString::fromLatin1(DateToDBText(first) + "\r\n" + DateToDBText(last)), true);
}

void TDBServer::DoDocumentStatistics()
{
    const int action = Request().GetInteger(Databaseclientconst::kExAction);
    // The action number only chose the handler, so the row with the types and the kind of answer
    // is looked up here.
    const auto* statistic =
        std::find_if(std::begin(kStatistics), std::end(kStatistics),
                     [action](const DocumentStatistic& s) { return s.ExAction == action; });
    if (statistic == std::end(kStatistics)) {
        ReplyError(decUnknownAction);
        return;
    }
    const TGlobalContainer& headers = ContainerOrFail(FInvoicingStore, kDocumentDataClass);
    DateRange range;
    int count = 0;
    // Headers of class 20 are scanned rather than the documents, which lets one loop serve all
    // document kinds.
    for (int i = 0; i < headers.GetCount(); ++i) {
        const TBasicDataObject& header = *headers.GetObject(i);
        const std::uint32_t type = UIntOf(header, 1792);
        if (type < statistic->FirstType || type > statistic->LastType)
            continue;
        if (statistic->NumberedOnly) {
            const TObjectProperty* number = header.FindProperty(1793);
            // A number made of spaces alone counts as none.
            if (!number || number->GetAsString().trimmed().isEmpty())
                continue;
        }
        // Count and range are both gathered, and the row decides below which one is sent.
        ++count;
        range.Add(DateValueOf(header, 1795));
    }
    if (statistic->Count)
        ReplyText(QString::number(count), true);
    else
        ReplyDateRange(range.First, range.Last);
}

// --- stock items

void TDBServer::DoFindStockItem()
{
    if (!Require({Databaseclientconst::kId}))
        return;
    const std::uint32_t product = Request().GetUnsigned(Databaseclientconst::kId);
    const TGlobalContainer& items = ContainerOrFail(FInvoicingStore, kStockItemClass);
    for (int i = 0; i < items.GetCount(); ++i) {
        const TBasicDataObject& item = *items.GetObject(i);
        // An object of another class in the container is passed over even if its product id
        // matches. The first match is the answer.
        if (item.ObjectType() == kStockItemClass && UIntOf(item, 1512) == product) {
            ReplyText(QString::number(item.Id()), true);
            return;
        }
    }
    // No stock item for the product is a normal answer of 0, not an error.
    ReplyText(u"0"_s, true);
}

// Replies with the first and last date of the events whose property 1552 names the item.
void TDBServer::DoGetStockEventDates()
{
    if (!Require({Databaseclientconst::kId}))
        return;
    const std::uint32_t item = Request().GetUnsigned(Databaseclientconst::kId);
    const TGlobalContainer& events = ContainerOrFail(FInvoicingStore, kStockEventClass);
    DateRange range;
    for (int i = 0; i < events.GetCount(); ++i) {
        const TBasicDataObject& event = *events.GetObject(i);
        if (UIntOf(event, 1552) == item)
            range.Add(DateValueOf(event, 1553));
    }
    ReplyDateRange(range.First, range.Last);
}

// --- dictionaries

std::unique_ptr<TBasicDataObject> TDBServer::ReadRequestObject()
{
    if (!Require({Databaseclientconst::kObjectXml, Databaseclientconst::kObjectType}))
        return nullptr;
    const int classId = Request().GetInteger(Databaseclientconst::kObjectType);
    std::unique_ptr<TBasicDataObject> object = CreateDataObject(classId, false);
    if (!object) {
        ReplyError(decUnknownObjectType);
        return nullptr;
    }
    // The callers dereference the container of the object's class without testing it again, so
    // this check must stay ahead of them.
    const TGlobalContainer* container = Store().FindContainer(classId);
    if (!container || container->GetDictionaryClassId() == 0)
        throw EStorageError(decDbQueryFailed);
    // A text that does not read would otherwise store an object of default values.
    if (!object->ReadFromXMLText(Request().GetText(Databaseclientconst::kObjectXml).toUtf8())) {
        ReplyError(decInvalidRequest);
        return nullptr;
    }
    return object;
}

// Replies with failure at the first stored object that the given one duplicates, and with OK when
// there is none.
void TDBServer::DoCheckDictionaryDuplicate()
{
    const std::unique_ptr<TBasicDataObject> object = ReadRequestObject();
    if (!object)
        return;
    const int classId = object->ObjectType();
    const TGlobalContainer& container = *Store().FindContainer(classId);
    const TGlobalContainer& dictionary =
        ContainerOrFail(FInvoicingStore, container.GetDictionaryClassId());
    for (int i = 0; i < dictionary.GetCount(); ++i) {
        const TBasicDataObject& entry = *dictionary.GetObject(i);
        // The first property of a dictionary entry holds the id of the object it stands for. An
        // entry without properties gets 0.
        const std::uint32_t id =
            entry.GetPropertyCount() > 0 ? UIntOf(entry, entry.GetProperty(0)->PropertyId()) : 0;
        // The object being checked must not count as its own duplicate, and an entry whose object
        // is no longer in the container is skipped.
        if (id == object->Id() || !container.FindObject(id))
            continue;
        std::unique_ptr<TBasicDataObject> stored = CreateDataObject(classId, false);
        stored->SetId(id);
        // The comparison runs on a full copy with its children, loaded under the id set just
        // before.
        Store().RetrieveObjectTree(*stored);
        if (object->IsDuplicate(*stored)) {
            ReplyFail();
            return;
        }
    }
    ReplyOk();
}

// Updates every stored object that the given one duplicates, and inserts the given one only if
// there was none. The action number decides whether child objects are written as well.
void TDBServer::DoMergeIntoDictionary()
{
    const bool wholeObjects =
        Request().GetInteger(Databaseclientconst::kExAction) == faMergeIntoDictionaryObjects;
    const std::unique_ptr<TBasicDataObject> object = ReadRequestObject();
    if (!object)
        return;
    TSmartColsRange columns;
    if (Request().Exists(Databaseclientconst::kColumns)) {
        // The ids come as one text, so "1793;1795" selects two columns. Without that parameter the
        // range holds just 0.
        UIntList ids;
        SplitUInts(u';', Request().GetText(Databaseclientconst::kColumns), ids);
        for (const std::uint32_t id : ids)
            columns.Include(id);
    } else {
        columns.Include(0);
    }
    object->SetUpdateColumns(columns);

    const int classId = object->ObjectType();
    const TGlobalContainer& container = *Store().FindContainer(classId);
    const TGlobalContainer& dictionary =
        ContainerOrFail(FInvoicingStore, container.GetDictionaryClassId());
    bool merged = false;
    for (int i = 0; i < dictionary.GetCount(); ++i) {
        const TBasicDataObject& entry = *dictionary.GetObject(i);
        const std::uint32_t id =
            entry.GetPropertyCount() > 0 ? UIntOf(entry, entry.GetProperty(0)->PropertyId()) : 0;
        // Unlike the duplicate check, this does not skip the object's own id, so a stored object
        // with that id can be updated too.
        if (!container.FindObject(id))
            continue;
        std::unique_ptr<TBasicDataObject> stored = CreateDataObject(classId, false);
        stored->SetId(id);
        Store().RetrieveObjectTree(*stored);
        if (!object->IsDuplicate(*stored))
            continue;
        // The stored copy gets the same column selection as the given object before the values are
        // copied over and written.
        stored->SetUpdateColumns(columns);
        stored->CopyValues(*object, true, false);
        if (wholeObjects)
            Store().UpdateObjectTree(*stored);
        else
            Store().UpdateObject(*stored);
        // The loop goes on after a match, so further duplicates are updated as well.
        merged = true;
    }
    if (!merged) {
        // The record is stored first and then entered in the dictionary. Without the entry, later
        // duplicate checks would not find it, as they start from the dictionary.
        if (wholeObjects)
            Store().InsertObjectTree(*object);
        else
            Store().InsertObject(*object);
        const int parameter = 0;
        Store().AddToDictionary(*object, &parameter);
    }
    ReplyOk();
}

// --- register look-ups

void TDBServer::DoRegisterLookup()
{
    TLookupReply reply;
    if (!DoLookupAction(Request().GetUnsigned(Databaseclientconst::kExAction), Request(), Store(),
                        reply))
        ReplyError(decUnknownAction);
    else if (reply.ErrorCode != 0)
        ReplyError(reply.ErrorCode);
    else if (!reply.Xml.isEmpty())
        ReplyXml(reply.Xml);
    else
        ReplyOk();
}

// --- the process-wide handler

namespace {

std::unique_ptr<TDBServer> gServer;
// Declared after the server it is built on, so at exit it is destroyed before it.
std::unique_ptr<TLocalDatabaseClient> gClient;
// Tells DBServer whether a replacement pair must also be registered; until installation, new pairs
// stay private to the two globals.
bool gPathInstalled = false;

} // namespace

// The reference holds until a later call finds another store and replaces the server, so callers
// should fetch it anew rather than keep it.
TDBServer& DBServer()
{
    Dbstorage::TDBStorage* store = Dbstorage::DBStorage();
    // Compares addresses, not contents: changes within the same store keep the server.
    if (!gServer || &gServer->InvoicingStore() != store) {
        // Both objects are complete before anything is replaced, so an exception while building
        // them leaves the old pair in place.
        auto server = std::make_unique<TDBServer>(*store);
        auto client = std::make_unique<TLocalDatabaseClient>(*server);
        // The core never keeps a pointer to the handler or client being replaced.
        if (gPathInstalled) {
            // The registered pointers are moved to the new pair while the old one still exists, so
            // they never point to a destroyed object.
            SetDatabaseClient(client.get());
            SetInProcessHandler(server.get());
        }
        // The old client goes first, because it refers to the old server that the next line
        // destroys.
        gClient = std::move(client);
        gServer = std::move(server);
    }
    return *gServer;
}

void InstallInvoicingDataPath()
{
    // Must come first, since this call creates the client that is registered next.
    TDBServer& server = DBServer();
    SetDatabaseClient(gClient.get());
    SetInProcessHandler(&server);
    // From here on, DBServer registers each replacement pair itself, so installing once is enough.
    gPathInstalled = true;
}
