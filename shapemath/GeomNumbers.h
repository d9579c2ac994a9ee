#pragma once

#include <span>

// Floating-point helpers: areas, sets of weights, angle units.
namespace shapemath {

// Multiplies the area x * y by factor (a plain multiplier: 1.0 keeps the area) keeping y / x.
// When x or y is 0, or the factor is negative (no real square root), x and y stay unchanged.
void ScaleAreaByPerCent(double& x, double& y, double factor) noexcept;
// Scales the values so that they sum to total. Nothing changes when the set is empty, total is
// not above 0.0, or the values sum to 0 (or to no finite number).
void NormalizeDoublePrecisionSet(std::span<double> values, double total) noexcept;

double RadToDeg(double radians) noexcept;
double DegToRad(double degrees) noexcept;

} // namespace shapemath
