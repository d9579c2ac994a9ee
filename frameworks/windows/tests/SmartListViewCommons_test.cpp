/*
 * Runs tables of typed texts through the input checks, the lenient text-to-number readers and the
 * decimal rounding, and compares each result with the one written beside the text. The checks
 * answer an empty string for text they accept and a Polish message for text they refuse, while the
 * readers drop what does not belong to a number and read the rest. The checks follow the default
 * QLocale, which is process-wide, so the fixture sets a Polish one before its tests and puts the C
 * locale back afterwards. A test that ends with a US locale set relies on that reset.
 */
#include "InputRule.h"
#include "LocaleScope.h"
#include "SmartListViewCommons.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The editors read the system locale's separator; these cases pin a comma locale.
class CommaLocale : public testing::Test
{
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland)); }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
};

// Numbers as a Polish user writes them pass; anything else is refused with its reason, never
// read as the digits it happens to hold.
TEST_F(CommaLocale, NumberInputTakesOnlyNumbersInTheUsersForm)
{
    // Each flag stands for a stricter call than the one before. Positive also refuses a minus, and
    // Integer refuses a fraction on top of that, even an empty or zero one: "12," and "2 500,00"
    // fail it.
    struct Case
    {
        const char16_t* Text;
        bool Number, Positive, Integer;
    };
    // A space passes only between groups of three digits, so "1 234 567" is a number while "12 34"
    // and "1 2345" are not. Empty text passes every check, so clearing a field is no error.
    const Case cases[] = {
        {u"2500", true, true, true},
        {u" 2 500,00 ", true, true, false},
        {u"2\u00A0500,5", true, true, false},
        {u"1 234 567", true, true, true},
        {u",5", true, true, false},
        {u"12,", true, true, false},
        {u"", true, true, true},
        {u"-12,30", true, false, false},
        {u"2500N", false, false, false},
        {u"handlowych z Niemiec", false, false, false},
        {u"12.50", false, false, false},
        {u"1,2,3", false, false, false},
        {u"12 34", false, false, false},
        {u"1 2345", false, false, false},
        {u"--5", false, false, false},
        {u"5-", false, false, false},
        {u"-", false, false, false},
        {u",", false, false, false},
        {u"DE811234567", false, false, false},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf16(c.Text);
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(IsNumberInput(text), c.Number);
        EXPECT_EQ(IsNumberInput(text, false), c.Positive);
        EXPECT_EQ(IsNumberInput(text, false, false), c.Integer);
        EXPECT_EQ(NumberInputCheck()(text).isEmpty(), c.Number);
    }
    // The sample in the message is formatted by the default locale here too, so the expected text
    // follows its group separator instead of fixing one.
    EXPECT_EQ(NumberInputCheck()(u"2500N"_s),
              u"„2500N” nie jest liczbą. Wpisz ją cyframi, część ułamkową po znaku „,”, np. "_s +
                  QLocale().toString(1234.56, 'f', 2) + u'.');
    EXPECT_EQ(NumberInputCheck(false)(u"-5"_s), u"Ta wartość nie może być ujemna."_s);
    // The minus is what is wrong, whatever the decimals; a bound is refused as what it is.
    EXPECT_EQ(NumberInputCheck(false, true, 2)(u"-1,234"_s), u"Ta wartość nie może być ujemna."_s);
    EXPECT_EQ(NumberInputCheck(false, true, 2, 100)(u"165"_s),
              u"„165” to więcej, niż ta wartość może wynosić: najwyżej 100. Popraw ją albo "
              u"naciśnij Esc."_s);
    // The bound itself is allowed, and the comparison is by value: 100,00 equals 100.
    EXPECT_EQ(NumberInputCheck(false, true, 2, 100)(u"100,00"_s), QString());
    // 100,001 breaks two rules at once, being above 100 and having three decimals. The message
    // names the digits, so decimals are judged before the bound.
    EXPECT_TRUE(NumberInputCheck(false, true, 2, 100)(u"100,001"_s).contains(u"ma 3 cyfry"_s));
    // A point decimal locale takes the point and groups with commas.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_TRUE(IsNumberInput(u"12.50"_s));
    EXPECT_TRUE(IsNumberInput(u"1,234.5"_s));
    EXPECT_FALSE(IsNumberInput(u"12,50"_s));
}

// An amount holds two decimals: a third is refused with its reason, never rounded away, in the
// user's own decimal form; a point locale reads the same texts its own way.
TEST_F(CommaLocale, AmountsHoldTwoDecimalsInTheUsersForm)
{
    struct Case
    {
        const char16_t* Text;
        bool Polish, English;
    };
    // "1,234" has three decimals in Polish but is the grouped number 1234 in English. "1.234"
    // fails in both: the point is no Polish separator, and in English it leaves three decimals.
    const Case cases[] = {
        {u"1 234,56", true, false}, {u"1,234", false, true},  {u"0,00480", false, false},
        {u"1234.56", false, true},  {u"1.234", false, false}, {u"1,234.5", false, true},
        {u"12,3,4", false, false},  {u"-0,5", true, false},   {u"", true, true},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf16(c.Text);
        SCOPED_TRACE(text.toStdString());
        // Each round ends in the US locale, so the Polish one has to be set again here or later
        // rows would be judged as English twice.
        QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
        EXPECT_EQ(AmountInputCheck()(text).isEmpty(), c.Polish);
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        EXPECT_EQ(AmountInputCheck()(text).isEmpty(), c.English);
    }
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    // The message quotes the text without the spaces typed around it.
    EXPECT_EQ(AmountInputCheck()(u" 1,234 "_s),
              u"„1,234” ma 3 cyfry po znaku „,”, a ta wartość mieści najwyżej 2. Nic nie zostało "
              u"zaokrąglone: popraw ją albo naciśnij Esc."_s);
    EXPECT_EQ(AmountInputFormat()(u"3480"_s), u"3\u00a0480,00"_s);
    // Blank text stays empty instead of turning into a zero amount.
    EXPECT_EQ(AmountInputFormat()(u" "_s), QString());
}

