#pragma once

#include "GlyphOutlines.h"

#include <QByteArray>

#include <memory>
#include <vector>

// Outlines of characters converted once, by face name (exact bytes) and 8-bit character, for
// the life of the library. Size and style are not part of the key.
class TGlyphsBuffer
{
public:
    struct TGlyphInfo
    {
        QByteArray FaceName;
        unsigned char Character = 0;
        TStrokeCollection Strokes;
    };

    virtual ~TGlyphsBuffer() = default;
    // Keeps a copy of strokes; the caller keeps its own.
    void AddGlyph(const QByteArray& faceName, unsigned char character,
                  const TStrokeCollection& strokes);
    // A copy of the cached outline for the caller to own, or none.
    std::unique_ptr<TStrokeCollection> FindGlyph(const QByteArray& faceName,
                                                 unsigned char character) const;
    int Count() const { return int(FGlyphs.size()); }

private:
    std::vector<TGlyphInfo> FGlyphs;
};

// The process-wide outline cache.
TGlyphsBuffer& GlyphsBuffer();
