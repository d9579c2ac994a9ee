#include "StringUtils.h"

#include "Codepage.h"
#include "Exception.h"

#include <QProcess>

#include <utility>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TextList Texts(std::initializer_list<const char16_t*> items)
{
    TextList list;
    for (const char16_t* i : items)
        list.push_back(QString::fromUtf16(i));
    return list;
}

TEST(Pairs, SplitAtTheFirstEquals)
{
    EXPECT_EQ(NameOfPair(u"a=b=c"), u"a"_s);
    EXPECT_EQ(ValueOfPair(u"a=b=c"), u"b=c"_s);
    EXPECT_EQ(NameOfPair(u"abc"), QString());
    EXPECT_EQ(ValueOfPair(u"abc"), QString());
    EXPECT_EQ(NameOfPair(u"=x"), QString());
    EXPECT_EQ(ValueOfPair(u"\u017c\u00f3\u0142w=\U0001F600"), u"\U0001F600"_s);
}

TEST(Padding, CountsUtf16Units)
{
    EXPECT_EQ(PadLeft(u"7", u'0', 3), u"007"_s);
    EXPECT_EQ(PadRight(u"\u0105", u'.', 3), u"\u0105.."_s);
    EXPECT_EQ(PadLeft(u"\U0001F600", u' ', 3), u" \U0001F600"_s); // a surrogate pair is two units
    EXPECT_EQ(PadLeft(u"abcd", u'0', 3), u"abcd"_s);
    EXPECT_EQ(PadLeft(u"", u'0', 0), QString());
    EXPECT_EQ(TrimTrailingChar(u"a//", u'/'), u"a"_s);
    EXPECT_EQ(TrimTrailingChar(u"///", u'/'), QString());
    EXPECT_EQ(DigitsOnly(u"a1\u0661b2"), u"12"_s); // Arabic-Indic digits are not digits here
}

TEST(LineBreaks, ReplaceAndComplete)
{
    EXPECT_EQ(ReplaceLineBreaks(u"a\r\nb\rc\nd\r\n", u" | "), u"a | b\rc\nd | "_s);
    EXPECT_EQ(LineBreaksToSpaces(u"a\r\n\r\nb"), u"a  b"_s);
    struct Case
    {
        const char16_t* In;
        const char16_t* Out;
    };
    const Case joins[] = {
        {u"ul. Polna 5\n80-001 Gdańsk", u"ul. Polna 5 80-001 Gdańsk"},
        {u"ul. Polna 5\r\n80-001 Gdańsk\r\n", u"ul. Polna 5 80-001 Gdańsk"},
        {u"  a \r\r\n\n b\rc  ", u"a b c"},
        {u" jedna linia ", u" jedna linia "},
        {u"\r\n \n", u""},
        {u"", u""},
    };
    for (const Case& c : joins)
        EXPECT_EQ(JoinedLines(c.In), QString::fromUtf16(c.Out))
            << QString::fromUtf16(c.In).toStdString();
    QByteArray text("\ra\rb\nc\r\nd\n\r");
    CompleteLoneCR(text);
    EXPECT_EQ(text, QByteArray("\r\na\r\nb\nc\r\nd\n\r\n"));
    CompleteLoneLF(text);
    EXPECT_EQ(text, QByteArray("\r\na\r\nb\r\nc\r\nd\r\n\r\n"));
    QByteArray lf("\nx\n");
    CompleteLoneLF(lf);
    EXPECT_EQ(lf, QByteArray("\r\nx\r\n"));
    QByteArray empty;
    CompleteLoneCR(empty);
    EXPECT_TRUE(empty.isEmpty());
}

