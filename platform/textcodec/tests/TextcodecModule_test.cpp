// textcodec.so as the programs use it: loaded by path, entry points resolved by name.
#include "LibraryBinding.h"
#include "ModuleExports.h"
#include "Textcodec.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// One loaded library serves the whole suite: it is bound before the first test, and each test then
// fetches the entry points it needs as typed function pointers.
class TextcodecModule : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        Binding().Bind(QStringLiteral(LG_BINARY_DIR "/textcodec.so"), kTextcodecEntryNames,
                       {u"Cannot initialize textcodec.so"_s, u"Cannot initialize textcodec.so."_s});
    }
    static LibraryBinding& Binding()
    {
        static LibraryBinding binding;
        return binding;
    }
    // F must be the exact function type of the named entry point, since the cast checks nothing.
    // ADD_FAILURE is used because a fatal assertion needs a void function; the null pointer is
    // still returned.
    template <typename F> static F Entry(const char* name)
    {
        void* entry = Binding().Entry(name);
        if (!entry)
            ADD_FAILURE() << name;
        return reinterpret_cast<F>(entry);
    }
};

} // namespace

TEST_F(TextcodecModule, ExportsExactlyItsEntryPoints)
{
    EXPECT_TRUE(
        ExportsExactly(QStringLiteral(LG_BINARY_DIR "/textcodec.so"), kTextcodecEntryNames));
}

TEST_F(TextcodecModule, CallersBufferIsCutAtCharactersAndTerminated)
{
    const auto toUnicode = Entry<Textcodec_UTF8ToUnicode_t>("Textcodec_UTF8ToUnicode");
    // Seven units up to and including the space, plus a surrogate pair, make 9; in UTF-8 the same
    // text takes 15 bytes, so the buffer has 16 units. The answer leaves the zero out.
    const char* text = "Zażółć \xF0\x9F\x98\x80";
    // The caller's size: one unit per byte plus the zero.
    std::u16string buffer(std::strlen(text) + 1, u'#');
    char16_t* p = buffer.data();
    EXPECT_EQ(toUnicode(text, &p, int(buffer.size())), 9);
    EXPECT_EQ(p, buffer.data()) << "the caller's buffer is used";
    EXPECT_EQ(std::u16string(p), u"Zażółć \U0001F600");

    // Too small: cut before the surrogate pair, never inside it.
    std::u16string small(9, u'#');
    // Size 9 leaves 8 units beside the zero: 7 for the letters and the space, and one that could
    // hold only half of the pair, so it stays unused.
    p = small.data();
    EXPECT_EQ(toUnicode(text, &p, 9), 9) << "the whole length is answered";
    EXPECT_EQ(std::u16string(p), u"Zażółć ");

    const auto toUtf8 = Entry<Textcodec_UnicodeToUTF8_t>("Textcodec_UnicodeToUTF8");
    std::string bytes(4, '#');
    char* b = bytes.data();
    // The size counts the zero as well: 3 leaves two bytes, enough for the one-byte a but not for
    // the two bytes of ż after it. The answer is still the full 3.
    EXPECT_EQ(toUtf8(u"aż", &b, 3), 3);
    EXPECT_STREQ(b, "a") << "a two-byte letter is not cut in half";
    std::string four(4, '#');
    b = four.data();
    EXPECT_EQ(toUtf8(u"a\U0001F600", &b, 4), 5);
    EXPECT_STREQ(b, "a") << "nor a four-byte character";
    b = four.data();
    EXPECT_EQ(toUtf8(u"\u00F3", &b, 1), 2);
    EXPECT_STREQ(b, "");
    std::string empty(1, '#');
    b = empty.data();
    EXPECT_EQ(toUtf8(u"", &b, 1), 0);
    EXPECT_STREQ(b, "");
    // A null text counts as an empty one, while a null place for the output is a failure.
    EXPECT_EQ(toUtf8(nullptr, &b, 1), 0);
    EXPECT_EQ(toUtf8(u"x", nullptr, 1), -1);
}

