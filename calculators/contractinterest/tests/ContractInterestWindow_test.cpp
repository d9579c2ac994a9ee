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
    void SetRate(const QString& text) { FDriver.Get<QLineEdit>(u"ERate"_s)->setText(text); }
    void SetBasePeriod(int index)
    {
        FDriver.Get<QComboBox>(u"CBBasePeriod"_s)->setCurrentIndex(index);
    }

    TestCalcEnvironment FEnv;
    TCLV300VAR26_NI FWindow{FEnv.Environment};
    InterestWindowDriver FDriver{FEnv, FWindow, {}};
};

struct ContractCase
{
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
    EXPECT_EQ(FDriver.Total(), QString::fromUtf8(c.Total));
    EXPECT_EQ(FDriver.Rows(), QStringList{QString::fromUtf8(c.Row)});
}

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
                                          "-36,5",
                                          1,
                                          "10,00",
                                          "3.03.2025 | 3.03.2025 | 1 | 36,5000 / r | 10,0000"}),
                         [](const auto& c) { return std::string(c.param.Name); });

TEST_F(ContractInterestWindowTest, ChecksTheInputsAndPrints)
{
    EXPECT_EQ(FWindow.GoOnlineFrame()->CalcId(), 12);
    FDriver.SetAmount(u"-500"_s);
    SetRate(u"x"_s);
    FEnv.Ui.AnswerMessage(kIdOk);
    FDriver.Calc();
    EXPECT_EQ(FDriver.Get<QLineEdit>(u"EAmount"_s)->text(), u"500,00"_s);
    EXPECT_EQ(FDriver.Get<QLineEdit>(u"ERate"_s)->text(), u"0,0000"_s);
    ASSERT_EQ(FEnv.Ui.Questions().size(), 1u);
    EXPECT_EQ(FEnv.Ui.Questions()[0].Text, u"Stawka odsetek musi być większa od 0."_s);

    SetRate(u"4,23456"_s);
    FDriver.PickFirstDay({2025, 6, 1});
    FDriver.PickLastDay({2025, 5, 1});
    FEnv.Ui.AnswerMessage(kIdOk);
    FDriver.Calc();
    EXPECT_EQ(FDriver.Get<QLineEdit>(u"ERate"_s)->text(), u"4,2346"_s);
    ASSERT_EQ(FEnv.Ui.Questions().size(), 4u); // the two date picks between
    EXPECT_EQ(FEnv.Ui.Questions()[3].Text,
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
    SetBasePeriod(0);
    EXPECT_FALSE(FDriver.Printable());
    EXPECT_EQ(FDriver.Rows(), rows);
}

} // namespace
