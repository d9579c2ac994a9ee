#pragma once

#include "FontSpec.h"

#include <QPointF>

#include <optional>
#include <vector>

// The outline of one character in the form GDI's native glyph outline has: contours, each a
// start point followed by line records (one or more points) and quadratic spline records
// (points P0 ... Pn-1: control points, with the implied on-curve midpoints between consecutive
// controls, and the last point on the curve). Coordinates are pixels of a font whose character
// height is FontSpec::Height, the origin on the baseline, y growing upward.
struct OutlineCurve
{
    enum class Kind
    {
        Line = 1,
        QSpline = 2
    };
    Kind Type = Kind::Line;
    std::vector<QPointF> Points;
};

struct OutlineContour
{
    QPointF Start;
    std::vector<OutlineCurve> Curves;
};

using GlyphOutline = std::vector<OutlineContour>;

// The outline of code in the face fontconfig resolves for font (weight and italic picked or
// synthesised; underline is not part of an outline). nullopt when the face has no glyph for the
// character or its outline is empty (a space).
std::optional<GlyphOutline> LoadGlyphOutline(const FontSpec& font, char32_t code);
