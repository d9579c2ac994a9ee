#include "FvQueries.h"

#include "DataObject.h"

#include <algorithm>
#include <iterator>

namespace Dbstorage::FvQueries {

namespace {

// The ids of the stored objects filed under one owner: under its id in the first link, and for
// classes that several kinds of owner hold, also under its object type in the second.
struct ChildIdQuery
{
    std::uint32_t QueryId;
    std::uint16_t ObjectType;
    std::uint16_t ColumnId;
    TColumnAlias Alias;
    std::uint16_t OwnerLink;
    std::uint16_t OwnerTypeLink = 0;
};

constexpr TColumnAlias kEmptyKey{""};
constexpr TColumnAlias kNone = TColumnAlias::Empty();

// By query id.
constexpr ChildIdQuery kChildIdQueries[] = {
    {20, 27, 211, kEmptyKey, 212},
    {37, 34, 2561, kEmptyKey, 2562},
    {41, 37, 571, kEmptyKey, 572},
    {42, 40, 581, kEmptyKey, 582},
    {43, 47, 1941, kEmptyKey, 1942},
    {45, 56, 1121, kEmptyKey, 1126},
    {56, 52, 841, {"PAYMENTRECEIPT_ID"}, 842},
    {57, 51, 821, {"REMITTANCEFORM_ID"}, 823},
    {65, 59, 1191, kEmptyKey, 1192, 1193},
    {66, 60, 1221, kEmptyKey, 1230},
    {68, 64, 1311, kEmptyKey, 1320},
    {73, 70, 1441, kEmptyKey, 1443},
    {75, 73, 1501, kEmptyKey, 1505},
    {79, 76, 1551, kNone, 1552},
    {81, 79, 1611, kNone, 1612},
    {87, 82, 1731, kNone, 1734},
    {92, 87, 1781, kEmptyKey, 1782},
    {96, 91, 2061, kNone, 2062},
    {102, 92, 2081, kNone, 2082},
    {114, 111, 2461, kNone, 2462},
    {115, 112, 2481, kNone, 2484},
    {117, 113, 2501, kEmptyKey, 2505, 2506},
    {118, 114, 2521, kEmptyKey, 2528, 2529},
    {121, 116, 2601, kEmptyKey, 2607, 2608},
    {122, 117, 2621, kEmptyKey, 2624, 2625},
    {123, 118, 2641, kEmptyKey, 2647},
    {124, 120, 2681, kEmptyKey, 2684, 2685},
    {129, 121, 2731, kNone, 2732},
    {130, 122, 2811, kEmptyKey, 2820, 2821},
    {131, 123, 2831, kNone, 2836},
    {132, 125, 2871, kEmptyKey, 2874},
    {133, 126, 2881, kEmptyKey, 2884},
    {134, 127, 2891, kEmptyKey, 2893},
    {135, 128, 2901, kEmptyKey, 2920},
    {136, 130, 2951, kEmptyKey, 2955},
};

const ChildIdQuery* FindQuery(std::uint32_t queryId)
{
    const auto* end = std::end(kChildIdQueries);
    const auto* found =
        std::lower_bound(std::begin(kChildIdQueries), end, queryId,
                         [](const ChildIdQuery& q, std::uint32_t id) { return q.QueryId < id; });
    return found != end && found->QueryId == queryId ? found : nullptr;
}

} // namespace

bool ChildIdList(TQueryFrame& frame)
{
    const ChildIdQuery* query = FindQuery(frame.Query().QueryId);
    if (!query)
        return false;
    frame.RequireParams(query->OwnerTypeLink ? 2 : 1);
    frame.AddColumn(query->ColumnId, 3, query->Alias);
    const std::uint32_t owner = frame.Key(0);
    const std::uint32_t ownerType = query->OwnerTypeLink ? frame.Key(1) : 0;
    const TGlobalContainer* children = frame.Storage().FindContainer(query->ObjectType);
    const TDataObjectsMultiIndex* byOwner =
        children ? children->FindMultiIndex(query->OwnerLink) : nullptr;
    if (!byOwner)
        return true;
    if (query->OwnerTypeLink && !children->FindMultiIndex(query->OwnerTypeLink))
        return true;
    // The second key is checked on each child itself: walking every child filed under the
    // owner type instead would make loading each invoice's payments cost all payments.
    for (std::size_t n = 0; n < byOwner->Count(owner); ++n) {
        const TBasicDataObject* child = byOwner->Get(owner, n);
        if (query->OwnerTypeLink) {
            bool found = false;
            if (IndexKeyOf(*child, query->OwnerTypeLink, found) != ownerType || !found)
                continue;
        }
        frame.AddIdCell(child->Id());
    }
    return true;
}

} // namespace Dbstorage::FvQueries
