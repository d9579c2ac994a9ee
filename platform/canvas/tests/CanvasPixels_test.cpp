// Pixel tests pinning the device-context edge rules on an image.
#include "Canvas.h"
#include "Pixels.h"

#include <gtest/gtest.h>

#include <QImage>

#include <vector>

namespace {

// The image as rows of '#' (not white) and '.' (white), for readable expectations.
std::vector<std::string> Rows(const QImage& image)
{
    // Every colour but pure white shows as '#', blended pixels included, so tests that care about
    // the colour read the pixel as well.
    std::vector<std::string> rows;
    for (int y = 0; y < image.height(); ++y) {
        std::string row;
        for (int x = 0; x < image.width(); ++x)
            row += image.pixel(x, y) == qRgb(255, 255, 255) ? '.' : '#';
        rows.push_back(row);
    }
    return rows;
}

// Gives each test a white image of 8 by 6 pixels, small enough to spell out as six strings of
// eight characters. The tests draw in an inner block, so the canvas is gone before the pixels are
// compared.
class CanvasPixels : public testing::Test
{
protected:
    QImage FImage{8, 6, QImage::Format_RGB32};
    void SetUp() override { FImage.fill(Qt::white); }
};

TEST_F(CanvasPixels, FillRectCoversLeftTopButNotRightBottom)
{
    {
        Canvas c(FImage);
        // Right 4 and bottom 3 are left out, which leaves columns 1 to 3 of rows 1 and 2.
        c.FillRect({1, 1, 4, 3}, Qt::red);
        // Inclusive adds one to right and bottom, giving {6, 4, 7, 5}: the single pixel (6, 4).
        c.FillRect(GdiRect::Inclusive(6, 4, 6, 4), Qt::red);
        c.FillRect({5, 0, 5, 6}, Qt::red); // empty: nothing
    }
    EXPECT_EQ(Rows(FImage), (std::vector<std::string>{"........", ".###....", ".###....",
                                                      "........", "......#.", "........"}));
    EXPECT_EQ(FImage.pixel(1, 1), qRgb(255, 0, 0));
}

TEST_F(CanvasPixels, LineToLeavesOutTheEndPixel)
{
    {
        Canvas c(FImage);
        c.MoveTo({0, 0});
        // Draws x 0 to 3, yet the current position moves on to the undrawn end, x 4, from which a
        // next line would start.
        c.LineTo({4, 0});
        EXPECT_EQ(c.CurrentPosition(), QPoint(4, 0));
        c.MoveTo({7, 5});
        // The end is left out whatever the direction: going up, rows 5, 4 and 3 are drawn and row
        // 2 is not.
        c.LineTo({7, 2});
        c.MoveTo({0, 2});
        // A diagonal covers (0, 2), (1, 3) and (2, 4) and leaves out (3, 5).
        c.LineTo({3, 5});
        c.MoveTo({5, 5});
        c.LineTo({5, 5}); // zero length: nothing
    }
    EXPECT_EQ(Rows(FImage), (std::vector<std::string>{"####....", "........", "#.......",
                                                      ".#.....#", "..#....#", ".......#"}));
}

// Each segment leaves out its end pixel, but the next one starts there and draws it. The last
// segment's missing end, (1, 1), is the first segment's start, so a closed line has no hole.
TEST_F(CanvasPixels, PolylineOfClosedRectangleDrawsEveryCorner)
{
    {
        Canvas c(FImage);
        const QPoint points[] = {{1, 1}, {5, 1}, {5, 4}, {1, 4}, {1, 1}};
        c.Polyline(points);
    }
    EXPECT_EQ(Rows(FImage), (std::vector<std::string>{"........", ".#####..", ".#...#..",
                                                      ".#...#..", ".#####..", "........"}));
}

TEST_F(CanvasPixels, RectangleOutlinesWithPenAndFillsWithBrush)
{
    {
        Canvas c(FImage);
        c.SelectPen({PenStyle::Solid, 1, Qt::black});
        c.SelectBrush({Qt::blue});
        // The outline lies inside the rectangle: columns 1 to 5 and rows 1 to 4, with right 6 and
        // bottom 5 untouched.
        c.Rectangle({1, 1, 6, 5});
    }
    EXPECT_EQ(Rows(FImage), (std::vector<std::string>{"........", ".#####..", ".#####..",
                                                      ".#####..", ".#####..", "........"}));
    // Pen and brush both show as '#' above, so the border and the inside are told apart by colour.
    EXPECT_EQ(FImage.pixel(1, 1), qRgb(0, 0, 0));
    EXPECT_EQ(FImage.pixel(3, 2), qRgb(0, 0, 255));
}

// No pen is selected, so this also pins the initial pen as a black one. For {0, 0, 4, 4} the last
// outline pixel is (3, 3), and (4, 4) is already outside.
TEST_F(CanvasPixels, HollowRectangleKeepsInside)
{
    {
        Canvas c(FImage);
        c.SelectBrush(BrushSpec::Hollow());
        c.Rectangle({0, 0, 4, 4});
    }
    EXPECT_EQ(FImage.pixel(1, 1), qRgb(255, 255, 255));
    EXPECT_EQ(FImage.pixel(3, 3), qRgb(0, 0, 0));
    EXPECT_EQ(FImage.pixel(4, 4), qRgb(255, 255, 255));
}

TEST(CanvasShapes, EllipseAndFullArcStayInsideTheRectangle)
{
    for (const bool arc : {false, true}) {
        SCOPED_TRACE(arc ? "arc" : "ellipse");
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            Canvas c(image);
            c.SelectBrush({Qt::black});
            // Equal start and end points ask for the whole ellipse, not for an empty arc.
            if (arc)
                c.Arc({5, 5, 35, 25}, {0, 0}, {0, 0});
            else
                c.Ellipse({5, 5, 35, 25});
        }
        // QRect built from two points includes both, so this is right 35 and bottom 25 less one.
        EXPECT_EQ(Inked(image), QRect(QPoint(5, 5), QPoint(34, 24)));
        // An arc draws the outline only, an ellipse fills with the brush.
        EXPECT_EQ(image.pixel(20, 15) == qRgb(0, 0, 0), !arc);
    }
}

