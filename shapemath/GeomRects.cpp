/*
 * Measures, moves, clips, aligns, fits and turns integer rectangles in place, with no state kept
 * between calls. Sizes come from RectWidth and RectHeight, which ignore whether the edges are
 * reversed, and positions change mainly through MoveRect. Fitting is layered: the stretch
 * functions first enlarge by repeated ScaleRect calls, then hand over to the fit functions, which
 * work at the origin and move the result into place last.
 */
#include "GeomRects.h"

#include "GeomArithmetic.h"

#include <algorithm>
#include <utility>

namespace shapemath {

using detail::Add;
using detail::Distance;
using detail::Rounded;
using detail::Sub;
using detail::Truncated;

namespace {

// The codes that put a rectangle at the start, the centre or the end of one axis; they are the
// system's text-drawing flags for left/centre/right and top/vertical centre/bottom.
struct AxisCodes
{
    std::uint32_t Start;
    std::uint32_t Centre;
    std::uint32_t End;
};
constexpr AxisCodes kHorizontalCodes{0, 1, 2};
constexpr AxisCodes kVerticalCodes{0, 4, 8};

// lo..hi is non-empty here (hi > lo), so its inclusive size is hi - lo + 1.
void AlignAxis(std::int32_t areaLo, std::int32_t areaHi, std::int32_t& lo, std::int32_t& hi,
               std::uint32_t code, const AxisCodes& codes)
{
    std::int64_t shift = 0;
    if (code == codes.Start) {
        shift = std::int64_t{areaLo} - lo;
    } else if (code == codes.End) {
        shift = std::int64_t{areaHi} - hi;
    } else if (code == codes.Centre) {
        // Centring sets both edges from the sizes instead of shifting. Area 0..9 and rectangle
        // 0..3 give (10 - 4) / 2 = 3, so 3..6; a rectangle larger than the area gets a negative
        // offset and sticks out on both sides or on one.
        const std::int64_t size = std::int64_t{hi} - lo + 1;
        const std::int64_t areaSize = std::int64_t{areaHi} - areaLo + 1;
        lo = Add(areaLo, (areaSize - size) / 2);
        hi = Add(lo, size - 1);
        return;
    } else {
        return;
    }
    lo = Add(lo, shift);
    hi = Add(hi, shift);
}

// Stricter than the inclusive sizes: a rectangle with right equal to left is one unit wide for
// RectWidth but empty here.
bool IsRectEmpty(const TRect& rect)
{
    return rect.right <= rect.left || rect.bottom <= rect.top;
}

// Each doubling makes the rectangle at least twice as wide, so 32 of them pass any 32-bit area;
// the bound only matters once sizes have wrapped, where the loop could otherwise run forever.
constexpr int kMaxDoublings = 32;

// The predicate has to read the same rectangle that is passed in, since only the scaling can make
// it turn false.
template <typename Narrower> void DoubleWhile(TRect& rect, Narrower narrower)
{
    for (int i = 0; i < kMaxDoublings && narrower(); ++i)
        ScaleRect(rect, 2.0, true);
}

} // namespace

std::int32_t RectWidth(const TRect& rect) noexcept
{
    return Add(Distance(rect.right, rect.left), 1);
}

std::int32_t RectHeight(const TRect& rect) noexcept
{
    return Add(Distance(rect.bottom, rect.top), 1);
}

std::int32_t DiffRectWidth(const TRect& rect) noexcept
{
    return Distance(rect.right, rect.left);
}

std::int32_t DiffRectHeight(const TRect& rect) noexcept
{
    return Distance(rect.bottom, rect.top);
}

std::uint32_t RectArea(const TRect& rect) noexcept
{
    // Unsigned factors make overflow wrap in a defined way: 65536 by 65536 gives 0.
    return static_cast<std::uint32_t>(RectWidth(rect)) *
           static_cast<std::uint32_t>(RectHeight(rect));
}

TPoint RectMidPoint(const TRect& rect) noexcept
{
    TRect r = rect;
    NormalizeRect(r);
    // An even size has no middle unit and takes the later one: 0..9 gives 5, while 0..8 gives 4.
    return {Add(r.left, static_cast<std::uint32_t>(RectWidth(r)) / 2),
            Add(r.top, static_cast<std::uint32_t>(RectHeight(r)) / 2)};
}

void NormalizeRect(TRect& rect) noexcept
{
    if (rect.right < rect.left)
        std::swap(rect.left, rect.right);
    if (rect.bottom < rect.top)
        std::swap(rect.top, rect.bottom);
}

void MoveRect(TRect& rect, std::int32_t dX, std::int32_t dY) noexcept
{
    rect.left = Add(rect.left, dX);
    rect.right = Add(rect.right, dX);
    rect.top = Add(rect.top, dY);
    rect.bottom = Add(rect.bottom, dY);
}

void MoveRectTo(TRect& rect, std::int32_t x, std::int32_t y) noexcept
{
    MoveRect(rect, Sub(x, rect.left), Sub(y, rect.top));
}

void MoveRectByMidPoint(TRect& rect, std::int32_t x, std::int32_t y) noexcept
{
    // The mid point comes from a normalised copy, so a reversed rectangle lands correctly and
    // stays reversed.
    const TPoint mid = RectMidPoint(rect);
    MoveRect(rect, Sub(x, mid.x), Sub(y, mid.y));
}

void InflateRect(TRect& rect, std::int32_t dLeft, std::int32_t dTop, std::int32_t dRight,
                 std::int32_t dBottom) noexcept
{
    rect.left = Add(rect.left, dLeft);
    rect.top = Add(rect.top, dTop);
    rect.right = Add(rect.right, dRight);
    rect.bottom = Add(rect.bottom, dBottom);
}

void RectEnsureNoOutsides(const TRect& bounds, TRect& inside) noexcept
{
    TRect b = bounds;
    NormalizeRect(b);
    // With no overlap the edges end up crossed: 20..30 clipped to 0..10 becomes left 20, right 10.
    inside.left = std::max(inside.left, b.left);
    inside.top = std::max(inside.top, b.top);
    inside.right = std::min(inside.right, b.right);
    inside.bottom = std::min(inside.bottom, b.bottom);
}

void CenterRectangle(std::uint32_t areaWidth, std::uint32_t areaHeight, TRect& rect) noexcept
{
    // The subtraction is done in double because the area sizes are unsigned and the difference is
    // negative for a larger rectangle. The shift is relative to the current position, so only a
    // rectangle starting at the origin ends up centred in an area starting there.
    const double dx = (static_cast<double>(areaWidth) - RectWidth(rect)) / 2;
    const double dy = (static_cast<double>(areaHeight) - RectHeight(rect)) / 2;
    MoveRect(rect, Rounded(dx), Rounded(dy));
}

void CenterRectangleIntoRectangle(const TRect& area, TRect& fit) noexcept
{
    const TPoint mid = RectMidPoint(area);
    MoveRectByMidPoint(fit, mid.x, mid.y);
}

void FitRectangleIntoArea(std::uint32_t areaWidth, std::uint32_t areaHeight, TRect& rect,
                          bool center) noexcept
{
    if (areaWidth == 0)
        areaWidth = 1;
    if (areaHeight == 0)
        areaHeight = 1;
    NormalizeRect(rect);
    // From here right and bottom hold size minus one, as left and top become 0.
    rect.right = Sub(rect.right, rect.left);
    rect.bottom = Sub(rect.bottom, rect.top);
    rect.left = 0;
    rect.top = 0;
    std::int32_t w = Add(rect.right, 1);
    std::int32_t h = Add(rect.bottom, 1);
    if (areaHeight < static_cast<std::uint32_t>(h) || areaWidth < static_cast<std::uint32_t>(w)) {
        const double areaRatio = static_cast<double>(areaWidth) / areaHeight;
        const double rectRatio = static_cast<double>(w) / h;
        // The relatively tighter side takes the full area size and the other follows from the
        // proportions. A 200 by 200 rectangle in a 100 by 50 area has ratio 1 against 2, so it
        // becomes 50 by 50.
        if (areaRatio >= rectRatio) {
            h = static_cast<std::int32_t>(areaHeight);
            w = Rounded(areaHeight * rectRatio);
        } else {
            w = static_cast<std::int32_t>(areaWidth);
            h = Rounded(areaWidth / rectRatio);
        }
        rect.right = Sub(w, 1);
        rect.bottom = Sub(h, 1);
    }
    // Extreme proportions can round a side to nothing: 1000 by 1 in a 10 by 10 area gives height 0
    // and bottom -1, which is raised to 1 here.
    if (std::int64_t{rect.right} - rect.left < 1)
        rect.right = Add(rect.left, 1);
    if (std::int64_t{rect.bottom} - rect.top < 1)
        rect.bottom = Add(rect.top, 1);
    if (center)
        CenterRectangle(areaWidth, areaHeight, rect);
}

void FitRectangleIntoRectangle(const TRect& area, TRect& fit, bool center) noexcept
{
    const TRect a = area; // area and fit may be one record
    FitRectangleIntoArea(static_cast<std::uint32_t>(RectWidth(a)),
                         static_cast<std::uint32_t>(RectHeight(a)), fit, center);
    // The fit left the rectangle relative to the origin, so the area's corner is added last.
    MoveRect(fit, a.left, a.top);
}

void StretchRectangleIntoArea(std::uint32_t areaWidth, std::uint32_t areaHeight, TRect& rect,
                              bool center) noexcept
{
    // Only the width decides, so a rectangle already as wide as the area is never enlarged,
    // however low it is. For an area of 100 by 100, a 10 by 10 rectangle at the origin grows to
    // 21, 43, 87 and 175, then shrinks to 100.
    DoubleWhile(rect, [&] { return areaWidth > static_cast<std::uint32_t>(RectWidth(rect)); });
    FitRectangleIntoArea(areaWidth, areaHeight, rect, center);
}

void StretchRectangleIntoRectangle(const TRect& area, TRect& fit, bool center) noexcept
{
    const TRect a = area;
    DoubleWhile(fit, [&] { return RectWidth(fit) < RectWidth(a); });
    FitRectangleIntoRectangle(a, fit, center);
}

void AlignRectangleIntoRectangle(const TRect& area, TRect& fit, std::uint32_t horzAlignment,
                                 std::uint32_t vertAlignment) noexcept
{
    if (IsRectEmpty(area) || IsRectEmpty(fit))
        return;
    const TRect a = area;
    AlignAxis(a.left, a.right, fit.left, fit.right, horzAlignment, kHorizontalCodes);
    AlignAxis(a.top, a.bottom, fit.top, fit.bottom, vertAlignment, kVerticalCodes);
}

void ScaleRect(TRect& rect, double factor, bool scaleCoordinates) noexcept
{
    // Both sizes must be read before left and top change, because they are computed from those
    // edges.
    const std::int32_t w = RectWidth(rect);
    const std::int32_t h = RectHeight(rect);
    if (scaleCoordinates) {
        rect.top = Rounded(rect.top * factor);
        rect.left = Rounded(rect.left * factor);
    }
    rect.right = Add(rect.left, Rounded(w * factor));
    rect.bottom = Add(rect.top, Rounded(h * factor));
}

void FitIn(const TRect& pattern, TRect& trans) noexcept
{
    // These are plain edge differences, not inclusive sizes. The pattern is read before trans is
    // overwritten, so both may be one record.
    const std::int32_t pw = Sub(pattern.right, pattern.left);
    const std::int32_t ph = Sub(pattern.bottom, pattern.top);
    const std::int32_t tw = Sub(trans.right, trans.left);
    const std::int32_t th = Sub(trans.bottom, trans.top);
    trans = {0, 0, tw, th};
    if ((pw > ph && tw < th) || (pw < ph && tw > th))
        std::swap(trans.right, trans.bottom);
    // A turned rectangle now has the pattern's orientation and is fitted like any other.
    const std::int32_t w0 = trans.right;
    const std::int32_t h0 = trans.bottom;
    // Besides leaving square and upright patterns unfitted, this keeps the three divisions below
    // from dividing by zero.
    if (pw <= ph || ph == 0 || w0 == 0 || h0 == 0)
        return;
    const double patternRatio = static_cast<double>(pw) / ph;
    const double transRatio = static_cast<double>(w0) / h0;
    // Unlike FitRectangleIntoArea this also enlarges. Pattern 300 by 100 and trans 50 by 100:
    // trans is turned to 100 by 50, its ratio 2 is below 3, so the width is 200 and the edges are
    // 50..250 by 0..100, relative to the pattern's corner.
    if (patternRatio >= transRatio) {
        const std::int32_t w = Truncated(ph * transRatio);
        trans.bottom = ph;
        trans.left = Rounded(Sub(pw, w) * 0.5);
        trans.right = Add(trans.left, w);
    } else {
        const std::int32_t h = Truncated(pw / transRatio);
        trans.right = pw;
        trans.top = Rounded(Sub(ph, h) * 0.5);
        trans.bottom = Add(trans.top, h);
    }
}

void RotateRect2(TRect& rect) noexcept
{
    NormalizeRect(rect);
    const std::int32_t w = RectWidth(rect);
    const std::int32_t h = RectHeight(rect);
    const TPoint mid = RectMidPoint(rect);
    // Halving as RectMidPoint does keeps the mid point, so a second call restores the rectangle.
    // For 0..9 by 0..3 the mid point is (5, 2) and the result 3..6 by -3..6.
    rect.left = Sub(mid.x, h / 2);
    rect.right = Add(rect.left, std::int64_t{h} - 1);
    rect.top = Sub(mid.y, w / 2);
    rect.bottom = Add(rect.top, std::int64_t{w} - 1);
}

std::uint8_t IsOnRectBorder(const TPoint& point, const TRect& rect, std::uint32_t margin) noexcept
{
    // Widened to 64 bits so that adding or subtracting a large margin cannot overflow.
    const std::int64_t m = margin;
    const auto within = [m](std::int64_t v, std::int64_t lo, std::int64_t hi) {
        return lo - m <= v && v <= hi + m;
    };
    const std::int64_t x = point.x;
    const std::int64_t y = point.y;
    // Giving one edge as both limits makes a band reaching margin units to either side of it, and
    // the band also extends past the corners by margin.
    if (within(y, rect.top, rect.top) && within(x, rect.left, rect.right))
        return 1;
    if (within(y, rect.bottom, rect.bottom) && within(x, rect.left, rect.right))
        return 3;
    if (within(x, rect.left, rect.left) && within(y, rect.top, rect.bottom))
        return 4;
    if (within(x, rect.right, rect.right) && within(y, rect.top, rect.bottom))
        return 2;
    return 0;
}

} // namespace shapemath
