/*
 * Turns a year with a month or quarter number into the first and last day of that period, and
 * supplies the Polish month names.
 */
#include "TaxationPeriod.h"

using namespace Qt::StringLiterals;

namespace {

// From the first day of firstMonth to the day before the same day months later.
TaxationPeriod Span(int year, int firstMonth, int months)
{
    const int lastMonth = firstMonth + months - 1;
    return {EncodeDate(year, firstMonth, 1),
            EncodeDate(year, lastMonth, DaysInAMonth(year, lastMonth))};
}

} // namespace

TaxationPeriod MonthlyPeriod(int year, int month)
{
    return Span(year, month, 1);
}

TaxationPeriod QuarterlyPeriod(int year, int quarter)
{
    // Quarter 3 starts in month (3 - 1) * 3 + 1 = 7, so Span gives 1 July to 30 September.
    return Span(year, (quarter - 1) * 3 + 1, 3);
}

const QStringList& MonthNames()
{
    static const QStringList names{u"styczeń"_s,  u"luty"_s,        u"marzec"_s,   u"kwiecień"_s,
                                   u"maj"_s,      u"czerwiec"_s,    u"lipiec"_s,   u"sierpień"_s,
                                   u"wrzesień"_s, u"październik"_s, u"listopad"_s, u"grudzień"_s};
    return names;
}
