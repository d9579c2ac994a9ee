#include "ItemBlocks.h"

#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <new>
#include <type_traits>

namespace {

constexpr std::size_t kAlignment = alignof(std::max_align_t);

// The start of each block, found from an item's address by its alignment to the block size.
struct alignas(kAlignment) BlockHeader
{
    std::size_t Live = 0;
};

constexpr std::size_t Rounded(std::size_t size)
{
    return (size + kAlignment - 1) & ~(kAlignment - 1);
}

// Plain data, so that items in static objects can still give their memory back after the
// statics have ended.
struct Blocks
{
    std::mutex Mutex;
    // The block being filled, and how much of it is taken.
    BlockHeader* Current = nullptr;
    std::size_t Used = 0;
};

static_assert(std::is_trivially_destructible_v<Blocks>);

Blocks& State()
{
    static Blocks blocks;
    return blocks;
}

BlockHeader* BlockOf(void* item)
{
    return reinterpret_cast<BlockHeader*>(reinterpret_cast<std::uintptr_t>(item) &
                                          ~std::uintptr_t(TItemBlocks::kBlockSize - 1));
}

} // namespace

void* TItemBlocks::Allocate(std::size_t size)
{
    if (!kPooled || size > kLargestPooled)
        return ::operator new(size);
    const std::size_t rounded = Rounded(size);
    Blocks& s = State();
    const std::lock_guard lock(s.Mutex);
    if (!s.Current || s.Used + rounded > kBlockSize) {
        // A full block stays until its last item goes; one whose items have all gone already
        // is filled again.
        if (!s.Current || s.Current->Live > 0) {
            void* memory = std::aligned_alloc(kBlockSize, kBlockSize);
            if (!memory)
                throw std::bad_alloc();
            s.Current = new (memory) BlockHeader;
        }
        s.Used = sizeof(BlockHeader);
    }
    void* item = reinterpret_cast<std::byte*>(s.Current) + s.Used;
    s.Used += rounded;
    ++s.Current->Live;
    return item;
}

void TItemBlocks::Release(void* item, std::size_t size) noexcept
{
    if (!item)
        return;
    if (!kPooled || size > kLargestPooled)
        return ::operator delete(item);
    Blocks& s = State();
    const std::lock_guard lock(s.Mutex);
    BlockHeader* block = BlockOf(item);
    if (--block->Live > 0)
        return;
    if (block == s.Current)
        s.Used = sizeof(BlockHeader);
    else
        std::free(block);
}
