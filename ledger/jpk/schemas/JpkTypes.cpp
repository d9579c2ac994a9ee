/*
 * Gives a value the facets and enumerated items of its type row. The first value of a type builds
 * both blocks from what its base classes have set and from the row; later ones only share the
 * finished blocks, so these must not change afterwards.
 */
#include "JpkTypes.h"

#include "DateTime.h"

#include <QString>
#include <QStringList>

#include <mutex>

namespace {

// "2030", "2006-01-01" or "2030-12-31T23:59:59": an integer or a date-time, whatever the base.
TMultiVar Bound(JpkBase, const char* text)
{
    const QString t = QString::fromLatin1(text);
    // The length is tested first, so at(4) is never read past the end: "2030" becomes the integer
    // 2030, "2006-01-01" a date.
    if (t.size() < 10 || t.at(4) != QLatin1Char('-')) {
        TMultiVar v;
        v.SetAsInt64(t.toLongLong());
        return v;
    }
    TDateTime when = EncodeDate(t.left(4).toInt(), t.mid(5, 2).toInt(), t.mid(8, 2).toInt());
    if (t.size() >= 19)
        when = ComposeDateTime(
            when, EncodeTime(t.mid(11, 2).toInt(), t.mid(14, 2).toInt(), t.mid(17, 2).toInt(), 0));
    return TMultiVar::FromDateTime(when);
}

void MakeBlocks(const TXsdValue& base, const JpkTypeRow& row, JpkTypeBlocks& blocks)
{
    // A copy, so the base's facets stay as they are.
    XsdFacets f = base.Facets();
    SetRowFacets(f, row, &Bound);

    blocks.Facets = std::make_shared<const XsdFacets>(std::move(f));
    // Items stays null here, and the value keeps its base's list.
    if (!row.Items && row.IntegerItem == 0 && !row.RemoveItem)
        return;
    std::vector<TXsdEnumeratedItem> items;
    items.reserve(base.GetEnumeratedItemCount() + 1);
    for (std::size_t i = 0; i < base.GetEnumeratedItemCount(); ++i)
        items.push_back(base.GetEnumeratedItem(i));
    if (row.Items)
        for (const QString& text : QString::fromLatin1(row.Items).split(QLatin1Char('|')))
            items.push_back({TMultiVar(text), QString(), QString()});
    if (row.IntegerItem > 0) {
        TMultiVar v;
        v.SetAsInt64(row.IntegerItem);
        items.push_back({v, QString(), QString()});
    }
    auto list = std::make_shared<XsdEnumeration>(std::move(items));
    // Removal comes last, so it can take out an inherited item; one that is not found is ignored.
    if (row.RemoveItem) {
        const qsizetype at = list->IndexOf(TMultiVar(QString::fromLatin1(row.RemoveItem)));
        if (at >= 0)
            list->Remove(std::size_t(at));
    }
    blocks.Items = std::move(list);
}

} // namespace

void ApplyJpkTypeRow(TXsdValue& value, const JpkTypeRow& row, JpkTypeBlocks& blocks)
{
    // Every value of a type has the same base, so the first one's facets serve for all.
    std::call_once(blocks.Made, [&] { MakeBlocks(value, row, blocks); });
    value.ShareFacets(blocks.Facets);
    if (blocks.Items)
        value.ShareEnumeratedItems(blocks.Items);
}
