/*
 * Turns rows into facets and enumerations and puts them on values. ApplyEdType asks Blocks, which
 * makes all types of a version on the first request for it; MakeBlocks completes a parent row
 * before the row that builds on it.
 */
#include "EdTypes.h"

#include "DateTime.h"

#include <QString>

#include <array>
#include <mutex>

namespace {

struct EdTypeBlocks
{
    std::shared_ptr<const XsdFacets> Facets;
    std::shared_ptr<const XsdEnumeration> Items;
};

constexpr std::size_t kTypeCount = kEdLastTypeId - kEdFirstTypeId + 1;

// A bound text in the kind the base compares in.
TMultiVar Bound(EdBase base, const char* text)
{
    const QString t = QString::fromLatin1(text);
    TMultiVar v;
    switch (base) {
    case EdBase::Decimal:
        v.SetAsExtended(t.toDouble());
        break;
    case EdBase::Date:
    case EdBase::DateTime:
        // Reads year, month and day by position: 1900-01-01 gives 1900, 1 and 1.
        v.SetAsDateTime(EncodeDate(t.left(4).toInt(), t.mid(5, 2).toInt(), t.mid(8, 2).toInt()));
        break;
    default:
        v.SetAsInt64(t.toLongLong());
        break;
    }
    return v;
}

std::shared_ptr<const XsdEnumeration> Choices(int count)
{
    std::vector<TXsdEnumeratedItem> items;
    for (int i = 1; i <= count; ++i) {
        TMultiVar v;
        v.SetAsInt64(i);
        items.push_back({v, QString(), QString()});
    }
    return std::make_shared<const XsdEnumeration>(std::move(items));
}

void MakeBlocks(EdVersion version, int id, std::array<EdTypeBlocks, kTypeCount>& blocks)
{
    EdTypeBlocks& out = blocks[std::size_t(id - kEdFirstTypeId)];
    // Facets double as the done mark, so 129, the parent of five rows, is built once.
    if (out.Facets)
        return;
    const EdTypeRow row = EdRow(version, id);
    if (row.Base == EdBase::Absent)
        return;
    XsdFacets f;
    if (row.Parent != 0) {
        MakeBlocks(version, row.Parent, blocks);
        const EdTypeBlocks& parent = blocks[std::size_t(row.Parent - kEdFirstTypeId)];
        f = *parent.Facets;
        out.Items = parent.Items;
    } else {
        f = EdBaseClasses::FacetsOf(row.Base);
    }
    SetRowFacets(f, row, &Bound);
    // Own choices replace those taken over from the parent.
    if (row.Choices > 0)
        out.Items = Choices(row.Choices);
    out.Facets = std::make_shared<const XsdFacets>(std::move(f));
}

const EdTypeBlocks& Blocks(EdVersion version, int id)
{
    static std::array<std::array<EdTypeBlocks, kTypeCount>, kEdVersionCount> all;
    static std::array<std::once_flag, kEdVersionCount> made;
    const auto v = std::size_t(version);
    // Each version has its own flag; threads asking for the same version wait until its array is
    // complete.
    std::call_once(made[v], [&] {
        for (int i = kEdFirstTypeId; i <= kEdLastTypeId; ++i)
            MakeBlocks(version, i, all[v]);
    });
    return all[v][std::size_t(id - kEdFirstTypeId)];
}

} // namespace

void ApplyEdType(TXsdValue& value, EdVersion version, int id)
{
    // With a parent type, the base constructor has already applied the parent's blocks, and this
    // later call puts the type's own facets in their place.
    const EdTypeBlocks& blocks = Blocks(version, id);
    value.ShareFacets(blocks.Facets);
    if (blocks.Items)
        value.ShareEnumeratedItems(blocks.Items);
}
