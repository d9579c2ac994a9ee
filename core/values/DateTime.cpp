#include "DateTime.h"

#include "Exception.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d)
{
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

DateParts CivilFromDays(std::int64_t z)
{
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2);
    return {static_cast<int>(y), static_cast<int>(m), static_cast<int>(d)};
}

constexpr std::int64_t kEpochOffset = 25569; // days from 1899-12-30 to 1970-01-01
constexpr std::int64_t kMSecsPerDayInt = 86400000;

struct Split
{
    std::int64_t Days;  // towards zero
    std::int64_t MSecs; // 0 .. kMSecsPerDayInt - 1
};

Split SplitValue(TDateTime value)
{
    // Milliseconds past 64 bits (a stored 1e300, NaN) have no rounding: such a value stays the
    // farthest day of its side, outside the calendar, never one wrapped to the other side.
    constexpr double kMostMSecs = 9.2e18;
    const double msecs = value * kMSecsPerDay;
    if (!(std::fabs(msecs) < kMostMSecs)) {
        constexpr std::int64_t kFarthestDay = INT64_MAX / kMSecsPerDayInt;
        return {msecs > 0 ? kFarthestDay : -kFarthestDay, 0};
    }
    const auto total = static_cast<std::int64_t>(std::llround(msecs));
    return {total / kMSecsPerDayInt, std::llabs(total) % kMSecsPerDayInt};
}

} // namespace

bool IsLeapYear(int year)
{
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DaysInAMonth(int year, int month)
{
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12)
        return 0;
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

bool TryEncodeDate(int year, int month, int day, TDateTime& out)
{
    if (year < 1 || year > 9999 || day < 1 || day > DaysInAMonth(year, month))
        return false;
    out = static_cast<TDateTime>(
        DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) +
        kEpochOffset);
    return true;
}

TDateTime EncodeDate(int year, int month, int day)
{
    TDateTime result = 0;
    if (!TryEncodeDate(year, month, day, result))
        throw EConvertError(u"Invalid argument to date encode"_s);
    return result;
}

bool TryEncodeTime(int hour, int minute, int second, int millisecond, TDateTime& out)
{
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 ||
        millisecond < 0 || millisecond > 999)
        return false;
    out = (((hour * 60.0 + minute) * 60.0 + second) * 1000.0 + millisecond) / kMSecsPerDay;
    return true;
}

TDateTime EncodeTime(int hour, int minute, int second, int millisecond)
{
    TDateTime result = 0;
    if (!TryEncodeTime(hour, minute, second, millisecond, result))
        throw EConvertError(u"Invalid argument to time encode"_s);
    return result;
}

TDateTime ComposeDateTime(TDateTime date, TDateTime time)
{
    // Before 1899-12-30 the fraction still counts forward from midnight.
    return date < 0 ? date - time : date + time;
}

bool IsCalendarDate(TDateTime value)
{
    TDateTime first = 0;
    TDateTime last = 0;
    TryEncodeDate(1, 1, 1, first);
    TryEncodeDate(9999, 12, 31, last);
    // A value before 1899-12-30 takes its time of day off the day: the first day's times lie
    // below it. NaN fails both comparisons. Rounding to the millisecond may still carry a
    // day's last instant into the day past either end.
    if (!(value > first - 1 && value < last + 1))
        return false;
    const int year = DecodeDate(value).Year;
    return year >= 1 && year <= 9999;
}

TDateTime CalendarDate(TDateTime value)
{
    if (!IsCalendarDate(value))
        throw EConvertError(u"Data spoza kalendarza."_s);
    return value;
}

DateParts DecodeDate(TDateTime value)
{
    return CivilFromDays(SplitValue(value).Days - kEpochOffset);
}

TimeParts DecodeTime(TDateTime value)
{
    std::int64_t ms = SplitValue(value).MSecs;
    TimeParts t;
    t.Millisecond = static_cast<int>(ms % 1000);
    ms /= 1000;
    t.Second = static_cast<int>(ms % 60);
    ms /= 60;
    t.Minute = static_cast<int>(ms % 60);
    t.Hour = static_cast<int>(ms / 60);
    return t;
}

int DayOfWeek(TDateTime value)
{
    // 1899-12-30 was a Saturday.
    const std::int64_t days = SplitValue(value).Days;
    return static_cast<int>(((days % 7) + 7 + 6) % 7) + 1;
}

TDateTime DateOf(TDateTime value)
{
    return static_cast<TDateTime>(SplitValue(value).Days);
}

TDateTime TimeOf(TDateTime value)
{
    return static_cast<TDateTime>(SplitValue(value).MSecs) / kMSecsPerDay;
}
