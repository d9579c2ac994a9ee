// The list search: the strip's columns and the engine's walk over the grid's rows.
#include "ListSearchFrame.h"

#include "ListsTestSupport.h"
#include "ScriptedUi.h"
#include "SelectResultGrid.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Ready-made search over three rows: grid, engine and strip point at one another, and the strip
// has its columns filled in. Members are built in declaration order, so Ui exists before the grid
// and the strip that are constructed from it.
struct SearchSetup
{
    SearchSetup()
        : Query(MakeQuery(
              {{1, 2, u"Lp"_s}, {2, 6, u"Nazwa"_s}, {3, 10, u"Uwagi"_s}, {4, 8, u"Data"_s}},
              {{u"1"_s, u"Alfa"_s, u""_s, u"2024-01-01"_s},
               {u"2"_s, u"Beta"_s, u"kot"_s, u"2024-01-02"_s},
               {u"3"_s, u"Gamma alfa"_s, u""_s, u"2024-01-03"_s}}))
    {
        // The query has to be set before LoadResult, which fills the grid from it. The grid holds
        // only a raw pointer; Query is declared above Grid, so it is destroyed after it.
        Grid.Query = Query.get();
        Grid.LoadResult();
        Search.ResultFrame = &Grid;
        Search.SearchStrip = &Strip;
        Strip.Search = &Search;
        Strip.FillColumns(Query->Result(), TLargeSet());
    }
    ScriptedUi Ui;
    std::unique_ptr<TSelectQuery> Query;
    SelectResultGrid Grid{Ui};
    TListSearch Search;
    TListSearchFrame Strip{Ui};
};

} // namespace

TEST(ListSearch, FindAndFindNextIgnoreCase)
{
    SearchSetup s;
    // Columns 2 and 3 (types 6 and 10) are offered; 1 and 4 (types 2 and 8) are left out.
    ASSERT_EQ(s.Strip.Columns.size(), 2u); // text columns only
    // GetColumn gives the column's id, not its place in the combo box: the first offer is id 2.
    EXPECT_EQ(s.Strip.GetColumn(), 2);
    // The phrase may sit anywhere in the text: it matches "Alfa" in row 0 and "Gamma alfa" in row
    // 2, but not "Beta".
    s.Strip.EPhrase->setText(u"ALFA"_s);
    s.Strip.Find();
    EXPECT_TRUE(s.Strip.LastFound);
    EXPECT_EQ(s.Grid.SelectedRecord(0), s.Grid.RowRecord(0));
    EXPECT_TRUE(s.Strip.BNext->isEnabled());
    s.Strip.FindNextRow();
    EXPECT_EQ(s.Grid.SelectedRecord(0), s.Grid.RowRecord(2));
    // Row 2 was the last match, so the next search ends in a message. Its answer must be queued
    // before the call that asks.
    s.Ui.AnswerMessage(kIdOk);
    s.Strip.FindNextRow();
    EXPECT_FALSE(s.Strip.BNext->isEnabled());
    EXPECT_EQ(s.Ui.Questions().back().Text, u"Nie znaleziono więcej pasujących rekordów."_s);

    s.Grid.ClearSelection();
    s.Ui.AnswerMessage(kIdOk);
    s.Strip.FindNextRow();
    EXPECT_EQ(s.Ui.Questions().back().Text, u"Nie znaleziono więcej pasujących rekordów."_s);
}

TEST(ListSearch, ColumnsSurviveAReloadAndNumbersOfferNone)
{
    SearchSetup s;
    // Index 1 is the second offered column, id 3. Refilling keeps the choice by id; once 3 is
    // hidden, the choice falls back to the first column left, id 2.
    s.Strip.CBColumn->setCurrentIndex(1);
    EXPECT_EQ(s.Strip.GetColumn(), 3);
    s.Strip.FillColumns(s.Query->Result(), TLargeSet());
    EXPECT_EQ(s.Strip.GetColumn(), 3);
    TLargeSet hidden;
    hidden.Include(3);
    s.Strip.FillColumns(s.Query->Result(), hidden);
    EXPECT_EQ(s.Strip.GetColumn(), 2);

    // Types 2 and 8 alone leave nothing to search, yet Find still ends with its own message,
    // worded differently from that of FindNextRow.
    auto numbers = MakeQuery({{1, 2, u"Lp"_s}, {4, 8, u"Data"_s}}, {{u"1"_s, u"2024-01-01"_s}});
    s.Strip.FillColumns(numbers->Result(), TLargeSet());
    EXPECT_TRUE(s.Strip.Columns.empty());
    s.Ui.AnswerMessage(kIdOk);
    s.Strip.EPhrase->setText(u"a"_s);
    s.Strip.Find();
    EXPECT_EQ(s.Ui.Questions().back().Text, u"Nie znaleziono pasującego rekordu."_s);
}

