/*
 * Holds one decoded picture with the format it came from, and loads, transforms, draws and encodes
 * it. Loading goes through Decode, which replaces the picture only on success. The transforms
 * change FImage in place and leave it alone when there is nothing sensible to do. Encode turns it
 * into file bytes without touching it, and Save writes those bytes out. Methods that return false
 * leave their reason in FLastError.
 */
#include "KitImage.h"

#include "AtomicFile.h"
#include "Canvas.h"
#include "Exception.h"
#include "GifWriter.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

struct Decoded
{
    QImage Image;
    int Type = ImageFormat::kUnknown;
};

// The hinted format is tried first, then what the content shows, as the callers expect; the type
// reported is always the one the content shows.
std::optional<Decoded> Decode(const QByteArray& bytes, int typeHint, QString& error)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    // Determined from the bytes before the hint comes into play, so PNG data loaded with a BMP
    // hint is still reported as PNG.
    const int type = ImageFormat::FromQtName(QImageReader::imageFormat(&buffer));
    // kUnknown maps to an empty format name, which lets QImageReader choose by content.
    for (const int attempt : {typeHint, ImageFormat::kUnknown}) {
        // The attempt before has moved the read position, so each one starts from the beginning.
        buffer.seek(0);
        QImageReader reader(&buffer, ImageFormat::QtReaderName(attempt));
        reader.setAutoTransform(false);
        QImage image;
        // Some readers report success with an empty picture (an MNG header with no frame).
        if (reader.read(&image) && !image.isNull())
            return Decoded{image, type};
        // The second attempt overwrites the message of the first, so the caller sees the one from
        // reading by content.
        error = reader.errorString();
    }
    return std::nullopt;
}

} // namespace

KitImage::KitImage(const QImage& image, int type) : FImage(image), FType(type)
{}

bool KitImage::Load(const QString& path, int typeHint)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        FLastError = file.errorString();
        return false;
    }
    return LoadFromMemory(file.readAll(), typeHint);
}

// On failure the previous picture and type stay. FLastError may also be set when the hint failed
// but the content loaded, so it counts only after false.
bool KitImage::LoadFromMemory(const QByteArray& bytes, int typeHint)
{
    auto decoded = Decode(bytes, typeHint, FLastError);
    if (!decoded)
        return false;
    FImage = std::move(decoded->Image);
    FType = decoded->Type;
    return true;
}

// Alpha is asked first, so a palette image with transparent entries counts as 32. A 32-bit image
// without alpha reports 24, as its fourth byte carries nothing.
int KitImage::Bpp() const
{
    if (FImage.isNull())
        return 0;
    if (FImage.hasAlphaChannel())
        return 32;
    const int depth = FImage.depth();
    return depth == 32 ? 24 : depth;
}

// Computed from the dimensions, not from Qt's own buffer. Rows are rounded up to 4 bytes: 10 x 10
// pixels at 24 bits take 30, so 32 bytes a row, and 40 + 320 = 360 in all. At 8 bits the palette
// adds 1024.
std::uint32_t KitImage::Size() const
{
    if (FImage.isNull())
        return 0;
    const std::uint64_t bpp = std::uint64_t(Bpp());
    const std::uint64_t stride = (std::uint64_t(FImage.width()) * bpp + 31) / 32 * 4;
    const std::uint64_t palette = bpp <= 8 ? 4u << bpp : 0;
    const std::uint64_t size = 40 + palette + stride * std::uint64_t(FImage.height());
    // Summed in 64 bits and capped, so a huge image does not wrap round to a small size.
    return size > UINT32_MAX ? UINT32_MAX : std::uint32_t(size);
}

// An invalid or unchanged size is ignored, and a failed scaling keeps the old picture.
void KitImage::Resample(int width, int height, ResampleMode mode)
{
    if (FImage.isNull() || width <= 0 || height <= 0 || FImage.size() == QSize(width, height))
        return;
    QImage scaled = ResampleImage(FImage, width, height, mode);
    if (!scaled.isNull())
        FImage = std::move(scaled);
}

