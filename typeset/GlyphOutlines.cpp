/*
 * Turns a character of a font into straight strokes and, on request, into a filled region.
 * GetCharacterGlyphs loads the outline and gives each contour a StrokeBuilder, which adds its
 * lines and cut-up curves to a TStrokeCollection; StrokesToRegion then scales such strokes to a
 * box. The collection keeps no table of contours but finds them by number, so strokes must be
 * added contour after contour, numbered from 0. GetCharacterGlyphs closes each contour into a
 * chain, so polygons can be built from Pt1 alone.
 */
#include "GlyphOutlines.h"

#include "GlyphOutline.h"

#include "Exception.h"

#include <QPainterPath>
#include <QPolygon>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr int kOutlineSize = 1024;

// Rounds to the nearest integer, halves to even.
int RoundEven(double v)
{
    // nearbyint follows the current rounding mode, by default 2.5 to 2 and 3.5 to 4.
    return int(std::nearbyint(v));
}

class StrokeBuilder
{
public:
    StrokeBuilder(TStrokeCollection& strokes, int contour) : FStrokes(strokes), FContour(contour) {}

    void LineTo(QPointF from, QPointF to)
    {
        // The ends are compared before rounding: a piece from 10.1 to 10.3 is still added, with
        // both ends at 10.
        if (from != to)
            FStrokes.Add({FContour, QPoint(RoundEven(from.x()), RoundEven(from.y())),
                          QPoint(RoundEven(to.x()), RoundEven(to.y()))});
    }

    // The quadratic piece (a, b, c) in precision segments; answers its end point.
    QPointF Quadratic(QPointF a, QPointF b, QPointF c, int precision)
    {
        const double s = 1.0 / precision;
        QPointF previous = a;
        for (int k = 1; k <= precision; ++k) {
            double t = k * s;
            // k * s may miss 1 by a rounding error; the last step is set to 1 so that the piece
            // ends at c.
            if (t > 1 - s / 2)
                t = 1;
            // With a = 0, b = 10, c = 0 and t = 0.5 this gives 0.25 * -20 + 0.5 * 20 = 5, the top
            // of the arc.
            const QPointF p = a + t * t * (a - 2 * b + c) + t * (2 * b - 2 * a);
            LineTo(previous, p);
            previous = p;
        }
        return previous;
    }

private:
    TStrokeCollection& FStrokes;
    int FContour;
};

} // namespace

int TStrokeCollection::GetNumGlyphs() const
{
    // Relies on the last stroke having the highest number: contours 0, 0, 0, 1, 1 give 2.
    return FStrokes.empty() ? 0 : FStrokes.back().GlyphNumber + 1;
}

int TStrokeCollection::StartOfGlyph(int glyphNumber) const
{
    if (glyphNumber < 0 || glyphNumber >= GetNumGlyphs())
        return -1;
    const auto it = std::find_if(FStrokes.begin(), FStrokes.end(), [glyphNumber](const auto& s) {
        return s.GlyphNumber == glyphNumber;
    });
    return int(it - FStrokes.begin());
}

int TStrokeCollection::GlyphNumStrokes(int glyphNumber) const
{
    const int start = StartOfGlyph(glyphNumber);
    if (start < 0)
        return -1;
    // A contour ends where the next starts, the last one at Count(): for 0, 0, 0, 1, 1 the lengths
    // are 3 - 0 = 3 and 5 - 3 = 2.
    const int next = StartOfGlyph(glyphNumber + 1);
    return (next < 0 ? Count() : next) - start;
}

TFontStroke TStrokeCollection::GetFontStroke(int index) const
{
    if (index < 0 || index >= Count())
        throw EListError(u"List   out   of   bounds."_s);
    return FStrokes[std::size_t(index)];
}

void TStrokeCollection::EnumStrokes(const TEnumStrokesCallback& callback) const
{
    // Calling an empty std::function would throw.
    if (!callback)
        return;
    for (int i = 0; i < Count(); ++i)
        if (!callback(i, FStrokes[std::size_t(i)]))
            return;
}

