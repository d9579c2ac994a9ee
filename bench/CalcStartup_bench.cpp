// Each calculator from launch to its shown main window (it answers the launcher once the window
// is shown), offscreen. The goal is under 1 s each.
#include "Calcs.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

namespace {

void StartToWindow(benchmark::State& state, TCalcType type)
{
    QTemporaryDir sockets;
    // Set before the launcher and the calculator are created. The child process inherits both
    // variables.
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(sockets.path()));
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QString program = QStringLiteral(LG_BINARY_DIR "/") + CalcProgramFile(type);
    TCalcLauncher launcher(QStringLiteral(LG_BINARY_DIR), {});
    for (auto _ : state) {
        QProcess calc;
        QElapsedTimer timer;
        timer.start();
        calc.start(program, {});
        bool up = false;
        // Ends when the calculator answers, its process stops or 30 s pass. The 500 µs sleep
        // limits the precision to roughly half a millisecond.
        while (!up && calc.state() != QProcess::NotRunning && timer.elapsed() < 30000) {
            up = launcher.IsCalcRunning(type);
            if (!up)
                QThread::usleep(500);
        }
        // Taken before the shutdown, so closing isn't timed. 250,000,000 ns are reported as 0.25
        // s.
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
        launcher.ShutDownCalc(type);
        // The old process must be gone before the next iteration, or it could answer in place of
        // the new one.
        if (!calc.waitForFinished(5000))
            calc.kill();
        // Checked last, so that a calculator that never answered is still shut down.
        if (!up) {
            state.SkipWithError("the calculator did not come up");
            break;
        }
    }
}

void BM_CalcStart(benchmark::State& state)
{
    StartToWindow(state, TCalcType(state.range(0)));
    state.SetLabel(CalcProgramFile(TCalcType(state.range(0))).toStdString());
}
BENCHMARK(BM_CalcStart)
    ->Arg(cvtAbroadAllowance)
    ->Arg(cvtDomesticAllowance)
    ->Arg(cvtMileage)
    ->Arg(cvtDepreciation)
    ->Arg(cvtIdentifiers)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

} // namespace
