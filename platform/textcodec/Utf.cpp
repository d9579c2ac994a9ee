/*
 * Converts between UTF-8 and UTF-16 in single passes that keep no state between calls. On the way
 * in, DecodeOne validates one sequence at a time and its code point becomes one unit or a
 * surrogate pair. On the way out, pairs are joined first and AppendUtf8 then writes the bytes.
 * Malformed input yields U+FFFD and the scan goes on.
 */
#include "TextcodecCore.h"

namespace textcodec {

namespace {

constexpr char16_t kReplacement = 0xFFFD;

bool IsContinuation(unsigned char b)
{
    return (b & 0xC0) == 0x80;
}

// Length of the well-formed sequence at bytes[i] and its code point, or 0 (RFC 3629 table).
std::size_t DecodeOne(std::string_view bytes, std::size_t i, char32_t& c)
{
    const auto at = [&](std::size_t k) { return static_cast<unsigned char>(bytes[i + k]); };
    const std::size_t left = bytes.size() - i;
    const unsigned char a = at(0);
    if (a < 0x80) {
        c = a;
        return 1;
    }
    std::size_t n;
    unsigned char lo = 0x80, hi = 0xBF; // allowed range of the second byte
    // C0 and C1 could only begin overlong forms and 80 to BF are continuation bytes, so none of
    // them is accepted as a lead byte.
    if (a >= 0xC2 && a <= 0xDF) {
        n = 2;
    } else if (a >= 0xE0 && a <= 0xEF) {
        n = 3;
        if (a == 0xE0)
            lo = 0xA0; // no overlong forms
        if (a == 0xED)
            hi = 0x9F; // no surrogates
    } else if (a >= 0xF0 && a <= 0xF4) {
        n = 4;
        if (a == 0xF0)
            lo = 0x90;
        if (a == 0xF4)
            hi = 0x8F; // nothing past U+10FFFF
    } else {
        return 0;
    }
    // The length is tested first, since at(1) would otherwise read past the end of the view.
    if (left < n || at(1) < lo || at(1) > hi)
        return 0;
    for (std::size_t k = 2; k < n; ++k)
        if (!IsContinuation(at(k)))
            return 0;
    // The mask keeps the lead byte's payload. For E2 82 AC, n is 3 and the mask 0x0F, so c goes
    // 0x2, 0x82, 0x20AC.
    c = a & (0xFF >> (n + 1));
    for (std::size_t k = 1; k < n; ++k)
        c = (c << 6) | (at(k) & 0x3F);
    return n;
}

} // namespace

std::u16string Utf8ToUtf16(std::string_view bytes)
{
    std::u16string out;
    out.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size();) {
        char32_t c = 0;
        const std::size_t n = DecodeOne(bytes, i, c);
        if (n == 0) {
            out += kReplacement;
            // Skipping one byte only lets a good character after a broken start survive: C3 41
            // gives U+FFFD and "A".
            ++i;
            continue;
        }
        i += n;
        if (c < 0x10000) {
            out += static_cast<char16_t>(c);
        } else {
            // U+1F600 leaves 0xF600, whose upper ten bits give D83D and lower ten DE00.
            c -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (c >> 10));
            out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
        }
    }
    return out;
}

std::string Utf16ToUtf8(std::u16string_view text)
{
    std::string out;
    // Three bytes per unit is the worst case; a surrogate pair needs four for its two units.
    out.reserve(text.size() * 3);
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            // The increment consumes the low surrogate, so the loop does not meet it again as an
            // unpaired one.
            c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = kReplacement;
        }
        AppendUtf8(out, c);
    }
    return out;
}

void AppendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

} // namespace textcodec
