/*
 * Checks date arithmetic, ISO text in both directions, pattern formatting and the reading of typed
 * dates. Dates are day counts with the time as a fraction, so expected values are built from
 * encoded parts and compared exactly for whole days or within a tolerance for times. The "Try"
 * functions report failure by their result and leave the output alone; the others throw
 * EConvertError. Format settings are passed in or filled by hand, which keeps the results
 * independent of the machine's locale.
 */
#include "DateUtils.h"

#include "DateTimeFormat.h"
#include "Exception.h"
#include "FakeLanguageTexts.h"

#include <QDateTime>

#include <gtest/gtest.h>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

TDateTime At(int y, int m, int d, int h = 0, int n = 0, int s = 0, int ms = 0)
{
    return EncodeDate(y, m, d) + EncodeTime(h, n, s, ms);
}

void ExpectSameInstant(TDateTime a, TDateTime b)
{
    // Allows half a millisecond, since adding fractions of a day in floating point is not exact.
    EXPECT_NEAR(a, b, 0.5 / kMSecsPerDay);
}

TEST(DateToText, LanguagePatternsAndMonthNames)
{
    FakeLanguageTexts texts;
    // Five names are enough, because the test date falls in May.
    texts.SetList(u"Numbers"_s, u"Months"_s,
                  {u"stycze\u0144"_s, u"luty"_s, u"marzec"_s, u"kwiecie\u0144"_s, u"maj"_s});
    const TDateTime day = EncodeDate(2024, 5, 17);
    // A date of 0 stands for no date and gives an empty text in both forms.
    EXPECT_EQ(DateToText(0, false), QString());
    EXPECT_EQ(DateToText(0, true), QString());
    // The month form does not use the date pattern, which has not been set at this point.
    EXPECT_EQ(DateToText(day, true), u"maj 2024"_s);
    struct Case
    {
        const char16_t* Pattern;
        const char16_t* Text;
    };
    const Case cases[] = {
        {u"dd.mm.yyyy", u"17.05.2024"},
        {u"yyyy-mm-dd", u"2024-05-17"},
        {u"ddmmyyyy", u"17052024"},
        {u"d/m/yy", u"17/5/24"},
        {u"", u""},
    };
    for (const Case& c : cases) {
        // The pattern is replaced between calls, so it has to be looked up each time. An empty one
        // gives an empty text and no default form.
        texts.Set(u"Numbers"_s, u"DateFormat"_s, QString::fromUtf16(c.Pattern));
        EXPECT_EQ(DateToText(day, false), QString::fromUtf16(c.Text))
            << QString::fromUtf16(c.Pattern).toStdString();
    }
}

TEST(MonthBounds, DropTheTime)
{
    EXPECT_EQ(LastDayOfMonth(At(2024, 2, 10, 15, 30)), EncodeDate(2024, 2, 29));
    EXPECT_EQ(FirstDayOfMonth(At(2024, 2, 10, 15, 30)), EncodeDate(2024, 2, 1));
    EXPECT_EQ(LastDayOfMonthOf(2023, 2), EncodeDate(2023, 2, 28));
    EXPECT_EQ(LastDayOfMonthOf(2024, 12), EncodeDate(2024, 12, 31));
    // Months outside 1 to 12 and years above 9999 throw; they are not carried over into the next
    // year.
    EXPECT_THROW(LastDayOfMonthOf(2024, 13), EConvertError);
    EXPECT_THROW(LastDayOfMonthOf(2024, 0), EConvertError);
    EXPECT_THROW(LastDayOfMonthOf(10000, 1), EConvertError);
}

TEST(NowUtc, IsNearTheSystemClock)
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const TDateTime expected =
        At(now.date().year(), now.date().month(), now.date().day(), now.time().hour(),
           now.time().minute(), now.time().second(), now.time().msec());
    // The clock is read twice, so the values differ a little. A minute of slack covers that, while
    // local time an hour away from UTC would still fail.
    EXPECT_NEAR(NowUtc(), expected, 60.0 / 86400);
}

