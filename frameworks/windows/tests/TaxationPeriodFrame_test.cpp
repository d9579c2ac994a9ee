/*
 * Drives the taxation period frame through its month, quarter and arbitrary choices and compares
 * the dates it yields. The fixture sets the clock to 14 August 2025, which the expected defaults
 * rest on: August, quarter III and the year 2025.
 */
#include "TaxationPeriodFrame.h"
#include "WindowsTestSupport.h"

#include "CalendarWnd.h"
#include "GuiLingo.h"
#include "ScriptedUi.h"
#include "TDateFrame.h"

#include <QComboBox>
#include <QRadioButton>
#include <QSpinBox>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class TaxationPeriodFrame : public testing::Test
{
protected:
    TaxationPeriodFrame() { Ui.SetNow(QDateTime(QDate(2025, 8, 14), QTime(9, 30))); }
    ScriptedUi Ui;
    TCalendarWnd Calendar;
};

TEST_F(TaxationPeriodFrame, StartsOnTheCurrentMonthAndQuarter)
{
    TTaxationPeriodFrame frame(Ui, Calendar);
    EXPECT_EQ(frame.CBMonth->currentText(), u"sierpień"_s);
    EXPECT_EQ(frame.CBQuarter->currentText(), u"III"_s);
    EXPECT_EQ(frame.GetYear(), 2025);
    EXPECT_EQ(frame.SinceDateFrame->TakenDate(), EncodeDate(2025, 8, 1));
    EXPECT_EQ(frame.UntilDateFrame->TakenDate(), EncodeDate(2025, 8, 31));
    // isVisibleTo tells whether the button would show with its frame; isVisible would be false for
    // any child here, as the frame is not shown yet.
    EXPECT_FALSE(frame.RBArbitrary->isVisibleTo(&frame));
    frame.SetAllowArbitrary(true);
    frame.show();
    SaveScreenshot(frame, u"TaxationPeriodFrame"_s);
}

TEST_F(TaxationPeriodFrame, PeriodsOfEachKind)
{
    TTaxationPeriodFrame frame(Ui, Calendar);
    // Indexes count from 0, so 1 is February, which has 29 days in 2024.
    frame.CBMonth->setCurrentIndex(1);
    frame.EYearM->setValue(2024);
    EXPECT_EQ(frame.GetSince(), EncodeDate(2024, 2, 1));
    EXPECT_EQ(frame.GetUntil(), EncodeDate(2024, 2, 29));
    EXPECT_EQ(frame.GetPeriodNumber(), 2);
    frame.SetQuarterly(true);
    // Index 3 is the fourth quarter, October to December.
    frame.CBQuarter->setCurrentIndex(3);
    frame.EYearQ->setValue(2023);
    EXPECT_TRUE(frame.IsQuarterly());
    EXPECT_EQ(frame.GetSince(), EncodeDate(2023, 10, 1));
    EXPECT_EQ(frame.GetUntil(), EncodeDate(2023, 12, 31));
    EXPECT_EQ(frame.GetPeriodNumber(), 4);
    frame.SetAllowArbitrary(true);
    frame.SetArbitrary(true);
    EXPECT_EQ(frame.GetYear(), 0);
    EXPECT_EQ(frame.GetPeriodNumber(), 0);
    // The arbitrary dates still hold the current month: the month and quarter chosen above did not
    // touch them.
    EXPECT_EQ(frame.GetSince(), EncodeDate(2025, 8, 1));
    EXPECT_EQ(frame.EYearM->maximum(), 2100);
    EXPECT_EQ(frame.EYearM->minimum(), 2000);
}

TEST_F(TaxationPeriodFrame, ChoiceFallsBackToAnAllowedGroup)
{
    TTaxationPeriodFrame frame(Ui, Calendar);
    int changes = 0;
    frame.OnChange = [&](TTaxationPeriodFrame*) { ++changes; };
    frame.SetAllowMonthly(false); // moves the choice first
    EXPECT_TRUE(frame.RBQuarter->isChecked());
    EXPECT_FALSE(frame.RBMonth->isVisibleTo(&frame));
    EXPECT_EQ(changes, 1);
    // The choice returns to the quarter, the one group still allowed, and the owner is told once
    // more, which makes two.
    frame.SetQuarterly(false); // neither monthly nor arbitrary allowed
    EXPECT_TRUE(frame.RBQuarter->isChecked());
    EXPECT_EQ(changes, 2);
    EXPECT_FALSE(frame.IsMonthly());
    EXPECT_TRUE(frame.CBQuarter->isEnabled());
}

TEST_F(TaxationPeriodFrame, YearStepsAreReported)
{
    TTaxationPeriodFrame frame(Ui, Calendar);
    std::vector<short> years;
    frame.OnYearChanging = [&](TTaxationPeriodFrame*, short& year) { years.push_back(year); };
    frame.EYearM->stepUp();
    frame.EYearQ->stepDown();
    // Each year box steps from its own 2025; had the second followed the first, it would have gone
    // from 2026 to 2025.
    EXPECT_EQ(years, (std::vector<short>{2026, 2024}));
}

} // namespace
