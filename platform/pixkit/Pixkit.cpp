// The entry points of pixkit.so over the image kit and the canvas.
#include "EntryGuard.h"
#include "Export.h"
#include "PixkitApi.h"
#include "PixkitColors.h"
#include "PixkitRegistry.h"

#include <QFile>

#include <cstring>
#include <limits>

namespace {

// Runs body on the registry through the shared entry guard: any failure inside becomes the empty
// result.
template <typename Result, typename Body> Result WithRegistry(Result failed, Body body) noexcept
{
    // Instance() is called inside the guarded lambda, so a failure while the registry is first
    // built also becomes the failed value. The entry points are noexcept, and an exception that
    // got past the guard would end the process.
    return GuardedEntry(failed, [&] { return body(PixkitRegistry::Instance()); });
}

// For entry points without a result: a failure inside leaves no trace for the caller.
template <typename Body> void WithRegistry(Body body) noexcept
{
    GuardedEntry([&] { body(PixkitRegistry::Instance()); });
}

// Runs body on the image of index when there is one.
template <typename Body> void WithImage(std::uint32_t index, Body body) noexcept
{
    // For an unknown index body does not run at all. Callers therefore set their result to the
    // failure value first and let body overwrite it.
    WithRegistry([&](PixkitRegistry& r) {
        if (KitImage* image = r.Image(index))
            body(*image);
    });
}

// Reads one number from an image, converted to the type the entry point returns. The 0 stays when
// there is no image or when get throws.
template <typename T, typename Get> T ImageValue(std::uint32_t index, Get get) noexcept
{
    T value = 0;
    WithImage(index, [&](const KitImage& i) { value = T(get(i)); });
    return value;
}

// The counterpart of ImageValue for context bitmaps, with 0 for an unknown index.
template <typename Get> std::int32_t BitmapValue(std::uint32_t index, Get get) noexcept
{
    return WithRegistry<std::int32_t>(0, [&](PixkitRegistry& r) -> std::int32_t {
        const OffscreenBitmap* b = r.Bitmap(index);
        return b ? get(*b) : 0;
    });
}

// Takes ownership either way: a loaded image moves into the registry and its index is returned,
// one that failed to load is destroyed here and gives 0.
std::uint32_t AddLoaded(PixkitRegistry& r, std::unique_ptr<KitImage> image, bool loaded)
{
    return loaded ? r.AddImage(std::move(image)) : 0;
}

// A packed device-independent bitmap (header and rows, no file header) of the image.
std::optional<QByteArray> PackedDib(const KitImage& image)
{
    // RGB888 drops the alpha channel, so the rows are written with 24 bits and no palette.
    // FromPackedDib relies on this when it computes where the pixels start.
    const KitImage opaque(image.Image().convertToFormat(QImage::Format_RGB888));
    const auto bmp = opaque.Encode(ImageFormat::kBmp);
    constexpr qsizetype kFileHeader = 14;
    // A result no longer than the file header would leave nothing to hand out after the cut.
    if (!bmp || bmp->size() <= kFileHeader)
        return std::nullopt;
    return bmp->mid(kFileHeader);
}

// The image in a packed bitmap this module gave out, or nullopt.
std::optional<QImage> FromPackedDib(const QByteArray& dib)
{
    constexpr qsizetype kInfoHeader = 40;
    if (dib.size() < kInfoHeader)
        return std::nullopt;
    // Rebuilds the 14-byte file header that PackedDib cut off: "BM", the file size, four reserved
    // zero bytes and the offset of the pixels. For a 2 x 2 image each row takes 6 bytes padded to
    // 8, so the bitmap has 40 + 16 = 56 bytes and the file size is 70.
    QByteArray file("BM", 2);
    // Appends the value lowest byte first, as the BMP format wants it on any host: 54 becomes 36
    // 00 00 00 in hex.
    const auto put32 = [&file](std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            file.append(char((v >> (8 * i)) & 0xFF));
    };
    put32(std::uint32_t(14 + dib.size()));
    put32(0);
    put32(std::uint32_t(14 + kInfoHeader)); // written 24-bit: no palette
    file.append(dib);
    KitImage image;
    if (!image.LoadFromMemory(file, ImageFormat::kBmp))
        return std::nullopt;
    return image.Image();
}

// Depths without a case of their own, 24 among them, get 32-bit pixels without alpha.
QImage::Format FormatForBpp(std::uint32_t bpp)
{
    switch (bpp) {
    case 1:
        return QImage::Format_Mono;
    case 8:
        return QImage::Format_Grayscale8;
    case 32:
        return QImage::Format_ARGB32;
    default:
        return QImage::Format_RGB32;
    }
}

// The cast checks nothing, so dc must have been a Canvas* when it became a void*. A pointer to a
// derived class has to be converted to Canvas* first.
Canvas* CanvasOf(void* dc)
{
    return static_cast<Canvas*>(dc);
}

} // namespace

