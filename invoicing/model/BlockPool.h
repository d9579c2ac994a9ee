#pragma once

#include "AddressSanitizer.h"

#include <cstddef>
#include <cstdint>
#include <mutex>

// Blocks of one size, for the property blocks of one data class. A store holds millions of
// them and makes them in one go when it loads: carved one after another from large mappings,
// they cost no allocator search and carry no header each, and fill their pages densely. A
// released block waits for the next one of its size; the mappings stay for the life of the
// process, as the classes' layouts do. Thread-safe.
class TBlockPool
{
public:
    // The address sanitizer watches each block only when it has its own: under it every block
    // comes from operator new.
    static constexpr bool kPooled = !kAddressSanitizer;

    explicit TBlockPool(std::size_t blockSize);
    ~TBlockPool() = default;
    TBlockPool(const TBlockPool&) = delete;
    TBlockPool& operator=(const TBlockPool&) = delete;

    // Blocks are aligned for pointers and 8-byte numbers, no more: the 16 of operator new would
    // cost up to 8 bytes a block.
    static constexpr std::size_t kAlignment = 8;

    // Throws std::bad_alloc when no memory is left.
    void* Allocate();
    void Release(void* block) noexcept;

    std::size_t BlockSize() const { return FBlockSize; }

private:
    void Grow();
    // Asks for the huge page's span of the newest mapping after the one holding at.
    void FaultInSpanAfter(std::uintptr_t at) const noexcept;

    const std::size_t FBlockSize;
    std::mutex FMutex;
    // Released blocks, each holding the next one's address.
    void* FFree = nullptr;
    // The unused tail of the newest mapping.
    std::byte* FNext = nullptr;
    std::byte* FEnd = nullptr;
    std::size_t FMapped = 0;
};
