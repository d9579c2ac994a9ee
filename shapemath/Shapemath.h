#pragma once

// The entry points of shapemath.so, for the module itself and for the programs that bind it at
// run time. Programs never link the module: they take the pointer types from these
// declarations (decltype(&Geom_RectWidth)) and the addresses from a binding of kGeomEntryNames.
//
// Boolean arguments are one byte, non-zero meaning true; Boolean results are 0 or 1. Pointers are
// not checked: each must point to a valid record (lpSet to nCount doubles).

#include "Export.h"
#include "GeomTypes.h"

#include <array>
#include <cstddef>
#include <cstdint>

extern "C" {

using shapemath::PLine;
using shapemath::PPoint;
using shapemath::PRect;
using shapemath::PRotRect;
using shapemath::TPoint;

// Fitting and aligning rectangles
LG_EXPORT void Geom_CenterRectangle(std::uint32_t dwAreaWdt, std::uint32_t dwAreaHgt,
                                    PRect lpRec) noexcept;
LG_EXPORT void Geom_CenterRectangleIntoRectangle(PRect lpAreaRect, PRect lpFitRect) noexcept;
LG_EXPORT void Geom_FitRectangleIntoArea(std::uint32_t dwAreaWdt, std::uint32_t dwAreaHgt,
                                         PRect lpRec, std::uint8_t bCenter) noexcept;
LG_EXPORT void Geom_FitRectangleIntoRectangle(PRect lpAreaRect, PRect lpFitRect,
                                              std::uint8_t bCenter) noexcept;
LG_EXPORT void Geom_StretchRectangleIntoArea(std::uint32_t dwAreaWdt, std::uint32_t dwAreaHgt,
                                             PRect lpRect, std::uint8_t bCenter) noexcept;
LG_EXPORT void Geom_StretchRectangleIntoRectangle(PRect lpAreaRect, PRect lpFitRect,
                                                  std::uint8_t bCenter) noexcept;
LG_EXPORT void Geom_AlignRectangleIntoRectangle(PRect lpAreaRect, PRect lpFitRect,
                                                std::uint32_t uHorzAlignment,
                                                std::uint32_t uVertAlignment) noexcept;
// A pattern of zero height, or a rectangle of zero width or height, is only moved to the
// origin (and turned), not fitted.
LG_EXPORT void Geom_FitIn(PRect lpPattern, PRect lpTrans) noexcept;

// Measuring and normalising
LG_EXPORT void Geom_NormalizeRect(PRect lpRect) noexcept;
LG_EXPORT std::int32_t Geom_RectWidth(PRect lpRect) noexcept;
LG_EXPORT std::int32_t Geom_RectHeight(PRect lpRect) noexcept;
LG_EXPORT std::int32_t Geom_DiffRectWidth(PRect lpRect) noexcept;
LG_EXPORT std::int32_t Geom_DiffRectHeight(PRect lpRect) noexcept;
LG_EXPORT void Geom_RectMidPoint(PRect lpRect, PPoint lpMidPoint) noexcept;
LG_EXPORT std::uint32_t Geom_RectArea(PRect lpRect) noexcept;
// The area of the four-corner figure.
LG_EXPORT double Geom_RotRectArea(PRotRect lpRect) noexcept;
LG_EXPORT void Geom_InflateRect(PRect lpRect, std::int32_t iLeft, std::int32_t iTop,
                                std::int32_t iRight, std::int32_t iBottom) noexcept;
LG_EXPORT void Geom_RectEnsureNoOutsides(PRect lpAreaRect, PRect lpInsideRect) noexcept;
LG_EXPORT void Geom_ScaleRect(PRect lpRec, double fpScale, std::uint8_t bScaleCoordinates) noexcept;
// X = 0, Y = 0 or a negative factor leave X and Y unchanged.
LG_EXPORT void Geom_ScaleAreaByPerCent(double* lpX, double* lpY, double fpNewAreaPerCent) noexcept;
// Values that sum to 0 (or to no finite number) are left unchanged.
LG_EXPORT void Geom_NormalizeDoublePrecisionSet(double* lpSet, std::uint32_t nCount,
                                                double fpTotal) noexcept;
LG_EXPORT double Geom_RadToDeg(double fpRadValue) noexcept;
LG_EXPORT double Geom_DegToRad(double fpDegValue) noexcept;

// Lines
LG_EXPORT double Geom_LineLength(PLine PLine) noexcept;
LG_EXPORT double Geom_LineAngle(PLine PLine) noexcept;
LG_EXPORT std::uint8_t Geom_LineDirection(PLine PLine) noexcept;
LG_EXPORT void Geom_LineMidPoint(PLine PLine, PPoint lpMidPoint) noexcept;
LG_EXPORT void Geom_DiagonalToRect(PLine lpLine, PRect lpRect) noexcept;
LG_EXPORT void Geom_MoveLine(PLine lpLine, std::int32_t dX, std::int32_t dY) noexcept;
LG_EXPORT void Geom_MoveLineByMidPoint(PLine lpLine, std::int32_t dX, std::int32_t dY) noexcept;
LG_EXPORT void Geom_RotateLine(PLine lpLine, double fpAngle, PPoint lpCenter) noexcept;
LG_EXPORT void Geom_RotateLineByMidPoint(PLine lpLine, double fpAngle) noexcept;

// Points, rotated rectangles and moves
LG_EXPORT void Geom_RotatePoint(PPoint lpPoint, double fpAngle, PPoint lpCenter) noexcept;
LG_EXPORT void Geom_RotateRect(PRotRect lpRect, double fpAngle, PPoint lpCenter) noexcept;
LG_EXPORT void Geom_RotateRectByMidPoint(PRotRect lpRect, double fpAngle) noexcept;
LG_EXPORT void Geom_RotRectMidPoint(PRotRect lpRect, PPoint lpMidPoint) noexcept;
LG_EXPORT std::uint8_t Geom_PtInRotRect(PRotRect lpRect, TPoint ptPoint) noexcept;
LG_EXPORT void Geom_RectToRotable(PRect lpRect, PRotRect lpRotRect) noexcept;
LG_EXPORT void Geom_RotableToRect(PRotRect lpRotRect, PRect lpRect) noexcept;
LG_EXPORT void Geom_FitRotRectIntoBounds(PRotRect lpRotRect, PRect lpBounds) noexcept;
LG_EXPORT void Geom_RotateRect2(PRect lpRect) noexcept;
LG_EXPORT std::uint8_t Geom_IsOnRectBorder(PPoint lpPoint, PRect lpRec,
                                           std::uint32_t dwMargin) noexcept;
LG_EXPORT void Geom_MoveRect(PRect lpRect, std::int32_t dX, std::int32_t dY) noexcept;
LG_EXPORT void Geom_MovePoint(PPoint lpPoint, std::int32_t dX, std::int32_t dY) noexcept;
LG_EXPORT void Geom_MoveRotRect(PRotRect lpRotRect, std::int32_t dX, std::int32_t dY) noexcept;
LG_EXPORT void Geom_MoveRectTo(PRect lpRect, std::int32_t dX, std::int32_t dY) noexcept;
LG_EXPORT void Geom_MoveRectByMidPoint(PRect lpRect, std::int32_t dX, std::int32_t dY) noexcept;
LG_EXPORT void Geom_MoveRotRectByMidPoint(PRotRect lpRotRect, std::int32_t dX,
                                          std::int32_t dY) noexcept;

} // extern "C"

