/*
 * Drives the real late-payment window through a test environment and checks totals, result rows,
 * printouts, messages and the rate editor. The fixture builds a fresh window for each test, and
 * the driver finds widgets by object name, so renaming one in the window breaks these tests.
 * Answers to message boxes and dialogs are queued before the action that opens them, and the
 * recorded questions pile up through a test, hence the use of back() for the latest.
 */
#include "CLV300VAR26_MI.h"

#include "AppCommonsBase.h"
#include "GoOnlineFrm.h"
#include "InterestRatesWnd.h"
#include "InterestTesting.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

LG_PROGRAM_VERSION_RESOURCE(u"3.0.0.26012", u"Kalkulator odsetek w transakcjach handlowych", u"3.0",
                            u"Copyright \u00A9 2026 Varsona")

namespace {

class LatePayWindowTest : public CalcTestGround, public testing::Test
{
protected:
    // Declared in order of use: the window takes FEnv.Environment and the driver takes both, and
    // members are constructed from top to bottom.
    TestCalcEnvironment FEnv;
    TCLV300VAR26_MI FWindow{FEnv.Environment};
    InterestWindowDriver FDriver{FEnv, FWindow, {4, 5}};
};

TEST_F(LatePayWindowTest, ComputesForEitherDebtor)
{
    EXPECT_EQ(FDriver.Get<QGroupBox>(u"GBResult"_s)->title(), u"Obliczone odsetki:"_s);
    EXPECT_EQ(FWindow.GoOnlineFrame()->CalcId(), 11);
    FDriver.PickFirstDay({2024, 1, 1});
    FDriver.PickLastDay({2024, 12, 31});
    FDriver.SetAmount(u"1000"_s);
    FDriver.Get<QCheckBox>(u"CBHealthcare"_s)->setChecked(true);
    FDriver.Calc();
    EXPECT_EQ(FDriver.Total(), u"137,88"_s);
    // 2024 counts 366 days, yet the year divisor is 365: 1000 × 13.75 % × 366 ÷ 365 = 137.8767,
    // which the total rounds to 137.88.
    EXPECT_EQ(FDriver.Rows(), QStringList{u"1.01.2024 | 31.12.2024 | 366 | 13,7500 | 137,8767"_s});
    ASSERT_TRUE(FDriver.Printable());
    const QString printed = FDriver.PrintedText(u"latepay.pdf"_s);
    for (const QString& expected :
         {u"Odsetki za opóźnienie w transakcjach handlowych"_s, u"Kwota zobowiązania: 1 000,00"_s,
          u"Obliczone odsetki: 137,88"_s, u"137,8767"_s})
        EXPECT_TRUE(printed.contains(expected)) << expected.toStdString() << "\n"
                                                << printed.toStdString();

    // The debtor changed: the printout goes, the result stays until OBLICZ.
    FDriver.Get<QCheckBox>(u"CBHealthcare"_s)->setChecked(false);
    EXPECT_FALSE(FDriver.Printable());
    EXPECT_EQ(FDriver.Total(), u"137,88"_s);
    FDriver.Calc();
    EXPECT_EQ(FDriver.Total(), u"157,93"_s);
    // The same days at the rate of table 5: 1000 × 15.75 % × 366 ÷ 365 = 157.9315.
    EXPECT_EQ(FDriver.Rows(), QStringList{u"1.01.2024 | 31.12.2024 | 366 | 15,7500 | 157,9315"_s});
    EXPECT_TRUE(FDriver.Printout().contains(u"dłużnik inny niż publiczny podmiot leczniczy"_s));
    SaveScreen(FWindow, u"latepay"_s);
}

TEST_F(LatePayWindowTest, ChecksTheInputs)
{
    // An amount the field does not hold stays as typed, refused and named; nothing is computed.
    for (const QString& typed : {u"abc"_s, u"-1234,56"_s, u"1234,567"_s, u"12.50"_s}) {
        SCOPED_TRACE(typed.toStdString());
        FDriver.SetAmount(typed);
        FEnv.Ui.AnswerMessage(kIdOk);
        FDriver.Calc();
        EXPECT_EQ(FDriver.Get<QLineEdit>(u"EAmount"_s)->text(), typed);
        ASSERT_FALSE(FEnv.Ui.Questions().empty());
        EXPECT_TRUE(FEnv.Ui.Questions().back().Text.contains(u"„Zobowiązanie”"_s))
            << FEnv.Ui.Questions().back().Text.toStdString();
        EXPECT_TRUE(FDriver.Rows().isEmpty());
    }
    FDriver.SetAmount(u"0"_s);
    FEnv.Ui.AnswerMessage(kIdOk);
    FDriver.Calc();
    EXPECT_EQ(FEnv.Ui.Questions().back().Text, u"Wysokość zobowiązania musi być większa od 0."_s);

    FDriver.SetAmount(u"1234,56"_s);
    FDriver.PickFirstDay({2024, 2, 1});
    FDriver.PickLastDay({2024, 1, 31});
    FEnv.Ui.AnswerMessage(kIdOk);
    FDriver.Calc();
    // The amount is valid and gets regrouped even though the dates are refused. The separator is a
    // no-break space, so the plain space of the literal is swapped before comparing.
    EXPECT_EQ(FDriver.Get<QLineEdit>(u"EAmount"_s)->text(),
              u"1 234,56"_s.replace(u' ', QChar(0xA0)));
    EXPECT_EQ(FEnv.Ui.Questions().back().Text,
              u"Data początkowa nie może być późniejsza od końcowej."_s);
    EXPECT_TRUE(FDriver.Rows().isEmpty());

    // One day; a period before the table's first rate earns nothing for those days.
    FDriver.PickFirstDay({2015, 12, 31});
    FDriver.PickLastDay({2016, 1, 1});
    FDriver.Calc();
    // 31.12.2015 gets no row, so one day is charged on the 1234.56 left from the step before:
    // 1234.56 × 9.5 % ÷ 365 = 0.3213.
    EXPECT_EQ(FDriver.Rows(), QStringList{u"1.01.2016 | 1.01.2016 | 1 | 9,5000 | 0,3213"_s});
}

TEST_F(LatePayWindowTest, OpensTheEditorOnEitherTable)
{
    for (const auto& [action, kind] :
         {std::pair{u"popHealthcare"_s, 4}, {u"popNonHealthcare"_s, 5}}) {
        FEnv.Ui.AnswerModal(kIdOk);
        FDriver.Get<QAction>(action)->trigger();
        EXPECT_EQ(FWindow.RatesEditor().Kind(), kind);
    }
    // Opening the editor is recorded like a question, one per loop pass, so two passes leave
    // exactly two entries.
    ASSERT_EQ(FEnv.Ui.Questions().size(), 2u);
    EXPECT_EQ(FEnv.Ui.Questions()[1].Text, u"InterestRatesWnd"_s);
}

} // namespace
