// The extern "C" face of textcodec.so over textcodec_core.
#include "Textcodec.h"

#include "EntryGuard.h"
#include "Export.h"
#include "TextcodecCore.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

using namespace textcodec;

namespace {

// One library's buffer per entry point and thread, replaced by the next call.
enum Slot
{
    // The values are indexes into LibraryBuffers::Slots. kSlotCount sizes that array and has to
    // stay last, so a new entry point gets its slot before it.
    kUtf8ToUnicode,
    kUnicodeToUtf8,
    kAsciiToUnicode,
    kUnicodeToAscii,
    kConvertToUnicode,
    kConvertFromUnicode,
    kCsvEncode,
    kCsvDecode,
    kEntitiesOut,
    kEntitiesIn,
    kHttpPost,
    kSlotCount
};

// Owns one malloc block per slot, or null, and frees them when the thread ends. Copying is deleted
// because two owners would free the same blocks.
struct LibraryBuffers
{
    void* Slots[kSlotCount] = {};
    LibraryBuffers() = default;
    LibraryBuffers(const LibraryBuffers&) = delete;
    LibraryBuffers& operator=(const LibraryBuffers&) = delete;
    ~LibraryBuffers()
    {
        for (void* p : Slots)
            std::free(p);
    }
    // Ends the life of the pointer handed out by the previous call on this slot. p must come from
    // malloc.
    void Replace(Slot slot, void* p)
    {
        std::free(Slots[slot]);
        Slots[slot] = p;
    }
};

thread_local LibraryBuffers tBuffers;

void* Allocate(std::size_t bytes)
{
    // malloc(0) may return null, which would look like a failure, so at least one byte is asked
    // for.
    void* p = std::malloc(std::max<std::size_t>(bytes, 1));
    if (!p)
        throw std::bad_alloc();
    return p;
}

// Where a result of size units may be cut to fit n units without splitting a character.
std::size_t CutPoint(const std::u16string& s, std::size_t n)
{
    // For D83D DE00 and n = 1 the cut would fall inside the pair, so the result is 0.
    return (n > 0 && n < s.size() && s[n] >= 0xDC00 && s[n] <= 0xDFFF && s[n - 1] >= 0xD800 &&
            s[n - 1] <= 0xDBFF)
               ? n - 1
               : n;
}
std::size_t CutPoint(const std::string& s, std::size_t n)
{
    // When s[n] continues a UTF-8 sequence, cut before its lead byte. Code-page text is cut where
    // it stands, unless its bytes there happen to look like such a sequence.
    const auto continuation = [&s](std::size_t i) {
        return (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80;
    };
    if (n == 0 || n >= s.size() || !continuation(n))
        return n;
    std::size_t k = n;
    // A UTF-8 sequence has at most four bytes, so its lead is at most three back. For 61 E2 82 AC
    // and n = 3, k goes to 2 and then to 1, where E2 is the lead, and only the "a" is kept.
    do {
        --k;
    } while (k > 0 && n - k < 3 && continuation(k));
    return static_cast<unsigned char>(s[k]) >= 0xC0 ? k : n;
}

// With a null *out or an outSize of 0 the result goes into a new buffer kept in the slot;
// otherwise it goes into the caller's buffer of outSize units, terminator included. The full
// length is returned either way, so a return of outSize or more tells of a cut: "hello" into 4
// units writes "hel" and returns 5.
template <typename Unit>
int Deliver(const std::basic_string<Unit>& result, Unit** out, int outSize, Slot slot)
{
    // The length must fit the int that is returned, with room for the terminator.
    if (!out || outSize < 0 || result.size() >= std::size_t(INT_MAX))
        return -1;
    if (*out == nullptr || outSize == 0) {
        auto* buffer = static_cast<Unit*>(Allocate((result.size() + 1) * sizeof(Unit)));
        std::memcpy(buffer, result.data(), result.size() * sizeof(Unit));
        buffer[result.size()] = 0;
        // The old buffer goes only now, when the new one is complete. The input may therefore be
        // the previous result of the same entry point.
        tBuffers.Replace(slot, buffer);
        *out = buffer;
    } else {
        // outSize is at least 1 here, so the subtraction cannot wrap.
        const std::size_t n = CutPoint(result, std::min(result.size(), std::size_t(outSize) - 1));
        std::memcpy(*out, result.data(), n * sizeof(Unit));
        (*out)[n] = 0;
    }
    return int(result.size());
}

template <typename Unit> std::basic_string_view<Unit> View(const Unit* text)
{
    // Null text is treated as empty text.
    return text ? std::basic_string_view<Unit>(text) : std::basic_string_view<Unit>();
}

char Separator(char16_t separator)
{
    // Only the low byte is kept, so only separators up to U+00FF arrive unchanged.
    return static_cast<char>(separator & 0xFF);
}

int ToUnicodeEntry(const char* text, char16_t** out, int outSize, unsigned char charset, Slot slot)
{
    return GuardedEntry(
        -1, [&] { return Deliver(ToUnicode(View(text), charset), out, outSize, slot); });
}

int FromUnicodeEntry(const char16_t* text, char** out, int outSize, unsigned char charset,
                     Slot slot)
{
    return GuardedEntry(
        -1, [&] { return Deliver(FromUnicode(View(text), charset), out, outSize, slot); });
}

// Returns 1 for a known charset and 0 for none; code is set in both cases, to 0 in the second.
int CodeEntry(unsigned char* code, std::uint8_t found)
{
    if (!code)
        return -1;
    *code = found;
    return found != 0 ? 1 : 0;
}

} // namespace

extern "C" {

LG_EXPORT int Textcodec_UTF8ToUnicode(const char* text, char16_t** out, int outSize) noexcept
{
    return GuardedEntry(
        -1, [&] { return Deliver(Utf8ToUtf16(View(text)), out, outSize, kUtf8ToUnicode); });
}

LG_EXPORT int Textcodec_UnicodeToUTF8(const char16_t* text, char** out, int outSize) noexcept
{
    return GuardedEntry(
        -1, [&] { return Deliver(Utf16ToUtf8(View(text)), out, outSize, kUnicodeToUtf8); });
}

LG_EXPORT int Textcodec_CharsetToCode(const char* name, unsigned char* code) noexcept
{
    return GuardedEntry(-1, [&] { return CodeEntry(code, CharsetToCode(View(name))); });
}

LG_EXPORT int Textcodec_CodeToCharset(unsigned char code, char* buffer, int size) noexcept
{
    return GuardedEntry(-1, [&] {
        if (!buffer || size < 0)
            return -1;
        const std::string_view name = CodeToCharset(code);
        // A size of 0 means the buffer has 256 bytes. With a size of 5, "UTF-8" is cut to "UTF-",
        // and the return value is the 4 characters written, not the full length as in Deliver. An
        // unknown code writes an empty string and returns 0.
        const std::size_t room = (size == 0 ? 256 : std::size_t(size)) - 1;
        const std::size_t n = std::min(name.size(), room);
        name.substr(0, n).copy(buffer, n);
        buffer[n] = 0;
        return int(n);
    });
}

LG_EXPORT int Textcodec_FindCharset(const char* text, unsigned char* code) noexcept
{
    return GuardedEntry(-1, [&] { return CodeEntry(code, FindCharset(View(text))); });
}

LG_EXPORT int Textcodec_AsciiToUnicode(const char* text, char16_t** out, int outSize,
                                       unsigned char charset) noexcept
{
    return ToUnicodeEntry(text, out, outSize, charset, kAsciiToUnicode);
}

LG_EXPORT int Textcodec_UnicodeToAscii(const char16_t* text, char** out, int outSize,
                                       unsigned char charset) noexcept
{
    return FromUnicodeEntry(text, out, outSize, charset, kUnicodeToAscii);
}

// Converts just as Textcodec_AsciiToUnicode does, but has its own slot, so a result of one
// outlives a call to the other.
LG_EXPORT int Textcodec_ConvertToUnicode(const char* text, char16_t** out, int outSize,
                                         unsigned char charset) noexcept
{
    return ToUnicodeEntry(text, out, outSize, charset, kConvertToUnicode);
}

LG_EXPORT int Textcodec_ConvertFromUnicode(const char16_t* text, char** out, int outSize,
                                           unsigned char charset) noexcept
{
    return FromUnicodeEntry(text, out, outSize, charset, kConvertFromUnicode);
}

LG_EXPORT int Textcodec_CSVEncodeValues(const char* const* values, int count, char** out,
                                        int outSize, char16_t separator) noexcept
{
    return GuardedEntry(-1, [&] {
        // A null values is fine when count is 0 and gives an empty line.
        if (count < 0 || (count > 0 && !values))
            return -1;
        std::vector<std::string_view> views;
        // The views point into the caller's strings; nothing is copied until the line is built.
        views.reserve(std::size_t(count));
        for (int i = 0; i < count; ++i)
            views.push_back(View(values[i]));
        return Deliver(CsvEncodeValues(views, Separator(separator)), out, outSize, kCsvEncode);
    });
}

LG_EXPORT int Textcodec_CSVDecodeValues(const char* const* lines, int lineCount, int* position,
                                        char*** values, int* valueCount,
                                        char16_t separator) noexcept
{
    return GuardedEntry(-1, [&] {
        if (!lines || lineCount < 0 || !position || *position < 0 || !values || !valueCount)
            return -1;
        // Work is done on a copy, so the caller's position stays put if decoding throws.
        std::size_t at = std::size_t(*position);
        const std::vector<std::string> decoded = CsvDecodeValues(
            std::span<const char* const>(lines, std::size_t(lineCount)), at, Separator(separator));
        // Build everything before touching the caller's variables.
        auto* array = static_cast<char**>(Allocate(decoded.size() * sizeof(char*)));
        // Counts the strings finished so far. If Allocate throws, made still excludes the failed
        // one, and the handler frees exactly those before it.
        std::size_t made = 0;
        try {
            for (; made < decoded.size(); ++made) {
                array[made] = static_cast<char*>(Allocate(decoded[made].size() + 1));
                std::memcpy(array[made], decoded[made].c_str(), decoded[made].size() + 1);
            }
        } catch (...) {
            while (made > 0)
                std::free(array[--made]);
            std::free(array);
            throw;
        }
        // The slot holds only the array of pointers. The strings are blocks of their own, which
        // the next call does not free; Textcodec_FreeMemory takes them one by one.
        tBuffers.Replace(kCsvDecode, array);
        *values = array;
        *valueCount = int(decoded.size());
        *position = int(at);
        // 0 is a valid result here: an empty line is a record without values.
        return int(decoded.size());
    });
}

LG_EXPORT int Textcodec_FilterEntitiesOut(const char16_t* text, char16_t** out,
                                          int outSize) noexcept
{
    return GuardedEntry(
        -1, [&] { return Deliver(FilterEntitiesOut(View(text)), out, outSize, kEntitiesOut); });
}

LG_EXPORT int Textcodec_FilterEntitiesIn(const char16_t* text, char16_t** out, int outSize,
                                         unsigned char flag) noexcept
{
    return GuardedEntry(
        -1, [&] { return Deliver(FilterEntitiesIn(View(text), flag), out, outSize, kEntitiesIn); });
}

LG_EXPORT int Textcodec_EncodeHttpPost(const char* text, char** out, int outSize) noexcept
{
    return GuardedEntry(
        -1, [&] { return Deliver(EncodeHttpPost(View(text)), out, outSize, kHttpPost); });
}

LG_EXPORT int Textcodec_Base64Encode(const char* bytes, int size, char* out, int outSize) noexcept
{
    return GuardedEntry(-1, [&] {
        if (size < 0 || (size > 0 && !bytes) || !out || outSize < 1)
            return -1;
        // Equal is too small as well, because of the terminator: 3 bytes make 4 characters and
        // need an outSize of 5. Nothing is ever cut, since part of a Base64 text would decode to
        // other data.
        if (Base64EncodedSize(std::size_t(size)) >= std::size_t(outSize))
            return -1;
        const std::string text = Base64Encode(std::string_view(bytes, std::size_t(size)));
        std::memcpy(out, text.c_str(), text.size() + 1);
        return int(text.size());
    });
}

LG_EXPORT int Textcodec_Base64Decode(const char* text, char* out, int outSize) noexcept
{
    return GuardedEntry(-1, [&] {
        if (!out || outSize < 0)
            return -1;
        const auto bytes = Base64Decode(View(text));
        if (!bytes || bytes->size() > std::size_t(outSize))
            return -1;
        // The result is binary and gets no terminator; the return value is the only sign of its
        // length.
        std::memcpy(out, bytes->data(), bytes->size());
        return int(bytes->size());
    });
}

LG_EXPORT int Textcodec_GetBase64EncodeOutputSize(int size) noexcept
{
    // Keeps the result within int: the largest size let through, 1610612730, gives 2147483641.
    if (size < 0 || std::size_t(size) > std::size_t(INT_MAX) / 4 * 3 - 3)
        return -1;
    // One more for the terminator, which makes this the smallest outSize that
    // Textcodec_Base64Encode accepts.
    return int(Base64EncodedSize(std::size_t(size)) + 1);
}

LG_EXPORT void Textcodec_FreeMemory(void* buffer) noexcept
{
    if (!buffer)
        return;
    // A buffer still held by a slot has to be cleared there too, or the next call or the thread's
    // end would free it a second time.
    for (void*& slot : tBuffers.Slots)
        if (slot == buffer) {
            std::free(slot);
            slot = nullptr;
            return;
        }
    // Blocks in no slot, such as the strings of a decoded CSV record, are freed directly. The
    // pointer must come from this library's malloc.
    std::free(buffer);
}

} // extern "C"

// The entry points have exactly the types the header promises to bindings.
static_assert(std::is_same_v<decltype(&Textcodec_UTF8ToUnicode), Textcodec_UTF8ToUnicode_t>);
// is_same wants the exact type, and noexcept has been part of a function's type since C++17.
// Changing a signature on one side only stops the build.
static_assert(std::is_same_v<decltype(&Textcodec_UnicodeToUTF8), Textcodec_UnicodeToUTF8_t>);
static_assert(std::is_same_v<decltype(&Textcodec_CharsetToCode), Textcodec_CharsetToCode_t>);
static_assert(std::is_same_v<decltype(&Textcodec_CodeToCharset), Textcodec_CodeToCharset_t>);
static_assert(std::is_same_v<decltype(&Textcodec_FindCharset), Textcodec_FindCharset_t>);
static_assert(std::is_same_v<decltype(&Textcodec_AsciiToUnicode), Textcodec_AsciiToUnicode_t>);
static_assert(std::is_same_v<decltype(&Textcodec_UnicodeToAscii), Textcodec_UnicodeToAscii_t>);
static_assert(std::is_same_v<decltype(&Textcodec_ConvertToUnicode), Textcodec_ConvertToUnicode_t>);
static_assert(
    std::is_same_v<decltype(&Textcodec_ConvertFromUnicode), Textcodec_ConvertFromUnicode_t>);
static_assert(std::is_same_v<decltype(&Textcodec_CSVEncodeValues), Textcodec_CSVEncodeValues_t>);
static_assert(std::is_same_v<decltype(&Textcodec_CSVDecodeValues), Textcodec_CSVDecodeValues_t>);
static_assert(
    std::is_same_v<decltype(&Textcodec_FilterEntitiesOut), Textcodec_FilterEntitiesOut_t>);
static_assert(std::is_same_v<decltype(&Textcodec_FilterEntitiesIn), Textcodec_FilterEntitiesIn_t>);
static_assert(std::is_same_v<decltype(&Textcodec_EncodeHttpPost), Textcodec_EncodeHttpPost_t>);
static_assert(std::is_same_v<decltype(&Textcodec_Base64Encode), Textcodec_Base64Encode_t>);
static_assert(std::is_same_v<decltype(&Textcodec_Base64Decode), Textcodec_Base64Decode_t>);
static_assert(std::is_same_v<decltype(&Textcodec_GetBase64EncodeOutputSize),
                             Textcodec_GetBase64EncodeOutputSize_t>);
static_assert(std::is_same_v<decltype(&Textcodec_FreeMemory), Textcodec_FreeMemory_t>);
