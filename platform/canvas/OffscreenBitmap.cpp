/*
 * Owns an image and the canvas that paints on it. The constructor creates both or leaves FCanvas
 * null, and that null pointer is what marks the bitmap invalid and turns Clear and Draw into
 * no-ops.
 */
#include "OffscreenBitmap.h"

namespace {
QImage::Format FormatFor(int bitsPerPixel)
{
    switch (bitsPerPixel) {
    case 16:
        return QImage::Format_RGB16;
    case 24:
        return QImage::Format_RGB888;
    case 32:
        return QImage::Format_RGB32;
    default:
        return QImage::Format_Invalid;
    }
}
} // namespace

OffscreenBitmap::OffscreenBitmap(int width, int height, int bitsPerPixel)
{
    const QImage::Format format = FormatFor(bitsPerPixel);
    if (width <= 0 || height <= 0 || format == QImage::Format_Invalid)
        return;
    FImage = QImage(width, height, format);
    if (FImage.isNull())
        return;             // too large to allocate
    // A new QImage holds uninitialised pixels.
    FImage.fill(Qt::black); // a fresh DIB section is zeroed
    FBpp = bitsPerPixel;
    // Comes last, once FImage has its final size and format.
    FCanvas = std::make_unique<Canvas>(FImage);
}

OffscreenBitmap::~OffscreenBitmap() = default;

void OffscreenBitmap::Clear(const QColor& color)
{
    if (FCanvas)
        FCanvas->FillRect({0, 0, Width(), Height()}, color);
}

void OffscreenBitmap::Draw(Canvas& target, int x, int y, int width, int height) const
{
    // The target rectangle excludes right and bottom, so x + width needs no minus one.
    if (FCanvas)
        target.DrawImage({x, y, x + width, y + height}, FImage, FImage.rect(), true);
}