struct IsoCase
{
    const char16_t* Text;
    // The instant after the zone is taken off: 23:30 at +01:00 is 22:30, and at -05:30 it is 05:00
    // on the next day.
    TDateTime Utc;
    // True for a literal Z alone. An offset leaves it false although the value is converted too.
    bool IsUtc;
    int ZoneHours;
    // Carries the same sign as the hours, so -05:30 is read as -5 and -30.
    int ZoneMinutes;
    // Digits after the third are cut off: .1234567 gives 123, while .05 is 50 and not 5.
    int Millisecond;
};

TEST(IsoDateTime, Reads)
{
    const IsoCase cases[] = {
        {u"2024-01-31T23:30:00.250+01:00", At(2024, 1, 31, 22, 30, 0, 250), false, 1, 0, 250},
        {u"2024-01-31T23:30:00.250-05:30", At(2024, 2, 1, 5, 0, 0, 250), false, -5, -30, 250},
        {u"2024-01-31T23:30:00.250Z", At(2024, 1, 31, 23, 30, 0, 250), true, 0, 0, 250},
        {u"2024-01-31T23:30:00.250", At(2024, 1, 31, 23, 30, 0, 250), false, 0, 0, 250},
        // No fraction: the zone right after the seconds is still read.
        {u"2024-01-31T23:30:00+01:00", At(2024, 1, 31, 22, 30), false, 1, 0, 0},
        {u"2024-01-31T23:30:00-01:00", At(2024, 2, 1, 0, 30), false, -1, 0, 0},
        {u"2024-01-31T23:30:00Z", At(2024, 1, 31, 23, 30), true, 0, 0, 0},
        {u"2024-01-31T23:30:00", At(2024, 1, 31, 23, 30), false, 0, 0, 0},
        // Fractions of any length are fractions of the second.
        {u"2024-01-31T23:30:00.5Z", At(2024, 1, 31, 23, 30, 0, 500), true, 0, 0, 500},
        {u"2024-01-31T23:30:00.05Z", At(2024, 1, 31, 23, 30, 0, 50), true, 0, 0, 50},
        {u"2024-01-31T23:30:00.1234567+02:00", At(2024, 1, 31, 21, 30, 0, 123), false, 2, 0, 123},
        {u"2024-01-31T23:30:00.Z", At(2024, 1, 31, 23, 30), true, 0, 0, 0},
        // Anything else after the digits ends the reading.
        {u"2024-01-31T23:30:00.250 +01:00", At(2024, 1, 31, 23, 30, 0, 250), false, 0, 0, 250},
    };
    for (const IsoCase& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.Text).toStdString());
        IsoDateTimeParts parts;
        ParseIsoDateTime(c.Text, parts);
        EXPECT_EQ(parts.utc, c.IsUtc);
        EXPECT_EQ(parts.zoneHours, c.ZoneHours);
        EXPECT_EQ(parts.zoneMinutes, c.ZoneMinutes);
        EXPECT_EQ(parts.millisecond, c.Millisecond);
        ExpectSameInstant(IsoTextToDateTime(c.Text), c.Utc);
        TDateTime value = 0;
        // The outputs start at values that differ from the expected ones, so a field the function
        // forgot to write is noticed.
        bool utc = !c.IsUtc;
        std::int16_t zh = 99;
        std::int16_t zm = 99;
        ASSERT_TRUE(TryIsoTextToDateTimeEx(c.Text, value, utc, zh, zm));
        EXPECT_EQ(utc, c.IsUtc);
        EXPECT_EQ(zh, c.ZoneHours);
        EXPECT_EQ(zm, c.ZoneMinutes);
    }
}

TEST(IsoDateTime, ImpossibleDates)
{
    // The last text shows that 24:00 is refused and not read as midnight of the next day.
    for (const char16_t* text :
         {u"2024-02-30T00:00:00.000Z", u"", u"garbage", u"2024-01-31T24:00:00Z"}) {
        SCOPED_TRACE(QString::fromUtf16(text).toStdString());
        // Must still be 42 afterwards: a failed read leaves the caller's value untouched.
        TDateTime value = 42;
        EXPECT_FALSE(TryIsoTextToDateTime(text, value));
        EXPECT_EQ(value, 42);
        EXPECT_THROW(IsoTextToDateTime(text), EConvertError);
    }
    // A slice made of minus signs is the number reader's error, passed on.
    EXPECT_THROW(IsoTextToDateTime(u"----"), EConvertError);
}

