/*
 * Covers TMultiVar, which holds one value together with its kind and converts it when read. The
 * tests fix what each pairing of stored kind and requested type gives: a value, a neutral result
 * or EConvertError. Comparisons convert the right side to the kind of the left, so swapping the
 * operands can change the answer. Texts depend on the locale, which the fixture sets and some
 * cases override for a while.
 */
#include "MultiVar.h"

#include "Exception.h"
#include "LocaleScope.h"

#include <QDate>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

// What reading as a signed integer gives for a NaN or a float that is out of range.
constexpr std::int64_t kLowest = std::numeric_limits<std::int64_t>::min();

// As a member, the scope lasts for the whole test body. A LocaleScope inside a test overrides it
// until its block ends.
class MultiVarTest : public testing::Test
{
protected:
    LocaleScope FScope{kPointLocale.CName, QLocale(QLocale::English, QLocale::UnitedStates)};
};

TEST_F(MultiVarTest, EmptyValue)
{
    const TMultiVar v;
    EXPECT_EQ(v.Kind(), 0);
    EXPECT_EQ(v.GetAsString(), QString());
    EXPECT_EQ(v.GetAsInt64(), 0);
    EXPECT_FALSE(v.GetAsBoolean());
    EXPECT_EQ(v.GetAsCurrency().Raw(), 0);
    EXPECT_EQ(v.GetAsDateTime(), 0);
    // An empty value equals neither another empty one nor 0, from either side, although it reads
    // as 0. Comparing with a plain false does succeed.
    EXPECT_FALSE(v == TMultiVar());
    EXPECT_FALSE(v == TMultiVar(0));
    EXPECT_FALSE(TMultiVar(0) == v);
    EXPECT_TRUE(v == false);
}

TEST_F(MultiVarTest, ClearKeepsNothingVisible)
{
    TMultiVar v(u"abc"_s);
    v.Clear();
    EXPECT_EQ(v.Kind(), 0);
    EXPECT_EQ(v.GetAsString(), QString());
    v.SetAsInt64(5);
    TMultiVar copy(v);
    EXPECT_EQ(copy.Kind(), 1);
    EXPECT_EQ(copy.GetAsInt64(), 5);
}

TEST_F(MultiVarTest, ConstructorsPickTheKind)
{
    // The kinds seen here are 1 signed, 2 unsigned, 3 floating, 4 text, 5 boolean, 6 currency and
    // 7 date; 0 is empty.
    EXPECT_EQ(TMultiVar(std::int32_t(-5)).GetAsInt64(), -5);
    EXPECT_EQ(TMultiVar(std::int32_t(-5)).Kind(), 1);
    EXPECT_EQ(TMultiVar(std::uint16_t(65535)).Kind(), 2);
    EXPECT_EQ(TMultiVar(std::uint32_t(4000000000u)).GetAsUInt64(), 4000000000u);
    EXPECT_EQ(TMultiVar(2.5).Kind(), 3);
    EXPECT_EQ(TMultiVar("za\xbf\xf3\xb3\xe6").GetAsString(),
              u"za\u017c\u00f3\u0142\u0107"_s); // Windows-1250
    // A null pointer still makes a text value, with empty text, and not an empty value of kind 0.
    EXPECT_EQ(TMultiVar(static_cast<const char*>(nullptr)).GetAsString(), QString());
    EXPECT_EQ(TMultiVar(static_cast<const char*>(nullptr)).Kind(), 4);
    EXPECT_EQ(TMultiVar(u"\U0001F600").GetAsString().size(), 2);
    EXPECT_EQ(TMultiVar(Currency::FromRaw(5)).Kind(), 6);
    EXPECT_EQ(TMultiVar::FromDateTime(45000.75).Kind(), 7);
    TMultiVar v;
    // Assignment replaces the kind along with the value, and a bool must not slip into one of the
    // number kinds.
    v = true;
    EXPECT_EQ(v.Kind(), 5);
    v = 2.5;
    EXPECT_EQ(v.Kind(), 3);
    v = std::int32_t(7);
    EXPECT_EQ(v.Kind(), 1);
    v = u"x"_s;
    EXPECT_EQ(v.Kind(), 4);
}

