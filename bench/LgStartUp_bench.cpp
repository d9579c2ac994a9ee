// lg from launch to a usable main window (its message loop running, the window shown): with no
// company data, and with a company of 100,000 book entries with VAT records in 10 books, alone
// and beside two files stopped replaces of its data file left (a copy of it, and an older one
// without its last book), which every start reads through and weighs. Each reports the peak
// memory of lg (peak_MiB) as well. Run it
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
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>

using namespace Lgdataspace;

namespace {

enum class TData
{
    None,
    Large,
    LargeWithLeftovers
};

void WriteLargeCompany(const QString& path, bool leftovers)
{
    RegisterDataObjectFactory(LgDataObjectFactory());
    SetDefaultDataObjectFactory(LgDataObjectFactory());
    Dbstorage::TLgDBStorage store;
    LargeCompany::Fill(store);
    const QString folder = QFileInfo(path).absolutePath();
    if (leftovers) {
        store.SaveDataFile(folder + QStringLiteral("/.lg.dat.lgswap-Older1"));
        LargeCompany::Fill(store, 1, 10);
    }
    // In the checked form lg writes its data file in: a plain one (of an earlier version) is
    // rewritten whole when the start attaches the journal, so the first run alone would time
    // that rewrite.
    store.SaveDataFile(path);
    if (leftovers)
        QFile::copy(path, folder + QStringLiteral("/.lg.dat.lgswap-Copy22"));
}

// The most memory the process has held, in MiB; 0 when not known.
double PeakMiB(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024;
    return 0;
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

void StartToWindow(benchmark::State& state, TData data)
{
    QTemporaryDir home;
    const QString folder = home.filePath(QStringLiteral("data/Varsona Ledgerline"));
    QDir().mkpath(folder);
    if (data != TData::None)
        WriteLargeCompany(folder + QStringLiteral("/lg.dat"), data == TData::LargeWithLeftovers);
    const QString server = FolderChannel(home.path(), QStringLiteral("TLG1260VR26"), folder);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path());
    // Under a display (xvfb-run) the window is mapped on it, else drawn off screen.
    if (!env.contains(QStringLiteral("DISPLAY")))
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    const SessionBus bus(env);
    double peak = 0;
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
        peak = std::max(peak, PeakMiB(lg.processId()));
        lg.kill(); // closing would add the save of the data file to the next start
        lg.waitForFinished();
        if (!up) {
            state.SkipWithError("lg did not come up");
            break;
        }
    }
    state.counters["peak_MiB"] = peak;
}

void BM_StartEmptyCompany(benchmark::State& state)
{
    StartToWindow(state, TData::None);
}
BENCHMARK(BM_StartEmptyCompany)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_Start100000Entries(benchmark::State& state)
{
    StartToWindow(state, TData::Large);
}
BENCHMARK(BM_Start100000Entries)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// The files lg is killed over stay: every start weighs both again.
void BM_Start100000EntriesTwoLeftovers(benchmark::State& state)
{
    StartToWindow(state, TData::LargeWithLeftovers);
}
BENCHMARK(BM_Start100000EntriesTwoLeftovers)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
