/*
 * Puts known bytes, rates and dates through the interest-rate tables and compares what comes out
 * with figures worked out by hand. The tests follow a table's life: its UTF-16 text is parsed and
 * written back, its periods are ordered and closed, interest is computed along them and printed,
 * and at program start and close the tables are loaded from and saved to the user's files. Tables
 * of kinds 1 to 5 are shared through GetRatesTable, so a test that uses one first restores, clears
 * or loads it. The file tests also share a scripted user interface, whose answers are queued
 * before the call that asks and whose recorded questions pile up over the whole test.
 */
#include "InterestRates.h"

#include "CalcTesting.h"
#include "Exception.h"
#include "FileSystemFaults.h"
#include "InterestCalculation.h"
#include "InterestScript.h"
#include "RateTableFiles.h"
#include "TempDir.h"
#include "UnreadFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Qt::StringLiterals;
using namespace Vartaxcalc;

namespace {

// Builds the bytes of a rate-table file: the mark FF FE, then the lines in UTF-16 with the low
// byte first. CR LF stands between lines but not after the last one, which is how ToBytes writes
// them; a test that wants the last line ended passes the ending in `end`.
QByteArray Utf16File(const std::vector<std::string>& lines, const char* end = "")
{
    QString text;
    // Lines are read as UTF-8, so a case can hold a digit outside ASCII. A line that contains its
    // own "\n" stays one element here, which lets a case put a bare line feed where CR LF belongs.
    for (std::size_t i = 0; i < lines.size(); ++i)
        text += (i ? u"\r\n"_s : QString()) + QString::fromStdString(lines[i]);
    text += QString::fromLatin1(end);
    QByteArray bytes("\xFF\xFE", 2);
    // The two bytes are split by hand so that the result does not depend on the byte order of the
    // machine: "0" (U+0030) becomes 30 00.
    for (QChar c : text) {
        bytes.append(char(c.unicode() & 0xFF));
        bytes.append(char(c.unicode() >> 8));
    }
    return bytes;
}

// One period as a test expects it, and also the form in which test tables are listed before
// AddRate.
struct Expected
{
    int Year, Month, Day;
    // A fraction, not per cent: 9.5 % is 0.095, which a file holds as 95000 millionths.
    double Rate;
    // Compared with BasePeriod: 1 for a rate per year ("/y" in a file), 0 for a rate per day
    // ("/d").
    int Base;
};

// Compares a table with the expected periods in the table's own order, so a list in the wrong
// order fails even when it holds the same periods.
void ExpectTable(const CInterestRatesArray& table, const std::vector<Expected>& periods)
{
    // The count is asserted first because the loop indexes `periods` by the table's positions. A
    // failed ASSERT leaves only this helper; the test that called it goes on.
    ASSERT_EQ(table.Count(), int(periods.size()));
    for (int i = 0; i < table.Count(); ++i) {
        SCOPED_TRACE(i);
        const CInterestRate& p = *table.Item(i);
        const Expected& e = periods[std::size_t(i)];
        EXPECT_EQ(p.FirstDay, CCalcDate(e.Year, e.Month, e.Day));
        // The tolerance is a thousandth of the smallest step a file can hold, one millionth, so it
        // hides floating-point noise but no wrong digit.
        EXPECT_NEAR(p.Rate, e.Rate, 1e-9);
        EXPECT_EQ(p.BasePeriod, e.Base);
    }
}

// Reading a rate-table file: what reads, what fails, and what stays in the table after a
// failure.
struct ReadCase
{
    // Becomes the last part of the test's name, so it must be unique in the list and made of
    // letters and digits only.
    const char* Name;
    // The number of digits in the table's rate field. The same line reads in a table of one width
    // and fails in the other.
    int Width;
    QByteArray Bytes;
    bool Result;
    // What the table holds afterwards, also when the reading failed: the lines before the bad one
    // stay, the bad one and those after it do not.
    std::vector<Expected> Periods;
    const char16_t* Fault = nullptr; // what LoadFault() says, when given
};

class RateTableReadTest : public testing::TestWithParam<ReadCase>
{
};

// Loads the case's bytes over a table that already holds one period, so each case shows both what
// was read and whether the earlier content went.
TEST_P(RateTableReadTest, ReadsTheFile)
{
    const ReadCase& c = GetParam();
    CInterestRatesArray table(c.Width);
    // On success this period must be gone, since loading replaces and does not append. On failure
    // it tells a refusal before the first line, which leaves it in place, from a failure at a
    // line, which comes after the table was emptied.
    table.AddRate(CCalcDate(2000, 1, 1), 0.5, CInterestRate::PerYear); // there before
    EXPECT_EQ(table.LoadFromBytes(c.Bytes), c.Result);
    ExpectTable(table, c.Periods);
    // LoadFault is empty exactly when the loading succeeded. This holds for each case, while the
    // wording is compared only where the case gives it.
    EXPECT_EQ(table.LoadFault().isEmpty(), c.Result) << table.LoadFault().toStdString();
    if (c.Fault) {
        EXPECT_EQ(table.LoadFault(), QString::fromUtf16(c.Fault));
    }
}

// The period the test adds before loading. It is expected again only for bytes without the byte
// order mark: these are refused before the table is emptied.
const std::vector<Expected> kBefore = {{2000, 1, 1, 0.5, 1}};

// A rate field counts millionths: "0095000" is 0.095 and, in a six-digit table, "540000" is 0.54.
// One CR LF after the last line is accepted, but a second leaves a blank line, which is no period
// and fails the reading. Lines parted by a line feed alone count as one line and fail, so nothing
// is kept. A field with too many or too few digits, a sign, a blank, a letter or a digit outside
// 0-9 fails, while six noughts are a valid rate of 0.
INSTANTIATE_TEST_SUITE_P(
    Files, RateTableReadTest,
    testing::Values(
        ReadCase{"SevenDigits",
                 7,
                 Utf16File({"01012016 0095000 /y", "01072020 0081000 /Y"}),
                 true,
                 {{2016, 1, 1, 0.095, 1}, {2020, 7, 1, 0.081, 1}}},
        ReadCase{"SixDigitsPerDay",
                 6,
                 Utf16File({"01101989 003200 /d", "01011998 540000 /y"}),
                 true,
                 {{1989, 10, 1, 0.0032, 0}, {1998, 1, 1, 0.54, 1}}},
        ReadCase{"LastLineEndedToo",
                 7,
                 Utf16File({"01012016 0095000 /y"}, "\r\n"),
                 true,
                 {{2016, 1, 1, 0.095, 1}}},
        ReadCase{"EmptyTable", 7, QByteArray("\xFF\xFE", 2), true, {}},
        ReadCase{"NoByteOrderMark", 7, Utf16File({"01012016 0095000 /y"}).mid(2), false, kBefore},
        ReadCase{"BlankLineAtTheEndKeepsTheLinesBefore",
                 7,
                 Utf16File({"01012016 0095000 /y", ""}, "\r\n"),
                 false,
                 {{2016, 1, 1, 0.095, 1}}},
        ReadCase{
            "SevenDigitLineInASixDigitTable", 6, Utf16File({"01012016 0095000 /y"}), false, {}},
        ReadCase{"SixDigitLineInASevenDigitTable", 7, Utf16File({"01101989 003200 /d"}), false, {}},
        ReadCase{"LinesEndedByLineFeedAlone",
                 7,
                 Utf16File({"01012016 0095000 /y\n01072020 0081000 /y"}),
                 false,
                 {}},
        ReadCase{"ImpossibleDay",
                 7,
                 Utf16File({"01012016 0095000 /y", "31022017 0095000 /y"}),
                 false,
                 {{2016, 1, 1, 0.095, 1}}},
        ReadCase{"NoBasePeriod", 7, Utf16File({"01012016 0095000 /m"}), false, {}},
        // "0101198z" is no year; read by its digits, year 1 would end the period before it in
        // year 0.
        ReadCase{"YearBefore1900",
                 7,
                 Utf16File({"01101989 0003200 /d", "0101198z 0540000 /y"}),
                 false,
                 {{1989, 10, 1, 0.0032, 0}},
                 u"Wiersz 2 („0101198z 0540000 /y”) nie jest okresem tabeli stawek („ddmmrrrr "
                 u"stawka /y” lub „/d”)."},
        ReadCase{"NoughtRate", 6, Utf16File({"01012016 000000 /y"}), true, {{2016, 1, 1, 0, 1}}},
        ReadCase{"BlanksAroundTheLine",
                 7,
                 Utf16File({" 01012016 0095000 /y\t"}),
                 true,
                 {{2016, 1, 1, 0.095, 1}}},
        // A rate is the field's digits, all of them: never its leading digits, nor 0.
        ReadCase{"LetterInTheRate",
                 6,
                 Utf16File({"01012016 12a450 /y"}),
                 false,
                 {},
                 u"Wiersz 1 („01012016 12a450 /y”) ma stawkę „12a450”, która nie jest liczbą 6 "
                 u"cyfr (milionowych części)."},
        ReadCase{"BlankInTheRate", 6, Utf16File({"01012016 12 450 /y"}), false, {}},
        ReadCase{"MinusBeforeTheRate", 6, Utf16File({"01012016 -23450 /y"}), false, {}},
        ReadCase{"PlusBeforeTheRate", 7, Utf16File({"01012016 +095000 /y"}), false, {}},
        ReadCase{"NoRate", 7, Utf16File({"01012016  /y"}), false, {}},
        ReadCase{"EightDigitsInASevenDigitTable",
                 7,
                 Utf16File({"01012016 0095000 /y", "01072020 12345678 /y"}),
                 false,
                 {{2016, 1, 1, 0.095, 1}},
                 u"Wiersz 2 („01072020 12345678 /y”) ma stawkę „12345678”, która nie jest liczbą "
                 u"7 cyfr (milionowych części)."},
        ReadCase{"FiveDigitsInASixDigitTable", 6, Utf16File({"01012016 95000 /y"}), false, {}},
        ReadCase{"OtherDigitsInTheRate", 6, Utf16File({"01012016 12٣450 /y"}), false, {}}),
    [](const auto& c) { return std::string(c.param.Name); });

// Pins the exact bytes and then reads them back, so an error made alike by writer and reader still
// shows. The periods are added out of date order on purpose: ToBytes keeps the order of the table
// and does not sort.
TEST(RateTableWriteTest, WritesWhatReadsBack)
{
    CInterestRatesArray table(7);
    table.AddRate(CCalcDate(2016, 1, 1), 0.0157, CInterestRate::PerYear);
    table.AddRate(CCalcDate(1989, 10, 1), 0.0032, CInterestRate::PerDay);
    table.AddRate(CCalcDate(2026, 3, 5), 0.0725, CInterestRate::PerYear);
    const QByteArray bytes = table.ToBytes();
    // Each rate is padded with noughts to the table's width: 0.0157 is 15700 millionths, written
    // "0015700" in seven digits. No line end follows the last period.
    EXPECT_EQ(bytes,
              Utf16File({"01012016 0015700 /y", "01101989 0003200 /d", "05032026 0072500 /y"}));
    CInterestRatesArray again(7);
    ASSERT_TRUE(again.LoadFromBytes(bytes));
    ExpectTable(again,
                {{2016, 1, 1, 0.0157, 1}, {1989, 10, 1, 0.0032, 0}, {2026, 3, 5, 0.0725, 1}});

    // An empty table is the byte order mark alone, which the reading cases accept as an empty
    // table.
    EXPECT_EQ(CInterestRatesArray(6).ToBytes(), QByteArray("\xFF\xFE", 2));
    CInterestRatesArray six(6);
    six.AddRate(CCalcDate(1998, 1, 1), 0.54, CInterestRate::PerYear);
    EXPECT_EQ(six.ToBytes(), Utf16File({"01011998 540000 /y"}));
    // The largest rate is a field full of nines: 999999 millionths in six digits, 9999999 in
    // seven.
    EXPECT_NEAR(six.MaxRate(), 0.999999, 1e-12);
    EXPECT_NEAR(CInterestRatesArray(7).MaxRate(), 9.999999, 1e-12);
}

// A rate the file's field cannot hold is refused, never written as a line no loading reads back,
// nor as the largest figure 64 bits hold; the file on disk stays as it was.
TEST(RateTableWriteTest, RefusesARateItsFieldCannotHold)
{
    struct Case
    {
        const char* What;
        int Width;
        double Rate;
    };
    // In millionths, 10.0 is 10000000, eight digits for a field of seven, and 1.0 is 1000000,
    // seven digits for a field of six. The first case gives 1e26, far above the 9.2e18 or so that
    // a signed 64-bit integer holds, so the range must be checked before the conversion.
    const Case cases[] = {
        {"past 64 bits of millionths", 7, 1e20},
        {"a digit past the field", 7, 10.0},
        {"a digit past the short field", 6, 1.0},
        {"negative", 7, -0.01},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        CInterestRatesArray table(c.Width);
        // A good period comes before the bad one, so the refusal has to cover the whole table and
        // not just the line that does not fit.
        table.AddRate(CCalcDate(2016, 1, 1), 0.0157, CInterestRate::PerYear);
        table.AddRate(CCalcDate(2020, 1, 1), c.Rate, CInterestRate::PerYear);
        try {
            table.ToBytes();
            // Reached only when ToBytes returned without throwing, which would mean that the rate
            // was written in some form.
            ADD_FAILURE() << "written";
        } catch (const ERangeError& e) {
            EXPECT_EQ(e.Message(), RateOutOfRangeMessage(c.Rate));
        }
        TempDir dir;
        const QString path = dir.Write(u"ratestable.txt"_s, "old contents");
        // SaveToFile turns the range error into false and does not let it out to the caller. The
        // rows must be converted before the file is touched, or the old contents checked below
        // would be lost.
        EXPECT_FALSE(table.SaveToFile(path));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), "old contents");
    }
    // The bounds lie on both sides of the 64-bit limit: 9.2e12 gives 9.2e18 millionths, which fits
    // under 9223372036854775807, and 9.3e12 gives 9.3e18, which does not.
    EXPECT_EQ(RateMillionths(9.2e12), 9'200'000'000'000'000'000);
    EXPECT_THROW(RateMillionths(9.3e12), ERangeError);
    SetUpCalcTests();
    // The loop above compares the message with the same function's own result, so only this line
    // pins its words and shows that the rate is given in per cent: 0.5 as 50,0000 %.
    EXPECT_EQ(RateOutOfRangeMessage(0.5),
              u"Stawka 50,0000 % wykracza poza zakres stawek, jakie program może zapisać."_s);
}

