#pragma once

#include "DateTime.h"

#include <QString>
#include <QStringView>

#include <cstdint>

// One date-time as read from or written to ISO 8601 text. A negative offset has both zone
// fields negative.
struct IsoDateTimeParts
{
    std::uint16_t year = 0;
    std::uint16_t month = 0;
    std::uint16_t day = 0;
    std::uint16_t hour = 0;
    std::uint16_t minute = 0;
    std::uint16_t second = 0;
    std::uint16_t millisecond = 0;
    bool utc = false;
    std::int16_t zoneHours = 0;
    std::int16_t zoneMinutes = 0;

    friend bool operator==(const IsoDateTimeParts&, const IsoDateTimeParts&) = default;
};

// "" for the empty date; with monthAndYear the month name ("Months" of section "Numbers") and
// the year, else the date in the language's "DateFormat" of section "Numbers".
QString DateToText(TDateTime date, bool monthAndYear);
// Midnight of the month's first or last day.
TDateTime FirstDayOfMonth(TDateTime date);
TDateTime LastDayOfMonth(TDateTime date);
// Throws EConvertError for a month outside 1..12 or a year outside 1..9999.
TDateTime LastDayOfMonthOf(int year, int month);
// The system clock in UTC, to the millisecond.
TDateTime NowUtc();

// Reads yyyy-mm-ddThh:nn:ss, an optional fraction of a second of any length (".5" is 500 ms,
// digits past the millisecond are dropped) and an optional "Z" or "+hh:mm"/"-hh:mm". The
// layout is not validated: slices are read for their digits; a slice that is only minus signs
// throws EConvertError, which every reader below passes on.
void ParseIsoDateTime(QStringView text, IsoDateTimeParts& parts);
// The UTC instant: the offset is subtracted unless utc is set. Throws EConvertError for an
// impossible date or time; the Try form returns false and leaves value alone.
TDateTime IsoDateTimePartsToDateTime(const IsoDateTimeParts& parts);
bool TryIsoDateTimePartsToDateTime(const IsoDateTimeParts& parts, TDateTime& value);
TDateTime IsoTextToDateTime(QStringView text);
bool TryIsoTextToDateTime(QStringView text, TDateTime& value);
// Also hands out the zone of the text, whatever the result.
bool TryIsoTextToDateTimeEx(QStringView text, TDateTime& value, bool& utc, std::int16_t& zoneHours,
                            std::int16_t& zoneMinutes);
// Year to millisecond; utc false and no offset.
void DateTimeToIsoDateTimeParts(TDateTime value, IsoDateTimeParts& parts);
// yyyy-mm-ddThh:nn:ss.zzz, then "Z", or the offset when it is not zero.
QString IsoDateTimePartsToText(const IsoDateTimeParts& parts);
