/*
 * Pins how database text turns into numbers, amounts, dates and bytes, and back again. Readers are
 * mostly lenient: text that holds no value often gives 0 instead of an error, and a few cases
 * throw EConvertError. The tables and single checks fix the exact borders between the two. The
 * tests share no fixture, but the locale test changes process-wide settings and has to put them
 * back.
 */
#include "DbValueText.h"
#include "Exception.h"

#include <QLocale>

#include <clocale>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(TextToInt, KeepsDigitsAndALeadingMinus)
{
    // A minus counts only ahead of the first digit kept: "a-b5" gives -5, while "1-2" drops it and
    // gives 12.
    const struct { QString text; std::int64_t value; } cases[] = {
        {u"12.7"_s, 127}, {u"abc"_s, 0}, {u"-5"_s, -5}, {u"a-b5"_s, -5}, {u"1-2"_s, 12},
        {u""_s, 0}, {u"9223372036854775807"_s, INT64_MAX}, {u"-9223372036854775808"_s, INT64_MIN},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(TextToInt64(c.text), c.value);
    }
}

TEST(TextToInt, MinusAloneAndOverflowAreConversionErrors)
{
    // A minus with no digit after it throws, though text with neither gives 0. 9223372036854775808
    // is INT64_MAX + 1.
    for (const QString& text : {u"-"_s, u"x-y"_s, u"9223372036854775808"_s, u"99999999999999999999"_s}) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_THROW(TextToInt64(text), EConvertError);
    }
    EXPECT_EQ(TextToInt(u"4294967297"_s), 1); // the low 32 bits
}

TEST(DBTextToFloat, ReadsPartsDigitByDigit)
{
    // A comma is skipped, not read as a decimal sign, so "1,5" is 15.
    const struct { QString text; double value; } cases[] = {
        {u"12.5"_s, 12.5}, {u"1,5"_s, 15.0}, {u"1.5e2"_s, 150.0}, {u"-0.25"_s, -0.25},
        {u""_s, 0.0}, {u"12.345600"_s, 12.3456}, {u"2E-1"_s, 0.2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_DOUBLE_EQ(DBTextToFloat(c.text), c.value);
    }
}

TEST(FloatToDBText, SixDecimalsWithAFullStopWhateverTheLocale)
{
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    // Null means the system lacks this locale; the checks below then run with the C locale
    // unchanged.
    const bool cLocaleSet = std::setlocale(LC_NUMERIC, "pl_PL.UTF-8") != nullptr;
    EXPECT_EQ(FloatToDBText(12.5), u"12.500000"_s);
    // -0.125 is exact in binary, a true tie, and goes to the even digit: -0.12.
    EXPECT_EQ(FloatToDBText(-0.125, 2), u"-0.12"_s);
    EXPECT_EQ(DBTextToFloat(u"12.5"_s), 12.5);
    if (cLocaleSet)
        std::setlocale(LC_NUMERIC, "C");
    QLocale::setDefault(saved);
}

TEST(RoundToDecimals, HalvesAwayFromZero)
{
    EXPECT_DOUBLE_EQ(RoundToDecimals(2.5, 0), 3.0);
    EXPECT_DOUBLE_EQ(RoundToDecimals(-2.5, 0), -3.0);
    EXPECT_DOUBLE_EQ(RoundToDecimals(1.005, 2), 1.0); // just below a half in binary
}

TEST(CurrencyFromDouble, HalvesToEvenAndRangeChecked)
{
    EXPECT_EQ(CurrencyFromDouble(0.00005), 0);
    // 0.00025 × 10000 is 2.5, which goes to the even 2; 3.5 on the next line goes to 4.
    EXPECT_EQ(CurrencyFromDouble(0.00025), 2);
    EXPECT_EQ(CurrencyFromDouble(0.00035), 4);
    EXPECT_EQ(CurrencyFromDouble(-0.00025), -2);
    EXPECT_EQ(CurrencyFromDouble(2.5), 25000);
    // 1e15 × 10000 is 1e19, past the 64-bit limit of about 9.22e18.
    EXPECT_THROW(CurrencyFromDouble(1e15), EConvertError);
}

TEST(DateText, DayCountsFrom1899)
{
    double d = 0;
    ASSERT_TRUE(TryEncodeDate(2024, 2, 29, d));
    EXPECT_EQ(d, 45351.0);
    EXPECT_FALSE(TryEncodeDate(2023, 2, 29, d));
    EXPECT_EQ(DateToDBText(0.0), u"1899-12-30"_s);
    EXPECT_EQ(DateTimeToDBText(45351.75), u"2024-02-29 18:00:00"_s);
    EXPECT_EQ(DateToDBText(-1.0), u"1899-12-29"_s);
    // An impossible date reads as 0, the same value as the empty date.
    EXPECT_EQ(DBTextToDate(u"2024-02-30"_s), 0.0);
    EXPECT_EQ(DBTextToDate(u" 2024-02-29 "_s), 45351.0);
    EXPECT_DOUBLE_EQ(DBTextToDateTime(u"2024-02-29 18:00"_s), 45351.75);
    // A one-digit minute voids the whole text, its valid date included.
    EXPECT_EQ(DBTextToDateTime(u"2024-02-29 18:0"_s), 0.0);
    EXPECT_EQ(TimeToDBText(DBTextToTime(u"12:30"_s)), u"12:30:00"_s);
    EXPECT_EQ(DBTextToTime(u"25:00:00"_s), 0.0);
}

TEST(CompareDBTextValues, ByTypeCode)
{
    EXPECT_LT(CompareDBTextValues(u"9"_s, u"10"_s, 2), 0);
    // Code 6 compares as text, where "9" follows "1"; code 2 compares the same pair as numbers.
    EXPECT_GT(CompareDBTextValues(u"9"_s, u"10"_s, 6), 0);
    EXPECT_LT(CompareDBTextValues(u"2.5"_s, u"10.0"_s, 5), 0);
    EXPECT_EQ(CompareDBTextValues(u"a"_s, u"b"_s, 0), 0);
    EXPECT_EQ(CompareDBDates(u""_s, u"2024-01-01"_s), -1);
    EXPECT_EQ(CompareDBDates(u"2024-01-01"_s, u""_s), 1);
    EXPECT_EQ(CompareDBDates(u"2024-01-01"_s, u"2024-1-1"_s), 0);
    EXPECT_LT(CompareDBTextValues(u"2024-01-01"_s, u"2024-01-02"_s, 8), 0);
}

TEST(Hex, UpperCaseOutEitherCaseIn)
{
    EXPECT_EQ(StreamToHex(QByteArray("\x0a\xff", 2)), u"0AFF"_s);
    EXPECT_EQ(HexToStream(u"0aFF"_s), QByteArray("\x0a\xff", 2));
    EXPECT_TRUE(HexToStream(u"abc"_s).isEmpty());
    // A pair that is not hex still yields a zero byte, whereas an odd digit count empties the
    // result.
    EXPECT_EQ(HexToStream(u"zz"_s), QByteArray(1, '\0'));
}