// Only pens of width 0 or 1 show their dashes; a wider dashed pen draws solid, as does a style
// code outside the enum, here 9.
TEST(CanvasShapes, DashedPenHasGapsUnlessWide)
{
    struct Case
    {
        PenStyle Style;
        int Width;
        bool Gaps;
    };
    for (const Case& k : {Case{PenStyle::Solid, 1, false}, Case{PenStyle::Dash, 1, true},
                          Case{PenStyle::Dot, 0, true}, Case{PenStyle::DashDot, 1, true},
                          Case{PenStyle::DashDotDot, 1, true}, Case{PenStyle::Dash, 3, false},
                          Case{static_cast<PenStyle>(9), 1, false}}) {
        SCOPED_TRACE(testing::Message() << int(k.Style) << " width " << k.Width);
        QImage image(80, 9, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            Canvas c(image);
            c.SelectPen({k.Style, k.Width, Qt::black});
            c.MoveTo({2, 4});
            c.LineTo({78, 4});
        }
        int white = 0;
        // Stays well inside the line's ends at 2 and 78, so a white pixel can only be a gap in the
        // pattern.
        for (int x = 5; x < 70; ++x)
            white += image.pixel(x, 4) == qRgb(255, 255, 255);
        EXPECT_EQ(white > 0, k.Gaps);
        if (k.Width > 1) {
            EXPECT_EQ(image.pixel(40, 3), qRgb(0, 0, 0)); // wider than one pixel
        }
    }
}

TEST(CanvasShapes, PolyPolygonFillsOverlapWithWindingRule)
{
    QImage image(20, 10, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        Canvas c(image);
        c.SelectPen({PenStyle::Solid, 0, Qt::black});
        c.SelectBrush({Qt::black});
        // Two squares in the same direction: the overlap has winding number 2 and is filled
        // (an even-odd fill would leave it empty).
        const QPoint points[] = {{1, 1}, {11, 1}, {11, 8}, {1, 8},
                                 {6, 2}, {16, 2}, {16, 7}, {6, 7}};
        // Splits the flat point list: the first four points are one square, the next four the
        // other.
        const int counts[] = {4, 4};
        c.PolyPolygon(points, counts);
    }
    // (8, 5) lies in both squares, (14, 5) in the second only and (18, 5) in neither.
    EXPECT_EQ(image.pixel(8, 5), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(14, 5), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(18, 5), qRgb(255, 255, 255));
}

// A count beyond the points left, or a negative one, ends the list: the polygons before it are
// drawn, nothing after it, and nothing is read past the points.
TEST(CanvasShapes, PolyPolygonDrawsOnlyTheCompletePolygons)
{
    // With six points, {3, 4} stops at the 4 because three are left, {3, -1, 3} stops at the -1
    // and never reaches its last 3, and {7} asks for too many at once.
    const struct
    {
        std::vector<int> Counts;
        bool FirstDrawn;
    } cases[] = {
        {{3, 4}, true},
        {{3, -1, 3}, true},
        {{-1, 3, 3}, false},
        {{7}, false},
    };
    // Two triangles side by side; the second has only three points.
    const QPoint points[] = {{1, 1}, {8, 1}, {8, 8}, {11, 1}, {18, 1}, {18, 8}};
    for (const auto& k : cases) {
        SCOPED_TRACE(::testing::PrintToString(k.Counts));
        QImage image(20, 10, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            Canvas c(image);
            c.SelectPen({PenStyle::Solid, 0, Qt::black});
            c.SelectBrush({Qt::black});
            c.PolyPolygon(points, k.Counts);
            // An empty polygon is accepted and must leave no mark.
            c.Polygon({});
        }
        // The first triangle covers the points where x is not below y, up to x 8: (6, 3) is
        // inside, (2, 6) is not.
        EXPECT_EQ(image.pixel(6, 3) == qRgb(0, 0, 0), k.FirstDrawn);
        EXPECT_EQ(image.pixel(2, 6), qRgb(255, 255, 255)); // outside the first triangle
        // The second triangle would start at x 11. None of the cases completes it, so the right
        // half must stay white.
        int drawnOnTheRight = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 10; x < image.width(); ++x)
                drawnOnTheRight += image.pixel(x, y) != qRgb(255, 255, 255);
        EXPECT_EQ(drawnOnTheRight, 0);
    }
}

