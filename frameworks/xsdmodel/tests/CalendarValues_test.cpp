// Dates, date-times and booleans: reading by pattern, calendar checks, bounds and writing.
#include "XsdTestSupport.h"

#include "DateTime.h"

#include <QDate>
#include <QLocale>

namespace {

// Type ids passed to NewValue; the tables below rely on 4 reading dates, 5 date-times and 9
// booleans.
constexpr int kDate = 4;
constexpr int kDateTime = 5;
constexpr int kBoolean = 9;

// One text given to a fresh value, with the text it must write afterwards and the number of
// reports that the single SetText call must cause.
struct CalendarCase
{
    int TypeId;
    const char* Input;
    const char* Written; // nullptr: the value keeps what it held
    int Reports;
};

// GoogleTest finds this through the namespace of its argument, so it has to stay in the same one
// as CalendarCase. Failures then show the type id and the input in place of raw bytes.
void PrintTo(const CalendarCase& c, std::ostream* os)
{
    *os << c.TypeId << " \"" << c.Input << "\"";
}

class CalendarTextTest : public testing::TestWithParam<CalendarCase>
{
};

// The text held beforehand is read at run time because a fresh date holds the current day, which
// no table can spell out. CollectReports has to come before SetText: with no handler in place a
// report is raised as an exception, and the checks would not be reached.
TEST_P(CalendarTextTest, ReadsChecksAndWrites)
{
    const CalendarCase c = GetParam();
    TestBinding binding;
    binding.CollectReports();
    TXsdValue& value = NewValue(binding, c.TypeId);
    const QString before = value.GetText();
    value.SetText(Q(c.Input));
    EXPECT_EQ(value.GetText(), c.Written ? Q(c.Written) : before);
    EXPECT_EQ(binding.Reports().size(), c.Reports) << binding.Reports().join(u'|').toStdString();
}

// A zone suffix is no part of a date here, although date-times take one. The last case,
// 1899-12-30, is accepted without a report yet writes the same empty text as an impossible date.
INSTANTIATE_TEST_SUITE_P(
    Dates, CalendarTextTest,
    testing::Values(CalendarCase{kDate, "2024-02-29", "2024-02-29", 0},
                    // impossible dates: reported, then stored as the empty date
                    CalendarCase{kDate, "2023-02-29", "", 1},
                    CalendarCase{kDate, "2024-13-01", "", 1},
                    CalendarCase{kDate, "0000-01-01", "", 1},
                    // no match: reported, value kept
                    CalendarCase{kDate, "2024-1-5", nullptr, 1},
                    CalendarCase{kDate, "24-01-05", nullptr, 1},
                    CalendarCase{kDate, "2024-01-31Z", nullptr, 1},
                    CalendarCase{kDate, "", nullptr, 1}, CalendarCase{kDate, "1899-12-30", "", 0}));

// A fraction of a second and a zone are read and then dropped without shifting the clock:
// 08:05:00.250+01:00 writes 08:05:00, not 07:05:00. Seconds are required, so 08:05 alone does not
// match and leaves the value as it was.
INSTANTIATE_TEST_SUITE_P(
    DateTimes, CalendarTextTest,
    testing::Values(CalendarCase{kDateTime, "2024-01-31T08:05:00", "2024-01-31T08:05:00", 0},
                    CalendarCase{kDateTime, "2024-01-31t08:05:00", "2024-01-31T08:05:00", 0},
                    CalendarCase{kDateTime, "2024-01-31T08:05:00.250+01:00", "2024-01-31T08:05:00",
                                 0},
                    CalendarCase{kDateTime, "2024-01-31T23:59:59Z", "2024-01-31T23:59:59", 0},
                    CalendarCase{kDateTime, "2024-01-31T08:05", nullptr, 1},
                    // a valid date with an impossible time keeps the date at midnight
                    CalendarCase{kDateTime, "2024-01-31T24:00:00", "2024-01-31T00:00:00", 1},
                    CalendarCase{kDateTime, "2024-02-30T10:00:00", "", 1}));

// Letter case is ignored on reading and lower case is written. Blanks are not trimmed, unlike with
// the integer type, where " 42 " reads as 42.
INSTANTIATE_TEST_SUITE_P(Booleans, CalendarTextTest,
                         testing::Values(CalendarCase{kBoolean, "true", "true", 0},
                                         CalendarCase{kBoolean, "TRUE", "true", 0},
                                         CalendarCase{kBoolean, "False", "false", 0},
                                         CalendarCase{kBoolean, "1", nullptr, 1},
                                         CalendarCase{kBoolean, "0", nullptr, 1},
                                         CalendarCase{kBoolean, "yes", nullptr, 1},
                                         CalendarCase{kBoolean, "", nullptr, 1},
                                         CalendarCase{kBoolean, " true", nullptr, 1}));

// Checks that both bounds belong to the range: the first and the last allowed day pass without a
// report, and the day after the last one gives exactly one.
TEST(CalendarValueTest, BoundedDate)
{
    TestBinding binding;
    binding.CollectReports();
    TXsdValue& value = NewValue(binding, kDate);
    XsdFacets& f = value.EditFacets();
    // 3 is 1 + 2, the lower and the upper bound both switched on; with 0 neither of the two values
    // below would be looked at.
    f.RangeMode = 3;
    f.MinValue = TMultiVar::FromDateTime(EncodeDate(1900, 1, 1));
    f.MaxValue = TMultiVar::FromDateTime(EncodeDate(2030, 12, 31));
    for (const char* inside : {"1900-01-01", "2030-12-31"})
        value.SetText(Q(inside));
    EXPECT_TRUE(binding.Reports().isEmpty());
    value.SetText(QStringLiteral("2031-01-01"));
    EXPECT_EQ(binding.Reports().size(), 1);
    binding.ClearReports();
    // the empty date of an impossible text is out of range as well
    value.SetText(QStringLiteral("2024-02-30"));
    // The count starts again at zero after ClearReports, so both reports stem from the one text:
    // first the impossible date, then the empty date checked against the bounds.
    EXPECT_EQ(binding.Reports().size(), 2);
}

// A fresh date-time carries the current day but no time of day, hence the fixed T00:00:00.
TEST(CalendarValueTest, FreshValuesHoldTodayAtMidnight)
{
    TestBinding binding;
    const QString today = QDate::currentDate().toString(Qt::ISODate);
    EXPECT_EQ(NewValue(binding, kDate).GetText(), today);
    EXPECT_EQ(NewValue(binding, kDateTime).GetText(), today + QStringLiteral("T00:00:00"));
}

// The default locale is shared by the whole process, so it is saved first and put back last. The
// check in between is an EXPECT, which does not leave the function on a mismatch, so the restoring
// line is still reached.
TEST(CalendarValueTest, WritesColonsWhateverTheLocale)
{
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::Finnish)); // uses "." between hours and minutes
    TestBinding binding;
    TXsdValue& value = NewValue(binding, kDateTime);
    value.SetText(QStringLiteral("2024-01-31T08:05:09"));
    EXPECT_EQ(value.GetText(), QStringLiteral("2024-01-31T08:05:09"));
    QLocale::setDefault(saved);
}

TEST(CalendarValueTest, ADateWithATimeIsWrittenWithoutIt)
{
    TestBinding binding;
    TXsdValue& value = NewValue(binding, kDate);
    // Date-times count in days, so 0.75 adds three quarters of a day, 18:00, which the date type
    // must leave out of its text.
    value.SetValue(TMultiVar::FromDateTime(EncodeDate(2024, 5, 6) + 0.75));
    EXPECT_EQ(value.GetText(), QStringLiteral("2024-05-06"));
}

// These values come in through SetValue and not through the text reader: the number 0 writes false
// here, while the text "0" given to SetText is reported.
TEST(CalendarValueTest, BooleanWritesAnyKindAsTrueOrFalse)
{
    TestBinding binding;
    TXsdValue& value = NewValue(binding, kBoolean);
    value.SetValue(TMultiVar(QStringLiteral("TRUE")));
    EXPECT_EQ(value.GetText(), QStringLiteral("true"));
    value.SetValue(TMultiVar(0));
    EXPECT_EQ(value.GetText(), QStringLiteral("false"));
}

} // namespace
