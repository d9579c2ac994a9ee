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

    std::uint32_t AddImage(std::unique_ptr<KitImage> image);
    KitImage* Image(std::uint32_t index) const;
    bool DestroyImage(std::uint32_t index);

    std::uint32_t AddBitmap(std::unique_ptr<OffscreenBitmap> bitmap);
    OffscreenBitmap* Bitmap(std::uint32_t index) const;
    bool DestroyBitmap(std::uint32_t index);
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
    std::uint32_t FNextIndex = 1;
    std::map<std::uint32_t, std::unique_ptr<KitImage>> FImages;
    std::map<std::uint32_t, std::unique_ptr<OffscreenBitmap>> FBitmaps;
    std::map<const void*, std::unique_ptr<OffscreenBitmap>> FMadeBitmaps;
    std::map<const void*, std::size_t> FBlocks;
};
