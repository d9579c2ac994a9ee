/*
 * Tests how the drop-down frames map keys to combo box rows, with and without an empty entry, and
 * how the month list takes its names from the language texts.
 */
#include "MonthsListFrame.h"
#include "WindowsTestSupport.h"

#include <QComboBox>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class TKindFrame : public TStaticDictionaryListFrame
{
public:
    // Called here because a virtual call made in the base constructor would not reach this class's
    // FillOptions.
    TKindFrame() { Reload(true); }
    void FillOptions() override
    {
        AddOption(3, u"Faktura"_s);
        AddOption(7, u"Rachunek"_s);
    }
};

TEST(StaticDictionaryListFrame, EmptyEntryStandsForNoValue)
{
    TKindFrame frame;
    int changes = 0;
    frame.OnChange = [&](TStaticDictionaryListFrame*) { ++changes; };
    frame.SetValue(7);
    EXPECT_EQ(frame.GetValue(), 7);
    // No option has key 99, so with no empty entry nothing is selected and the value reads 0.
    frame.SetValue(99);
    EXPECT_EQ(frame.CBDictionary->currentIndex(), -1);
    EXPECT_EQ(frame.GetValue(), 0);
    frame.SetEmptyText(u"(brak)"_s);
    frame.SetAllowEmpty(true);
    EXPECT_EQ(frame.CBDictionary->count(), 3);
    EXPECT_EQ(frame.CBDictionary->itemText(0), u"(brak)"_s);
    // The same unknown key now falls on the empty entry in row 0.
    frame.SetValue(99);
    EXPECT_EQ(frame.CBDictionary->currentIndex(), 0);
    EXPECT_EQ(frame.GetValue(), 0);
    frame.SetEmptyText(u"(żaden)"_s);
    EXPECT_EQ(frame.CBDictionary->itemText(0), u"(żaden)"_s);
    EXPECT_EQ(changes, 0);
    frame.CBDictionary->setCurrentIndex(2);
    // setCurrentIndex does not emit activated, so the test does; the empty entry shifts key 7 to
    // row 2.
    emit frame.CBDictionary->activated(2); // the user's choice
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(frame.GetValue(), 7);
}

TEST(MonthsListFrame, TwelveMonthsFromTheLanguage)
{
    LoadPolishTexts();
    TMonthsListFrame frame;
    EXPECT_EQ(frame.CBDictionary->count(), 12);
    EXPECT_EQ(frame.GetDropDownCount(), 13);
    frame.SetValue(10);
    // Keys count from 1 and rows from 0.
    EXPECT_EQ(frame.CBDictionary->currentText(), u"październik"_s);
    EXPECT_EQ(frame.CBDictionary->itemText(0), u"styczeń"_s);
    frame.resize(144, 32);
    frame.show();
    SaveScreenshot(frame, u"MonthsListFrame"_s);
}

} // namespace
