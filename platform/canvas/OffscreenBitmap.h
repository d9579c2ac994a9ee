#pragma once

#include "Canvas.h"

#include <QImage>

#include <memory>

// An off-screen bitmap (a memory device context with a DIB section): an image of the given
// size and depth with a canvas drawing into it for its whole life.
class OffscreenBitmap
{
public:
    // bitsPerPixel 16, 24 or 32; anything else, or a size not above 0, gives an invalid bitmap.
    OffscreenBitmap(int width, int height, int bitsPerPixel = 24);
    ~OffscreenBitmap();
    OffscreenBitmap(const OffscreenBitmap&) = delete;
    OffscreenBitmap& operator=(const OffscreenBitmap&) = delete;

    bool IsValid() const { return FCanvas != nullptr; }
    int Width() const { return FImage.width(); }
    int Height() const { return FImage.height(); }
    int Bpp() const { return FBpp; }
    // Null when the bitmap is invalid.
    Canvas* GetCanvas() const { return FCanvas.get(); }
    const QImage& Image() const { return FImage; }
    void Clear(const QColor& color);
    // Stretches the whole bitmap onto (x, y, width, height) of target with smooth scaling.
    void Draw(Canvas& target, int x, int y, int width, int height) const;

private:
    QImage FImage;
    int FBpp = 0;
    std::unique_ptr<Canvas> FCanvas; // paints on FImage: declared after it, destroyed first
};
