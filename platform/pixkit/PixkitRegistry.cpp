#include "PixkitRegistry.h"

#include <cstdlib>
#include <cstring>

PixkitRegistry& PixkitRegistry::Instance()
{
    static PixkitRegistry registry;
    return registry;
}

std::uint32_t PixkitRegistry::AddImage(std::unique_ptr<KitImage> image)
{
    const std::uint32_t index = FNextIndex++;
    FImages.emplace(index, std::move(image));
    return index;
}

KitImage* PixkitRegistry::Image(std::uint32_t index) const
{
    const auto it = FImages.find(index);
    return it == FImages.end() ? nullptr : it->second.get();
}

bool PixkitRegistry::DestroyImage(std::uint32_t index)
{
    return FImages.erase(index) > 0;
}

std::uint32_t PixkitRegistry::AddBitmap(std::unique_ptr<OffscreenBitmap> bitmap)
{
    const std::uint32_t index = FNextIndex++;
    FBitmaps.emplace(index, std::move(bitmap));
    return index;
}

OffscreenBitmap* PixkitRegistry::Bitmap(std::uint32_t index) const
{
    const auto it = FBitmaps.find(index);
    return it == FBitmaps.end() ? nullptr : it->second.get();
}

bool PixkitRegistry::DestroyBitmap(std::uint32_t index)
{
    return FBitmaps.erase(index) > 0;
}

OffscreenBitmap* PixkitRegistry::BitmapOfHandle(const void* handle) const
{
    if (handle == nullptr)
        return nullptr;
    if (const auto it = FMadeBitmaps.find(handle); it != FMadeBitmaps.end())
        return it->second.get();
    for (const auto& [index, bitmap] : FBitmaps)
        if (bitmap.get() == handle)
            return bitmap.get();
    return nullptr;
}

void* PixkitRegistry::AdoptBitmap(std::unique_ptr<OffscreenBitmap> bitmap)
{
    void* handle = bitmap.get();
    FMadeBitmaps.emplace(handle, std::move(bitmap));
    return handle;
}

std::uint8_t* PixkitRegistry::Allocate(const QByteArray& bytes)
{
    // malloc of at least one byte, so an empty block still has an address of its own.
    auto* memory = static_cast<std::uint8_t*>(std::malloc(std::max<std::size_t>(1, std::size_t(bytes.size()))));
    if (memory == nullptr)
        return nullptr;
    std::memcpy(memory, bytes.constData(), std::size_t(bytes.size()));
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
    if (FBlocks.erase(memory) > 0)
        std::free(memory);
    else
        FMadeBitmaps.erase(memory);
}
