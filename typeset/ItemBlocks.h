#pragma once

#include <cstddef>

// Memory of the document tree's items. They come one after another from large blocks in the
// order they are made, which is the order in which layout and drawing visit them: a pass over a
// long document then reads its memory in sequence, instead of hopping over a heap that the
// parsed markup, freed as the tree was built, left full of holes. A block goes back when the
// last item in it is gone. Thread-safe.
class TItemBlocks
{
public:
    // The address sanitizer watches each item only when it has its own: under it every item
    // comes from operator new.
#if defined(__SANITIZE_ADDRESS__)
    static constexpr bool kPooled = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    static constexpr bool kPooled = false;
#else
    static constexpr bool kPooled = true;
#endif
#else
    static constexpr bool kPooled = true;
#endif

    static constexpr std::size_t kBlockSize = std::size_t(64) << 10;
    // Larger items have memory of their own.
    static constexpr std::size_t kLargestPooled = kBlockSize / 16;

    // Throws std::bad_alloc when no memory is left.
    static void* Allocate(std::size_t size);
    // size is the one the item was allocated with.
    static void Release(void* item, std::size_t size) noexcept;
};
