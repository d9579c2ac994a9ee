#pragma once

// The entry points of textcodec.so as a binding resolves them (dlsym by name, in this order).
//
// Sizes and counts are in units of the buffer's type (bytes for char, UTF-16 units for char16_t)
// and include the terminating zero. Every output is zero-terminated within the size given.
//
// An output passed as (T** out, int outSize) follows one of two protocols:
// - caller's buffer: *out points to the caller's buffer of outSize units. The result is written
//   up to outSize - 1 units (never cutting a character) and zero-terminated;
// - library's buffer: *out is null or outSize is 0. The library stores in *out the address of a
//   zero-terminated result of its own, which stays valid until the same entry point is called
//   again on the same thread. The caller may copy it and forget it, or release it at once with
//   Textcodec_FreeMemory.
// Both return the length of the whole result without the zero (more than outSize - 1 means the
// caller's buffer cut it), or -1 for bad arguments or an unknown charset code. No entry point
// throws. A null input text reads as empty.
//
// Charset codes: 1 ISO-8859-1, 2 ISO-8859-2, 3-11 windows-1258 down to windows-1250, 12 UTF-8,
// 13 KOI8-R, 14 KOI8-U, 15-27 ISO-8859-3 to -16 (without -12; 20 is ISO-8859-8-I); 0 means the
// system code page, windows-1250.

#include <cstdint>

extern "C" {
using Textcodec_UTF8ToUnicode_t = int (*)(const char* text, char16_t** out, int outSize) noexcept;
using Textcodec_UnicodeToUTF8_t = int (*)(const char16_t* text, char** out, int outSize) noexcept;
// Writes the code of the named charset to *code (0 when unknown); answers 1 when known, else 0.
using Textcodec_CharsetToCode_t = int (*)(const char* name, unsigned char* code) noexcept;
// Writes the name of the code into buffer (size 0 means 256 bytes); answers its length, 0 when
// the code is unknown (buffer then holds the empty text).
using Textcodec_CodeToCharset_t = int (*)(unsigned char code, char* buffer, int size) noexcept;
// The charset that the text declares ("charset=..." or "encoding=..."), as CharsetToCode.
using Textcodec_FindCharset_t = int (*)(const char* text, unsigned char* code) noexcept;
// 8-bit text of the charset to UTF-16; undefined bytes become U+FFFD.
using Textcodec_AsciiToUnicode_t = int (*)(const char* text, char16_t** out, int outSize,
                                           unsigned char charset) noexcept;
// UTF-16 to 8-bit text of the charset; characters it lacks become "?".
using Textcodec_UnicodeToAscii_t = int (*)(const char16_t* text, char** out, int outSize,
                                           unsigned char charset) noexcept;
using Textcodec_ConvertToUnicode_t = Textcodec_AsciiToUnicode_t;
using Textcodec_ConvertFromUnicode_t = Textcodec_UnicodeToAscii_t;
// One CSV line of count values; the separator's low byte separates.
using Textcodec_CSVEncodeValues_t = int (*)(const char* const* values, int count, char** out,
                                            int outSize, char16_t separator) noexcept;
// Decodes the record that starts at lines[*position] and moves *position to the first line after
// it. *values receives a library array of *valueCount values; release each value with
// Textcodec_FreeMemory (the array itself is the library's, as a library's buffer). Answers the
// value count, or -1 (position out of range, bad arguments).
using Textcodec_CSVDecodeValues_t = int (*)(const char* const* lines, int lineCount, int* position,
                                            char*** values, int* valueCount,
                                            char16_t separator) noexcept;
using Textcodec_FilterEntitiesOut_t = int (*)(const char16_t* text, char16_t** out,
                                              int outSize) noexcept;
// flag 1: also write every character outside ASCII as a character reference.
using Textcodec_FilterEntitiesIn_t = int (*)(const char16_t* text, char16_t** out, int outSize,
                                             unsigned char flag) noexcept;
using Textcodec_EncodeHttpPost_t = int (*)(const char* text, char** out, int outSize) noexcept;
// Writes the Base64 text and a zero into out; answers its length, -1 when outSize is too small.
using Textcodec_Base64Encode_t = int (*)(const char* bytes, int size, char* out,
                                         int outSize) noexcept;
// Answers the number of bytes decoded into out; 0 or less for text that is not Base64 or a
// buffer too small.
using Textcodec_Base64Decode_t = int (*)(const char* text, char* out, int outSize) noexcept;
// The size Base64Encode needs for size bytes, terminating zero included.
using Textcodec_GetBase64EncodeOutputSize_t = int (*)(int size) noexcept;
// Releases a library's buffer or a decoded CSV value; null is ignored. Call it on the thread
// that received the buffer.
using Textcodec_FreeMemory_t = void (*)(void* buffer) noexcept;
}

inline constexpr const char* kTextcodecEntryNames[] = {
    "Textcodec_UTF8ToUnicode",
    "Textcodec_UnicodeToUTF8",
    "Textcodec_CharsetToCode",
    "Textcodec_CodeToCharset",
    "Textcodec_FindCharset",
    "Textcodec_AsciiToUnicode",
    "Textcodec_UnicodeToAscii",
    "Textcodec_ConvertToUnicode",
    "Textcodec_ConvertFromUnicode",
    "Textcodec_CSVEncodeValues",
    "Textcodec_CSVDecodeValues",
    "Textcodec_FilterEntitiesOut",
    "Textcodec_FilterEntitiesIn",
    "Textcodec_EncodeHttpPost",
    "Textcodec_Base64Encode",
    "Textcodec_Base64Decode",
    "Textcodec_GetBase64EncodeOutputSize",
    "Textcodec_FreeMemory",
};
