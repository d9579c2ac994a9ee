/*
 * Checks how numbers and amounts are read from text, rounded and written back, with a comma and
 * with a point as the decimal separator. Each fixture holds its locale scope as a member, so the
 * scope lives exactly as long as one test. Amounts are compared as raw counts of ten-thousandths,
 * which stay exact where a double would not. An empty text reads as 0, while an amount past the
 * reach must throw ERangeError.
 */
#include "NumberUtils.h"

#include "Exception.h"
#include "FakeLanguageTexts.h"
#include "LocaleScope.h"
#include "UnreadableText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

class CommaLocale : public testing::Test
{
protected:
    LocaleScope FScope{kCommaLocale.CName, QLocale(QLocale::Polish, QLocale::Poland)};
};

class PointLocale : public testing::Test
{
protected:
    LocaleScope FScope{kPointLocale.CName, QLocale(QLocale::English, QLocale::UnitedStates)};
};

TEST_F(CommaLocale, ReadsWithTheLocaleSeparator)
{
    // ASSERT ends the test here if the scope is not active; the expectations below would otherwise
    // fail for a reason that has nothing to do with parsing.
    ASSERT_TRUE(FScope.Active());
    EXPECT_DOUBLE_EQ(TextToFloat(u"1 234,56"), 1234.56);
    // The point is dropped under this locale, as the space is above, so only the comma splits
    // whole from decimals.
    EXPECT_DOUBLE_EQ(TextToFloat(u"1.234,56"), 1234.56);
    EXPECT_DOUBLE_EQ(TextToFloat(u"12,5%"), 12.5);
    // The no-break space and the letters go too, leaving "1234,50".
    EXPECT_DOUBLE_EQ(TextToFloat(u"1\u00a0234,50 z\u0142"), 1234.5);
    EXPECT_DOUBLE_EQ(TextToFloat(u",5"), 0.5);
    EXPECT_DOUBLE_EQ(TextToFloat(u"-,5"), -0.5);
    // Two separators, or a sign after the digit, spoil the whole text: "1,2,3" gives 0, not 1.2.
    for (const char16_t* zero : {u"", u"abc", u"-", u"1,2,3", u"5-", u",", u"-,"})
        EXPECT_EQ(TextToFloat(zero), 0) << QString::fromUtf16(zero).toStdString();
    // Whole numbers are read more leniently: the minus after the digit is dropped, where
    // TextToFloat gives 0 for the same text.
    EXPECT_EQ(TextToInt(u"5-"), 5);
    EXPECT_EQ(NormalizeNumberText(u"-1 234,5 z\u0142"), u"-1234,5"_s);
}

// A number past the reach is a figure too big, not a text without one: refused as a sum past the
// reach is, never read as 0. A text without a number still reads as 0.
TEST_F(CommaLocale, CurrencyPastTheReachIsRefused)
{
    struct Case
    {
        const char16_t* Text;
        std::optional<std::int64_t> Raw; // none: refused
    };
    // One whole unit is 10000 counts, so the largest count, 9223372036854775807, is written
    // 922337203685477,5807; the bottom reaches one count further from zero.
    const Case cases[] = {
        {u"922337203685477,5807", 9223372036854775807},
        {u"922 337 203 685 477,58074", 9223372036854775807},
        {u"922337203685477,58075", std::nullopt}, // the half goes to even, past the top
        {u"922337203685477,5808", std::nullopt},
        {u"-922337203685477,5808", std::numeric_limits<std::int64_t>::min()},
        {u"-922337203685477,5809", std::nullopt},
        {u"99999999999999999999", std::nullopt},
        {u"1e300", 13000000}, // only digits count: "1300"
        {u"", 0},
        {u"abc", 0},
        {u"-", 0},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf16(c.Text);
        SCOPED_TRACE(text.toStdString());
        if (c.Raw) {
            EXPECT_EQ(TextToCurrency(text).Raw(), *c.Raw);
            continue;
        }
        try {
            const Currency read = TextToCurrency(text);
            ADD_FAILURE() << "read as " << read.Raw();
        } catch (const ERangeError& e) {
            EXPECT_EQ(e.Message(), Currency::OutOfRangeMessage());
        }
        // Refused even where the rounded figure would fit: 922337203685477,5808 at two places
        // would be 922337203685477,58, which is within reach.
        EXPECT_THROW(TextToRoundedCurrency(text, 2), ERangeError);
    }
}

// The text shown for a value that could not be read holds no figure, and 0 would take its place.
TEST_F(CommaLocale, TheTextOfAnUnreadableValueIsRefused)
{
    for (const QString& text :
         {QString::fromUtf16(kUnreadableCell), u"  "_s + QString::fromUtf16(kUnreadableCell)}) {
        SCOPED_TRACE(text.toStdString());
        // The unary plus turns each lambda into a plain function pointer; without it the two have
        // different types and cannot share one initializer list.
        for (auto read : {+[](const QString& t) { TextToCurrency(t); },
                          +[](const QString& t) { TextToRoundedCurrency(t, 2); }}) {
            try {
                read(text);
                ADD_FAILURE() << "read";
            } catch (const ERangeError& e) {
                EXPECT_EQ(e.Message(), UnreadableValueMessage());
            }
        }
    }
    EXPECT_TRUE(UnreadableValueMessage().contains(QString::fromUtf16(kUnreadableCell)));
}

