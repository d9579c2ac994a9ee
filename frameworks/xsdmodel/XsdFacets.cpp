/*
 * Keeps the ordered values of an enumeration with a text index over them, and a process-wide cache
 * of compiled patterns. The index is used only while all items are of kind 4; a single other item
 * empties it, and IndexOf then walks the list.
 */
#include "XsdFacets.h"

#include "Regex.h"

#include <mutex>
#include <unordered_map>

XsdEnumeration::XsdEnumeration(std::vector<TXsdEnumeratedItem> items) : FItems(std::move(items))
{
    Reindex();
}

std::shared_ptr<const XsdEnumeration>
XsdEnumeration::Make(std::initializer_list<TXsdEnumeratedItem> items)
{
    return std::make_shared<const XsdEnumeration>(std::vector<TXsdEnumeratedItem>(items));
}

qsizetype XsdEnumeration::IndexOf(const TMultiVar& value) const
{
    if (value.Kind() == 4 && FAllTexts)
        return FTextIndex.value(value.GetAsString(), -1);
    for (std::size_t i = 0; i < FItems.size(); ++i)
        if (value == FItems[i].Value)
            return qsizetype(i);
    return -1;
}

void XsdEnumeration::Append(TXsdEnumeratedItem item)
{
    FItems.push_back(std::move(item));
    const TMultiVar& added = FItems.back().Value;
    if (added.Kind() != 4) {
        FAllTexts = false;
        FTextIndex.clear();
    } else if (FAllTexts && !FTextIndex.contains(added.GetAsString())) {
        // The first position of a repeated text is kept, as the walk would find it: in A, B, A the
        // text A stays at 0.
        FTextIndex.insert(added.GetAsString(), qsizetype(FItems.size() - 1));
    }
}

void XsdEnumeration::Remove(std::size_t index)
{
    // index must be below Count(). Later items move down by one, so their indexed positions are
    // rebuilt.
    FItems.erase(FItems.begin() + std::ptrdiff_t(index));
    Reindex();
}

void XsdEnumeration::Reindex()
{
    FTextIndex.clear();
    FAllTexts = true;
    for (std::size_t i = 0; i < FItems.size(); ++i) {
        if (FItems[i].Value.Kind() != 4) {
            FAllTexts = false;
            FTextIndex.clear();
            return;
        }
        if (!FTextIndex.contains(FItems[i].Value.GetAsString()))
            FTextIndex.insert(FItems[i].Value.GetAsString(), qsizetype(i));
    }
}

const Regex* CompiledXsdPattern(const QString& pattern)
{
    // Patterns come from the schema types, a fixed set; the cache only grows to that size.
    static std::mutex guard;
    static std::unordered_map<QString, std::unique_ptr<Regex>> cache;
    const std::lock_guard lock(guard);
    const auto found = cache.find(pattern);
    if (found != cache.end())
        return found->second.get();
    std::unique_ptr<Regex> compiled;
    try {
        compiled =
            std::make_unique<Regex>(pattern, Regex::Option::Caseless | Regex::Option::DotAll);
    } catch (const std::exception&) {
        // A failed pattern is cached as null and not compiled again.
        compiled.reset();
    }
    // Entries are never erased, and a rehash moves no Regex, so the pointer stays valid after the
    // lock is released.
    return cache.emplace(pattern, std::move(compiled)).first->second.get();
}
