#include "UnicodeUtf.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

QString Units(std::initializer_list<char16_t> units)
{
    QString s;
    for (const char16_t u : units)
        s += QChar(u);
    return s;
}

} // namespace

TEST(Unicodeutf, RoundTripsBothWays)
{
    struct Case
    {
        const char* Hex;
        QString Wide;
    };
    const Case cases[] = {
        {"", QString()},
        {"41", Units({0x41})},
        {"c3b3", Units({0xF3})},
        {"c5bc", Units({0x17C})},
        {"dfbf", Units({0x7FF})},
        {"e0a080", Units({0x800})},
        {"e282ac", Units({0x20AC})},
        {"efbfbd", Units({0xFFFD})},
        {"f09f9880", Units({0xD83D, 0xDE00})},
        {"00", Units({0})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Hex);
        const QByteArray bytes = QByteArray::fromHex(c.Hex);
        EXPECT_EQ(Utf8ToWide(bytes), c.Wide);
        EXPECT_EQ(WideToUtf8(c.Wide), bytes);
    }
}

TEST(Unicodeutf, DecoderDropsWhatItCannotRead)
{
    struct Case
    {
        const char* Hex;
        QString Wide;
    };
    const Case cases[] = {
        {"418042", Units({0x41, 0x42})}, // lone continuation byte
        {"41c3", Units({0x41})},         // lead byte at the end
        {"c341", Units({0x41})},         // lead byte without its continuation
        {"c080", Units({0})},            // overlong forms are taken as written
        {"e282", QString()},             // truncated three-byte form
        {"fcfdfeff41", Units({0x41})},   // bytes that never lead
        {"f8888080808041", Units({0xFFFD, 0x41})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Hex);
        EXPECT_EQ(Utf8ToWide(QByteArray::fromHex(c.Hex)), c.Wide);
    }
}

TEST(Unicodeutf, EncoderWritesValidUtf8ForLoneSurrogates)
{
    EXPECT_EQ(WideToUtf8(Units({0xD800, 0x41})).toHex(), QByteArray("efbfbd41"));
    EXPECT_EQ(WideToUtf8(Units({0x41, 0xDC00})).toHex(), QByteArray("41efbfbd"));
    EXPECT_EQ(WideToUtf8(Units({0xD83D})).toHex(), QByteArray("efbfbd"));
}

TEST(Unicodeutf, PolishTextRoundTrips)
{
    const QString text = QStringLiteral(u"Zażółć gęślą jaźń & <> \" \r\n ĄĆĘŁŃÓŚŹŻ");
    EXPECT_EQ(WideToUtf8(text), text.toUtf8());
    EXPECT_EQ(Utf8ToWide(text.toUtf8()), text);
}
