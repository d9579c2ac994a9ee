#pragma once

#include <cstddef>
#include <cstdint>

// The records that cross the shapemath interface. Field order and packing are part of the
// binary interface: every field is a 32-bit little-endian integer, in the order given.
namespace shapemath {

// Corners both belong to the rectangle; y grows downward.
struct TRect
{
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;
    friend bool operator==(const TRect&, const TRect&) = default;
};

struct TPoint
{
    std::int32_t x = 0;
    std::int32_t y = 0;
    friend bool operator==(const TPoint&, const TPoint&) = default;
};

struct TLine
{
    TPoint _Begin;
    TPoint _End;
    friend bool operator==(const TLine&, const TLine&) = default;
};

// A rectangle turned by any angle: its corners in clockwise screen order.
struct TRotRect
{
    TPoint TopLeft;
    TPoint TopRight;
    TPoint BottomRight;
    TPoint BottomLeft;
    friend bool operator==(const TRotRect&, const TRotRect&) = default;
};

using PRect = TRect*;
using PPoint = TPoint*;
using PLine = TLine*;
using PRotRect = TRotRect*;

static_assert(sizeof(TRect) == 16 && offsetof(TRect, right) == 8 && offsetof(TRect, bottom) == 12);
static_assert(sizeof(TPoint) == 8 && offsetof(TPoint, y) == 4);
static_assert(sizeof(TLine) == 16 && offsetof(TLine, _End) == 8);
static_assert(sizeof(TRotRect) == 32 && offsetof(TRotRect, TopRight) == 8 &&
              offsetof(TRotRect, BottomRight) == 16 && offsetof(TRotRect, BottomLeft) == 24);

} // namespace shapemath