TEST_F(MultiVarTest, TextConversions)
{
    EXPECT_EQ(TMultiVar(u"12abc"_s).GetAsInt64(), 12);
    // A minus between digits is passed over, so this reads as 12 and not as 1.
    EXPECT_EQ(TMultiVar(u"1-2"_s).GetAsInt64(), 12);
    // Text is read as a 32-bit integer: 4294967297 is 2^32 + 1, which leaves 1. For the same
    // reason "-1" is first a signed number and then widens to the largest unsigned value.
    EXPECT_EQ(TMultiVar(u"4294967297"_s).GetAsInt64(), 1);
    EXPECT_EQ(TMultiVar(u"-1"_s).GetAsUInt64(), std::numeric_limits<std::uint64_t>::max());
    const TMultiVar minus(u"-"_s);
    // A minus without digits throws instead of giving 0, also when read as boolean, and the value
    // stays text.
    EXPECT_THROW(minus.GetAsInt64(), EConvertError);
    EXPECT_THROW(minus.GetAsBoolean(), EConvertError);
    EXPECT_EQ(minus.Kind(), 4);
    // The word "true" in any case, or a number other than 0, reads as true. Other words, "yes"
    // included, read as false without throwing.
    for (const char16_t* yes : {u"TRUE", u"True", u"2"})
        EXPECT_TRUE(TMultiVar(QString::fromUtf16(yes)).GetAsBoolean())
            << QString::fromUtf16(yes).toStdString();
    for (const char16_t* no : {u"yes", u"false", u""})
        EXPECT_FALSE(TMultiVar(QString::fromUtf16(no)).GetAsBoolean())
            << QString::fromUtf16(no).toStdString();
    EXPECT_EQ(TMultiVar(u"12.5"_s).GetAsExtended(), 12.5L);
    // Raw currency counts ten-thousandths: 12.34567 is rounded to 12.3457, which is 123457.
    EXPECT_EQ(TMultiVar(u"12.34567"_s).GetAsCurrency().Raw(), 123457);
    EXPECT_EQ(TMultiVar(u"2024-03-31 07:05"_s).GetAsDateTime(),
              EncodeDate(2024, 3, 31) + EncodeTime(7, 5, 0, 0));
    // A day that does not exist, or text in an unaccepted form, gives date 0 and no exception.
    EXPECT_EQ(TMultiVar(u"2024-02-30"_s).GetAsDateTime(), 0);
    EXPECT_EQ(TMultiVar(u"31.03.2024 1"_s).GetAsDateTime(), 0);
}

TEST_F(MultiVarTest, FloatConversions)
{
    // Fractions are cut towards zero, for negative numbers too.
    EXPECT_EQ(TMultiVar(2.9).GetAsInt64(), 2);
    EXPECT_EQ(TMultiVar(-2.9).GetAsInt64(), -2);
    EXPECT_EQ(TMultiVar(1e30).GetAsInt64(), kLowest);
    EXPECT_EQ(TMultiVar(std::nan("")).GetAsInt64(), kLowest);
    EXPECT_EQ(TMultiVar(-2.0).GetAsUInt64(), static_cast<std::uint64_t>(-2));
    // Unlike the integer conversion, currency throws when the number does not fit.
    EXPECT_THROW(TMultiVar(1e30).GetAsCurrency(), EConvertError);
    // NaN differs from 0, so it reads as true.
    EXPECT_TRUE(TMultiVar(std::nan("")).GetAsBoolean());
    EXPECT_FALSE(TMultiVar(0.0).GetAsBoolean());
    EXPECT_EQ(TMultiVar(0.5).GetAsString(), u"0.5"_s);
    // Floating text has at most 15 significant digits.
    EXPECT_EQ(TMultiVar(1.0 / 3).GetAsString(), u"0.333333333333333"_s);
    TMultiVar extended;
    extended.SetAsExtended(1.0L + 1e-18L); // keeps more than a double
    EXPECT_GT(extended.GetAsExtended(), 1.0L);
    EXPECT_EQ(extended.GetAsDateTime(), 1.0);
}

TEST_F(MultiVarTest, UnsignedConversions)
{
    TMultiVar v;
    v.SetAsUInt64(std::numeric_limits<std::uint64_t>::max());
    // The 64 bits are kept and read as signed, so the largest unsigned value becomes -1.
    EXPECT_EQ(v.GetAsInt64(), -1);
    EXPECT_EQ(v.GetAsExtended(), 18446744073709551615.0L);
    EXPECT_EQ(v.GetAsString(), u"18446744073709551615"_s);
    EXPECT_THROW(v.GetAsCurrency(), EConvertError);
}

