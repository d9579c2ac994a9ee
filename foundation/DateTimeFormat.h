#pragma once

#include "DateTime.h"

#include <QChar>
#include <QLocale>
#include <QString>
#include <QStringList>

// Display forms of dates and times. Pattern letters (case-insensitive): d dd ddd dddd (day,
// short and long day name), ddddd dddddd (short and long date format), m mm mmm mmmm (month;
// minutes right after an hour), yy yyyy, h hh, n nn, s ss, z zzz, t tt (short and long time
// format), c (short date, then the long time unless it is midnight), am/pm a/p ampm (12-hour
// clock), "/" and ":" the separators, text in '...' or "..." literal, anything else as is.
struct TFormatSettings
{
    QChar DateSeparator; // null: "/" writes nothing
    QChar TimeSeparator;
    QString ShortDateFormat;
    QString LongDateFormat;
    QString ShortTimeFormat;
    QString LongTimeFormat;
    QString TimeAMString;
    QString TimePMString;
    QStringList ShortMonthNames; // 12 each; missing names write nothing
    QStringList LongMonthNames;
    QStringList ShortDayNames; // 7 each, Sunday first
    QStringList LongDayNames;
};

// The settings of the user's regional settings (QLocale() by default); the short date always
// writes the day and the month with two digits (pl_PL: dd.mm.yyyy).
TFormatSettings FormatSettingsFromLocale(const QLocale& locale = QLocale());

QString FormatDateTime(const QString& pattern, TDateTime value, const TFormatSettings& settings);
// The short date format.
QString DateToStr(TDateTime value, const TFormatSettings& settings);
// The short date, then the long time unless the time is midnight.
QString DateTimeToStr(TDateTime value, const TFormatSettings& settings);
// Reads a date typed in the short date format's order of day, month and year, its parts
// separated by the date separator: two parts take the current year, a year below 100 the
// century within 50 years of the current year. False, value untouched, for anything else and
// for an impossible date (31 February).
bool TryStrToDate(const QString& text, const TFormatSettings& settings, TDateTime& value,
                  int currentYear);
