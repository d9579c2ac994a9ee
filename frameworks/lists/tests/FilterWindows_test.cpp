// The filter windows: what they report to the column filter and when they tell the grid.
#include "ActionStop.h"
#include "CalendarWnd.h"
#include "ListBoolFilterWnd.h"
#include "ListDateRangeFilterWnd.h"
#include "ListFilterWnd.h"
#include "ListHeaderMultifilterWnd.h"
#include "ListMultifilterPickerWnd.h"
#include "ListMultifilterWnd.h"
#include "ListPeriodFilterWnd.h"
#include "PanelPeriodFilterWnd.h"

#include "ScriptedUi.h"
#include "SelectQuery.h"
#include "StoredValues.h"
#include "TDateFrame.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Counts how often a filter window would make the grid reload. The callback holds this object's
// address, so the counter must stay in place while the window can still report changes.
struct ChangeCounter
{
    explicit ChangeCounter(TListFilterBaseFrame& window)
    {
        window.OnChange = [this](TListFilterBaseFrame*) { ++Count; };
    }
    int Count = 0;
};

// Windows that depend on today's date take a function for it; passing a fixed day keeps their
// results the same whenever the test runs.
TDateTime Fixed(int y, int m, int d)
{
    return EncodeDate(y, m, d);
}

QStringList Items(const QComboBox& combo)
{
    QStringList items;
    for (int i = 0; i < combo.count(); ++i)
        items.append(combo.itemText(i));
    return items;
}

// Ticks rows of the picker as a user would, then presses OK or Cancel.
std::function<int(QDialog&)> Tick(std::vector<int> rows, bool ok = true)
{
    // The rows are captured by value because the function runs later, when the dialog opens, long
    // after Tick has returned.
    return [rows, ok](QDialog& dialog) {
        auto& picker = dynamic_cast<TListMultifilterPickerWnd&>(dialog);
        for (const int row : rows)
            picker.List->item(row)->setCheckState(
                picker.List->item(row)->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
        // By now the rows are already flipped in the picker's list, so a cancel tests that the
        // filter ignores them.
        if (!ok)
            return int(QDialog::Rejected);
        picker.BOKClick();
        return int(QDialog::Accepted);
    };
}

} // namespace

TEST(FilterWindows, ValueFilterKeepsItsChoiceAcrossReloads)
{
    TListFilterWnd window;
    ChangeCounter changes(window);
    window.SetItems({u"Kowalski"_s, u"Nowak"_s});
    window.SetChecked(true);
    window.CBDictionary->setCurrentIndex(0);
    // The chosen value is missing from the new list. It is appended at the end so that a reload
    // does not silently change the filter, and no change is reported.
    window.SetItems({u"Nowak"_s, u"Zieliński"_s});
    EXPECT_EQ(window.GetValue(0), u"Kowalski"_s);
    EXPECT_EQ(Items(*window.CBDictionary),
              (QStringList{u"Nowak"_s, u"Zieliński"_s, u"Kowalski"_s}));
    EXPECT_EQ(changes.Count, 0);
    window.SetValue(u"nowak"_s); // letter case counts: appended
    EXPECT_EQ(window.CBDictionary->count(), 4);
    EXPECT_EQ(changes.Count, 1);
    // Typing free text turns on search mode, in which excluding values is not available.
    window.SetEditable(true);
    EXPECT_TRUE(window.SearchMode);
    EXPECT_FALSE(window.AllowExcluded);
}

