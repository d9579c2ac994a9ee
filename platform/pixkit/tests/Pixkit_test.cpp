// pixkit.so loaded by full path and called through its entry points, as the programs do.
#include "Canvas.h"
#include "LibraryBinding.h"
#include "ModuleExports.h"
#include "PixkitApi.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>

#include <cstring>
#include <string_view>

using namespace Qt::StringLiterals;

namespace {

// Its members are static, so the tests share one loaded module and whatever it still holds: each
// test destroys the images and bitmaps it makes, and none may count on a particular index.
class Pixkit : public testing::Test
{
protected:
    static LibraryBinding& Binding()
    {
        // Bound at the first call and kept until the process ends; IsBound() is asked each time,
        // so after a failed Bind the next call tries again.
        static LibraryBinding binding;
        if (!binding.IsBound())
            binding.Bind(QString::fromUtf8(LG_BINARY_DIR "/pixkit.so"), kPixkitEntryPoints,
                         {u"Cannot initialize pixkit.so"_s, u"Cannot initialize pixkit.so."_s});
        return binding;
    }

    // The entry point of that name, typed as the header declares it.
    template <typename F> static F* Entry(std::string_view name)
    {
        void* entry = Binding().Entry(name);
        // ADD_FAILURE, because an ASSERT returns without a value and compiles only in a void
        // function. The test goes on, and the caller gets the null pointer.
        if (!entry)
            ADD_FAILURE() << "no entry " << name;
        // Nothing checks the signature at run time: F comes from the declaration in PixkitApi.h,
        // so a module built against another declaration would be called wrongly.
        return reinterpret_cast<F*>(entry);
    }
};

// The entry point by its own name (the one macro here: it needs the name as text too).
#define LG_PIXKIT(name) Entry<decltype(name)>(#name)

// PNG keeps these colours exactly, so tests can compare pixels after decoding.
QByteArray PngOf(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

TEST_F(Pixkit, BindsEveryEntryPointAndExportsNothingElse)
{
    ASSERT_TRUE(Binding().IsBound());
    // Looked up by position here and by name in Entry(), so the binding has to keep the order of
    // kPixkitEntryPoints.
    for (std::size_t i = 0; i < std::size(kPixkitEntryPoints); ++i)
        EXPECT_NE(Binding().Entry(i), nullptr) << kPixkitEntryPoints[i];
    EXPECT_TRUE(ExportsExactly(QString::fromUtf8(LG_BINARY_DIR "/pixkit.so"), kPixkitEntryPoints));
}

TEST_F(Pixkit, PreviewPathThroughAContextBitmap)
{
    const std::uint32_t index = LG_PIXKIT(Pixkit_ContextBitmap_Create)(nullptr, 40, 20, 24);
    ASSERT_NE(index, 0u);
    EXPECT_EQ(LG_PIXKIT(Pixkit_ContextBitmap_GetWidth)(index), 40);
    EXPECT_EQ(LG_PIXKIT(Pixkit_ContextBitmap_GetHeight)(index), 20);
    EXPECT_EQ(LG_PIXKIT(Pixkit_ContextBitmap_GetBpp)(index), 24);
    LG_PIXKIT(Pixkit_ContextBitmap_Clear)(index, 0xFFFFFF);
    // The page is drawn into the bitmap's canvas by code outside the module.
    auto* dc = static_cast<Canvas*>(LG_PIXKIT(Pixkit_ContextBitmap_GetDC)(index));
    ASSERT_NE(dc, nullptr);
    // A COLORREF has red in its low byte, so 0x0000FF is red; it fills the left half of the
    // 40-wide bitmap, and the right half keeps the white of Clear.
    dc->FillRect({0, 0, 20, 20}, FromColorRef(0x0000FF));

    QImage screen(20, 10, QImage::Format_RGB32);
    // Black is in neither half of the bitmap, so a pixel that Draw missed would show up.
    screen.fill(Qt::black);
    {
        Canvas target(screen);
        // Drawn at half size: screen column 2 comes from about column 4, in the red half, and
        // column 17 from about column 34, in the white one.
        LG_PIXKIT(Pixkit_ContextBitmap_Draw)(index, &target, 0, 0, 20, 10);
    }
    EXPECT_EQ(screen.pixel(2, 5), qRgb(255, 0, 0));
    EXPECT_EQ(screen.pixel(17, 5), qRgb(255, 255, 255));

    EXPECT_EQ(LG_PIXKIT(Pixkit_ContextBitmap_Destroy)(index), 1u);
    EXPECT_EQ(LG_PIXKIT(Pixkit_ContextBitmap_Destroy)(index), 0u);
    EXPECT_EQ(LG_PIXKIT(Pixkit_ContextBitmap_GetDC)(index), nullptr);
    // A width of 0 and a depth of 7 bits are refused with 0, which is never a valid index.
    EXPECT_EQ(LG_PIXKIT(Pixkit_ContextBitmap_Create)(nullptr, 0, 20, 24), 0u);
    EXPECT_EQ(LG_PIXKIT(Pixkit_ContextBitmap_Create)(nullptr, 5, 5, 7), 0u);
}

TEST_F(Pixkit, ImagesFromFilesBuffersAndOtherImages)
{
    TempDir dir;
    QImage source(6, 4, QImage::Format_RGB32);
    source.fill(qRgb(0, 128, 0));
    const QByteArray png = PngOf(source);
    // The name has a letter outside ASCII, so the path must survive the trip through encodeName
    // and the module's char pointer.
    const QString path = dir.Write(u"zdjęcie.png"_s, png);

    // The file is a PNG, yet 3 is passed as its type; GetType still answers 4, so the type
    // reported follows the data and not the argument.
    const std::uint32_t fromFile =
        LG_PIXKIT(Pixkit_CreateFromFile)(QFile::encodeName(path).constData(), 3);
    ASSERT_NE(fromFile, 0u);
    EXPECT_EQ(LG_PIXKIT(Pixkit_GetWidth)(fromFile), 6u);
    EXPECT_EQ(LG_PIXKIT(Pixkit_GetType)(fromFile), 4u);
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(png.constData());
    const std::uint32_t fromBuffer =
        LG_PIXKIT(Pixkit_CreateFromBuffer)(bytes, std::uint32_t(png.size()), 0);
    ASSERT_NE(fromBuffer, 0u);
    EXPECT_EQ(LG_PIXKIT(Pixkit_GetHeight)(fromBuffer), 4u);
    // A PNG signature takes 8 bytes, so 10 bytes end inside the header of the first chunk.
    EXPECT_EQ(LG_PIXKIT(Pixkit_CreateFromBuffer)(bytes, 10, 0), 0u); // truncated
    EXPECT_EQ(LG_PIXKIT(Pixkit_CreateFromFile)("/nonexistent.png", 4), 0u);
    EXPECT_EQ(LG_PIXKIT(Pixkit_CreateFromFile)(nullptr, 4), 0u);

    const std::uint32_t copy = LG_PIXKIT(Pixkit_CreateFromImage)(fromFile);
    ASSERT_NE(copy, 0u);
    // 6 × 4 becomes 12 × 8, and the quarter turn swaps the sides to 8 × 12, hence the width of 8
    // below.
    LG_PIXKIT(Pixkit_Resample)(copy, 12, 8, 1);
    LG_PIXKIT(Pixkit_RotateRight)(copy);
    EXPECT_EQ(LG_PIXKIT(Pixkit_GetWidth)(copy), 8u);
    EXPECT_EQ(LG_PIXKIT(Pixkit_GetWidth)(fromFile), 6u); // the source is untouched
    LG_PIXKIT(Pixkit_Crop)(copy, 0, 0, 4, 4);
    EXPECT_EQ(LG_PIXKIT(Pixkit_GetHeight)(copy), 4u);
    EXPECT_EQ(LG_PIXKIT(Pixkit_GetBpp)(copy), 24);
    // A 40-byte bitmap header and 4 rows of 4 pixels at 3 bytes: 12 bytes a row, already a
    // multiple of 4, so no padding is added.
    EXPECT_EQ(LG_PIXKIT(Pixkit_GetSize)(copy), 40 + 4 * 12);

    const QString saved = dir.File(u"out.gif"_s);
    EXPECT_EQ(LG_PIXKIT(Pixkit_Save)(copy, QFile::encodeName(saved).constData(), 2), 1);
    EXPECT_TRUE(QImage(saved).size() == QSize(4, 4));
    EXPECT_EQ(
        LG_PIXKIT(Pixkit_Save)(copy, QFile::encodeName(dir.File(u"no/such.gif"_s)).constData(), 2),
        0);

    for (const std::uint32_t i : {fromFile, fromBuffer, copy})
        EXPECT_EQ(LG_PIXKIT(Pixkit_Destroy)(i), 1);
    EXPECT_EQ(LG_PIXKIT(Pixkit_Destroy)(copy), 0);
    EXPECT_EQ(LG_PIXKIT(Pixkit_GetWidth)(copy), 0u); // a destroyed index answers nothing
    // Flip is given a destroyed index and its result isn't looked at: the check is that the call
    // returns.
    LG_PIXKIT(Pixkit_Flip)(copy);
}

TEST_F(Pixkit, EncodeToBufferBothWays)
{
    const std::uint32_t image = LG_PIXKIT(Pixkit_Create)(3, 2, 24, 4);
    ASSERT_NE(image, 0u);
    EXPECT_EQ(LG_PIXKIT(Pixkit_GetType)(image), 4u);
    std::uint8_t* buffer = nullptr;
    std::int32_t size = 0;
    // With buffer null the module allocates the block itself and sets size; the block is then the
    // caller's to release through FreeMemory.
    ASSERT_EQ(LG_PIXKIT(Pixkit_EncodeToBuffer)(image, &buffer, &size, 4), 1);
    ASSERT_NE(buffer, nullptr);
    EXPECT_EQ(QImage::fromData(QByteArray(reinterpret_cast<char*>(buffer), size)).size(),
              QSize(3, 2));

    std::uint8_t small[8];
    // A pointer that isn't null means the caller's own memory, with room as its capacity. Eight
    // bytes hold no more than the PNG signature, so this can't succeed.
    std::uint8_t* mine = small;
    std::int32_t room = sizeof small;
    EXPECT_EQ(LG_PIXKIT(Pixkit_EncodeToBuffer)(image, &mine, &room, 4), 0);
    EXPECT_EQ(room, size); // tells the size needed
    std::vector<std::uint8_t> large(std::size_t(size) + 10);
    mine = large.data();
    room = std::int32_t(large.size());
    EXPECT_EQ(LG_PIXKIT(Pixkit_EncodeToBuffer)(image, &mine, &room, 4), 1);
    // Needs the encoder to give the same bytes for the same image each time; buffer is freed only
    // after this comparison.
    EXPECT_EQ(0, std::memcmp(large.data(), buffer, std::size_t(size)));
    LG_PIXKIT(Pixkit_FreeMemory)(buffer);
    LG_PIXKIT(Pixkit_FreeMemory)(large.data()); // not the module's: left alone

    EXPECT_EQ(LG_PIXKIT(Pixkit_EncodeToBuffer)(image, nullptr, &room, 4), 0);
    EXPECT_EQ(LG_PIXKIT(Pixkit_EncodeToBuffer)(image, &mine, &room, 9), 0);
    LG_PIXKIT(Pixkit_SetJpegQuality)(image, 55);
    EXPECT_EQ(LG_PIXKIT(Pixkit_GetJpegQuality)(image), 55);
    LG_PIXKIT(Pixkit_Destroy)(image);
}

TEST_F(Pixkit, HandlesRoundTrip)
{
    const std::uint32_t context = LG_PIXKIT(Pixkit_ContextBitmap_Create)(nullptr, 5, 3, 24);
    LG_PIXKIT(Pixkit_ContextBitmap_Clear)(context, 0x00FF00);
    const std::uint32_t fromBitmap =
        LG_PIXKIT(Pixkit_CreateFromHBITMAP)(LG_PIXKIT(Pixkit_ContextBitmap_GetHandle)(context));
    ASSERT_NE(fromBitmap, 0u);
    EXPECT_EQ(LG_PIXKIT(Pixkit_GetWidth)(fromBitmap), 5u);

    void* dib = LG_PIXKIT(Pixkit_CopyToHandle)(fromBitmap);
    ASSERT_NE(dib, nullptr);
    const std::uint32_t fromDib = LG_PIXKIT(Pixkit_CreateFromHANDLE)(dib);
    ASSERT_NE(fromDib, 0u);
    EXPECT_EQ(LG_PIXKIT(Pixkit_GetHeight)(fromDib), 3u);
    LG_PIXKIT(Pixkit_FreeMemory)(dib);
    // dib serves only as a key to look up. Allocate nothing through the module between the release
    // and this call: a new block could get the same address and be accepted.
    EXPECT_EQ(LG_PIXKIT(Pixkit_CreateFromHANDLE)(dib), 0u); // freed

    // Unlike the context bitmap's handle, which goes with its index, a made bitmap belongs to the
    // caller until FreeMemory.
    void* made = LG_PIXKIT(Pixkit_MakeBitmap)(fromDib, nullptr);
    ASSERT_NE(made, nullptr);
    const std::uint32_t fromMade = LG_PIXKIT(Pixkit_CreateFromHBITMAP)(made);
    EXPECT_EQ(LG_PIXKIT(Pixkit_GetWidth)(fromMade), 5u);
    LG_PIXKIT(Pixkit_FreeMemory)(made);

    // A valid address of readable memory, so the refusals have to come from the module not knowing
    // the pointer.
    int local = 0;
    EXPECT_EQ(LG_PIXKIT(Pixkit_CreateFromHBITMAP)(&local), 0u); // not a handle of the module
    EXPECT_EQ(LG_PIXKIT(Pixkit_CreateFromHANDLE)(&local), 0u);
    EXPECT_EQ(LG_PIXKIT(Pixkit_CreateFromHICON)(&local), 0u);
    LG_PIXKIT(Pixkit_ContextBitmap_Destroy)(context);
    for (const std::uint32_t i : {fromBitmap, fromDib, fromMade})
        LG_PIXKIT(Pixkit_Destroy)(i);
}

TEST_F(Pixkit, DrawImagesOntoACanvas)
{
    QImage source(2, 2, QImage::Format_RGB32);
    source.fill(qRgb(10, 20, 30));
    const QByteArray png = PngOf(source);
    const std::uint32_t image = LG_PIXKIT(Pixkit_CreateFromBuffer)(
        reinterpret_cast<const std::uint8_t*>(png.constData()), std::uint32_t(png.size()), 4);
    QImage target(8, 8, QImage::Format_RGB32);
    target.fill(Qt::white);
    {
        Canvas canvas(target);
        // The 2 × 2 image at (1, 1) covers pixels 1 and 2, so (3, 3) stays white; Draw2 stretches
        // it to 4 × 4 at (4, 4), making (7, 7) its last pixel.
        LG_PIXKIT(Pixkit_Draw)(image, &canvas, 1, 1);
        LG_PIXKIT(Pixkit_Draw2)(image, &canvas, 4, 4, 4, 4, 1);
        LG_PIXKIT(Pixkit_Draw)(image, nullptr, 1, 1);
    }
    EXPECT_EQ(target.pixel(2, 2), qRgb(10, 20, 30));
    EXPECT_EQ(target.pixel(3, 3), qRgb(255, 255, 255));
    EXPECT_EQ(target.pixel(7, 7), qRgb(10, 20, 30));
    LG_PIXKIT(Pixkit_Destroy)(image);
}

TEST_F(Pixkit, ColourHelpers)
{
    const tagRGBQUAD c{100, 50, 200, 7}; // blue, green, red, reserved
    const tagRGBQUAD dark = LG_PIXKIT(Pixkit_DarkenColor)(c, 50);
    EXPECT_EQ(dark.rgbBlue, 50);
    EXPECT_EQ(dark.rgbGreen, 25);
    EXPECT_EQ(dark.rgbRed, 100);
    EXPECT_EQ(dark.rgbReserved, 0);
    // Taken as 100 %: unlimited, red would come to 200 - 500 = -300.
    const tagRGBQUAD black = LG_PIXKIT(Pixkit_DarkenColor)(c, 250); // beyond 100 %
    EXPECT_EQ(black.rgbRed, 0);
    const tagRGBQUAD light = LG_PIXKIT(Pixkit_LightenColor)(c, 100);
    EXPECT_EQ(light.rgbBlue, 255);
    EXPECT_EQ(light.rgbGreen, 255);
    const tagRGBQUAD same = LG_PIXKIT(Pixkit_LightenColor)(c, 0);
    EXPECT_EQ(same.rgbRed, 200);
    const tagRGBQUAD gray = LG_PIXKIT(Pixkit_GrayColor)(c);
    EXPECT_EQ(gray.rgbRed, gray.rgbGreen);
    // The sum is 101050, giving 101; the 500 rounds to nearest, as 100.55 would otherwise be cut
    // to 100.
    EXPECT_EQ(gray.rgbRed, (200 * 299 + 50 * 587 + 100 * 114 + 500) / 1000);
    // Dimming by 100 % ends at the gray of GrayColor.
    const tagRGBQUAD dim = LG_PIXKIT(Pixkit_DimColor)(c, 100);
    EXPECT_EQ(dim.rgbRed, gray.rgbRed);
}

} // namespace