void KitImage::Rotate(double degrees)
{
    if (FImage.isNull())
        return;
    // Whole turns drop out: 450 becomes 90, and 720 becomes 0 and changes nothing.
    const double turn = std::fmod(degrees, 360.0);
    if (turn == 0)
        return;
    const QTransform rotation = QTransform().rotate(turn);
    if (std::fmod(turn, 90.0) == 0) {
        FImage = FImage.transformed(rotation); // exact for right angles
        return;
    }
    const QRectF bounds = rotation.mapRect(QRectF(FImage.rect()));
    // The picture grows to hold the turned corners: 100 x 100 at 45 degrees becomes 142 x 142. The
    // small subtraction stops a rounding error such as 100.0000000001 from adding an empty row or
    // column.
    QImage rotated(int(std::ceil(bounds.width() - 1e-9)), int(std::ceil(bounds.height() - 1e-9)),
                   QImage::Format_ARGB32_Premultiplied);
    if (rotated.isNull())
        return;
    // A new QImage has undefined contents, and the corners are not painted over.
    rotated.fill(Qt::transparent);
    QPainter painter(&rotated);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Moves the origin to the centre of the new image, turns, then draws the old one centred on
    // it, so both centres coincide.
    painter.translate(rotated.width() / 2.0, rotated.height() / 2.0);
    painter.rotate(turn);
    painter.drawImage(QPointF(-FImage.width() / 2.0, -FImage.height() / 2.0), FImage);
    // The painter must let go of the image before it is moved away.
    painter.end();
    FImage = std::move(rotated);
}

// Turns the picture upside down; Mirror swaps left and right.
void KitImage::Flip()
{
    FImage = FImage.mirrored(false, true);
}

void KitImage::Mirror()
{
    FImage = FImage.mirrored(true, false);
}

void KitImage::GrayScale()
{
    if (!FImage.isNull())
        FImage = FImage.convertToFormat(QImage::Format_Grayscale8);
}

void KitImage::Crop(int left, int top, int right, int bottom)
{
    // right and bottom are exclusive, while QRect's corners are inclusive, hence the - 1: Crop(10,
    // 10, 20, 20) keeps 10 x 10 pixels. Parts outside the picture are cut off, and if nothing is
    // left the picture stays whole.
    const QRect keep =
        QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)).intersected(FImage.rect());
    if (!keep.isEmpty())
        FImage = FImage.copy(keep);
}

void KitImage::Draw(Canvas& canvas, QPoint topLeft, const std::optional<QColor>& transparent) const
{
    if (FImage.isNull())
        return;
    if (!transparent) {
        canvas.DrawImage(topLeft, FImage);
        return;
    }
    // Works on a copy with alpha, so FImage stays unchanged and a cleared pixel can be
    // transparent.
    QImage masked = FImage.convertToFormat(QImage::Format_ARGB32);
    // Only red, green and blue are compared; the pixel's own alpha does not matter.
    const QRgb key = transparent->rgb() & 0xFFFFFFu;
    for (int y = 0; y < masked.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(masked.scanLine(y));
        for (int x = 0; x < masked.width(); ++x)
            if ((line[x] & 0xFFFFFFu) == key)
                line[x] = 0;
    }
    canvas.DrawImage(topLeft, masked);
}

void KitImage::Draw(Canvas& canvas, const GdiRect& dest, bool smooth) const
{
    if (!FImage.isNull())
        canvas.DrawImage(dest, FImage, FImage.rect(), smooth);
}

std::optional<QByteArray> KitImage::Encode(int format) const
{
    if (FImage.isNull())
        return std::nullopt;
    if (format == ImageFormat::kGif)
        return EncodeGif(FImage);
    // Formats that can be read but not written here, such as ICO, end as nullopt.
    if (format != ImageFormat::kBmp && format != ImageFormat::kJpeg &&
        format != ImageFormat::kPng && format != ImageFormat::kTiff)
        return std::nullopt;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, ImageFormat::QtReaderName(format));
    if (format == ImageFormat::kJpeg)
        writer.setQuality(FJpegQuality);
    // JPEG and BMP have no alpha: flatten onto white rather than let transparency turn black.
    QImage image = FImage;
    if ((format == ImageFormat::kJpeg || format == ImageFormat::kBmp) && image.hasAlphaChannel()) {
        QImage flat(image.size(), QImage::Format_RGB32);
        flat.fill(Qt::white);
        // The temporary painter ends with this statement, before flat is assigned below.
        QPainter(&flat).drawImage(0, 0, image);
        image = flat;
    }
    if (!writer.write(image))
        return std::nullopt;
    return bytes;
}

bool KitImage::Save(const QString& path, int format)
{
    // Encoding comes first, so a picture that cannot be encoded never touches the file at path.
    const auto bytes = Encode(format);
    if (!bytes) {
        FLastError = u"Cannot encode the image in format %1"_s.arg(format);
        return false;
    }
    try {
        AtomicWriteFile(path, *bytes);
    } catch (const Exception& e) {
        FLastError = e.Message();
        return false;
    }
    return true;
}