// Both ends of a date range are typed as well as picked.
TEST(FilterWindows, DateRangeTakesTypedDates)
{
    // A default-constructed QLocale copies the current default, which is restored at the end
    // because it applies to the whole process. The Polish locale makes the typed day.month.year
    // text valid.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    ScriptedUi ui;
    TCalendarWnd calendar;
    TListDateRangeFilterWnd window(ui, calendar);
    const std::pair<TTDateFrame*, QString> typed[] = {{window.StartDate, u"15.06.2026"_s},
                                                      {window.EndDate, u"30.06.2026"_s}};
    for (const auto& [frame, text] : typed) {
        // Selecting the old text first makes the typed date replace it instead of being inserted
        // into it.
        frame->EDate->selectAll();
        QTest::keyClicks(frame->EDate, text);
    }
    EXPECT_EQ(window.GetValue(0), QString::fromLatin1(DateToDBText(EncodeDate(2026, 6, 15))));
    EXPECT_EQ(window.GetValue(1), QString::fromLatin1(DateToDBText(EncodeDate(2026, 6, 30))));
    QLocale::setDefault(previous);
}

TEST(FilterWindows, BoolFilter)
{
    TListBoolFilterWnd window;
    // The filter starts on "yes"; the excluded value is always the opposite of the chosen one, as
    // the switch to "0" shows.
    EXPECT_EQ(window.GetValue(0), u"1"_s);
    EXPECT_EQ(window.GetExcludedValue(0), u"0"_s);
    window.SetValue(u"0"_s);
    EXPECT_EQ(window.CBOptions->currentText(), u"NIE"_s);
    EXPECT_EQ(window.GetExcludedValue(0), u"1"_s);
}

// The toggle settles nothing before it changes: a stop in what the filter's change runs (the
// grid reading a refused field) ends at the toggle, which shows again what the filter holds.
TEST(FilterWindows, AStopInTheTogglesChangePutsTheToggleBack)
{
    TListBoolFilterWnd window;
    int changes = 0;
    // Stands in for a grid that refuses the change. The exception must not leave click(), and
    // putting the toggle back must not report a second change, so the count stays at 1.
    window.OnChange = [&](TListFilterBaseFrame*) {
        ++changes;
        throw TActionStop();
    };
    ASSERT_NE(window.SBCheck, nullptr);
    ASSERT_FALSE(window.GetChecked());
    EXPECT_NO_THROW(window.SBCheck->click());
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(window.GetChecked());
}

TEST(FilterWindows, MonthsOfTheColumn)
{
    TListMonthFilterWnd window(nullptr, [] { return Fixed(2026, 1, 7); });
    ChangeCounter changes(window);
    // The two February dates share one entry, and the months are listed in time order whatever the
    // input order. The earliest is preselected, so the range starts on 2023-12-01.
    window.SetItems({u"2024-02-29"_s, u"2024-02-01"_s, u"2023-12-31"_s});
    EXPECT_EQ(Items(*window.CBMonths), (QStringList{u"Grudzień 2023"_s, u"Luty 2024"_s}));
    EXPECT_EQ(window.GetValue(0), u"2023-12-01"_s);
    // Any day selects its month, and the range covers the whole of it: 10 February 2024 ends on
    // the 29th, a leap year.
    window.SetValue(u"2024-02-10"_s);
    EXPECT_EQ(window.GetValue(1), u"2024-02-29"_s);
    EXPECT_EQ(changes.Count, 1);

    window.SetWithAll(true); // tells the grid even when the filter is off
    EXPECT_EQ(changes.Count, 2);
    window.SetWithCurrentMonth(true);
    QStringList none;
    // Even without dates the list has two entries: "all" and the current month, taken from the
    // fixed 7 January 2026.
    window.SetItems(none);
    EXPECT_TRUE(none.isEmpty());
    EXPECT_EQ(Items(*window.CBMonths), (QStringList{u"Wszystkie"_s, u"Styczeń 2026"_s}));
    // "All" is an ordinary range wide enough for any expected date, so the grid needs no special
    // case for it.
    window.CBMonths->setCurrentIndex(0);
    EXPECT_EQ(window.GetValue(0), u"1899-12-31"_s);
    EXPECT_EQ(window.GetValue(1), u"2100-01-01"_s);
}

