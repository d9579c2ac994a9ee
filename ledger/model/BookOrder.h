#pragma once

#include <algorithm>
#include <type_traits>
#include <vector>

// The book's own order: months by their number, a month's entries in the order they are stored
// in (their ids; the Lp follows it, and entries without an Lp keep their place), entries not yet
// stored last in list order. Outputs of a book (JPK files, declarations, registers, printouts)
// list what they list in this order, whatever order the lists in memory hold the objects in.

namespace Lgdataspace {

// The items of list not marked deleted, ordered by key; a null list has none.
template <typename List, typename Key> auto ActiveItemsOrderedBy(const List* list, Key key)
{
    using Item = std::remove_pointer_t<decltype(list->GetItem(0))>;
    std::vector<const Item*> items;
    if (!list)
        return items;
    items.reserve(std::size_t(list->GetCount()));
    for (int i = 0; i < list->GetCount(); ++i)
        if (const Item* item = list->GetItem(i); item && !item->Deleted())
            items.push_back(item);
    std::stable_sort(items.begin(), items.end(),
                     [&key](const Item* a, const Item* b) { return key(*a) < key(*b); });
    return items;
}

// Visits the active months of a book or lump-sum record by their number.
template <typename Months, typename Visit>
void ForEachMonthInBookOrder(const Months* months, Visit visit)
{
    for (const auto* month :
         ActiveItemsOrderedBy(months, [](const auto& m) { return m.Month.GetValue(); }))
        visit(*month);
}

// The active entries of a month in book order.
template <typename Entries> auto EntriesInBookOrder(const Entries* entries)
{
    // Unsigned: an entry not yet stored (id 0) goes last.
    return ActiveItemsOrderedBy(entries, [](const auto& e) { return e.Id() - 1; });
}

template <typename Entries, typename Visit>
void ForEachEntryInBookOrder(const Entries* entries, Visit visit)
{
    for (const auto* entry : EntriesInBookOrder(entries))
        visit(*entry);
}

} // namespace Lgdataspace
