// A busy book month in the editable list view: 500 rows of 20 columns opened, scrolled from
// end to end and walked across its columns, in grid mode and with editors in every cell.
#include "Currency.h"
#include "DateTime.h"
#include "ScriptedUi.h"
#include "SmartListView.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScrollBar>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

constexpr int kRows = 500;
constexpr int kColumns = 20;

struct ColumnSpec
{
    TDataType Kind;
    TEditMode Mode;
    int Width;
};

// A book page: number, dates, contractor, descriptions, amounts, VAT rate, flags, row buttons.
constexpr ColumnSpec kSpecs[kColumns] = {
    {dtCheck, emCheckBox, 24}, {dtInt, emEdit, 40},     {dtDate, emEdit, 110},
    {dtStr, emEdit, 120},      {dtStr, emEdit, 180},    {dtStr, emEdit, 160},
    {dtCurr, emEdit, 90},      {dtCurr, emEdit, 90},    {dtCurr, emEdit, 90},
    {dtCurr, emEdit, 90},      {dtCurr, emEdit, 90},    {dtInt, emComboList, 70},
    {dtCurr, emEdit, 90},      {dtCurr, emEdit, 90},    {dtBool, emComboList, 60},
    {dtFloat, emEdit, 70},     {dtStr, emCombo, 100},   {dtText, emEdit, 150},
    {dtBool, emCheckBox, 40},  {dtActions, emEdit, 70},
};

std::unique_ptr<TSmartListView> OpenBook(UiServices& ui, TNavigationMode mode)
{
    auto view = std::make_unique<TSmartListView>(ui);
    view->resize(1280, 720);
    view->SetNavigationMode(mode);
    view->BeginUpdate();
    for (const auto& spec : kSpecs) {
        auto& column = view->Columns().AddColumn();
        column.SetDataType(spec.Kind);
        column.SetEditMode(spec.Mode);
        column.SetWidth(spec.Width);
        column.SetCaption(u"Kolumna"_s);
        if (spec.Kind == dtInt && spec.Mode == emComboList) {
            column.Dictionary().Add(23, u"23%"_s);
            column.Dictionary().Add(8, u"8%"_s);
        }
        if (spec.Kind == dtStr && spec.Mode == emCombo)
            column.StringValues() << u"gotówka"_s << u"przelew"_s;
    }
    for (int r = 0; r < kRows; ++r) {
        auto& item = view->Items().Add();
        item.SetValues(1, r + 1);
        item.SetValues(2, EncodeDate(2024, 3, 1 + r % 31));
        item.SetValues(3, u"FV/%1/03/2024"_s.arg(r + 1));
        item.SetValues(4, u"Przedsiębiorstwo Handlowe „Źródło” sp. z o.o."_s);
        item.SetValues(5, u"Zakup towarów handlowych"_s);
        for (int c : {6, 7, 8, 9, 10, 12, 13})
            item.SetValues(c, QVariant::fromValue(Currency::FromRaw(123456700 + r * 10000 + c)));
        item.SetValues(11, r % 3 ? 23 : 8);
        item.SetValues(14, r % 2 == 0);
        item.SetValues(15, 1.5 * r);
        item.SetValues(16, u"przelew"_s);
        item.SetValues(17, u"Uwagi do pozycji %1"_s.arg(r + 1));
    }
    view->EndUpdate();
    view->show();
    QApplication::processEvents();
    view->repaint();
    return view;
}

// Until the rows show; with editors, until every editor in view is open as well.
void BM_Open(benchmark::State& state)
{
    ScriptedUi ui;
    const auto mode = TNavigationMode(state.range(0));
    const bool allEditors = state.range(1) != 0;
    for (auto _ : state) {
        auto view = OpenBook(ui, mode);
        if (allEditors)
            view->OpenEditorsInView();
        benchmark::DoNotOptimize(view.get());
    }
}

