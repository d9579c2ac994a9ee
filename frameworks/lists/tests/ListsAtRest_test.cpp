// Every kind of list view the program makes, shown with rows and room to spare and left alone:
// once its columns are fitted, the event loop turns without fitting or resizing anything.
#include "ListViewEx.h"
#include "ListsAtRest.h"
#include "ListsTestSupport.h"
#include "ObjectsFrame.h"
#include "SelectQuery.h"
#include "SelectResultFrame.h"

#include "LibraryUnits.h"
#include "ScriptedUi.h"
#include "SmartListModel.h"
#include "SmartListView.h"

#include <QHeaderView>
#include <QRegularExpression>
#include <QTreeWidgetItem>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>

using namespace Qt::StringLiterals;

namespace {

// A VAT line's net, rate, VAT and gross, and its row buttons.
void AddVatLineColumns(SmartListModel& columns, bool editable)
{
    // The rate is text, as "23%" is not an amount; the other three are currency.
    for (const QString& caption : {u"Netto"_s, u"Stawka"_s, u"VAT"_s, u"Brutto"_s}) {
        auto& column = columns.AddColumn();
        column.SetCaption(caption);
        column.SetDataType(caption == u"Stawka"_s ? dtStr : dtCurr);
        column.SetEditable(editable);
        column.SetWidth(60);
    }
    // A fifth column, without a caption, for the buttons.
    columns.AddColumn().SetDataType(dtActions);
}

// Adds one line, with values placed by column index in the order set up above. The buttons' column
// gets none.
void AddVatLine(SmartListModel& items)
{
    auto& line = items.Add();
    line.SetValues(0, u"1 000,00"_s);
    line.SetValues(1, u"23%"_s);
    line.SetValues(2, u"230,00"_s);
    line.SetValues(3, u"1 230,00"_s);
}

// The frame of an editor's owned rows, spreading its columns as its list's width changes.
class LinesFrame : public TObjectsFrame
{
public:
    explicit LinesFrame(UiServices& ui) : TObjectsFrame(ui)
    {
        // Called here because a virtual call from the base constructor would not reach this
        // override: LinesFrame does not exist yet at that point.
        SetupColumns();
        KeepColumnWidthsOnResize();
    }
    void SetupColumns() override
    {
        // Emptied first, so that another call does not add the columns a second time.
        ListView->Columns().ClearColumns();
        AddVatLineColumns(ListView->Columns(), true);
        // A share for each of the five columns, buttons included. They add up to 0.97, which
        // leaves a little of the width free.
        ColumnWidths = {0.21, 0.13, 0.18, 0.21, 0.24};
    }
    void FillItem(TSmartListItem&) override {}
    bool StoreItem(TSmartListItem&, bool) override { return true; }
};

// What a case hands over: the widget, and the query its grid points to, or null where the list has
// no query.
struct Shown
{
    std::unique_ptr<QWidget> Window;
    std::unique_ptr<TSelectQuery> Query;
};

// A case holds a function and not a finished widget: the table is set up before main runs, while
// widgets need a QApplication.
struct RestCase
{
    const char* Name;
    std::function<Shown(UiServices&)> Make;
};

// GoogleTest finds this by argument lookup and prints the name instead of the raw bytes of the
// case.
void PrintTo(const RestCase& c, std::ostream* out)
{
    *out << c.Name;
}

Shown SmartList(UiServices& ui, TNavigationMode mode, bool editable, int rows)
{
    auto view = std::make_unique<TSmartListView>(ui);
    view->SetNavigationMode(mode);
    AddVatLineColumns(view->Columns(), editable);
    for (int r = 0; r < rows; ++r)
        AddVatLine(view->Items());
    return {std::move(view), nullptr};
}

// The rows range from 1 to 500, so there are lists with plenty of free height and one that has to
// scroll.
const RestCase kCases[] = {
    {"editable list of one row (the VAT lines)",
     [](UiServices& ui) { return SmartList(ui, nmControls, true, 1); }},
    {"editable grid", [](UiServices& ui) { return SmartList(ui, nmGrid, true, 3); }},
    {"read-only list", [](UiServices& ui) { return SmartList(ui, nmGrid, false, 3); }},
    {"read-only list of many rows",
     [](UiServices& ui) { return SmartList(ui, nmGrid, false, 500); }},
    {"objects frame",
     [](UiServices& ui) {
         auto frame = std::make_unique<LinesFrame>(ui);
         AddVatLine(frame->ListView->Items());
         return Shown{std::move(frame), nullptr};
     }},
    {"plain list",
     [](UiServices&) {
         // Items are created with the list as their parent, so the list owns and deletes them.
         auto list = std::make_unique<TListViewEx>();
         list->setHeaderLabels({u"Plik"_s, u"Rozmiar"_s, u"Data"_s});
         for (int r = 0; r < 3; ++r)
             new QTreeWidgetItem(
                 list.get(), {u"kopia-%1.zip"_s.arg(r), u"12 MB"_s, u"2026-03-0%1"_s.arg(r + 1)});
         return Shown{std::move(list), nullptr};
     }},
    {"plain list with its last column stretched",
     [](UiServices&) {
         auto list = std::make_unique<TListViewEx>();
         list->setHeaderLabels({u"Waluta"_s, u"Kurs"_s});
         // Here the header itself widens the last column to the edge, a second source of size
         // changes beside the fitting.
         list->header()->setStretchLastSection(true);
         new QTreeWidgetItem(list.get(), {u"EUR"_s, u"4,2817"_s});
         return Shown{std::move(list), nullptr};
     }},
    {"result list",
     [](UiServices& ui) {
         std::vector<QStringList> rows;
         for (int i = 0; i < 40; ++i)
             rows.push_back({QString::number(i + 1), u"Kontrahent %1"_s.arg(i),
                             u"FA/%1/2026"_s.arg(i + 1), u"123.45"_s});
         Shown shown{nullptr, MakeQuery({{1, 2, u"Id"_s},
                                         {2, 6, u"Kontrahent"_s},
                                         {3, 6, u"Numer"_s},
                                         {4, 5, u"Brutto"_s}},
                                        rows)};
         auto frame = std::make_unique<TSelectResultFrame>(ui);
         // The grid keeps a raw pointer. Moving Shown moves only the owning pointer, the query
         // stays at its address, so this remains valid.
         frame->Grid().Query = shown.Query.get();
         frame->Grid().KeyColumnId = 1;
         frame->Grid().SumsVisible = true;
         frame->LoadResult();
         shown.Window = std::move(frame);
         return shown;
     }},
};

class ListAtRest : public testing::TestWithParam<RestCase>
{
};

TEST_P(ListAtRest, FitsOnceAndThenNoMore)
{
    // The cases run in one process, so the library is bound by the first that needs it and left
    // alone by the others.
    if (!Pixkit().IsBound())
        InitPixkit(QStringLiteral(LG_BINARY_DIR "/pixkit.so"));
    ScriptedUi ui;
    Shown shown = GetParam().Make(ui);
    // Room to spare for every column.
    shown.Window->resize(900, 300);
    shown.Window->show();
    const ListsAtRest rest = RestLists(*shown.Window);
    // Without this, a window in which no list was found would pass: the checks below would compare
    // zero with zero.
    EXPECT_GE(rest.Lists, 1);
    EXPECT_EQ(rest.Fitted, rest.Lists) << "a list not fitted at all";
    EXPECT_EQ(rest.Fits, 0);
    EXPECT_EQ(rest.Resizes, 0);
}

INSTANTIATE_TEST_SUITE_P(EveryKind, ListAtRest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<RestCase>& shown) {
                             QString name = QString::fromUtf8(shown.param.Name);
                             // Test names may hold only letters, digits and underscores. Each run
                             // of other characters becomes one underscore: "plain list" turns into
                             // "plain_list". Two cases must not end up with the same name.
                             name.replace(QRegularExpression(u"[^A-Za-z0-9]+"_s), u"_"_s);
                             return name.toStdString();
                         });

} // namespace