TEST(RateTableWriteTest, ReplacesTheFileWhole)
{
    TempDir dir;
    const QString path = dir.Write(u"ratestable.txt"_s, "old contents");
    CInterestRatesArray table(6);
    table.AddRate(CCalcDate(1998, 1, 1), 0.54, CInterestRate::PerYear);
    ASSERT_TRUE(table.SaveToFile(path));
    CInterestRatesArray again(6);
    ASSERT_TRUE(again.LoadFromFile(path));
    EXPECT_EQ(again.Count(), 1);
    // The folder holds the table and nothing else, so a save leaves no temporary file or backup
    // beside it.
    EXPECT_EQ(QDir(dir.Path()).entryList(QDir::Files), QStringList{u"ratestable.txt"_s});
    // A missing folder is not created by the save; saving there and loading from there both report
    // false.
    EXPECT_FALSE(table.SaveToFile(dir.File(u"missing/ratestable.txt"_s)));
    EXPECT_FALSE(again.LoadFromFile(dir.File(u"missing/ratestable.txt"_s)));
}

// SetPeriodEnds does two things: it puts the periods in ascending order of their first day and
// derives each LastDay from the period that follows.
TEST(RateTableTest, EndsEveryPeriodTheDayBeforeTheNext)
{
    CInterestRatesArray table(7);
    table.AddRate(CCalcDate(2020, 1, 1), 0.1, CInterestRate::PerYear);
    table.SetPeriodEnds();
    // A period with none after it runs to 9999-12-31, the value that stands for an open end.
    EXPECT_EQ(table.Item(0)->LastDay, CCalcDate(9999, 12, 31));
    table.AddRate(CCalcDate(2016, 1, 1), 0.1, CInterestRate::PerYear);
    table.AddRate(CCalcDate(2024, 3, 1), 0.1, CInterestRate::PerYear);
    // Ends are not kept up to date by AddRate, so they are derived again after the additions. The
    // period of 2020, open until now, must be cut to the day before 2024-03-01, which is 29
    // February in that leap year.
    table.SetPeriodEnds();
    EXPECT_EQ(table.Item(0)->FirstDay, CCalcDate(2016, 1, 1));
    EXPECT_EQ(table.Item(0)->LastDay, CCalcDate(2019, 12, 31));
    EXPECT_EQ(table.Item(1)->LastDay, CCalcDate(2024, 2, 29));
    EXPECT_EQ(table.Item(2)->LastDay, CCalcDate(9999, 12, 31));
    // With false the newest period comes first, the order in which the default of kind 2 is
    // stored.
    table.Sort(false);
    EXPECT_EQ(table.Item(0)->FirstDay, CCalcDate(2024, 3, 1));

    RestoreDefaultRatesTable(2);
    CInterestRatesArray& kind2 = *GetRatesTable(2);
    EXPECT_EQ(kind2.Item(0)->FirstDay, CCalcDate(2026, 3, 5)); // stored newest first
    // Sorts the shared table itself, not a copy: the same reference now begins with 1965, where it
    // began with 2026 two lines above. Code that relies on the stored order must not expect it
    // after this call.
    kind2.SetPeriodEnds();
    EXPECT_EQ(kind2.Item(0)->FirstDay, CCalcDate(1965, 1, 1));
    EXPECT_EQ(kind2.Item(0)->LastDay, CCalcDate(1989, 3, 21));
    EXPECT_EQ(kind2.Item(kind2.LastIndex())->FirstDay, CCalcDate(2026, 3, 5));
    EXPECT_EQ(kind2.Item(kind2.LastIndex())->LastDay, CCalcDate(9999, 12, 31));
    // Only kinds 1 to 5 have a table. The neighbours on both sides give null, so a caller with an
    // unchecked kind must test the pointer.
    EXPECT_EQ(GetRatesTable(0), nullptr);
    EXPECT_EQ(GetRatesTable(6), nullptr);
    // Kind 1 keeps six-digit rates, so its largest rate is 0.999999; this is why a seven-digit
    // line makes its file unreadable in the tests below.
    EXPECT_EQ(GetRatesTable(1)->RateWidth(), 6);
}

