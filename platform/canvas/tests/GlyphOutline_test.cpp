/*
 * Loads glyph outlines and checks their shape, scale and failure cases. Bounds reduces an outline
 * to one rectangle, and the tests compare that rectangle with the size asked for. The figures hold
 * for the fonts named in the tests.
 */
#include "GlyphOutline.h"

#include <gtest/gtest.h>

#include <QRectF>

using namespace Qt::StringLiterals;

namespace {

// Control points of curves count too, so the box may be larger than the drawn shape.
QRectF Bounds(const GlyphOutline& outline)
{
    QRectF bounds;
    // QRectF's union skips a rectangle of zero width and height, so a bare point would be lost;
    // the 0.001 makes it count.
    auto add = [&](QPointF p) { bounds |= QRectF(p, QSizeF(0.001, 0.001)); };
    for (const auto& contour : outline) {
        add(contour.Start);
        for (const auto& curve : contour.Curves)
            for (const QPointF p : curve.Points)
                add(p);
    }
    return bounds;
}

TEST(GlyphOutline, LetterHasContoursInPixelsWithYUp)
{
    const auto outline = LoadGlyphOutline({u"Arial"_s, 1000}, U'O');
    ASSERT_TRUE(outline);
    EXPECT_EQ(outline->size(), 2u); // outer and inner ring
    bool hasSpline = false;
    for (const auto& contour : *outline)
        for (const auto& curve : contour.Curves) {
            EXPECT_FALSE(curve.Points.empty());
            hasSpline |= curve.Type == OutlineCurve::Kind::QSpline;
        }
    EXPECT_TRUE(hasSpline);
    // top() is the smallest y. With y pointing up that is the lowest point, slightly below the
    // baseline for a round letter, and bottom() is the highest.
    const QRectF b = Bounds(*outline);
    // A capital stands on the baseline and rises about 0.7 of the character height.
    EXPECT_NEAR(b.top(), -15, 20);
    EXPECT_GT(b.bottom(), 650);
    EXPECT_LT(b.bottom(), 800);
}

TEST(GlyphOutline, StraightLetterHasOnlyLines)
{
    const auto outline = LoadGlyphOutline({u"Arial"_s, 100}, U'H');
    ASSERT_TRUE(outline);
    ASSERT_EQ(outline->size(), 1u);
    for (const auto& curve : outline->front().Curves)
        EXPECT_EQ(curve.Type, OutlineCurve::Kind::Line);
}

TEST(GlyphOutline, SizeScalesAndBoldWidens)
{
    const auto small = LoadGlyphOutline({u"Times New Roman"_s, 100}, U'x');
    const auto large = LoadGlyphOutline({u"Times New Roman"_s, 200}, U'x');
    const auto bold = LoadGlyphOutline({u"Times New Roman"_s, 100, 700}, U'x');
    ASSERT_TRUE(small && large && bold);
    EXPECT_NEAR(Bounds(*large).width(), 2 * Bounds(*small).width(), 1.0);
    EXPECT_NE(Bounds(*bold).width(), Bounds(*small).width());
}

TEST(GlyphOutline, PolishLetterAndMissingOnes)
{
    EXPECT_TRUE(LoadGlyphOutline({u"Tahoma"_s, 64}, U'ż'));
    EXPECT_FALSE(LoadGlyphOutline({u"Arial"_s, 64}, U' '));     // empty outline
    EXPECT_FALSE(LoadGlyphOutline({u"Arial"_s, 64}, 0x10FFFF)); // no glyph
}

} // namespace
