#pragma once

#include "PixkitApi.h"

#include <QString>

#include <cstdint>

// The window framework's colour: red in the lowest byte, then green, then blue. A value with the
// top byte 0xFF names a system colour by its index in the low byte.
using TColor = std::uint32_t;

// Resolves a system colour to its red, green and blue (the desktop's classic defaults); any
// other value is returned as it is, top byte cleared.
TColor ColorToRGB(TColor color);

TColor RGBQUADToColor(tagRGBQUAD quad);
tagRGBQUAD ColorToRGBQUAD(TColor color);
// "#RRGGBB" with upper-case digits.
QString RGBQUADToHTMLColor(tagRGBQUAD quad);
// Never fails: a text not exactly seven characters long gives black, a pair that is not
// hexadecimal gives 0 for its component; the first character is not examined.
tagRGBQUAD HTMLColorToRGBQUAD(const QString& html);
QString ColorToHTMLColor(TColor color);
TColor HTMLColorToColor(const QString& html);
