/*
 * Holds at most one bitmap. Create drops the old one, then keeps a new one when its size passes
 * BitmapFits and it reports itself valid: 10000 x 10000 is over the limit and leaves none. Clear
 * and Draw do nothing without a bitmap.
 */
#include "ContextBitmap.h"

#include "CommonHelpers.h"
#include "GdiTypes.h"

CContextBitmap::CContextBitmap(Canvas* reference, int width, int height, std::uint8_t bitsPerPixel)
{
    Create(reference, width, height, bitsPerPixel);
}

CContextBitmap::~CContextBitmap()
{
    Destroy();
}

void CContextBitmap::Reset()
{
    FBitmap.reset();
}

void CContextBitmap::Create(Canvas*, int width, int height, std::uint8_t bitsPerPixel)
{
    Destroy();
    if (!BitmapFits(width, height))
        return;
    auto bitmap = std::make_unique<OffscreenBitmap>(width, height, bitsPerPixel);
    if (bitmap->IsValid())
        FBitmap = std::move(bitmap);
}

void CContextBitmap::Destroy()
{
    Reset();
}

void CContextBitmap::Clear(std::uint32_t colorRef)
{
    if (FBitmap)
        FBitmap->Clear(FromColorRef(colorRef));
}

void CContextBitmap::Draw(Canvas& destination, int x, int y, int width, int height) const
{
    if (FBitmap)
        FBitmap->Draw(destination, x, y, width, height);
}
