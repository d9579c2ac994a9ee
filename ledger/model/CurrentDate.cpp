/*
 * Builds today's local date and the first and last day of a month through EncodeDate; DaysInAMonth
 * settles February by year.
 */
#include "CurrentDate.h"

#include <QDate>

namespace Lgdataspace {

TDateTime CurrentDate()
{
    const QDate today = QDate::currentDate();
    return EncodeDate(today.year(), today.month(), today.day());
}

TDateTime FirstDayOf(int year, int month)
{
    return EncodeDate(year, month, 1);
}

TDateTime LastDayOf(int year, int month)
{
    return EncodeDate(year, month, DaysInAMonth(year, month));
}

} // namespace Lgdataspace
