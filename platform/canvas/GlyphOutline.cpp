/*
 * Loads one character's outline through FreeType and rebuilds it as contours of line and quadratic
 * records. ResolveFont picks the file, FreeType scales the glyph, missing bold or italic is
 * synthesised, and FT_Outline_Decompose then drives the OutlineBuilder callbacks. A failure at any
 * step ends in nullopt. The library and face are opened anew for each call and released on return.
 */
#include "GlyphOutline.h"

#include "FontResolver.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_SYNTHESIS_H

#include <cstdlib>
#include <memory>

namespace {

struct LibraryDeleter
{
    void operator()(FT_Library l) const { FT_Done_FreeType(l); }
};
using Library = std::unique_ptr<std::remove_pointer_t<FT_Library>, LibraryDeleter>;

struct FaceDeleter
{
    void operator()(FT_Face f) const { FT_Done_Face(f); }
};
using Face = std::unique_ptr<std::remove_pointer_t<FT_Face>, FaceDeleter>;

QPointF ToPoint(const FT_Vector* v)
{
    // FreeType gives 26.6 fixed point, 64 units to the pixel: 96 becomes 1.5.
    return {v->x / 64.0, v->y / 64.0};
}

// Collects FreeType's decomposition into GDI-shaped records.
struct OutlineBuilder
{
    GlyphOutline Outline;
    QPointF Current;

    void Add(OutlineCurve::Kind kind, std::initializer_list<QPointF> points)
    {
        // Needs a contour to append to, so MoveTo must have run first; FreeType starts each
        // contour with it.
        auto& curves = Outline.back().Curves;
        // Consecutive lines share one record, while each curve gets its own: two lines, a curve
        // and a line make three records.
        if (kind == OutlineCurve::Kind::Line && !curves.empty() &&
            curves.back().Type == OutlineCurve::Kind::Line)
            curves.back().Points.insert(curves.back().Points.end(), points);
        else
            curves.push_back({kind, points});
        // The end of this piece is where the next one starts; CubicTo needs it.
        Current = *(points.end() - 1);
    }

    static OutlineBuilder& Of(void* user) { return *static_cast<OutlineBuilder*>(user); }

    static int MoveTo(const FT_Vector* to, void* user)
    {
        auto& b = Of(user);
        b.Outline.push_back({ToPoint(to), {}});
        b.Current = ToPoint(to);
        return 0;
    }
    static int LineTo(const FT_Vector* to, void* user)
    {
        Of(user).Add(OutlineCurve::Kind::Line, {ToPoint(to)});
        return 0;
    }
    static int ConicTo(const FT_Vector* control, const FT_Vector* to, void* user)
    {
        Of(user).Add(OutlineCurve::Kind::QSpline, {ToPoint(control), ToPoint(to)});
        return 0;
    }
    // Cubic outlines (CFF faces) have no native quadratic form; one quadratic piece whose control
    // point matches the cubic's mid-course is close enough for drawing at document sizes.
    static int CubicTo(const FT_Vector* c1, const FT_Vector* c2, const FT_Vector* to, void* user)
    {
        auto& b = Of(user);
        // Exact when the cubic is a raised quadratic: from (0, 0) through (2, 2) and (4, 2) to (6,
        // 0) it gives (3, 3). Current must still be the start point here, so this is worked out
        // before Add moves it.
        const QPointF control = (3 * (ToPoint(c1) + ToPoint(c2)) - b.Current - ToPoint(to)) / 4;
        b.Add(OutlineCurve::Kind::QSpline, {control, ToPoint(to)});
        return 0;
    }
};

} // namespace

std::optional<GlyphOutline> LoadGlyphOutline(const FontSpec& font, char32_t code)
{
    const auto resolved = ResolveFont(font.Face, font.Weight, font.Italic);
    if (!resolved)
        return std::nullopt;
    FT_Library rawLibrary = nullptr;
    if (FT_Init_FreeType(&rawLibrary) != 0)
        return std::nullopt;
    const Library library(rawLibrary);
    FT_Face rawFace = nullptr;
    if (FT_New_Face(library.get(), resolved->File.constData(), resolved->Index, &rawFace) != 0)
        return std::nullopt;
    // Declared after library, so it is destroyed first; closing the library would free the face
    // under it.
    const Face face(rawFace);
    const FT_UInt glyph = FT_Get_Char_Index(face.get(), code);
    const int height = font.Height == 0 ? 16 : std::abs(font.Height);
    // Glyph 0 is the font's "missing character" box, which counts as no outline. The size has to
    // be set before the glyph is loaded, as loading scales the outline.
    if (glyph == 0 || FT_Set_Pixel_Sizes(face.get(), 0, FT_UInt(height)) != 0 ||
        FT_Load_Glyph(face.get(), glyph, FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING) != 0 ||
        face->glyph->format != FT_GLYPH_FORMAT_OUTLINE)
        return std::nullopt;
    // Both syntheses alter the loaded outline in place, so they come before it is decomposed.
    if (resolved->SyntheticBold)
        FT_GlyphSlot_Embolden(face->glyph);
    if (resolved->SyntheticItalic)
        FT_GlyphSlot_Oblique(face->glyph);
    if (face->glyph->outline.n_contours <= 0)
        return std::nullopt;

    static constexpr FT_Outline_Funcs kFuncs = {&OutlineBuilder::MoveTo,
                                                &OutlineBuilder::LineTo,
                                                &OutlineBuilder::ConicTo,
                                                &OutlineBuilder::CubicTo,
                                                0,
                                                0};
    OutlineBuilder builder;
    if (FT_Outline_Decompose(&face->glyph->outline, &kFuncs, &builder) != 0 ||
        builder.Outline.empty())
        return std::nullopt;
    return std::move(builder.Outline);
}
