// The exported entry points: each hands its records to the plain C++ geometry functions.
// Nothing here throws, keeps state or checks pointers.
#include "Shapemath.h"

#include "GeomLines.h"
#include "GeomNumbers.h"
#include "GeomRects.h"
#include "GeomRotRects.h"

using namespace shapemath;

// The record is changed in place. Both edges count towards a size, so {0, 0, 2, 2} is three units
// wide; in an area 10 wide it moves by (10 - 3) / 2 = 3.5, rounded to 4, and becomes {4, 4, 6, 6}.
void Geom_CenterRectangle(std::uint32_t dwAreaWdt, std::uint32_t dwAreaHgt, PRect lpRec) noexcept
{
    CenterRectangle(dwAreaWdt, dwAreaHgt, *lpRec);
}

void Geom_CenterRectangleIntoRectangle(PRect lpAreaRect, PRect lpFitRect) noexcept
{
    CenterRectangleIntoRectangle(*lpAreaRect, *lpFitRect);
}

// The flag crosses the boundary as a byte and is turned into a bool by comparing with zero, so
// 0x80 asks for centring just as 1 does.
void Geom_FitRectangleIntoArea(std::uint32_t dwAreaWdt, std::uint32_t dwAreaHgt, PRect lpRec,
                               std::uint8_t bCenter) noexcept
{
    FitRectangleIntoArea(dwAreaWdt, dwAreaHgt, *lpRec, bCenter != 0);
}

// The same fit as for an area at the origin, then shifted by the area's corner: a 200 x 100
// rectangle centred in {10, 20, 109, 119} ends as {10, 45, 109, 94}.
void Geom_FitRectangleIntoRectangle(PRect lpAreaRect, PRect lpFitRect,
                                    std::uint8_t bCenter) noexcept
{
    FitRectangleIntoRectangle(*lpAreaRect, *lpFitRect, bCenter != 0);
}

void Geom_StretchRectangleIntoArea(std::uint32_t dwAreaWdt, std::uint32_t dwAreaHgt, PRect lpRect,
                                   std::uint8_t bCenter) noexcept
{
    StretchRectangleIntoArea(dwAreaWdt, dwAreaHgt, *lpRect, bCenter != 0);
}

void Geom_StretchRectangleIntoRectangle(PRect lpAreaRect, PRect lpFitRect,
                                        std::uint8_t bCenter) noexcept
{
    StretchRectangleIntoRectangle(*lpAreaRect, *lpFitRect, bCenter != 0);
}

// The codes are passed on unchecked. Horizontally 0, 1 and 2 mean left, centre and right;
// vertically 0, 4 and 8 mean top, centre and bottom. Another code, such as 3 or 99, leaves its
// axis as it was.
void Geom_AlignRectangleIntoRectangle(PRect lpAreaRect, PRect lpFitRect,
                                      std::uint32_t uHorzAlignment,
                                      std::uint32_t uVertAlignment) noexcept
{
    AlignRectangleIntoRectangle(*lpAreaRect, *lpFitRect, uHorzAlignment, uVertAlignment);
}

void Geom_FitIn(PRect lpPattern, PRect lpTrans) noexcept
{
    FitIn(*lpPattern, *lpTrans);
}

void Geom_NormalizeRect(PRect lpRect) noexcept
{
    NormalizeRect(*lpRect);
}

// Counts both edges after ordering them, so left 10 and right 0 give 11, where Geom_DiffRectWidth
// gives 10 for the same record.
std::int32_t Geom_RectWidth(PRect lpRect) noexcept
{
    return RectWidth(*lpRect);
}

std::int32_t Geom_RectHeight(PRect lpRect) noexcept
{
    return RectHeight(*lpRect);
}

std::int32_t Geom_DiffRectWidth(PRect lpRect) noexcept
{
    return DiffRectWidth(*lpRect);
}

std::int32_t Geom_DiffRectHeight(PRect lpRect) noexcept
{
    return DiffRectHeight(*lpRect);
}

void Geom_RectMidPoint(PRect lpRect, PPoint lpMidPoint) noexcept
{
    *lpMidPoint = RectMidPoint(*lpRect);
}

// The product is kept in 32 bits: {0, 0, 65535, 65535} is 65536 x 65536 = 2^32 and comes back as
// 0.
std::uint32_t Geom_RectArea(PRect lpRect) noexcept
{
    return RectArea(*lpRect);
}

double Geom_RotRectArea(PRotRect lpRect) noexcept
{
    return RotRectArea(*lpRect);
}

void Geom_InflateRect(PRect lpRect, std::int32_t iLeft, std::int32_t iTop, std::int32_t iRight,
                      std::int32_t iBottom) noexcept
{
    InflateRect(*lpRect, iLeft, iTop, iRight, iBottom);
}

// The bounds may have reversed corners, but the inside rectangle must come in ordered: it is
// clipped as it stands, and a reversed one can pass through unchanged.
void Geom_RectEnsureNoOutsides(PRect lpAreaRect, PRect lpInsideRect) noexcept
{
    RectEnsureNoOutsides(*lpAreaRect, *lpInsideRect);
}

void Geom_ScaleRect(PRect lpRec, double fpScale, std::uint8_t bScaleCoordinates) noexcept
{
    ScaleRect(*lpRec, fpScale, bScaleCoordinates != 0);
}

void Geom_ScaleAreaByPerCent(double* lpX, double* lpY, double fpNewAreaPerCent) noexcept
{
    ScaleAreaByPerCent(*lpX, *lpY, fpNewAreaPerCent);
}