#include "GridFilterBinding.h"
#include "ListBoolFilterWnd.h"
#include "ListFilterWnd.h"

TEST(GridFilterBinding, FilterWindowsFilterTheGrid)
{
    ScriptedUi ui;
    auto query = MakeQuery({{1, 6, u"Nazwa"_s}, {2, 1, u"Aktywny"_s}},
                           {{u"Alfa"_s, u"1"_s}, {u"Beta"_s, u"0"_s}, {u"alfa"_s, u"1"_s}});
    SelectResultGrid grid(ui);
    grid.Query = query.get();
    TListFilterWnd names;
    GridFilterBinding nameBinding(names);
    TListBoolFilterWnd active;
    GridFilterBinding activeBinding(active);
    // Filters are attached before the load, so that the load can fill the name list. Neither is
    // checked yet, so the three rows all stay.
    grid.AddFilter(1, lfkText, nameBinding, 0);
    grid.AddFilter(2, lfkBoolean, activeBinding, 0);
    grid.LoadResult();
    EXPECT_EQ(names.CBDictionary->count(), 3);
    EXPECT_EQ(names.GetDescription(), u"Nazwa:"_s);
    EXPECT_EQ(grid.RowCount(), 3);

    names.SetChecked(true);
    // Case is ignored: "Alfa" and "alfa" stay, "Beta" goes.
    names.SetValue(u"ALFA"_s);
    EXPECT_EQ(grid.RowCount(), 2);
    names.SetEditable(true);
    // An edited phrase matches inside the text, so "et" finds only "Beta".
    names.CBDictionary->setEditText(u"et"_s); // typing a phrase re-filters at once
    EXPECT_EQ(grid.RowCount(), 1);
}

#include "ObjListSidePanelFrame.h"

TEST(SidePanel, SquaresOfTheResultBar)
{
    const auto tops = [](int height) {
        std::vector<int> result;
        for (const QRect& square : ResultBarSquares(26, height))
            result.push_back(square.top());
        return result;
    };
    // Squares are 8 high and 32 apart, starting at 24. At 60 the second would span 56 to 64 and is
    // left out; the first needs only its top inside the bar, so 25 still shows it and 24 does not.
    EXPECT_EQ(tops(100), (std::vector<int>{24, 56, 88}));
    EXPECT_EQ(tops(60), (std::vector<int>{24}));
    EXPECT_EQ(tops(25), (std::vector<int>{24}));
    EXPECT_TRUE(tops(24).empty());
    // Centred across the bar: (26 - 8) / 2 = 9.
    EXPECT_EQ(ResultBarSquares(26, 100).front(), QRect(9, 24, 8, 8));
}

TEST(SidePanel, BarsFollowTheAreas)
{
    QWidget window;
    window.resize(400, 300);
    TObjListSidePanelFrame panel(&window);
    panel.setGeometry(0, 0, 26, 300);
    QWidget filter(&window);
    filter.setGeometry(26, 0, 374, 50);
    QWidget grid(&window);
    grid.setGeometry(26, 50, 374, 200);
    panel.FilterPanel = &filter;
    panel.ResultPanel = &grid;
    panel.UpdateBars();
    // SearchPanel was left unset, so its bar and image are hidden. The window is never shown,
    // hence isVisibleTo: isVisible would be false for the others too.
    EXPECT_FALSE(panel.SearchBar->isVisibleTo(&panel));
    EXPECT_FALSE(panel.SearchImage->isVisibleTo(&panel));
    EXPECT_TRUE(panel.FilterBar->isVisibleTo(&panel));
    // A bar takes its area's top and height less one pixel at each end: 50 and 200 become 51 and
    // 198. Its width is the panel's 26 less one.
    EXPECT_EQ(panel.ResultBar->geometry(), QRect(0, 51, 25, 198));
    EXPECT_EQ(panel.FilterBar->geometry(), QRect(0, 1, 25, 48));
    filter.hide();
    panel.UpdateBars();
    EXPECT_FALSE(panel.FilterBar->isVisibleTo(&panel));
    EXPECT_FALSE(panel.FilterImage->isVisibleTo(&panel));
}
