#pragma once

#include <cstddef>

// Makes fresh pages present on a thread of its own, ahead of a writer that fills memory in
// order. A store's load fills up to a gigabyte of new pages, and the kernel clearing each one as
// the loader first writes it took a fifth of the load's time; asked for the next pages before it
// reaches them, the kernel clears them beside the load instead. Where the thread cannot run or
// the kernel cannot populate, the writer faults its pages in itself as before.
class TPageFaulter
{
public:
    // Asks for the writable pages of [at, at + size) to be made present soon. Never blocks, and
    // drops the request when too many wait; a range unmapped meanwhile is skipped.
    static void Ahead(void* at, std::size_t size) noexcept;
};
