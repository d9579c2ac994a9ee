#pragma once

#include "GeomTypes.h"

#include <cstdint>

// Points and line segments. Angles of rotations are in radians; a positive angle turns
// clockwise on screen, since y grows downward.
namespace shapemath {

// 0 a point, 1 up, 2 up-right, 3 right, 4 down-right, 5 down, 6 down-left, 7 left, 8 up-left.
std::uint8_t LineDirection(const TLine& line) noexcept;
// Square root of dx² + dy² over the inclusive counts |x2 - x1| + 1 and |y2 - y1| + 1, so a
// one-point line is √2 long.
double LineLength(const TLine& line) noexcept;
// Degrees clockwise from up, linear in the inclusive counts along a diagonal (not trigonometric).
double LineAngle(const TLine& line) noexcept;
TRect DiagonalToRect(const TLine& line) noexcept;
TPoint LineMidPoint(const TLine& line) noexcept; // mid point of the rectangle the line spans

void MovePoint(TPoint& point, std::int32_t dX, std::int32_t dY) noexcept;
void MoveLine(TLine& line, std::int32_t dX, std::int32_t dY) noexcept;
void MoveLineByMidPoint(TLine& line, std::int32_t x, std::int32_t y) noexcept;

// Results are truncated toward zero, not rounded.
void RotatePoint(TPoint& point, double angle, TPoint center) noexcept;
// Both do nothing for an angle of exactly 0.0.
void RotateLine(TLine& line, double angle, TPoint center) noexcept;
void RotateLineByMidPoint(TLine& line, double angle) noexcept;

} // namespace shapemath