// Page by page to the end and back. The time is until each page shows; the editors of its rows
// then open in short turns of the event loop, counted apart ("settle_ms" per page).
void BM_ScrollEndToEnd(benchmark::State& state)
{
    ScriptedUi ui;
    auto view = OpenBook(ui, TNavigationMode(state.range(0)));
    QScrollBar* bar = view->verticalScrollBar();
    int pages = 0;
    double settle = 0;
    auto step = [&](int value) {
        const auto begin = std::chrono::steady_clock::now();
        bar->setValue(value);
        view->repaint();
        const auto shown = std::chrono::steady_clock::now();
        // One turn of the event loop per step, as between two presses of Page Down.
        QApplication::processEvents();
        view->OpenEditorsInView();
        settle +=
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - shown)
                .count();
        ++pages;
        return std::chrono::duration<double>(shown - begin).count();
    };
    for (auto _ : state) {
        double seconds = 0;
        for (int value = 0; value <= bar->maximum(); value += bar->pageStep())
            seconds += step(value);
        for (int value = bar->maximum(); value >= 0; value -= bar->pageStep())
            seconds += step(value);
        state.SetIterationTime(seconds);
    }
    state.counters["pages"] = double(pages) / double(state.iterations());
    state.counters["settle_ms"] = settle / pages;
}

// The wheel: three rows a notch, down to the end of the month, timed as the pages above.
void BM_WheelNotches(benchmark::State& state)
{
    ScriptedUi ui;
    auto view = OpenBook(ui, TNavigationMode(state.range(0)));
    QScrollBar* bar = view->verticalScrollBar();
    const int notch = 3 * view->rowHeight(0);
    int notches = 0;
    double settle = 0;
    for (auto _ : state) {
        double seconds = 0;
        for (int value = 0; value <= bar->maximum(); value += notch, ++notches) {
            const auto begin = std::chrono::steady_clock::now();
            bar->setValue(value);
            view->repaint();
            const auto shown = std::chrono::steady_clock::now();
            QApplication::processEvents();
            view->OpenEditorsInView();
            settle +=
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - shown)
                    .count();
            seconds += std::chrono::duration<double>(shown - begin).count();
        }
        state.SetIterationTime(seconds);
    }
    state.counters["notches"] = double(notches) / double(state.iterations());
    state.counters["settle_ms"] = settle / notches;
}

void SendKey(QWidget* target, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
}

// Right across a row and back in grid mode; Tab through a row's editors with editors open.
void BM_SwitchColumns(benchmark::State& state)
{
    ScriptedUi ui;
    const auto mode = TNavigationMode(state.range(0));
    auto view = OpenBook(ui, mode);
    view->activateWindow();
    int moves = 0;
    for (auto _ : state) {
        moves = 0;
        if (mode == nmGrid) {
            view->Select(250, 1);
            view->scrollTo(view->model()->index(250, 1));
            for (int i = 0; i < kColumns; ++i, ++moves) {
                SendKey(view.get(), Qt::Key_Right);
                QApplication::processEvents();
                view->repaint();
            }
            for (int i = 0; i < kColumns; ++i, ++moves) {
                SendKey(view.get(), Qt::Key_Left);
                QApplication::processEvents();
                view->repaint();
            }
        } else {
            view->SetFocus();
            for (int i = 0; i < kColumns; ++i, ++moves) {
                QWidget* focus = QApplication::focusWidget();
                SendKey(focus ? focus : view.get(), Qt::Key_Tab);
                QApplication::processEvents();
                view->repaint();
            }
        }
    }
    state.counters["moves"] = moves;
}

} // namespace

BENCHMARK(BM_Open)
    ->Args({nmGrid, 0})
    ->Args({nmControls, 0})
    ->Args({nmControls, 1})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScrollEndToEnd)
    ->Arg(nmGrid)
    ->Arg(nmControls)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WheelNotches)
    ->Arg(nmGrid)
    ->Arg(nmControls)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SwitchColumns)->Arg(nmGrid)->Arg(nmControls)->Unit(benchmark::kMillisecond);
