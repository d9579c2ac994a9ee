/*
 * Builds the body of a document that holds one image, turning the numeric alignment codes into the
 * words of the img tag.
 */
#include "PrintImageScript.h"

#include <utility>

namespace {

// An unknown code gives an empty word.
QByteArray Word(std::uint32_t code,
                std::initializer_list<std::pair<std::uint32_t, const char*>> words)
{
    for (const auto& [value, word] : words)
        if (value == code)
            return QByteArray(word);
    return {};
}

} // namespace

TPrintImageScript::TPrintImageScript()
{
    FMarginLeft = FMarginTop = FMarginRight = FMarginBottom = 10;
    FFontName = QStringLiteral("Arial");
}

void TPrintImageScript::GenerateBody()
{
    // With the defaults, horizontal 1 and vertical 0, this gives align="center" and valign="top";
    // an unlisted code such as 3 leaves the attribute empty.
    FOutput->append("<img scaling=\"quality\" proportions=\"fittoparent\" align=\"" +
                    Word(FHorzAlign, {{0, "left"}, {1, "center"}, {2, "right"}}) + "\" valign=\"" +
                    Word(FVertAlign, {{0, "top"}, {4, "middle"}, {8, "bottom"}}) + "\" src=\"" +
                    StrForRenderW(FPath) + "\" />");
}
