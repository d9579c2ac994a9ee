#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// Character classes, escaping and reference decoding shared by the parser and the writer.
namespace xmltext {

enum CharClass : std::uint8_t
{
    kNameStart = 1,  // may begin a name
    kNameChar = 2,   // may continue a name
    kSpace = 4,      // XML white space
    kTextStop = 8,   // ends a fast scan of character data: < & > and the bad controls
    kAttrStop = 16,  // ends a fast scan of an attribute value: < & " ' CR LF TAB and the controls
    kBadControl = 32 // never allowed in a document
};

constexpr std::array<std::uint8_t, 256> MakeClasses()
{
    std::array<std::uint8_t, 256> t{};
    for (int c = 0; c < 256; ++c) {
        std::uint8_t v = 0;
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (letter || c == '_' || c == ':' || c >= 0x80)
            v |= kNameStart | kNameChar;
        if ((c >= '0' && c <= '9') || c == '-' || c == '.')
            v |= kNameChar;
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n')
            v |= kSpace;
        const bool control = c < 0x20 && c != '\t' && c != '\r' && c != '\n';
        if (control)
            v |= kBadControl | kTextStop | kAttrStop;
        if (c == '<' || c == '&' || c == '>' || c == '\r')
            v |= kTextStop;
        if (c == '<' || c == '&' || c == '"' || c == '\'' || c == '\r' || c == '\n' || c == '\t')
            v |= kAttrStop;
        t[c] = v;
    }
    return t;
}

inline constexpr std::array<std::uint8_t, 256> kClasses = MakeClasses();

inline bool Is(char c, CharClass k)
{
    return (kClasses[static_cast<unsigned char>(c)] & k) != 0;
}

bool IsValidName(std::string_view name);
// Code points XML 1.0 allows as characters.
bool IsXmlChar(char32_t c);

// Resolves the reference that starts at text[0] == '&'. Answers the number of bytes it spans and
// stores the code point, or answers 0 when it is no valid reference.
std::size_t DecodeReference(std::string_view text, char32_t& c);

// Escapes & < > " and writes CR, LF and TAB as character references.
void AppendEscapedAttribute(std::string& out, std::string_view value);
// Escapes & < > and writes CR as a character reference (a literal one would be read as LF).
void AppendEscapedText(std::string& out, std::string_view text);

} // namespace xmltext