extern "C" {

// The first argument is ignored. A bitmap that turns out invalid is destroyed here and never gets
// an index.
LG_EXPORT std::uint32_t Pixkit_ContextBitmap_Create(void*, std::int32_t width, std::int32_t height,
                                                    std::uint8_t bitsPerPixel) noexcept
{
    return WithRegistry<std::uint32_t>(0, [&](PixkitRegistry& r) -> std::uint32_t {
        auto bitmap = std::make_unique<OffscreenBitmap>(width, height, bitsPerPixel);
        return bitmap->IsValid() ? r.AddBitmap(std::move(bitmap)) : 0;
    });
}

LG_EXPORT std::uint32_t Pixkit_ContextBitmap_Destroy(std::uint32_t index) noexcept
{
    return WithRegistry<std::uint32_t>(
        0, [&](PixkitRegistry& r) { return r.DestroyBitmap(index) ? 1u : 0u; });
}

// The handle is the address of the registry's own OffscreenBitmap, and ownership stays there.
// Pixkit_ContextBitmap_Destroy releases it; Pixkit_FreeMemory finds no such entry and does
// nothing.
LG_EXPORT void* Pixkit_ContextBitmap_GetHandle(std::uint32_t index) noexcept
{
    return WithRegistry<void*>(nullptr,
                               [&](PixkitRegistry& r) -> void* { return r.Bitmap(index); });
}

// Gives the bitmap's canvas as the void* that CanvasOf turns back, so it can serve as the target
// of the draw functions below.
LG_EXPORT void* Pixkit_ContextBitmap_GetDC(std::uint32_t index) noexcept
{
    return WithRegistry<void*>(nullptr, [&](PixkitRegistry& r) -> void* {
        const OffscreenBitmap* bitmap = r.Bitmap(index);
        return bitmap ? bitmap->GetCanvas() : nullptr;
    });
}

LG_EXPORT std::int32_t Pixkit_ContextBitmap_GetWidth(std::uint32_t index) noexcept
{
    return BitmapValue(index, [](const OffscreenBitmap& b) { return b.Width(); });
}

LG_EXPORT std::int32_t Pixkit_ContextBitmap_GetHeight(std::uint32_t index) noexcept
{
    return BitmapValue(index, [](const OffscreenBitmap& b) { return b.Height(); });
}

LG_EXPORT std::int32_t Pixkit_ContextBitmap_GetBpp(std::uint32_t index) noexcept
{
    return BitmapValue(index, [](const OffscreenBitmap& b) { return b.Bpp(); });
}

LG_EXPORT void Pixkit_ContextBitmap_Clear(std::uint32_t index, std::uint32_t colorRef) noexcept
{
    WithRegistry([&](PixkitRegistry& r) {
        if (OffscreenBitmap* bitmap = r.Bitmap(index))
            bitmap->Clear(FromColorRef(colorRef));
    });
}

LG_EXPORT void Pixkit_ContextBitmap_Draw(std::uint32_t index, void* destDC, std::int32_t x,
                                         std::int32_t y, std::int32_t width,
                                         std::int32_t height) noexcept
{
    WithRegistry([&](PixkitRegistry& r) {
        const OffscreenBitmap* bitmap = r.Bitmap(index);
        // CanvasOf's result is dereferenced, so a null target has to be turned away here.
        if (bitmap && destDC)
            bitmap->Draw(*CanvasOf(destDC), x, y, width, height);
    });
}

LG_EXPORT std::uint32_t Pixkit_CreateFromFile(const char* path, std::uint32_t type) noexcept
{
    return WithRegistry<std::uint32_t>(0, [&](PixkitRegistry& r) -> std::uint32_t {
        if (path == nullptr)
            return 0;
        auto image = std::make_unique<KitImage>();
        // The path is taken as 8-bit text in the encoding Qt uses for local file names.
        const bool loaded = image->Load(QFile::decodeName(path), int(type));
        return AddLoaded(r, std::move(image), loaded);
    });
}

LG_EXPORT std::uint32_t Pixkit_CreateFromBuffer(const std::uint8_t* bytes, std::uint32_t count,
                                                std::uint32_t type) noexcept
{
    return WithRegistry<std::uint32_t>(0, [&](PixkitRegistry& r) -> std::uint32_t {
        // The cast makes the limit fit the platform: with a 64-bit qsizetype it becomes 0xFFFFFFFF
        // and refuses no count, with a 32-bit one it stops counts above 2147483647 that would turn
        // negative below.
        if (bytes == nullptr || count == 0 ||
            count > std::uint32_t(std::numeric_limits<qsizetype>::max()))
            return 0;
        auto image = std::make_unique<KitImage>();
        // fromRawData wraps the caller's bytes without copying them, so the buffer must stay valid
        // and unchanged during the call.
        const bool loaded = image->LoadFromMemory(
            QByteArray::fromRawData(reinterpret_cast<const char*>(bytes), qsizetype(count)),
            int(type));
        return AddLoaded(r, std::move(image), loaded);
    });
}

// Accepts handles from Pixkit_ContextBitmap_GetHandle and from Pixkit_MakeBitmap, since
// BitmapOfHandle searches both tables. The deep copy keeps later drawing on the bitmap out of the
// new image.
LG_EXPORT std::uint32_t Pixkit_CreateFromHBITMAP(void* bitmap) noexcept
{
    return WithRegistry<std::uint32_t>(0, [&](PixkitRegistry& r) -> std::uint32_t {
        const OffscreenBitmap* b = r.BitmapOfHandle(bitmap);
        return b ? r.AddImage(std::make_unique<KitImage>(b->Image().copy())) : 0;
    });
}

// There are no icon handles on this platform.
LG_EXPORT std::uint32_t Pixkit_CreateFromHICON(void*) noexcept
{
    return 0;
}

// The handle is looked up by address before anything is read from it, so a pointer the registry
// has not recorded gives 0. The block is only read, and the caller still has to free it.
LG_EXPORT std::uint32_t Pixkit_CreateFromHANDLE(void* handle) noexcept
{
    return WithRegistry<std::uint32_t>(0, [&](PixkitRegistry& r) -> std::uint32_t {
        const auto block = r.Block(handle);
        const auto image = block ? FromPackedDib(*block) : std::nullopt;
        return image ? r.AddImage(std::make_unique<KitImage>(*image)) : 0;
    });
}

LG_EXPORT std::uint32_t Pixkit_CreateFromImage(std::uint32_t source) noexcept
{
    return WithRegistry<std::uint32_t>(0, [&](PixkitRegistry& r) -> std::uint32_t {
        const KitImage* image = r.Image(source);
        return image ? r.AddImage(std::make_unique<KitImage>(*image)) : 0;
    });
}

LG_EXPORT std::uint32_t Pixkit_Create(std::uint32_t width, std::uint32_t height,
                                      std::uint32_t bitsPerPixel, std::uint32_t type) noexcept
{
    return WithRegistry<std::uint32_t>(0, [&](PixkitRegistry& r) -> std::uint32_t {
        // At most 32768 pixels a side, checked before the casts to int; a width of 40000 gives 0.
        constexpr std::uint32_t kMaxSide = 1u << 15;
        if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide)
            return 0;
        QImage pixels(int(width), int(height), FormatForBpp(bitsPerPixel));
        if (pixels.isNull())
            return 0;
        // QImage leaves new pixels uninitialised. Zero makes a 32-bit image fully transparent.
        pixels.fill(0);
        return r.AddImage(std::make_unique<KitImage>(pixels, int(type)));
    });
}