TEST(FilterWindows, PeriodFilterQuarters)
{
    TListPeriodFilterWnd window(nullptr, [] { return Fixed(2024, 5, 15); });
    ChangeCounter changes(window);
    window.WithAll = true;
    const QStringList dates{u"2024-11-05"_s, u"2024-05-01"_s, u"2023-01-10"_s};
    window.SetItems(dates);
    // Index 0 is "all", so the preselected entry is the earliest real month, January 2023.
    EXPECT_EQ(window.CBMonths->currentIndex(), 1);
    int switches = 0;
    window.OnPeriodTypeChange = [&](TListPeriodFilterWnd*) { ++switches; };
    window.SetPeriodType(1);
    EXPECT_EQ(switches, 1);
    // Makes a choice right after the switch so that the reload has something to forget.
    window.CBMonths->setCurrentIndex(3);
    window.SetItems(dates);
    // The old choice is not remembered across a switch: the earliest real quarter.
    EXPECT_EQ(Items(*window.CBMonths), (QStringList{u"Wszystkie"_s, u"I kwartał 2023"_s,
                                                    u"II kwartał 2024"_s, u"IV kwartał 2024"_s}));
    EXPECT_EQ(window.CBMonths->currentIndex(), 1);
    // 15 May falls in the second quarter. This is the one counted change: the switch of period
    // type has its own callback, and the reloads report nothing.
    window.SetValue(u"2024-05-15"_s);
    EXPECT_EQ(window.CBMonths->currentText(), u"II kwartał 2024"_s);
    EXPECT_EQ(changes.Count, 1);
    window.CBMonths->setCurrentIndex(3);
    EXPECT_EQ(window.GetValue(0), u"2024-10-01"_s);
    EXPECT_EQ(window.GetValue(1), u"2024-12-31"_s);
}

TEST(FilterWindows, PanelMultifilterTicksInThePicker)
{
    ScriptedUi ui;
    TListMultifilterPickerWnd picker;
    TListMultifilterWnd window(picker, ui);
    ChangeCounter changes(window);
    window.SetItems({u"A"_s, u"B"_s, u"C"_s});
    window.SetChecked(true);
    // A filter that is on with nothing ticked accepts no text at all, rather than letting
    // everything through.
    EXPECT_EQ(window.GetValueCount(), 0u);
    EXPECT_FALSE(ListFilterAcceptsText(window, lfkText, u"a"));
    EXPECT_TRUE(window.EValues->text().isEmpty());

    ui.AnswerModal(Tick({1, 2}, false));
    window.SBSelectClick();
    EXPECT_EQ(changes.Count, 0);
    EXPECT_EQ(window.GetValueCount(), 0u);
    // The same rows are flipped again. Had the cancelled ticks stayed in the picker, this would
    // untick them and leave no values.
    ui.AnswerModal(Tick({1, 2}));
    window.SBSelectClick();
    EXPECT_EQ(changes.Count, 1);
    // The first ticked value stands for the rest, with dots to show there are more. Matching
    // ignores letter case, so "c" passes for "C".
    EXPECT_EQ(window.EValues->text(), u"B ..."_s);
    EXPECT_TRUE(ListFilterAcceptsText(window, lfkText, u"c"));
    EXPECT_FALSE(ListFilterAcceptsText(window, lfkText, u"a"));
}

TEST(FilterWindows, HeaderMultifilterIsOnOnceAValueIsUnticked)
{
    ScriptedUi ui;
    TListMultifilterPickerWnd picker;
    TListHeaderMultifilterWnd window(picker, ui);
    ChangeCounter changes(window);
    // Here every value starts ticked, the empty one included, so the filter is off until one is
    // removed.
    window.SetItems({u""_s, u"x"_s, u"y"_s});
    EXPECT_FALSE(window.GetChecked());
    EXPECT_EQ(window.GlyphIndex, 0);
    // Row 0 is the empty text. Unticking it switches the filter on and changes the glyph, after
    // which empty fields are rejected and "X" still matches "x".
    ui.AnswerModal(Tick({0}));
    window.SpeedButtonClick();
    EXPECT_TRUE(window.GetChecked());
    EXPECT_EQ(window.GlyphIndex, 1);
    EXPECT_EQ(changes.Count, 1);
    EXPECT_FALSE(ListFilterAcceptsText(window, lfkText, u""));
    EXPECT_TRUE(ListFilterAcceptsText(window, lfkText, u"X"));
    // Restoring a saved state replaces the values without reporting a change, so the count stays
    // at 1.
    window.RestoreState({u"x"_s}, 3, true);
    EXPECT_EQ(window.GetValueCount(), 1u);
    EXPECT_EQ(changes.Count, 1);
}

