// Whitespace, length and surrogate handling of the three text types.
#include "XsdTestSupport.h"

#include <QLocale>

namespace {

// Input goes in through SetText, Stored is what GetText must give back.
struct TextCase
{
    int TypeId;
    const char16_t* Input;
    const char16_t* Stored;
};

class TextValueTest : public testing::TestWithParam<TextCase>
{
};

TEST_P(TextValueTest, NormalisesWhitespaceBeforeStoring)
{
    const TextCase c = GetParam();
    TestBinding binding;
    TXsdValue& value = NewValue(binding, c.TypeId);
    ASSERT_TRUE(value.SetText(QString::fromUtf16(c.Input)));
    EXPECT_EQ(value.GetText(), QString::fromUtf16(c.Stored));
    EXPECT_EQ(value.GetValue().Kind(), 4);
}

constexpr int kToken = 1;
constexpr int kString = 2;

// A token loses the whitespace at its ends and keeps one space for each inner run. A normalized
// string keeps its length apart from line breaks: a tab or a break becomes one space, where "\r\n"
// counts as one break and "\r\r" as two, hence the two spaces in "a  b". A plain string is stored
// as given. The vertical tab goes at the ends of a token but stays in the middle.
INSTANTIATE_TEST_SUITE_P(
    Types, TextValueTest,
    testing::Values(TextCase{kToken, u"  a \t b  ", u"a b"},
                    // A line break between two words keeps them apart.
                    TextCase{kToken, u"Jan\r\nKowalski", u"Jan Kowalski"},
                    TextCase{kToken, u"a\rb\nc", u"a b c"}, TextCase{kToken, u"a    b", u"a b"},
                    TextCase{kToken, u"   ", u""}, TextCase{kToken, u"\va\vb\v", u"a\vb"},
                    TextCase{kNormalizedStringId, u"  a\tb  ", u"  a b  "},
                    TextCase{kNormalizedStringId, u"ul. D\u0142uga 1\r\n00-001 Warszawa",
                             u"ul. D\u0142uga 1 00-001 Warszawa"},
                    TextCase{kNormalizedStringId, u"a\r\rb", u"a  b"},
                    TextCase{kString, u"  a\r\n\tb  ", u"  a\r\n\tb  "}));

TEST(TextValueLengthTest, CutsToTheDefaultMaximumWithoutReport)
{
    struct Case
    {
        int TypeId;
        int Length;
        int Stored;
    };
    // The first two texts are over the maximum by 45 and by 1; the last is exactly 255 long and
    // must stay whole.
    for (const Case c :
         {Case{kToken, 300, 255}, Case{kString, 65536, 65535}, Case{kToken, 255, 255}}) {
        SCOPED_TRACE(c.TypeId);
        TestBinding binding;
        TXsdValue& value = NewValue(binding, c.TypeId);
        // SetText still returns true when it shortens the text.
        ASSERT_TRUE(value.SetText(QString(c.Length, u'x')));
        EXPECT_EQ(value.GetText().size(), c.Stored);
    }
}

TEST(TextValueLengthTest, NoUpperLimitWhenMaxLengthIsZero)
{
    TestBinding binding;
    TXsdValue& value = NewValue(binding, kToken);
    // Zero switches the limit off instead of allowing only the empty text; 1000 is well over the
    // 255 a token has by default.
    value.EditFacets().MaxLength = 0;
    value.SetText(QString(1000, u'x'));
    EXPECT_EQ(value.GetText().size(), 1000);
}

TEST(TextValueLengthTest, NeverCutsACharacterInHalf)
{
    TestBinding binding;
    TXsdValue& value = NewValue(binding, kString);
    value.EditFacets().MaxLength = 3;
    // "ab" and U+1F600 (two UTF-16 units): a cut at 3 would keep half of the emoji.
    value.SetText(QString::fromUtf16(u"ab\U0001F600"));
    // The whole character is dropped, so the result has 2 units although 3 are allowed.
    EXPECT_EQ(value.GetText(), QStringLiteral("ab"));
}

TEST(TextValueLengthTest, CountsUtf16UnitsAndReportsShortTexts)
{
    TestBinding binding;
    binding.CollectReports();
    TXsdValue& value = NewValue(binding, kToken);
    value.EditFacets().MinLength = 3;
    value.SetText(QString::fromUtf16(u"\U0001F600")); // 2 units
    EXPECT_EQ(binding.Reports().size(), 1);
    // One unit for the letter and two for the emoji make 3, which meets the minimum, so the count
    // stays at 1. Counted as characters the text would have 2 and be reported.
    value.SetText(QString::fromUtf16(u"a\U0001F600"));
    EXPECT_EQ(binding.Reports().size(), 1);
}

TEST(TextValueLengthTest, ReportsATooLongTextWithoutAutoCorrect)
{
    TestBinding binding;
    TXsdValue& value = NewValue(binding, kToken);
    value.EditFacets().AutoCorrect = false;
    value.SetText(QStringLiteral("kept"));
    // 256 is one over the default maximum. Without the correction nothing is cut: the call throws
    // and the earlier text stays.
    EXPECT_THROW(value.SetText(QString(256, u'x')), EXsdInvalidValueFormat);
    EXPECT_EQ(value.GetText(), QStringLiteral("kept"));
}

TEST(TextValueTest, SetValueStoresTheTextFormOfAnyKind)
{
    TestBinding binding;
    TXsdValue& value = NewValue(binding, kToken);
    value.SetValue(TMultiVar(42));
    // The same kind as after SetText, so the integer is not kept as a number.
    EXPECT_EQ(value.GetValue().Kind(), 4);
    EXPECT_EQ(value.GetText(), QStringLiteral("42"));
    // Text that arrives through SetValue gets the token's whitespace handling too.
    value.SetValue(TMultiVar(QStringLiteral(" a \n b ")));
    EXPECT_EQ(value.GetText(), QStringLiteral("a b"));
}

TEST(TextValueTest, NumbersSetIntoTextsUseThePoint)
{
    // A default-constructed QLocale holds the current default. It is put back at the end because
    // the default applies to the whole process and would reach later tests.
    const QLocale saved;
    // Polish writes the decimal comma, so a conversion that followed the default locale would give
    // "1,25".
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    TestBinding binding;
    TXsdValue& value = NewValue(binding, kString);
    value.SetValue(TMultiVar(1.25));
    EXPECT_EQ(value.GetText(), QStringLiteral("1.25"));
    // The raw value counts ten-thousandths, so -12345 is -1.2345.
    value.SetValue(TMultiVar(Currency::FromRaw(-12345)));
    EXPECT_EQ(value.GetText(), QStringLiteral("-1.2345"));
    QLocale::setDefault(saved);
}

TEST(TextValueTest, CollapseWhitespaceTrimsControlsAtTheEndsOnly)
{
    // The space after each \x01 is part of the text and also ends the escape; written as "\x01a"
    // it would be read as the single character 0x1A.
    EXPECT_EQ(CollapseWhitespace(QString::fromUtf16(u"\x01 a\x01 b \x1f")),
              QString::fromUtf16(u"a\x01 b"));
    EXPECT_EQ(LineBreaksAndTabsToSpaces(QString::fromUtf16(u"\r\n\r\n")), QStringLiteral("  "));
}

} // namespace
