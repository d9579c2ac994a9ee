#include "StoredValues.h"

#include "Exception.h"
#include "LocaleScope.h"
#include "Stream.h"

#include <QString>

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

TEST(DBText, DatesRead)
{
    const TDateTime leapDay = EncodeDate(2024, 2, 29);
    EXPECT_EQ(DBTextToDate(u" 2024-02-29 "), leapDay);
    EXPECT_EQ(DBTextToDate(u"\t2024-02-29\r\n"), leapDay);
    EXPECT_EQ(DBTextToDate(u"2023-02-29"), 0);
    EXPECT_EQ(DBTextToDate(u"2024-2-9"), 0);
    EXPECT_EQ(DBTextToDate(u"2024-03-31T10:00"), EncodeDate(2024, 3, 31));
    EXPECT_EQ(DBTextToDate(u"----------"), 0); // a lone minus reads as nothing, never throws
    EXPECT_EQ(DBTextToDate(u""), 0);
}

TEST(DBText, TimesRead)
{
    EXPECT_EQ(DBTextToTime(u"7:05"), 0);
    EXPECT_EQ(DBTextToTime(u"07:05"), EncodeTime(7, 5, 0, 0));
    EXPECT_EQ(DBTextToTime(u"07:05:30"), EncodeTime(7, 5, 30, 0));
    EXPECT_EQ(DBTextToTime(u"25:00:00"), 0);
    EXPECT_EQ(DBTextToTime(u" 07:05"), 0); // not trimmed: six characters
}

TEST(DBText, DateTimesRead)
{
    EXPECT_EQ(DBTextToDateTime(u"2024-03-31 07:05"),
              EncodeDate(2024, 3, 31) + EncodeTime(7, 5, 0, 0));
    EXPECT_EQ(DBTextToDateTime(u"2024-03-31 07:05:09"),
              EncodeDate(2024, 3, 31) + EncodeTime(7, 5, 9, 0));
    EXPECT_EQ(DBTextToDateTime(u"2024-03-31"), EncodeDate(2024, 3, 31));
    EXPECT_EQ(DBTextToDateTime(u"2024-03-31 07:05:0"), 0);
    EXPECT_EQ(DBTextToDateTime(u"2024-03-31 25:05"), EncodeDate(2024, 3, 31));
    // Before 1899-12-30 the time still counts forward from midnight.
    const TDateTime old = DBTextToDateTime(u"1850-01-01 06:00:00");
    EXPECT_EQ(DateTimeToDBText(old), "1850-01-01 06:00:00");
}

TEST(DBText, WritersRoundTrip)
{
    const TDateTime v = EncodeDate(2024, 3, 31) + EncodeTime(7, 5, 0, 0);
    EXPECT_EQ(DateToDBText(v), "2024-03-31");
    EXPECT_EQ(TimeToDBText(v), "07:05:00");
    EXPECT_EQ(DateTimeToDBText(v), "2024-03-31 07:05:00");
    EXPECT_EQ(DateTimeToDBText(0), "1899-12-30 00:00:00");
    EXPECT_EQ(DBTextToDateTime(QString::fromLatin1(DateTimeToDBText(v))), v);
    // Every part padded to its width, a short year too; none cut.
    EXPECT_EQ(DateToDBText(EncodeDate(7, 1, 2)), "0007-01-02");
    EXPECT_EQ(DateTimeToDBText(EncodeDate(2024, 1, 2) + EncodeTime(3, 4, 5, 0)),
              "2024-01-02 03:04:05");
    EXPECT_EQ(DateToDBText(EncodeDate(9999, 12, 31)), "9999-12-31");
}