TEST(IsoDateTime, Writes)
{
    IsoDateTimeParts parts;
    DateTimeToIsoDateTimeParts(At(2025, 3, 7, 8, 5, 9, 45), parts);
    EXPECT_FALSE(parts.utc);
    EXPECT_EQ(IsoDateTimePartsToText(parts), u"2025-03-07T08:05:09.045"_s);
    parts.utc = true;
    EXPECT_EQ(IsoDateTimePartsToText(parts), u"2025-03-07T08:05:09.045Z"_s);
    // The utc flag wins over an offset, so the text still ends in Z until the flag is cleared.
    parts.zoneHours = 1;
    EXPECT_EQ(IsoDateTimePartsToText(parts), u"2025-03-07T08:05:09.045Z"_s);
    parts.utc = false;
    EXPECT_EQ(IsoDateTimePartsToText(parts), u"2025-03-07T08:05:09.045+01:00"_s);
    // Both parts are negative, but the sign is written once: -03:30.
    parts.zoneHours = -3;
    parts.zoneMinutes = -30;
    EXPECT_EQ(IsoDateTimePartsToText(parts), u"2025-03-07T08:05:09.045-03:30"_s);
}

TEST(IsoDateTime, RoundTripsThreeDigitFractions)
{
    // Three digits are needed here because the writer puts out exactly three; a shorter fraction
    // would come back longer. The last two texts are the ends of the year range.
    for (const char16_t* text : {u"2024-01-31T23:30:00.250+01:00", u"2024-12-31T00:00:59.999-05:30",
                                 u"0001-01-01T00:00:00.000Z", u"9999-12-31T23:59:59.999"}) {
        IsoDateTimeParts first;
        ParseIsoDateTime(text, first);
        const QString written = IsoDateTimePartsToText(first);
        EXPECT_EQ(written, QString::fromUtf16(text));
        IsoDateTimeParts second;
        ParseIsoDateTime(written, second);
        EXPECT_EQ(first, second);
    }
}

TEST(FormatDateTime, Patterns)
{
    TFormatSettings s;
    s.DateSeparator = u'.';
    s.TimeSeparator = u':';
    s.ShortDateFormat = u"dd/mm/yyyy"_s;
    s.LongTimeFormat = u"hh:nn:ss"_s;
    s.ShortMonthNames = {u"sty"_s, u"lut"_s, u"mar"_s};
    s.LongMonthNames = {u"stycze\u0144"_s, u"luty"_s, u"marzec"_s};
    s.LongDayNames = {u"niedziela"_s, u"poniedzia\u0142ek"_s, u"wtorek"_s, u"\u015broda"_s,
                      u"czwartek"_s,  u"pi\u0105tek"_s,       u"sobota"_s};
    s.TimeAMString = u"AM"_s;
    s.TimePMString = u"PM"_s;
    // A Tuesday in March. Day names start with Sunday, which makes Tuesday the third, and three
    // month names suffice.
    const TDateTime v = At(2024, 3, 5, 14, 7, 9, 45);
    struct Case
    {
        const char16_t* Pattern;
        const char16_t* Text;
    };
    // "mm" is the month unless it follows the hour, as in hh:mm, where it means minutes. The slash
    // stands for the date separator and prints a dot here. An am/pm mark switches to the 12-hour
    // clock, so 14 becomes 2, and quoted text is copied as it is.
    const Case cases[] = {
        {u"d.m.yy", u"5.3.24"},
        {u"dd/mm/yyyy", u"05.03.2024"},
        {u"mmm mmmm", u"mar marzec"},
        {u"dddd", u"wtorek"},
        {u"h:m:s", u"14:7:9"},
        {u"hh:mm", u"14:07"},
        {u"hh:nn:ss.zzz", u"14:07:09.045"},
        {u"h ampm", u"2 PM"},
        {u"hh:nn am/pm", u"02:07 pm"},
        {u"c", u"05.03.2024 14:07:09"},
        {u"ddddd", u"05.03.2024"},
        {u"'dd' \"mm\" yyyy", u"dd mm 2024"},
        {u"YYYY-MM-DD", u"2024-03-05"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatDateTime(QString::fromUtf16(c.Pattern), v, s), QString::fromUtf16(c.Text))
            << QString::fromUtf16(c.Pattern).toStdString();
    // A whole day has no time part, so the time is left out and not shown as 00:00:00.
    EXPECT_EQ(DateTimeToStr(EncodeDate(2024, 3, 5), s), u"05.03.2024"_s);
}

TEST(FormatDateTime, FromTheLocale)
{
    const TFormatSettings pl = FormatSettingsFromLocale(QLocale(QLocale::Polish, QLocale::Poland));
    // The list counts from 0 and QLocale counts months from 1, so both sides are March.
    EXPECT_EQ(pl.LongMonthNames.value(2), QLocale(QLocale::Polish).monthName(3));
    // The locale gives the order and the separators; day and month always take two digits.
    struct Case
    {
        QLocale Locale;
        TDateTime Date;
        QString Text;
    };
    const Case cases[] = {
        {QLocale(QLocale::Polish, QLocale::Poland), EncodeDate(2026, 2, 3), u"03.02.2026"_s},
        {QLocale(QLocale::Polish, QLocale::Poland), EncodeDate(2025, 12, 31), u"31.12.2025"_s},
        {QLocale(QLocale::English, QLocale::UnitedStates), EncodeDate(2026, 2, 3), u"02/03/26"_s},
        {QLocale(QLocale::German, QLocale::Germany), EncodeDate(2026, 2, 3), u"03.02.26"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Locale.name().toStdString());
        EXPECT_EQ(DateToStr(c.Date, FormatSettingsFromLocale(c.Locale)), c.Text);
    }
}

} // namespace

