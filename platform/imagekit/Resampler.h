#pragma once

#include <QImage>

#include <cstdint>

// Resampling modes with the codes the callers use.
enum class ResampleMode : std::uint8_t
{
    Bilinear = 0,
    Nearest = 1,
    Bicubic = 2
};

// A copy of image scaled to width x height (both above 0). Pixel centres are mapped onto pixel
// centres; samples beyond the edge repeat the edge pixel. The result is ARGB32 premultiplied when
// the source has alpha, else RGB32.
QImage ResampleImage(const QImage& image, int width, int height, ResampleMode mode);
