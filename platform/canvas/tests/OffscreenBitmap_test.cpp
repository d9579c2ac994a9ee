/*
 * Draws into small bitmaps and reads single pixels back to check filling, stretching, copying
 * between canvases, rejected sizes and the COLORREF conversion. The colours are chosen so that
 * swapped red and blue channels show up.
 */
#include "OffscreenBitmap.h"

#include <gtest/gtest.h>

namespace {

TEST(OffscreenBitmap, ClearDrawAndStretchOntoATarget)
{
    OffscreenBitmap bitmap(4, 2);
    ASSERT_TRUE(bitmap.IsValid());
    EXPECT_EQ(bitmap.Bpp(), 24);
    EXPECT_EQ(bitmap.Image().format(), QImage::Format_RGB888);
    EXPECT_EQ(bitmap.Image().pixel(0, 0), qRgb(0, 0, 0)); // starts zeroed
    bitmap.Clear(FromColorRef(0xFFFFFF));
    bitmap.GetCanvas()->FillRect({0, 0, 2, 2}, FromColorRef(0x0000FF)); // red as a COLORREF
    EXPECT_EQ(bitmap.Image().pixel(1, 1), qRgb(255, 0, 0));
    // Column 2 is the first one outside {0, 0, 2, 2}: the right edge is exclusive.
    EXPECT_EQ(bitmap.Image().pixel(2, 1), qRgb(255, 255, 255));

    QImage target(8, 4, QImage::Format_RGB32);
    target.fill(Qt::black);
    {
        // The canvas is gone before the target's pixels are read, so its drawing has ended.
        Canvas c(target);
        bitmap.Draw(c, 0, 0, 8, 4);
    }
    EXPECT_EQ(target.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(target.pixel(7, 3), qRgb(255, 255, 255));
}

TEST(OffscreenBitmap, TakesACopyOfAnImageCanvas)
{
    QImage page(10, 6, QImage::Format_RGB32);
    page.fill(Qt::white);
    Canvas pageCanvas(page);
    pageCanvas.SetWorldShift({3, 0}); // the source is read in device pixels
    // The shift moves columns 0 and 1 to device columns 3 and 4, which is where the copy must show
    // blue.
    pageCanvas.FillRect({0, 0, 2, 6}, Qt::blue);
    OffscreenBitmap bitmap(10, 6);
    ASSERT_TRUE(bitmap.GetCanvas()->StretchCopy({0, 0, 10, 6}, pageCanvas, {0, 0, 10, 6}, false));
    EXPECT_EQ(bitmap.Image().pixel(3, 3), qRgb(0, 0, 255));
    EXPECT_EQ(bitmap.Image().pixel(0, 3), qRgb(255, 255, 255));
    EXPECT_TRUE(pageCanvas.StretchCopy({0, 0, 5, 6}, pageCanvas, {5, 0, 10, 6}, false));
    EXPECT_EQ(page.pixel(0, 0), qRgb(255, 255, 255)); // copied from the right half

    // A canvas over a null image has no pixels to read, so copying from it must return false.
    QImage none;
    Canvas printerLike(none, CanvasKind::Printer, DeviceCaps{});
    EXPECT_FALSE(bitmap.GetCanvas()->StretchCopy({0, 0, 10, 6}, printerLike, {0, 0, 10, 6}, false));
}

TEST(OffscreenBitmap, RejectsBadSizesAndDepths)
{
    for (const auto& [w, h, bpp] : {std::tuple{0, 5, 24}, {5, -1, 24}, {5, 5, 8}, {5, 5, 1}}) {
        SCOPED_TRACE(testing::Message() << w << "x" << h << "x" << bpp);
        OffscreenBitmap bitmap(w, h, bpp);
        EXPECT_FALSE(bitmap.IsValid());
        EXPECT_EQ(bitmap.GetCanvas(), nullptr);
        bitmap.Clear(Qt::white); // harmless
    }
    EXPECT_EQ(OffscreenBitmap(3, 3, 32).Bpp(), 32);
}

TEST(ColorRef, RoundTripsThroughQColor)
{
    // The low byte is red: 0x11 goes to red and 0x33 to blue.
    EXPECT_EQ(FromColorRef(0x00332211), QColor(0x11, 0x22, 0x33));
    EXPECT_EQ(ToColorRef(QColor(0x11, 0x22, 0x33)), 0x00332211u);
    EXPECT_EQ(FromColorRef(0xFF000000), QColor(0, 0, 0)); // the top byte is ignored
}

} // namespace