// One computation: the table (a kind's default, or periods of its own), the request, and what
// must come out. Hand-checked: per-year pieces are rate × days / 365 (366 in a leap year when
// asked) per calendar year; per-day pieces rate × days.
struct Piece
{
    CCalcDate First, Last;
    double Rate;
    double Interest;
};

struct ComputeCase
{
    const char* Name;
    int Kind; // 0: Table below
    // Periods for a table made for this case. Left empty when Kind names a default; empty together
    // with Kind 0 it means a table without periods.
    std::vector<Expected> Table;
    double Capital;
    CCalcDate First, Last;
    // True divides the days that fall in a leap year by 366; false divides all days by 365. In
    // 1000 at 13.75 % for the whole of 2024 that is 137.5 against 137.8767.
    bool LeapYears;
    double Interest;
    std::vector<Piece> Pieces;
};

class InterestComputeTest : public testing::TestWithParam<ComputeCase>
{
};

// Runs one computation and checks the total and then each line. The total is checked apart from
// the lines because it is not taken from their rounded amounts.
TEST_P(InterestComputeTest, SplitsThePeriodAlongTheRates)
{
    const ComputeCase& c = GetParam();
    CInterestRatesArray own(7);
    CInterestRatesArray* table = &own;
    // A default is restored just before use, since the tables are shared and another test may have
    // sorted or changed them.
    if (c.Kind) {
        RestoreDefaultRatesTable(std::uint8_t(c.Kind));
        table = GetRatesTable(std::uint8_t(c.Kind));
    }
    for (const Expected& p : c.Table)
        own.AddRate(CCalcDate(p.Year, p.Month, p.Day), p.Rate, std::uint8_t(p.Base));
    CInterestAmountsArray lines;
    CInterestCalculation calculation;
    calculation.FirstDay = c.First;
    calculation.LastDay = c.Last;
    calculation.Capital = c.Capital;
    // The calculation keeps pointers to the table and to the lines, so both are declared before it
    // and outlive it.
    calculation.RatesTable = table;
    calculation.LeapYears = c.LeapYears;
    calculation.Lines = &lines;
    calculation.Compute();
    // Both sides are amounts of four decimals, so they are compared exactly, without a tolerance.
    EXPECT_EQ(calculation.Interest.ToAmount(4), FloatToCurr(c.Interest));
    // Checked before the loop, which uses the positions of the lines to index the expected pieces.
    ASSERT_EQ(lines.Count(), int(c.Pieces.size()));
    for (int i = 0; i < lines.Count(); ++i) {
        SCOPED_TRACE(i);
        const CInterestAmount& got = *lines.Item(i);
        EXPECT_EQ(got.FirstDay, c.Pieces[std::size_t(i)].First);
        EXPECT_EQ(got.LastDay, c.Pieces[std::size_t(i)].Last);
        EXPECT_NEAR(got.Rate, c.Pieces[std::size_t(i)].Rate, 1e-9);
        EXPECT_EQ(got.Interest.ToAmount(4), FloatToCurr(c.Pieces[std::size_t(i)].Interest));
    }
}

