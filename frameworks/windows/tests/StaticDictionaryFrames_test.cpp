/*
 * Exercises two list frames whose options are fixed in code: one picks a single entry in a combo
 * box, the other checks rows that stand for bits of a 64-bit value. Small subclasses supply the
 * options in FillOptions, and values then go in through SetValue and come back through GetValue or
 * the widgets themselves. Where OnChange is counted, values set by the program must leave the
 * count alone, while a user's choice, imitated through the widgets, must raise it.
 */
#include "MonthsListFrame.h"
#include "StaticCheckboxDictionaryFrame.h"
#include "WindowsTestSupport.h"

#include <QComboBox>
#include <QHeaderView>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class TKindFrame : public TStaticDictionaryListFrame
{
public:
    // The options are loaded here because a virtual call made in the base constructor would not
    // reach this class's FillOptions.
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
    // 99 is no option's value, so nothing is selected and the value reads as 0.
    frame.SetValue(99);
    EXPECT_EQ(frame.CBDictionary->currentIndex(), -1);
    EXPECT_EQ(frame.GetValue(), 0);
    frame.SetEmptyText(u"(brak)"_s);
    frame.SetAllowEmpty(true);
    EXPECT_EQ(frame.CBDictionary->count(), 3);
    EXPECT_EQ(frame.CBDictionary->itemText(0), u"(brak)"_s);
    // With the empty entry allowed, the same unknown value selects row 0 instead of index -1; both
    // read as 0.
    frame.SetValue(99);
    EXPECT_EQ(frame.CBDictionary->currentIndex(), 0);
    EXPECT_EQ(frame.GetValue(), 0);
    frame.SetEmptyText(u"(żaden)"_s);
    EXPECT_EQ(frame.CBDictionary->itemText(0), u"(żaden)"_s);
    EXPECT_EQ(changes, 0);
    // Qt does not emit activated for an index set from code, so the test emits it by hand. The
    // empty entry takes row 0, which puts 3 at row 1 and 7 at row 2.
    frame.CBDictionary->setCurrentIndex(2);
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
    // Values are month numbers from 1 while rows count from 0, so 10 is the row at index 9.
    frame.SetValue(10);
    EXPECT_EQ(frame.CBDictionary->currentText(), u"październik"_s);
    EXPECT_EQ(frame.CBDictionary->itemText(0), u"styczeń"_s);
    frame.resize(144, 32);
    frame.show();
    SaveScreenshot(frame, u"MonthsListFrame"_s);
}

class TMarkersFrame : public TStaticCheckboxDictionaryFrame
{
public:
    TMarkersFrame()
    {
        TwoColumns = true;
        FirstColumnCaption = u"Kod"_s;
        SecondColumnCaption = u"Opis"_s;
        SetShowColumnHeaders(true);
        Reload(false);
    }
    void FillOptions() override
    {
        AddOption(1, u"SW"_s, u"Sprzedaż wysyłkowa"_s);
        AddOption(2, u"EE"_s, u"Usługi telekomunikacyjne"_s);
        // The shift is done in 64 bits, as 1 << 40 would overflow an int.
        AddOption(std::uint64_t(1) << 40, u"MPP"_s, u"Mechanizm podzielonej płatności"_s);
    }
};

QList<bool> Checks(const TStaticCheckboxDictionaryFrame& frame)
{
    QList<bool> checks;
    for (int i = 0; i < frame.ListView->topLevelItemCount(); ++i)
        checks << (frame.ListView->topLevelItem(i)->checkState(0) == Qt::Checked);
    return checks;
}

TEST(StaticCheckboxDictionaryFrame, ValueChecksEveryOptionWithItsBits)
{
    TMarkersFrame frame;
    int changes = 0;
    frame.OnChange = [&](TStaticCheckboxDictionaryFrame*) { ++changes; };
    const std::uint64_t high = std::uint64_t(1) << 40;
    // The bit 8 belongs to no option: it checks no row and is gone when the value is read back.
    frame.SetValue(high | 1 | 8);
    EXPECT_EQ(Checks(frame), (QList<bool>{true, false, true}));
    EXPECT_EQ(frame.GetValue(), high | 1);
    frame.Reload(true);
    EXPECT_EQ(frame.GetValue(), high | 1);
    frame.SetValue(8);
    EXPECT_EQ(frame.GetCheckedCount(), 0);
    EXPECT_EQ(changes, 0);

    frame.MultiSelect = false;
    // Both 2 and the high bit match an option, but with MultiSelect off just the first match in
    // row order stays checked.
    frame.SetValue(high | 2);
    EXPECT_EQ(Checks(frame), (QList<bool>{false, true, false}));
    // The user checks a second option: the first is unchecked and the owner told once.
    frame.ListView->topLevelItem(2)->setCheckState(0, Qt::Checked);
    EXPECT_EQ(Checks(frame), (QList<bool>{false, false, true}));
    EXPECT_EQ(changes, 1);
    frame.ListView->topLevelItem(2)->setCheckState(0, Qt::Unchecked);
    EXPECT_EQ(changes, 2);
}

TEST(StaticCheckboxDictionaryFrame, ColumnsShareTheWidthBesideTheScrollBar)
{
    // 420 less the scroll bar's 17 leaves 403: a single column takes it all, two take 100 and 302,
    // one pixel short of it.
    EXPECT_EQ(TStaticCheckboxDictionaryFrame::ColumnWidths(420, 17, true), std::pair(100, 302));
    EXPECT_EQ(TStaticCheckboxDictionaryFrame::ColumnWidths(420, 17, false).first, 403);
    LoadPolishTexts();
    TMarkersFrame frame;
    frame.resize(420, 120);
    frame.show();
    ASSERT_EQ(frame.ListView->columnCount(), 2);
    EXPECT_EQ(frame.ListView->headerItem()->text(1), u"Opis"_s);
    EXPECT_EQ(frame.ListView->topLevelItem(2)->text(1), u"Mechanizm podzielonej płatności"_s);
    SaveScreenshot(frame, u"StaticCheckboxDictionaryFrame"_s);
}

} // namespace
