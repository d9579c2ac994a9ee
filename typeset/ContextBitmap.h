#pragma once

#include "OffscreenBitmap.h"

#include <cstdint>
#include <memory>

class Canvas;

// An off-screen drawing surface for one drawing: items draw into GetDC() and copy the result to
// their target. Without a valid size GetDC() is none.
class CContextBitmap
{
public:
    CContextBitmap(Canvas* reference, int width, int height, std::uint8_t bitsPerPixel);
    virtual ~CContextBitmap();
    CContextBitmap(const CContextBitmap&) = delete;
    CContextBitmap& operator=(const CContextBitmap&) = delete;

    void Reset();
    // Frees the bitmap held before. The reference device only says what the bitmap must be
    // compatible with; every canvas of this port draws the same pixels.
    void Create(Canvas* reference, int width, int height, std::uint8_t bitsPerPixel);
    void Destroy();
    const OffscreenBitmap* GetHandle() const { return FBitmap.get(); }
    int GetWidth() const { return FBitmap ? FBitmap->Width() : 0; }
    int GetHeight() const { return FBitmap ? FBitmap->Height() : 0; }
    int GetBpp() const { return FBitmap ? FBitmap->Bpp() : 0; }
    Canvas* GetDC() const { return FBitmap ? FBitmap->GetCanvas() : nullptr; }
    // colour as red + green * 256 + blue * 65536
    void Clear(std::uint32_t colorRef);
    // Stretches the whole bitmap onto (x, y, width, height) of destination, smoothly.
    void Draw(Canvas& destination, int x, int y, int width, int height) const;

private:
    std::unique_ptr<OffscreenBitmap> FBitmap;
};
