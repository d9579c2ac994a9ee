#pragma once

#include "DateTime.h"

#include <QStringList>

// A settlement period of a tax report: its first and last day.
struct TTaxationPeriod
{
    TDateTime Since = 0;
    TDateTime Until = 0;
};

// Month 1..12 of year.
TTaxationPeriod MonthlyPeriod(int year, int month);
// Quarter 1..4 of year.
TTaxationPeriod QuarterlyPeriod(int year, int quarter);
// The Polish month names, January first, as the windows' month lists show them.
const QStringList& MonthNames();