// Used by the computations and by the printout: 9.5 % a year from 2016 and 11.5 % from 2020, so a
// request across New Year 2020 gives two lines.
const std::vector<Expected> kTwoPeriods = {{2016, 1, 1, 0.095, 1}, {2020, 1, 1, 0.115, 1}};

// Lines follow the rates and not the calendar: December 2023 and January 2024 at 10 % make one
// line, though its amount is 8.4932 over 365 plus 8.4699 over 366, together 16.9631. Days before
// the first period bear nothing: a request from 2015-12-30 to 2016-01-02 gives one line of two
// days, and one wholly before 2016 gives no line and 0. The healthcare rate for 2024 is the
// reference rate of 5.75 plus 8 points, 13.75 %, the same in both half-years and so a single line.
INSTANTIATE_TEST_SUITE_P(
    Computations, InterestComputeTest,
    testing::Values(
        // 1000 × 0.1375 × 366 / 365
        ComputeCase{"HealthcareDebtorLeapYearOver365",
                    4,
                    {},
                    1000,
                    {2024, 1, 1},
                    {2024, 12, 31},
                    false,
                    137.8767,
                    {{{2024, 1, 1}, {2024, 12, 31}, 0.1375, 137.8767}}},
        ComputeCase{"HealthcareDebtorLeapYearOver366",
                    4,
                    {},
                    1000,
                    {2024, 1, 1},
                    {2024, 12, 31},
                    true,
                    137.5,
                    {{{2024, 1, 1}, {2024, 12, 31}, 0.1375, 137.5}}},
        // 1000 × 0.1575 × 366 / 365
        ComputeCase{"OtherDebtor",
                    5,
                    {},
                    1000,
                    {2024, 1, 1},
                    {2024, 12, 31},
                    false,
                    157.9315,
                    {{{2024, 1, 1}, {2024, 12, 31}, 0.1575, 157.9315}}},
        // 1000 × 0.1 × (31 / 365 + 31 / 366): one line, two yearly segments
        ComputeCase{"AcrossTheYearEnd",
                    0,
                    {{2016, 1, 1, 0.1, 1}},
                    1000,
                    {2023, 12, 1},
                    {2024, 1, 31},
                    true,
                    16.9631,
                    {{{2023, 12, 1}, {2024, 1, 31}, 0.1, 16.9631}}},
        // 17 days at 9.5 %, 15 days at 11.5 %, over 365 each
        ComputeCase{"AcrossARateChange",
                    0,
                    kTwoPeriods,
                    1000,
                    {2019, 12, 15},
                    {2020, 1, 15},
                    false,
                    1000 * 0.095 * 17 / 365 + 1000 * 0.115 * 15 / 365,
                    {{{2019, 12, 15}, {2019, 12, 31}, 0.095, 1000 * 0.095 * 17 / 365},
                     {{2020, 1, 1}, {2020, 1, 15}, 0.115, 1000 * 0.115 * 15 / 365}}},
        ComputeCase{"BeforeTheFirstPeriod",
                    0,
                    kTwoPeriods,
                    1000,
                    {2015, 1, 1},
                    {2015, 12, 31},
                    false,
                    0,
                    {}},
        ComputeCase{"StartsBeforeTheFirstPeriod",
                    0,
                    kTwoPeriods,
                    1000,
                    {2015, 12, 30},
                    {2016, 1, 2},
                    false,
                    1000 * 0.095 * 2 / 365,
                    {{{2016, 1, 1}, {2016, 1, 2}, 0.095, 1000 * 0.095 * 2 / 365}}},
        // 100 × 0.0032 × 10, per day whatever the years
        ComputeCase{"PerDayOverTenDays",
                    0,
                    {{1989, 10, 1, 0.0032, 0}},
                    100,
                    {2023, 12, 27},
                    {2024, 1, 5},
                    true,
                    3.2,
                    {{{2023, 12, 27}, {2024, 1, 5}, 0.0032, 3.2}}},
        ComputeCase{"OneDay",
                    0,
                    kTwoPeriods,
                    365,
                    {2021, 6, 1},
                    {2021, 6, 1},
                    false,
                    0.115,
                    {{{2021, 6, 1}, {2021, 6, 1}, 0.115, 0.115}}},
        ComputeCase{"EmptyTable", 0, {}, 1000, {2021, 6, 1}, {2021, 6, 30}, false, 0, {}},
        // Two periods from one day: one of them applies, never both (which one is not fixed:
        // both rates are the same here).
        ComputeCase{"TwoPeriodsFromOneDay",
                    0,
                    {{2016, 1, 1, 0.095, 1}, {2020, 1, 1, 0.073, 1}, {2020, 1, 1, 0.073, 1}},
                    365,
                    {2020, 1, 1},
                    {2020, 1, 2},
                    false,
                    2 * 0.073,
                    {{{2020, 1, 1}, {2020, 1, 2}, 0.073, 2 * 0.073}}},
        // Per day in 1997 (1000 × 0.0014 × 31), per year from 1998 (1000 × 0.54 × 31 / 365)
        ComputeCase{"TaxArrearsPerDayThenPerYear",
                    1,
                    {},
                    1000,
                    {1997, 12, 1},
                    {1998, 1, 31},
                    false,
                    89.2630,
                    {{{1997, 12, 1}, {1997, 12, 31}, 0.0014, 43.4},
                     {{1998, 1, 1}, {1998, 1, 31}, 0.54, 45.8630}}},
        ComputeCase{"TaxArrearsLeapYearOver365",
                    1,
                    {},
                    1000,
                    {2024, 1, 1},
                    {2024, 12, 31},
                    false,
                    145.3973,
                    {{{2024, 1, 1}, {2024, 12, 31}, 0.145, 145.3973}}},
        // Statutory interest for delay through 2025 (seven rate changes), 10000 over 365
        ComputeCase{"StatutoryDelay2025",
                    3,
                    {},
                    10000,
                    {2025, 1, 1},
                    {2025, 12, 31},
                    false,
                    1060.2740,
                    {{{2025, 1, 1}, {2025, 5, 7}, 0.1125, 391.4384},
                     {{2025, 5, 8}, {2025, 7, 2}, 0.1075, 164.9315},
                     {{2025, 7, 3}, {2025, 9, 3}, 0.105, 181.2329},
                     {{2025, 9, 4}, {2025, 10, 8}, 0.1025, 98.2877},
                     {{2025, 10, 9}, {2025, 11, 5}, 0.1, 76.7123},
                     {{2025, 11, 6}, {2025, 12, 3}, 0.0975, 74.7945},
                     {{2025, 12, 4}, {2025, 12, 31}, 0.095, 72.8767}}},
        ComputeCase{"StatutoryCapital2025TwoPointsLower",
                    2,
                    {},
                    10000,
                    {2025, 1, 1},
                    {2025, 12, 31},
                    false,
                    860.2740,
                    {{{2025, 1, 1}, {2025, 5, 7}, 0.0925, 321.8493},
                     {{2025, 5, 8}, {2025, 7, 2}, 0.0875, 134.2466},
                     {{2025, 7, 3}, {2025, 9, 3}, 0.085, 146.7123},
                     {{2025, 9, 4}, {2025, 10, 8}, 0.0825, 79.1096},
                     {{2025, 10, 9}, {2025, 11, 5}, 0.08, 61.3699},
                     {{2025, 11, 6}, {2025, 12, 3}, 0.0775, 59.4521},
                     {{2025, 12, 4}, {2025, 12, 31}, 0.075, 57.5342}}}),
    [](const auto& c) { return std::string(c.param.Name); });