TEST_F(TextcodecModule, LibrarysBufferAndFreeMemory)
{
    const auto fromUnicode = Entry<Textcodec_ConvertFromUnicode_t>("Textcodec_ConvertFromUnicode");
    const auto toUnicode = Entry<Textcodec_ConvertToUnicode_t>("Textcodec_ConvertToUnicode");
    const auto asciiToUnicode = Entry<Textcodec_AsciiToUnicode_t>("Textcodec_AsciiToUnicode");
    const auto freeMemory = Entry<Textcodec_FreeMemory_t>("Textcodec_FreeMemory");
    char* out = nullptr;
    // A null pointer with size 0 asks the library for a buffer of its own, which goes back through
    // Textcodec_FreeMemory. Charset 11 is windows-1250, one byte a letter, hence 6.
    EXPECT_EQ(fromUnicode(u"Zażółć", &out, 0, 11), 6);
    ASSERT_NE(out, nullptr);
    EXPECT_STREQ(out, "Za\xBF\xF3\xB3\xE6");
    char16_t* wide = nullptr;
    EXPECT_EQ(toUnicode(out, &wide, 0, 11), 6);
    EXPECT_EQ(std::u16string(wide), u"Zażółć");
    freeMemory(out); // may be released at once
    char16_t* wide2 = nullptr;
    // The byte B1 is ą in ISO-8859-2, whereas windows-1250 has that letter at B9, so a mixed-up
    // charset code would show here.
    EXPECT_EQ(asciiToUnicode("\xB1\xE6", &wide2, 0, 2), 2) << "ISO-8859-2";
    EXPECT_EQ(std::u16string(wide2), u"ąć");
    freeMemory(nullptr);
    const auto unicodeToAscii = Entry<Textcodec_UnicodeToAscii_t>("Textcodec_UnicodeToAscii");
    std::string cp(3, '#');
    char* c = cp.data();
    EXPECT_EQ(unicodeToAscii(u"aąż", &c, 3, 11), 3);
    EXPECT_STREQ(c, "a\xB9") << "code-page bytes are whole characters";
    char* none = nullptr;
    EXPECT_EQ(fromUnicode(u"x", &none, 0, 99), -1) << "unknown charset";
    EXPECT_EQ(none, nullptr);
}

TEST_F(TextcodecModule, CharsetNamesAndCodes)
{
    const auto toCode = Entry<Textcodec_CharsetToCode_t>("Textcodec_CharsetToCode");
    const auto toName = Entry<Textcodec_CodeToCharset_t>("Textcodec_CodeToCharset");
    const auto find = Entry<Textcodec_FindCharset_t>("Textcodec_FindCharset");
    unsigned char code = 0;
    EXPECT_EQ(toCode("ISO-8859-2", &code), 1);
    EXPECT_EQ(code, 2);
    // An unknown name overwrites the code left by the call before: 2 becomes 0.
    EXPECT_EQ(toCode("nonsense", &code), 0);
    EXPECT_EQ(code, 0);
    char name[256];
    // Size 0 still writes into the caller's array here; in the conversions it goes with a null
    // pointer and the library's buffer.
    EXPECT_EQ(toName(11, name, 0), 12);
    EXPECT_STREQ(name, "windows-1250");
    EXPECT_EQ(toName(200, name, 0), 0);
    EXPECT_STREQ(name, "");
    EXPECT_EQ(find("text/plain; charset=utf-8", &code), 1);
    EXPECT_EQ(code, 12);
}

TEST_F(TextcodecModule, EntitiesAndForms)
{
    const auto in = Entry<Textcodec_FilterEntitiesIn_t>("Textcodec_FilterEntitiesIn");
    const auto out = Entry<Textcodec_FilterEntitiesOut_t>("Textcodec_FilterEntitiesOut");
    const auto post = Entry<Textcodec_EncodeHttpPost_t>("Textcodec_EncodeHttpPost");
    const std::u16string text = u"<a href=\"x\">Zażółć & co</a>\r\n";
    // Eight units for each one of the text exceed the longest escape expected here, the 6 of a
    // quotation mark, so nothing is cut.
    std::u16string escaped(text.size() * 8 + 1, u'#');
    char16_t* p = escaped.data();
    const int n = in(text.c_str(), &p, int(escaped.size()), 0);
    EXPECT_EQ(std::u16string(p),
              u"&lt;a href=&quot;x&quot;&gt;Zażółć &amp; co&lt;/a&gt;&#13;&#10;");
    EXPECT_EQ(n, int(std::u16string(p).size()));
    std::u16string back(escaped.size() + 1, u'#');
    char16_t* q = back.data();
    out(p, &q, int(back.size()));
    EXPECT_EQ(std::u16string(q), text);
    char* form = nullptr;
    // Five characters become 7: the space turns into one plus sign and the ampersand into the
    // three of %26.
    EXPECT_EQ(post("a b&c", &form, 0), 7);
    EXPECT_STREQ(form, "a+b%26c");
}

