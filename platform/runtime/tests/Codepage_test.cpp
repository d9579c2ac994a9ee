/*
 * Checks the conversions between Windows-1250 and Unicode, UTF-8 validation and the choice of
 * encoding for raw text. A round trip alone would pass a table wrong alike in both directions, so
 * the upper half is also compared with Python's cp1250 codec, which needs a runnable python3.
 * Fixed samples cover replacement characters, malformed UTF-8 and byte order marks.
 */
#include "Codepage.h"
#include "RunTool.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(Codepage, EveryByteSurvivesARoundTrip)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    const QString text = Cp1250ToUnicode(all);
    // One UTF-16 unit per byte, undefined bytes included; a dropped or expanded byte shows here.
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(UnicodeToCp1250(text), all);
}

TEST(Codepage, TableAgreesWithPythonCodec)
{
    // Python leaves the five undefined bytes undecoded; we keep them as C1 controls.
    const ToolResult r = RunTool(
        u"python3"_s, {u"-c"_s, u"import sys\n"
                                "out = []\n"
                                "for b in range(128, 256):\n"
                                "    try: out.append(bytes([b]).decode('cp1250'))\n"
                                "    except UnicodeDecodeError: out.append(chr(b))\n"
                                "sys.stdout.buffer.write(''.join(out).encode('utf-16-le'))\n"_s});
    ASSERT_EQ(r.ExitCode, 0) << r.Err.constData();
    QByteArray high;
    for (int b = 128; b < 256; ++b)
        high.append(char(b));
    // fromUtf16 counts units, not bytes: 128 characters arrive as 256 bytes, hence the halving.
    const QString expected =
        QString::fromUtf16(reinterpret_cast<const char16_t*>(r.Out.constData()), r.Out.size() / 2);
    EXPECT_EQ(Cp1250ToUnicode(high), expected);
}

TEST(Codepage, PolishLettersAndUnmappableCharacters)
{
    const QString polish = u"ąćęłńóśźżĄĆĘŁŃÓŚŹŻ"_s;
    const QByteArray bytes(
        "\xB9\xE6\xEA\xB3\xF1\xF3\x9C\x9F\xBF\xA5\xC6\xCA\xA3\xD1\xD3\x8C\x8F\xAF");
    EXPECT_EQ(UnicodeToCp1250(polish), bytes);
    EXPECT_EQ(Cp1250ToUnicode(bytes), polish);
    EXPECT_EQ(UnicodeToCp1250(u"€ & < > \""_s), QByteArray("\x80 & < > \""));
    // One replacement per character, also for a surrogate pair; a lone surrogate is one too.
    EXPECT_EQ(UnicodeToCp1250(u"a中b\U0001F600c"_s), QByteArray("a?b?c"));
    // The x after the high surrogate must survive, not be swallowed as the pair's second half.
    EXPECT_EQ(UnicodeToCp1250(QString(QChar(0xD800)) + u'x', '_'), QByteArray("_x"));
}

TEST(Codepage, Utf8Validity)
{
    struct Case
    {
        QByteArray Bytes;
        bool Valid;
    } cases[] = {
        {"", true},
        {"plain ascii", true},
        {"za\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87", true},
        {"\xF0\x9F\x98\x80", true},
        {"\xC0\x80", false},         // overlong NUL
        {"\xED\xA0\x80", false},     // surrogate
        {"\xF4\x90\x80\x80", false}, // past U+10FFFF
        {"ab\xE2\x82", false},       // cut inside a sequence
        {"\xB9\xE6\xEA", false},     // Windows-1250 "ąćę"
    };
    for (const Case& c : cases) {
        // Traced as hex because some samples are not printable text.
        SCOPED_TRACE(c.Bytes.toHex().toStdString());
        EXPECT_EQ(IsValidUtf8(c.Bytes), c.Valid);
    }
}

TEST(Codepage, DecodeTextPicksTheEncoding)
{
    const QString expected = u"Łódź"_s;
    struct Case
    {
        const char* What;
        // The d is written \x64 since a bare d would extend the preceding hex escape. UTF-16
        // samples contain zero bytes, so their length is explicit: a 2-byte mark plus four 2-byte
        // units makes 10.
        QByteArray Bytes;
    } cases[] = {
        {"UTF-8 with BOM", "\xEF\xBB\xBF\xC5\x81\xC3\xB3\x64\xC5\xBA"},
        {"UTF-8", "\xC5\x81\xC3\xB3\x64\xC5\xBA"},
        {"Windows-1250", "\xA3\xF3\x64\x9F"},
        {"UTF-16LE with BOM", QByteArray("\xFF\xFE\x41\x01\xF3\x00\x64\x00\x7A\x01", 10)},
        {"UTF-16BE with BOM", QByteArray("\xFE\xFF\x01\x41\x00\xF3\x00\x64\x01\x7A", 10)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        // Equality also requires that a leading mark is dropped from the result.
        EXPECT_EQ(DecodeText(c.Bytes), expected);
    }
    EXPECT_EQ(DecodeText(""), QString());
}
