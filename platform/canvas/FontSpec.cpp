/*
 * Converts a FontSpec into a QFont, replacing unset heights and weights by defaults so that Qt
 * gets values it accepts.
 */
#include "FontSpec.h"

#include <cstdlib>

namespace {
constexpr int kDefaultHeight = 16;

QFont::Weight QtWeight(int gdiWeight)
{
    // Both scales run 100 ... 900 in steps of 100.
    const int clamped = std::clamp(gdiWeight <= 0 ? 400 : gdiWeight, 100, 900);
    // A weight of 0 becomes 400, 950 becomes 900 and 50 becomes 100.
    return static_cast<QFont::Weight>(clamped);
}
} // namespace

QFont MakeQFont(const FontSpec& spec)
{
    QFont font(spec.Face);
    // The sign is dropped: -30 and 30 both give 30 pixels.
    const int height = spec.Height == 0 ? kDefaultHeight : std::abs(spec.Height);
    font.setPixelSize(height);
    font.setWeight(QtWeight(spec.Weight));
    font.setItalic(spec.Italic);
    font.setUnderline(spec.Underline);
    font.setKerning(false);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}
