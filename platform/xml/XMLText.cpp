#include "XMLText_p.h"

namespace xmltext {

bool IsValidName(std::string_view name)
{
    if (name.empty() || !Is(name.front(), kNameStart))
        return false;
    for (const char c : name)
        if (!Is(c, kNameChar))
            return false;
    return true;
}

bool IsXmlChar(char32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) ||
           (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

namespace {

struct Entity
{
    std::string_view Name;
    char Char;
};
constexpr Entity kEntities[] = {
    {"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''}};

// Longest reference we look at: "&#x" + 8 digits + ";" (leading zeros beyond that are refused).
constexpr std::size_t kMaxReference = 16;

int DigitValue(char c, int base)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (base == 16 && c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (base == 16 && c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

std::size_t DecodeReference(std::string_view text, char32_t& c)
{
    const std::size_t end = text.substr(0, kMaxReference).find(';');
    if (end == std::string_view::npos || end < 2)
        return 0;
    const std::string_view body = text.substr(1, end - 1);
    if (body.front() != '#') {
        for (const auto& e : kEntities)
            if (body == e.Name) {
                c = static_cast<unsigned char>(e.Char);
                return end + 1;
            }
        return 0;
    }
    const bool hex = body.size() > 1 && body[1] == 'x';
    const int base = hex ? 16 : 10;
    const std::string_view digits = body.substr(hex ? 2 : 1);
    if (digits.empty())
        return 0;
    std::uint64_t value = 0;
    for (const char d : digits) {
        const int v = DigitValue(d, base);
        if (v < 0)
            return 0;
        value = value * base + v; // at most 13 digits: no overflow
    }
    if (value > 0x10FFFF || !IsXmlChar(static_cast<char32_t>(value)))
        return 0;
    c = static_cast<char32_t>(value);
    return end + 1;
}

namespace {

template <typename Replace>
void AppendEscaped(std::string& out, std::string_view text, Replace replacement)
{
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::string_view r = replacement(text[i]);
        if (r.empty())
            continue;
        out.append(text.data() + start, i - start);
        out.append(r);
        start = i + 1;
    }
    out.append(text.data() + start, text.size() - start);
}

} // namespace

void AppendEscapedAttribute(std::string& out, std::string_view value)
{
    AppendEscaped(out, value, [](char c) -> std::string_view {
        switch (c) {
        case '&':
            return "&amp;";
        case '<':
            return "&lt;";
        case '>':
            return "&gt;";
        case '"':
            return "&quot;";
        case '\r':
            return "&#13;";
        case '\n':
            return "&#10;";
        case '\t':
            return "&#9;";
        default:
            return {};
        }
    });
}

void AppendEscapedText(std::string& out, std::string_view text)
{
    AppendEscaped(out, text, [](char c) -> std::string_view {
        switch (c) {
        case '&':
            return "&amp;";
        case '<':
            return "&lt;";
        case '>':
            return "&gt;";
        case '\r':
            return "&#13;";
        default:
            return {};
        }
    });
}

} // namespace xmltext
