#pragma once

#include "ImageFormat.h"
#include "Resampler.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QPoint>
#include <QString>

#include <algorithm>
#include <cstdint>
#include <optional>

class Canvas;
struct GdiRect;

// The image kit's image: decoded pixels plus the format they came from. Operations that cannot
// apply (an empty image, a bad size) leave the image as it was.
class KitImage
{
public:
    KitImage() = default;
    // From a bitmap's pixels; type is the format code Type() reports.
    explicit KitImage(const QImage& image, int type = ImageFormat::kUnknown);

    // Reads a file or bytes: the hinted format first, then the format the content shows. False
    // (and the image unchanged) when nothing decodes; LastError() says why.
    bool Load(const QString& path, int typeHint = ImageFormat::kJpeg);
    bool LoadFromMemory(const QByteArray& bytes, int typeHint = ImageFormat::kJpeg);

    bool IsValid() const { return !FImage.isNull(); }
    int Width() const { return FImage.width(); }
    int Height() const { return FImage.height(); }
    int Bpp() const;
    // Bytes of the image as a device-independent bitmap: the 40-byte header, the palette and
    // rows padded to four bytes.
    std::uint32_t Size() const;
    // The format code of the file it was read from; kUnknown for images made in memory.
    int Type() const { return FType; }
    const QImage& Image() const { return FImage; }
    const QString& LastError() const { return FLastError; }

    // Nothing happens when the size is unchanged or either dimension is not above 0.
    void Resample(int width, int height, ResampleMode mode);
    // Rotates clockwise (as seen on screen) by degrees with bilinear filtering; the image grows
    // to hold the whole rotated picture and the new corners are transparent. Multiples of 90
    // degrees are exact.
    void Rotate(double degrees);
    void RotateLeft() { Rotate(-90); }
    void RotateRight() { Rotate(90); }
    void Flip();   // upside down
    void Mirror(); // left to right
    void GrayScale();
    // Keeps the pixels from (left, top) up to but not including (right, bottom), cut to the
    // image; an empty result changes nothing.
    void Crop(int left, int top, int right, int bottom);

    // At its own size with its alpha; pixels of the transparent colour are not drawn.
    void Draw(Canvas& canvas, QPoint topLeft,
              const std::optional<QColor>& transparent = std::nullopt) const;
    void Draw(Canvas& canvas, const GdiRect& dest, bool smooth) const;

    int JpegQuality() const { return FJpegQuality; }
    void SetJpegQuality(int quality) { FJpegQuality = std::clamp(quality, 1, 100); }
    // The file bytes in a format (kBmp, kGif, kJpeg, kPng, kTiff); nullopt for other codes or
    // when the encoder fails.
    std::optional<QByteArray> Encode(int format) const;
    // Encodes and replaces path atomically; false with LastError() on failure.
    bool Save(const QString& path, int format);

private:
    QImage FImage;
    int FType = ImageFormat::kUnknown;
    int FJpegQuality = 90;
    QString FLastError;
};
