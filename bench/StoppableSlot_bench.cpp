// What kept controls cost the rest of the program: a queued call, a timer's tick and a key into a
// field of no kept control, with none and with a thousand controls kept for a put-back (combo
// boxes, check boxes and spin boxes, as a large window holds them).
#include "StoppableSlot.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSpinBox>
#include <QTimer>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// A window of count kept controls, each with a stoppable handler of its change.
std::unique_ptr<QWidget> KeptWindow(int count)
{
    auto window = std::make_unique<QWidget>();
    for (int i = 0; i < count; ++i) {
        switch (i % 3) {
        case 0: {
            auto* combo = new QComboBox(window.get());
            combo->addItems({u"Miesięcznie"_s, u"Kwartalnie"_s});
            QObject::connect(combo, &QComboBox::currentIndexChanged, combo,
                             Stoppable(combo, [] {}));
            break;
        }
        case 1: {
            auto* check = new QCheckBox(window.get());
            QObject::connect(check, &QCheckBox::toggled, check, Stoppable(check, [] {}));
            break;
        }
        default: {
            auto* spin = new QSpinBox(window.get());
            QObject::connect(spin, &QSpinBox::valueChanged, spin, Stoppable(spin, [] {}));
            break;
        }
        }
    }
    return window;
}

void BM_QueuedCall(benchmark::State& state)
{
    const std::unique_ptr<QWidget> window = KeptWindow(int(state.range(0)));
    QObject receiver;
    int calls = 0;
    QCoreApplication::processEvents();
    for (auto _ : state) {
        QMetaObject::invokeMethod(
            &receiver, [&calls] { ++calls; }, Qt::QueuedConnection);
        QCoreApplication::sendPostedEvents();
    }
    benchmark::DoNotOptimize(calls);
}
BENCHMARK(BM_QueuedCall)->Arg(0)->Arg(1000);

void BM_TimerTick(benchmark::State& state)
{
    const std::unique_ptr<QWidget> window = KeptWindow(int(state.range(0)));
    QTimer timer;
    int ticks = 0;
    QObject::connect(&timer, &QTimer::timeout, &timer, [&ticks] { ++ticks; });
    timer.start(0);
    for (auto _ : state) {
        const int before = ticks;
        while (ticks == before)
            QCoreApplication::processEvents();
    }
    benchmark::DoNotOptimize(ticks);
}
BENCHMARK(BM_TimerTick)->Arg(0)->Arg(1000);

void BM_KeyIntoField(benchmark::State& state)
{
    const std::unique_ptr<QWidget> window = KeptWindow(int(state.range(0)));
    QLineEdit field;
    QCoreApplication::processEvents();
    for (auto _ : state) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_1, Qt::NoModifier, u"1"_s);
        QApplication::sendEvent(&field, &press);
        if (field.text().size() > 100)
            field.clear();
    }
}
BENCHMARK(BM_KeyIntoField)->Arg(0)->Arg(1000);

} // namespace
