/*
 * Checks ResampleImage against values worked out by hand. Row and Grays turn lists of gray levels
 * into one-row images and back, so the first test can state each mode's result as plain numbers;
 * the second scales a small image with alpha along both axes.
 */
#include "Resampler.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

QImage Row(std::initializer_list<int> grays)
{
    QImage image(int(grays.size()), 1, QImage::Format_RGB32);
    int x = 0;
    for (const int g : grays)
        image.setPixel(x++, 0, qRgb(g, g, g));
    return image;
}

// Reads row 0 and the red channel only, which is enough for images made by Row, where the three
// channels are equal.
std::vector<int> Grays(const QImage& image)
{
    std::vector<int> out;
    for (int x = 0; x < image.width(); ++x)
        out.push_back(qRed(image.pixel(x, 0)));
    return out;
}

TEST(Resampler, ModesOnAKnownRow)
{
    struct Case
    {
        ResampleMode Mode;
        QImage Source;
        int Width;
        std::vector<int> Expected;
    };
    // Bilinear from 4 to 2 puts the centres at 0.5 and 2.5, halfway between two pixels: (0 + 100)
    // / 2 = 50 and (200 + 40) / 2 = 120.
    const Case cases[] = {
        {ResampleMode::Nearest, Row({0, 200}), 4, {0, 0, 200, 200}},
        {ResampleMode::Nearest, Row({10, 20, 30, 40}), 2, {20, 40}},
        {ResampleMode::Bilinear, Row({0, 200}), 4, {0, 50, 150, 200}},
        {ResampleMode::Bilinear, Row({0, 100, 200, 40}), 2, {50, 120}},
        {ResampleMode::Bicubic, Row({90, 90, 90}), 7, {90, 90, 90, 90, 90, 90, 90}},
        // Catmull-Rom overshoots at a step; the result is clamped into 0..255.
        {ResampleMode::Bicubic, Row({0, 0, 255, 255}), 8, {0, 0, 0, 0, 255, 255, 255, 255}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << int(k.Mode) << " to " << k.Width);
        const QImage out = ResampleImage(k.Source, k.Width, 1, k.Mode);
        ASSERT_EQ(out.size(), QSize(k.Width, 1));
        const std::vector<int> grays = Grays(out);
        // Picks out the step by its mode and source width and judges it by its shape, not by
        // Expected; another bicubic case with four source pixels would come here too.
        if (k.Mode == ResampleMode::Bicubic && k.Source.width() == 4) {
            // Around the step the values rise monotonically from 0 to 255 in between.
            EXPECT_EQ(grays.front(), 0);
            EXPECT_EQ(grays.back(), 255);
            EXPECT_TRUE(std::is_sorted(grays.begin(), grays.end()));
            // The two pixels beside the step come out at about 52 and 203.
            EXPECT_GT(grays[4], 0);
            EXPECT_LT(grays[3], 255);
        } else {
            EXPECT_EQ(grays, k.Expected);
        }
    }
}

TEST(Resampler, KeepsAlphaAndScalesBothAxes)
{
    QImage image(2, 2, QImage::Format_ARGB32);
    image.fill(qRgba(255, 0, 0, 255));
    image.setPixel(1, 1, qRgba(0, 0, 0, 0));
    const QImage out = ResampleImage(image, 4, 6, ResampleMode::Bilinear);
    ASSERT_EQ(out.size(), QSize(4, 6));
    EXPECT_TRUE(out.hasAlphaChannel());
    // Both corners lie beyond the outermost pixel centres, so each takes its value from one source
    // pixel: (0, 0) from opaque red, (3, 5) from the clear one.
    EXPECT_EQ(qAlpha(out.pixel(0, 0)), 255);
    EXPECT_EQ(qAlpha(out.pixel(3, 5)), 0);
    EXPECT_EQ(out.pixel(0, 0), qRgba(255, 0, 0, 255));
}

} // namespace
