// lg from launch to a usable main window (its message loop running, the window shown): with no
// company data, and with a company of 100,000 book entries with VAT records in 10 books. Run it
// under xvfb-run to time the window mapped on an X server. lg meets a session bus there as on a
// desktop: without one, every start would time the launch of a bus daemon of its own (and leave
// it running).
#include "LargeCompany.h"
#include "LgDataObjectFactory.h"
#include "SingleInstance.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

using namespace Lgdataspace;

namespace {

void WriteLargeCompany(const QString& path)
{
    RegisterDataObjectFactory(LgDataObjectFactory());
    SetDefaultDataObjectFactory(LgDataObjectFactory());
    Dbstorage::TLgDBStorage store;
    LargeCompany::Fill(store);
    // In the checked form lg writes its data file in: a plain one (of an earlier version) is
    // rewritten whole when the start attaches the journal, so the first run alone would time
    // that rewrite.
    store.SaveDataFile(path);
}

QString LgPath()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/lg");
}

// A private session bus for the runs, when the benchmark has none; ended with the benchmark.
class SessionBus
{
public:
    explicit SessionBus(QProcessEnvironment& env)
    {
        if (env.contains(QStringLiteral("DBUS_SESSION_BUS_ADDRESS")))
            return;
        FDaemon.start(QStringLiteral("dbus-daemon"),
                      {QStringLiteral("--session"), QStringLiteral("--nofork"),
                       QStringLiteral("--print-address")});
        if (!FDaemon.waitForReadyRead(10000))
            return;
        const QString address = QString::fromUtf8(FDaemon.readLine().trimmed());
        if (!address.isEmpty())
            env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address);
    }
    ~SessionBus()
    {
        FDaemon.kill();
        FDaemon.waitForFinished();
    }
    SessionBus(const SessionBus&) = delete;
    SessionBus& operator=(const SessionBus&) = delete;

private:
    QProcess FDaemon;
};

void StartToWindow(benchmark::State& state, bool large)
{
    QTemporaryDir home;
    const QString folder = home.filePath(QStringLiteral("data/Varsona Ledgerline"));
    QDir().mkpath(folder);
    if (large)
        WriteLargeCompany(folder + QStringLiteral("/lg.dat"));
    const QString server = FolderChannel(home.path(), QStringLiteral("TLG1260VR26"), folder);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path());
    // Under a display (xvfb-run) the window is mapped on it, else drawn off screen.
    if (!env.contains(QStringLiteral("DISPLAY")))
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    const SessionBus bus(env);
    for (auto _ : state) {
        QProcess lg;
        lg.setProcessEnvironment(env);
        QElapsedTimer timer;
        timer.start();
        lg.start(LgPath(), {});
        bool up = false;
        while (!up && lg.state() != QProcess::NotRunning && timer.elapsed() < 30000) {
            up = TSingleInstance::Send(server, "ping", 100);
            if (!up)
                QThread::usleep(500);
        }
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
        lg.kill(); // closing would add the save of the data file to the next start
        lg.waitForFinished();
        if (!up) {
            state.SkipWithError("lg did not come up");
            break;
        }
    }
}

void BM_StartEmptyCompany(benchmark::State& state)
{
    StartToWindow(state, false);
}
BENCHMARK(BM_StartEmptyCompany)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_Start100000Entries(benchmark::State& state)
{
    StartToWindow(state, true);
}
BENCHMARK(BM_Start100000Entries)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
