// What the column fit costs the program: an editable list like an entry's VAT lines (one row of
// five columns, room to spare) left alone for 2 s, its process CPU time counted (under 0.02 s
// when nothing turns); a queued call and 1 500 keys typed into an amount field beside it, with
// the list and without; the program's result list (its frame over a query's result) and a book
// grid of 10 000 rows opened and resized 20 times, with the fit and with the fit the list
// attaches taken away.
#include "ColumnFit.h"
#include "ScriptedUi.h"
#include "SelectQuery.h"
#include "SelectResultFrame.h"
#include "SelectResultGrid.h"
#include "SmartListView.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QEventLoop>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>

#include <benchmark/benchmark.h>

#include <ctime>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

double ProcessCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

void Settle()
{
    for (int i = 0; i < 10; ++i)
        QApplication::processEvents();
}

// An editor's window: its amount field and, with withList, the VAT lines under it.
struct EditorWindow
{
    EditorWindow(UiServices& ui, bool withList)
    {
        auto* layout = new QVBoxLayout(&Window);
        Amount = new QLineEdit(&Window);
        layout->addWidget(Amount);
        if (withList) {
            Lines = new TSmartListView(ui, &Window);
            SmartListModel& columns = Lines->Columns();
            for (const QString& caption : {u"Netto"_s, u"Stawka"_s, u"VAT"_s, u"Brutto"_s}) {
                auto& column = columns.AddColumn();
                column.SetCaption(caption);
                column.SetDataType(caption == u"Stawka"_s ? dtStr : dtCurr);
                column.SetWidth(60);
            }
            columns.AddColumn().SetDataType(dtActions);
            auto& line = Lines->Items().Add();
            line.SetValues(0, u"1 000,00"_s);
            line.SetValues(1, u"23%"_s);
            line.SetValues(2, u"230,00"_s);
            line.SetValues(3, u"1 230,00"_s);
            layout->addWidget(Lines);
        }
        Window.resize(900, 400);
        Window.show();
        Settle();
    }

    QWidget Window;
    QLineEdit* Amount = nullptr;
    TSmartListView* Lines = nullptr;
};

// The window left alone: the process CPU time of 2 s of the event loop (as the time), and the
// sections resized meanwhile.
void BM_LeftAlone(benchmark::State& state)
{
    ScriptedUi ui;
    EditorWindow editor(ui, state.range(0) != 0);
    int resizes = 0;
    if (editor.Lines)
        QObject::connect(editor.Lines->horizontalHeader(), &QHeaderView::sectionResized,
                         [&resizes] { ++resizes; });
    for (auto _ : state) {
        const double before = ProcessCpuSeconds();
        QEventLoop rest;
        QTimer::singleShot(2000, &rest, &QEventLoop::quit);
        rest.exec();
        state.SetIterationTime(ProcessCpuSeconds() - before);
    }
    state.counters["resizes"] = double(resizes) / double(state.iterations());
}

void BM_QueuedCall(benchmark::State& state)
{
    ScriptedUi ui;
    EditorWindow editor(ui, state.range(0) != 0);
    QObject receiver;
    int calls = 0;
    for (auto _ : state) {
        QMetaObject::invokeMethod(
            &receiver, [&calls] { ++calls; }, Qt::QueuedConnection);
        QCoreApplication::sendPostedEvents();
    }
    benchmark::DoNotOptimize(calls);
}

// 1 500 digits typed into the amount, a turn of the event loop after each as between two keys.
void BM_KeysIntoAmount(benchmark::State& state)
{
    ScriptedUi ui;
    EditorWindow editor(ui, state.range(0) != 0);
    for (auto _ : state) {
        for (int i = 0; i < 1500; ++i) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_1, Qt::NoModifier, u"1"_s);
            QApplication::sendEvent(editor.Amount, &press);
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_1, Qt::NoModifier, u"1"_s);
            QApplication::sendEvent(editor.Amount, &release);
            QApplication::processEvents();
            if (editor.Amount->text().size() >= 12)
                editor.Amount->clear();
        }
    }
}

// A result list's rows: what a query brought, shown as it is.
class ResultRows : public QAbstractTableModel
{
public:
    int rowCount(const QModelIndex& = {}) const override { return kLargeRows; }
    int columnCount(const QModelIndex& = {}) const override { return 7; }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role != Qt::DisplayRole)
            return {};
        const int r = index.row();
        switch (index.column()) {
        case 0:
            return QString::number(r + 1);
        case 1:
            return u"2026-03-%1"_s.arg(1 + r % 28, 2, 10, QChar(u'0'));
        case 2:
            return u"FV/%1/03/2026"_s.arg(r + 1);
        case 3:
            return u"Przedsiębiorstwo Handlowe „Źródło” sp. z o.o. %1"_s.arg(r % 97);
        case 4:
            return u"Zakup towarów handlowych"_s;
        case 5:
            return u"1 234,56"_s;
        default:
            return u"%1,00"_s.arg(r);
        }
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
            return {};
        return kCaptions[section];
    }

    static constexpr int kLargeRows = 10000;
    static inline const QString kCaptions[] = {u"Lp."_s,        u"Data"_s,           u"Nr dowodu"_s,
                                               u"Kontrahent"_s, u"Opis zdarzenia"_s, u"Przychód"_s,
                                               u"Wydatki"_s};
};