// The request ends on the last day before the two tables part, and covers twenty years so that a
// differing period in either would show in the sum. It also computes without Lines, which are
// optional.
TEST(InterestComputeTest, BeforeTwoThousandSixteenBothStatutoryTablesAgree)
{
    RestoreDefaultRatesTable(2);
    RestoreDefaultRatesTable(3);
    Currency interest[2] = {};
    // Kind 2 goes to slot 0 and kind 3 to slot 1.
    for (int kind : {2, 3}) {
        CInterestCalculation calculation;
        calculation.FirstDay = CCalcDate(1995, 3, 1);
        calculation.LastDay = CCalcDate(2015, 12, 31);
        calculation.Capital = 1000;
        calculation.RatesTable = GetRatesTable(std::uint8_t(kind));
        calculation.Compute();
        interest[kind - 2] = calculation.Interest.ToAmount(4);
    }
    // Without this, two tables that both gave nothing would pass as agreeing.
    EXPECT_GT(interest[0], Currency());
    EXPECT_EQ(interest[0], interest[1]);
}

// The interest of every piece summed exactly and rounded once: the half grosz a double of the
// capital or the rate would lose goes up.
TEST(InterestComputeTest, HalvesOfAGroszGoUpOnTheSum)
{
    struct Case
    {
        double Capital;
        double Rate;
        std::uint8_t Base;
        CCalcDate First, Last;
        double Interest;
    };
    // The capitals are chosen so that the division comes out even and the exact result ends on
    // half a grosz: 16790 / 365 is 46, times 0.0925 is 4.255, so 4.26; 1095 / 365 is 3, times
    // 0.105 is 0.315, so 0.32. In binary floating point such a product can land just under the
    // half and round down.
    const Case cases[] = {
        {16790, 0.0925, CInterestRate::PerYear, {2026, 6, 1}, {2026, 6, 1}, 4.26}, // 4,255
        {1095, 0.105, CInterestRate::PerYear, {2026, 6, 1}, {2026, 6, 1}, 0.32},   // 0,315
        {0.73, 0.25, CInterestRate::PerYear, {2026, 6, 1}, {2026, 6, 10}, 0.01},   // 0,005
        {1.5, 0.01, CInterestRate::PerDay, {2026, 6, 1}, {2026, 6, 1}, 0.02},      // 0,015
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Capital << " at " << c.Rate);
        CInterestRatesArray table(7);
        table.AddRate(CCalcDate(2020, 1, 1), c.Rate, c.Base);
        CInterestCalculation calculation;
        calculation.FirstDay = c.First;
        calculation.LastDay = c.Last;
        calculation.Capital = c.Capital;
        calculation.RatesTable = &table;
        calculation.Compute();
        // Rounding takes place here, when the amount is asked for with two decimals; the other
        // tests ask the same kind of result for four.
        EXPECT_EQ(calculation.Interest.ToAmount(2), FloatToCurr(c.Interest));
    }
}

// An interest past an amount's reach is refused where it is shown or printed, as the window
// refuses it, never shown as 0,00.
TEST(InterestScriptTest, InterestPastTheReachRefused)
{
    SetUpCalcTests();
    CInterestRatesArray table(7);
    table.AddRate(CCalcDate(2000, 1, 1), 9.99, CInterestRate::PerDay);
    CInterestCalculation calculation;
    calculation.FirstDay = CCalcDate(2000, 1, 1);
    calculation.LastDay = CCalcDate(2020, 12, 31);
    calculation.Capital = 9e14;
    calculation.RatesTable = &table;
    calculation.Compute();
    // Both precisions are tried, so that the refusal does not depend on the number of decimals
    // shown.
    for (int decimals : {2, 4}) {
        SCOPED_TRACE(decimals);
        try {
            const QString text = InterestText(calculation.Interest, decimals);
            ADD_FAILURE() << text.toStdString();
        } catch (const ERangeError& e) {
            EXPECT_EQ(e.Message(), ExactInterest::OutOfRangeMessage());
        }
    }
    TInterestScript script;
    script.Calculation = &calculation;
    TScriptLines markup;
    // The printout goes through the same refusal, so a caller of Make must expect ERangeError and
    // not use the markup it was filling.
    EXPECT_THROW(script.Make(markup), ERangeError);
    // The same object is used again with small figures: Compute replaces the earlier result, and 1
    // at 999 % for one day is 9,99.
    calculation.Capital = 1;
    calculation.LastDay = CCalcDate(2000, 1, 1);
    calculation.Compute();
    EXPECT_EQ(InterestText(calculation.Interest, 2), u"9,99"_s);
}