LG_EXPORT std::int32_t Pixkit_Destroy(std::uint32_t index) noexcept
{
    return WithRegistry<std::int32_t>(
        0, [&](PixkitRegistry& r) { return r.DestroyImage(index) ? 1 : 0; });
}

// The block is a copy, so it outlives the image and does not follow later changes to it.
// Transparency is lost on the way through PackedDib.
LG_EXPORT void* Pixkit_CopyToHandle(std::uint32_t index) noexcept
{
    return WithRegistry<void*>(nullptr, [&](PixkitRegistry& r) -> void* {
        const KitImage* image = r.Image(index);
        const auto dib = image ? PackedDib(*image) : std::nullopt;
        return dib ? r.Allocate(*dib) : nullptr;
    });
}

// Draws the image onto a new 24-bit bitmap of the same size; the second argument is ignored. The
// bitmap gets no index, only a handle, which Pixkit_CreateFromHBITMAP accepts and
// Pixkit_FreeMemory releases.
LG_EXPORT void* Pixkit_MakeBitmap(std::uint32_t index, void*) noexcept
{
    return WithRegistry<void*>(nullptr, [&](PixkitRegistry& r) -> void* {
        const KitImage* image = r.Image(index);
        if (image == nullptr || !image->IsValid())
            return nullptr;
        auto bitmap = std::make_unique<OffscreenBitmap>(image->Width(), image->Height(), 24);
        if (!bitmap->IsValid())
            return nullptr;
        image->Draw(*bitmap->GetCanvas(), {0, 0});
        return r.AdoptBitmap(std::move(bitmap));
    });
}

