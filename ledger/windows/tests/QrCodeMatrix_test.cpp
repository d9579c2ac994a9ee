/*
 * Checks the encoded QR matrix, the rectangle it is drawn in and the recognition of web links,
 * with fixed inputs and no window.
 */
#include "QrCodeMatrix.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(QrCodeMatrix, QuietZoneOfFourModulesAroundTheCode)
{
    const QrCodeMatrix m = EncodeQrCode(u"https://ksef.mf.gov.pl/web/verify/FA12025"_s);
    ASSERT_FALSE(m.IsEmpty());
    EXPECT_EQ(m.Rows, m.Columns);
    // The margin takes 4 modules on both sides, 8 in all, and the smallest code is 21 wide: a side
    // of 37 leaves 8, a multiple of 4.
    EXPECT_EQ((m.Rows - 8 - 21) % 4, 0); // versions grow by 4 modules
    for (int i = 0; i < m.Rows; ++i)
        for (int q = 0; q < 4; ++q) {
            EXPECT_FALSE(m.IsDark(q, i));
            EXPECT_FALSE(m.IsDark(i, q));
            EXPECT_FALSE(m.IsDark(m.Rows - 1 - q, i));
            EXPECT_FALSE(m.IsDark(i, m.Columns - 1 - q));
        }
    // The finder pattern's corner.
    EXPECT_TRUE(m.IsDark(4, 4));
    EXPECT_TRUE(EncodeQrCode({}).IsEmpty());
}

TEST(QrCodeMatrix, DrawRectScalesByTheNarrowerSide)
{
    EXPECT_EQ(QrCodeDrawRect({370, 370}, {37, 37}), QRect(0, 0, 370, 370));
    // The narrower side gives 370 / 37 = 10 pixels a module; the spare 185 pixels are halved and
    // rounded down to 92.
    EXPECT_EQ(QrCodeDrawRect({555, 370}, {37, 37}), QRect(92, 0, 370, 370));
    EXPECT_EQ(QrCodeDrawRect({370, 555}, {37, 37}), QRect(0, 92, 370, 370));
    EXPECT_EQ(QrCodeDrawRect({100, 100}, {0, 0}), QRect());
}

TEST(QrCodeMatrix, OnlyWebLinksAreLinks)
{
    // The scheme's case does not matter, but a scheme with no host after it is refused.
    const std::pair<QString, bool> cases[] = {
        {u"https://example.com/a?b=1"_s, true}, {u"http://example.com"_s, true},
        {u"HTTPS://Example.com"_s, true},       {u"file:///etc/passwd"_s, false},
        {u"javascript:alert(1)"_s, false},      {u"/usr/bin/xterm"_s, false},
        {u"FA/1/2025"_s, false},                {u"https://"_s, false},
        {u"smb://host/share"_s, false},
    };
    for (const auto& [text, link] : cases)
        EXPECT_EQ(IsWebLink(text), link) << text.toStdString();
}

} // namespace
