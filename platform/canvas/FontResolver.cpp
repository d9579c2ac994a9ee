/*
 * Asks fontconfig for the font file closest to a face name, weight and slant, and notes which
 * styles that file lacks. The request pattern is filled, run through the substitution steps and
 * matched; the match is then read and compared with what was asked.
 */
#include "FontResolver.h"

#include <fontconfig/fontconfig.h>

#include <memory>

namespace {

struct PatternDeleter
{
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
using Pattern = std::unique_ptr<FcPattern, PatternDeleter>;

constexpr int kBoldFrom = 600; // GDI weights from semi-bold up count as bold

} // namespace

std::optional<ResolvedFont> ResolveFont(const QString& face, int weight, bool italic)
{
    if (!FcInit())
        return std::nullopt;
    const Pattern pattern(FcPatternCreate());
    const QByteArray family = face.toUtf8();
    FcPatternAddString(pattern.get(), FC_FAMILY,
                       reinterpret_cast<const FcChar8*>(family.constData()));
    // GDI weights follow the OpenType scale, fontconfig has its own: 400 becomes 80, 700 becomes
    // 200.
    FcPatternAddInteger(pattern.get(), FC_WEIGHT, FcWeightFromOpenType(weight <= 0 ? 400 : weight));
    FcPatternAddInteger(pattern.get(), FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddBool(pattern.get(), FC_SCALABLE, FcTrue);
    // Both substitutions must come before the match: the first applies the configured aliases, the
    // second fills in unset properties.
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    const Pattern match(FcFontMatch(nullptr, pattern.get(), &result));
    if (!match)
        return std::nullopt;

    FcChar8* file = nullptr;
    if (FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch)
        return std::nullopt;
    ResolvedFont resolved;
    // The string belongs to match, so it is copied before match is destroyed.
    resolved.File = QByteArray(reinterpret_cast<const char*>(file));
    FcChar8* matchedFamily = nullptr;
    if (FcPatternGetString(match.get(), FC_FAMILY, 0, &matchedFamily) == FcResultMatch)
        resolved.Family = QString::fromUtf8(reinterpret_cast<const char*>(matchedFamily));
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &resolved.Index);
    int matchedWeight = FC_WEIGHT_REGULAR;
    FcPatternGetInteger(match.get(), FC_WEIGHT, 0, &matchedWeight);
    int matchedSlant = FC_SLANT_ROMAN;
    FcPatternGetInteger(match.get(), FC_SLANT, 0, &matchedSlant);
    // Asking 700 and getting a regular face (80, below 180) sets this; asking 500 does not.
    resolved.SyntheticBold = weight >= kBoldFrom && matchedWeight < FC_WEIGHT_DEMIBOLD;
    resolved.SyntheticItalic = italic && matchedSlant == FC_SLANT_ROMAN;
    return resolved;
}