// This and the four functions after it change the stored image in place, so its index stays the
// same; an unknown index does nothing.
LG_EXPORT void Pixkit_GrayScale(std::uint32_t index) noexcept
{
    WithImage(index, [](KitImage& i) { i.GrayScale(); });
}

LG_EXPORT void Pixkit_Flip(std::uint32_t index) noexcept
{
    WithImage(index, [](KitImage& i) { i.Flip(); });
}

LG_EXPORT void Pixkit_Mirror(std::uint32_t index) noexcept
{
    WithImage(index, [](KitImage& i) { i.Mirror(); });
}

LG_EXPORT void Pixkit_RotateLeft(std::uint32_t index) noexcept
{
    WithImage(index, [](KitImage& i) { i.RotateLeft(); });
}

LG_EXPORT void Pixkit_RotateRight(std::uint32_t index) noexcept
{
    WithImage(index, [](KitImage& i) { i.RotateRight(); });
}

LG_EXPORT void Pixkit_Crop(std::uint32_t index, std::int32_t left, std::int32_t top,
                           std::int32_t right, std::int32_t bottom) noexcept
{
    WithImage(index, [&](KitImage& i) { i.Crop(left, top, right, bottom); });
}

LG_EXPORT void Pixkit_Resample(std::uint32_t index, std::int32_t width, std::int32_t height,
                               std::uint8_t quality) noexcept
{
    // Only 1 and 2 are special; 0, 3 and all higher values mean bilinear.
    const ResampleMode mode = quality == 1   ? ResampleMode::Nearest
                              : quality == 2 ? ResampleMode::Bicubic
                                             : ResampleMode::Bilinear;
    WithImage(index, [&](KitImage& i) { i.Resample(width, height, mode); });
}

LG_EXPORT std::int32_t Pixkit_Save(std::uint32_t index, const char* path,
                                   std::uint32_t type) noexcept
{
    // Stays 0 for a null path, an unknown index, a failed save or an exception inside the guard.
    std::int32_t saved = 0;
    if (path != nullptr)
        WithImage(index,
                  [&](KitImage& i) { saved = i.Save(QFile::decodeName(path), int(type)) ? 1 : 0; });
    return saved;
}

// With *buffer null the module allocates the buffer (released with Pixkit_FreeMemory); otherwise
// the caller's buffer of *size bytes receives the file when it is large enough. *size is set to
// the file's size either way.
LG_EXPORT std::int32_t Pixkit_EncodeToBuffer(std::uint32_t index, std::uint8_t** buffer,
                                             std::int32_t* size, std::uint32_t type) noexcept
{
    std::int32_t done = 0;
    if (buffer == nullptr || size == nullptr)
        return 0;
    WithImage(index, [&](KitImage& i) {
        const auto bytes = i.Encode(int(type));
        // *size is a signed 32-bit number, so a larger file cannot be reported; *size is then left
        // as it was.
        if (!bytes || bytes->size() > std::numeric_limits<std::int32_t>::max())
            return;
        // The caller's capacity has to be read before *size is overwritten. With a file of 1000
        // bytes and room for 400, the call returns 0 and leaves 1000 in *size, so the caller can
        // try again with a large enough buffer.
        const std::int32_t room = *size;
        *size = std::int32_t(bytes->size());
        if (*buffer == nullptr) {
            *buffer = PixkitRegistry::Instance().Allocate(*bytes);
            // When the allocation fails, *buffer stays null and the result 0, though *size already
            // holds the file's size.
            done = *buffer != nullptr;
        } else if (room >= *size) {
            std::memcpy(*buffer, bytes->constData(), std::size_t(bytes->size()));
            done = 1;
        }
    });
    return done;
}

