/*
 * Keeps track of the memory and bitmaps handed out as raw pointers, so that a pointer coming back
 * is recognised by its address before it is used or freed.
 */
#include "PixkitRegistry.h"

#include <cstdlib>
#include <cstring>

PixkitRegistry& PixkitRegistry::Instance()
{
    static PixkitRegistry registry;
    return registry;
}

OffscreenBitmap* PixkitRegistry::BitmapOfHandle(const void* handle) const
{
    if (handle == nullptr)
        return nullptr;
    if (const auto it = FMadeBitmaps.find(handle); it != FMadeBitmaps.end())
        return it->second.get();
    // Context bitmaps are keyed by index, so a handle to one is found by comparing addresses.
    for (const auto& [index, bitmap] : FBitmaps)
        if (bitmap.get() == handle)
            return bitmap.get();
    return nullptr;
}

void* PixkitRegistry::AdoptBitmap(std::unique_ptr<OffscreenBitmap> bitmap)
{
    // Read before the move, which leaves bitmap null.
    void* handle = bitmap.get();
    FMadeBitmaps.emplace(handle, std::move(bitmap));
    return handle;
}

std::uint8_t* PixkitRegistry::Allocate(const QByteArray& bytes)
{
    // malloc of at least one byte, so an empty block still has an address of its own.
    auto* memory = static_cast<std::uint8_t*>(
        std::malloc(std::max<std::size_t>(1, std::size_t(bytes.size()))));
    if (memory == nullptr)
        return nullptr;
    std::memcpy(memory, bytes.constData(), std::size_t(bytes.size()));
    // The recorded length lets Block copy the bytes back later.
    FBlocks.emplace(memory, std::size_t(bytes.size()));
    return memory;
}

std::optional<QByteArray> PixkitRegistry::Block(const void* memory) const
{
    const auto it = FBlocks.find(memory);
    if (it == FBlocks.end())
        return std::nullopt;
    return QByteArray(static_cast<const char*>(memory), qsizetype(it->second));
}

void PixkitRegistry::FreeMemory(void* memory)
{
    // The erase count tells the kinds apart: only recorded malloc blocks reach free, while a made
    // bitmap is destroyed by its unique_ptr.
    if (FBlocks.erase(memory) > 0)
        std::free(memory);
    else
        FMadeBitmaps.erase(memory);
}
