/*
 * Keeps pictures in two lists: FItems describes each one, and FOwned holds those the cache loaded
 * itself. The name tells them apart: entries from AddImage have none, so searches by name pass
 * over them, though they count towards used memory. AcquireImage counts a user on each hit or adds
 * an entry with one user; ReleaseImage takes a user off and, with FFreeOnRelease on, drops entry
 * and picture with the last.
 */
#include "ImageBuffer.h"

#include <algorithm>

CImageBuffer::~CImageBuffer() = default;

CImageBuffer::CImageItem* CImageBuffer::FindItem(const QByteArray& name, int width, int height,
                                                 std::uint8_t mode, int tag)
{
    // Names match without regard to case. The answer points into FItems, so it holds only until an
    // entry is added or removed.
    const QString lower = QString::fromUtf8(name).toLower();
    for (auto& item : FItems) {
        if (item.Name.isEmpty() || item.Mode != mode || item.Width != width ||
            item.Height != height || item.Tag != tag)
            continue;
        if (QString::fromUtf8(item.Name).toLower() == lower)
            return &item;
    }
    return nullptr;
}

CImageBuffer::CImageItem* CImageBuffer::GetNamedItem(int index)
{
    int count = 0;
    for (auto& item : FItems) {
        if (item.Name.isEmpty())
            continue;
        // The index counts named entries only: in a list of named, unnamed, named, index 1 is the
        // third entry.
        if (count++ == index)
            return &item;
    }
    return nullptr;
}

int CImageBuffer::GetNamedItemCount() const
{
    return int(std::count_if(FItems.begin(), FItems.end(),
                             [](const CImageItem& i) { return !i.Name.isEmpty(); }));
}

CImageBuffer::CImageItem CImageBuffer::GetNamedItemCopy(int index)
{
    const CImageItem* item = GetNamedItem(index);
    return item ? *item : CImageItem{};
}

std::uint64_t CImageBuffer::GetUsedMemory() const
{
    std::uint64_t used = 0;
    for (const auto& item : FItems)
        used += item.Size;
    return used;
}

std::uint64_t CImageBuffer::GetFreeMemory() const
{
    const std::uint64_t used = GetUsedMemory();
    // The test keeps the unsigned subtraction from wrapping when more is used than allowed. A
    // limit of 0 also answers 0, which is why AddImage checks for it first.
    return FMemoryLimit == 0 || FMemoryLimit < used ? 0 : FMemoryLimit - used;
}

bool CImageBuffer::AddImage(KitImage* image)
{
    if (!image || (FMemoryLimit != 0 && GetFreeMemory() < image->Size()))
        return false;
    CImageItem item;
    item.Image = image;
    item.Size = image->Size();
    FItems.push_back(item);
    return true;
}

KitImage* CImageBuffer::AcquireImage(const QByteArray& name, int width, int height,
                                     std::uint8_t mode, int tag)
{
    if ((width <= 0 && height <= 0) || name.isEmpty())
        return nullptr;
    if (CImageItem* hit = FindItem(name, width, height, mode, tag)) {
        ++hit->RefCount;
        return hit->Image;
    }
    auto image = std::make_unique<KitImage>();
    if (!image->Load(QString::fromUtf8(name), ImageFormat::kJpeg) ||
        GetFreeMemory() < image->Size())
        return nullptr;
    const int sourceWidth = image->Width();
    const int sourceHeight = image->Height();
    if (width <= 0)
        width = sourceHeight == 0 ? 0 : int(std::int64_t(height) * sourceWidth / sourceHeight);
    else if (height <= 0)
        height = sourceWidth == 0 ? 0 : int(std::int64_t(width) * sourceHeight / sourceWidth);
    image->Resample(width, height, ResampleMode(mode));
    CImageItem item;
    item.Image = image.get();
    // Taken after resampling, so the entry counts the bytes it really keeps.
    item.Size = image->Size();
    item.Name = name;
    item.Width = width;
    item.Height = height;
    item.SourceWidth = sourceWidth;
    item.SourceHeight = sourceHeight;
    item.Mode = mode;
    item.Tag = tag;
    item.RefCount = 1;
    FItems.push_back(item);
    FOwned.push_back(std::move(image));
    return item.Image;
}

bool CImageBuffer::ReleaseImage(const KitImage* image)
{
    const auto it = std::find_if(FItems.begin(), FItems.end(),
                                 [image](const CImageItem& i) { return i.Image == image; });
    if (it == FItems.end())
        return false;
    if (it->Name.isEmpty() || (it->RefCount == 1 && FFreeOnRelease)) {
        // Read before the erase, which makes the iterator invalid. Only named pictures are in
        // FOwned; the others stay with their caller.
        const bool named = !it->Name.isEmpty();
        FItems.erase(it);
        if (named)
            std::erase_if(FOwned, [image](const auto& owned) { return owned.get() == image; });
    } else if (it->RefCount != 0) {
        --it->RefCount;
    }
    return true;
}

KitImage* CImageBuffer::FindImage(const QByteArray& name, int width, int height, std::uint8_t mode,
                                  int tag)
{
    CImageItem* item = FindItem(name, width, height, mode, tag);
    return item ? item->Image : nullptr;
}
