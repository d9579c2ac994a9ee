/*
 * Drives the real statutory interest window through a scripted environment: InterestWindowDriver
 * fills the fields and reads results, while FEnv.Ui supplies the answers to dialogs and questions.
 * Answers are set before the action that needs them, because the dialog or question comes up
 * inside that action. The tests cover the figures for both kinds of interest, the rate table
 * editor, and closing with or without typed figures.
 */
#include "CLV300VAR26_CI.h"

#include "AppCommonsBase.h"
#include "GoOnlineFrm.h"
#include "InterestRatesWnd.h"
#include "InterestTesting.h"
#include "RateTableFiles.h"
#include "TempDir.h"
#include "WindowsTestSupport.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <tuple>

using namespace Qt::StringLiterals;

LG_PROGRAM_VERSION_RESOURCE(u"3.0.0.26065", u"Kalkulator odsetek ustawowych", u"3.0",
                            u"Copyright \u00A9 2026 Varsona")

namespace {

class StatInterestWindowTest : public CalcTestGround, public testing::Test
{
protected:
    // Declaration order matters: the window is built from FEnv and the driver from both, and
    // destruction runs the other way round.
    TestCalcEnvironment FEnv;
    TCLV300VAR26_CI FWindow{FEnv.Environment};
    InterestWindowDriver FDriver{FEnv, FWindow, {2, 3}};
};

TEST_F(StatInterestWindowTest, ComputesForDelayOrForTheUseOfCapital)
{
    EXPECT_EQ(FWindow.GoOnlineFrame()->CalcId(), 4);
    EXPECT_TRUE(FDriver.Get<QRadioButton>(u"RBDelay"_s)->isChecked());
    FDriver.PickFirstDay({2025, 1, 1});
    FDriver.PickLastDay({2025, 12, 31});
    FDriver.SetAmount(u"10000"_s);
    FDriver.Calc();
    // The sum of the unrounded rows below, 1060,2740, rounded once at the end.
    EXPECT_EQ(FDriver.Total(), u"1 060,27"_s);
    // Columns are first day, last day, days, yearly rate and interest. Both end days count, so 1
    // January to 7 May is 127 days, and 10000 × 11,25 % × 127 ÷ 365 = 391,4384. The seven periods
    // add up to 365 days.
    EXPECT_EQ(FDriver.Rows(), (QStringList{
                                  u"1.01.2025 | 7.05.2025 | 127 | 11,2500 | 391,4384"_s,
                                  u"8.05.2025 | 2.07.2025 | 56 | 10,7500 | 164,9315"_s,
                                  u"3.07.2025 | 3.09.2025 | 63 | 10,5000 | 181,2329"_s,
                                  u"4.09.2025 | 8.10.2025 | 35 | 10,2500 | 98,2877"_s,
                                  u"9.10.2025 | 5.11.2025 | 28 | 10,0000 | 76,7123"_s,
                                  u"6.11.2025 | 3.12.2025 | 28 | 9,7500 | 74,7945"_s,
                                  u"4.12.2025 | 31.12.2025 | 28 | 9,5000 | 72,8767"_s,
                              }));
    SaveScreen(FWindow, u"statinterest"_s);
    const QString printed = FDriver.PrintedText(u"statinterest.pdf"_s);
    for (const QString& expected :
         {u"Odsetki ustawowe za opóźnienie"_s, u"Obliczone odsetki: 1 060,27"_s, u"391,4384"_s})
        EXPECT_TRUE(printed.contains(expected)) << expected.toStdString() << "\n"
                                                << printed.toStdString();

    // click() emits clicked, which setChecked() would not, so the window's ClearPrintout runs and
    // the delay printout cannot be printed under the capital choice.
    FDriver.Get<QRadioButton>(u"RBCapital"_s)->click();
    EXPECT_FALSE(FDriver.Printable());
    FDriver.Calc();
    // Exactly 200,00 less than for delay: two percentage points on 10000 over a full 365 days.
    EXPECT_EQ(FDriver.Total(), u"860,27"_s);
    EXPECT_TRUE(FDriver.Printout().contains(u"Odsetki ustawowe za korzystanie z kapitału"_s));

    // Before 2016 both tables agree.
    FDriver.PickFirstDay({2010, 1, 1});
    FDriver.PickLastDay({2014, 12, 31});
    FDriver.Calc();
    const QString capital = FDriver.Total();
    // Only the choice changes; dates and amount stay, so any difference in the total could come
    // from the tables alone.
    FDriver.Get<QRadioButton>(u"RBDelay"_s)->click();
    FDriver.Calc();
    EXPECT_EQ(FDriver.Total(), capital);
}

TEST_F(StatInterestWindowTest, OpensTheEditorOnEitherTable)
{
    // The lambda runs while the editor is open and checks the title of table 2, then closes it
    // with OK.
    FEnv.Ui.AnswerModal([this](QDialog& dialog) {
        static_cast<TInterestRatesWnd&>(dialog).FormShow();
        EXPECT_EQ(FWindow.RatesEditor().findChild<QGroupBox*>(u"GBTable"_s)->title(),
                  u"Tabela stawek odsetek kapitałowych:"_s);
        return kIdOk;
    });
    FDriver.Get<QAction>(u"popCapital"_s)->trigger();
    // The caption is compared exactly, its four dots included.
    EXPECT_EQ(FDriver.Get<QAction>(u"popCapital"_s)->text(), u"Odsetki kapitałowe...."_s);
    FEnv.Ui.AnswerModal(kIdOk);
    FDriver.Get<QAction>(u"popDelay"_s)->trigger();
    // The editor is asked after it has closed; kind 3 shows that the second menu item switched it
    // from table 2.
    EXPECT_EQ(FWindow.RatesEditor().Kind(), 3);
}

// Esc and × over typed figures ask, "Nie" by default: "Nie" keeps the window with the figures,
// its result and the rate tables unwritten; "Tak" closes and writes the tables. Nothing typed,
// the window goes at once.
TEST_F(StatInterestWindowTest, EscAndTheCloseBoxKeepTypedFiguresUnlessDropped)
{
    // Has to come before the first RateTablePath call, so that the removals and writes below stay
    // in a data folder of the test's own.
    const ScopedXdgHome home;
    // Each way its own amount: the window opens again with what it held.
    const std::tuple<const char*, QString, std::function<void(QWidget&)>> ways[] = {
        {"Esc", u"4380"_s, [](QWidget& window) { QTest::keyClick(&window, Qt::Key_Escape); }},
        {"×", u"1200,5"_s, [](QWidget& window) { window.close(); }},
    };
    const auto show = [this] {
        FWindow.show();
        QApplication::setActiveWindow(&FWindow);
        // ASSERT_TRUE leaves just this lambda, which must therefore return void; a failure is
        // recorded but the loop goes on.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&FWindow));
    };
    for (const auto& [way, amount, leave] : ways) {
        SCOPED_TRACE(way);
        // With the file gone, finding it after the close proves that this close wrote it.
        QFile::remove(RateTablePath(2));
        show();
        // Questions pile up over both passes, so the checks compare with a count taken just
        // before. In the second pass the window still holds the first amount, yet reopening it
        // without typing must not bring a question.
        const std::size_t asked = FEnv.Ui.Questions().size();
        leave(FWindow);
        EXPECT_FALSE(FWindow.isVisible()) << "nothing typed";
        EXPECT_EQ(FEnv.Ui.Questions().size(), asked);
        EXPECT_TRUE(QFile::exists(RateTablePath(2)));

        // The close above wrote the file again; left there, it would fail the check that "Nie"
        // writes nothing.
        QFile::remove(RateTablePath(2));
        show();
        FDriver.PickFirstDay({2025, 1, 1});
        FDriver.PickLastDay({2025, 12, 31});
        FDriver.SetAmount(amount);
        FDriver.Calc();
        const QString total = FDriver.Total();
        // Taken as the field shows it, since that need not be the text as typed.
        const QString shownAmount = FDriver.Get<QLineEdit>(u"EAmount"_s)->text();
        ASSERT_FALSE(total.isEmpty());
        const std::size_t typed = FEnv.Ui.Questions().size();
        FEnv.Ui.AnswerMessage(kIdNo);
        leave(FWindow);
        // Lets events posted by the attempt run first, so a close that was merely delayed would be
        // noticed.
        QApplication::processEvents();
        EXPECT_TRUE(FWindow.isVisible());
        // Stops the test unless exactly one question was added, as back() below would otherwise be
        // a wrong one or, on an empty list, undefined.
        ASSERT_EQ(FEnv.Ui.Questions().size(), typed + 1);
        EXPECT_EQ(FEnv.Ui.Questions().back().Text, TCloseQuestion::kWindowQuestion);
        EXPECT_EQ(LayoutOfMessageBox(FEnv.Ui.Questions().back().Flags).Default, kIdNo);
        EXPECT_EQ(FDriver.Get<QLineEdit>(u"EAmount"_s)->text(), shownAmount);
        EXPECT_EQ(FDriver.Get<QLineEdit>(u"EFirstDay"_s)->text(), u"01.01.2025"_s);
        EXPECT_EQ(FDriver.Total(), total);
        EXPECT_FALSE(QFile::exists(RateTablePath(2))) << "written only as the window goes";

        FEnv.Ui.AnswerMessage(kIdYes);
        leave(FWindow);
        QApplication::processEvents();
        EXPECT_FALSE(FWindow.isVisible());
        EXPECT_TRUE(QFile::exists(RateTablePath(2)));
        // No scripted answer is left over, so the "Tak" was really asked for and the next pass
        // starts with none waiting.
        EXPECT_TRUE(FEnv.Ui.ScriptUsedUp());
    }
}

} // namespace
