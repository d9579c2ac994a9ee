/*
 * Checks which faces fonts resolve to and how the canvas measures, aligns, clips and colours text.
 * Expectations are bounds on the inked area or relations between measured widths, since exact
 * glyph pixels depend on the rasteriser. The face mapping needs the Liberation and DejaVu fonts
 * installed. The drawing tests read and wipe the image while the canvas is alive, so output has to
 * reach the pixels at once.
 */
#include "Canvas.h"
#include "FontResolver.h"
#include "Pixels.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QImage>

using namespace Qt::StringLiterals;

namespace {

TEST(CanvasFonts, WindowsFacesMapToMetricCompatibleFaces)
{
    struct Case
    {
        QString Face;
        QString Family;
    };
    for (const Case& k :
         {Case{u"Arial"_s, u"Liberation Sans"_s}, Case{u"Times New Roman"_s, u"Liberation Serif"_s},
          Case{u"Courier New"_s, u"Liberation Mono"_s}, Case{u"Tahoma"_s, u"DejaVu Sans"_s}}) {
        SCOPED_TRACE(k.Face.toStdString());
        const auto resolved = ResolveFont(k.Face, 400, false);
        ASSERT_TRUE(resolved);
        EXPECT_EQ(resolved->Family, k.Family);
        EXPECT_FALSE(resolved->SyntheticBold);
        // Qt picks its font separately from ResolveFont. Both must land on the same family, or
        // outlines loaded through ResolveFont would not match drawn text.
        EXPECT_EQ(QFontInfo(MakeQFont({k.Face, 20})).family(), k.Family);
    }
    const auto bold = ResolveFont(u"Arial"_s, 700, true);
    ASSERT_TRUE(bold);
    // A real bold italic file exists, so neither style may be synthesised on top of it.
    EXPECT_TRUE(bold->File.contains("BoldItalic"));
    EXPECT_FALSE(bold->SyntheticBold);
    EXPECT_FALSE(bold->SyntheticItalic);
}

TEST(CanvasFonts, MakeQFontHasPixelHeightAndNoKerning)
{
    // The fields go in order: face, height, weight, italic, underline. The negative height must
    // come out as 30.
    const QFont font = MakeQFont({u"Arial"_s, -30, 700, true, true});
    EXPECT_EQ(font.pixelSize(), 30);
    EXPECT_FALSE(font.kerning());
    EXPECT_TRUE(font.bold());
    EXPECT_TRUE(font.italic());
    EXPECT_TRUE(font.underline());
    EXPECT_EQ(MakeQFont({u"Arial"_s, 0}).pixelSize(), 16);
}

class CanvasText : public testing::Test
{
protected:
    QImage FImage{200, 60, QImage::Format_RGB32};
    void SetUp() override { FImage.fill(Qt::white); }
};

TEST_F(CanvasText, ExtentsUseTheSelectedFontWithoutKerning)
{
    Canvas c(FImage);
    // Selecting returns the font that was active, here the initial Arial.
    const FontSpec previous = c.SelectFont({u"Arial"_s, 40});
    EXPECT_EQ(previous.Face, u"Arial"_s);
    const QSize sample = c.TextExtent(u"XYZxyz"_s);
    EXPECT_EQ(sample.height(), c.Metrics().Height);
    // A 40-pixel character height gives a line a little higher (internal leading).
    EXPECT_GE(sample.height(), 40);
    EXPECT_LE(sample.height(), 48);
    // "AV" is a classic kerning pair: with kerning on it would be narrower than its two letters
    // measured apart.
    EXPECT_EQ(c.TextExtent(u"AV"_s).width(),
              c.TextExtent(u"A"_s).width() + c.TextExtent(u"V"_s).width());
    EXPECT_EQ(c.TextExtent(QString()).width(), 0);
    EXPECT_GT(c.TextExtent(u"Zażółć"_s).width(), c.TextExtent(u"Za"_s).width());
    c.SelectFont({u"Arial"_s, 20});
    EXPECT_LT(c.TextExtent(u"XYZxyz"_s).width(), sample.width());
}

TEST_F(CanvasText, AlignmentPlacesTheTextInTheRectangle)
{
    struct Case
    {
        unsigned Format;
        int ExpectLeftNear;
    };
    Canvas probe(FImage);
    probe.SelectFont({u"Courier New"_s, 20});
    const int width = probe.TextExtent(u"MMM"_s).width();
    const int rectLeft = 20;
    const int rectRight = 180;
    for (const Case& k : {Case{TextFormat::kLeft, rectLeft},
                          Case{TextFormat::kCenter, rectLeft + (rectRight - rectLeft - width) / 2},
                          Case{TextFormat::kRight, rectRight - width}}) {
        SCOPED_TRACE(k.Format);
        FImage.fill(Qt::white);
        probe.DrawText({rectLeft, 5, rectRight, 55}, u"MMM"_s, k.Format | TextFormat::kNoPrefix);
        const QRect inked = Inked(FImage);
        ASSERT_FALSE(inked.isEmpty());
        // The measured width includes the blank margins beside the letters, so the ink may sit up
        // to 3 pixels off.
        EXPECT_NEAR(inked.left(), k.ExpectLeftNear, 3);
        EXPECT_NEAR(inked.right(), k.ExpectLeftNear + width, 3);
    }
}

TEST_F(CanvasText, VerticalAlignmentOnlyForSingleLine)
{
    Canvas c(FImage);
    c.SelectFont({u"Arial"_s, 12});
    // Without kSingleLine the bottom flag is ignored and the text stays at the top.
    c.DrawText({0, 0, 200, 60}, u"Top"_s, TextFormat::kBottom);
    EXPECT_LT(Inked(FImage).bottom(), 20);
    FImage.fill(Qt::white);
    c.DrawText({0, 0, 200, 60}, u"Bottom"_s, TextFormat::kBottom | TextFormat::kSingleLine);
    EXPECT_GT(Inked(FImage).top(), 40);
}

TEST_F(CanvasText, TextIsClippedUnlessNoClip)
{
    Canvas c(FImage);
    c.SelectFont({u"Arial"_s, 30});
    c.DrawText({10, 10, 30, 50}, u"WWWWWW"_s, 0);
    // Right 30 is excluded, so column 29 is the last that may hold ink.
    EXPECT_LE(Inked(FImage).right(), 29);
    FImage.fill(Qt::white);
    c.DrawText({10, 10, 30, 50}, u"WWWWWW"_s, TextFormat::kNoClip);
    EXPECT_GT(Inked(FImage).right(), 60);
}

TEST_F(CanvasText, AmpersandIsDrawnNotTakenAsMnemonic)
{
    Canvas c(FImage);
    c.SelectFont({u"Arial"_s, 30});
    c.DrawText({0, 0, 200, 60}, u"&&"_s, 0);
    const int both = Inked(FImage).width();
    FImage.fill(Qt::white);
    c.DrawText({0, 0, 200, 60}, u"&"_s, 0);
    // If "&&" were read as an escaped mnemonic, it would draw one ampersand and both widths would
    // be equal. Half as much again separates one glyph from two.
    EXPECT_GT(both, Inked(FImage).width() * 3 / 2);
}

TEST_F(CanvasText, CalcRectDrawsNothingAndTextColourIsUsed)
{
    Canvas c(FImage);
    c.SelectFont({u"Arial"_s, 30});
    // Returns the line height; this must run before any drawing, as the next check expects a blank
    // image.
    EXPECT_EQ(c.DrawText({0, 0, 200, 60}, u"X"_s, TextFormat::kCalcRect), c.Metrics().Height);
    EXPECT_TRUE(Inked(FImage).isEmpty());
    EXPECT_EQ(c.SetTextColor(Qt::red), QColor(Qt::black));
    c.DrawText({0, 0, 200, 60}, u"I"_s, 0);
    const QRect inked = Inked(FImage);
    ASSERT_FALSE(inked.isEmpty());
    // The middle of an "I" is its solid stem, away from blended edges, so the colour is exact.
    EXPECT_EQ(FImage.pixel(inked.center()), qRgb(255, 0, 0));
}

} // namespace
