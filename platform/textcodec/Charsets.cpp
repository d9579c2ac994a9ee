/*
 * Maps charset names to small numeric codes and back, and converts text between those charsets and
 * UTF-16. One constant table drives both halves: the name functions search its names and aliases,
 * while the converters look up a code, hand UTF-8 to dedicated functions and pass the rest through
 * iconv. A handle is opened for one conversion and closed when it ends, so calls share no
 * conversion state. Input that cannot be converted is replaced; an unknown code or a missing iconv
 * converter throws.
 */
#include "TextcodecCore.h"

#include <QString>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstring>
#include <iconv.h>
#include <memory>

using namespace Qt::StringLiterals;

namespace textcodec {

namespace {

// Columns are the code, the public name, the name given to iconv and further names split by
// semicolons. Code 0 must stay out of the table: CharsetToCode returns it for no match and Find
// reads it as the system charset. Rows are tried in order and the first match wins.
constexpr Charset kCharsets[] = {
    {1, "ISO-8859-1", "ISO-8859-1", "latin1;l1;cp28591"},
    {2, "ISO-8859-2", "ISO-8859-2", "latin2;l2;cp28592"},
    {3, "windows-1258", "CP1258", "cp1258"},
    {4, "windows-1257", "CP1257", "cp1257"},
    {5, "windows-1256", "CP1256", "cp1256"},
    {6, "windows-1255", "CP1255", "cp1255"},
    {7, "windows-1254", "CP1254", "cp1254"},
    {8, "windows-1253", "CP1253", "cp1253"},
    {9, "windows-1252", "CP1252", "cp1252"},
    {10, "windows-1251", "CP1251", "cp1251"},
    {11, "windows-1250", "CP1250", "cp1250"},
    {12, "UTF-8", "UTF-8", "utf8"},
    {13, "KOI8-R", "KOI8-R", ""},
    {14, "KOI8-U", "KOI8-U", ""},
    {15, "ISO-8859-3", "ISO-8859-3", "latin3;l3"},
    {16, "ISO-8859-4", "ISO-8859-4", "latin4;l4"},
    {17, "ISO-8859-5", "ISO-8859-5", "cyrillic"},
    {18, "ISO-8859-6", "ISO-8859-6", "arabic"},
    {19, "ISO-8859-7", "ISO-8859-7", "greek"},
    {20, "ISO-8859-8-I", "ISO-8859-8", "iso-8859-8;hebrew"},
    {21, "ISO-8859-9", "ISO-8859-9", "latin5;l5"},
    {22, "ISO-8859-10", "ISO-8859-10", "latin6;l6"},
    {23, "ISO-8859-11", "ISO-8859-11", "tis-620"},
    {24, "ISO-8859-13", "ISO-8859-13", "latin7;l7"},
    {25, "ISO-8859-14", "ISO-8859-14", "latin8;l8"},
    {26, "ISO-8859-15", "ISO-8859-15", "latin9;l9"},
    {27, "ISO-8859-16", "ISO-8859-16", "latin10;l10"},
};

// Case, "-", "_" and blanks do not count in charset names.
std::string Folded(std::string_view name)
{
    // ISO_8859-1 and "iso 8859 1" both become iso88591. Only ASCII letters are lowered, whatever
    // the locale.
    std::string out;
    for (const char c : name) {
        if (c == '-' || c == '_' || c == ' ')
            continue;
        out += (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
    }
    return out;
}

const Charset& Find(std::uint8_t code)
{
    // A 0 from a name lookup without a match can thus go straight to the converters.
    if (code == 0)
        code = kSystemCharset;
    for (const auto& c : kCharsets)
        if (c.Code == code)
            return c;
    throw ECharsetError(u"Unknown charset code %1."_s.arg(code));
}

// iconv's name for char16_t in this machine's byte order.
constexpr const char* kUtf16 = std::endian::native == std::endian::little ? "UTF-16LE" : "UTF-16BE";

// Closes the handle on every way out of a conversion, also when Convert throws.
struct IconvDeleter
{
    void operator()(void* h) const { iconv_close(static_cast<iconv_t>(h)); }
};
using IconvHandle = std::unique_ptr<void, IconvDeleter>;

IconvHandle OpenIconv(const char* to, const char* from)
{
    const iconv_t h = iconv_open(to, from);
    // iconv_open reports failure as -1, not null, so this is tested before wrapping; otherwise the
    // deleter would try to close it.
    if (h == reinterpret_cast<iconv_t>(-1))
        throw ECharsetError(
            u"No converter from %1 to %2."_s.arg(QLatin1String(from), QLatin1String(to)));
    return IconvHandle(h);
}

// Runs iconv over all of input into out. unit is the input's unit size; on a unit that the
// target lacks, skip(input position) tells how many bytes to pass over and the replacement is
// written instead.
template <typename Out, typename Skip>
void Convert(iconv_t h, const char* input, std::size_t inputSize, Out& out,
             typename Out::value_type replacement, Skip skip)
{
    using Unit = typename Out::value_type;
    // Everything before used is finished output, and the next iconv call writes from there on.
    std::size_t used = 0; // units of out filled
    out.resize(inputSize + 8);
    char* in = const_cast<char*>(input);
    std::size_t inLeft = inputSize;
    bool flushing = false;
    while (true) {
        char* o = reinterpret_cast<char*>(out.data() + used);
        std::size_t oLeft = (out.size() - used) * sizeof(Unit);
        const std::size_t r =
            flushing ? iconv(h, nullptr, nullptr, &o, &oLeft) : iconv(h, &in, &inLeft, &o, &oLeft);
        // Read at once, before other code can change it; it has a meaning only when r is -1.
        const int error = errno;
        used = out.size() - oLeft / sizeof(Unit);
        if (r != static_cast<std::size_t>(-1)) {
            if (flushing)
                break;
            // All input is taken. One more call with null input lets iconv write what a stateful
            // target needs to return to its initial state.
            flushing = true;
            continue;
        }
        // iconv has moved in and inLeft past what it converted, so the loop resumes there with a
        // larger buffer. Growing at fewer than two free units also guarantees room for the
        // replacement below; the same bad unit is then simply met again.
        if (error == E2BIG || out.size() - used < 2) {
            out.resize(out.size() * 2 + 8);
            continue;
        }
        if (error != EILSEQ && error != EINVAL)
            throw ECharsetError(u"Text conversion failed."_s);
        out[used++] = replacement;
        const std::size_t n = std::min(inLeft, skip(in, inLeft));
        in += n;
        inLeft -= n;
    }
    out.resize(used);
}

} // namespace

std::span<const Charset> Charsets()
{
    return kCharsets;
}

std::uint8_t CharsetToCode(std::string_view name)
{
    const std::string wanted = Folded(name);
    if (wanted.empty())
        return 0;
    for (const auto& c : kCharsets) {
        if (Folded(c.Name) == wanted)
            return c.Code;
        std::string_view aliases = c.Aliases;
        while (!aliases.empty()) {
            const std::size_t end = std::min(aliases.find(';'), aliases.size());
            if (Folded(aliases.substr(0, end)) == wanted)
                return c.Code;
            // The last alias has no semicolon, so min keeps the step inside the view:
            // "latin2;l2;cp28592" loses 7, then 3, then its last 7 characters.
            aliases.remove_prefix(std::min(end + 1, aliases.size()));
        }
    }
    return 0;
}

// Unlike Find, this gives an empty name for 0, as for any code outside the table.
std::string_view CodeToCharset(std::uint8_t code)
{
    for (const auto& c : kCharsets)
        if (c.Code == code)
            return c.Name;
    return {};
}

// Tries every "charset" in the text before any "encoding". An occurrence without an equals sign or
// with an unknown name is passed over and the search goes on. For encoding="utf-8" the value ends
// at the closing quote and gives code 12.
std::uint8_t FindCharset(std::string_view text)
{
    // Lowering keeps the length, so offsets found in lower also hold in text.
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    for (const std::string_view key : {std::string_view("charset"), std::string_view("encoding")}) {
        for (std::size_t at = lower.find(key); at != std::string::npos;
             at = lower.find(key, at + 1)) {
            std::size_t i = at + key.size();
            while (i < lower.size() && (lower[i] == ' ' || lower[i] == '\t'))
                ++i;
            if (i >= lower.size() || lower[i] != '=')
                continue;
            ++i;
            while (i < lower.size() &&
                   (lower[i] == ' ' || lower[i] == '\t' || lower[i] == '"' || lower[i] == '\''))
                ++i;
            const std::size_t end = std::min(lower.find_first_of(" \t\r\n\"';>?", i), lower.size());
            if (const std::uint8_t code = CharsetToCode(std::string_view(text).substr(i, end - i)))
                return code;
        }
    }
    return 0;
}

std::u16string ToUnicode(std::string_view bytes, std::uint8_t code)
{
    const Charset& charset = Find(code);
    if (charset.Code == kUtf8Charset)
        return Utf8ToUtf16(bytes);
    const IconvHandle h = OpenIconv(kUtf16, std::string(charset.IconvName).c_str());
    std::u16string out;
    // A byte the charset leaves undefined gives one U+FFFD, and reading goes on at the very next
    // byte.
    Convert(static_cast<iconv_t>(h.get()), bytes.data(), bytes.size(), out, u'\uFFFD',
            [](const char*, std::size_t) { return std::size_t(1); });
    return out;
}

std::string FromUnicode(std::u16string_view text, std::uint8_t code)
{
    const Charset& charset = Find(code);
    if (charset.Code == kUtf8Charset)
        return Utf16ToUtf8(text);
    const IconvHandle h = OpenIconv(std::string(charset.IconvName).c_str(), kUtf16);
    std::string out;
    // A character the code page lacks is one unit, or two for a surrogate pair.
    Convert(static_cast<iconv_t>(h.get()), reinterpret_cast<const char*>(text.data()),
            text.size() * sizeof(char16_t), out, '?', [](const char* at, std::size_t left) {
                // The zeros stand in for a missing second unit. D83D DE00 gives 4, so one "?"
                // replaces the pair; D83D before a plain "A" gives 2, and the "A" is still
                // converted.
                char16_t u[2] = {};
                std::memcpy(u, at, std::min(left, sizeof(u)));
                const bool pair = left >= 4 && u[0] >= 0xD800 && u[0] <= 0xDBFF && u[1] >= 0xDC00 &&
                                  u[1] <= 0xDFFF;
                return pair ? std::size_t(4) : std::size_t(2);
            });
    return out;
}

} // namespace textcodec
