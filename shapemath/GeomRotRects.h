#pragma once

#include "GeomTypes.h"

#include <cstdint>

// Rectangles turned by any angle, given by their four corners in clockwise screen order.
namespace shapemath {

TRotRect RectToRotable(const TRect& rect) noexcept;       // of the normalised rectangle
TRect RotableToRect(const TRotRect& rotRect) noexcept;    // the bounding rectangle
TPoint RotRectMidPoint(const TRotRect& rotRect) noexcept; // mid point of the bounding rectangle
// The area of the four-corner figure (shoelace formula), 0.0 for a degenerate one.
double RotRectArea(const TRotRect& rotRect) noexcept;

void MoveRotRect(TRotRect& rotRect, std::int32_t dX, std::int32_t dY) noexcept;
void MoveRotRectByMidPoint(TRotRect& rotRect, std::int32_t x, std::int32_t y) noexcept;
// Angles in radians, corners truncated; both do nothing for an angle of exactly 0.0.
void RotateRect(TRotRect& rotRect, double angle, TPoint center) noexcept;
void RotateRectByMidPoint(TRotRect& rotRect, double angle) noexcept;
// Whether the point lies on the inner side of all four edges.
bool PtInRotRect(const TRotRect& rotRect, const TPoint& point) noexcept;
// Centres the rotated rectangle on the bounds and scales it half-way toward their size.
void FitRotRectIntoBounds(TRotRect& rotRect, const TRect& bounds) noexcept;

} // namespace shapemath