TEST(Split, Text)
{
    struct Case
    {
        const char16_t* Text;
        TextList Pieces;
    };
    const Case cases[] = {
        {u"a,b", Texts({u"a", u"b"})},
        {u",a", Texts({u"", u"a"})},
        {u"a,,b", Texts({u"a", u"", u"b"})},
        {u"a,", Texts({u"a"})},
        {u",", Texts({u""})},
        {u"", Texts({})},
        {u"\u017c\u00f3\u0142w,\U0001F600", Texts({u"\u017c\u00f3\u0142w", u"\U0001F600"})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.Text).toStdString());
        TextList list = Texts({u"kept"});
        EXPECT_EQ(SplitText(u',', c.Text, list), static_cast<int>(c.Pieces.size()) + 1);
        EXPECT_EQ(TextList(list.begin() + 1, list.end()), c.Pieces);
    }
}

TEST(Split, TextBySeparator)
{
    TextList list;
    EXPECT_EQ(SplitTextBy(u";", u"x", list), 0);
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(SplitTextBy(u"||", u"a||b||c", list), 3);
    EXPECT_EQ(list, Texts({u"a", u"b", u"c"}));
    list.clear();
    EXPECT_EQ(SplitTextBy(u"||", u"||a||", list), 2);
    EXPECT_EQ(list, Texts({u"", u"a"}));
}

TEST(Split, UInts)
{
    UIntList list{9, 9, 9, 9, 9};
    EXPECT_EQ(SplitUInts(u',', u"1,,3", list), 3);
    EXPECT_EQ(list, (UIntList{1, 0, 3}));
    EXPECT_EQ(SplitUInts(u';', u"4000000000;x7;-1", list), 3);
    EXPECT_EQ(list, (UIntList{4000000000u, 7, 0xFFFFFFFFu}));
    EXPECT_THROW(SplitUInts(u',', u"1,-", list), EConvertError);
}

TEST(Join, TextsAndNumbers)
{
    EXPECT_EQ(JoinTexts(Texts({u"a", u"", u"b"}), u','), u"a,,b"_s);
    EXPECT_EQ(JoinTextsWith(Texts({u"a", u"b"}), u", "), u"a, b"_s);
    EXPECT_EQ(JoinTextsWith(Texts({}), u", "), QString());
    EXPECT_EQ(JoinUInts({4000000000u, 7}, u';'), u"4000000000;7"_s);
    EXPECT_EQ(JoinUIntsWith({1, 2}, u" - "), u"1 - 2"_s);
    EXPECT_EQ(JoinStrings(TStringList({u"x"_s, u"y"_s}), u"\r\n"), u"x\r\ny"_s);
}

TEST(Join, DistinctItems)
{
    TextList list = Texts({u"a", u" a", u"", u"b", u"a", u" \t"});
    EXPECT_EQ(JoinDistinctTexts(list, u','), u"a,b"_s);
    EXPECT_EQ(list, Texts({u"a", u"b"}));
    const UIntList numbers{3, 1, 3, 2, 1};
    EXPECT_EQ(JoinDistinctUInts(numbers, u';'), u"3;1;2"_s);
    EXPECT_EQ(numbers.size(), 5u);
}

TEST(Bytes, TruncateKeepsWholeCharacters)
{
    const QByteArray word = u"za\u017c\u00f3\u0142\u0107"_s.toUtf8();
    const std::pair<int, QString> cuts[] = {{2, u"za"_s},
                                            {3, u"za"_s},
                                            {4, u"za\u017c"_s},
                                            {5, u"za\u017c"_s},
                                            {6, u"za\u017c\u00f3"_s},
                                            {int(word.size()), u"za\u017c\u00f3\u0142\u0107"_s}};
    for (const auto& [max, kept] : cuts) {
        QByteArray cut = word;
        TruncateAnsi(cut, max);
        EXPECT_EQ(cut, kept.toUtf8()) << max;
    }
    // A text of nothing but letters outside ASCII keeps all that fit, not none.
    QByteArray letters = QString(200, u'\u0105').toUtf8();
    TruncateAnsi(letters, 255);
    EXPECT_EQ(letters, QString(127, u'\u0105').toUtf8());
    for (const auto& [max, kept] : {std::pair{4, "a"}, {5, "a\xF0\x9F\x98\x80"}}) {
        QByteArray emoji = u"a\U0001F600"_s.toUtf8();
        TruncateAnsi(emoji, max);
        EXPECT_EQ(emoji, QByteArray(kept)) << max;
    }
}

