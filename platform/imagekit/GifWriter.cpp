/*
 * Encodes an image as a single-frame GIF in memory. EncodeGif brings the picture to ARGB32,
 * reduces it to a palette and one index per pixel, exactly through IndexExactly or else through
 * Quantise, and then hands both to giflib. giflib sends its output through WriteToBuffer into a
 * QByteArray. The blocks must be written in file order: screen, transparency extension, image,
 * rows, trailer.
 */
#include "GifWriter.h"

#include <gif_lib.h>

#include <QHash>

#include <memory>
#include <vector>

namespace {

constexpr int kMaxColours = 256;

// giflib's output callback. UserData is the QByteArray given to EGifOpen, and returning count
// reports that everything was written.
int WriteToBuffer(GifFileType* gif, const GifByteType* bytes, int count)
{
    static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(bytes), count);
    return count;
}

// Pixels holds one palette index per pixel, row by row without padding. Transparent is an index
// into Palette, or -1 when there is none.
struct Indexed
{
    std::vector<QRgb> Palette;
    std::vector<GifByteType> Pixels;
    int Transparent = -1;
};

// GIF pixels are either opaque or fully transparent, so alpha is split in the middle: 127 is
// transparent, 128 is opaque.
bool IsTransparent(QRgb p)
{
    return qAlpha(p) < 128;
}

// Exact palette, or nothing when the image has too many colours.
std::optional<Indexed> IndexExactly(const QImage& argb)
{
    Indexed out;
    QHash<QRgb, int> index;
    out.Pixels.reserve(std::size_t(argb.width()) * std::size_t(argb.height()));
    for (int y = 0; y < argb.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            // Transparent pixels share the key 0 whatever their colour. Opaque ones get full
            // alpha, so opaque black is 0xFF000000 and cannot collide with it.
            const QRgb key = IsTransparent(line[x]) ? 0u : (line[x] | 0xFF000000u);
            auto it = index.constFind(key);
            if (it == index.constEnd()) {
                // Reached only for a colour not seen before: the 256th still gets in, the 257th
                // gives up. This also keeps each index within one byte.
                if (out.Palette.size() == kMaxColours)
                    return std::nullopt;
                if (key == 0)
                    out.Transparent = int(out.Palette.size());
                it = index.insert(key, int(out.Palette.size()));
                out.Palette.push_back(key);
            }
            out.Pixels.push_back(GifByteType(*it));
        }
    }
    return out;
}

// Qt picks the colours from an opaque copy on white, so hidden colours under transparent pixels do
// not influence the palette.
Indexed Quantise(const QImage& argb)
{
    QImage opaque(argb.size(), QImage::Format_RGB32);
    opaque.fill(Qt::white);
    for (int y = 0; y < argb.height(); ++y) {
        const QRgb* in = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        QRgb* out = reinterpret_cast<QRgb*>(opaque.scanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            if (!IsTransparent(in[x]))
                out[x] = in[x] | 0xFF000000u;
    }
    const QImage indexed = opaque.convertToFormat(QImage::Format_Indexed8, Qt::DiffuseDither);
    Indexed out;
    for (const QRgb c : indexed.colorTable())
        out.Palette.push_back(c);
    // An extra entry for transparency is added only when Qt's colour table leaves a slot free,
    // since an index cannot exceed 255.
    if (out.Palette.size() < kMaxColours) {
        out.Transparent = int(out.Palette.size());
        out.Palette.push_back(0);
    }
    for (int y = 0; y < indexed.height(); ++y) {
        const uchar* line = indexed.constScanLine(y);
        // Transparency is read from the source again, because the opaque copy no longer has it.
        const QRgb* in = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < indexed.width(); ++x)
            out.Pixels.push_back(out.Transparent >= 0 && IsTransparent(in[x])
                                     ? GifByteType(out.Transparent)
                                     : line[x]);
    }
    return out;
}

// Closes the file on the early returns of EncodeGif; the regular end closes it by hand to see the
// result.
struct GifCloser
{
    void operator()(GifFileType* gif) const
    {
        int error = 0;
        EGifCloseFile(gif, &error);
    }
};

struct MapDeleter
{
    void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};

} // namespace

std::optional<QByteArray> EncodeGif(const QImage& image)
{
    // GIF stores width and height in 16 bits each.
    if (image.isNull() || image.width() > 0xFFFF || image.height() > 0xFFFF)
        return std::nullopt;
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    auto exact = IndexExactly(argb);
    const Indexed indexed = exact ? std::move(*exact) : Quantise(argb);

    // A GIF colour map has a power of two entries. Five colours give 3 bits and a map of 8; a
    // single colour still gets 1 bit and a map of 2.
    int bits = 1;
    while ((1 << bits) < int(indexed.Palette.size()))
        ++bits;
    std::unique_ptr<ColorMapObject, MapDeleter> map(GifMakeMapObject(1 << bits, nullptr));
    if (!map)
        return std::nullopt;
    // Entries beyond the palette are filled with black; no pixel refers to them.
    for (std::size_t i = 0; i < std::size_t(1 << bits); ++i) {
        const QRgb c = i < indexed.Palette.size() ? indexed.Palette[i] : 0;
        map->Colors[i] = {GifByteType(qRed(c)), GifByteType(qGreen(c)), GifByteType(qBlue(c))};
    }

    // Declared outside the block so that it outlives the giflib handle, which still writes into it
    // while closing.
    QByteArray bytes;
    int error = 0;
    {
        std::unique_ptr<GifFileType, GifCloser> gif(EGifOpen(&bytes, &WriteToBuffer, &error));
        if (!gif)
            return std::nullopt;
        // Must come before the screen description, which writes the version into the header; the
        // transparency extension belongs to GIF89a.
        EGifSetGifVersion(gif.get(), true);
        if (EGifPutScreenDesc(gif.get(), argb.width(), argb.height(), bits, 0, map.get()) != GIF_OK)
            return std::nullopt;
        if (indexed.Transparent >= 0) {
            GraphicsControlBlock control{DISPOSAL_UNSPECIFIED, false, 0, indexed.Transparent};
            GifByteType extension[4];
            const std::size_t length = EGifGCBToExtension(&control, extension);
            if (EGifPutExtension(gif.get(), GRAPHICS_EXT_FUNC_CODE, int(length), extension) !=
                GIF_OK)
                return std::nullopt;
        }
        if (EGifPutImageDesc(gif.get(), 0, 0, argb.width(), argb.height(), false, nullptr) !=
            GIF_OK)
            return std::nullopt;
        for (int y = 0; y < argb.height(); ++y) {
            // giflib takes a non-const row pointer, hence the cast.
            auto* row = const_cast<GifByteType*>(
                &indexed.Pixels[std::size_t(y) * std::size_t(argb.width())]);
            if (EGifPutLine(gif.get(), row, argb.width()) != GIF_OK)
                return std::nullopt;
        }
        // Closing writes the trailer; a failure there is a failed file.
        GifFileType* raw = gif.release();
        // Released from the unique_ptr first, otherwise GifCloser would close the same handle a
        // second time.
        if (EGifCloseFile(raw, &error) != GIF_OK)
            return std::nullopt;
    }
    return bytes;
}
