/*
 * Drives the date, charset, date format and taxation period frames through their own controls and
 * checks what they show, what they hand back and when the owner is told. The date tests share a
 * fixture in which one frame works on scripted desktop services and a calendar window, so the
 * modal answer is set up before the click that opens the calendar. The remaining tests build their
 * frames locally; the last one puts its language texts in place before building any.
 */
#include "CharsetFrame.h"
#include "DateFormatFrame.h"
#include "TDateFrame.h"
#include "TaxationPeriodFrame.h"
#include "WindowsTestSupport.h"

#include "CalendarWnd.h"
#include "DateTimeFormat.h"
#include "FakeLanguageTexts.h"
#include "GuiLingo.h"
#include "ScriptedUi.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Ui and Calendar come before Frame because Frame is built on references to them, and members are
// destroyed in reverse order.
class DateFrame : public testing::Test
{
protected:
    // The body runs after the members are built, so the Polish locale governs what the tests do
    // with the frame, not its construction.
    DateFrame() { QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland)); }
    ~DateFrame() override { QLocale::setDefault(QLocale::c()); }

    ScriptedUi Ui;
    TCalendarWnd Calendar;
    TTDateFrame Frame{Ui, Calendar};
    int Changes = 0;
};

TEST_F(DateFrame, StartsOnNowReadOnlyAndClearsWithoutTellingTheOwner)
{
    EXPECT_EQ(DateOf(Frame.TakenDate()), EncodeDate(2026, 1, 15));
    // The edit still shows its own name: the starting date is in force before any text displays
    // it.
    EXPECT_EQ(Frame.EDate->text(), u"EDate"_s);
    EXPECT_TRUE(Frame.EDate->isReadOnly());
    Frame.OnChange = [this](TTDateFrame*) { ++Changes; };
    Frame.SetDate(EncodeDate(2025, 8, 14));
    EXPECT_EQ(Frame.EDate->text(), u"14.08.2025"_s);
    Frame.SetClearVisible(true);
    Frame.BClear->click();
    EXPECT_EQ(Frame.TakenDate(), 0);
    EXPECT_EQ(Frame.EDate->text(), QString());
    EXPECT_EQ(Changes, 0);
}

TEST_F(DateFrame, TypedDatesAreTakenAndImpossibleOnesKeepTheDate)
{
    Frame.SetEditable(true);
    EXPECT_FALSE(Frame.EDate->isReadOnly());
    Frame.SetDate(EncodeDate(2024, 2, 10));
    Frame.OnChange = [this](TTDateFrame*) { ++Changes; };
    Frame.EDate->setText(u"29.02.2024"_s);
    EXPECT_EQ(Frame.TakenDate(), EncodeDate(2024, 2, 29));
    Frame.EDate->setText(u"31.02.2024"_s);
    EXPECT_EQ(Frame.TakenDate(), EncodeDate(2024, 2, 29));
    Frame.EDate->setText(u"  "_s);
    EXPECT_EQ(Frame.TakenDate(), EncodeDate(2024, 2, 29));
    // One call for each setText since OnChange was set, the two refused texts included: the owner
    // hears of the edit, even when the date stays.
    EXPECT_EQ(Changes, 3);
    // Leaving the field shows the date in force instead of text that is none.
    Frame.EDate->setText(u"31.02"_s);
    // setText does not emit editingFinished, so the signal is sent by hand to stand for leaving
    // the field.
    emit Frame.EDate->editingFinished();
    EXPECT_EQ(Frame.EDate->text(), u"29.02.2024"_s);
    // The missing year becomes 2026, the year the frame started in, not the 2024 of the date in
    // force.
    Frame.EDate->setText(u"3.3"_s);
    emit Frame.EDate->editingFinished();
    EXPECT_EQ(Frame.EDate->text(), u"03.03.2026"_s);
    // A clearable date is cleared by emptying the field.
    Frame.SetClearVisible(true);
    Frame.EDate->setText(QString());
    EXPECT_EQ(Frame.TakenDate(), 0);
}

TEST_F(DateFrame, CalendarStartsOnTodayForAnEmptyDate)
{
    Frame.SetDate(0);
    Frame.OnChange = [this](TTDateFrame*) { ++Changes; };
    // The handler acts while the dialog is up. Its 2 leaves the date and the owner alone; the 1
    // returned further down takes the calendar's date and tells the owner once.
    Ui.AnswerModal([&](QDialog&) {
        EXPECT_EQ(Calendar.GetDate(), EncodeDate(2026, 1, 15));
        return 2;
    });
    Frame.BChange->click();
    EXPECT_EQ(Frame.TakenDate(), 0);
    EXPECT_EQ(Changes, 0);
    Ui.AnswerModal([&](QDialog&) {
        Calendar.SetDate(EncodeDate(2026, 3, 1));
        return 1;
    });
    Frame.BChange->click();
    EXPECT_EQ(Frame.TakenDate(), EncodeDate(2026, 3, 1));
    EXPECT_EQ(Frame.EDate->text(), DateToStr(EncodeDate(2026, 3, 1), FormatSettingsFromLocale()));
    EXPECT_EQ(Changes, 1);
}