QRect TStrokeCollection::GetBounds() const
{
    if (FStrokes.empty())
        return QRect(QPoint(0, 0), QPoint(0, 0));
    int left = FStrokes[0].Pt1.x(), right = left, top = FStrokes[0].Pt1.y(), bottom = top;
    for (const auto& s : FStrokes)
        for (const QPoint& p : {s.Pt1, s.Pt2}) {
            left = std::min(left, p.x());
            right = std::max(right, p.x());
            top = std::min(top, p.y());
            bottom = std::max(bottom, p.y());
        }
    // QRect counts both edges, so x from 100 to 611 has a width() of 512. As y grows upward, top
    // is the lowest point of the character.
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

TTTFToVectorConverter::TTTFToVectorConverter()
{
    FFont.Face = u"Arial"_s;
    FFont.Height = 28;
}

void TTTFToVectorConverter::SetFont(const FontSpec& font)
{
    FFont = font;
}

void TTTFToVectorConverter::SetSplinePrecision(int value)
{
    // Other values are ignored and the old one stays, which keeps the division in Quadratic from
    // meeting 0.
    if (value >= 1 && value <= 100)
        FSplinePrecision = value;
}

std::unique_ptr<TStrokeCollection> TTTFToVectorConverter::GetCharacterGlyphs(char32_t charCode)
{
    // Replaces the height given to SetFont, so strokes do not depend on the font size and Font()
    // reports this height afterwards.
    FFont.Height = kOutlineSize;
    const auto outline = LoadGlyphOutline(FFont, charCode);
    if (!outline || outline->empty())
        return nullptr;
    auto strokes = std::make_unique<TStrokeCollection>();
    int contourNumber = 0;
    for (const OutlineContour& contour : *outline) {
        StrokeBuilder builder(*strokes, contourNumber++);
        QPointF current = contour.Start;
        for (const OutlineCurve& curve : contour.Curves) {
            const auto& p = curve.Points;
            if (curve.Type == OutlineCurve::Kind::Line) {
                for (const QPointF& point : p) {
                    builder.LineTo(current, point);
                    current = point;
                }
            } else if (p.size() >= 2) {
                QPointF a = current;
                for (std::size_t i = 0; i + 1 < p.size(); ++i) {
                    // Between two control points the curve passes through their midpoint; the last
                    // point is the end itself. Points b0, b1, e thus give two pieces, one ending
                    // at (b0 + b1) / 2 and one at e.
                    const QPointF c = i + 2 < p.size() ? (p[i] + p[i + 1]) / 2 : p.back();
                    a = builder.Quadratic(a, p[i], c, FSplinePrecision);
                }
                current = p.back();
            }
        }
        // Closes the contour; nothing is added when the last curve already ended at the start.
        builder.LineTo(current, contour.Start);
    }
    return strokes;
}

QRegion TTTFToVectorConverter::GetCharacterRegion(char32_t charCode, int sizeX, int sizeY, int ofsX,
                                                  int ofsY)
{
    return StrokesToRegion(GetCharacterGlyphs(charCode), sizeX, sizeY, ofsX, ofsY);
}

QRegion TTTFToVectorConverter::StrokesToRegion(std::unique_ptr<TStrokeCollection> strokes,
                                               int sizeX, int sizeY, int ofsX, int ofsY)
{
    if (!strokes)
        return {};
    const QRect b = strokes->GetBounds();
    // The + 1 counts both edges and keeps a character without width from dividing by 0.
    const double scaleX = double(sizeX) / (b.right() - b.left() + 1);
    const double scaleY = double(sizeY) / (b.bottom() - b.top() + 1);
    QPainterPath path;
    // With winding fill, an inner contour running against the outer one stays a hole.
    path.setFillRule(Qt::WindingFill);
    for (int c = 0; c < strokes->GetNumGlyphs(); ++c) {
        QPolygon polygon;
        const int start = strokes->StartOfGlyph(c);
        for (int i = start; i < start + strokes->GlyphNumStrokes(c); ++i) {
            const QPoint p = strokes->GetFontStroke(i).Pt1;
            // Subtracting y from the bottom edge, the largest y, turns the picture over: the
            // highest point lands at ofsY.
            polygon << QPoint(ofsX + RoundEven((p.x() - b.left()) * scaleX),
                              ofsY + RoundEven((b.bottom() - p.y()) * scaleY));
        }
        path.addPolygon(polygon);
        path.closeSubpath();
    }
    return QRegion(path.toFillPolygon().toPolygon(), Qt::WindingFill);
}
