#pragma once

#include <cstdint>

// The date-time value of the data model: days since 1899-12-30, the fraction the time of day.
// 0 is the empty date. A negative value counts days before 1899-12-30; its fraction is still a
// positive time of day (-1.25 is 1899-12-29 06:00).
using TDateTime = double;

inline constexpr double kMSecsPerDay = 86400000.0;

struct DateParts
{
    int Year = 0;
    int Month = 0;
    int Day = 0;
};

struct TimeParts
{
    int Hour = 0;
    int Minute = 0;
    int Second = 0;
    int Millisecond = 0;
};

bool IsLeapYear(int year);
// 28..31; 0 for a month outside 1..12.
int DaysInAMonth(int year, int month);

// Years 1..9999. The Try forms return false for an impossible date or time and leave out alone;
// the others throw EConvertError.
bool TryEncodeDate(int year, int month, int day, TDateTime& out);
TDateTime EncodeDate(int year, int month, int day);
bool TryEncodeTime(int hour, int minute, int second, int millisecond, TDateTime& out);
TDateTime EncodeTime(int hour, int minute, int second, int millisecond);
// Joins a date and a time of day the way the value's sign requires.
TDateTime ComposeDateTime(TDateTime date, TDateTime time);

// A value that is a day of years 1..9999 (the empty date too): what a stored date outside them
// (damaged or crafted, 1e300 or NaN) is not, and no decoding shows right.
bool IsCalendarDate(TDateTime value);
// The value, or EConvertError where IsCalendarDate refuses it: a date shown from it would be no
// day at all ("15.05.-292275125").
TDateTime CalendarDate(TDateTime value);

// Both round the value to the millisecond first, so 23:59:59.9996 belongs to the next day.
DateParts DecodeDate(TDateTime value);
TimeParts DecodeTime(TDateTime value);
// 1 = Sunday .. 7 = Saturday.
int DayOfWeek(TDateTime value);

// Whole days, towards zero (the date part), and the time of day.
TDateTime DateOf(TDateTime value);
TDateTime TimeOf(TDateTime value);
