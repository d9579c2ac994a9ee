#pragma once

#include "GeomTypes.h"

#include <cstdint>

// Integer rectangle arithmetic. Rectangles are inclusive: width = |right - left| + 1. Functions
// taking a TRect& work on it in place. Results outside 32 bits wrap.
namespace shapemath {

std::int32_t RectWidth(const TRect& rect) noexcept;
std::int32_t RectHeight(const TRect& rect) noexcept;
std::int32_t DiffRectWidth(const TRect& rect) noexcept;  // |right - left|
std::int32_t DiffRectHeight(const TRect& rect) noexcept; // |bottom - top|
std::uint32_t RectArea(const TRect& rect) noexcept;      // 32-bit product of the inclusive sizes
// Mid point of the normalised rectangle, halving the inclusive sizes as unsigned numbers.
TPoint RectMidPoint(const TRect& rect) noexcept;
// Swaps left/right and top/bottom where they are reversed.
void NormalizeRect(TRect& rect) noexcept;

void MoveRect(TRect& rect, std::int32_t dX, std::int32_t dY) noexcept;
void MoveRectTo(TRect& rect, std::int32_t x, std::int32_t y) noexcept;
void MoveRectByMidPoint(TRect& rect, std::int32_t x, std::int32_t y) noexcept;
// Adds each delta to its own edge (a positive left delta moves the left edge right).
void InflateRect(TRect& rect, std::int32_t dLeft, std::int32_t dTop, std::int32_t dRight,
                 std::int32_t dBottom) noexcept;
// Clips inside to the normalised bounds; inside itself is not normalised.
void RectEnsureNoOutsides(const TRect& bounds, TRect& inside) noexcept;

// Moves by the rounded half difference between area and rectangle sizes; not normalised first.
void CenterRectangle(std::uint32_t areaWidth, std::uint32_t areaHeight, TRect& rect) noexcept;
void CenterRectangleIntoRectangle(const TRect& area, TRect& fit) noexcept;
// Normalises, moves to the origin and shrinks (never enlarges) to fit the area keeping the
// proportions; zero area sizes count as 1; the result is at least 2 units wide and high.
void FitRectangleIntoArea(std::uint32_t areaWidth, std::uint32_t areaHeight, TRect& rect,
                          bool center) noexcept;
void FitRectangleIntoRectangle(const TRect& area, TRect& fit, bool center) noexcept;
// Doubles the rectangle while it is narrower than the area, then fits it.
void StretchRectangleIntoArea(std::uint32_t areaWidth, std::uint32_t areaHeight, TRect& rect,
                              bool center) noexcept;
void StretchRectangleIntoRectangle(const TRect& area, TRect& fit, bool center) noexcept;
// Horizontal codes 0 left, 1 centre, 2 right; vertical 0 top, 4 centre, 8 bottom; other codes
// leave that axis alone. Nothing happens when either rectangle is empty (right <= left or
// bottom <= top).
void AlignRectangleIntoRectangle(const TRect& area, TRect& fit, std::uint32_t horzAlignment,
                                 std::uint32_t vertAlignment) noexcept;
// Scales the inclusive sizes (and with scaleCoordinates also left and top) by factor, rounded;
// the new right is left + rounded(width * factor), so a factor of 1.0 grows the rectangle by one.
void ScaleRect(TRect& rect, double factor, bool scaleCoordinates) noexcept;
// Moves trans to the origin, turns it when its orientation differs from the pattern's and fits
// it into a landscape pattern. A zero height of the pattern or a zero size of trans skips the
// fitting: trans stays at the origin with its (possibly turned) size.
void FitIn(const TRect& pattern, TRect& trans) noexcept;
// Normalises, then exchanges width and height about the mid point.
void RotateRect2(TRect& rect) noexcept;
// The border the point lies on within margin: 1 top, 2 right, 3 bottom, 4 left, 0 none; top and
// bottom answer first near a corner. The rectangle is taken as given.
std::uint8_t IsOnRectBorder(const TPoint& point, const TRect& rect, std::uint32_t margin) noexcept;

} // namespace shapemath
