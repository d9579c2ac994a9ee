#include "BlockPool.h"

#include "PageFaulter.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdint>
#include <new>

namespace {

// Small classes stay in small mappings; a class with many objects gets large ones, of which
// only the pages in use take memory.
constexpr std::size_t kFirstMapping = std::size_t(64) << 10;
constexpr std::size_t kLargestMapping = std::size_t(32) << 20;
constexpr std::size_t kHugePage = std::size_t(2) << 20;

constexpr std::size_t RoundedSize(std::size_t size)
{
    constexpr std::size_t align = TBlockPool::kAlignment;
    static_assert(align >= alignof(void*) && (align & (align - 1)) == 0);
    return (std::max(size, sizeof(void*)) + align - 1) & ~(align - 1);
}

} // namespace

TBlockPool::TBlockPool(std::size_t blockSize) : FBlockSize(RoundedSize(blockSize))
{}

void* TBlockPool::Allocate()
{
    if constexpr (!kPooled)
        return ::operator new(FBlockSize);
    const std::lock_guard lock(FMutex);
    if (FFree) {
        void* block = FFree;
        FFree = *static_cast<void**>(block);
        return block;
    }
    if (std::size_t(FEnd - FNext) < FBlockSize)
        Grow();
    void* block = FNext;
    FNext += FBlockSize;
    // Entering a huge page's span of the mapping, the next span is made present beside the load.
    const auto end = reinterpret_cast<std::uintptr_t>(FNext);
    if ((end - FBlockSize) / kHugePage != (end - 1) / kHugePage)
        FaultInSpanAfter(end - 1);
    return block;
}

void TBlockPool::Release(void* block) noexcept
{
    if (!block)
        return;
    if constexpr (!kPooled) {
        ::operator delete(block);
        return;
    }
    const std::lock_guard lock(FMutex);
    *static_cast<void**>(block) = FFree;
    FFree = block;
}

void TBlockPool::FaultInSpanAfter(std::uintptr_t at) const noexcept
{
    const std::uintptr_t next = (at / kHugePage + 1) * kHugePage;
    const auto end = reinterpret_cast<std::uintptr_t>(FEnd);
    if (next < end)
        TPageFaulter::Ahead(reinterpret_cast<void*>(next), std::min(kHugePage, end - next));
}

void TBlockPool::Grow()
{
    // Each mapping as large as all before it together: the number of mappings grows with the
    // logarithm of the blocks.
    const std::size_t size =
        std::max(std::clamp(FMapped, kFirstMapping, kLargestMapping), FBlockSize);
    void* memory =
        ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED)
        throw std::bad_alloc();
    // A store's load fills the large mappings at once: one fault per huge page, not per page.
    if (size >= kHugePage)
        ::madvise(memory, size, MADV_HUGEPAGE);
    FMapped += size;
    FNext = static_cast<std::byte*>(memory);
    FEnd = FNext + size;
    FaultInSpanAfter(reinterpret_cast<std::uintptr_t>(FNext));
}
