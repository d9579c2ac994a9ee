/*
 * Converts, measures, moves, turns and hit-tests rectangles held as four corners. Bounding boxes
 * link this form to the upright one: the mid point, and with it every move or turn by mid point,
 * is taken from RotableToRect. The corner helpers fix one clockwise order, on which the edge walks
 * for area and hit-testing rely.
 */
#include "GeomRotRects.h"

#include "GeomArithmetic.h"
#include "GeomLines.h"
#include "GeomRects.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace shapemath {

using detail::Sub;
using detail::Truncated;

namespace {

// The pointers lead into r itself, so writing through them changes the caller's record; the const
// overload hands out copies.
std::array<TPoint*, 4> Corners(TRotRect& r)
{
    return {&r.TopLeft, &r.TopRight, &r.BottomRight, &r.BottomLeft};
}

std::array<TPoint, 4> Corners(const TRotRect& r)
{
    return {r.TopLeft, r.TopRight, r.BottomRight, r.BottomLeft};
}

// Whether p lies on the inner side of the edge from a to b, for corners in clockwise screen
// order. The tests compare the point's offset in the edge's spanned rectangle with the edge's
// slope k = H / W (inclusive counts), boundary included.
bool InsideEdge(const TPoint& a, const TPoint& b, const TPoint& p)
{
    const TLine edge{a, b};
    const std::uint8_t direction = LineDirection(edge);
    if (direction == 0)
        return p == a;
    const TRect span = DiagonalToRect(edge);
    // Differences are taken in double because the distance between two 32-bit coordinates may not
    // fit in 32 bits.
    const double w = std::fabs(static_cast<double>(b.x) - a.x) + 1;
    const double h = std::fabs(static_cast<double>(b.y) - a.y) + 1;
    const double k = h / w;
    const double px = static_cast<double>(p.x) - span.left;
    const double py = static_cast<double>(p.y) - span.top;
    // Pairs the eight directions into four cases: 1 and 2 give 1, 3 and 4 give 2, and so on. For
    // an edge from (0, 0) to (9, 4), k is 5 / 10; point (4, 6) passes as 2 <= 6, and (6, 1) fails
    // as 3 > 1.
    switch ((direction + 1) / 2) {
    case 1: // up, up-right
        return h - py <= k * px;
    case 2: // right, down-right
        return k * px <= py;
    case 3: // down, down-left
        return k * (w - px) >= py;
    default: // left, up-left
        return h - py >= k * (w - px);
    }
}

} // namespace

TRotRect RectToRotable(const TRect& rect) noexcept
{
    TRect r = rect;
    // Without this a reversed rectangle would give corners in the wrong order for PtInRotRect.
    NormalizeRect(r);
    return {{r.left, r.top}, {r.right, r.top}, {r.right, r.bottom}, {r.left, r.bottom}};
}

TRect RotableToRect(const TRotRect& rotRect) noexcept
{
    const auto corners = Corners(rotRect);
    const auto [minX, maxX] = std::minmax_element(
        corners.begin(), corners.end(), [](const TPoint& a, const TPoint& b) { return a.x < b.x; });
    const auto [minY, maxY] = std::minmax_element(
        corners.begin(), corners.end(), [](const TPoint& a, const TPoint& b) { return a.y < b.y; });
    return {minX->x, minY->y, maxX->x, maxY->y};
}

TPoint RotRectMidPoint(const TRotRect& rotRect) noexcept
{
    return RectMidPoint(RotableToRect(rotRect));
}

double RotRectArea(const TRotRect& rotRect) noexcept
{
    const auto corners = Corners(rotRect);
    double twice = 0.0;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const TPoint& p = corners[i];
        const TPoint& q = corners[(i + 1) % corners.size()];
        twice += static_cast<double>(p.x) * q.y - static_cast<double>(q.x) * p.y;
    }
    // The absolute value makes the corner order's direction irrelevant. Corners of 0..9 by 0..4
    // give 72 / 2 = 36, whereas RectArea counts inclusively and gives 50.
    return std::fabs(twice) / 2;
}

void MoveRotRect(TRotRect& rotRect, std::int32_t dX, std::int32_t dY) noexcept
{
    for (TPoint* corner : Corners(rotRect))
        MovePoint(*corner, dX, dY);
}

void MoveRotRectByMidPoint(TRotRect& rotRect, std::int32_t x, std::int32_t y) noexcept
{
    const TPoint mid = RotRectMidPoint(rotRect);
    MoveRotRect(rotRect, Sub(x, mid.x), Sub(y, mid.y));
}

void RotateRect(TRotRect& rotRect, double angle, TPoint center) noexcept
{
    if (angle == 0.0)
        return;
    // The centre is held by value, so it stays fixed even if the caller passes one of these
    // corners. Truncation losses add up over repeated turns.
    for (TPoint* corner : Corners(rotRect))
        RotatePoint(*corner, angle, center);
}

void RotateRectByMidPoint(TRotRect& rotRect, double angle) noexcept
{
    RotateRect(rotRect, angle, RotRectMidPoint(rotRect));
}

bool PtInRotRect(const TRotRect& rotRect, const TPoint& point) noexcept
{
    const auto corners = Corners(rotRect);
    for (std::size_t i = 0; i < corners.size(); ++i) {
        // The modulo closes the figure with the edge from the last corner to the first.
        if (!InsideEdge(corners[i], corners[(i + 1) % corners.size()], point))
            return false;
    }
    return true;
}

void FitRotRectIntoBounds(TRotRect& rotRect, const TRect& bounds) noexcept
{
    const TRect b = bounds;
    const TRect own = RotableToRect(rotRect);
    // Damped half-way toward 1: the figure grows or shrinks only part of the way.
    const double rx = (static_cast<double>(RectWidth(b)) / RectWidth(own) + 1) / 2;
    // Bounds 200 high and a figure 100 high give (2 + 1) / 2 = 1.5. The axes scale separately, so
    // unequal factors skew a tilted figure.
    const double ry = (static_cast<double>(RectHeight(b)) / RectHeight(own) + 1) / 2;
    const TPoint c = RectMidPoint(b);
    // Centring has to come first, since the loop scales each corner's offset from c.
    MoveRotRectByMidPoint(rotRect, c.x, c.y);
    for (TPoint* corner : Corners(rotRect)) {
        corner->x = Sub(c.x, Truncated((static_cast<double>(c.x) - corner->x) * rx));
        corner->y = Sub(c.y, Truncated((static_cast<double>(c.y) - corner->y) * ry));
    }
}

} // namespace shapemath