TEST_F(TextcodecModule, CsvRecordsOverLines)
{
    const auto encode = Entry<Textcodec_CSVEncodeValues_t>("Textcodec_CSVEncodeValues");
    const auto decode = Entry<Textcodec_CSVDecodeValues_t>("Textcodec_CSVDecodeValues");
    const auto freeMemory = Entry<Textcodec_FreeMemory_t>("Textcodec_FreeMemory");
    const char* values[] = {"1", "Kowalski; Jan", "two\r\nlines"};
    char* line = nullptr;
    ASSERT_GT(encode(values, 3, &line, 0, u';'), 0);
    EXPECT_STREQ(line, "1;\"Kowalski; Jan\";\"two\r\nlines\"");

    const char* lines[] = {"1;\"Kowalski; Jan\";\"two", "lines\"", "2;x"};
    int position = 0;
    char** out = nullptr;
    int count = 0;
    // The quote left open on the first line carries the record into the second, joined by CR LF;
    // two lines are used up, so position moves from 0 to 2.
    EXPECT_EQ(decode(lines, 3, &position, &out, &count, u';'), 3);
    ASSERT_EQ(count, 3);
    EXPECT_EQ(position, 2);
    std::vector<std::string> got;
    for (int i = 0; i < count; ++i) {
        got.emplace_back(out[i]);
        freeMemory(out[i]);
    }
    EXPECT_EQ(got, (std::vector<std::string>{"1", "Kowalski; Jan", "two\r\nlines"}));
    EXPECT_EQ(decode(lines, 3, &position, &out, &count, u';'), 2);
    for (int i = 0; i < count; ++i)
        freeMemory(out[i]);
    EXPECT_EQ(position, 3);
    EXPECT_EQ(decode(lines, 3, &position, &out, &count, u';'), -1) << "past the last line";
    EXPECT_EQ(position, 3) << "a failed call changes nothing";
}

TEST_F(TextcodecModule, Base64Sizes)
{
    const auto size =
        Entry<Textcodec_GetBase64EncodeOutputSize_t>("Textcodec_GetBase64EncodeOutputSize");
    const auto encode = Entry<Textcodec_Base64Encode_t>("Textcodec_Base64Encode");
    const auto decode = Entry<Textcodec_Base64Decode_t>("Textcodec_Base64Decode");
    EXPECT_EQ(size(0), 1);
    // Every started group of 3 bytes gives 4 characters: 4 bytes make two groups, so 8 characters,
    // and the zero makes 9.
    EXPECT_EQ(size(4), 9);
    // The zero byte inside shows that the length argument, not a terminator, ends the input.
    const char bytes[] = {'a', '\0', 'b', 'c'};
    std::string out(std::size_t(size(4)), '#');
    EXPECT_EQ(encode(bytes, 4, out.data(), size(4)), 8);
    EXPECT_STREQ(out.c_str(), "YQBiYw==");
    EXPECT_EQ(encode(bytes, 4, out.data(), size(4) - 1), -1) << "no room for the zero";
    std::string decoded(8, '#');
    EXPECT_EQ(decode("YQBiYw==", decoded.data(), 8), 4);
    EXPECT_EQ(decoded.substr(0, 4), std::string(bytes, 4));
    EXPECT_LE(decode("not base64!", decoded.data(), 8), 0);
    // Four decoded bytes do not fit in 3; the check takes 0 or a negative answer as the refusal.
    EXPECT_LE(decode("YQBiYw==", decoded.data(), 3), 0);
}
