#pragma once

#include "Markup.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

// Numbers of the markup are read and written with "." whatever the process locale.
QString FormatNumberInvariant(double value, int decimals = -1);
// Keeps digits, "." and "-" of the mantissa and reads an "e" exponent; 0 when unreadable.
long double ParseNumberInvariant(const QString& text);
// Digits with a leading "-" when one comes before the first digit; low 32 bits, 0 when unreadable.
std::int32_t ParseInteger(const QString& text);
QString DigitsAndSign(const QString& text);
QString SubText(const QString& text, int start, int count);
// Hexadecimal digits, lower case only; any other character counts 0.
int HexPairValue(const QString& text);

QString ElementText(const MarkupElement& element, int n);
// The value of the attribute of exactly that name; empty when there is none.
QString AttributeValueByName(const MarkupElement& element, const QString& name);

// Element type codes of block and content elements; 0 for any other name.
std::uint32_t BlockTypeOf(const QString& name);
std::uint32_t ContentTypeOf(const QString& name);
QString BlockElementName(std::uint32_t code);
QString ContentElementName(std::uint32_t code);

// Truncation toward zero into 32 bits; values beyond wrap or saturate instead of being undefined.
std::int32_t TruncToInt(double value);

// Bounds of layout in device pixels. A single length is cut to kMaxLength when it is resolved
// and a height summed from children to kMaxExtent, so that a position plus a height plus a few
// lengths never leaves 32 bits: pagination cannot wrap whatever the markup says.
constexpr std::int32_t kMaxLength = 1 << 22;
constexpr std::int32_t kMaxExtent = 1 << 29;
// Output pages of one page item at most: far beyond any real document, it bounds a pass over
// markup whose flow area is a pixel high and whose items are kilometres tall.
constexpr std::uint32_t kMaxOutputPages = 100000;
// Pixels of one bitmap the renderer draws into (a page image, a rotated item) at most: an A4
// page at 600 dpi has 35 million. A larger one is refused, not allocated.
constexpr std::int64_t kMaxBitmapPixels = std::int64_t(1) << 26;

inline bool BitmapFits(int width, int height)
{
    return width > 0 && height > 0 && std::int64_t(width) * height <= kMaxBitmapPixels;
}

// A summed height or position truncated into [-kMaxExtent, kMaxExtent].
std::int32_t ExtentOf(double value);

inline double SafeQuotient(double a, double b)
{
    return b == 0 ? 0 : a / b;
}
