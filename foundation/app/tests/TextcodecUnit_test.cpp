// The textcodec wrappers through the real textcodec.so.
#include "Codepage.h"
#include "Exception.h"
#include "LibraryUnits.h"
#include "TextcodecUnit.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The codes CharsetToCode gives for these two character sets, as checked below.
constexpr std::uint8_t kWindows1250 = 11;
constexpr std::uint8_t kUtf8 = 12;

// Binds the library before each test of the fixture. Nothing here frees it, so a later test may
// bind over a unit that is already bound.
class TextcodecWrappers : public testing::Test
{
protected:
    void SetUp() override { InitTextcodec(QStringLiteral(LG_BINARY_DIR "/textcodec.so")); }
};

TEST_F(TextcodecWrappers, Utf8)
{
    // Besides Polish letters the sample has a character that takes two UTF-16 units, markup
    // characters and a line break, all of which must survive unchanged.
    const QString polish = u"Zażółć gęślą jaźń \U0001F600 & <>\r\n"_s;
    EXPECT_EQ(Textcodec::UTF8ToUnicode_2(polish.toUtf8()), polish);
    EXPECT_EQ(Textcodec::UnicodeToUTF8_2(polish), polish.toUtf8());
    // The text ends at the first null byte, so two of the five bytes come back.
    EXPECT_EQ(Textcodec::UTF8ToUnicode_2(QByteArray("ab\0cd", 5)), u"ab"_s);
    EXPECT_EQ(Textcodec::UTF8ToUnicode_2({}), QString());
    EXPECT_EQ(Textcodec::UnicodeToUTF8_2({}), QByteArray());
}

TEST_F(TextcodecWrappers, EntitiesAndCodePages)
{
    const QString text = u"a & b < c > \"d\" ł"_s;
    const QString escaped = Textcodec::FilterEntitiesIn_2(text);
    // The exact escapes are left open; what matters is that no raw bracket remains and that the
    // way back restores the text.
    EXPECT_FALSE(escaped.contains(u'<'));
    EXPECT_EQ(Textcodec::FilterEntitiesOut_2(escaped), text);

    QByteArray bytes;
    EXPECT_GT(Textcodec::ConvertFromUnicode(u"Łódź"_s, bytes, kWindows1250), 0);
    EXPECT_EQ(bytes, UnicodeToCp1250(u"Łódź"));
    EXPECT_EQ(Textcodec::ConvertToUnicode_2(bytes, kWindows1250), u"Łódź"_s);
    EXPECT_EQ(Textcodec::AsciiToUnicode_2(bytes, kWindows1250), u"Łódź"_s);
    EXPECT_EQ(Textcodec::UnicodeToAscii_2(u"Łódź"_s, kUtf8), u"Łódź"_s.toUtf8());
    // Empty input returns 0 and also clears the output, which still held the earlier bytes.
    EXPECT_EQ(Textcodec::ConvertFromUnicode({}, bytes, kWindows1250), 0);
    EXPECT_TRUE(bytes.isEmpty());

    EXPECT_EQ(Textcodec::CharsetToCode("UTF-8"), kUtf8);
    // 0 stands for a name that is not known.
    EXPECT_EQ(Textcodec::CharsetToCode("no-such-charset"), 0);
    // Goes from code to name and back, so the test does not depend on how the library spells the
    // name.
    EXPECT_EQ(Textcodec::CharsetToCode(Textcodec::CodeToCharset(kWindows1250)), kWindows1250);
    EXPECT_EQ(Textcodec::FindCharset("<?xml version=\"1.0\" encoding=\"windows-1250\"?>"),
              kWindows1250);
}

TEST_F(TextcodecWrappers, CsvAndForms)
{
    QByteArray line = "untouched";
    // With no values the line is left as it was, not cleared.
    Textcodec::CSVEncodeValues({}, line, u';');
    EXPECT_EQ(line, "untouched");
    // The second value contains the separator and the third contains quotes, so both come back
    // whole only if the encoder protects them.
    const QStringList values{u"Kowalski"_s, u"ul. Długa 1; m. 2"_s, u"\"cytat\""_s};
    line = Textcodec::CSVEncodeValues_2(values, u';');
    int position = 0;
    const QStringList lines{Cp1250ToUnicode(line), u"next"_s};
    // position goes in as the line to start from and comes out past the line used, here from 0 to
    // 1, so "next" stays unread.
    EXPECT_EQ(Textcodec::CSVDecodeValues_2(lines, position, u';'), values);
    EXPECT_EQ(position, 1);
    QStringList kept{u"x"_s};
    Textcodec::CSVDecodeValues({}, position, kept, u';');
    EXPECT_EQ(kept, QStringList{u"x"_s});

    // A bare & would separate two form fields, so it has to be encoded.
    EXPECT_TRUE(Textcodec::EncodeHttpPost_2("a b&c=d").contains("%26"));
}

TEST_F(TextcodecWrappers, Base64)
{
    const QByteArray bytes = u"Zażółć"_s.toUtf8();
    EXPECT_EQ(Textcodec_Base64Encode_2(bytes), bytes.toBase64());
    EXPECT_EQ(Textcodec_Base64Decode_2(bytes.toBase64()), bytes);
    // Decoding gives text that ends at the first null byte, though five bytes were encoded.
    EXPECT_EQ(Textcodec_Base64Decode_2(QByteArray("ab\0cd", 5).toBase64()), "ab");
    // Input that is not Base64 gives an empty result and no exception.
    EXPECT_EQ(Textcodec_Base64Decode_2("***"), QByteArray());
    EXPECT_EQ(Textcodec_Base64Encode_2({}), QByteArray());
}

TEST(TextcodecBinding, RefusedWithoutFullStop)
{
    // Unlike the units with two refusal texts, this one gives the same text for a missing file and
    // for a library without its entry points.
    for (const QString& path :
         {u"/nonexistent/textcodec.so"_s, QStringLiteral(PROBES_DIR "/storage_stub_complete.so")}) {
        try {
            InitTextcodec(path);
            ADD_FAILURE() << "bound";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), u"Cannot initialize textcodec.so"_s);
        }
    }
    // The failed attempts leave no binding behind, so a wrapper call throws.
    EXPECT_THROW(Textcodec::UnicodeToUTF8_2(u"x"_s), EInvalidOperation);
}

} // namespace
