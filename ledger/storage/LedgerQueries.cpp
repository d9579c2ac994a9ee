/*
 * Answers a numbered query by finding its builder in a sorted route table and letting that builder
 * fill the request. A builder describes its columns first and then appends the values of all rows
 * to one flat list, without separators. Every row must therefore have as many values as there are
 * columns, or all later rows shift. Builders take their data from the store's containers and
 * indexes, and signal errors by throwing.
 */
#include "LedgerQueries.h"

#include "ColumnCaptions.h"
#include "LgDBStorage.h"
#include "Properties.h"
#include "QueryTools.h"

#include <algorithm>
#include <iterator>

namespace Dbstorage {

using namespace QueryTools;

namespace {

using TQueryBuilder = void (*)(TLgDBStorage&, TQueryRequest&);

// Ties one query id to one builder. Several ids may share a builder, which can tell them apart by
// the request's QueryId, as ChildIds does.
struct QueryRoute
{
    std::uint32_t QueryId;
    TQueryBuilder Build;
};

// Sorted by query id.
constexpr QueryRoute kQueryRoutes[] = {
    {1, &LedgerQueries::MemoDictionary},
    {20, &LedgerQueries::ChildIds},
    {21, &LedgerQueries::ChildIds},
    {22, &LedgerQueries::ChildIds},
    {23, &LedgerQueries::ChildIds},
    {24, &LedgerQueries::Customers},
    {25, &LedgerQueries::Customers},
    {26, &LedgerQueries::Books},
    {27, &LedgerQueries::BookSummary},
    {28, &LedgerQueries::ChildIds},
    {29, &LedgerQueries::VatRegister},
    {30, &LedgerQueries::NextDocumentNumber},
    {31, &LedgerQueries::InternalReceipts},
    {32, &LedgerQueries::NumberedDocuments},
    {33, &LedgerQueries::BookItemTemplates},
    {34, &LedgerQueries::InternalReceipts},
    {35, &LedgerQueries::InternalReceipts},
    {36, &LedgerQueries::LastDocumentNumber},
    {37, &LedgerQueries::ChildIds},
    {38, &LedgerQueries::ChildIds},
    {39, &LedgerQueries::ChildIds},
    {40, &LedgerQueries::ChildIds},
    {41, &LedgerQueries::ChildIds},
    {42, &LedgerQueries::ChildIds},
    {43, &LedgerQueries::ChildIds},
    {44, &LedgerQueries::ChildIds},
    {45, &LedgerQueries::CostUpdateReceipts},
    {46, &LedgerQueries::CostUpdateReceipts},
    {47, &LedgerQueries::CostUpdateReceipts},
    {48, &LedgerQueries::CashRegisters},
    {49, &LedgerQueries::ChildIds},
    {50, &LedgerQueries::ChildIds},
    {51, &LedgerQueries::EwBookAmounts},
    {52, &LedgerQueries::ChildIds},
    {53, &LedgerQueries::ChildIds},
    {54, &LedgerQueries::EwBooks},
    {55, &LedgerQueries::EwBookItemTemplates},
};

// The child-id lists: the members of an owned list by the owner's id given in p0.
struct ChildList
{
    std::uint32_t QueryId;
    int ClassId;
    std::uint32_t ColumnId;
    // The property in which a member holds its owner's id. It must be multi-indexed for the class:
    // each one used here is also listed in the class's row of kLedgerClassRegistry.
    std::uint32_t LinkProperty;
    bool Checked; // captioned column; error 7 before the column when p0 is missing
};

// For example, query 21 with p0 = 7 lists the ids of the class 19 objects whose property 262 is 7,
// under column 261. Each id routed to ChildIds needs a row here, because ChildIds uses the row it
// finds straight away.
constexpr ChildList kChildLists[] = {
    {20, 18, 231, 232, false},   {21, 19, 261, 262, false},   {22, 20, 281, 282, false},
    {23, 23, 401, 402, false},   {28, 24, 441, 450, true},    {37, 37, 761, 767, false},
    {38, 40, 821, 840, true},    {39, 41, 851, 853, false},   {40, 42, 871, 875, false},
    {41, 46, 971, 990, true},    {42, 47, 1001, 1003, true},  {43, 44, 911, 930, true},
    {44, 49, 1051, 1058, true},  {49, 64, 1231, 1242, true},  {50, 65, 1251, 1258, true},
    {52, 66, 1271, 1272, false}, {53, 68, 1321, 1322, false},
};

} // namespace

// Dispatches on QueryId alone. What a builder throws passes through to the caller;
// TLgDBServer::RunServiceQuery turns it into an error reply.
void TLgDBStorage::BuildQueryResult(TQueryRequest& query)
{
    const auto* end = std::end(kQueryRoutes);
    // The binary search needs kQueryRoutes sorted; a row out of order could be missed. It yields
    // the first row whose id is not below the wanted one: id 2 lands on the row of 20 and id 56 on
    // the end, so both cases are tested below.
    const auto* route =
        std::lower_bound(std::begin(kQueryRoutes), end, query.QueryId,
                         [](const QueryRoute& r, std::uint32_t id) { return r.QueryId < id; });
    if (route == end || route->QueryId != query.QueryId)
        Fail(22);
    route->Build(*this, query);
}

namespace LedgerQueries {

// Serves every owned list from its kChildLists row. Checked lists are left entirely to
// SelectIdsByIndex; the others are built here, one id per row.
void ChildIds(TLgDBStorage& store, TQueryRequest& query)
{
    const auto* list = std::find_if(std::begin(kChildLists), std::end(kChildLists),
                                    [&](const ChildList& c) { return c.QueryId == query.QueryId; });
    if (list->Checked) {
        store.SelectIdsByIndex(query, list->ClassId, list->ColumnId, list->LinkProperty);
        return;
    }
    // Added before the lookups, so that the early return for a missing index still leaves an
    // answer with its column and no rows. A missing container is an error instead.
    store.AddResultColumn(query, list->ColumnId, 3, QString());
    const TGlobalContainer* container = store.FindContainer(list->ClassId);
    if (!container)
        Fail(secNoContainer);
    const std::uint32_t parent = ParamNumber(query, 0);
    const TDataObjectsMultiIndex* index = container->FindMultiIndex(list->LinkProperty);
    if (!index)
        return;
    for (std::size_t n = 0; n < index->Count(parent); ++n)
        query.Values.append(QByteArray::number(index->Get(parent, n)->Id()));
}

// The amounts name their owner by id (1304) and class (1305). Each amount's own class value
// decides, so the answer costs one pass over the owner id's amounts.
void EwBookAmounts(TLgDBStorage& store, TQueryRequest& query)
{
    store.AddResultColumn(query, 1301, 3, QString());
    const std::uint32_t owner = ParamNumber(query, 0);
    const std::uint32_t ownerClass = ParamNumber(query, 1);
    const TGlobalContainer* container = store.FindContainer(67);
    const TDataObjectsMultiIndex* byOwner = container ? container->FindMultiIndex(1304) : nullptr;
    // Unlike in ChildIds, a missing container is no error here: it gives an empty list, just as a
    // missing index does.
    if (!byOwner)
        return;
    for (std::size_t n = 0; n < byOwner->Count(owner); ++n) {
        const TBasicDataObject* amount = byOwner->Get(owner, n);
        bool found = false;
        // Owners of different classes can have the same id, so the index on 1304 may return
        // amounts of several owners. With p0 = 5 and p1 = 66, an amount of owner 5 whose 1305 is
        // 68 is passed over. The found flag is set by the call on the left, so it has to be tested
        // after it.
        if (IndexKeyOf(*amount, 1305, found) == ownerClass && found)
            query.Values.append(QByteArray::number(amount->Id()));
    }
}

// Describes its columns itself instead of through AddResultColumn. Symbols, Types and Aliases each
// get one entry per column and must stay in step.
void MemoDictionary(TLgDBStorage& store, TQueryRequest& query)
{
    struct Column
    {
        std::uint32_t Id;
        int Type;
        const char16_t* Key;
    };
    constexpr Column kColumns[] = {{171, 3, u"MEMODICTITEM_ID"},
                                   {172, 3, u"MEMODICTITEM_DICTID"},
                                   {173, 10, u"MEMODICTITEM_VALUE"}};
    for (const Column& c : kColumns) {
        query.Symbols.append(QByteArray::number(c.Id));
        query.Types.append(QByteArray::number(c.Type));
        query.Aliases.append(DbAlias(c.Key).toUtf8());
    }
    const TGlobalContainer* container = store.FindContainer(11);
    for (int i = 0; container && i < container->GetCount(); ++i) {
        const TBasicDataObject& entry = *container->GetObject(i);
        // The values are read by position and not by property id, so an object with fewer than two
        // properties cannot fill a row and is left out.
        if (entry.GetPropertyCount() < 2)
            continue;
        query.Values.append(QByteArray::number(entry.Id()));
        query.Values.append(entry.GetProperty(0)->GetAsString().toUtf8());
        query.Values.append(entry.GetProperty(1)->GetAsUTF8());
    }
}

// Walks the directory (class 17) and not the customers themselves, so the rows come in the
// directory's order. Property 222 of a directory entry holds the id of its customer.
void Customers(TLgDBStorage& store, TQueryRequest& query)
{
    store.AddResultColumn(query, 201, 3, DbAlias(u"CUSTOMER_ID"));
    store.AddResultColumn(query, 202, 6, DbAlias(u"CUSTOMER_NAME"));
    store.AddResultColumn(query, 203, 10, DbAlias(u"CUSTOMER_ADDRESS"));
    store.AddResultColumn(query, 204, 6, DbAlias(u"CUSTOMER_VATID"));
    const TGlobalContainer* directory = store.FindContainer(17);
    const TGlobalContainer* customers = store.FindContainer(16);
    for (int i = 0; directory && customers && i < directory->GetCount(); ++i) {
        bool found = false;
        const std::uint32_t id = IndexKeyOf(*directory->GetObject(i), 222, found);
        const TBasicDataObject* customer = found ? customers->FindObject(id) : nullptr;
        // An entry without a readable id, or whose customer is not stored, gives no row at all.
        if (!customer)
            continue;
        query.Values.append(QByteArray::number(customer->Id()));
        for (const std::uint32_t property : {202u, 203u, 204u}) {
            const TObjectProperty* value = customer->FindProperty(property);
            // A missing property still adds an empty value, which keeps each row at four values.
            query.Values.append(value ? value->GetAsUTF8() : QByteArray());
        }
    }
}

} // namespace LedgerQueries

} // namespace Dbstorage
