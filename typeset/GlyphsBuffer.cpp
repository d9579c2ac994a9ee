/*
 * Keeps character outlines in one process-wide list, copying them in and out; the lookup scans
 * from the front, so of equal keys the first added is found.
 */
#include "GlyphsBuffer.h"

void TGlyphsBuffer::AddGlyph(const QByteArray& faceName, unsigned char character,
                             const TStrokeCollection& strokes)
{
    FGlyphs.push_back({faceName, character, strokes});
}

std::unique_ptr<TStrokeCollection> TGlyphsBuffer::FindGlyph(const QByteArray& faceName,
                                                            unsigned char character) const
{
    for (const auto& g : FGlyphs)
        if (g.FaceName == faceName && g.Character == character)
            return std::make_unique<TStrokeCollection>(g.Strokes);
    return nullptr;
}

TGlyphsBuffer& GlyphsBuffer()
{
    // Built on the first call.
    static TGlyphsBuffer buffer;
    return buffer;
}