TEST_F(CanvasPixels, ClipRestrictsDrawingAndRestores)
{
    {
        Canvas c(FImage);
        EXPECT_FALSE(c.Clip());
        // Saves the state "no clip", so restoring it lifts the clip altogether.
        const ClipState saved = c.Clip();
        c.SetClipRect({2, 1, 4, 3});
        c.FillRect({0, 0, 8, 6}, Qt::black);
        c.RestoreClip(saved);
        // This pixel lies outside the earlier clip and shows only if that clip is gone.
        c.FillRect({7, 5, 8, 6}, Qt::black);
    }
    EXPECT_EQ(Rows(FImage), (std::vector<std::string>{"........", "..##....", "..##....",
                                                      "........", "........", ".......#"}));
}

// An empty clip rectangle must not be taken for "no clip": it lets nothing through.
TEST_F(CanvasPixels, EmptyClipRectHidesEverything)
{
    {
        Canvas c(FImage);
        c.SetClipRect({3, 3, 3, 3});
        c.FillRect({0, 0, 8, 6}, Qt::black);
    }
    EXPECT_EQ(Rows(FImage), std::vector<std::string>(6, "........"));
}

TEST_F(CanvasPixels, WorldShiftMovesDrawingButNotTheClip)
{
    {
        Canvas c(FImage);
        c.SetClipRect({0, 0, 4, 6});
        c.SetWorldShift({2, 1});
        EXPECT_EQ(c.WorldShift(), QPoint(2, 1));
        c.FillRect({0, 0, 4, 1}, Qt::black); // lands on x 2..5, clipped at 4
        c.SetWorldShift({0, 0});
        c.SetClipRect({6, 0, 8, 6}); // a clip set under a shift is still in device pixels
        // A shift replaces the one before and does not add up: the fill lands on row 3, where
        // adding to {2, 1} would put it on row 4. It spans x -1 to 7, of which the clip leaves 6
        // and 7.
        c.SetWorldShift({-1, 0});
        c.FillRect({0, 3, 9, 4}, Qt::black);
    }
    EXPECT_EQ(Rows(FImage), (std::vector<std::string>{"........", "..##....", "........",
                                                      "......##", "........", "........"}));
}

TEST(CanvasImages, StretchCopySmoothAndPlain)
{
    QImage source(2, 1, QImage::Format_RGB32);
    source.setPixel(0, 0, qRgb(0, 0, 0));
    source.setPixel(1, 0, qRgb(255, 255, 255));
    QImage target(8, 2, QImage::Format_RGB32);
    // Red is in neither source pixel, so a target pixel left uncovered would fail the checks.
    target.fill(Qt::red);
    {
        Canvas c(target);
        c.DrawImage({0, 0, 8, 1}, source, source.rect(), false);
        c.DrawImage({0, 1, 8, 2}, source, source.rect(), true);
    }
    // Two pixels stretched to eight give four columns each: 0 to 3 black, 4 to 7 white, with a
    // hard edge between 3 and 4.
    EXPECT_EQ(target.pixel(3, 0), qRgb(0, 0, 0));
    EXPECT_EQ(target.pixel(4, 0), qRgb(255, 255, 255));
    // Smooth scaling blends towards the middle.
    const int mid = qRed(target.pixel(4, 1));
    EXPECT_GT(mid, 0);
    EXPECT_LT(mid, 255);
}

// An image reports its full size both as the paper and as the printable area, and has no pages to
// advance.
TEST(CanvasKinds, ImageIsARasterDisplay)
{
    QImage image(300, 200, QImage::Format_RGB32);
    Canvas c(image);
    EXPECT_TRUE(c.IsActive());
    EXPECT_TRUE(c.IsRasterDisplay());
    EXPECT_EQ(c.Kind(), CanvasKind::Image);
    EXPECT_EQ(c.Image(), &image);
    EXPECT_EQ(c.Caps().PhysicalWidth, 300);
    EXPECT_EQ(c.Caps().VertRes, 200);
    EXPECT_FALSE(c.NewPage());
}

} // namespace
