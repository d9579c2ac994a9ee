#include "CLV300VAR26_TI.h"

#include "AppCommonsBase.h"
#include "GoOnlineFrm.h"
#include "InterestRates.h"
#include "InterestRatesWnd.h"
#include "InterestTesting.h"
#include "RateTableFiles.h"
#include "TempDir.h"

#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

LG_PROGRAM_VERSION_RESOURCE(u"3.0.0.26065", u"Kalkulator odsetek podatkowych", u"3.0",
                            u"Copyright \u00A9 2026 Varsona")

namespace {

class TaxArrearsInterestWindowTest : public CalcTestGround, public testing::Test
{
protected:
    TestCalcEnvironment FEnv;
    TCLV300VAR26_TI FWindow{FEnv.Environment};
    InterestWindowDriver FDriver{FEnv, FWindow, {1}};
};

TEST_F(TaxArrearsInterestWindowTest, ComputesOverPerDayAndPerYearRates)
{
    EXPECT_EQ(FDriver.Get<QGroupBox>(u"GBResult"_s)->title(),
              u"Obliczone odsetki (bez zaokrąglania):"_s);
    EXPECT_EQ(FWindow.GoOnlineFrame()->CalcId(), 3);
    FDriver.PickFirstDay({1997, 12, 1});
    FDriver.PickLastDay({1998, 1, 31});
    FDriver.SetAmount(u"1000"_s);
    FDriver.Calc();
    EXPECT_EQ(FDriver.Total(), u"89,26"_s);
    EXPECT_EQ(FDriver.Rows(), (QStringList{u"1.12.1997 | 31.12.1997 | 31 | 0,1400 | 43,4000"_s,
                                           u"1.01.1998 | 31.01.1998 | 31 | 54,0000 | 45,8630"_s}));
    SaveScreen(FWindow, u"vovozev"_s);
    const QString printed = FDriver.PrintedText(u"vovozev.pdf"_s);
    for (const QString& expected : {u"Odsetki podatkowe"_s, u"Obliczone odsetki: 89,26"_s})
        EXPECT_TRUE(printed.contains(expected)) << expected.toStdString() << "\n"
                                                << printed.toStdString();

    // A leap year still counts over 365.
    FDriver.PickFirstDay({2024, 1, 1});
    EXPECT_FALSE(FDriver.Printable());
    FDriver.PickLastDay({2024, 12, 31});
    FDriver.Calc();
    EXPECT_EQ(FDriver.Total(), u"145,40"_s);
    EXPECT_EQ(FDriver.Rows(), QStringList{u"1.01.2024 | 31.12.2024 | 366 | 14,5000 | 145,3973"_s});

    FEnv.Ui.AnswerModal(kIdOk);
    FDriver.Get<QPushButton>(u"BParams"_s)->click();
    EXPECT_EQ(FWindow.RatesEditor().Kind(), 1);
}

// The dates are typed as the main program's are, each field over what it held; the printout of
// the last result goes with the first keystroke.
TEST_F(TaxArrearsInterestWindowTest, TakesTypedDates)
{
    FDriver.SetAmount(u"1000"_s);
    FDriver.Calc();
    ASSERT_TRUE(FDriver.Printable());
    for (const auto& [field, typed] :
         {std::pair{u"EFirstDay"_s, u"1.12.1997"_s}, {u"ELastDay"_s, u"31.01.1998"_s}}) {
        auto* edit = FDriver.Get<QLineEdit>(field);
        ASSERT_NE(edit, nullptr) << field.toStdString();
        edit->selectAll();
        QTest::keyClicks(edit, typed);
        QTest::keyClick(edit, Qt::Key_Tab);
        EXPECT_FALSE(FDriver.Printable()) << field.toStdString();
    }
    FDriver.Calc();
    EXPECT_EQ(FDriver.Total(), u"89,26"_s);
    EXPECT_EQ(FDriver.Rows(), (QStringList{u"1.12.1997 | 31.12.1997 | 31 | 0,1400 | 43,4000"_s,
                                           u"1.01.1998 | 31.01.1998 | 31 | 54,0000 | 45,8630"_s}));
}

// A date typed that is none leaves the result as it was: OBLICZ, print, preview and PDF each stop
// and name the field, and nothing is printed over the dates before it.
TEST_F(TaxArrearsInterestWindowTest, ARefusedDateStopsTheCalculationAndEveryPrintout)
{
    FDriver.PickFirstDay({1997, 12, 1});
    FDriver.PickLastDay({1998, 1, 31});
    FDriver.SetAmount(u"1000"_s);
    FDriver.Calc();
    ASSERT_EQ(FDriver.Total(), u"89,26"_s);
    FWindow.show();
    auto* last = FDriver.Get<QLineEdit>(u"ELastDay"_s);
    last->setFocus();
    last->selectAll();
    QTest::keyClicks(last, u"30.02.1998"_s);
    // The printout of the result before went with the first keystroke; where a button still
    // takes a click, the click stops as OBLICZ does.
    for (const char16_t* name : {u"BCalc", u"BPrint", u"BPreview", u"BPdf"}) {
        SCOPED_TRACE(QString::fromUtf16(name).toStdString());
        auto* button = FDriver.Get<QPushButton>(QString::fromUtf16(name));
        ASSERT_NE(button, nullptr);
        if (!button->isEnabled())
            continue;
        const std::size_t told = FEnv.Ui.Questions().size();
        FEnv.Ui.AnswerMessage(kIdOk);
        button->click();
        ASSERT_EQ(FEnv.Ui.Questions().size(), told + 1);
        EXPECT_TRUE(FEnv.Ui.Questions().back().Text.contains(u"„Ostatni dzień”"_s))
            << FEnv.Ui.Questions().back().Text.toStdString();
        EXPECT_EQ(last->text(), u"30.02.1998"_s);
    }
    EXPECT_FALSE(FEnv.Ui.Questions().empty());
    EXPECT_EQ(FDriver.Total(), QString()) << "the result of the dates before is gone";
    EXPECT_TRUE(FEnv.Print->Printed.empty());
    EXPECT_TRUE(FEnv.Print->Previewed.empty());
    EXPECT_TRUE(FEnv.Print->Saved.empty());
}

} // namespace