TEST(FilterWindows, PickerOpensAboveAndLeftOfAButtonNearTheEdges)
{
    TListMultifilterPickerWnd picker;
    picker.resize(300, 250);
    picker.AnchorX = 1800;
    picker.AnchorY = 1000;
    picker.AnchorWidth = 13;
    picker.AnchorHeight = 13;
    picker.PlaceAtAnchor(QSize(1920, 1080));
    // 1800 + 300 passes the right edge at 1920, so the picker ends at the button's right side: x =
    // 1513. 1000 + 250 passes the bottom at 1080, so it goes above: y = 737. The anchor is used up
    // and back at 0 afterwards.
    EXPECT_EQ(picker.pos(), QPoint(1800 + 13 - 300, 1000 - 250 - 13));
    EXPECT_EQ(picker.AnchorX, 0);
}

TEST(FilterWindows, PeriodTree)
{
    TPanelPeriodFilterWnd window(nullptr, [] { return Fixed(2026, 1, 7); });
    ChangeCounter changes(window);
    TSelectResult result;
    result.InsertColumn(0, 3, 8, u"Data"_s);
    for (const auto* date : {u"2025-03-01", u"2023-06-30", u"", u"2025-12-31"})
        result.AddRecord()->AddField(QString::fromUtf16(date));
    window.LoadValues(result, 3);
    // Years are sorted and listed once, the empty date adds none, and the current year 2026 is
    // there although no record has it.
    EXPECT_EQ(window.Years, (std::vector<std::uint16_t>{2023, 2025, 2026}));
    ASSERT_EQ(window.YearNode->childCount(), 3);
    EXPECT_EQ(window.YearNode->child(0)->text(0), u"2023"_s);
    EXPECT_EQ(window.YearNode->child(0)->child(1)->text(0), u"Luty"_s);
    EXPECT_EQ(window.YearNode->child(0)->childCount(), 16);
    EXPECT_FALSE(window.GetChecked());
    EXPECT_EQ(changes.Count, 0);

    // Choosing a period also switches the filter on, and the two together are reported as one
    // change.
    window.SelectKind(pkToday);
    EXPECT_EQ(changes.Count, 1);
    EXPECT_TRUE(window.GetChecked());
    EXPECT_EQ(window.GetValue(0), u"2026-01-07"_s);
    window.SelectKind(pkPastWeek);
    // 7 January 2026 is a Wednesday, so the past week is the previous Monday to Sunday, across the
    // turn of the year.
    EXPECT_EQ(window.GetValue(0), u"2025-12-29"_s);
    EXPECT_EQ(window.GetValue(1), u"2026-01-04"_s);
    window.SetChecked(false);
    EXPECT_FALSE(window.GetChecked());
    EXPECT_EQ(changes.Count, 2);

    // A later load drops years no longer present.
    TSelectResult later;
    later.InsertColumn(0, 3, 8, u"Data"_s);
    later.AddRecord()->AddField(u"2024-01-01");
    window.LoadValues(later, 3);
    // Two years remain: 2024 from the record and 2026 from the fixed current date.
    ASSERT_EQ(window.YearNode->childCount(), 2);
    EXPECT_EQ(window.YearNode->child(0)->text(0), u"2024"_s);
    // A result without the column leaves the tree as it is.
    window.LoadValues(TSelectResult(), 3);
    EXPECT_EQ(window.YearNode->childCount(), 2);
}
