/*
 * Builds month boundaries from the calendar helpers, leap years being left to DaysInAMonth.
 */
#include "MonthBounds.h"

namespace Lgdataspace {

TDateTime FirstDayOf(int year, int month)
{
    return EncodeDate(year, month, 1);
}

TDateTime LastDayOf(int year, int month)
{
    return EncodeDate(year, month, DaysInAMonth(year, month));
}

TDateTime LastDayOfNextMonth(TDateTime date)
{
    const DateParts parts = DecodeDate(date);
    // December has to roll the year: 15 December 2023 gives 31 January 2024.
    return parts.Month == 12 ? LastDayOf(parts.Year + 1, 1)
                             : LastDayOf(parts.Year, parts.Month + 1);
}

} // namespace Lgdataspace
