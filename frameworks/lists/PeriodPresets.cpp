/*
 * Computes the date ranges behind the period filters and the months, quarters and years they
 * offer. The arithmetic counts a day as 1, so subtracting 7 goes back a week, and 0 stands for no
 * date. The month and quarter lists share EntriesOf, which turns each text into a date and then an
 * entry, drops repeats and sorts. PresetPeriod builds on the year, quarter and month functions and
 * then replaces the kind they set.
 */
#include "PeriodPresets.h"

#include "StoredValues.h"

#include <QString>

#include <algorithm>
#include <cmath>

namespace {

int QuarterOf(int month)
{
    // Integer division groups the months by three: May gives 4 / 3 + 1 = 2, December 11 / 3 + 1 =
    // 4.
    return (month - 1) / 3 + 1;
}

// 1 Monday .. 7 Sunday.
int IsoDayOfWeek(TDateTime day)
{
    // DayOfWeek starts with Sunday as 1, so Sunday becomes 7 and Monday, its 2, becomes 1.
    const int sundayFirst = DayOfWeek(day);
    return sundayFirst == 1 ? 7 : sundayFirst - 1;
}

TPeriod Make(TDateTime from, TDateTime to, int kind)
{
    return {from, to, kind};
}

TPeriod WeekOf(TDateTime day, int kind)
{
    // The week runs from Monday to Sunday. A Wednesday has dow 3 and gives day - 2 to day + 4; a
    // Sunday has dow 7 and gives day - 6 to the day itself.
    const int dow = IsoDayOfWeek(day);
    return Make(day - dow + 1, day + 7 - dow, kind);
}

TPeriodEntry EntryOf(const TPeriod& period, int number, int year)
{
    return {std::uint16_t(number), std::uint16_t(year), period.From, period.To};
}

// Inside this template Make is the type of the callable and hides the function of that name.
template <typename Make>
std::vector<TPeriodEntry> EntriesOf(const QStringList& dates, bool withAll, Make make)
{
    std::vector<TPeriodEntry> entries;
    for (const QString& text : dates) {
        const TDateTime day = DBTextToDate(text);
        if (day == 0)
            continue;
        // Dates of one period yield equal entries: 2024-03-05 and 2024-03-20 both become month 3
        // of 2024, 1 to 31 March. Comparing whole entries therefore finds repeats.
        const TPeriodEntry entry = make(DecodeDate(day));
        if (std::find(entries.begin(), entries.end(), entry) == entries.end())
            entries.push_back(entry);
    }
    std::stable_sort(entries.begin(), entries.end(),
                     [](const auto& a, const auto& b) { return a.FirstDay < b.FirstDay; });
    // Inserted after sorting, so it heads the list whatever the dates are.
    if (withAll)
        entries.insert(entries.begin(), AllPeriodEntry());
    return entries;
}

} // namespace

TPeriod YearPeriod(int year)
{
    return Make(EncodeDate(year, 1, 1), EncodeDate(year, 12, 31), pkYear);
}

TPeriod QuarterPeriod(int year, int quarter)
{
    // The last day is the day before the next quarter. Quarter 2 gives first = 4, next = 1 July
    // and so 30 June; quarter 4 has to step into the next year, as first + 3 would be month 13.
    const int first = 3 * quarter - 2;
    const TDateTime next =
        quarter == 4 ? EncodeDate(year + 1, 1, 1) : EncodeDate(year, first + 3, 1);
    return Make(EncodeDate(year, first, 1), next - 1, pkQuarter);
}

TPeriod MonthPeriod(int year, int month)
{
    // The month length depends on the year: February ends on the 29th in 2024 and on the 28th in
    // 2023.
    return Make(EncodeDate(year, month, 1), EncodeDate(year, month, DaysInAMonth(year, month)),
                pkMonth);
}

TPeriod PresetPeriod(int kind, TDateTime today)
{
    // Drops the time of day, which would otherwise end up in the bounds of the day and week
    // ranges.
    today = std::floor(today);
    const DateParts d = DecodeDate(today);
    const int quarter = QuarterOf(d.Month);
    // The builders mark their result as a plain year, quarter or month; the caller must get back
    // the preset it asked for.
    auto as = [kind](TPeriod p) {
        p.PeriodKind = kind;
        return p;
    };
    switch (kind) {
    case pkCurrentYear:
        return as(YearPeriod(d.Year));
    case pkCurrentQuarter:
        return as(QuarterPeriod(d.Year, quarter));
    case pkCurrentMonth:
        return as(MonthPeriod(d.Year, d.Month));
    case pkCurrentWeek:
        return WeekOf(today, kind);
    case pkToday:
        return Make(today, today, kind);
    case pkPastYear:
        return as(YearPeriod(d.Year - 1));
    case pkPastQuarter:
        // The first quarter has its predecessor in the year before: from quarter 1 of 2024 to
        // quarter 4 of 2023.
        return as(quarter == 1 ? QuarterPeriod(d.Year - 1, 4) : QuarterPeriod(d.Year, quarter - 1));
    case pkPastMonth:
        return as(d.Month == 1 ? MonthPeriod(d.Year - 1, 12) : MonthPeriod(d.Year, d.Month - 1));
    case pkPastWeek:
        // Seven days earlier is the same weekday, so WeekOf yields the full Monday to Sunday
        // before the current week.
        return WeekOf(today - 7, kind);
    case pkYesterday:
        return Make(today - 1, today - 1, kind);
    // Kind 0 ends here, and so does any number without a case, including the kinds 11 to 13 that
    // need a year of their own.
    default:
        return Make(0, EncodeDate(2100, 1, 1), pkAll);
    }
}

TPeriodEntry AllPeriodEntry()
{
    // The first day is 1 and not 0, which the functions here treat as no date.
    return {0, 1899, 1, EncodeDate(2100, 1, 1)};
}

std::vector<TPeriodEntry> MonthEntriesOf(const QStringList& dates, bool withAll)
{
    return EntriesOf(dates, withAll, [](const DateParts& d) {
        return EntryOf(MonthPeriod(d.Year, d.Month), d.Month, d.Year);
    });
}

std::vector<TPeriodEntry> QuarterEntriesOf(const QStringList& dates, bool withAll)
{
    return EntriesOf(dates, withAll, [](const DateParts& d) {
        const int q = QuarterOf(d.Month);
        return EntryOf(QuarterPeriod(d.Year, q), q, d.Year);
    });
}

QStringList MonthStartsBetween(TDateTime start, TDateTime end)
{
    QStringList list;
    if (start == 0 || end == 0 || start > end)
        return list;
    const DateParts from = DecodeDate(start);
    const DateParts to = DecodeDate(end);
    // From 2023-11-20 to 2024-02-03 this lists the first days of November, December, January and
    // February. The first one can lie before start.
    for (int y = from.Year, m = from.Month; y < to.Year || (y == to.Year && m <= to.Month);) {
        list.append(QString::fromLatin1(DateToDBText(EncodeDate(y, m, 1))));
        if (++m > 12) {
            m = 1;
            ++y;
        }
    }
    return list;
}

std::vector<int> YearsOfDates(const QStringList& dates, int currentYear)
{
    // Starting with the current year keeps the result from being empty, even without any usable
    // date.
    std::vector<int> years{currentYear};
    for (const QString& text : dates) {
        const TDateTime day = DBTextToDate(text);
        if (day == 0)
            continue;
        const int year = DecodeDate(day).Year;
        if (year > 1898 && std::find(years.begin(), years.end(), year) == years.end())
            years.push_back(year);
    }
    std::sort(years.begin(), years.end());
    return years;
}