// The printout of a computation, rendered and read back.
TEST(InterestScriptTest, PrintsTheComputation)
{
    SetUpCalcTests();
    CInterestRatesArray table(7);
    for (const Expected& p : kTwoPeriods)
        table.AddRate(CCalcDate(p.Year, p.Month, p.Day), p.Rate, std::uint8_t(p.Base));
    CInterestAmountsArray lines;
    CInterestCalculation calculation;
    calculation.FirstDay = CCalcDate(2019, 12, 15);
    calculation.LastDay = CCalcDate(2020, 1, 15);
    calculation.Capital = 12345.6;
    calculation.RatesTable = &table;
    calculation.Lines = &lines;
    calculation.Compute();
    for (bool basePeriod : {false, true}) {
        SCOPED_TRACE(basePeriod);
        TInterestScript script;
        script.Calculation = &calculation;
        script.ShowBasePeriod = basePeriod;
        // The title holds characters that are special in markup. It must be escaped on the way in,
        // or the markup would not parse, and must read back from the PDF as it was typed.
        script.SetTitle(u"Odsetki <umowne> & inne"_s);
        TScriptLines markup;
        script.Make(markup);
        EXPECT_EQ(XmllintErrors(markup), QString());
        QString text = RenderToPdfText(markup, u"interest.pdf"_s);
        // Number formatting may part the thousands with a no-break space or a narrow one; both
        // become plain spaces so that "12 345,60" can be looked for.
        text.replace(QChar(0xA0), u' ').replace(QChar(0x202F), u' ');
        // The last entry depends on the flag: with the base period shown, the rate is followed by
        // "/ r". The other texts must appear in both passes.
        for (const QString& expected :
             {u"Odsetki <umowne> & inne"_s, u"Kwota zobowiązania: 12 345,60"_s,
              u"Pierwszy dzień naliczania odsetek: 15.12.2019"_s,
              u"Ostatni dzień naliczania odsetek: 15.01.2020"_s, u"Obliczone odsetki: 112,97"_s,
              u"Stawka %"_s, u"31.12.2019"_s, u"54,6251"_s, u"58,3456"_s,
              basePeriod ? u"9,5000 / r"_s : u"9,5000"_s})
            EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << "\n"
                                                 << text.toStdString();
    }
    // Without lines there is no table.
    calculation.Lines = nullptr;
    TInterestScript script;
    script.Calculation = &calculation;
    TScriptLines markup;
    script.Make(markup);
    // The markup is searched directly, since a missing table could not be told from the rendered
    // text.
    EXPECT_FALSE(markup.join().contains("<table"));
}

// The tables' files at start and at close.
class RateTableFilesTest : public testing::Test
{
protected:
    // The five tables outlive a single test. Clearing them means that a count found later comes
    // from the loading under test and not from what an earlier test left.
    RateTableFilesTest()
    {
        for (std::uint8_t kind = 1; kind <= 5; ++kind)
            GetRatesTable(kind)->Clear();
    }
    ScopedXdgHome FHome;
    ScriptedUi FUi;
};

// A start without files is told once for each kind, in the order asked for, and leaves working
// defaults in place.
TEST_F(RateTableFilesTest, MissingFilesWarnAndBringTheDefaults)
{
    // One answer is queued for each of the two warnings before the call that shows them.
    FUi.AnswerMessage(kIdOk);
    FUi.AnswerMessage(kIdOk);
    LoadProgramRateTables(FUi, {4, 5});
    ASSERT_EQ(FUi.Questions().size(), 2u);
    const QString folder =
        QDir::toNativeSeparators(FHome.DataHome()) + u"/Varsona Ledgerline/calculators/"_s;
    EXPECT_EQ(FUi.Questions()[0].Text,
              u"Nie odnaleziono pliku zawierającego tabelę stawek odsetek dla publicznych "
              u"podmiotów leczniczych ("_s +
                  folder + u"comhcratestable.txt), przywrócona zostanie tabela domyślna."_s);
    EXPECT_TRUE(FUi.Questions()[1].Text.startsWith(
        u"Nie odnaleziono pliku zawierającego tabelę stawek odsetek dla podmiotów "
        u"nieleczniczych ("_s));
    // The defaults of kinds 4 and 5 have 8 and 9 periods, so the counts also show that the two
    // were not swapped.
    EXPECT_EQ(GetRatesTable(4)->Count(), 8);
    EXPECT_EQ(GetRatesTable(5)->Count(), 9);

    // Closing writes both; the next start reads them without a word.
    GetRatesTable(5)->AddRate(CCalcDate(2026, 7, 1), 0.135, CInterestRate::PerYear);
    // Kind 4 is written although nobody changed it: there was no file of the user's to protect. An
    // unchanged default is held back only where it stands in for a file that did not read.
    EXPECT_TRUE(SaveProgramRateTables(FUi, {4, 5}));
    EXPECT_TRUE(QFile::exists(RateTablePath(4)));
    // Emptied first, so the 10 periods found below, 9 of the default and the one added, can only
    // come from the file.
    GetRatesTable(5)->Clear();
    LoadProgramRateTables(FUi, {4, 5});
    EXPECT_EQ(FUi.Questions().size(), 2u);
    EXPECT_EQ(GetRatesTable(5)->Count(), 10);
}

// Walks through both closes after a failed reading: with the default untouched the user's file
// stays, and with the default changed it is replaced, which the copy kept beside it allows.
TEST_F(RateTableFilesTest, AFileThatDoesNotReadIsKeptAside)
{
    // Opening a file for writing does not create its folder, so the folder is made first.
    QDir().mkpath(RateTablesFolder());
    const QByteArray broken = Utf16File({"01011998 5400000 /y"}); // seven digits in kind 1
    QFile file(RateTablePath(1));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(broken);
    file.close();
    FUi.AnswerMessage(kIdOk);
    LoadProgramRateTables(FUi, {1});
    ASSERT_EQ(FUi.Questions().size(), 1u);
    const QString path = QDir::toNativeSeparators(RateTablePath(1));
    // The whole message is pinned because it is all the user learns: which file, which line and
    // text, why it failed, and where the old contents stay.
    EXPECT_EQ(FUi.Questions()[0].Text,
              u"Nie można wczytać pliku zawierającego tabelę stawek odsetek ("_s + path +
                  u"), przywrócona zostanie tabela domyślna. Wiersz 1 („01011998 5400000 /y”) ma "
                  u"stawkę „5400000”, która nie jest liczbą 6 cyfr (milionowych części). "
                  u"Dotychczasowa zawartość pliku „"_s +
                  path + u"” pozostaje w całości w pliku „"_s + path + u".bad”."_s);
    EXPECT_EQ(GetRatesTable(1)->Count(), 106);
    QFile kept(RateTablePath(1) + u".bad"_s);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    // The copy is compared byte for byte with the file, since it is the user's only way back once
    // the table is written over.
    EXPECT_EQ(kept.readAll(), broken);
    // The default unchanged: the close leaves the user's file as it is.
    EXPECT_TRUE(SaveProgramRateTables(FUi, {1}));
    {
        // The inner scope closes this handle before the next save replaces the file.
        QFile left(RateTablePath(1));
        ASSERT_TRUE(left.open(QIODevice::ReadOnly));
        EXPECT_EQ(left.readAll(), broken);
    }
    // Changed and kept aside: the close writes the table in force.
    GetRatesTable(1)->AddRate(CCalcDate(2027, 1, 1), 0.12, CInterestRate::PerYear);
    EXPECT_TRUE(SaveProgramRateTables(FUi, {1}));
    QFile written(RateTablePath(1));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), GetRatesTable(1)->ToBytes());
    // Still only the warning from the start: neither the close that kept the file nor the one that
    // wrote it asks anything.
    EXPECT_EQ(FUi.Questions().size(), 1u);
}

