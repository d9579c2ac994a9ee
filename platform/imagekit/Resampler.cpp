/*
 * Scales an image either by picking one source pixel for each target pixel or by two weighted
 * passes, rows first and then columns. For the weighted modes MakeTaps works out, once per axis,
 * which source pixels feed each target index and with what weight, and Pass applies that table to
 * every line. Colours stay doubles between the passes and are rounded and clamped only when the
 * result is written, so the second pass works on unrounded values.
 */
#include "Resampler.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

// Radius has to cover the whole distance over which Weight is not 0: 1 for Triangle, 2 for
// CatmullRom.
struct Kernel
{
    int Radius;               // taps on each side of the sample point
    double (*Weight)(double); // of the distance from the sample point
};

double Triangle(double x)
{
    x = std::abs(x);
    return x < 1 ? 1 - x : 0;
}

// Catmull-Rom (a = -0.5): passes through the samples, so a constant image stays constant.
double CatmullRom(double x)
{
    constexpr double a = -0.5;
    x = std::abs(x);
    if (x < 1)
        return ((a + 2) * x - (a + 3)) * x * x + 1;
    // Between 1 and 2 the weight is negative, about -0.07 at 1.25, so a sum can leave the range of
    // its samples.
    if (x < 2)
        return ((a * x - 5 * a) * x + 8 * a) * x - 4 * a;
    return 0;
}

// For each target index: the first source index and the weights of the taps from there.
struct Taps
{
    // May be negative, or lead past the last source pixel, near the edges; Pass clamps each index
    // before it reads.
    std::vector<int> First;
    std::vector<double> Weights; // Count weights per target index
    int Count = 0;
};

Taps MakeTaps(int source, int target, const Kernel& kernel)
{
    Taps taps;
    taps.Count = 2 * kernel.Radius;
    taps.First.resize(std::size_t(target));
    taps.Weights.resize(std::size_t(target) * std::size_t(taps.Count));
    const double scale = double(source) / target;
    for (int i = 0; i < target; ++i) {
        // Widening 2 pixels to 4 gives a scale of 0.5: index 1 has its centre at 0.25, its first
        // tap at 0 and triangle weights 0.75 and 0.25, so a row of 0 and 200 yields 50 there.
        const double centre = (i + 0.5) * scale - 0.5;
        const int first = int(std::floor(centre)) - kernel.Radius + 1;
        taps.First[std::size_t(i)] = first;
        double sum = 0;
        for (int k = 0; k < taps.Count; ++k) {
            const double w = kernel.Weight(centre - (first + k));
            taps.Weights[std::size_t(i) * std::size_t(taps.Count) + std::size_t(k)] = w;
            sum += w;
        }
        // Makes the weights of each target index add up to 1 despite rounding, so flat areas keep
        // their value.
        for (int k = 0; k < taps.Count; ++k)
            taps.Weights[std::size_t(i) * std::size_t(taps.Count) + std::size_t(k)] /= sum;
    }
    return taps;
}

using Pixel = std::array<double, 4>; // a, r, g, b

// One separable pass along rows (horizontal) of a grid of pixels.
std::vector<Pixel> Pass(const std::vector<Pixel>& in, int inW, int inH, int outW, bool horizontal,
                        const Taps& taps)
{
    // outW is the target length along the axis being scaled, so the vertical pass gets the new
    // height there; inW is the row stride of the input in both directions.
    const int lines = horizontal ? inH : inW;
    const int inLen = horizontal ? inW : inH;
    std::vector<Pixel> out(std::size_t(lines) * std::size_t(outW));
    for (int line = 0; line < lines; ++line)
        for (int i = 0; i < outW; ++i) {
            Pixel sum{};
            for (int k = 0; k < taps.Count; ++k) {
                const int s = std::clamp(taps.First[std::size_t(i)] + k, 0, inLen - 1);
                const double w =
                    taps.Weights[std::size_t(i) * std::size_t(taps.Count) + std::size_t(k)];
                const Pixel& p = horizontal
                                     ? in[std::size_t(line) * std::size_t(inW) + std::size_t(s)]
                                     : in[std::size_t(s) * std::size_t(inW) + std::size_t(line)];
                for (int c = 0; c < 4; ++c)
                    sum[std::size_t(c)] += w * p[std::size_t(c)];
            }
            // Store transposed for the vertical pass so that the result is row-major again.
            const std::size_t at = horizontal
                                       ? std::size_t(line) * std::size_t(outW) + std::size_t(i)
                                       : std::size_t(i) * std::size_t(lines) + std::size_t(line);
            out[at] = sum;
        }
    return out;
}

// Widening 0, 0, 255, 255 to 8 pixels with Catmull-Rom gives about -18 at index 2, which is stored
// as 0.
int Channel(double v)
{
    return std::clamp(int(std::lround(v)), 0, 255);
}

} // namespace

QImage ResampleImage(const QImage& image, int width, int height, ResampleMode mode)
{
    const bool alpha = image.hasAlphaChannel();
    // With premultiplied colours a fully transparent pixel adds no colour to the pixels blended
    // with it.
    const QImage::Format format =
        alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
    const QImage source = image.convertToFormat(format);
    const int sw = source.width();
    const int sh = source.height();
    QImage result(width, height, format);
    // A size that cannot be allocated or an empty source ends here, before any scan line is
    // touched.
    if (result.isNull() || source.isNull())
        return {};

    if (mode == ResampleMode::Nearest) {
        for (int y = 0; y < height; ++y) {
            // Takes the source row under the target row's centre: from 4 rows to 2, row 0 reads 1
            // and row 1 reads 3. The min keeps the index inside the image should the product round
            // up.
            const int sy = std::min(sh - 1, int((y + 0.5) * sh / height));
            const QRgb* in = reinterpret_cast<const QRgb*>(source.constScanLine(sy));
            QRgb* out = reinterpret_cast<QRgb*>(result.scanLine(y));
            for (int x = 0; x < width; ++x)
                out[x] = in[std::min(sw - 1, int((x + 0.5) * sw / width))];
        }
        return result;
    }

    const Kernel kernel =
        mode == ResampleMode::Bicubic ? Kernel{2, &CatmullRom} : Kernel{1, &Triangle};
    std::vector<Pixel> grid(std::size_t(sw) * std::size_t(sh));
    for (int y = 0; y < sh; ++y) {
        const QRgb* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        for (int x = 0; x < sw; ++x)
            grid[std::size_t(y) * std::size_t(sw) + std::size_t(x)] = {
                double(qAlpha(in[x])), double(qRed(in[x])), double(qGreen(in[x])),
                double(qBlue(in[x]))};
    }
    const auto rows = Pass(grid, sw, sh, width, true, MakeTaps(sw, width, kernel));
    // The first pass left a grid of the new width and the old height, hence width as the input
    // stride here.
    const auto both = Pass(rows, width, sh, height, false, MakeTaps(sh, height, kernel));
    for (int y = 0; y < height; ++y) {
        QRgb* out = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const Pixel& p = both[std::size_t(y) * std::size_t(width) + std::size_t(x)];
            const int a = alpha ? Channel(p[0]) : 255;
            // Premultiplied colour may not exceed alpha once rounded.
            out[x] = qRgba(std::min(a, Channel(p[1])), std::min(a, Channel(p[2])),
                           std::min(a, Channel(p[3])), a);
        }
    }
    return result;
}