namespace shapemath {

// Every name a binding resolves, in the order the programs resolve them; a module lacking any
// one of them is refused.
inline constexpr std::array<const char*, 48> kGeomEntryNames = {
    "Geom_CenterRectangle",
    "Geom_CenterRectangleIntoRectangle",
    "Geom_FitRectangleIntoArea",
    "Geom_FitRectangleIntoRectangle",
    "Geom_StretchRectangleIntoArea",
    "Geom_StretchRectangleIntoRectangle",
    "Geom_AlignRectangleIntoRectangle",
    "Geom_NormalizeRect",
    "Geom_RectWidth",
    "Geom_RectHeight",
    "Geom_DiffRectWidth",
    "Geom_DiffRectHeight",
    "Geom_LineLength",
    "Geom_LineAngle",
    "Geom_LineDirection",
    "Geom_LineMidPoint",
    "Geom_RectMidPoint",
    "Geom_RotRectMidPoint",
    "Geom_PtInRotRect",
    "Geom_RotatePoint",
    "Geom_RotateLine",
    "Geom_RotateRect",
    "Geom_RotateLineByMidPoint",
    "Geom_RotateRectByMidPoint",
    "Geom_RectToRotable",
    "Geom_RotableToRect",
    "Geom_FitRotRectIntoBounds",
    "Geom_DiagonalToRect",
    "Geom_RadToDeg",
    "Geom_DegToRad",
    "Geom_RotateRect2",
    "Geom_IsOnRectBorder",
    "Geom_FitIn",
    "Geom_ScaleRect",
    "Geom_ScaleAreaByPerCent",
    "Geom_MoveRect",
    "Geom_MovePoint",
    "Geom_MoveRotRect",
    "Geom_MoveRectTo",
    "Geom_MoveLine",
    "Geom_MoveRectByMidPoint",
    "Geom_MoveRotRectByMidPoint",
    "Geom_MoveLineByMidPoint",
    "Geom_RectArea",
    "Geom_RotRectArea",
    "Geom_InflateRect",
    "Geom_RectEnsureNoOutsides",
    "Geom_NormalizeDoublePrecisionSet",
};

} // namespace shapemath
