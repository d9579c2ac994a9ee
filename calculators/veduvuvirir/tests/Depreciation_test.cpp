#include "Depreciation.h"

#include "AppCommonsBase.h"
#include "CLV300VAR26_DE.h"
#include "CalcTesting.h"
#include "DepreciationScript.h"
#include "Exception.h"
#include "GoOnlineFrm.h"
#include "Golden.h"
#include "PrintResultsFrm.h"
#include "WindowsTestSupport.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

using namespace Qt::StringLiterals;

LG_PROGRAM_VERSION_RESOURCE(u"3.0.0.26012", u"Kalkulator amortyzacji", u"3.0",
                            u"Copyright \u00A9 2026 Varsona")

namespace {

struct Row
{
    int Year;
    double Yearly;
    double Monthly;
    int Months;
    double Remaining;
};

struct ScheduleCase
{
    const char* Name;
    int Method;
    double Value;
    double Percent;
    double Multiplier;
    int StartMonth;
    std::vector<Row> Rows;
};

class DepreciationTest : public testing::TestWithParam<ScheduleCase>
{
};

TEST_P(DepreciationTest, DrawsUpTheSchedule)
{
    const ScheduleCase& c = GetParam();
    Vartaxcalc::CDeprecTable schedule;
    CDeprecInput input;
    input.Method = std::uint8_t(c.Method);
    input.InitialValue = c.Value;
    input.Rate = c.Percent / 100;
    input.Multiplier = c.Multiplier;
    input.StartMonth = c.StartMonth;
    input.StartYear = 2024;
    input.Schedule = &schedule;
    CalculateDepreciation(input);
    ASSERT_EQ(schedule.Count(), int(c.Rows.size()));
    for (int i = 0; i < schedule.Count(); ++i) {
        SCOPED_TRACE(i);
        const Vartaxcalc::CAnnualDeprec& got = *schedule.Item(i);
        const Row& want = c.Rows[std::size_t(i)];
        EXPECT_EQ(got.Year, want.Year);
        EXPECT_EQ(got.Yearly, FloatToCurr(want.Yearly));
        EXPECT_EQ(got.Monthly, FloatToCurr(want.Monthly));
        EXPECT_EQ(got.Months, want.Months);
        EXPECT_EQ(got.Remaining, FloatToCurr(want.Remaining));
        // What is left is what was left less the write-off shown.
        const Currency before = i == 0 ? FloatToCurr(c.Value) : schedule.Item(i - 1)->Remaining;
        EXPECT_EQ(got.Remaining, before - got.Yearly);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Schedules, DepreciationTest,
    testing::Values(
        ScheduleCase{"StraightLineFromApril",
                     0,
                     10000,
                     20,
                     1,
                     4,
                     {{2024, 1500, 166.67, 9, 8500},
                      {2025, 2000, 166.67, 12, 6500},
                      {2026, 2000, 166.67, 12, 4500},
                      {2027, 2000, 166.67, 12, 2500},
                      {2028, 2000, 166.67, 12, 500},
                      {2029, 500, 166.67, 3, 0}}},
        // Declining-balance until its amount (3 600 × 40 % = 1 440) would fall below the
        // straight-line 2 000: from 2026 straight-line (PIT act art. 22k(1)).
        ScheduleCase{"DecliningFromJanuary",
                     1,
                     10000,
                     20,
                     2,
                     1,
                     {{2024, 4000, 333.33, 12, 6000},
                      {2025, 2400, 200, 12, 3600},
                      {2026, 2000, 166.67, 12, 1600},
                      {2027, 1600, 166.67, 10, 0}}},
        ScheduleCase{"DecliningFromJuly",
                     1,
                     10000,
                     20,
                     2,
                     7,
                     {{2024, 2000, 333.33, 6, 8000},
                      {2025, 3200, 266.67, 12, 4800},
                      {2026, 2000, 166.67, 12, 2800},
                      {2027, 2000, 166.67, 12, 800},
                      {2028, 800, 166.67, 5, 0}}},
        ScheduleCase{"FromDecember",
                     0,
                     12000,
                     20,
                     1,
                     12,
                     {{2024, 200, 200, 1, 11800},
                      {2025, 2400, 200, 12, 9400},
                      {2026, 2400, 200, 12, 7000},
                      {2027, 2400, 200, 12, 4600},
                      {2028, 2400, 200, 12, 2200},
                      {2029, 2200, 200, 11, 0}}},
        ScheduleCase{"WholeValueInAYear", 0, 1000, 60, 2, 1, {{2024, 1200, 100, 12, -200}}},
        // Ceil(250 / 83.33) is 4
        ScheduleCase{"HundredPercentFromApril",
                     0,
                     1000,
                     100,
                     1,
                     4,
                     {{2024, 750, 83.33, 9, 250}, {2025, 250, 83.33, 4, 0}}},
        // Five twelfths of 5 411,70 are 2 254,875: the year writes off 2 254,88 and leaves
        // 36 400,12; the monthly 450,975 is 450,98.
        ScheduleCase{"HalfGroszFromAugust",
                     0,
                     38655,
                     14,
                     1,
                     8,
                     {{2024, 2254.88, 450.98, 5, 36400.12},
                      {2025, 5411.70, 450.98, 12, 30988.42},
                      {2026, 5411.70, 450.98, 12, 25576.72},
                      {2027, 5411.70, 450.98, 12, 20165.02},
                      {2028, 5411.70, 450.98, 12, 14753.32},
                      {2029, 5411.70, 450.98, 12, 9341.62},
                      {2030, 5411.70, 450.98, 12, 3929.92},
                      {2031, 3929.92, 450.98, 9, 0}}},
        // Declining-balance at 17,5 % × 2 of 1 234,50: 432,075 rounds to 432,08, and the
        // next year's 35 % of 802,42 (280,847) to 280,85.
        ScheduleCase{"HalfGroszDeclining",
                     1,
                     1234.50,
                     17.5,
                     2,
                     1,
                     {{2024, 432.08, 36.01, 12, 802.42},
                      {2025, 280.85, 23.40, 12, 521.57},
                      {2026, 216.04, 18.00, 12, 305.53},
                      {2027, 216.04, 18.00, 12, 89.49},
                      {2028, 89.49, 18.00, 5, 0}}},
        // A yearly amount of 0.00 would repeat forever: the year writes off the rest.
        ScheduleCase{"AmountRoundsToNothing", 0, 0.01, 10, 1, 1, {{2024, 0.01, 0.01, 1, 0}}},
        ScheduleCase{"OneMonthLeft", 0, 1000, 10, 1, 1,
                     [] {
                         std::vector<Row> rows;
                         for (int i = 0; i < 10; ++i)
                             rows.push_back({2024 + i, 100, 8.33, 12, 900.0 - 100 * i});
                         return rows;
                     }()},
        // 99.97 at 8.33 a month would need 13 months: a year has at most twelve.
        ScheduleCase{"NoThirteenthMonth", 0, 1000.06, 10, 1, 1,
                     [] {
                         std::vector<Row> rows;
                         for (int i = 0; i < 9; ++i)
                             rows.push_back({2024 + i, 100.01, 8.33, 12, 900.05 - 100.01 * i});
                         rows.push_back({2033, 99.97, 8.33, 12, 0});
                         return rows;
                     }()}),
    [](const auto& schedule) { return std::string(schedule.param.Name); });

// A write-off past an amount's reach is refused, never the whole value in one month.
TEST(DepreciationPastTheReach, IsRefused)
{
    struct Case
    {
        const char* Name;
        int Method;
        double Value, Rate, Multiplier;
        int Rows; // 0: refused
    };
    const Case cases[] = {
        {"the most value at 100 %", 0, 99'999'999'999.99, 1, 1, 1},
        {"the most value at 100 % times 9 223", 0, 99'999'999'999.99, 1, 9223, 1},
        {"the most value at 100 % times 10 000", 0, 99'999'999'999.99, 1, 10'000, 0},
        {"declining-balance at 50 % times 100 000", 1, 99'999'999'999.99, 0.5, 100'000, 0},
        {"a value of 1e300", 0, 1e300, 0.1, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Vartaxcalc::CDeprecTable schedule;
        CDeprecInput input;
        input.Method = std::uint8_t(c.Method);
        input.InitialValue = c.Value;
        input.Rate = c.Rate;
        input.Multiplier = c.Multiplier;
        input.StartYear = 2026;
        input.Schedule = &schedule;
        try {
            CalculateDepreciation(input);
            EXPECT_NE(c.Rows, 0) << "not refused: " << schedule.Count() << " rows";
            EXPECT_EQ(schedule.Count(), c.Rows);
        } catch (const ERangeError& e) {
            EXPECT_EQ(c.Rows, 0) << e.what();
            EXPECT_EQ(e.Message(), Currency::OutOfRangeMessage());
        }
    }
}

class DepreciationWindowTest : public CalcTestGround, public testing::Test
{
protected:
    template <typename T> T* Get(const char16_t* name)
    {
        return FWindow.findChild<T*>(QString::fromUtf16(name));
    }
    bool Printable() { return Get<QPushButton>(u"BPrint")->isEnabled(); }
    void Calc() { Get<QPushButton>(u"BCalc")->click(); }
    void Type(const char16_t* name, const QString& text) { TypeOver(*Get<QLineEdit>(name), text); }

    TestCalcEnvironment FEnv;
    TCLV300VAR26_DE FWindow{FEnv.Environment};
};

TEST_F(DepreciationWindowTest, ChecksTheInputsAndFillsTheTable)
{
    EXPECT_EQ(Get<QLineEdit>(u"EAnnualRate")->text(), u"50,0000"_s);
    EXPECT_EQ(FWindow.GoOnlineFrame()->CalcId(), 5);
    FEnv.Ui.AnswerMessage(kIdOk);
    Calc(); // the initial value is 0,00
    ASSERT_EQ(FEnv.Ui.Questions().size(), 1u);
    EXPECT_EQ(FEnv.Ui.Questions()[0].Text, u"Wartość początkowa musi być większa niż 0."_s);

    Type(u"EInitialValue", u"10000"_s);
    Type(u"EAnnualRate", u"0"_s);
    FEnv.Ui.AnswerMessage(kIdOk);
    Calc();
    ASSERT_EQ(FEnv.Ui.Questions().size(), 2u);
    EXPECT_EQ(FEnv.Ui.Questions()[1].Text, u"Stawka amortyzacji musi być większa niż 0."_s);
    EXPECT_EQ(Get<QLineEdit>(u"EInitialValue")->text(), u"10 000,00"_s.replace(u' ', QChar(0xA0)));

    // What a field does not hold stops the calculation, naming the field.
    for (const auto& [field, typed, caption, mended] :
         {std::tuple{u"EAnnualRate", u"x"_s, u"Stawka roczna (%)"_s, u"20"_s},
          {u"EAnnualRate", u"20,12345"_s, u"Stawka roczna (%)"_s, u"20"_s},
          {u"EInitialValue", u"-10000"_s, u"Wart. początkowa"_s, u"10000"_s},
          {u"EYear", u"20,5"_s, u"Rok rozpoczęcia amortyzacji"_s, u"2025"_s}}) {
        SCOPED_TRACE(typed.toStdString());
        Type(field, typed);
        FEnv.Ui.AnswerMessage(kIdOk);
        Calc();
        EXPECT_TRUE(FEnv.Ui.Questions().back().Text.contains(u"„"_s + caption + u"”"_s))
            << FEnv.Ui.Questions().back().Text.toStdString();
        EXPECT_EQ(Get<QLineEdit>(field)->text(), typed);
        EXPECT_EQ(Get<QTreeWidget>(u"TableList")->topLevelItemCount(), 0);
        Type(field, mended);
    }

    Type(u"ERateMultiplier", QString());
    Get<QComboBox>(u"CBMonth")->setCurrentIndex(3);
    Calc();
    EXPECT_EQ(Get<QLineEdit>(u"ERateMultiplier")->text(), u"1,0000"_s);
    EXPECT_EQ(Get<QLineEdit>(u"EYear")->text(), u"2025"_s);
    auto* table = Get<QTreeWidget>(u"TableList");
    ASSERT_EQ(table->topLevelItemCount(), 6);
    EXPECT_EQ(table->topLevelItem(0)->text(0), u"2025"_s);
    EXPECT_EQ(table->topLevelItem(5)->text(3), u"3"_s);
    ASSERT_TRUE(Printable());
    EXPECT_TRUE(FWindow.PrintResultsFrame()->Document().join('\n').contains(
        "<p class=\"h1\">Amortyzacja</p>"));

    // The rows as the window shows them: each remainder the previous one less the shown
    // write-off, to the grosz.
    Type(u"EInitialValue", u"38655"_s);
    Type(u"EAnnualRate", u"14"_s);
    Type(u"EYear", u"2026"_s);
    Get<QComboBox>(u"CBMonth")->setCurrentIndex(7);
    Calc();
    ASSERT_EQ(table->topLevelItemCount(), 8);
    const auto shown = [table](int row) {
        QStringList texts;
        for (int column = 0; column < 5; ++column)
            texts << table->topLevelItem(row)->text(column);
        return texts.join(u" | "_s).replace(QChar(0xA0), u' ').toStdString();
    };
    EXPECT_EQ(shown(0), "2026 | 2 254,88 | 450,98 | 5 | 36 400,12");
    EXPECT_EQ(shown(1), "2027 | 5 411,70 | 450,98 | 12 | 30 988,42");
    EXPECT_EQ(shown(7), "2033 | 3 929,92 | 450,98 | 9 | 0,00");

    Get<QComboBox>(u"CBType")->setCurrentIndex(1);
    EXPECT_FALSE(Printable());
    EXPECT_EQ(table->topLevelItemCount(), 8); // the table stays until the next calculation

    // A multiplier that carries the write-off past the reach: told at the button, no table.
    Type(u"EInitialValue", u"99999999999,99"_s);
    Type(u"EAnnualRate", u"100"_s);
    Type(u"ERateMultiplier", u"10000"_s);
    FEnv.Ui.AnswerMessage(kIdOk);
    Calc();
    EXPECT_EQ(FEnv.Ui.Questions().back().Text, Currency::OutOfRangeMessage());
    EXPECT_EQ(table->topLevelItemCount(), 0);
    EXPECT_FALSE(Printable());
}

TEST(DepreciationScriptTest, PrintsTheSchedule)
{
    SetUpCalcTests();
    Vartaxcalc::CDeprecTable schedule;
    CDeprecInput input{1, 10000, 0.2, 2, 7, 2024, &schedule};
    CalculateDepreciation(input);
    TDepreciationScript script(input);
    script.SetTitle(u"Amortyzacja"_s);
    script.SetGeneratedAt(ComposeDateTime(EncodeDate(2026, 3, 3), EncodeTime(14, 5, 9, 0)));
    TScriptLines lines;
    script.Make(lines);
    EXPECT_TRUE(MatchesGolden(QStringLiteral(LG_TEST_DATA "/Depreciation.golden"),
                              lines.join('\n') + '\n'));
    EXPECT_EQ(XmllintErrors(lines), QString());
    QString text = RenderToPdfText(lines, u"depreciation.pdf"_s);
    text.replace(QChar(0xA0), u' ').replace(QChar(0x202F), u' ');
    for (const QString& expected :
         {u"Wartość początkowa: 10 000,00"_s, u"Stawka roczna: 20,0000%"_s,
          u"Mnożnik stawki: 2,0000"_s, u"Miesiąc początkowy: 07.2024"_s,
          u"Rodzaj amortyzacji: degresywna"_s, u"Kwota /m-c"_s, u"3 200,00"_s})
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << "\n"
                                             << text.toStdString();
}

} // namespace