// Pointer and count become a span here, so nCount must not exceed the number of doubles at lpSet.
// Values past the count are left alone, and a count of 0 gives an empty span.
void Geom_NormalizeDoublePrecisionSet(double* lpSet, std::uint32_t nCount, double fpTotal) noexcept
{
    NormalizeDoublePrecisionSet(std::span<double>(lpSet, nCount), fpTotal);
}

double Geom_RadToDeg(double fpRadValue) noexcept
{
    return RadToDeg(fpRadValue);
}

double Geom_DegToRad(double fpDegValue) noexcept
{
    return DegToRad(fpDegValue);
}

double Geom_LineLength(PLine lpLine) noexcept
{
    return LineLength(*lpLine);
}

double Geom_LineAngle(PLine lpLine) noexcept
{
    return LineAngle(*lpLine);
}

// Returns a code, not a flag: 0 for a point, then 1 to 8 clockwise from straight up.
std::uint8_t Geom_LineDirection(PLine lpLine) noexcept
{
    return LineDirection(*lpLine);
}

void Geom_LineMidPoint(PLine lpLine, PPoint lpMidPoint) noexcept
{
    *lpMidPoint = LineMidPoint(*lpLine);
}

void Geom_DiagonalToRect(PLine lpLine, PRect lpRect) noexcept
{
    *lpRect = DiagonalToRect(*lpLine);
}

void Geom_MoveLine(PLine lpLine, std::int32_t dX, std::int32_t dY) noexcept
{
    MoveLine(*lpLine, dX, dY);
}

void Geom_MoveLineByMidPoint(PLine lpLine, std::int32_t dX, std::int32_t dY) noexcept
{
    MoveLineByMidPoint(*lpLine, dX, dY);
}

// The angle is in radians, and y grows downward, so a positive angle turns clockwise on the
// screen: pi / 2 about the origin takes (10, 0) to (0, 10).
void Geom_RotateLine(PLine lpLine, double fpAngle, PPoint lpCenter) noexcept
{
    RotateLine(*lpLine, fpAngle, *lpCenter);
}

void Geom_RotateLineByMidPoint(PLine lpLine, double fpAngle) noexcept
{
    RotateLineByMidPoint(*lpLine, fpAngle);
}

void Geom_RotatePoint(PPoint lpPoint, double fpAngle, PPoint lpCenter) noexcept
{
    RotatePoint(*lpPoint, fpAngle, *lpCenter);
}

void Geom_RotateRect(PRotRect lpRect, double fpAngle, PPoint lpCenter) noexcept
{
    RotateRect(*lpRect, fpAngle, *lpCenter);
}

void Geom_RotateRectByMidPoint(PRotRect lpRect, double fpAngle) noexcept
{
    RotateRectByMidPoint(*lpRect, fpAngle);
}

void Geom_RotRectMidPoint(PRotRect lpRect, PPoint lpMidPoint) noexcept
{
    *lpMidPoint = RotRectMidPoint(*lpRect);
}

// The point arrives by value, unlike in the other entry points, which take a pointer to it. The
// bool is spelled out as 1 or 0 for the byte result.
std::uint8_t Geom_PtInRotRect(PRotRect lpRect, TPoint ptPoint) noexcept
{
    return PtInRotRect(*lpRect, ptPoint) ? 1 : 0;
}

void Geom_RectToRotable(PRect lpRect, PRotRect lpRotRect) noexcept
{
    *lpRotRect = RectToRotable(*lpRect);
}

void Geom_RotableToRect(PRotRect lpRotRect, PRect lpRect) noexcept
{
    *lpRect = RotableToRect(*lpRotRect);
}

void Geom_FitRotRectIntoBounds(PRotRect lpRotRect, PRect lpBounds) noexcept
{
    FitRotRectIntoBounds(*lpRotRect, *lpBounds);
}

void Geom_RotateRect2(PRect lpRect) noexcept
{
    RotateRect2(*lpRect);
}

// The result is a side code and goes out unconverted: 0 for none, 1 top, 2 right, 3 bottom, 4
// left. Comparing it with 1 would therefore test for the top side alone.
std::uint8_t Geom_IsOnRectBorder(PPoint lpPoint, PRect lpRec, std::uint32_t dwMargin) noexcept
{
    return IsOnRectBorder(*lpPoint, *lpRec, dwMargin);
}

void Geom_MoveRect(PRect lpRect, std::int32_t dX, std::int32_t dY) noexcept
{
    MoveRect(*lpRect, dX, dY);
}

void Geom_MovePoint(PPoint lpPoint, std::int32_t dX, std::int32_t dY) noexcept
{
    MovePoint(*lpPoint, dX, dY);
}

void Geom_MoveRotRect(PRotRect lpRotRect, std::int32_t dX, std::int32_t dY) noexcept
{
    MoveRotRect(*lpRotRect, dX, dY);
}

// Here dX and dY are the new position of the left top corner, not an offset as in Geom_MoveRect.
// Both corners shift by the same amount, so {9, 9, 0, 0} moved to (100, 100) becomes {100, 100,
// 91, 91}.
void Geom_MoveRectTo(PRect lpRect, std::int32_t dX, std::int32_t dY) noexcept
{
    MoveRectTo(*lpRect, dX, dY);
}

// dX and dY name the point where the mid point shall land: {0, 0, 9, 9} has its mid point at (5,
// 5), so moving it to (0, 0) gives {-5, -5, 4, 4}.
void Geom_MoveRectByMidPoint(PRect lpRect, std::int32_t dX, std::int32_t dY) noexcept
{
    MoveRectByMidPoint(*lpRect, dX, dY);
}

void Geom_MoveRotRectByMidPoint(PRotRect lpRotRect, std::int32_t dX, std::int32_t dY) noexcept
{
    MoveRotRectByMidPoint(*lpRotRect, dX, dY);
}