void Show(QWidget& view)
{
    view.resize(1200, 700);
    view.show();
    Settle();
    view.repaint();
}

// The rows as a query brings them to a result list: a key, then the columns above as stored.
std::unique_ptr<TSelectQuery> ResultQuery(const ResultRows& rows)
{
    static constexpr int kTypes[] = {2, 8, 6, 6, 6, 5, 5}; // key, date, texts, amounts
    auto query = std::make_unique<TSelectQuery>();
    TSelectResult& result = query->Result();
    for (int c = 0; c < rows.columnCount(); ++c)
        result.InsertColumn(c, std::uint32_t(c + 1), std::uint32_t(kTypes[c]),
                            ResultRows::kCaptions[c]);
    for (int r = 0; r < ResultRows::kLargeRows; ++r) {
        TSelectRecord* record = result.AddRecord();
        for (int c = 0; c < rows.columnCount(); ++c) {
            QString value = rows.index(r, c).data().toString();
            if (kTypes[c] == 5)
                value = value.remove(u' ').replace(u',', u'.');
            record->AddField(value);
        }
    }
    return query;
}

// The program's result list: its frame over the query, shown as a list window shows it; fitted
// false takes the fit the list attaches away before anything is shown.
struct ResultList
{
    ResultList(UiServices& ui, TSelectQuery& query, bool fitted) : Frame(ui)
    {
        if (!fitted)
            delete ColumnFit::Of(*Frame.List);
        SelectResultGrid& grid = Frame.Grid();
        grid.Query = &query;
        grid.KeyColumnId = 1;
        grid.ShowKeyColumn = true;
        grid.AlignByType = true;
        Frame.LoadResult();
        Show(Frame);
    }

    TSelectResultFrame Frame;
};
// A book month's grid: the same columns in the editable list, its rows filled; fitted false
// takes the fit the list attaches away before anything is shown.
std::unique_ptr<TSmartListView> OpenBookGrid(UiServices& ui, bool fitted)
{
    ResultRows rows;
    auto view = std::make_unique<TSmartListView>(ui);
    if (!fitted)
        delete ColumnFit::Of(*view);
    view->SetNavigationMode(nmGrid);
    view->BeginUpdate();
    for (const QString& caption : ResultRows::kCaptions) {
        auto& column = view->Columns().AddColumn();
        column.SetCaption(caption);
        column.SetWidth(80);
    }
    for (int r = 0; r < ResultRows::kLargeRows; ++r) {
        auto& item = view->Items().Add();
        for (int c = 0; c < rows.columnCount(); ++c)
            item.SetValues(c, rows.index(r, c).data());
    }
    view->EndUpdate();
    Show(*view);
    return view;
}

// The result list (grid 0) over the query or the book grid (1) with its rows filled, with the
// column fit (fit 1) or without it (0), as the lists were before it came.
struct LargeList
{
    LargeList(benchmark::State& state, UiServices& ui, TSelectQuery& query)
    {
        const bool fitted = state.range(1) != 0;
        if (state.range(0) == 0)
            Result = std::make_unique<ResultList>(ui, query, fitted);
        else
            Grid = OpenBookGrid(ui, fitted);
    }
    QWidget& Widget() { return Result ? static_cast<QWidget&>(Result->Frame) : *Grid; }

    std::unique_ptr<ResultList> Result;
    std::unique_ptr<TSmartListView> Grid;
};

// Until the rows show with their columns fitted.
void BM_OpenLargeList(benchmark::State& state)
{
    ScriptedUi ui;
    ResultRows rows;
    const std::unique_ptr<TSelectQuery> query = ResultQuery(rows);
    for (auto _ : state) {
        LargeList list(state, ui, *query);
        benchmark::DoNotOptimize(&list.Widget());
    }
}

// 20 resizes of the list's width, each until its columns are fitted and drawn.
void BM_ResizeLargeList(benchmark::State& state)
{
    ScriptedUi ui;
    ResultRows rows;
    const std::unique_ptr<TSelectQuery> query = ResultQuery(rows);
    LargeList list(state, ui, *query);
    QWidget& view = list.Widget();
    for (auto _ : state) {
        for (int i = 0; i < 20; ++i) {
            view.resize(i % 2 ? 1200 : 1000, 700);
            QApplication::processEvents();
            view.repaint();
        }
    }
}

} // namespace

BENCHMARK(BM_LeftAlone)
    ->ArgName("list")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QueuedCall)->ArgName("list")->Arg(0)->Arg(1);
BENCHMARK(BM_KeysIntoAmount)->ArgName("list")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenLargeList)
    ->ArgNames({"grid", "fit"})
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ResizeLargeList)
    ->ArgNames({"grid", "fit"})
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Unit(benchmark::kMillisecond);