namespace {

// Closing writes the table first; a table that cannot be written asks, and No keeps the window.
TEST(VovozevCloseTest, AskedAboutAnUnwrittenTableNoKeepsTheWindowOpen)
{
    SetUpCalcTests();
    ScopedXdgHome home;
    TestCalcEnvironment env;
    TCLV300VAR26_TI window(env.Environment);
    Vartaxcalc::RestoreDefaultRatesTable(1);
    QDir().mkpath(RateTablePath(1)); // a folder where the file should be
    window.show();
    env.Ui.AnswerMessage(kIdNo);
    window.close();
    EXPECT_TRUE(window.isVisible());
    ASSERT_EQ(env.Ui.Questions().size(), 1u);
    EXPECT_TRUE(env.Ui.Questions()[0].Text.startsWith(
        u"Nie można zapisać pliku zawierającego tabelę stawek odsetek ("_s));

    QDir(RateTablePath(1)).removeRecursively();
    window.close(); // written this time, no question
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(env.Ui.Questions().size(), 1u);
    Vartaxcalc::CInterestRatesArray written(6);
    ASSERT_TRUE(written.LoadFromFile(RateTablePath(1)));
    EXPECT_EQ(written.Count(), 106);
}

// A date or an amount refused leaves no result beside it that was worked out from the values
// before: the interest, its periods and the printout go until the next calculation.
TEST_F(TaxArrearsInterestWindowTest, ARefusedFieldTakesTheEarlierResultAway)
{
    FWindow.show();
    for (const auto& [field, typed] : {std::pair{u"EFirstDay"_s, u"31.06.2026"_s},
                                       {u"ELastDay"_s, u"1.13.2026"_s},
                                       {u"EAmount"_s, u"1000,001"_s}}) {
        SCOPED_TRACE(field.toStdString());
        FDriver.PickFirstDay({2024, 1, 1});
        FDriver.PickLastDay({2024, 12, 31});
        FDriver.SetAmount(u"1000"_s);
        FDriver.Calc();
        ASSERT_EQ(FDriver.Total(), u"145,40"_s);
        ASSERT_TRUE(FDriver.Printable());
        auto* edit = FDriver.Get<QLineEdit>(field);
        ASSERT_NE(edit, nullptr);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, typed);
        EXPECT_EQ(FDriver.Total(), QString());
        EXPECT_EQ(FDriver.Rows(), QStringList());
        EXPECT_FALSE(FDriver.Printable());
        QTest::keyClick(edit, Qt::Key_Escape);
    }
}

} // namespace
