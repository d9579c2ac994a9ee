#pragma once

#include <array>
#include <optional>

// The character sets text files can be written in, in the order the user sees them, with the
// text codec's codes.
struct CharsetChoice
{
    const char16_t* Item;
    int Code;
};

extern const std::array<CharsetChoice, 27> kCharsetChoices;
inline constexpr int kUtf8CharsetIndex = 26;
inline constexpr int kUtf8CharsetCode = 12;

// The list position of a code; nullopt for a code no entry has.
std::optional<int> CharsetIndexOf(int code);
