#include "ImageBuffer.h"

#include <QImageReader>

#include <algorithm>

CImageBuffer::~CImageBuffer() = default;

std::uint32_t CImageBuffer::BitmapSize(const QImage& image)
{
    constexpr std::uint64_t kHeader = 40;
    const int depth = image.depth() <= 8 ? image.depth() : 24;
    const std::uint64_t palette = depth <= 8 ? (std::uint64_t(1) << depth) * 4 : 0;
    const std::uint64_t stride = (std::uint64_t(image.width()) * depth + 31) / 32 * 4;
    const std::uint64_t total = kHeader + palette + stride * std::uint64_t(image.height());
    return std::uint32_t(std::min<std::uint64_t>(total, UINT32_MAX));
}

void CImageBuffer::Resample(QImage& image, int width, int height, std::uint8_t mode)
{
    if (width <= 0 || height <= 0 || (width == image.width() && height == image.height()))
        return;
    // Qt offers nearest and smooth (bilinear) scaling; bicubic requests get the smooth one.
    image = image.scaled(width, height, Qt::IgnoreAspectRatio,
                         mode == 1 ? Qt::FastTransformation : Qt::SmoothTransformation);
}

CImageBuffer::CImageItem* CImageBuffer::FindItem(const QByteArray& name, int width, int height,
                                                 std::uint8_t mode, int tag)
{
    const QString lower = QString::fromUtf8(name).toLower();
    for (auto& item : FItems) {
        if (item.Name.isEmpty() || item.Mode != mode || item.Width != width
            || item.Height != height || item.Tag != tag)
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
    return FMemoryLimit == 0 || FMemoryLimit < used ? 0 : FMemoryLimit - used;
}

bool CImageBuffer::AddImage(QImage* image)
{
    if (!image || (FMemoryLimit != 0 && GetFreeMemory() < BitmapSize(*image)))
        return false;
    CImageItem item;
    item.Image = image;
    item.Size = BitmapSize(*image);
    FItems.push_back(item);
    return true;
}

QImage* CImageBuffer::AcquireImage(const QByteArray& name, int width, int height,
                                   std::uint8_t mode, int tag)
{
    if ((width <= 0 && height <= 0) || name.isEmpty())
        return nullptr;
    if (CImageItem* hit = FindItem(name, width, height, mode, tag)) {
        ++hit->RefCount;
        return hit->Image;
    }
    QImageReader reader(QString::fromUtf8(name));
    reader.setAutoTransform(false);
    auto image = std::make_unique<QImage>(reader.read());
    if (image->isNull() || GetFreeMemory() < BitmapSize(*image))
        return nullptr;
    const int sourceWidth = image->width();
    const int sourceHeight = image->height();
    if (width <= 0)
        width = sourceHeight == 0 ? 0 : int(std::int64_t(height) * sourceWidth / sourceHeight);
    else if (height <= 0)
        height = sourceWidth == 0 ? 0 : int(std::int64_t(width) * sourceHeight / sourceWidth);
    Resample(*image, width, height, mode);
    CImageItem item;
    item.Image = image.get();
    item.Size = BitmapSize(*image);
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

bool CImageBuffer::ReleaseImage(const QImage* image)
{
    const auto it = std::find_if(FItems.begin(), FItems.end(),
                                 [image](const CImageItem& i) { return i.Image == image; });
    if (it == FItems.end())
        return false;
    if (it->Name.isEmpty() || (it->RefCount == 1 && FFreeOnRelease)) {
        const bool named = !it->Name.isEmpty();
        FItems.erase(it);
        if (named)
            std::erase_if(FOwned, [image](const auto& owned) { return owned.get() == image; });
    } else if (it->RefCount != 0) {
        --it->RefCount;
    }
    return true;
}

QImage* CImageBuffer::FindImage(const QByteArray& name, int width, int height, std::uint8_t mode,
                                int tag)
{
    CImageItem* item = FindItem(name, width, height, mode, tag);
    return item ? item->Image : nullptr;
}
