/*
 * Checks the pure rules behind the QR code preview, with no window: where the code is drawn in a
 * given area, and which contents count as links.
 */
#include "QrCodePreviewRules.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The shorter side sets the scale and the code is centred along the longer one: for 555 × 370,
// (555 − 370) / 2 = 92.5, cut to 92. An empty code gives an empty rectangle.
TEST(QrCodePreviewRules, DrawRectScalesByTheNarrowerSide)
{
    EXPECT_EQ(QrCodeDrawRect({370, 370}, {37, 37}), QRect(0, 0, 370, 370));
    EXPECT_EQ(QrCodeDrawRect({555, 370}, {37, 37}), QRect(92, 0, 370, 370));
    EXPECT_EQ(QrCodeDrawRect({370, 555}, {37, 37}), QRect(0, 92, 370, 370));
    EXPECT_EQ(QrCodeDrawRect({100, 100}, {0, 0}), QRect());
}

TEST(QrCodePreviewRules, OnlyWebLinksAreLinks)
{
    const std::pair<QString, bool> cases[] = {
        {u"https://example.com/a?b=1"_s, true},
        {u"http://example.com"_s, true},
        {u"HTTPS://Example.com"_s, true},
        {u"file:///etc/passwd"_s, false},
        {u"javascript:alert(1)"_s, false},
        {u"/usr/bin/xterm"_s, false},
        {u"FA/1/2025"_s, false},
        {u"https://"_s, false},
        {u"smb://host/share"_s, false},
    };
    for (const auto& [text, link] : cases)
        EXPECT_EQ(IsWebLink(text), link) << text.toStdString();
}

} // namespace
