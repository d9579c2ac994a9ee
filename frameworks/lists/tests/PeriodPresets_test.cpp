// Period presets relative to a fixed today, and the months and quarters a column offers.
#include "PeriodPresets.h"

#include "StoredValues.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QString Range(const TPeriod& p)
{
    return QString::fromLatin1(DateToDBText(p.From) + ".." + DateToDBText(p.To));
}

// Puts the entry's number and year before its dates, as in "2/2024 2024-02-01..2024-02-29", so one
// comparison covers all four fields.
QString Range(const TPeriodEntry& e)
{
    return u"%1/%2 "_s.arg(e.Number).arg(e.Year) +
           QString::fromLatin1(DateToDBText(e.FirstDay) + ".." + DateToDBText(e.LastDay));
}

} // namespace

TEST(PeriodPresets, RelativeToToday)
{
    struct Case
    {
        TDateTime today;
        int kind;
        const char* range;
    };
    // A TDateTime counts days, so 0.75 is six in the evening; the ranges still start and end on
    // whole days.
    const TDateTime may15 = EncodeDate(2026, 5, 15) + 0.75; // the time of day does not count
    const TDateTime feb10 = EncodeDate(2026, 2, 10);
    const TDateTime wed = EncodeDate(2026, 1, 7);
    // Weeks run from Monday to Sunday: 7 January 2026 is a Wednesday and gives the 5th to the
    // 11th, as do that Monday and that Sunday themselves. The February and January days check that
    // the past quarter, month and week step back into 2025.
    const Case cases[] = {
        {may15, pkCurrentQuarter, "2026-04-01..2026-06-30"},
        {may15, pkPastQuarter, "2026-01-01..2026-03-31"},
        {may15, pkPastMonth, "2026-04-01..2026-04-30"},
        {may15, pkCurrentMonth, "2026-05-01..2026-05-31"},
        {may15, pkCurrentYear, "2026-01-01..2026-12-31"},
        {may15, pkPastYear, "2025-01-01..2025-12-31"},
        {may15, pkToday, "2026-05-15..2026-05-15"},
        {may15, pkYesterday, "2026-05-14..2026-05-14"},
        {feb10, pkPastQuarter, "2025-10-01..2025-12-31"},
        {wed, pkCurrentWeek, "2026-01-05..2026-01-11"},
        {wed, pkPastWeek, "2025-12-29..2026-01-04"},
        {wed, pkPastMonth, "2025-12-01..2025-12-31"},
        {EncodeDate(2026, 1, 11), pkCurrentWeek, "2026-01-05..2026-01-11"}, // Sunday
        {EncodeDate(2026, 1, 5), pkCurrentWeek, "2026-01-05..2026-01-11"},  // Monday
        {wed, pkAll, "1899-12-30..2100-01-01"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        const TPeriod p = PresetPeriod(c.kind, c.today);
        EXPECT_EQ(Range(p), QString::fromLatin1(c.range));
        EXPECT_EQ(p.PeriodKind, c.kind);
    }
}

TEST(PeriodPresets, MonthsQuartersAndLeapYears)
{
    // 2000 is a leap year because it divides by 400, while 1900 divides only by 100 and is not.
    EXPECT_EQ(Range(MonthPeriod(2000, 2)), u"2000-02-01..2000-02-29"_s);
    EXPECT_EQ(Range(MonthPeriod(2024, 2)), u"2024-02-01..2024-02-29"_s);
    EXPECT_EQ(Range(MonthPeriod(1900, 2)), u"1900-02-01..1900-02-28"_s);
    EXPECT_EQ(Range(MonthPeriod(2026, 2)), u"2026-02-01..2026-02-28"_s);
    EXPECT_EQ(Range(QuarterPeriod(2024, 4)), u"2024-10-01..2024-12-31"_s);
    EXPECT_EQ(Range(QuarterPeriod(2024, 3)), u"2024-07-01..2024-09-30"_s);
}

TEST(PeriodPresets, EntriesOfAColumn)
{
    // Both February dates fall into one entry, the two texts that are no dates are passed over,
    // and the entries come out in ascending order whatever the input's order.
    const QStringList dates{u"2024-02-29"_s, u"2024-02-01"_s, u"2023-12-31"_s, u"x"_s, u""_s};
    const auto months = MonthEntriesOf(dates, false);
    ASSERT_EQ(months.size(), 2u);
    EXPECT_EQ(Range(months[0]), u"12/2023 2023-12-01..2023-12-31"_s);
    EXPECT_EQ(Range(months[1]), u"2/2024 2024-02-01..2024-02-29"_s);

    // The entry for everything is added even when the column has no dates. It has number 0 and
    // starts on 1899-12-31, a day later than the pkAll preset.
    const auto withAll = MonthEntriesOf({}, true);
    ASSERT_EQ(withAll.size(), 1u);
    EXPECT_EQ(Range(withAll[0]), u"0/1899 1899-12-31..2100-01-01"_s);

    // October and November both belong to quarter 4, so they make one entry.
    const auto quarters = QuarterEntriesOf({u"2024-11-05"_s, u"2024-10-01"_s}, false);
    ASSERT_EQ(quarters.size(), 1u);
    EXPECT_EQ(Range(quarters[0]), u"4/2024 2024-10-01..2024-12-31"_s);
}

TEST(PeriodPresets, MonthStartsAndYears)
{
    // Counting starts at the first day of the month holding the start date, so 20 November still
    // gives 2024-11-01.
    EXPECT_EQ(MonthStartsBetween(EncodeDate(2024, 11, 20), EncodeDate(2025, 2, 3)),
              (QStringList{u"2024-11-01"_s, u"2024-12-01"_s, u"2025-01-01"_s, u"2025-02-01"_s}));
    // A range that ends before it starts, or one whose start is 0, gives no months instead of
    // failing.
    EXPECT_TRUE(MonthStartsBetween(EncodeDate(2025, 2, 3), EncodeDate(2024, 2, 3)).isEmpty());
    EXPECT_TRUE(MonthStartsBetween(0, EncodeDate(2024, 2, 3)).isEmpty());
    // The given year is added though no date falls in it; repeated years appear once and the empty
    // text is skipped.
    EXPECT_EQ(YearsOfDates({u"2025-01-01"_s, u"2023-06-30"_s, u""_s, u"2025-03-01"_s}, 2026),
              (std::vector<int>{2023, 2025, 2026}));
}
