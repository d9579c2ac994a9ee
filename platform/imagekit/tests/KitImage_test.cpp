/*
 * Checks KitImage from the outside: images are built in memory, changed, saved or encoded, and
 * then compared by size, type and single pixels. Files written to a temporary folder are read back
 * by the kit and, for the saving tests, also by Python's PIL, so that a mistake shared by the
 * kit's writer and reader still shows. Those tests need the interpreter named by LG_PYTHON with
 * PIL installed. Most of the others start from Sample, whose one coloured corner shows where an
 * operation moved the pixels.
 */
#include "Canvas.h"
#include "KitImage.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QProcess>

using namespace Qt::StringLiterals;

namespace {

// What Python's PIL reads from a file: "FORMAT WxH r,g,b of (0,0) transparency-or-none".
QString PilDescribe(const QString& path)
{
    QProcess python;
    python.start(QString::fromLatin1(LG_PYTHON),
                 {u"-c"_s,
                  u"import sys\n"
                  "from PIL import Image\n"
                  "im = Image.open(sys.argv[1])\n"
                  "fmt = im.format\n"
                  "t = im.info.get('transparency')\n"
                  "p = im.convert('RGB').getpixel((0, 0))\n"
                  "print(fmt, '%dx%d' % im.size, '%d,%d,%d' % p, 'none' if t is None else 't')\n"_s,
                  path});
    // Waits up to a minute. Without a working interpreter the text lacks the expected fields, and
    // the caller's checks fail on it.
    python.waitForFinished(60000);
    // Error output is joined on, so a Python traceback turns up in the message of the failing
    // check.
    return QString::fromUtf8(python.readAllStandardOutput()).trimmed() +
           QString::fromUtf8(python.readAllStandardError()).trimmed();
}

// White but for (0, 0). Red differs from blue there, so swapped channels show as well as a moved
// corner.
QImage Sample(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(qRgb(255, 255, 255));
    image.setPixel(0, 0, qRgb(200, 10, 10));
    return image;
}

TEST(KitImage, SavesEveryFormatByCodeAsPilReadsIt)
{
    struct Case
    {
        int Format;
        QString PilName;
        // False for JPEG, whose lossy coding may shift the colour of a single pixel.
        bool ExactColour;
    };
    TempDir dir;
    KitImage image(Sample(30, 20));
    for (const Case& k :
         {Case{ImageFormat::kPng, u"PNG"_s, true}, Case{ImageFormat::kGif, u"GIF"_s, true},
          Case{ImageFormat::kJpeg, u"JPEG"_s, false}, Case{ImageFormat::kTiff, u"TIFF"_s, true},
          Case{ImageFormat::kBmp, u"BMP"_s, true}}) {
        SCOPED_TRACE(k.PilName.toStdString());
        // The extension says nothing about the format, and the code in the name gives each case a
        // file of its own.
        const QString path = dir.File(u"out-%1.img"_s.arg(k.Format));
        ASSERT_TRUE(image.Save(path, k.Format)) << image.LastError().toStdString();
        const QStringList pil = PilDescribe(path).split(u' ');
        // Guards the indexing below: an error text or an empty answer may split into fewer parts.
        ASSERT_GE(pil.size(), 3) << pil.join(u' ').toStdString();
        EXPECT_EQ(pil[0], k.PilName);
        EXPECT_EQ(pil[1], u"30x20"_s);
        if (k.ExactColour) {
            EXPECT_EQ(pil[2], u"200,10,10"_s);
        }
        // And the kit reads its own file back, detecting the format from the content.
        KitImage back;
        // Load's default hint is JPEG, so for the other four formats the reader has to go by the
        // content.
        ASSERT_TRUE(back.Load(path));
        EXPECT_EQ(back.Type(), k.Format);
        EXPECT_EQ(back.Width(), 30);
    }
}

// Covers two limits of GIF: transparency has to survive as a transparent palette entry, and an
// image of more than 256 colours has to be reduced to a palette.
TEST(KitImage, GifKeepsTransparencyAndQuantisesManyColours)
{
    TempDir dir;
    QImage clear(4, 4, QImage::Format_ARGB32);
    clear.fill(Qt::transparent);
    clear.setPixel(1, 1, qRgba(0, 0, 255, 255));
    ASSERT_TRUE(KitImage(clear).Save(dir.File(u"t.gif"_s), ImageFormat::kGif));
    // The space before the t makes it the whole last field of PilDescribe's answer.
    EXPECT_TRUE(PilDescribe(dir.File(u"t.gif"_s)).endsWith(u" t"_s));

    QImage rainbow(64, 64, QImage::Format_RGB32);
    // Each pixel has a colour of its own, 4096 in all, since x * 4 and y * 4 together differ
    // everywhere; the largest channel value is 252, so none wraps.
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            rainbow.setPixel(x, y, qRgb(x * 4, y * 4, (x + y) * 2));
    ASSERT_TRUE(KitImage(rainbow).Save(dir.File(u"r.gif"_s), ImageFormat::kGif));
    EXPECT_TRUE(PilDescribe(dir.File(u"r.gif"_s)).startsWith(u"GIF 64x64"_s));
}

TEST(KitImage, UnknownFormatOrUnwritablePathFails)
{
    TempDir dir;
    KitImage image(Sample(3, 3));
    // 7 is none of the codes Encode knows, so no bytes are made; the next save has its bytes but
    // no folder to put them in.
    EXPECT_FALSE(image.Save(dir.File(u"x.tga"_s), 7));
    EXPECT_FALSE(image.Save(dir.File(u"missing/x.png"_s), ImageFormat::kPng));
    EXPECT_FALSE(image.LastError().isEmpty());
    EXPECT_FALSE(KitImage().Encode(ImageFormat::kPng));
}

// Both the file's extension and the hint claim JPEG while the bytes are PNG. Type() must name the
// format that decoded, and PNG being lossless allows an exact pixel check.
TEST(KitImage, LoadDetectsTheContentWhateverTheHint)
{
    TempDir dir;
    const QByteArray png = *KitImage(Sample(5, 4)).Encode(ImageFormat::kPng);
    const QString path = dir.Write(u"really-png.jpg"_s, png);
    KitImage image;
    ASSERT_TRUE(image.Load(path, ImageFormat::kJpeg));
    EXPECT_EQ(image.Type(), ImageFormat::kPng);
    EXPECT_EQ(image.Image().pixel(0, 0), qRgb(200, 10, 10));
}

TEST(KitImage, BadInputFailsAndKeepsTheImage)
{
    KitImage image(Sample(5, 4));
    // Each failed load runs on the same image, so the width checked after the last one shows that
    // none of them replaced it.
    EXPECT_FALSE(image.Load(u"/nonexistent/file.png"_s));
    EXPECT_FALSE(image.LoadFromMemory(QByteArray()));
    EXPECT_FALSE(image.LoadFromMemory("not an image at all"));
    // An MNG signature followed by zeros: its reader answers success with an empty image.
    EXPECT_FALSE(image.LoadFromMemory(QByteArray::fromBase64("ik1ORw0KGgoAAAAAAAAAAAAAAAAAAAA=")));
    EXPECT_EQ(image.Width(), 5);
    // Every truncation of a valid file is read without crashing.
    const QByteArray gif = *KitImage(Sample(9, 7)).Encode(ImageFormat::kGif);
    // Runs from no bytes at all to one byte short of the file. A cut file may load or fail; if it
    // loads, it may not be wider than the 9 pixels encoded.
    for (qsizetype n = 0; n < gif.size(); ++n) {
        KitImage cut;
        if (cut.LoadFromMemory(gif.left(n), ImageFormat::kGif)) {
            EXPECT_LE(cut.Width(), 9);
        }
    }
}

TEST(KitImage, SizeCountsHeaderPaletteAndPaddedRows)
{
    EXPECT_EQ(KitImage(Sample(3, 2)).Size(), 40u + 2 * 12); // 24 bpp rows of 9 bytes pad to 12
    QImage gray(5, 1, QImage::Format_Grayscale8);
    // An 8-bit image adds a palette of 256 entries of 4 bytes, 1024 in all, and its row of 5 bytes
    // pads to 8. The pixels are left unset because only the layout counts.
    EXPECT_EQ(KitImage(gray).Size(), 40u + 1024 + 8);
    // An empty image has no header either, so the size is 0 and not 40.
    EXPECT_EQ(KitImage().Size(), 0u);
}

TEST(KitImage, ResampleOnlyWhenTheSizeChangesAndIsPositive)
{
    KitImage image(Sample(4, 2));
    image.Resample(4, 2, ResampleMode::Bicubic);
    EXPECT_EQ(image.Image().format(), QImage::Format_RGB32); // untouched
    // A zero width, a zero height and a negative width: one bad dimension is enough to leave the
    // image alone.
    for (const auto& [w, h] : {std::pair{0, 5}, {5, 0}, {-3, 4}}) {
        image.Resample(w, h, ResampleMode::Nearest);
        EXPECT_EQ(image.Width(), 4);
    }
    image.Resample(8, 6, ResampleMode::Nearest);
    EXPECT_EQ(image.Width(), 8);
    EXPECT_EQ(image.Height(), 6);
    // The red pixel now covers columns 0 to 1 and rows 0 to 2, and this is its far corner: 1.5 * 4
    // / 8 = 0.75 and 2.5 * 2 / 6 = 0.83 both cut to 0.
    EXPECT_EQ(image.Image().pixel(1, 2), qRgb(200, 10, 10));
}

TEST(KitImage, RotateGrowsTheCanvas)
{
    KitImage image(Sample(4, 2));
    image.RotateRight();
    EXPECT_EQ(image.Image().size(), QSize(2, 4));
    EXPECT_EQ(image.Image().pixel(1, 0), qRgb(200, 10, 10)); // top-left went to top-right

    KitImage square(Sample(10, 10));
    square.Rotate(45);
    EXPECT_EQ(square.Width(), 15); // 10 * sqrt(2), rounded up
    EXPECT_EQ(square.Height(), 15);
    EXPECT_EQ(qAlpha(square.Image().pixel(0, 0)), 0);   // a new corner
    EXPECT_EQ(qAlpha(square.Image().pixel(7, 7)), 255); // the middle
    // A full turn is a multiple of 90 degrees, so it takes the exact way and adds no further
    // border.
    square.Rotate(360);
    EXPECT_EQ(square.Width(), 15);
}

TEST(KitImage, FlipMirrorCropGray)
{
    KitImage image(Sample(4, 3));
    image.Mirror();
    EXPECT_EQ(image.Image().pixel(3, 0), qRgb(200, 10, 10));
    image.Flip();
    EXPECT_EQ(image.Image().pixel(3, 2), qRgb(200, 10, 10));
    // Right and bottom are cut to the 4 x 3 image, leaving columns 2 to 3 and rows 1 to 2; the red
    // pixel moves from (3, 2) to (1, 1).
    image.Crop(2, 1, 10, 10);
    EXPECT_EQ(image.Image().size(), QSize(2, 2));
    EXPECT_EQ(image.Image().pixel(1, 1), qRgb(200, 10, 10));
    image.Crop(5, 5, 5, 5); // empty: unchanged
    EXPECT_EQ(image.Width(), 2);
    image.GrayScale();
    EXPECT_EQ(image.Bpp(), 8);
    EXPECT_EQ(qRed(image.Image().pixel(1, 1)), qGreen(image.Image().pixel(1, 1)));
}

TEST(KitImage, DrawWithAndWithoutTheTransparentColour)
{
    QImage target(6, 2, QImage::Format_RGB32);
    // Black occurs nowhere in the sample, so a pixel left undrawn can be told from a drawn one.
    target.fill(Qt::black);
    KitImage image(Sample(2, 1)); // (200,10,10) then white
    {
        // The inner block ends the canvas before the checks read the target's pixels.
        Canvas canvas(target);
        image.Draw(canvas, {0, 0});
        image.Draw(canvas, {0, 1}, QColor(Qt::white));
        // Without smoothing the stretched pixels keep their exact colours, which the checks at
        // columns 3 and 5 rely on.
        image.Draw(canvas, GdiRect{2, 0, 6, 1}, false);
    }
    EXPECT_EQ(target.pixel(1, 0), qRgb(255, 255, 255));
    EXPECT_EQ(target.pixel(0, 1), qRgb(200, 10, 10));
    EXPECT_EQ(target.pixel(1, 1), qRgb(0, 0, 0)); // white left out
    EXPECT_EQ(target.pixel(3, 0), qRgb(200, 10, 10));
    EXPECT_EQ(target.pixel(5, 0), qRgb(255, 255, 255));
}

} // namespace