TEST_F(MultiVarTest, CurrencyBooleanAndDateConversions)
{
    const TMultiVar c(Currency::FromRaw(123456));
    EXPECT_EQ(c.GetAsInt64(), 12);
    EXPECT_EQ(c.GetAsString(), u"12.3456"_s);
    // Raw -5000 is -0.5, and cutting towards zero gives 0.
    EXPECT_EQ(TMultiVar(Currency::FromRaw(-5000)).GetAsInt64(), 0);
    // Currency text has four decimals and group separators: raw 12345000 is 1234.5.
    EXPECT_EQ(TMultiVar(Currency::FromRaw(12345000)).GetAsString(), u"1,234.5000"_s);
    EXPECT_EQ(TMultiVar(Currency::FromRaw(5000)).GetAsDateTime(), 0.5);
    TMultiVar b;
    b.SetAsBoolean(true);
    EXPECT_EQ(b.GetAsCurrency().Raw(), 10000);
    EXPECT_EQ(b.GetAsString(), u"true"_s);
    EXPECT_EQ(b.GetAsDateTime(), 1.0);
    const TMultiVar d = TMultiVar::FromDateTime(45000.75);
    EXPECT_EQ(d.GetAsInt64(), 45000);
    EXPECT_TRUE(d.GetAsBoolean());
    EXPECT_FALSE(TMultiVar::FromDateTime(0).GetAsBoolean());
    // 45000.75 days times 10000 gives the raw value.
    EXPECT_EQ(d.GetAsCurrency().Raw(), 450007500);
    EXPECT_TRUE(d == 45000.75);
    EXPECT_TRUE(d >= 45000.0);
    EXPECT_FALSE(d >= std::nan(""));
}

TEST_F(MultiVarTest, DateTimeTextUsesTheLocale)
{
    const TDateTime midnight = EncodeDate(2024, 3, 5);
    // At midnight the time is left out and only the short date remains.
    EXPECT_EQ(TMultiVar::FromDateTime(midnight).GetAsString(), u"03/05/24"_s);
    {
        const LocaleScope pl(kCommaLocale.CName, QLocale(QLocale::Polish, QLocale::Poland));
        EXPECT_EQ(TMultiVar::FromDateTime(midnight).GetAsString(), u"05.03.2024"_s);
    }
    // The date part holds no "12", so a match must come from the time: half a day is noon.
    EXPECT_TRUE(TMultiVar::FromDateTime(midnight + 0.5).GetAsString().contains(u"12"_s));
}

TEST_F(MultiVarTest, DecimalCommaLocaleTexts)
{
    const LocaleScope pl(kCommaLocale.CName, QLocale(QLocale::Polish, QLocale::Poland));
    EXPECT_EQ(TMultiVar(0.5).GetAsString(), u"0,5"_s);
    // The Polish group separator is a no-break space, not a plain one.
    EXPECT_EQ(TMultiVar(Currency::FromRaw(12345000)).GetAsString(), u"1\u00a0234,5000"_s);
    EXPECT_EQ(TMultiVar(u"12,5"_s).GetAsExtended(), 12.5L);
}

TEST_F(MultiVarTest, ComparisonsFollowTheLeftKind)
{
    const TMultiVar five(std::int32_t(5));
    const TMultiVar text05(u"05"_s);
    EXPECT_TRUE(five == text05);  // the text is read as 5
    EXPECT_FALSE(text05 == five); // the number's text is "5"
    EXPECT_TRUE(five > TMultiVar(u"3"_s));
    // With text on the left there is no order: both "less" and "greater" are false.
    EXPECT_FALSE(TMultiVar(u"3"_s) < five);
    EXPECT_FALSE(TMultiVar(u"3"_s) > five);
    EXPECT_FALSE(TMultiVar(u"a"_s) == TMultiVar(u"A"_s));
    EXPECT_TRUE(TMultiVar(Currency::FromRaw(20000)) == TMultiVar(std::int32_t(2)));
    EXPECT_TRUE(TMultiVar(Currency::FromRaw(20000)) < TMultiVar(2.5));
    TMultiVar big;
    big.SetAsUInt64(std::numeric_limits<std::uint64_t>::max());
    EXPECT_TRUE(big < TMultiVar(std::uint32_t(1))); // ordered as signed: -1 < 1
    TMultiVar yes;
    yes.SetAsBoolean(true);
    // With a boolean on the left, 7 is read as true and so is equal. Order does not exist here
    // either, so true is not greater than 0.
    EXPECT_TRUE(yes == TMultiVar(std::int32_t(7)));
    EXPECT_FALSE(yes > TMultiVar(std::int32_t(0)));
    EXPECT_FALSE(TMultiVar(std::nan("")) == TMultiVar(std::nan("")));
    EXPECT_FALSE(TMultiVar(std::nan("")) < TMultiVar(1.0));
    EXPECT_FALSE(TMultiVar::FromDateTime(1.5) == TMultiVar(u"1.5"_s)); // the text reads as date 0
    EXPECT_TRUE(TMultiVar::FromDateTime(1.5) > TMultiVar(std::int32_t(1)));
}

TEST_F(MultiVarTest, FailedConversionChangesNothing)
{
    // 1e30 is too large for currency. The throw must leave both the kind and the stored number as
    // they were.
    TMultiVar v(1e30);
    EXPECT_THROW(v.GetAsCurrency(), EConvertError);
    EXPECT_EQ(v.Kind(), 3);
    EXPECT_EQ(v.GetAsExtended(), static_cast<long double>(1e30));
}

} // namespace
