/*
 * Escapes UTF-16 text for use in markup and turns character references back into characters. Each
 * direction is a single pass that builds a new string. Escaping writes a few fixed references and
 * otherwise decimal ones; decoding also takes hexadecimal and named ones, the names coming from
 * the HTML entity table. A reference that cannot be decoded stays in the text as it is.
 */
#include "HtmlEntities_p.h"
#include "TextcodecCore.h"

namespace textcodec {

namespace {

// Widens char by char, which is right for ASCII only.
void AppendAscii(std::u16string& out, std::string_view s)
{
    out.append(s.begin(), s.end());
}

void AppendReference(std::u16string& out, char32_t c)
{
    char digits[16];
    int n = 0;
    // Digits come out lowest first and are written in reverse below. The loop runs at least once,
    // so 0 would still give a digit.
    do {
        digits[n++] = char('0' + c % 10);
        c /= 10;
    } while (c != 0);
    out += u"&#";
    while (n > 0)
        out += char16_t(digits[--n]);
    out += u';';
}

bool IsHigh(char16_t u)
{
    return u >= 0xD800 && u <= 0xDBFF;
}
bool IsLow(char16_t u)
{
    return u >= 0xDC00 && u <= 0xDFFF;
}

} // namespace

std::u16string FilterEntitiesIn(std::u16string_view text, std::uint8_t flags)
{
    std::u16string out;
    out.reserve(text.size() + text.size() / 8);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t u = text[i];
        switch (u) {
        case u'&':
            AppendAscii(out, "&amp;");
            // This continue belongs to the for loop: the character is done. Only the default case
            // reaches the checks after the switch.
            continue;
        case u'<':
            AppendAscii(out, "&lt;");
            continue;
        case u'>':
            AppendAscii(out, "&gt;");
            continue;
        case u'"':
            AppendAscii(out, "&quot;");
            continue;
        case u'\'':
            AppendAscii(out, "&#39;");
            continue;
        case u'\t':
        case u'\n':
        case u'\r':
            // Written as references because an XML parser turns these characters into spaces when
            // they stand raw in an attribute value.
            AppendReference(out, u);
            continue;
        default:
            break;
        }
        if (u < 0x20 || u == 0xFFFE || u == 0xFFFF)
            continue; // XML cannot carry these, not even as references
        if (u < 0x80 || !(flags & kEntitiesAsciiOnly)) {
            out += u;
        } else if (IsHigh(u) && i + 1 < text.size() && IsLow(text[i + 1])) {
            // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600, written as "&#128512;". The
            // extra step of i passes over the low half.
            AppendReference(out, 0x10000 + ((char32_t(u) - 0xD800) << 10) + (text[i + 1] - 0xDC00));
            ++i;
        } else if (IsHigh(u) || IsLow(u)) {
            // Half a pair is no character and gets the replacement character's reference. Without
            // kEntitiesAsciiOnly it is copied unchanged above.
            AppendReference(out, 0xFFFD);
        } else {
            AppendReference(out, u);
        }
    }
    return out;
}

namespace {

// The character of the reference text[at] == '&' ... ';' and its length, or 0.
std::size_t DecodeEntity(std::u16string_view text, std::size_t at, char32_t& c)
{
    constexpr std::size_t kLongest = 12; // "&#x0010FFFF;" and the longest HTML name
    const std::size_t end = text.substr(at, kLongest).find(u';');
    // end counts from the "&", so a value below 2 means "&;". From here on body has at least one
    // unit, which makes body[0] valid.
    if (end == std::u16string_view::npos || end < 2)
        return 0;
    const std::u16string_view body = text.substr(at + 1, end - 1);
    if (body[0] != u'#') {
        const auto found = FindHtmlEntity(body);
        if (!found)
            return 0;
        c = *found;
        return end + 1;
    }
    const bool hex = body.size() > 1 && (body[1] == u'x' || body[1] == u'X');
    const std::u16string_view digits = body.substr(hex ? 2 : 1);
    if (digits.empty())
        return 0;
    char32_t value = 0;
    for (const char16_t d : digits) {
        int v = -1;
        if (d >= u'0' && d <= u'9')
            v = d - u'0';
        else if (hex && d >= u'a' && d <= u'f')
            v = d - u'a' + 10;
        else if (hex && d >= u'A' && d <= u'F')
            v = d - u'A' + 10;
        if (v < 0)
            return 0;
        value = value * (hex ? 16 : 10) + char32_t(v); // checked at every digit: no overflow
        if (value > 0x10FFFF)
            return 0;
    }
    // Zero and surrogate codes are no characters, so their references stay as text.
    if (value == 0 || (value >= 0xD800 && value <= 0xDFFF))
        return 0;
    c = value;
    return end + 1;
}

} // namespace

std::u16string FilterEntitiesOut(std::u16string_view text)
{
    std::u16string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = 0;
        const std::size_t n = text[i] == u'&' ? DecodeEntity(text, i, c) : 0;
        if (n == 0) {
            out += text[i];
            continue;
        }
        if (c < 0x10000) {
            out += char16_t(c);
        } else {
            out += char16_t(0xD800 + ((c - 0x10000) >> 10));
            out += char16_t(0xDC00 + ((c - 0x10000) & 0x3FF));
        }
        // The loop adds the last step itself. Decoded output is not scanned again: "&amp;lt;"
        // becomes "&lt;" and not "<".
        i += n - 1;
    }
    return out;
}

} // namespace textcodec