LG_EXPORT std::uint32_t Pixkit_GetWidth(std::uint32_t index) noexcept
{
    return ImageValue<std::uint32_t>(index, [](const KitImage& i) { return i.Width(); });
}

LG_EXPORT std::uint32_t Pixkit_GetHeight(std::uint32_t index) noexcept
{
    return ImageValue<std::uint32_t>(index, [](const KitImage& i) { return i.Height(); });
}

LG_EXPORT std::uint32_t Pixkit_GetType(std::uint32_t index) noexcept
{
    return ImageValue<std::uint32_t>(index, [](const KitImage& i) { return i.Type(); });
}

LG_EXPORT std::uint16_t Pixkit_GetBpp(std::uint32_t index) noexcept
{
    return ImageValue<std::uint16_t>(index, [](const KitImage& i) { return i.Bpp(); });
}

LG_EXPORT std::int32_t Pixkit_GetSize(std::uint32_t index) noexcept
{
    // Capped before the conversion to a signed type: 3000000000 bytes are reported as 2147483647
    // and not as a negative number.
    return ImageValue<std::int32_t>(
        index, [](const KitImage& i) { return std::min<std::uint32_t>(i.Size(), INT32_MAX); });
}

LG_EXPORT std::uint8_t Pixkit_GetJpegQuality(std::uint32_t index) noexcept
{
    return ImageValue<std::uint8_t>(index, [](const KitImage& i) { return i.JpegQuality(); });
}

LG_EXPORT void Pixkit_SetJpegQuality(std::uint32_t index, std::uint8_t quality) noexcept
{
    WithImage(index, [&](KitImage& i) { i.SetJpegQuality(quality); });
}

LG_EXPORT void Pixkit_Draw(std::uint32_t index, void* dc, std::int32_t x, std::int32_t y) noexcept
{
    if (dc != nullptr)
        WithImage(index, [&](KitImage& i) { i.Draw(*CanvasOf(dc), QPoint(x, y)); });
}

LG_EXPORT void Pixkit_Draw2(std::uint32_t index, void* dc, std::int32_t x, std::int32_t y,
                            std::int32_t width, std::int32_t height, std::int32_t smooth) noexcept
{
    if (dc != nullptr)
        WithImage(index, [&](KitImage& i) {
            // The rectangle is given by its edges, not by its size: x = 10 and width = 100 give a
            // right edge of 110.
            i.Draw(*CanvasOf(dc), GdiRect{x, y, x + width, y + height}, smooth != 0);
        });
}

// The four colour functions work on their arguments alone, so they use neither the registry nor
// its guard.
LG_EXPORT tagRGBQUAD Pixkit_LightenColor(tagRGBQUAD color, std::uint32_t ratio) noexcept
{
    return LightenColor(color, ratio);
}

LG_EXPORT tagRGBQUAD Pixkit_DarkenColor(tagRGBQUAD color, std::uint32_t ratio) noexcept
{
    return DarkenColor(color, ratio);
}

LG_EXPORT tagRGBQUAD Pixkit_DimColor(tagRGBQUAD color, std::uint32_t ratio) noexcept
{
    return DimColor(color, ratio);
}

LG_EXPORT tagRGBQUAD Pixkit_GrayColor(tagRGBQUAD color) noexcept
{
    return GrayColor(color);
}

// One call for both kinds of memory, encoded or copied blocks and bitmaps from Pixkit_MakeBitmap.
// Null or an unrecorded pointer does nothing.
LG_EXPORT void Pixkit_FreeMemory(void* buffer) noexcept
{
    WithRegistry([&](PixkitRegistry& r) { r.FreeMemory(buffer); });
}

} // extern "C"
