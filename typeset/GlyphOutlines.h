#pragma once

#include "FontSpec.h"

#include <QPoint>
#include <QRect>
#include <QRegion>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

// One straight segment of a character's outline; GlyphNumber is its contour, from 0.
struct TFontStroke
{
    std::int32_t GlyphNumber = 0;
    QPoint Pt1;
    QPoint Pt2;
};

// The strokes of a character, contour after contour, in outline units (y growing upward).
class TStrokeCollection
{
public:
    using TEnumStrokesCallback = std::function<bool(int idx, const TFontStroke& stroke)>;

    int Count() const { return int(FStrokes.size()); }
    void Add(const TFontStroke& stroke) { FStrokes.push_back(stroke); }
    void FreeStrokes() { FStrokes.clear(); }
    int GetNumGlyphs() const;
    // -1 when the contour does not exist.
    int StartOfGlyph(int glyphNumber) const;
    int GlyphNumStrokes(int glyphNumber) const;
    // Throws EListError "List   out   of   bounds." outside 0 ... Count() - 1.
    TFontStroke GetFontStroke(int index) const;
    void EnumStrokes(const TEnumStrokesCallback& callback) const;
    // (0, 0, 0, 0) when empty; else the extremes of all points: left, top = minimum x, y and
    // right, bottom = maximum x, y.
    QRect GetBounds() const;

private:
    std::vector<TFontStroke> FStrokes;
};

// Character outlines as strokes: lines as they are, quadratic pieces cut into Precision
// segments. Outlines are taken at a fixed size of 1024 pixels.
class TTTFToVectorConverter
{
public:
    TTTFToVectorConverter();
    void SetFont(const FontSpec& font);
    const FontSpec& Font() const { return FFont; }
    // Taken when 1 <= value <= 100.
    void SetSplinePrecision(int value);
    int Precision() const { return FSplinePrecision; }
    // None when the face has no outline for the character.
    std::unique_ptr<TStrokeCollection> GetCharacterGlyphs(char32_t charCode);
    // The filled outline scaled to sizeX by sizeY at (ofsX, ofsY), y turned to grow downward;
    // an empty region when there is no outline.
    QRegion GetCharacterRegion(char32_t charCode, int sizeX, int sizeY, int ofsX, int ofsY);
    static QRegion StrokesToRegion(std::unique_ptr<TStrokeCollection> strokes, int sizeX, int sizeY,
                                   int ofsX, int ofsY);

private:
    FontSpec FFont;
    int FSplinePrecision = 8;
};