TEST_F(DateFrame, ButtonsKeepToTheRightEdge)
{
    // The rightmost button starts at 124 - 22 = 102. With the clear button shown, it takes that
    // place and the change button moves another 22 left, to 80; the edit ends up one pixel
    // narrower than the change button's x.
    Frame.resize(124, 24);
    Frame.SetClearVisible(false);
    EXPECT_EQ(Frame.BChange->x(), 102);
    EXPECT_EQ(Frame.EDate->width(), 101);
    Frame.SetClearVisible(true);
    EXPECT_EQ(Frame.BClear->x(), 102);
    EXPECT_EQ(Frame.BChange->x(), 80);
    EXPECT_EQ(Frame.EDate->width(), 79);
}

TEST(CharsetFrame, CodesFollowTheTable)
{
    TCharsetFrame frame;
    EXPECT_EQ(frame.CBCharset->count(), 27);
    EXPECT_EQ(frame.GetCharset(), 12);
    frame.CBCharset->setCurrentIndex(17);
    EXPECT_EQ(frame.CBCharset->currentText(), u"Windows1250 (Europa Śr.)"_s);
    EXPECT_EQ(frame.GetCharset(), 11);
    frame.SetCharset(2);
    EXPECT_EQ(frame.CBCharset->currentIndex(), 1);
    // Codes 0 and 28 match no item, so the choice made by code 2 stays.
    frame.SetCharset(0);
    frame.SetCharset(28);
    EXPECT_EQ(frame.CBCharset->currentIndex(), 1);
    frame.CBCharset->setCurrentIndex(-1);
    EXPECT_EQ(frame.GetCharset(), 12);
}

TEST(DateFormatFrame, ReturnsThePatternNotTheItem)
{
    TDateFormatFrame frame;
    EXPECT_EQ(frame.CBDateFormat->count(), 24);
    EXPECT_EQ(frame.GetDateFormat(), "DD-MM-YYYY");
    // The item shows the year as R, the Polish letter for it, while callers get the pattern with
    // Y.
    frame.CBDateFormat->setCurrentIndex(22);
    EXPECT_EQ(frame.CBDateFormat->currentText(), u"RRRRMMDD"_s);
    EXPECT_EQ(frame.GetDateFormat(), "YYYYMMDD");
}

// The language library applies a window's section only; these frames apply their own.
TEST(FrameTexts, FramesTakeTheTextsOfTheirOwnSections)
{
    {
        // Has to exist before the frames below, which show its texts as soon as they are built.
        FakeLanguageTexts texts;
        texts.SetList(u"DATEFORMATFRAME"_s, u"CBDateFormat"_s, {u"DD-MM-YYYY"_s});
        texts.SetList(u"CHARSETFRAME"_s, u"CBCharset"_s, {u"ISO-8859-1 (Western)"_s});
        texts.Set(u"TAXATIONPERIODFRAME"_s, u"RBMonth"_s, u"Monthly"_s);
        texts.Set(u"TAXATIONPERIODFRAME"_s, u"LMonth"_s, u"Month:"_s);
        texts.SetList(u"TAXATIONPERIODFRAME"_s, u"CBMonth"_s, {u"January"_s, u"February"_s});
        TDateFormatFrame dateFormat;
        EXPECT_EQ(dateFormat.CBDateFormat->itemText(0), u"DD-MM-YYYY"_s);
        EXPECT_EQ(dateFormat.CBDateFormat->itemText(1), u"MM-DD-RRRR"_s); // no text: as designed
        EXPECT_EQ(dateFormat.GetDateFormat(), QByteArray("DD-MM-YYYY"));
        TCharsetFrame charset;
        EXPECT_EQ(charset.CBCharset->itemText(0), u"ISO-8859-1 (Western)"_s);
        ScriptedUi ui;
        TCalendarWnd calendar;
        TTaxationPeriodFrame period(ui, calendar);
        EXPECT_EQ(period.RBMonth->text(), u"Monthly"_s);
        EXPECT_EQ(period.LMonth->text(), u"Month:"_s);
        EXPECT_EQ(period.CBMonth->itemText(1), u"February"_s);
        EXPECT_EQ(period.CBMonth->itemText(2), u"marzec"_s);
        EXPECT_EQ(period.RBQuarter->text(), u"Kwartalny"_s);
    }
    // Runs once the block has destroyed the fake and its frames, so later tests do not depend on
    // the fake.
    InstallLingoLanguageTexts();
}

} // namespace
