/*
 * Checks EncodeQrCode at its edges: the light border, the dark corner with and without it, and
 * content that is empty, fits or is too long.
 */
#include "QrCode.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(QrCode, QuietZoneAroundTheCode)
{
    const QrCodeMatrix m = EncodeQrCode(u"https://ksef.mf.gov.pl/web/verify/FA12025"_s);
    ASSERT_FALSE(m.IsEmpty());
    EXPECT_EQ(m.Rows, m.Columns);
    // 8 is the quiet zone on both sides, 21 the smallest code's width.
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
    EXPECT_TRUE(EncodeQrCode(u"x"_s, 0).IsDark(0, 0));
}

// ż takes two bytes in UTF-8, so 1476 of them make 2952 and fit.
TEST(QrCode, NothingToEncodeGivesAnEmptyMatrix)
{
    EXPECT_TRUE(EncodeQrCode({}).IsEmpty());
    // The largest code (version 40, level L) holds 2953 bytes.
    EXPECT_FALSE(EncodeQrCode(QString(2953, u'ż').left(1476)).IsEmpty());
    EXPECT_TRUE(EncodeQrCode(QString(2954, u'a')).IsEmpty());
}

} // namespace
