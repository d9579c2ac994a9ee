#include "ObjectArena.h"

#include "PageFaulter.h"

#include <sys/mman.h>

#include <atomic>
#include <cstdint>
#include <mutex>
#include <new>
#include <vector>

namespace {

// One huge page.
constexpr std::size_t kBlockSize = std::size_t(2) << 20;
// Address space only, reserved once: objects beyond it come from the heap.
constexpr std::size_t kBlockCount = 8192;
constexpr std::size_t kLargest = kBlockSize / 64;
constexpr std::size_t kAlignment = __STDCPP_DEFAULT_NEW_ALIGNMENT__;

constinit std::atomic<char*> gBase{nullptr};
// The objects in each block. While a thread cuts from a block, its count stands kFilling above
// the objects freed, and the thread adds the objects it cut when it leaves the block: no atomic
// step per object made, and the count cannot reach 0 before.
constinit std::atomic<std::uint32_t> gLive[kBlockCount] = {};
constexpr std::uint32_t kFilling = std::uint32_t(1) << 30;
static_assert(kBlockSize / kAlignment < kFilling);

char* BlockAddress(std::uint32_t block)
{
    return gBase.load(std::memory_order_relaxed) + std::size_t(block) * kBlockSize;
}

class Blocks
{
public:
    // Never destroyed: objects in the arena may outlive every static.
    static Blocks& Instance()
    {
        static Blocks& blocks = *new Blocks;
        return blocks;
    }

    // A block to cut from, or -1 when none can be had.
    std::int64_t Take()
    {
        const std::lock_guard lock(FMutex);
        if (!FReleased.empty()) {
            const std::uint32_t block = FReleased.back();
            FReleased.pop_back();
            return block;
        }
        if (!gBase.load(std::memory_order_relaxed) || (FUnused == FPrepared && !Prepare()))
            return -1;
        // The block after it is made present while this one fills: one block's memory ahead.
        if (FPrepared == FUnused + 1 && Prepare())
            TPageFaulter::Ahead(BlockAddress(FPrepared - 1), kBlockSize);
        return FUnused++;
    }

    // Its memory goes back to the system; the block stays writable for the next Take.
    void Release(std::uint32_t block) noexcept
    {
        ::madvise(BlockAddress(block), kBlockSize, MADV_DONTNEED);
        const std::lock_guard lock(FMutex);
        FReleased.push_back(block);
    }

private:
    // Makes the next block of the reserve writable.
    bool Prepare()
    {
        if (FPrepared == kBlockCount)
            return false;
        char* at = BlockAddress(FPrepared);
        if (::mprotect(at, kBlockSize, PROT_READ | PROT_WRITE) != 0)
            return false;
        ::madvise(at, kBlockSize, MADV_HUGEPAGE);
        ++FPrepared;
        return true;
    }

    Blocks()
    {
        FReleased.reserve(kBlockCount); // Release never allocates
        void* area = ::mmap(nullptr, kBlockCount * kBlockSize + kBlockSize, PROT_NONE,
                            MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
        if (area == MAP_FAILED)
            return;
        const std::uintptr_t aligned =
            (reinterpret_cast<std::uintptr_t>(area) + kBlockSize - 1) & ~(kBlockSize - 1);
        gBase.store(reinterpret_cast<char*>(aligned), std::memory_order_release);
    }

    std::mutex FMutex;
    std::vector<std::uint32_t> FReleased;
    std::uint32_t FUnused = 0;
    // Blocks below it are writable.
    std::uint32_t FPrepared = 0;
};

// Unsigned arithmetic: a count below kFilling while a block fills wraps back on the thread's add.
void Count(std::uint32_t block, std::uint32_t change) noexcept
{
    if (gLive[block].fetch_add(change, std::memory_order_acq_rel) + change == 0)
        Blocks::Instance().Release(block);
}

// The block a thread cuts from.
class Cutter
{
public:
    ~Cutter() { Drop(); }

    // Null when no block can be had.
    void* Cut(std::size_t size)
    {
        if (std::size_t(FEnd - FNext) < size) {
            Drop();
            const std::int64_t block = Blocks::Instance().Take();
            if (block < 0)
                return nullptr;
            FBlock = std::uint32_t(block);
            gLive[FBlock].store(kFilling, std::memory_order_relaxed);
            FNext = BlockAddress(FBlock);
            FEnd = FNext + kBlockSize;
        }
        void* at = FNext;
        FNext += size;
        ++FCut;
        return at;
    }

private:
    void Drop() noexcept
    {
        if (FNext)
            Count(FBlock, FCut - kFilling);
        FNext = FEnd = nullptr;
        FCut = 0;
    }

    char* FNext = nullptr;
    char* FEnd = nullptr;
    std::uint32_t FBlock = 0;
    std::uint32_t FCut = 0;
};

// Apart from the cutter, so that objects made outside a scope read one plain thread variable.
constinit thread_local int tDepth = 0;
thread_local Cutter tCutter;

} // namespace

TObjectArena::TScope::TScope()
{
    ++tDepth;
}

TObjectArena::TScope::~TScope()
{
    --tDepth;
}

void* TObjectArena::Allocate(std::size_t size)
{
    if (kEnabled && tDepth > 0 && size <= kLargest)
        if (void* at = tCutter.Cut((size + kAlignment - 1) & ~(kAlignment - 1)))
            return at;
    return ::operator new(size);
}

void TObjectArena::Free(void* memory) noexcept
{
    if (!Owns(memory)) {
        ::operator delete(memory);
        return;
    }
    const auto offset = reinterpret_cast<std::uintptr_t>(memory) -
                        reinterpret_cast<std::uintptr_t>(gBase.load(std::memory_order_relaxed));
    Count(std::uint32_t(offset / kBlockSize), std::uint32_t(-1));
}

bool TObjectArena::Owns(const void* memory) noexcept
{
    const auto base = reinterpret_cast<std::uintptr_t>(gBase.load(std::memory_order_acquire));
    const auto at = reinterpret_cast<std::uintptr_t>(memory);
    return base != 0 && at >= base && at - base < kBlockCount * kBlockSize;
}