// A rate typed by hand that is no rate of the field's digits is told at the start, naming the file,
// the line and the text; the default serves and the file stays as the user left it, never
// written back from a figure misread out of it.
TEST_F(RateTableFilesTest, ARateThatIsNoRateIsToldAndTheFileKept)
{
    QDir().mkpath(RateTablesFolder());
    const QString path = RateTablePath(1);
    // A letter, a blank, a sign, one digit too many and one too few: each could be misread as some
    // number by a lenient parser.
    for (const char* rate : {"12a450", "12 450", "-23450", "5400000", "12345"}) {
        SCOPED_TRACE(rate);
        const std::string line = std::string("01072020 ") + rate + " /y";
        const QByteArray own = Utf16File({"01011998 540000 /y", line, "01012024 080000 /y"});
        {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(own);
        }
        ForgetUnreadFile(path);
        // The copy left by the previous round goes, so that the one read below can only have been
        // made in this round.
        QFile::remove(path + u".bad"_s);
        FUi.AnswerMessage(kIdOk);
        // Questions add up over the rounds, so each round counts from where it began.
        const std::size_t asked = FUi.Questions().size();
        LoadProgramRateTables(FUi, {1});
        ASSERT_EQ(FUi.Questions().size(), asked + 1);
        const QString shown = QDir::toNativeSeparators(path);
        EXPECT_EQ(FUi.Questions().back().Text,
                  u"Nie można wczytać pliku zawierającego tabelę stawek odsetek ("_s + shown +
                      u"), przywrócona zostanie tabela domyślna. Wiersz 2 („"_s +
                      QString::fromStdString(line) + u"”) ma stawkę „"_s +
                      QString::fromLatin1(rate) +
                      u"”, która nie jest liczbą 6 cyfr (milionowych części). Dotychczasowa "
                      u"zawartość pliku „"_s +
                      shown + u"” pozostaje w całości w pliku „"_s + shown + u".bad”."_s);
        // All 106 periods of the default, and not the one period that was read before the bad
        // line.
        EXPECT_EQ(GetRatesTable(1)->Count(), 106);
        EXPECT_TRUE(SaveProgramRateTables(FUi, {1}));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // The close has run by now, so this shows that the unchanged default was not saved over
        // the user's line.
        EXPECT_EQ(file.readAll(), own);
        QFile kept(path + u".bad"_s);
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), own);
    }
    // Mended, the file reads again without a word.
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(Utf16File({"01011998 540000 /y", "01072020 124500 /y"}));
    }
    const std::size_t asked = FUi.Questions().size();
    LoadProgramRateTables(FUi, {1});
    EXPECT_EQ(FUi.Questions().size(), asked);
    // The file's two periods stand in place of the default's 106: the failed rounds before do not
    // keep a mended file from being used.
    ExpectTable(*GetRatesTable(1), {{1998, 1, 1, 0.54, 1}, {2020, 7, 1, 0.1245, 1}});
}

// The user's three periods read once over a passing disk fault (at the start and midway): the
// file is kept aside and the defaults serve the session. Closed unchanged, the file stays the
// user's, and the next start computes with the user's periods again; changed, the close writes
// the table in force.
TEST_F(RateTableFilesTest, APassingReadFaultNeverPutsTheDefaultsInPlaceOfTheUsersTable)
{
    QDir().mkpath(RateTablesFolder());
    const QByteArray own =
        Utf16File({"01011998 540000 /y", "01012015 080000 /y", "01102026 145000 /y"});
    // FailingFrom is the byte at which reading begins to fail, and Changed tells whether the user
    // edits the default before closing.
    struct PassingCase
    {
        qsizetype FailingFrom;
        bool Changed;
    };
    // The file is 118 bytes long: the mark, three lines of 18 characters and two line ends. Its
    // half, byte 59, lies inside the second line, so a reader that ignored the error would see one
    // whole period and take the file for a short table.
    for (const PassingCase c : {PassingCase{0, false}, PassingCase{own.size() / 2, true}}) {
        SCOPED_TRACE(c.FailingFrom);
        {
            QFile file(RateTablePath(1));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(own);
        }
        QFile::remove(RateTablePath(1) + u".bad"_s);
        FUi.AnswerMessage(kIdOk);
        {
            // The fault is described as "<first failing byte>:<path>" and is set only for the
            // load. canonicalFilePath gives an empty path for a file that does not exist, so the
            // file has to be written before this.
            const ScopedEnv fault(
                kPassingReadFaultVariable,
                QByteArray::number(c.FailingFrom) + ':' +
                    QFile::encodeName(QFileInfo(RateTablePath(1)).canonicalFilePath()));
            LoadProgramRateTables(FUi, {1});
        }
        EXPECT_TRUE(FUi.Questions().back().Text.contains(u".bad”"_s))
            << FUi.Questions().back().Text.toStdString();
        EXPECT_EQ(GetRatesTable(1)->Count(), 106);
        {
            QFile kept(RateTablePath(1) + u".bad"_s);
            ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
            // The copy holds the whole file even when the table's own reading broke off halfway,
            // so it is not made from the part that was read.
            EXPECT_EQ(kept.readAll(), own);
        }
        if (c.Changed)
            GetRatesTable(1)->AddRate(CCalcDate(2027, 1, 1), 0.12, CInterestRate::PerYear);
        // Taken before the close, because the table is cleared before the next load and the file
        // must be compared with what was in force.
        const QByteArray inForce = GetRatesTable(1)->ToBytes();
        const std::size_t asked = FUi.Questions().size();
        EXPECT_TRUE(SaveProgramRateTables(FUi, {1}));
        {
            QFile file(RateTablePath(1));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_EQ(file.readAll(), c.Changed ? inForce : own);
        }
        // The next start reads without a word what the close left.
        GetRatesTable(1)->Clear();
        LoadProgramRateTables(FUi, {1});
        EXPECT_EQ(FUi.Questions().size(), asked);
        // Changed: the 106 default periods and the one added, read from the saved file. Unchanged:
        // the user's own 3.
        EXPECT_EQ(GetRatesTable(1)->Count(), c.Changed ? 107 : 3);
    }
}

