#pragma once

#include "Exception.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The text conversions behind textcodec.so, callable directly. Wide texts are UTF-16 (char16_t);
// 8-bit texts are bytes in UTF-8 or in the code page named.
namespace textcodec {

// An unknown charset code.
class ECharsetError : public Exception
{
public:
    using Exception::Exception;
};

// --- UTF-8 and UTF-16. Neither direction fails: every byte that does not begin a well-formed
// UTF-8 sequence (overlong forms, surrogates, code points past U+10FFFF, truncated sequences
// included) becomes one U+FFFD, and so does an unpaired surrogate on the way out. The output is
// never longer than one unit per input byte, or three bytes per input unit.
std::u16string Utf8ToUtf16(std::string_view bytes);
std::string Utf16ToUtf8(std::u16string_view text);
// Appends the UTF-8 form of one code point (below U+110000, not a surrogate).
void AppendUtf8(std::string& out, char32_t c);

// --- Code pages, named by a one-byte charset code.
struct Charset
{
    std::uint8_t Code;
    std::string_view Name;      // what CodeToCharset answers
    std::string_view IconvName; // the converter's name for it
    std::string_view Aliases;   // further names CharsetToCode knows, ";"-separated
};
inline constexpr std::uint8_t kSystemCharset = 11; // Windows-1250: the system 8-bit code page
inline constexpr std::uint8_t kUtf8Charset = 12;
std::span<const Charset> Charsets();
// The code of a charset name; case, "-", "_" and blanks do not count ("windows-1250",
// "Windows1250", "cp1250" give 11). 0 when the name is unknown.
std::uint8_t CharsetToCode(std::string_view name);
// The name of a code; empty when the code is unknown.
std::string_view CodeToCharset(std::uint8_t code);
// The code of the charset that a text declares: the value after "charset=" (HTTP, HTML) or
// "encoding=" (XML declaration), quotes allowed. 0 when it declares none or an unknown one.
std::uint8_t FindCharset(std::string_view text);
// Bytes of the charset to text and back; code 0 stands for the system code page. Bytes the
// charset does not define become U+FFFD; characters it lacks become "?". Throws ECharsetError
// for an unknown code.
std::u16string ToUnicode(std::string_view bytes, std::uint8_t code);
std::string FromUnicode(std::u16string_view text, std::uint8_t code);

// --- Character entities.
enum EntityFlag : std::uint8_t
{
    kEntitiesAsciiOnly = 1, // also write every character outside ASCII as a character reference
};
// Replaces & < > " ' by entities and writes CR, LF and TAB as character references, so that the
// text survives as an XML attribute value or HTML text. Control characters that XML cannot carry
// at all (below U+0020 but TAB, LF, CR; U+FFFE, U+FFFF) are left out. At most 8 units per unit.
std::u16string FilterEntitiesIn(std::u16string_view text, std::uint8_t flags = 0);
// Replaces the named entities of HTML 4 and XML and decimal or hexadecimal character references
// by their characters; anything else that starts with "&" stays as it is. Never longer than the
// input.
std::u16string FilterEntitiesOut(std::u16string_view text);

// --- CSV records. The separator is one byte; 8-bit values in any charset whose separator, quote,
// CR and LF are the ASCII bytes.
// One line of the values: a value holding the separator, a quote, CR or LF is quoted, its quotes
// doubled; so is a single empty value, which would otherwise read back as no values at all.
std::string CsvEncodeValues(std::span<const std::string_view> values, char separator);
// The values of the record that starts at lines[position]; a quoted value may go on over the
// following lines (joined by CR LF). position moves to the first line after the record. An empty
// line is a record without values; a quote left open takes the rest of the lines. Throws
// ERangeError when position is not below lines.size().
std::vector<std::string> CsvDecodeValues(std::span<const std::string_view> lines,
                                         std::size_t& position, char separator);
// The same over zero-terminated lines (a null line reads as empty); only the lines the record
// uses are measured.
std::vector<std::string> CsvDecodeValues(std::span<const char* const> lines, std::size_t& position,
                                         char separator);

// --- HTTP form encoding (application/x-www-form-urlencoded): letters, digits and "*-._" stay,
// the blank becomes "+", every other byte "%" and two upper-case hexadecimal digits.
std::string EncodeHttpPost(std::string_view bytes);

// --- Base64 (RFC 4648, with padding, no line breaks).
// Length of the encoding of size bytes, without any terminating zero.
std::size_t Base64EncodedSize(std::size_t size);
std::string Base64Encode(std::string_view bytes);
// White space (CR, LF, TAB, blank) is skipped; missing padding is accepted. Nothing on any other
// character or a misplaced "=".
std::optional<std::string> Base64Decode(std::string_view text);

} // namespace textcodec
