#pragma once

#include <QColor>
#include <QPoint>
#include <QRect>

#include <cstdint>

// A rectangle as GDI takes it: left and top belong to the rectangle, right and bottom do not.
// The renderer's own rectangles are inclusive (width = right - left + 1); Inclusive() converts.
struct GdiRect
{
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    static constexpr GdiRect Inclusive(int left, int top, int right, int bottom)
    {
        return {left, top, right + 1, bottom + 1};
    }
    constexpr int Width() const { return Right - Left; }
    constexpr int Height() const { return Bottom - Top; }
    constexpr bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
    // The covered pixels as a Qt rectangle (an empty rectangle when nothing is covered).
    QRect Pixels() const { return IsEmpty() ? QRect() : QRect(Left, Top, Width(), Height()); }
};

// A COLORREF: red in the lowest byte, then green, then blue; the top byte is ignored.
using ColorRef = std::uint32_t;

inline QColor FromColorRef(ColorRef c)
{
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

inline ColorRef ToColorRef(const QColor& c)
{
    return ColorRef(c.red()) | (ColorRef(c.green()) << 8) | (ColorRef(c.blue()) << 16);
}

// DrawText format bits, with their GDI values so call sites read like the system's code.
// Bits not listed here are accepted and ignored.
namespace TextFormat {
constexpr unsigned kLeft = 0x0;
constexpr unsigned kCenter = 0x1;
constexpr unsigned kRight = 0x2;
constexpr unsigned kVCenter = 0x4;    // only with kSingleLine, as in GDI
constexpr unsigned kBottom = 0x8;     // only with kSingleLine, as in GDI
constexpr unsigned kWordBreak = 0x10; // not interpreted: callers break lines themselves
constexpr unsigned kSingleLine = 0x20;
constexpr unsigned kNoClip = 0x100;
constexpr unsigned kCalcRect = 0x400;
constexpr unsigned kNoPrefix = 0x800; // mnemonics are never interpreted anyway
constexpr unsigned kEditControl = 0x2000;
} // namespace TextFormat

// Pen styles with the GDI codes (PS_SOLID ... PS_NULL).
enum class PenStyle
{
    Solid = 0,
    Dash = 1,
    Dot = 2,
    DashDot = 3,
    DashDotDot = 4,
    Null = 5
};

struct PenSpec
{
    PenStyle Style = PenStyle::Solid;
    int Width = 1; // device pixels; 0 draws one pixel wide, as GDI does
    QColor Color = Qt::black;
};

// A solid brush, or the hollow brush when Color is invalid.
struct BrushSpec
{
    QColor Color = Qt::white; // the GDI default brush is white
    bool IsHollow() const { return !Color.isValid(); }
    static BrushSpec Hollow() { return BrushSpec{QColor()}; }
};
