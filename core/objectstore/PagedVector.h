#pragma once

#include <cassert>
#include <cstddef>
#include <memory>
#include <vector>

namespace Dbstorage {

// A vector addressed by key whose entries live in pages allocated on the first write into them:
// its memory follows the keys written, not the highest one. The length is a number only; an entry
// never written reads as T{}. Entries never move, so pointers to them stay valid until the entry's
// page is dropped by Resize or Clear.
template <typename T> class PagedVector
{
public:
    static constexpr std::size_t kPageBits = 10;
    static constexpr std::size_t kPageSize = std::size_t(1) << kPageBits;

    PagedVector() = default;
    PagedVector(PagedVector&&) noexcept = default;
    PagedVector& operator=(PagedVector&&) noexcept = default;
    PagedVector(const PagedVector&) = delete;
    PagedVector& operator=(const PagedVector&) = delete;

    // The entry at key, or nullptr where its page was never written; beyond Length an entry that
    // exists reads as T{}.
    const T* Find(std::size_t key) const
    {
        const std::size_t page = key >> kPageBits;
        if (page >= FPages.size() || !FPages[page])
            return nullptr;
        return &FPages[page][key & kPageMask];
    }
    T* Find(std::size_t key)
    {
        return const_cast<T*>(static_cast<const PagedVector&>(*this).Find(key));
    }

    // The entry at key < Length, allocating its page if needed.
    T& At(std::size_t key)
    {
        assert(key < FLength);
        if (T* entry = Find(key))
            return *entry;
        return AllocateAt(key);
    }

    // Growing costs nothing; shrinking drops the entries from length on, so that growing again
    // shows them as never written.
    void Resize(std::size_t length)
    {
        if (length < FLength)
            Cut(length);
        FLength = length;
    }
    // Room in the page table for length entries; pages still come one by one as they are written.
    void Reserve(std::size_t length) { FPages.reserve(PagesFor(length)); }
    void Clear()
    {
        FPages.clear();
        FLength = 0;
    }

    std::size_t Length() const { return FLength; }
    // Entries with memory behind them: the allocated pages' worth. Counts the pages.
    std::size_t Capacity() const
    {
        std::size_t pages = 0;
        for (const auto& page : FPages)
            pages += page ? 1 : 0;
        return pages * kPageSize;
    }

private:
    static constexpr std::size_t kPageMask = kPageSize - 1;
    static std::size_t PagesFor(std::size_t length) { return (length + kPageMask) >> kPageBits; }

    // The rare paths stay out of line, so that look-ups and inserts inline small.
    [[gnu::noinline]] T& AllocateAt(std::size_t key)
    {
        const std::size_t page = key >> kPageBits;
        if (page >= FPages.size())
            FPages.resize(page + 1);
        if (!FPages[page])
            FPages[page] = std::make_unique<T[]>(kPageSize);
        return FPages[page][key & kPageMask];
    }
    [[gnu::noinline]] void Cut(std::size_t length)
    {
        const std::size_t pages = PagesFor(length);
        if (pages < FPages.size())
            FPages.resize(pages);
        const std::size_t from = length & kPageMask;
        if (from != 0 && pages <= FPages.size() && FPages[pages - 1]) {
            T* page = FPages[pages - 1].get();
            for (std::size_t i = from; i < kPageSize; ++i)
                page[i] = T{};
        }
    }

    std::vector<std::unique_ptr<T[]>> FPages;
    std::size_t FLength = 0;
};

} // namespace Dbstorage
