#include "GeomLines.h"

#include "GeomArithmetic.h"
#include "GeomRects.h"

#include <algorithm>
#include <cmath>

namespace shapemath {

using detail::Add;
using detail::Sub;
using detail::Truncated;

namespace {

int Sign(std::int32_t from, std::int32_t to)
{
    return (to > from) - (to < from);
}

// Direction codes by the signs of dy (rows: up, level, down) and dx (columns: left, none, right).
constexpr std::uint8_t kDirections[3][3] = {
    {8, 1, 2},
    {7, 0, 3},
    {6, 5, 4},
};

// The angle of each direction: a base, plus for a diagonal 90 degrees times the share of dx or
// of dy in dx + dy (inclusive counts).
enum class Share
{
    None,
    Dx,
    Dy
};
struct AngleRule
{
    double Base;
    Share Part;
};
constexpr AngleRule kAngles[9] = {
    {0.0, Share::None},  {0.0, Share::None},   {0.0, Share::Dx},
    {90.0, Share::None}, {90.0, Share::Dy},    {180.0, Share::None},
    {180.0, Share::Dx},  {270.0, Share::None}, {270.0, Share::Dy},
};

double InclusiveCount(std::int32_t a, std::int32_t b)
{
    return std::fabs(static_cast<double>(b) - a) + 1.0;
}

} // namespace

std::uint8_t LineDirection(const TLine& line) noexcept
{
    return kDirections[Sign(line._Begin.y, line._End.y) + 1][Sign(line._Begin.x, line._End.x) + 1];
}

double LineLength(const TLine& line) noexcept
{
    const double dx = InclusiveCount(line._Begin.x, line._End.x);
    const double dy = InclusiveCount(line._Begin.y, line._End.y);
    return std::sqrt(dx * dx + dy * dy);
}

double LineAngle(const TLine& line) noexcept
{
    const AngleRule& rule = kAngles[LineDirection(line)];
    if (rule.Part == Share::None)
        return rule.Base;
    const double dx = InclusiveCount(line._Begin.x, line._End.x);
    const double dy = InclusiveCount(line._Begin.y, line._End.y);
    return rule.Base + 90 * (rule.Part == Share::Dx ? dx : dy) / (dx + dy);
}

TRect DiagonalToRect(const TLine& line) noexcept
{
    const TPoint& a = line._Begin;
    const TPoint& b = line._End;
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

TPoint LineMidPoint(const TLine& line) noexcept
{
    return RectMidPoint(DiagonalToRect(line));
}

void MovePoint(TPoint& point, std::int32_t dX, std::int32_t dY) noexcept
{
    point.x = Add(point.x, dX);
    point.y = Add(point.y, dY);
}

void MoveLine(TLine& line, std::int32_t dX, std::int32_t dY) noexcept
{
    MovePoint(line._Begin, dX, dY);
    MovePoint(line._End, dX, dY);
}

void MoveLineByMidPoint(TLine& line, std::int32_t x, std::int32_t y) noexcept
{
    const TPoint mid = LineMidPoint(line);
    MoveLine(line, Sub(x, mid.x), Sub(y, mid.y));
}

void RotatePoint(TPoint& point, double angle, TPoint center) noexcept
{
    const double dx = static_cast<double>(point.x) - center.x;
    const double dy = static_cast<double>(point.y) - center.y;
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    point.x = Truncated(c * dx - s * dy + center.x);
    point.y = Truncated(s * dx + c * dy + center.y);
}

void RotateLine(TLine& line, double angle, TPoint center) noexcept
{
    if (angle == 0.0)
        return;
    RotatePoint(line._Begin, angle, center);
    RotatePoint(line._End, angle, center);
}

void RotateLineByMidPoint(TLine& line, double angle) noexcept
{
    RotateLine(line, angle, LineMidPoint(line));
}

} // namespace shapemath