TEST(TryStrToDate, ReadsTheShortFormatsOrderAndRefusesImpossibleDates)
{
    TFormatSettings polish = FormatSettingsFromLocale(QLocale(QLocale::Polish, QLocale::Poland));
    // The pattern and separator are set explicitly, so the cases do not depend on the locale data
    // that Qt ships.
    polish.ShortDateFormat = u"dd.mm.yyyy"_s;
    polish.DateSeparator = u'.';
    TFormatSettings iso = polish;
    iso.ShortDateFormat = u"yyyy-mm-dd"_s;
    iso.DateSeparator = u'-';
    struct Case
    {
        const TFormatSettings* Settings;
        QString Text;
        bool Ok;
        TDateTime Expected;
    };
    // A missing year comes from the last argument, so "14.08" is in 2026. Two digits are placed in
    // a century: 25 gives 2025, but 99 gives 1999. Outer spaces are ignored, while a different
    // separator or a fourth part is refused.
    const Case cases[] = {
        {&polish, u"14.08.2025"_s, true, EncodeDate(2025, 8, 14)},
        {&polish, u" 1.2.2024 "_s, true, EncodeDate(2024, 2, 1)},
        {&polish, u"14.08"_s, true, EncodeDate(2026, 8, 14)},
        {&polish, u"14.08.25"_s, true, EncodeDate(2025, 8, 14)},
        {&polish, u"14.08.99"_s, true, EncodeDate(1999, 8, 14)},
        {&polish, u"31.02.2024"_s, false, 0},
        {&polish, u"29.02.2023"_s, false, 0},
        {&polish, u"14/08/2025"_s, false, 0},
        {&polish, u"a.b.c"_s, false, 0},
        {&polish, u""_s, false, 0},
        {&polish, u"1.2.3.4"_s, false, 0},
        {&iso, u"2025-08-14"_s, true, EncodeDate(2025, 8, 14)},
    };
    for (const Case& c : cases) {
        // No case expects -5, so finding it after a refusal proves that the value was not written.
        TDateTime value = -5;
        // The current year is passed as a fixed 2026, so the results do not change as time goes
        // by.
        EXPECT_EQ(TryStrToDate(c.Text, *c.Settings, value, 2026), c.Ok) << c.Text.toStdString();
        EXPECT_EQ(value, c.Ok ? c.Expected : -5) << c.Text.toStdString();
    }
}
