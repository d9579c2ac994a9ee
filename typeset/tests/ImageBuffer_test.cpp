#include "ImageBuffer.h"

#include "TempDir.h"

#include <QImage>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QByteArray SaveImage(const TempDir& dir, const QString& name, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::red);
    const QString path = dir.File(name);
    EXPECT_TRUE(image.save(path));
    return path.toUtf8();
}

} // namespace

TEST(ImageBuffer, HitsIgnoreLetterCaseAndCountReferences)
{
    TempDir dir;
    const QByteArray path = SaveImage(dir, u"Logo.png"_s, 40, 20);
    CImageBuffer cache;
    cache.SetMemoryLimit(1 << 20);
    KitImage* first = cache.AcquireImage(path, 10, 5, 0, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Image().size(), QSize(10, 5));
    QByteArray other = path;
    other.replace("Logo", "LOGO"); // no such file: a hit never reads it
    EXPECT_EQ(cache.AcquireImage(other, 10, 5, 0, 0), first);
    EXPECT_EQ(cache.GetNamedItem(0)->RefCount, 2);
    EXPECT_NE(cache.AcquireImage(path, 10, 5, 1, 0), first); // another mode is another entry
    EXPECT_EQ(cache.GetNamedItemCount(), 2);
}

TEST(ImageBuffer, ComputesTheMissingDimension)
{
    TempDir dir;
    const QByteArray path = SaveImage(dir, u"wide.png"_s, 400, 200);
    CImageBuffer cache;
    cache.SetMemoryLimit(10 << 20);
    KitImage* image = cache.AcquireImage(path, 0, 100, 0, 0);
    ASSERT_NE(image, nullptr);
    const auto entry = cache.GetNamedItemCopy(0);
    EXPECT_EQ(entry.Width, 200);
    EXPECT_EQ(entry.Height, 100);
    EXPECT_EQ(entry.SourceWidth, 400);
    EXPECT_EQ(entry.SourceHeight, 200);
    // The request with a dimension left open does not match the stored size: loaded again.
    EXPECT_NE(cache.AcquireImage(path, 0, 100, 0, 0), image);
    EXPECT_EQ(cache.GetNamedItemCount(), 2);
}

TEST(ImageBuffer, RefusesWhatItCannotHave)
{
    TempDir dir;
    const QByteArray path = SaveImage(dir, u"a.png"_s, 40, 20);
    CImageBuffer cache;
    cache.SetMemoryLimit(1 << 20);
    EXPECT_EQ(cache.AcquireImage(path, -1, 0, 0, 0), nullptr);
    EXPECT_EQ(cache.AcquireImage(QByteArray(), 10, 10, 0, 0), nullptr);
    EXPECT_EQ(cache.AcquireImage(dir.Write(u"junk.png"_s, "not an image").toUtf8(), 10, 10, 0, 0),
              nullptr);
    EXPECT_EQ(cache.AcquireImage(dir.File(u"missing.png"_s).toUtf8(), 10, 10, 0, 0), nullptr);
    CImageBuffer unlimited; // limit 0 admits nothing loaded
    EXPECT_EQ(unlimited.AcquireImage(path, 10, 10, 0, 0), nullptr);
    KitImage own(QImage(4, 4, QImage::Format_RGB32));
    EXPECT_TRUE(unlimited.AddImage(&own));
    CImageBuffer small;
    small.SetMemoryLimit(100);
    EXPECT_EQ(small.GetFreeMemory(), 100u);
    EXPECT_EQ(small.AcquireImage(path, 40, 20, 0, 0), nullptr); // larger than the limit
    EXPECT_TRUE(small.AddImage(&own));                          // 40 + 4 rows of 12 bytes = 88
    EXPECT_EQ(small.GetUsedMemory(), 88u);
    EXPECT_FALSE(small.AddImage(&own));
    small.SetMemoryLimit(50);
    EXPECT_EQ(small.GetFreeMemory(), 0u);
}

TEST(ImageBuffer, ReleaseFollowsTheFreeOnReleaseSwitch)
{
    TempDir dir;
    const QByteArray path = SaveImage(dir, u"a.png"_s, 8, 8);
    CImageBuffer shared;
    shared.SetMemoryLimit(1 << 20);
    shared.SetFreeOnRelease(false);
    KitImage* image = shared.AcquireImage(path, 8, 8, 0, 0);
    ASSERT_NE(image, nullptr);
    EXPECT_TRUE(shared.ReleaseImage(image));
    EXPECT_TRUE(shared.ReleaseImage(image));
    EXPECT_EQ(shared.GetNamedItem(0)->RefCount, 0);
    KitImage stranger;
    EXPECT_FALSE(shared.ReleaseImage(&stranger));

    CImageBuffer own;
    own.SetMemoryLimit(1 << 20);
    KitImage unnamed(QImage(2, 2, QImage::Format_RGB32));
    ASSERT_TRUE(own.AddImage(&unnamed));
    ASSERT_NE(own.AcquireImage(path, 8, 8, 0, 0), nullptr);
    ASSERT_NE(own.AcquireImage(path, 4, 4, 0, 0), nullptr);
    EXPECT_EQ(own.GetNamedItem(1)->Width, 4); // the unnamed entry is skipped
    EXPECT_EQ(own.GetNamedItem(2), nullptr);
    EXPECT_TRUE(own.ReleaseImage(&unnamed)); // removed, the image stays the caller's
    EXPECT_TRUE(unnamed.IsValid());
    KitImage* last = own.GetNamedItem(0)->Image;
    EXPECT_TRUE(own.ReleaseImage(last)); // the only reference: entry and image go
    EXPECT_EQ(own.GetNamedItemCount(), 1);
}
