#pragma once

#include "KitImage.h"
#include "OffscreenBitmap.h"

#include <QByteArray>

#include <cstdint>
#include <map>
#include <memory>

// What pixkit.so hands out: images and context bitmaps by index (never reused, never 0), and
// blocks of memory the caller gives back through FreeMemory. Pointers coming back from callers
// are only accepted when they are ones this registry handed out.
class PixkitRegistry
{
public:
    static PixkitRegistry& Instance();

    std::uint32_t AddImage(std::unique_ptr<KitImage> image)
    {
        return Add(FImages, std::move(image));
    }
    KitImage* Image(std::uint32_t index) const { return Find(FImages, index); }
    bool DestroyImage(std::uint32_t index) { return FImages.erase(index) > 0; }

    std::uint32_t AddBitmap(std::unique_ptr<OffscreenBitmap> bitmap)
    {
        return Add(FBitmaps, std::move(bitmap));
    }
    OffscreenBitmap* Bitmap(std::uint32_t index) const { return Find(FBitmaps, index); }
    bool DestroyBitmap(std::uint32_t index) { return FBitmaps.erase(index) > 0; }
    // A bitmap handle given out earlier (a context bitmap's or a made one), or nullptr.
    OffscreenBitmap* BitmapOfHandle(const void* handle) const;
    // Keeps a bitmap made for a caller until FreeMemory(its handle).
    void* AdoptBitmap(std::unique_ptr<OffscreenBitmap> bitmap);

    // A copy of bytes in memory the caller releases with FreeMemory; nullptr when out of memory.
    std::uint8_t* Allocate(const QByteArray& bytes);
    // The bytes of a block given out by Allocate, or nullopt.
    std::optional<QByteArray> Block(const void* memory) const;
    // Releases a block or a made bitmap; other pointers are left alone.
    void FreeMemory(void* memory);

private:
    template <typename T> using Table = std::map<std::uint32_t, std::unique_ptr<T>>;

    template <typename T> std::uint32_t Add(Table<T>& table, std::unique_ptr<T> item)
    {
        const std::uint32_t index = FNextIndex++;
        table.emplace(index, std::move(item));
        return index;
    }

    template <typename T> static T* Find(const Table<T>& table, std::uint32_t index)
    {
        const auto it = table.find(index);
        return it == table.end() ? nullptr : it->second.get();
    }

    std::uint32_t FNextIndex = 1;
    Table<KitImage> FImages;
    Table<OffscreenBitmap> FBitmaps;
    std::map<const void*, std::unique_ptr<OffscreenBitmap>> FMadeBitmaps;
    std::map<const void*, std::size_t> FBlocks;
};