// A number a message names is in the user's form, every decimal it holds and no more, and a value
// that is no number is said in words: never "nan", "inf" or "1.0000000000000001e+300".
TEST_F(CommaLocale, MessagesNameNumbersInTheUsersForm)
{
    // The expected texts take the group separator from the default locale, so they follow
    // whichever space character it uses.
    const QString group(QLocale().groupSeparator());
    const struct
    {
        double Value;
        QString Text;
    } cases[] = {
        {1234.5, u"1"_s + group + u"234,5"_s},
        {-92233720368547.7,
         u"-92"_s + group + u"233"_s + group + u"720"_s + group + u"368"_s + group + u"547,7"_s},
        {0.1, u"0,1"_s},
        {23, u"23"_s},
        {1e300, u"1E300"_s},
        {1.5e-7, u"1,5E-7"_s},
        {std::nan(""), u"wartość nieokreślona"_s},
        {INFINITY, u"nieskończoność"_s},
        {-INFINITY, u"minus nieskończoność"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Value);
        EXPECT_EQ(NumberInMessageText(c.Value), c.Text);
    }
    // The amounts' own refusal of a double names it so too.
    for (const auto& [value, text] :
         {std::pair{1e300, u"Liczba 1E300 nie jest kwotą"_s},
          std::pair{std::nan(""), u"Wartość nieokreślona nie jest kwotą"_s},
          std::pair{-double(INFINITY), u"Minus nieskończoność nie jest kwotą"_s}}) {
        SCOPED_TRACE(value);
        try {
            FloatToCurr(value);
            ADD_FAILURE() << "not refused";
        } catch (const EConvertError& e) {
            // Only the start of the message is fixed here; the name of the value is capitalized
            // because it opens the sentence.
            EXPECT_TRUE(e.Message().startsWith(text)) << e.Message().toStdString();
        }
    }
}

TEST_F(PointLocale, CommaIsJustAnotherCharacter)
{
    // With a point as the separator the comma is dropped, so the decimals join the whole part: "1
    // 234,56" becomes 123456.
    EXPECT_DOUBLE_EQ(TextToFloat(u"1 234,56"), 123456);
    EXPECT_DOUBLE_EQ(TextToFloat(u"1,234.5"), 1234.5);
}

