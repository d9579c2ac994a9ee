/*
 * Checks the date and time functions on values counted in days from 1899-12-30, with the time of
 * day as the fraction. Tables of known dates are run both ways, and impossible parts, rounding at
 * midnight, times before day 0 and the ends of the calendar get tests of their own. The tests
 * share only the constant date table, so they can run in any order.
 */
#include "DateTime.h"

#include "Exception.h"

#include <limits>

#include <gtest/gtest.h>

namespace {

struct DateCase
{
    int Year, Month, Day;
    double Serial;
};

// Whole days are exact in a double, so the tests compare them with EXPECT_EQ. 1900-01-01 is 2
// because day 0 is 1899-12-30; earlier dates are negative.
constexpr DateCase kDates[] = {
    {1899, 12, 30, 0},   {1900, 1, 1, 2},         {2024, 2, 29, 45351}, {2024, 5, 17, 45429},
    {2025, 3, 7, 45723}, {9999, 12, 31, 2958465}, {1, 1, 1, -693593},   {1850, 1, 1, -18260},
};

TEST(DateTime, EncodeAndDecodeDates)
{
    for (const DateCase& c : kDates) {
        SCOPED_TRACE(c.Serial);
        EXPECT_EQ(EncodeDate(c.Year, c.Month, c.Day), c.Serial);
        const DateParts d = DecodeDate(c.Serial);
        EXPECT_EQ(d.Year, c.Year);
        EXPECT_EQ(d.Month, c.Month);
        EXPECT_EQ(d.Day, c.Day);
    }
}

TEST(DateTime, ImpossibleDatesAndTimes)
{
    const int bad[][3] = {{2023, 2, 29}, {2024, 13, 1}, {2024, 0, 1},
                          {0, 1, 1},     {10000, 1, 1}, {2024, 4, 31}};
    for (const auto& b : bad) {
        // A marker no bad row could produce by chance: a failed TryEncodeDate must leave out
        // untouched.
        TDateTime out = 123;
        EXPECT_FALSE(TryEncodeDate(b[0], b[1], b[2], out));
        EXPECT_EQ(out, 123);
        EXPECT_THROW(EncodeDate(b[0], b[1], b[2]), EConvertError);
    }
    EXPECT_THROW(EncodeTime(24, 0, 0, 0), EConvertError);
    EXPECT_THROW(EncodeTime(0, 60, 0, 0), EConvertError);
    EXPECT_THROW(EncodeTime(0, 0, 0, 1000), EConvertError);
    // 1900 divides by 100 but not by 400, so it is no leap year, while 2000 is. Month 13 gives 0
    // instead of an exception.
    EXPECT_EQ(DaysInAMonth(1900, 2), 28);
    EXPECT_EQ(DaysInAMonth(2000, 2), 29);
    EXPECT_EQ(DaysInAMonth(2024, 13), 0);
}

TEST(DateTime, TimeOfDayRoundsToTheMillisecond)
{
    const TDateTime t = EncodeTime(7, 5, 9, 45);
    // Adding the day costs the time some low bits: near 45429 a double moves in steps of about
    // 0.0006 ms, which rounding to the millisecond hides.
    const TimeParts p = DecodeTime(45429 + t);
    EXPECT_EQ(p.Hour, 7);
    EXPECT_EQ(p.Minute, 5);
    EXPECT_EQ(p.Second, 9);
    EXPECT_EQ(p.Millisecond, 45);
    // 0.4 ms before midnight is the next day.
    const TDateTime almost = 45429 + (kMSecsPerDay - 0.4) / kMSecsPerDay;
    EXPECT_EQ(DecodeDate(almost).Day, 18);
    EXPECT_EQ(DecodeTime(almost).Hour, 0);
}

TEST(DateTime, NegativeValuesCountTheTimeForward)
{
    // The time is added to the size of the value, not to the value: day -1 at 6:00 is -1 - 0.25 =
    // -1.25, where plain addition would give -0.75.
    const TDateTime v = ComposeDateTime(EncodeDate(1899, 12, 29), EncodeTime(6, 0, 0, 0));
    EXPECT_EQ(v, -1.25);
    EXPECT_EQ(DecodeDate(v).Day, 29);
    EXPECT_EQ(DecodeTime(v).Hour, 6);
    EXPECT_EQ(DateOf(v), -1);
    EXPECT_EQ(TimeOf(v), 0.25);
}

TEST(DateTime, DayOfWeekStartsOnSunday)
{
    EXPECT_EQ(DayOfWeek(0), 7);                        // 1899-12-30, a Saturday
    EXPECT_EQ(DayOfWeek(EncodeDate(2024, 5, 19)), 1);  // a Sunday
    // Serial -5: the remainder of a negative number is negative in C++, so days before the epoch
    // need a check of their own.
    EXPECT_EQ(DayOfWeek(EncodeDate(1899, 12, 25)), 2); // a Monday, before the epoch
}

} // namespace

TEST(DateTime, CalendarDatesAreYearsOneToNineThousandNineHundredNinetyNine)
{
    struct Case
    {
        TDateTime Value;
        bool InCalendar;
    };
    const TDateTime first = EncodeDate(1, 1, 1);
    const TDateTime last = EncodeDate(9999, 12, 31);
    const Case cases[] = {
        {0, true},
        {EncodeDate(2026, 10, 3) + 0.5, true},
        {first, true},
        {first - 0.75, true}, // 18:00 of the first day
        {first - 1, false},
        {last + 0.75, true},
        {last + 1, false},
        {last + 1 - 0.1 / kMSecsPerDay, false}, // rounds into 10000-01-01
        {1e300, false},
        {-1e300, false},
        {std::numeric_limits<double>::quiet_NaN(), false},
        {std::numeric_limits<double>::infinity(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Value);
        EXPECT_EQ(IsCalendarDate(c.Value), c.InCalendar);
        // A stored value's day stays on its side and outside the calendar where the value is:
        // a far date never wraps into another (the store keeps dates as their days).
        const TDateTime day = DateOf(c.Value);
        EXPECT_EQ(IsCalendarDate(day), c.InCalendar);
        // Reads as "if the value is far out, so is its day". Every comparison with NaN is false,
        // so NaN passes both of these lines and is tested by IsCalendarDate alone.
        EXPECT_TRUE(!(c.Value > 1e9) || day > 1e9) << day;
        EXPECT_TRUE(!(c.Value < -1e9) || day < -1e9) << day;
    }
}
