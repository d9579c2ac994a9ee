/*
 * Tests the conversions of TextcodecCore.h in three ways: tables of inputs with expected results,
 * round trips, and comparison with what python3 computes for the same data. The comparisons start
 * python3 as a child process, feed it through stdin and read its stdout, so they need that program
 * to be found and to have the codecs named here. The tests share only small helpers and no state,
 * so they can run in any order.
 */
#include "TextcodecCore.h"

#include <QProcess>
#include <QStringList>

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace Qt::StringLiterals;
using namespace textcodec;

namespace {

// Runs a python3 snippet with input on stdin and answers its stdout.
QByteArray Python(const QString& script, const QByteArray& input = {})
{
    QProcess py;
    py.start(u"python3"_s, {u"-c"_s, script});
    py.write(input);
    // A snippet that reads stdin to its end would wait forever if the channel stayed open, and so
    // would the wait below, which has no time limit.
    py.closeWriteChannel();
    if (!py.waitForFinished(-1) || py.exitCode() != 0) {
        // ADD_FAILURE marks the test as failed but does not leave it, so the caller goes on with
        // an empty result.
        ADD_FAILURE() << "python3 failed: " << py.readAllStandardError().toStdString();
        return {};
    }
    return py.readAllStandardOutput();
}

// Makes a string object of a literal, so that a following + char16_t appends a unit; on the bare
// literal it would be pointer arithmetic.
std::u16string U(const char16_t* s)
{
    return s;
}

// Writes each UTF-16 unit as four lower-case hexadecimal digits, separated by blanks. The charset
// comparison relies on this being the same layout as the '%04x' output of its Python script.
QByteArray Hex16(const std::u16string& s)
{
    QByteArray out;
    for (const char16_t u : s)
        out += QByteArray::number(unsigned(u), 16).rightJustified(4, '0') + ' ';
    return out.trimmed();
}

} // namespace

TEST(TextcodecUtf, ConvertsBothWays)
{
    struct Case
    {
        std::string Utf8;
        std::u16string Utf16;
    };
    const Case cases[] = {
        {"", u""},
        {"A", u"A"},
        {"Zażółć gęślą jaźń", u"Zażółć gęślą jaźń"},
        {"ZAŻÓŁĆ GĘŚLĄ JAŹŃ", u"ZAŻÓŁĆ GĘŚLĄ JAŹŃ"},
        {"\xE2\x82\xAC", u"\u20AC"},
        {"\xF0\x9F\x98\x80", u"\U0001F600"}, // a surrogate pair
        {"\xF4\x8F\xBF\xBF", u"\U0010FFFF"}, // the last code point
        {"a\r\nb\tc", u"a\r\nb\tc"},
    };
    // Each row is checked in both directions, so a row must be well formed; malformed input does
    // not convert back to itself and belongs in the next test.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Utf8);
        EXPECT_EQ(Utf8ToUtf16(c.Utf8), c.Utf16);
        EXPECT_EQ(Utf16ToUtf8(c.Utf16), c.Utf8);
    }
}