struct IntCase
{
    const char16_t* text;
    std::int32_t value;
};

TEST_F(CommaLocale, StrToIntExKeepsOnlyAnIntegersCharacters)
{
    // A minus counts only before the first digit, and only once: "--5" gives -5, "5-" gives 5. The
    // comma is dropped, not read, so "1,5" gives 15. Values outside 32 bits give 0 rather than the
    // nearest limit. The smallest value is spelled as a subtraction because 2147483648 alone does
    // not fit an int.
    const IntCase cases[] = {
        {u"12a3", 123},     {u"-5", -5}, {u"5-", 5},          {u"--5", -5},
        {u"1,5", 15},       {u"", 0},    {u"99999999999", 0}, {u"-2147483648", -2147483647 - 1},
        {u"2147483648", 0}, {u"-", 0},   {u"zł 1 234", 1234},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.text).toStdString());
        EXPECT_EQ(TSmartListViewCommons::StrToIntEx(QString::fromUtf16(c.text)), c.value);
    }
}

struct FloatCase
{
    const char16_t* text;
    double value;
};

TEST_F(CommaLocale, StrToDoubleExReadsTheSystemSeparatorOnly)
{
    // The first comma is the decimal separator and later ones are dropped, so "1,2,3" reads as
    // 1.23. A point is dropped as well, which makes 15 of "1.5".
    const FloatCase cases[] = {
        {u"1 234,5 zł", 1234.5}, {u"1,2,3", 1.23}, {u"1.5", 15}, {u",", 0},
        {u"-,5", -0.5},          {u"abc", 0},      {u"+7", 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.text).toStdString());
        EXPECT_DOUBLE_EQ(TSmartListViewCommons::StrToDoubleEx(QString::fromUtf16(c.text)), c.value);
    }
    // The filter changes the string in place. The letter, the point and the late minus go; the
    // leading minus and the comma stay.
    QString text = u"a-1,2.3-"_s;
    TSmartListViewCommons::FilterNumberString(text, false);
    EXPECT_EQ(text, u"-1,23"_s);
}

TEST_F(CommaLocale, StrToCurrExIsExactToFourDecimals)
{
    // A raw unit is one ten-thousandth: -0,125 * 10000 = -1250.
    EXPECT_EQ(TSmartListViewCommons::StrToCurrEx(u"-0,125"_s), Currency::FromRaw(-1250));
    EXPECT_EQ(TSmartListViewCommons::StrToCurrEx(u"1 234 567,89"_s),
              Currency::FromRaw(12345678900));
    EXPECT_EQ(TSmartListViewCommons::StrToCurrEx(u"x"_s), Currency());
}

TEST(Approx, PointLocaleReadsThePoint)
{
    const LocaleScope pointLocale("C.UTF-8", QLocale::c());
    // Here the comma is the character that is dropped. Under the Polish rules the same text would
    // read as 1.2345.
    EXPECT_DOUBLE_EQ(TSmartListViewCommons::StrToDoubleEx(u"1,234.5"_s), 1234.5);
}

struct ApproxCase
{
    double value;
    int magnitude;
    double rounded;
};

TEST(Approx, RoundsHalvesAwayFromZeroOnTheDecimalValue)
{
    // 0.49999999999999994 is the largest double below one half; adding 0.5 and cutting off the
    // fraction would wrongly give 1, since that sum rounds up.
    const ApproxCase cases[] = {
        {2.345, 2, 2.35},
        {-2.345, 2, -2.35},
        {2.344, 2, 2.34},
        {1.5, 0, 2},
        {-1.5, 0, -2},
        {0.49999999999999994, 0, 0},
        // Decimal halves whose binary value lies just below the half.
        {1.005, 2, 1.01},
        {-1.005, 2, -1.01},
        {2.675, 2, 2.68},
        {1.0049999, 2, 1},
        // Beyond what a 32-bit scaled number holds.
        {21474836.475, 2, 21474836.48},
        {-21474836.475, 2, -21474836.48},
        {123456789012.345, 2, 123456789012.35},
        {1e300, 2, 1e300},
        {1.25, 30, 1.25},
        {0.0, 2, 0.0},
        {7.0, 4, 7.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " at " << c.magnitude);
        // The comparison is exact, so the result must be the very double that the literal on the
        // right stands for.
        EXPECT_EQ(TSmartListViewCommons::Approx(c.value, c.magnitude), c.rounded);
    }
    // A negative magnitude returns the value untouched instead of rounding to tens.
    EXPECT_EQ(TSmartListViewCommons::Approx(2.3456789, -1), 2.3456789);
    EXPECT_TRUE(std::isnan(TSmartListViewCommons::Approx(NAN, 2)));
}

} // namespace
