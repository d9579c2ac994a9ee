/*
 * Checks the conversions between HTML colour texts, RGBQUAD values and packed colours, then a call
 * into the pixkit library. The conversion tests bind nothing themselves; the last test binds the
 * library and frees it.
 */
#include "LibraryUnits.h"
#include "PixkitUnit.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

void ExpectQuad(tagRGBQUAD q, int red, int green, int blue)
{
    EXPECT_EQ(q.rgbRed, red);
    EXPECT_EQ(q.rgbGreen, green);
    EXPECT_EQ(q.rgbBlue, blue);
    EXPECT_EQ(q.rgbReserved, 0);
}

TEST(PixkitColors, HtmlForms)
{
    ExpectQuad(HTMLColorToRGBQUAD(u"#FF8000"_s), 255, 128, 0);
    ExpectQuad(HTMLColorToRGBQUAD(u"xff8000"_s), 255, 128, 0); // the first character is not read
    // A text of any length but seven gives black; these have six and eight characters.
    ExpectQuad(HTMLColorToRGBQUAD(u"#FF800"_s), 0, 0, 0);
    ExpectQuad(HTMLColorToRGBQUAD(u"#FF80000"_s), 0, 0, 0);
    // A pair that is not two hex digits counts as 0 and leaves the others alone: FF is 255 and 10
    // is 16. A sign or a blank spoils its pair in the same way.
    ExpectQuad(HTMLColorToRGBQUAD(u"#FFzz10"_s), 255, 0, 16);
    ExpectQuad(HTMLColorToRGBQUAD(u"#FF-110"_s), 255, 0, 16);
    ExpectQuad(HTMLColorToRGBQUAD(u"#FF 110"_s), 255, 0, 16);
    // The fields run blue, green, red, reserved, so 0x0A ends up last in the text and 0x77 is
    // dropped.
    EXPECT_EQ(RGBQUADToHTMLColor({0x0A, 0x00, 0xAB, 0x77}), u"#AB000A"_s);
    // A packed colour keeps red in its lowest byte, here 0x30, which comes first in the text.
    EXPECT_EQ(ColorToHTMLColor(0x00102030), u"#302010"_s);
    EXPECT_EQ(HTMLColorToColor(u"#302010"_s), 0x00102030u);
}

TEST(PixkitColors, ColourValues)
{
    const tagRGBQUAD quad = ColorToRGBQUAD(0x00C08040); // red 0x40, green 0x80, blue 0xC0
    ExpectQuad(quad, 0x40, 0x80, 0xC0);
    EXPECT_EQ(RGBQUADToColor({0xC0, 0x80, 0x40, 0x99}), 0x00C08040u);
    // With 0xFF in the top byte, the low byte is the index of a system colour and no longer a red
    // value.
    ExpectQuad(ColorToRGBQUAD(0xFF000005), 255, 255, 255);    // the window colour
    ExpectQuad(ColorToRGBQUAD(0xFF00000F), 0xF0, 0xF0, 0xF0); // the button face
}

TEST(PixkitColors, BindsTheModule)
{
    InitPixkit(QStringLiteral(LG_BINARY_DIR "/pixkit.so"));
    const tagRGBQUAD white{255, 255, 255, 0};
    const tagRGBQUAD dark = LG_ENTRY(Pixkit(), Pixkit_DarkenColor)(white, 50);
    EXPECT_LT(dark.rgbRed, 255);
    EXPECT_EQ(dark.rgbReserved, 0);
    FreePixkit();
    EXPECT_FALSE(Pixkit().IsBound());
}

} // namespace