TEST(TextcodecUtf, InvalidSequencesBecomeReplacementCharacters)
{
    struct Case
    {
        const char* Name;
        std::string Bytes;
        std::u16string Text;
    };
    // Some literals are split because a hexadecimal escape takes every hexadecimal digit that
    // follows: "\x80B" would be read as one escape. The expected texts hold one U+FFFD per
    // rejected byte, so the three bytes of a truncated four-byte sequence give three.
    const Case cases[] = {
        {"lone continuation",
         "A\x80"
         "B",
         u"A\uFFFDB"},
        {"truncated at end", "A\xC3", u"A\uFFFD"},
        {"truncated before ASCII",
         "\xC3"
         "A",
         u"\uFFFDA"},
        {"overlong NUL", "\xC0\x80", u"\uFFFD\uFFFD"},
        {"overlong slash", "\xE0\x80\xAF", u"\uFFFD\uFFFD\uFFFD"},
        {"encoded surrogate", "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"FF byte", "\xFF", u"\uFFFD"},
        {"truncated four-byte", "\xF0\x9F\x98", u"\uFFFD\uFFFD\uFFFD"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::u16string got = Utf8ToUtf16(c.Bytes);
        EXPECT_EQ(got, c.Text) << Hex16(got).toStdString();
        EXPECT_LE(got.size(), c.Bytes.size()) << "one unit per byte at most";
    }
    // Unpaired surrogates on the way out.
    EXPECT_EQ(Utf16ToUtf8(U(u"a") + char16_t(0xD800) + u"b"), "a\xEF\xBF\xBD"
                                                              "b");
    // A lone low surrogate and then a high one at the very end, where there is no next unit to
    // look at.
    EXPECT_EQ(Utf16ToUtf8(std::u16string(1, char16_t(0xDC00))), "\xEF\xBF\xBD");
    EXPECT_EQ(Utf16ToUtf8(std::u16string(1, char16_t(0xD83D))), "\xEF\xBF\xBD");
}

TEST(TextcodecCharsets, NamesAndCodes)
{
    std::set<int> codes;
    // Walks the whole table, so a new charset is checked here without further code, though the
    // counts below and the Python name list have to be extended with it.
    for (const auto& c : Charsets()) {
        SCOPED_TRACE(std::string(c.Name));
        EXPECT_TRUE(codes.insert(c.Code).second) << "codes are unique";
        EXPECT_EQ(CharsetToCode(c.Name), c.Code);
        EXPECT_EQ(CodeToCharset(c.Code), c.Name);
        EXPECT_NO_THROW(ToUnicode("abc", c.Code)) << "the converter knows it";
    }
    // 27 distinct codes with 1 as the lowest and 27 as the highest leave no gap in the numbering.
    EXPECT_EQ(codes.size(), 27u);
    EXPECT_EQ(*codes.begin(), 1);
    EXPECT_EQ(*codes.rbegin(), 27);
    EXPECT_EQ(CharsetToCode("Windows1250"), 11);
    EXPECT_EQ(CharsetToCode("cp1250"), 11);
    EXPECT_EQ(CharsetToCode("iso_8859_2"), 2);
    EXPECT_EQ(CharsetToCode("utf8"), 12);
    EXPECT_EQ(CharsetToCode("ebcdic"), 0);
    EXPECT_EQ(CharsetToCode(""), 0);
    // Code 0 stands for the system code page in conversions only; it has no name of its own.
    EXPECT_EQ(CodeToCharset(0), "");
    EXPECT_EQ(CodeToCharset(28), "");
    EXPECT_EQ(FindCharset("Content-Type: text/html; charset=ISO-8859-2"), 2);
    EXPECT_EQ(FindCharset("<?xml version=\"1.0\" encoding=\"windows-1250\"?>"), 11);
    EXPECT_EQ(FindCharset("<meta charset='utf-8'>"), 12);
    EXPECT_EQ(FindCharset("charset=klingon"), 0);
    EXPECT_EQ(FindCharset("no declaration"), 0);
    EXPECT_THROW(ToUnicode("a", 99), ECharsetError);
    EXPECT_THROW(FromUnicode(u"a", 28), ECharsetError);
}

TEST(TextcodecCharsets, SystemCodePageIsWindows1250)
{
    // The windows-1250 bytes of the text below: BF F3 B3 E6 is "żółć" and the final 80 is the euro
    // sign.
    const std::string bytes = "Za\xBF\xF3\xB3\xE6 g\xEA\x9C\x6C\xB9 ja\x9F\xF1 \x80";
    EXPECT_EQ(ToUnicode(bytes, 0), u"Zażółć gęślą jaźń €");
    EXPECT_EQ(ToUnicode(bytes, 11), u"Zażółć gęślą jaźń €");
    EXPECT_EQ(FromUnicode(u"Zażółć gęślą jaźń €", 0), bytes);
    EXPECT_EQ(ToUnicode("", 11), u"");
    EXPECT_EQ(FromUnicode(u"", 2), "");
    // The emoji takes two UTF-16 units but must give a single "?"; the Cyrillic letter gives the
    // other.
    EXPECT_EQ(FromUnicode(u"a\U0001F600b\u0416", 11), "a?b?") << "one ? per character";
    EXPECT_EQ(FromUnicode(U(u"a") + char16_t(0xD800), 11), "a?");
}

// Every byte of every charset decoded, and a many-script text encoded, as Python's codecs do.
TEST(TextcodecCharsets, AgreeWithPythonCodecs)
{
    // Indexed by charset code, so the order must follow the table of codes. Entry 0 is never used,
    // as the loops start at 1.
    const char* const pythonNames[] = {
        nullptr,      "iso8859_1",  "iso8859_2",  "cp1258",    "cp1257",     "cp1256",
        "cp1255",     "cp1254",     "cp1253",     "cp1252",    "cp1251",     "cp1250",
        "utf_8",      "koi8_r",     "koi8_u",     "iso8859_3", "iso8859_4",  "iso8859_5",
        "iso8859_6",  "iso8859_7",  "iso8859_8",  "iso8859_9", "iso8859_10", "iso8859_11",
        "iso8859_13", "iso8859_14", "iso8859_15", "iso8859_16"};
    // Mixes scripts so that a code page meets both characters it has and characters it lacks, the
    // latter compared as "?".
    const std::u16string sample =
        u"Zażółć gęślą jaźń ŻÓŁW € Привет Ελλάδα שלום مرحبا Ğüş ŐŰ ÆØÅ ก \U0001F600";
    const std::string sampleUtf8 = Utf16ToUtf8(sample);
    // Prints one line per codec: its name, the 256 decoded bytes as four-digit code points, and
    // the encoded sample in hexadecimal, with "|" between them. UTF-8 gets "-" in place of the
    // byte values, since its bytes from 80 up mean nothing alone.
    const QByteArray script = R"(
import sys
names = sys.argv[1:]
sample = sys.stdin.buffer.read().decode('utf-8')
for n in names:
    dec = ' '.join('%04x' % ord(bytes([b]).decode(n, errors='replace')) if n != 'utf_8' else '-' for b in range(256))
    enc = sample.encode(n, errors='replace').hex()
    print(n + '|' + dec + '|' + enc)
)";
    QProcess py;
    QStringList args{u"-c"_s, QString::fromUtf8(script)};
    for (int code = 1; code <= 27; ++code)
        args << QLatin1String(pythonNames[code]);
    py.start(u"python3"_s, args);
    py.write(QByteArray::fromStdString(sampleUtf8));
    py.closeWriteChannel();
    ASSERT_TRUE(py.waitForFinished(-1) && py.exitCode() == 0)
        << py.readAllStandardError().toStdString();
    // Trimming drops the final line break, which would otherwise add an empty 28th element.
    const QList<QByteArray> lines = py.readAllStandardOutput().trimmed().split('\n');
    ASSERT_EQ(lines.size(), 27);
    for (int code = 1; code <= 27; ++code) {
        SCOPED_TRACE(pythonNames[code]);
        const QList<QByteArray> parts = lines[code - 1].split('|');
        ASSERT_EQ(parts.size(), 3);
        // UTF-8 has only placeholders in the decoding column; its encoded sample is still compared
        // below.
        if (code != kUtf8Charset) {
            QByteArray ours;
            for (int b = 0; b < 256; ++b)
                ours += Hex16(ToUnicode(std::string(1, char(b)), std::uint8_t(code))) + ' ';
            EXPECT_EQ(ours.trimmed(), parts[1]);
        }
        // glibc writes Vietnamese letters it lacks as base letter and combining mark; Python
        // writes "?". Only the decoding is compared there.
        if (code != 3) {
            EXPECT_EQ(QByteArray::fromStdString(FromUnicode(sample, std::uint8_t(code))).toHex(),
                      parts[2]);
        }
    }
}

// One row for either entity test: In goes to the filter under test, Out is the exact text expected
// back.
struct EntityCase
{
    std::u16string In;
    std::u16string Out;
};

TEST(TextcodecEntities, FilterInEscapesForAttributes)
{
    const EntityCase cases[] = {
        {u"", u""},
        {u"Zażółć", u"Zażółć"},
        {u"& < > \" '", u"&amp; &lt; &gt; &quot; &#39;"},
        {u"a\r\nb\tc", u"a&#13;&#10;b&#9;c"},
        {u"x\x01y\x1Fz\uFFFE", u"xyz"},
        {u"\U0001F600", u"\U0001F600"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FilterEntitiesIn(c.In), c.Out);
        EXPECT_LE(FilterEntitiesIn(c.In).size(), c.In.size() * 8);
    }
    // The surrogate pair has to become one reference with the full code point, 0x1F600 = 128512,
    // not one reference per unit.
    EXPECT_EQ(FilterEntitiesIn(u"ż\U0001F600<", kEntitiesAsciiOnly), u"&#380;&#128512;&lt;");
    // An unpaired surrogate has no valid reference of its own, so it is written as U+FFFD, which
    // is 65533.
    EXPECT_EQ(FilterEntitiesIn(std::u16string(1, char16_t(0xD800)), kEntitiesAsciiOnly),
              u"&#65533;");
    // Five digits and the three signs around them make 8 units for one. A surrogate pair stays
    // below that rate, with at most 10 units for its two.
    EXPECT_EQ(FilterEntitiesIn(u"\uFFFD", kEntitiesAsciiOnly).size(), 8u) << "the worst case";
}

TEST(TextcodecEntities, FilterOutDecodesWhatFilterInWrites)
{
    // Rows that come back unchanged show what is no reference: an unknown name, no digits, zero, a
    // surrogate, a value past U+10FFFF, a missing semicolon, a name in the wrong case. In the last
    // row the first "&" stays and the scan still finds the entity right behind it.
    const EntityCase cases[] = {
        {u"", u""},
        {u"&amp;&lt;&gt;&quot;&apos;&#39;", u"&<>\"''"},
        {u"&oacute;&Oacute;&nbsp;&euro;&copy;", u"óÓ\u00A0€©"},
        {u"&#380;&#x17C;&#X17c;&#128512;", u"żżż\U0001F600"},
        {u"fish & chips &unknown; &#; &#x; &#0; &#xD800; &#x110000; &amp",
         u"fish & chips &unknown; &#; &#x; &#0; &#xD800; &#x110000; &amp"},
        {u"&AMP;", u"&AMP;"},
        {u"&&amp;;", u"&&;"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FilterEntitiesOut(c.In), c.Out);
    // The round trip holds because the text has no control characters but CR, LF and TAB;
    // FilterEntitiesIn drops others, and they could not come back.
    const std::u16string text = u"Zażółć & <gęślą> \"jaźń\" 'x'\r\n\t\U0001F600";
    EXPECT_EQ(FilterEntitiesOut(FilterEntitiesIn(text)), text);
    EXPECT_EQ(FilterEntitiesOut(FilterEntitiesIn(text, kEntitiesAsciiOnly)), text);
}

TEST(TextcodecCsv, EncodeQuotesWhatNeedsIt)
{
    const std::string_view plain[] = {"1", "Zażółć", "", "a b"};
    EXPECT_EQ(CsvEncodeValues(plain, ','), "1,Zażółć,,a b");
    // The same values are encoded with two separators: the quotes move from "a,b" to "semi;colon",
    // while the values with a quote or a line break stay quoted in both.
    const std::string_view special[] = {"a,b", "say \"hi\"", "two\r\nlines", "semi;colon"};
    EXPECT_EQ(CsvEncodeValues(special, ','),
              "\"a,b\",\"say \"\"hi\"\"\",\"two\r\nlines\",semi;colon");
    EXPECT_EQ(CsvEncodeValues(special, ';'),
              "a,b;\"say \"\"hi\"\"\";\"two\r\nlines\";\"semi;colon\"");
    EXPECT_EQ(CsvEncodeValues({}, ','), "");
    const std::string_view one[] = {""};
    EXPECT_EQ(CsvEncodeValues(one, '\t'), "\"\"") << "not an empty line, which has no values";
    const std::string_view two[] = {"", ""};
    // Two empty values need no quotes, as the separator alone already shows that there are two.
    EXPECT_EQ(CsvEncodeValues(two, '\t'), "\t");
}

TEST(TextcodecCsv, DecodeFollowsRecordsOverLines)
{
    const std::string_view lines[] = {
        "id,name,note",                        // 0
        "1,\"Kowalski, Jan\",\"a \"\"b\"\"\"", // 1
        "2,\"first line",                      // 2
        "second line",                         // 3
        "third\",end",                         // 4
        "",                                    // 5: no values
        "3,,\"\"",                             // 6
        "4,\"x\"y,z",                          // 7: text after a closing quote is kept
        "5,\"never closed",                    // 8
        "still open",                          // 9
    };
    std::size_t position = 0;
    // Captures position by reference, so each call continues where the previous one stopped. The
    // expectations below therefore depend on their order.
    const auto next = [&] { return CsvDecodeValues(lines, position, ','); };
    using V = std::vector<std::string>;
    EXPECT_EQ(next(), (V{"id", "name", "note"}));
    EXPECT_EQ(position, 1u);
    EXPECT_EQ(next(), (V{"1", "Kowalski, Jan", "a \"b\""}));
    EXPECT_EQ(next(), (V{"2", "first line\r\nsecond line\r\nthird", "end"}));
    EXPECT_EQ(position, 5u) << "moved past the three lines of the record";
    // An empty line gives no values but still counts as a record, so position must advance or a
    // reading loop would never end.
    EXPECT_EQ(next(), V{});
    EXPECT_EQ(position, 6u);
    EXPECT_EQ(next(), (V{"3", "", ""}));
    EXPECT_EQ(next(), (V{"4", "xy", "z"}));
    EXPECT_EQ(next(), (V{"5", "never closed\r\nstill open"}));
    // The open quote took the last two lines, leaving position equal to the number of lines; the
    // next call has to throw.
    EXPECT_EQ(position, 10u);
    EXPECT_THROW(next(), ERangeError);
}

TEST(TextcodecCsv, EncodeDecodeRoundTrip)
{
    // Covers quoting, a line break inside a value, an empty value between others, and outer
    // blanks, which must not be trimmed.
    const std::string_view values[] = {"Zażółć gęślą jaźń", "a;b", "\"q\"",
                                       "line1\r\nline2",    "",    " x "};
    for (const char sep : {',', ';', '\t'}) {
        SCOPED_TRACE(int(sep));
        const std::string line = CsvEncodeValues(values, sep);
        // Split the way the callers do: at every CR LF.
        std::vector<std::string> lines;
        std::size_t start = 0;
        for (std::size_t at = line.find("\r\n"); at != std::string::npos;
             at = line.find("\r\n", start)) {
            lines.push_back(line.substr(start, at - start));
            start = at + 2;
        }
        // The last piece has no CR LF after it, so the loop leaves it out. The one break inside a
        // value makes two lines in all.
        lines.push_back(line.substr(start));
        // Holds pointers into the strings of lines, which must not change from here on. The
        // explicit span below selects the overload for zero-terminated lines.
        std::vector<const char*> cLines;
        for (const auto& l : lines)
            cLines.push_back(l.c_str());
        std::size_t position = 0;
        const auto back = CsvDecodeValues(std::span<const char* const>(cLines), position, sep);
        EXPECT_EQ(back, std::vector<std::string>(std::begin(values), std::end(values)));
        EXPECT_EQ(position, lines.size());
    }
}

TEST(TextcodecForm, EncodesLikeAnHtmlForm)
{
    EXPECT_EQ(EncodeHttpPost(""), "");
    EXPECT_EQ(EncodeHttpPost("AZaz09*-._"), "AZaz09*-._");
    EXPECT_EQ(EncodeHttpPost("a b&c=d+e%/?#"), "a+b%26c%3Dd%2Be%25%2F%3F%23");
    EXPECT_EQ(EncodeHttpPost("Zażółć\r\n"), "Za%C5%BC%C3%B3%C5%82%C4%87%0D%0A");
    // quote_plus also turns blanks into "+", but would escape "*" unless told that it is safe.
    const QByteArray python = Python(
        u"import sys, urllib.parse; sys.stdout.write(urllib.parse.quote_plus(sys.stdin.buffer.read(), safe='*'))"_s,
        "Zażółć gęślą jaźń & <x> \"y\" 'z' ~!@$^()[]{}|\\`"_ba);
    // Python leaves "~" as it is while EncodeHttpPost escapes it, so the single "~" in the
    // expected text is replaced by "%7E" before comparing.
    EXPECT_EQ(EncodeHttpPost("Zażółć gęślą jaźń & <x> \"y\" 'z' ~!@$^()[]{}|\\`"),
              python.toStdString().replace(python.indexOf('~'), 1, "%7E"));
}

TEST(TextcodecBase64, AgreesWithPython)
{
    std::string bytes;
    // As 37 is odd, any 256 consecutive steps give every byte value once, so 300 bytes cover them
    // all.
    for (int i = 0; i < 300; ++i)
        bytes += char((i * 37 + 11) & 0xFF);
    QByteArray input;
    std::vector<std::string> samples;
    // The sizes leave 0, 1 and 2 bytes after the last full group of three, which gives no, two and
    // one "=" of padding, for short and long input.
    for (std::size_t n : {0u, 1u, 2u, 3u, 4u, 5u, 299u, 300u}) {
        samples.push_back(bytes.substr(0, n));
        // Sent as hexadecimal, one sample per line, because the raw bytes include line breaks. The
        // empty sample is an empty line; the script's [:-1] drops only the piece after the last
        // break.
        input += QByteArray::fromStdString(samples.back()).toHex() + '\n';
    }
    const QByteArray out = Python(u"import sys, base64\n"
                                  "for line in sys.stdin.read().split('\\n')[:-1]:\n"
                                  "    print(base64.b64encode(bytes.fromhex(line)).decode())"_s,
                                  input);
    const QList<QByteArray> expected = out.split('\n');
    // Python ends its output with a line break, so the split gives one element more than there are
    // samples. Too few would make the indexing below run past the end.
    ASSERT_GE(expected.size(), qsizetype(samples.size()));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        SCOPED_TRACE(samples[i].size());
        const std::string encoded = Base64Encode(samples[i]);
        EXPECT_EQ(encoded, expected[qsizetype(i)].toStdString());
        EXPECT_EQ(encoded.size(), Base64EncodedSize(samples[i].size()));
        EXPECT_EQ(Base64Decode(encoded), samples[i]);
    }
}

TEST(TextcodecBase64, DecodeRefusesWhatIsNotBase64)
{
    // Empty text is valid and gives an empty string, which differs from the std::nullopt of a
    // refusal.
    EXPECT_EQ(Base64Decode(""), "");
    EXPECT_EQ(Base64Decode("QUJD\r\nREVG"), "ABCDEF") << "line breaks are skipped";
    EXPECT_EQ(Base64Decode("QQ"), "A") << "missing padding";
    EXPECT_EQ(Base64Decode("QUI="), "AB");
    // The length is passed because the result starts with a zero byte, where a plain literal would
    // end.
    EXPECT_EQ(Base64Decode("AGE="), std::string("\0a", 2));
    // "Q" and "QUJDR" leave one character over, only 6 bits and too few for a byte. The others
    // have "=" after a full group, before more data, three times or at the start, or a character
    // outside the alphabet.
    for (const char* bad : {"Q", "QUJD=", "QQ=A", "Q===", "QU!D", "QUJDR", "=QUJ"})
        EXPECT_EQ(Base64Decode(bad), std::nullopt) << bad;
}