// The user's own three periods on a disk whose sector fails: the read and the copy fail
// together, so the defaults serve this session and the file is never written over, also once it
// reads again; a file whose read fails midway is not taken for a shorter table either.
TEST_F(RateTableFilesTest, AFileThatCannotBeReadOrCopiedIsNeverWrittenOver)
{
    QDir().mkpath(RateTablesFolder());
    const QByteArray own =
        Utf16File({"01011998 540000 /y", "01012015 080000 /y", "01102026 145000 /y"});
    // Again from the first byte and from inside the second line; here the fault lasts through the
    // load, so the attempt to copy the file fails as well.
    for (const qsizetype failingFrom : {qsizetype(0), own.size() / 2}) {
        SCOPED_TRACE(failingFrom);
        {
            QFile file(RateTablePath(1));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(own);
        }
        FUi.AnswerMessage(kIdOk);
        {
            const ScopedEnv fault(
                kReadFaultVariable,
                QByteArray::number(failingFrom) + ':' +
                    QFile::encodeName(QFileInfo(RateTablePath(1)).canonicalFilePath()));
            LoadProgramRateTables(FUi, {1});
        }
        const QString warning = FUi.Questions().back().Text;
        EXPECT_TRUE(
            warning.startsWith(u"Nie można wczytać pliku zawierającego tabelę stawek odsetek ("_s +
                               QDir::toNativeSeparators(RateTablePath(1)) +
                               u"), przywrócona zostanie tabela domyślna. "_s))
            << warning.toStdString();
        EXPECT_TRUE(warning.contains(u"pozostaje na swoim miejscu nietknięty"_s))
            << warning.toStdString();
        EXPECT_EQ(GetRatesTable(1)->Count(), 106);
        // No copy could be made, and no partial one is left that might be mistaken for the whole
        // file.
        EXPECT_FALSE(QFile::exists(RateTablePath(1) + u".bad"_s));

        // The default as loaded: the close leaves the file without a question.
        const std::size_t asked = FUi.Questions().size();
        EXPECT_TRUE(SaveProgramRateTables(FUi, {1}));
        EXPECT_EQ(FUi.Questions().size(), asked);
        // Changed in this session: the close says it cannot keep the change.
        GetRatesTable(1)->AddRate(CCalcDate(2027, 1, 1), 0.12, CInterestRate::PerYear);
        FUi.AnswerMessage(kIdYes);
        // The fault is over by now and the file could be written; what holds the save back is that
        // no copy of the old contents exists. The close asks, as for any table that cannot be
        // written, and Yes makes it return true with the change lost.
        EXPECT_TRUE(SaveProgramRateTables(FUi, {1}));
        ASSERT_EQ(FUi.Questions().size(), asked + 1);
        EXPECT_TRUE(FUi.Questions().back().Text.startsWith(
            u"Nie można zapisać pliku zawierającego tabelę stawek odsetek ("_s));

        QFile file(RateTablePath(1));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // The user's bytes are intact after both closes, the one that kept silent and the one that
        // asked.
        EXPECT_EQ(file.readAll(), own);
    }
    // Readable again: the next start reads the user's periods.
    LoadProgramRateTables(FUi, {1});
    // Once the file reads again its 3 periods return, replacing the default that was edited in the
    // last round.
    EXPECT_EQ(GetRatesTable(1)->Count(), 3);
}

// The failure is at the first of two tables, so the presence of the second file tells whether the
// close went on after the answer.
TEST_F(RateTableFilesTest, AFailedWriteAsksWhetherToGoOn)
{
    RestoreDefaultRatesTable(2);
    RestoreDefaultRatesTable(3);
    // A folder where the file should be: it cannot be replaced.
    QDir().mkpath(RateTablePath(2));
    FUi.AnswerMessage(kIdNo);
    EXPECT_FALSE(SaveProgramRateTables(FUi, {2, 3}));
    ASSERT_EQ(FUi.Questions().size(), 1u);
    // The message names the table by its kind, so the user knows which changes are at stake.
    EXPECT_TRUE(FUi.Questions()[0].Text.startsWith(
        u"Nie można zapisać pliku zawierającego tabelę stawek odsetek kapitałowych ("_s));
    EXPECT_TRUE(FUi.Questions()[0].Text.endsWith(
        u"ccratestable.txt). Jeśli zmieniono ją podczas pracy z programem, zmiany nie zostaną "
        u"zapamiętane. Czy mimo to kontynuować zamykanie programu?"_s));
    // Going on loses the changes: "Nie" is the default.
    EXPECT_EQ(FUi.Questions()[0].Flags,
              MessageFlags::kYesNo | MessageFlags::kIconQuestion | MessageFlags::kDefaultButton2);
    EXPECT_FALSE(QFile::exists(RateTablePath(3))); // No stops before the next table

    FUi.AnswerMessage(kIdYes);
    // The second close meets the same obstacle at kind 2 and asks again; with Yes it goes on to
    // write kind 3 and returns true, though one table was not saved.
    EXPECT_TRUE(SaveProgramRateTables(FUi, {2, 3}));
    EXPECT_TRUE(QFile::exists(RateTablePath(3)));
}

TEST_F(RateTableFilesTest, WithoutADataFolderTheDefaultsServeAndTheCloseAsks)
{
    // A file where the data folder should be: it cannot be made.
    TempDir dir;
    // Replaces the folder set up by the fixture for the rest of this test with the path of a plain
    // file, below which no folder can be made.
    const ScopedEnv home("XDG_DATA_HOME", QFile::encodeName(dir.Write(u"file"_s, "x")));
    FUi.AnswerMessage(kIdOk);
    LoadProgramRateTables(FUi, {2});
    ASSERT_EQ(FUi.Questions().size(), 1u);
    // A folder that cannot exist is told like a missing file, since there is nothing of the user's
    // to keep aside.
    EXPECT_TRUE(FUi.Questions()[0].Text.startsWith(
        u"Nie odnaleziono pliku zawierającego tabelę stawek odsetek kapitałowych ("_s));
    EXPECT_EQ(GetRatesTable(2)->Count(), 53);
    FUi.AnswerMessage(kIdYes);
    // The default is written at close even when unchanged, as no unread file stands behind it; the
    // attempt fails, so the close asks and Yes lets it finish.
    EXPECT_TRUE(SaveProgramRateTables(FUi, {2}));
    ASSERT_EQ(FUi.Questions().size(), 2u);
    // With no data folder there is no full path to show, so the brackets hold the file's name
    // alone.
    EXPECT_TRUE(FUi.Questions()[1].Text.contains(u"(ccratestable.txt)"_s))
        << FUi.Questions()[1].Text.toStdString();
}

} // namespace