// Day texts are kept and shared between calls: values that share a place in what is kept, a
// time of day, a day before the epoch and a caller changing its copy all still give their own text.
TEST(DBText, DateTextsStayTheirOwnWhenKept)
{
    const TDateTime day = EncodeDate(2025, 3, 1);
    struct Case
    {
        TDateTime Value;
        const char* Text;
    };
    const Case cases[] = {
        {day, "2025-03-01"},
        {day + 1024, "2027-12-20"},
        {day + EncodeTime(18, 0, 0, 0), "2025-03-01"},
        {day - 1024, "2022-05-12"},
        {-0.25, "1899-12-30"},
        {0.0, "1899-12-30"},
        {EncodeDate(1850, 1, 1), "1850-01-01"},
    };
    for (int round = 0; round < 2; ++round)
        for (const Case& c : cases) {
            SCOPED_TRACE(c.Text);
            QByteArray text = DateToDBText(c.Value);
            EXPECT_EQ(text, c.Text);
            text[0] = 'x';
            EXPECT_EQ(DateToDBText(c.Value), c.Text);
        }
}

TEST(DBText, FloatsRead)
{
    struct Case
    {
        const char16_t* Text;
        double Value;
    };
    const Case cases[] = {
        {u"", 0},        {u"-12.50", -12.5},  {u"1.5e3", 1500}, {u"1.5E3", 1500},
        {u"2e-2", 0.02}, {u"0.000001", 1e-6}, {u"1e-6", 1e-6},  {u"-", 0},
        {u"1.-", 1},     {u"1e-", 1},         {u"abc", 0},      {u" 3 . 25 ", 3.25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.Text).toStdString());
        EXPECT_DOUBLE_EQ(DBTextToFloat(c.Text), c.Value);
    }
    // Numbers beyond a double's range, however the text reaches them.
    // The last one a fuzzer found: its exponent's digits overflow.
    const QString overflow = u"200ztype"_s + QString(91, u'0') + u"3.000000"_s;
    for (const QString& refused :
         {u"12,5"_s, u","_s, u"1,000.5"_s, u"1e400"_s, u"-1e309"_s, overflow}) {
        SCOPED_TRACE(refused.toStdString());
        EXPECT_THROW(DBTextToFloat(refused), EConvertError);
    }
}

TEST(DBText, AmountsReadExactly)
{
    struct Case
    {
        const char16_t* Text;
        std::optional<std::int64_t> Raw;
    };
    const Case cases[] = {
        {u"12.3456", 123456},
        {u"-0.0500", -500},
        {u"2.5", 25000},
        {u"1234.567850", 12345679}, // the fifth decimal rounds the fourth
        {u"-1234.56784", -12345678},
        {u"90071992547409.9993", 900719925474099993}, // past a double's places
        {u"99999999999999.9999", 999999999999999999},
        {u"123456789012345", 1234567890123450000},
        {u"922337203685477.5807", INT64_MAX}, // the top amount, which no double holds
        {u"-922337203685477.5808", INT64_MIN},
        {u"922337203685477.5808", std::nullopt},  // past the reach
        {u"922337203685477.58075", std::nullopt}, // rounded past it
        {u"1000000000000000", std::nullopt},      // past 15 whole digits
        {u"1e3", std::nullopt},
        {u"12,5", std::nullopt},
        {u" 1", std::nullopt},
        {u"", std::nullopt},
        {u"-", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.Text).toStdString());
        const std::optional<Currency> read = DBTextToExactCurrency(c.Text);
        ASSERT_EQ(read.has_value(), c.Raw.has_value());
        if (read) {
            EXPECT_EQ(read->Raw(), *c.Raw);
        }
    }
}

