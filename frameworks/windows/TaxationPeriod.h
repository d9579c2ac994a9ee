#pragma once

#include "DateTime.h"

#include <QStringList>

// A settlement period of a tax report: its first and last day.
struct TaxationPeriod
{
    TDateTime Since = 0;
    TDateTime Until = 0;
};

// Month 1..12 of year.
TaxationPeriod MonthlyPeriod(int year, int month);
// Quarter 1..4 of year.
TaxationPeriod QuarterlyPeriod(int year, int quarter);
// The Polish month names, January first, as the windows' month lists show them.
const QStringList& MonthNames();
