// lg from launch to a usable main window (its message loop running, the window shown): with no
// company data, and with a company of 100,000 book entries with VAT records in 10 books.
#include "Book.h"
#include "DateTime.h"
#include "LgDBStorage.h"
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

constexpr int kBooks = 10;
constexpr int kEntriesPerBook = 10000;

// The company of the storage benchmark: 10 books of 10,000 entries, each with a contractor and
// a VAT record of one line.
void WriteLargeCompany(const QString& path)
{
    RegisterDataObjectFactory(LgDataObjectFactory());
    SetDefaultDataObjectFactory(LgDataObjectFactory());
    Dbstorage::TLgDBStorage store;
    const int accounts[] = {Sales, OtherRevenue, GoodsPurchase, SideCosts, Wages, OtherExpenses};
    for (int b = 0; b < kBooks; ++b) {
        TBook book;
        book.Year.SetValue(2025);
        book.Company->FullName.SetAsString(QStringLiteral("Firma %1").arg(b));
        for (int i = 0; i < book.Months->GetCount(); ++i)
            book.Months->GetItem(i)->Status.SetValue(TBookMonth::Open);
        for (int n = 0; n < kEntriesPerBook; ++n) {
            const int month = n * 12 / kEntriesPerBook;
            TBookItem* item = book.Months->GetItem(month)->Items->CreateItem();
            item->Account.SetValue(std::uint32_t(accounts[n % 6]));
            item->Amount.SetValue(std::int64_t(n % 9973) * 1234 + 5);
            item->EventDate.SetValue(EncodeDate(2025, month + 1, 1 + n % 28));
            item->EventDescription.SetAsString(QStringLiteral("Zakup towaru nr %1").arg(n));
            item->DocumentSeqNo.SetAsString(QStringLiteral("FV/%1/2025").arg(n));
            item->CustomerObject->Name.SetAsString(QStringLiteral("Kontrahent %1").arg(n % 500));
            item->VatRecordObject->VatQualification.SetValue(n % 2 == 0 ? 1 : 1024);
            item->VatRecordObject->VatDate.SetValue(item->EventDate.GetValue());
            TVatItem* line = item->VatRecordObject->Items->CreateItem();
            line->NetValue.SetValue(item->Amount.GetValue());
            line->TaxRate.SetValue(n % 3 == 0 ? 8.0 : 23.0);
            line->Recalculate(TVatItem::FromNet);
        }
        book.Months->RenumberAll();
        store.InsertObjectTree(book);
    }
    store.SaveToFile(path, false);
}

QString LgPath()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/lg");
}

void StartToWindow(benchmark::State& state, bool large)
{
    QTemporaryDir home;
    const QString folder = home.filePath(QStringLiteral("data/Varsona Ledgerline"));
    QDir().mkpath(folder);
    if (large)
        WriteLargeCompany(folder + QStringLiteral("/lg.dat"));
    const QString server = folder + QStringLiteral("/TLG1260VR26");
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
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
