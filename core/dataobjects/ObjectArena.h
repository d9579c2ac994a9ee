#pragma once

#include "AddressSanitizer.h"

#include <cstddef>

// Memory for the data objects a store makes while it loads, and for their texts. A load makes a
// million objects one after another: from the heap each is a block of its own with a header, and
// the heap grows a page at a time, one fault each. In the arena they are cut one after another from
// blocks of 2 MiB that the kernel may back with one huge page each. Objects are still freed one by
// one; a block goes back to the system once its last object is freed (what was freed before waits
// for that). Outside a scope, and in builds with the address sanitizer (which must watch every
// object on its own), objects come from the heap as before. Thread-safe.
class TObjectArena
{
public:
    static constexpr bool kEnabled = !kAddressSanitizer;

    // While one is open on a thread, the data objects made on that thread come from the arena.
    // Scopes nest.
    class TScope
    {
    public:
        TScope();
        ~TScope();
        TScope(const TScope&) = delete;
        TScope& operator=(const TScope&) = delete;
    };

    // Throws std::bad_alloc like operator new.
    static void* Allocate(std::size_t size);
    // Memory from Allocate, or null.
    static void Free(void* memory) noexcept;
    static bool Owns(const void* memory) noexcept;
};
