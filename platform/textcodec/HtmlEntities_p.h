#pragma once

#include <optional>
#include <string_view>

namespace textcodec {

struct HtmlEntity
{
    std::u16string_view Name;
    char32_t Code;
};

// The character a named entity ("amp", "oacute", ...) stands for; names are case-sensitive.
std::optional<char32_t> FindHtmlEntity(std::u16string_view name);

} // namespace textcodec
