#pragma once

#include <QDate>

#include <vector>

// A month as the choice of the month a list of a year's months opens on sees it.
struct MonthAtStart
{
    bool Open = false;
    bool HasEntries = false;
    bool InBook = true; // false before the first month of a book or record begun in the year
};
// The month (1-12) a book, a lump-sum record or a year's pay opens on: the month it was left on,
// when kept (keptMonth, 0 for none); else the current month when the year is this year and the
// month is open; else the last month with entries; else the first open month; else the first
// month of the book.
int StartMonth(const std::vector<MonthAtStart>& months, int bookYear, QDate today, int keptMonth);
