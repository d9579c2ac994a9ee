#pragma once

#include "KitImage.h"
#include <QByteArray>

#include <cstdint>
#include <memory>
#include <vector>

// Decoded, resampled images by file name, size, mode and tag, so that an image drawn on every
// page is read and resampled once. Named entries are owned by the cache; images added with
// AddImage stay their caller's. No eviction: once the byte limit is reached new images are not
// cached (hits still are).
class CImageBuffer
{
public:
    struct CImageItem
    {
        KitImage* Image = nullptr;
        std::uint32_t Size = 0;
        QByteArray Name;
        std::int32_t Width = 0;
        std::int32_t Height = 0;
        std::int32_t SourceWidth = 0;
        std::int32_t SourceHeight = 0;
        std::uint8_t Mode = 0;
        std::int32_t Tag = 0;
        std::int32_t RefCount = 0;
    };

    CImageBuffer() = default;
    virtual ~CImageBuffer();
    CImageBuffer(const CImageBuffer&) = delete;
    CImageBuffer& operator=(const CImageBuffer&) = delete;

    CImageItem* FindItem(const QByteArray& name, int width, int height, std::uint8_t mode, int tag);
    CImageItem* GetNamedItem(int index);
    // Registers a caller's image (not owned).
    bool AddImage(KitImage* image);
    // The cached image, loaded and resampled on a miss; none when it cannot be had. Mode: 0
    // bilinear, 1 nearest pixel, 2 bicubic. The image stays the cache's.
    KitImage* AcquireImage(const QByteArray& name, int width, int height, std::uint8_t mode,
                           int tag);
    bool ReleaseImage(const KitImage* image);
    KitImage* FindImage(const QByteArray& name, int width, int height, std::uint8_t mode, int tag);
    int GetNamedItemCount() const;
    CImageItem GetNamedItemCopy(int index);
    void SetMemoryLimit(std::uint32_t bytes) { FMemoryLimit = bytes; }
    std::uint32_t GetMemoryLimit() const { return FMemoryLimit; }
    std::uint64_t GetUsedMemory() const;
    std::uint64_t GetFreeMemory() const;
    void SetFreeOnRelease(bool on) { FFreeOnRelease = on; }

private:
    std::vector<CImageItem> FItems;
    std::vector<std::unique_ptr<KitImage>> FOwned;
    std::uint32_t FMemoryLimit = 0;
    bool FFreeOnRelease = true;
};