TEST(DBText, FloatsWrittenTheSameUnderEveryLocale)
{
    UnderBothLocales([] {
        EXPECT_EQ(FloatToDBText(1234.5, 2), "1234.50");
        EXPECT_EQ(FloatToDBText(1234.5, -1), "1234.5");
        EXPECT_EQ(FloatToDBText(-1234567.891, 2), "-1234567.89");
        EXPECT_EQ(FloatToDBText(0.1, -1), "0.1");
        EXPECT_EQ(FloatToDBText(1e-6, -1), "1e-6");
        EXPECT_EQ(DBTextToFloat(QString::fromLatin1(FloatToDBText(1e-6, -1))), 1e-6);
        EXPECT_EQ(FloatToDBText(1e20, -1), "1e20");
        EXPECT_EQ(FormatFixed(1234.5, -1), "1234.500000");
        EXPECT_EQ(FormatFixed(2.675, 2), "2.67"); // the binary value lies below the half
        EXPECT_EQ(FormatFixed(-0.5, 0), "-0");
        EXPECT_EQ(DBTextToFloat(u"1234.50"), 1234.5);
        // A value beyond 64 bits in fixed form, as an object's XML writes it, reads back.
        for (const double large : {2e19, 1.5e200, -2e302}) {
            SCOPED_TRACE(large);
            EXPECT_DOUBLE_EQ(DBTextToFloat(QString::fromLatin1(FormatFixed(large, -1))), large);
        }
        EXPECT_EQ(DateTimeToDBText(EncodeDate(2024, 3, 31) + EncodeTime(7, 5, 0, 0)),
                  "2024-03-31 07:05:00");
    });
}

TEST(DBText, DateTextsCompare)
{
    EXPECT_EQ(CompareDBDateTexts(u"", u""), 0);
    EXPECT_EQ(CompareDBDateTexts(u"", u"2024-01-01"), -1);
    EXPECT_EQ(CompareDBDateTexts(u"2024-01-01", u""), 1);
    EXPECT_EQ(CompareDBDateTexts(u"2024-01-01", u"2024-1-1"), 0);
    EXPECT_EQ(CompareDBDateTexts(u"2024-01-02", u"2024-01-01"), 1);
    EXPECT_EQ(CompareDBDateTexts(u"2023-12-31", u"2024-01-01"), -1);
    // Positions where a holds "-" are skipped.
    EXPECT_EQ(CompareDBDateTexts(u"2024-01-01", u"2024x01x01"), 0);
}

TEST(DBText, ValuesCompareByKind)
{
    EXPECT_LT(CompareDBTextValues(u"9", u"10", 2), 0);
    EXPECT_GT(CompareDBTextValues(u"9", u"10", 6), 0);
    EXPECT_EQ(CompareDBTextValues(u"-", u"0", 1), 0);
    EXPECT_EQ(CompareDBTextValues(u"1.5", u"1.50", 4), 0);
    EXPECT_EQ(CompareDBTextValues(u"1.5", u"2", 5), -1);
    EXPECT_EQ(CompareDBTextValues(u"2024-01-01 10:00", u"2024-01-01 09:00:00", 7), 1);
    EXPECT_EQ(CompareDBTextValues(u"2024-01-01", u"2024-01-02", 8), -1);
    EXPECT_EQ(CompareDBTextValues(u"10:00", u"09:59:59", 9), 1);
    EXPECT_LT(CompareDBTextValues(u"Zebra", u"ant", 10), 0); // ordinal: upper case first
    EXPECT_EQ(CompareDBTextValues(u"1", u"2", 11), 0);
    // Large ids compare by value: their difference does not fit in 32 bits.
    EXPECT_EQ(CompareDBTextValues(u"2147483647", u"-1", 3), 1);
    EXPECT_EQ(CompareDBTextValues(u"4294967295", u"1", 3), 1);
    EXPECT_EQ(CompareDBTextValues(u"-2147483648", u"1", 2), -1);
    EXPECT_EQ(CompareDBTextValues(u"12,5", u"1", 4), -1); // unreadable counts as 0
}

TEST(DBText, HexStreams)
{
    TMemoryStream stream(QByteArray("old"));
    HexToStream(u"0aFF", stream);
    EXPECT_EQ(stream.Bytes(), QByteArray("\x0a\xff"));
    EXPECT_EQ(StreamToHex(stream), "0AFF");
    EXPECT_EQ(stream.Position(), 2);
    HexToStream(u"0aF", stream);
    EXPECT_EQ(stream.Size(), 0);
    EXPECT_EQ(StreamToHex(stream), "");
    HexToStream(u"zz1\u0105", stream);
    EXPECT_EQ(stream.Bytes(), QByteArray("\x00\x10", 2));
}

} // namespace
