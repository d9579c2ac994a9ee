/*
 * Picks the month to open on by trying a fixed order of choices, the first that fits winning;
 * month numbers count from 1, vector indexes from 0.
 */
#include "MonthAtStart.h"

int StartMonth(const std::vector<MonthAtStart>& months, int bookYear, QDate today, int keptMonth)
{
    const int count = int(months.size());
    if (keptMonth >= 1 && keptMonth <= count)
        return keptMonth;
    // With ten months in the list, a today in November fails the count test before the vector is
    // read.
    const int current = today.month();
    if (bookYear == today.year() && current <= count && months[std::size_t(current - 1)].Open)
        return current;
    for (int i = count; i >= 1; --i)
        if (months[std::size_t(i - 1)].HasEntries)
            return i;
    for (int i = 1; i <= count; ++i)
        if (months[std::size_t(i - 1)].Open)
            return i;
    for (int i = 1; i <= count; ++i)
        if (months[std::size_t(i - 1)].InBook)
            return i;
    return 1;
}
