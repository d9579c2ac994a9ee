#pragma once

#include "DateTime.h"

#include <QStringList>

#include <cstdint>
#include <vector>

// Date ranges of the period filters. Days are whole dates at midnight; the last day is included.
struct TPeriod
{
    TDateTime From = 0;
    TDateTime To = 0;
    int PeriodKind = 0;
};

// Kinds of the period tree: 0 all, 1-4 current year, quarter, month, week, 5 today, 6-9 past
// year, quarter, month, week, 10 yesterday, 11 a year, 12 a quarter, 13 a month.
enum : int
{
    pkAll = 0,
    pkCurrentYear = 1,
    pkCurrentQuarter = 2,
    pkCurrentMonth = 3,
    pkCurrentWeek = 4,
    pkToday = 5,
    pkPastYear = 6,
    pkPastQuarter = 7,
    pkPastMonth = 8,
    pkPastWeek = 9,
    pkYesterday = 10,
    pkYear = 11,
    pkQuarter = 12,
    pkMonth = 13,
};

// The range of a kind 0-10 relative to today (its time of day is ignored).
TPeriod PresetPeriod(int kind, TDateTime today);
TPeriod YearPeriod(int year);
TPeriod QuarterPeriod(int year, int quarter);
TPeriod MonthPeriod(int year, int month);

// One offered month or quarter of the month and period filter windows.
struct TPeriodEntry
{
    std::uint16_t Number = 0; // month 1-12 or quarter 1-4; 0 for "all"
    std::uint16_t Year = 0;   // 1899 for "all"
    TDateTime FirstDay = 0;
    TDateTime LastDay = 0;
    bool operator==(const TPeriodEntry&) const = default;
};

TPeriodEntry AllPeriodEntry();
// The months (or quarters) of the "yyyy-mm-dd" texts, each once, earliest first, headed by the
// "all" entry when withAll. Texts that are no dates are left out.
std::vector<TPeriodEntry> MonthEntriesOf(const QStringList& dates, bool withAll);
std::vector<TPeriodEntry> QuarterEntriesOf(const QStringList& dates, bool withAll);
// The first day of every month from start's month to end's, as "yyyy-mm-dd"; empty when either
// is the empty date or start is after end.
QStringList MonthStartsBetween(TDateTime start, TDateTime end);
// The years of a period tree: the current year and those of the dates after 1898, ascending.
std::vector<int> YearsOfDates(const QStringList& dates, int currentYear);
