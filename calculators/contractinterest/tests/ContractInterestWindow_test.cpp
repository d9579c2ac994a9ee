/*
 * Drives the contractual interest window through its named fields and compares totals, rows,
 * messages and printed text with fixed expectations. The parameterized cases each calculate one
 * period at one rate. The longer test takes a single window through refused input, a reversed
 * period, a printout and a change of rate kind; it carries its state from step to step, so the
 * order of those steps matters.
 */
#include "CLV300VAR26_NI.h"

#include "AppCommonsBase.h"
#include "GoOnlineFrm.h"
#include "InterestTesting.h"

#include <QComboBox>
#include <QLineEdit>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

LG_PROGRAM_VERSION_RESOURCE(u"3.0.0.26012", u"Kalkulator odsetek umownych", u"3.0",
                            u"Copyright \u00A9 2026 Varsona")

namespace {

class ContractInterestWindowTest : public CalcTestGround, public testing::Test
{
protected:
    void SetRate(const QString& text) { FDriver.TypeInto(u"ERate"_s, text); }
    void SetBasePeriod(int index)
    {
        FDriver.Get<QComboBox>(u"CBBasePeriod"_s)->setCurrentIndex(index);
    }

    // Members are constructed in the order declared: the window takes FEnv's environment and the
    // driver takes both, so FEnv must stay first and FDriver last.
    TestCalcEnvironment FEnv;
    TCLV300VAR26_NI FWindow{FEnv.Environment};
    InterestWindowDriver FDriver{FEnv, FWindow, {}};
};

// Rate is the text as typed, with a decimal comma, and BasePeriod is the index in the list: 0 per
// day, 1 per year.
struct ContractCase
{
    // Becomes part of the test's name in gtest, so it may hold only letters, digits and
    // underscores and must differ from the other cases.
    const char* Name;
    QDate First, Last;
    const char* Rate;
    int BasePeriod;
    const char* Total;
    const char* Row;
};

class ContractInterestCaseTest : public ContractInterestWindowTest,
                                 public testing::WithParamInterface<ContractCase>
{
};

// Hand-checked: per year, amount × rate × days / 365 per calendar year; per day, amount × rate ×
// days.
TEST_P(ContractInterestCaseTest, ComputesOneLine)
{
    const ContractCase& c = GetParam();
    FDriver.PickFirstDay(c.First);
    FDriver.PickLastDay(c.Last);
    FDriver.SetAmount(u"10000"_s);
    SetRate(QString::fromUtf8(c.Rate));
    SetBasePeriod(c.BasePeriod);
    FDriver.Calc();
    // The total has two decimals and the row four: 10000 × 0.12 × 366 / 365 = 1203.28767 is
    // expected as 1 203,29 here and as 1 203,2877 in the row.
    EXPECT_EQ(FDriver.Total(), QString::fromUtf8(c.Total));
    EXPECT_EQ(FDriver.Rows(), QStringList{QString::fromUtf8(c.Row)});
}

// The yearly cases divide by 365 even in 2024, so a full leap year at 12% yields more than 1200.
// Both end days count: 1 December to 31 January is 31 + 31 = 62 days, and a period that starts and
// ends on 3 March is 1 day, giving 10000 × 0.365 / 365 = 10. The daily case has no divisor: 10000
// × 0.0005 × 366 = 1830.
INSTANTIATE_TEST_SUITE_P(Cases, ContractInterestCaseTest,
                         testing::Values(
                             // 10000 × 0.12 × 366 / 365
                             ContractCase{
                                 "PerYearOverALeapYear",
                                 {2024, 1, 1},
                                 {2024, 12, 31},
                                 "12",
                                 1,
                                 "1 203,29",
                                 "1.01.2024 | 31.12.2024 | 366 | 12,0000 / r | 1 203,2877"},
                             ContractCase{"PerDay",
                                          {2024, 1, 1},
                                          {2024, 12, 31},
                                          "0,05",
                                          0,
                                          "1 830,00",
                                          "1.01.2024 | 31.12.2024 | 366 | 0,0500 / d | 1 830,0000"},
                             // 10000 × 0.1 × 62 / 365
                             ContractCase{"AcrossTheYearEnd",
                                          {2023, 12, 1},
                                          {2024, 1, 31},
                                          "10",
                                          1,
                                          "169,86",
                                          "1.12.2023 | 31.01.2024 | 62 | 10,0000 / r | 169,8630"},
                             ContractCase{"OneDay",
                                          {2025, 3, 3},
                                          {2025, 3, 3},
                                          "36,5",
                                          1,
                                          "10,00",
                                          "3.03.2025 | 3.03.2025 | 1 | 36,5000 / r | 10,0000"}),
                         [](const auto& c) { return std::string(c.param.Name); });

// What the fields do not hold is refused, naming the field, and nothing is computed over it;
// the rate is used as typed.
TEST_F(ContractInterestWindowTest, ChecksTheInputsAndPrints)
{
    EXPECT_EQ(FWindow.GoOnlineFrame()->CalcId(), 12);
    struct Refused
    {
        const char16_t* Amount;
        const char16_t* Rate;
        const char16_t* Field;
    };
    // Each entry has one bad field and one good one, so the message can only be about the bad one:
    // a negative amount, an amount with three decimals, a rate that is no number and a rate with
    // five decimals.
    for (const Refused& c :
         {Refused{u"-500", u"4", u"Zobowiązanie"}, Refused{u"500,001", u"4", u"Zobowiązanie"},
          Refused{u"500", u"x", u"Stawka (%)"}, Refused{u"500", u"4,23456", u"Stawka (%)"}}) {
        SCOPED_TRACE(QString::fromUtf16(c.Amount).toStdString() + " " +
                     QString::fromUtf16(c.Rate).toStdString());
        FDriver.SetAmount(QString::fromUtf16(c.Amount));
        SetRate(QString::fromUtf16(c.Rate));
        // The answer is set up before Calc, since the message comes up during that call.
        FEnv.Ui.AnswerMessage(kIdOk);
        FDriver.Calc();
        // An assertion that stops the test, because the next check reads the last question and
        // needs at least one to be there.
        ASSERT_FALSE(FEnv.Ui.Questions().empty());
        EXPECT_TRUE(
            FEnv.Ui.Questions().back().Text.contains(u"„"_s + QString::fromUtf16(c.Field) + u"”"_s))
            << FEnv.Ui.Questions().back().Text.toStdString();
        EXPECT_TRUE(FDriver.Rows().isEmpty());
        // The refused text must stay in the field as typed, neither rounded nor cleared.
        EXPECT_EQ(FDriver.Get<QLineEdit>(u"ERate"_s)->text(), QString::fromUtf16(c.Rate));
    }

    SetRate(u"4,2346"_s);
    // The period is reversed here, 1 June to 1 May 2025, while the rate is now acceptable. The
    // amount is set again first nowhere below: it is still the 500 of the last refused entry.
    FDriver.PickFirstDay({2025, 6, 1});
    FDriver.PickLastDay({2025, 5, 1});
    FEnv.Ui.AnswerMessage(kIdOk);
    FDriver.Calc();
    EXPECT_EQ(FDriver.Get<QLineEdit>(u"ERate"_s)->text(), u"4,2346"_s);
    EXPECT_EQ(FEnv.Ui.Questions().back().Text,
              u"Data początkowa nie może być późniejsza od końcowej."_s);

    FDriver.PickLastDay({2025, 6, 30});
    FDriver.Calc();
    ASSERT_TRUE(FDriver.Printable());
    SaveScreen(FWindow, u"contractinterest"_s);
    const QString printed = FDriver.PrintedText(u"contractinterest.pdf"_s);
    for (const QString& expected : {u"Odsetki umowne"_s, u"4,2346 / r"_s})
        EXPECT_TRUE(printed.contains(expected)) << expected.toStdString() << "\n"
                                                << printed.toStdString();
    const QStringList rows = FDriver.Rows();
    // Changing the rate kind clears the printout but leaves the rows on screen, so they are
    // compared with the copy taken just before.
    SetBasePeriod(0);
    EXPECT_FALSE(FDriver.Printable());
    EXPECT_EQ(FDriver.Rows(), rows);
}

} // namespace