TEST_F(CommaLocale, CurrencyReadsExactly)
{
    EXPECT_EQ(TextToCurrency(u"12,3456").Raw(), 123456);
    EXPECT_EQ(TextToCurrency(u"-0,5").Raw(), -5000);
    EXPECT_EQ(TextToCurrency(u"0,00005").Raw(), 0); // half to even
    // This is 1.5 counts, a tie that goes to the even 2; the 0.5 counts above went to the even 0.
    EXPECT_EQ(TextToCurrency(u"0,00015").Raw(), 2);
    // At 0.51 counts this is past the half, so no tie rule applies.
    EXPECT_EQ(TextToCurrency(u"0,000051").Raw(), 1);
    EXPECT_EQ(TextToCurrency(u"922337203685477,5807").Raw(), 9223372036854775807);
    EXPECT_EQ(TextToCurrency(u"-922337203685477,5808").Raw(),
              std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(TextToCurrency(u"1,2,3").Raw(), 0);
    // Here a tie goes away from zero: 23450 counts lie halfway between 23400 and 23500.
    EXPECT_EQ(TextToRoundedCurrency(u"2,345", 2).Raw(), 23500);
    EXPECT_EQ(TextToRoundedCurrency(u"-2,345", 2).Raw(), -23500);
    // Halves that no double holds go up as well, on the amount's count.
    EXPECT_EQ(TextToRoundedCurrency(u"0,145", 2).Raw(), 1500);
    EXPECT_EQ(TextToRoundedCurrency(u"-0,145", 2).Raw(), -1500);
    EXPECT_EQ(TextToRoundedCurrency(u"1,005", 2).Raw(), 10100);
    EXPECT_EQ(TextToRoundedCurrency(u"8,5", 0).Raw(), 90000);
    EXPECT_DOUBLE_EQ(TextToRoundedFloat(u"0,125", 2), 0.13);
}

TEST_F(PointLocale, WritesWithLocaleSeparators)
{
    // Decimals of -1 write only the digits the value needs. The third argument picks the locale's
    // separators, the fourth asks for a plus sign.
    EXPECT_EQ(FloatToText(0.5, -1, true, false), u"0.5"_s);
    EXPECT_EQ(FloatToText(1234.5, 2, true, false), u"1,234.50"_s);
    EXPECT_EQ(FloatToText(3, 0, true, true), u"+3"_s);
    // Zero takes no plus even when one is asked for.
    EXPECT_EQ(FloatToText(0, 2, true, true), u"0.00"_s);
    EXPECT_EQ(FloatToText(-3, 0, true, true), u"-3"_s);
    EXPECT_EQ(CurrencyToText(Currency::FromRaw(12345000), 4, true, false), u"1,234.5000"_s);
}

TEST_F(CommaLocale, WritesWithLocaleSeparators)
{
    EXPECT_EQ(FloatToText(0.5, -1, true, false), u"0,5"_s);
    EXPECT_EQ(FloatToText(1234567.891, 2, true, false), u"1\u00a0234\u00a0567,89"_s);
}

TEST_F(PointLocale, WritesWithLanguageSeparators)
{
    FakeLanguageTexts texts;
    EXPECT_EQ(FloatToText(1234.5, 2, false, false), u"1 234 50"_s); // missing texts are spaces
    // Only the first character of the text serves as the separator: the "x" does not show up in
    // the result below.
    texts.Set(u"NUMBERS"_s, u"DecimalSeparator"_s, u",x"_s);
    texts.Set(u"NUMBERS"_s, u"ThousandSeparator"_s, u"."_s);
    EXPECT_EQ(FloatToText(1234.5, 2, false, false), u"1.234,50"_s);
    EXPECT_EQ(FloatToText(1234.5, 2, true, false), u"1,234.50"_s);
    // With the language separators switched off, a call that asks for them gets the locale's
    // instead.
    SetLanguageSeparatorsAvailable(false);
    EXPECT_EQ(FloatToText(1234.5, 2, false, false), u"1,234.50"_s);
    // The switch is not tied to the scope of this test, so it is turned back on for the tests that
    // run after it.
    SetLanguageSeparatorsAvailable(true);
}

TEST(YesNoText, FallsBackToPolish)
{
    EXPECT_EQ(YesNoText(true), u"TAK"_s);
    EXPECT_EQ(YesNoText(false), u"NIE"_s);
    FakeLanguageTexts texts;
    texts.Set(u"NUMBERS"_s, u"Yes"_s, u"Yes"_s);
    EXPECT_EQ(YesNoText(true), u"Yes"_s);
    // Each word falls back by itself: setting "Yes" leaves the other one Polish.
    EXPECT_EQ(YesNoText(false), u"NIE"_s);
}

TEST(TrimZeros, Table)
{
    struct Case
    {
        const char16_t* In;
        const char16_t* Leading;
        const char16_t* Trailing;
    };
    // Trimming looks at characters, not at the value: "0.000000" loses its zero before the point,
    // and "1200" becomes "12" because no separator is required. A text with nothing left gives
    // "0".
    const Case cases[] = {
        {u"12.500000", u"12.500000", u"12.5"},
        {u"7.000000", u"7.000000", u"7"},
        {u"0.000000", u".000000", u"0"},
        {u"007", u"7", u"007"},
        {u"000", u"0", u"0"},
        {u"", u"0", u"0"},
        {u"1,250", u"1,250", u"1,25"},
        {u"1200", u"1200", u"12"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.In).toStdString());
        EXPECT_EQ(TrimLeadingZeros(c.In), QString::fromUtf16(c.Leading));
        EXPECT_EQ(TrimTrailingZeros(c.In), QString::fromUtf16(c.Trailing));
    }
}

} // namespace

// An amount is written from its count: past the figures a double holds it still shows as
// stored, rounded half away from zero at the places asked for.
TEST_F(PointLocale, AmountsAreWrittenAsStoredWhateverTheirSize)
{
    struct Case
    {
        std::int64_t Raw;
        int Decimals;
        bool Signed;
        const char16_t* Text;
    };
    // Rounding for show is not held to the reach: the top at no decimals is written ...478, a
    // figure no amount can hold. Decimals past the fourth are filled with zeros, and -49 counts,
    // which round to 0.00, lose their minus.
    const Case cases[] = {
        {INT64_MAX, 2, false, u"922,337,203,685,477.58"},
        {INT64_MAX, 4, false, u"922,337,203,685,477.5807"},
        {INT64_MAX, 0, false, u"922,337,203,685,478"},
        {INT64_MIN, 2, false, u"-922,337,203,685,477.58"},
        {INT64_MIN, 6, false, u"-922,337,203,685,477.580800"},
        {12345600, 2, false, u"1,234.56"},
        {12345600, 2, true, u"+1,234.56"},
        {50, 2, false, u"0.01"},
        {-50, 2, false, u"-0.01"},
        {-49, 2, true, u"0.00"},
        {1'000'000'000'000'005, 3, false, u"100,000,000,000.001"},
        {0, 0, true, u"0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Raw);
        EXPECT_EQ(CurrencyToText(Currency::FromRaw(c.Raw), c.Decimals, true, c.Signed),
                  QString::fromUtf16(c.Text));
    }
}
