#include "PixkitUnit.h"

#include <cctype>
#include <iterator>

namespace {

constexpr TColor kSystemColorFlag = 0xFF000000;

// The classic desktop defaults of the system colours, by index, as 0xRRGGBB.
constexpr std::uint32_t kSystemColors[] = {
    0xC8C8C8, 0x000000, 0x99B4D1, 0xBFCDDB, 0xF0F0F0, 0xFFFFFF, 0x646464, 0x000000,
    0x000000, 0x000000, 0xB4B4B4, 0xF4F7FC, 0xABABAB, 0x0078D7, 0xFFFFFF, 0xF0F0F0,
    0xA0A0A0, 0x6D6D6D, 0x000000, 0x000000, 0xFFFFFF, 0x696969, 0xE3E3E3, 0x000000,
    0xFFFFE1, 0x000000, 0x0066CC, 0xB9D1EA, 0xD7E4F2, 0x3399FF, 0xF0F0F0,
};

TColor FromRgb(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    return TColor(red) | TColor(green) << 8 | TColor(blue) << 16;
}

int HexPair(const QString& text, int at)
{
    bool ok = false;
    const int value = text.mid(at, 2).toInt(&ok, 16);
    // toInt accepts a sign or blanks; a component is exactly two hexadecimal digits.
    const bool digits =
        std::isxdigit(text[at].toLatin1()) && std::isxdigit(text[at + 1].toLatin1());
    return ok && digits ? value : 0;
}

} // namespace

TColor ColorToRGB(TColor color)
{
    if ((color & kSystemColorFlag) == kSystemColorFlag) {
        const std::size_t index = color & 0xFF;
        const std::uint32_t rgb = index < std::size(kSystemColors) ? kSystemColors[index] : 0;
        return FromRgb(std::uint8_t(rgb >> 16), std::uint8_t(rgb >> 8), std::uint8_t(rgb));
    }
    return color & 0x00FFFFFF;
}

TColor RGBQUADToColor(tagRGBQUAD quad)
{
    return FromRgb(quad.rgbRed, quad.rgbGreen, quad.rgbBlue);
}

tagRGBQUAD ColorToRGBQUAD(TColor color)
{
    const TColor rgb = ColorToRGB(color);
    return {std::uint8_t(rgb >> 16), std::uint8_t(rgb >> 8), std::uint8_t(rgb), 0};
}

QString RGBQUADToHTMLColor(tagRGBQUAD quad)
{
    return QStringLiteral("#%1%2%3")
        .arg(quad.rgbRed, 2, 16, QLatin1Char('0'))
        .arg(quad.rgbGreen, 2, 16, QLatin1Char('0'))
        .arg(quad.rgbBlue, 2, 16, QLatin1Char('0'))
        .toUpper();
}

tagRGBQUAD HTMLColorToRGBQUAD(const QString& html)
{
    if (html.size() != 7)
        return {0, 0, 0, 0};
    return {std::uint8_t(HexPair(html, 5)), std::uint8_t(HexPair(html, 3)),
            std::uint8_t(HexPair(html, 1)), 0};
}

QString ColorToHTMLColor(TColor color)
{
    return RGBQUADToHTMLColor(ColorToRGBQUAD(color));
}

TColor HTMLColorToColor(const QString& html)
{
    return RGBQUADToColor(HTMLColorToRGBQUAD(html));
}
