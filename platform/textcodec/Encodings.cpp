/*
 * Encodes bytes for HTTP form posts and converts bytes to and from Base64. The functions keep no
 * state and work on raw bytes, so text must already be in the wanted charset. The Base64 alphabet
 * serves encoding directly and, through a table built from it at compile time, decoding.
 */
#include "TextcodecCore.h"

#include <array>

namespace textcodec {

namespace {

constexpr char kHex[] = "0123456789ABCDEF";
constexpr char kBase64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Inverts the alphabet: 'A' gives 0, '/' gives 63, and a byte outside it gives -1. With 256
// entries any unsigned char is a valid index.
constexpr std::array<std::int8_t, 256> MakeBase64Values()
{
    std::array<std::int8_t, 256> t{};
    for (auto& v : t)
        v = -1;
    for (int i = 0; i < 64; ++i)
        t[static_cast<unsigned char>(kBase64[i])] = std::int8_t(i);
    return t;
}
constexpr auto kBase64Values = MakeBase64Values();

bool FormSafe(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '*' ||
           c == '-' || c == '.' || c == '_';
}

} // namespace

std::string EncodeHttpPost(std::string_view bytes)
{
    std::string out;
    // The worst case, where every byte becomes a percent sign and two digits.
    out.reserve(bytes.size() * 3);
    for (const char ch : bytes) {
        // Unsigned, because a negative char would make c >> 4 a negative index. "a b&c" becomes
        // "a+b%26c", so names and values are encoded before they are joined with "=" and "&".
        const auto c = static_cast<unsigned char>(ch);
        if (FormSafe(c)) {
            out += ch;
        } else if (c == ' ') {
            out += '+';
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        }
    }
    return out;
}

std::size_t Base64EncodedSize(std::size_t size)
{
    // Each started group of three bytes makes four characters: 3 gives 4, 4 gives 8. No terminator
    // is counted.
    return (size + 2) / 3 * 4;
}

std::string Base64Encode(std::string_view bytes)
{
    std::string out;
    out.reserve(Base64EncodedSize(bytes.size()));
    std::size_t i = 0;
    const auto at = [&](std::size_t k) {
        return std::uint32_t(static_cast<unsigned char>(bytes[k]));
    };
    for (; i + 3 <= bytes.size(); i += 3) {
        // "Man" is 0x4D616E, which splits into 19, 22, 5 and 46, that is "TWFu".
        const std::uint32_t v = at(i) << 16 | at(i + 1) << 8 | at(i + 2);
        for (int s = 18; s >= 0; s -= 6)
            out += kBase64[(v >> s) & 0x3F];
    }
    const std::size_t rest = bytes.size() - i;
    if (rest > 0) {
        const std::uint32_t v = at(i) << 16 | (rest == 2 ? at(i + 1) << 8 : 0);
        out += kBase64[v >> 18];
        out += kBase64[(v >> 12) & 0x3F];
        out += rest == 2 ? kBase64[(v >> 6) & 0x3F] : '=';
        out += '=';
    }
    return out;
}

std::optional<std::string> Base64Decode(std::string_view text)
{
    std::string out;
    out.reserve(text.size() / 4 * 3 + 3);
    std::uint32_t bits = 0;
    int count = 0;   // sextets in bits
    int padding = 0; // "=" seen
    for (const char ch : text) {
        if (ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n')
            continue;
        if (ch == '=') {
            ++padding;
            continue;
        }
        const int v = kBase64Values[static_cast<unsigned char>(ch)];
        if (v < 0 || padding > 0)
            return std::nullopt; // not Base64, or data after the padding
        bits = bits << 6 | std::uint32_t(v);
        if (++count == 4) {
            out += char(bits >> 16);
            out += char(bits >> 8);
            out += char(bits);
            bits = 0;
            count = 0;
        }
    }
    // A lone sextet makes no byte; padding only fills the last group.
    if (count == 1 || (padding > 0 && count + padding != 4) || padding > 2)
        return std::nullopt;
    if (count == 2) {
        // Two sextets hold 12 bits, so the low 4 are dropped; three hold 18 and drop 2. "TWE=" and
        // "TWE" both give "Ma".
        out += char(bits >> 4);
    } else if (count == 3) {
        out += char(bits >> 10);
        out += char(bits >> 2);
    }
    return out;
}

} // namespace textcodec