TEST(Bytes, UpperCaseInTheCodePage)
{
    const QByteArray lower = UnicodeToCp1250(u"za\u017c\u00f3\u0142\u0107 \u00df"_s);
    EXPECT_EQ(Cp1250ToUnicode(UpperCaseAnsi(lower)), u"ZA\u017b\u00d3\u0141\u0106 \u00df"_s);
    EXPECT_EQ(UpperCaseAnsi(lower).size(), lower.size());
}

TEST(Escaping, QuotesOnly)
{
    EXPECT_EQ(EscapeQuotes(u"a \"b\" \\c & <d>"), u"a \\\"b\\\" \\c & <d>"_s);
    EXPECT_EQ(EscapeQuotesAnsi("\"x\""), QByteArray("\\\"x\\\""));
    EXPECT_EQ(Base64ToBase64Url(u"a+b/c=="), u"a-b_c"_s);
}

TEST(Md5, LowerCaseHex)
{
    EXPECT_EQ(Md5Hex(""), QByteArray("d41d8cd98f00b204e9800998ecf8427e"));
    const QByteArray bytes = u"za\u017c\u00f3\u0142\u0107"_s.toUtf8();
    EXPECT_EQ(Md5HexOfBuffer(bytes.constData(), bytes.size()), Md5Hex(bytes));
    QProcess python;
    python.start(
        u"python3"_s,
        {u"-c"_s, u"import hashlib,sys;print(hashlib.md5(sys.stdin.buffer.read()).hexdigest())"_s});
    ASSERT_TRUE(python.waitForStarted());
    python.write(bytes);
    python.closeWriteChannel();
    ASSERT_TRUE(python.waitForFinished());
    EXPECT_EQ(python.readAllStandardOutput().trimmed(), Md5Hex(bytes));
}

TEST(RegExMatch, GroupsAndErrors)
{
    TStringList groups(QStringList{u"kept"_s});
    EXPECT_TRUE(RegExMatch(u"^(\\d+)-(\\d+)$"_s, u"12-34"_s, &groups));
    EXPECT_EQ(groups.Lines(), (QStringList{u"kept"_s, u"12-34"_s, u"12"_s, u"34"_s}));
    groups.Clear();
    EXPECT_TRUE(RegExMatch(u"(a)|(b)(c)?"_s, u"xa"_s, &groups));
    EXPECT_EQ(groups.Lines(), (QStringList{u"a"_s, u"a"_s}));
    EXPECT_TRUE(RegExMatch(u"A.B"_s, u"a\nb"_s)); // caseless, dot matches line breaks
    EXPECT_TRUE(RegExMatch(u"\u017c\u00f3\u0142w"_s, u"\u017b\u00d3\u0141W"_s));
    EXPECT_FALSE(RegExMatch(u"(unclosed"_s, u"(unclosed"_s, &groups));
    EXPECT_FALSE(RegExMatch(u"x"_s, u"y"_s));
}

TEST(Resources, LinesAfterTheByteOrderMark)
{
    TStringList list(QStringList{u"old"_s});
    LoadRCDataToStrings(list, u"sample"_s);
    // Each byte one character: the UTF-8 bytes stay as they are.
    EXPECT_EQ(
        list.Lines(),
        (QStringList{u"pierwsza"_s, QString::fromLatin1("za\xc5\xbc\xc3\xb3\xc5\x82\xc4\x87")}));
}

TEST(Resources, MissingGivesEmpty)
{
    TStringList list(QStringList{u"old"_s});
    LoadRCDataToStrings(list, u"no-such-resource"_s);
    EXPECT_TRUE(list.IsEmpty());
    LoadRCDataIdToStrings(list, 4711);
    EXPECT_TRUE(list.IsEmpty());
}

} // namespace
