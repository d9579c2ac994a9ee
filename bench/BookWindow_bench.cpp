// A busy month in the book window: a 2026 book whose March holds 500 entries, opened in the
// window, switched between the book and the VAT view, and a new entry added and stored. The save
// of the data file is measured apart, so that the window's own share can be read off.
#include "BookItemsFrame.h"
#include "BookItemsViewModeFrame.h"
#include "BookTestSupport.h"
#include "BookWnd.h"
#include "BookWndLogic.h"
#include "WindowsTestSupport.h"

#include "AppSettings.h"
#include "Book.h"
#include "EquipmentRecord.h"
#include "MultiStorage.h"
#include "ShellServices.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;
using namespace Lgdataspace;

namespace {

constexpr int kEntries = 500;

struct BookFixture
{
    BookFixture()
    {
        UseBookTestLanguage();
        RecreateSettings();
        Ui.SetNow(QDateTime(QDate(2026, 3, 5), QTime(10, 0)));
        SetShellUi(&Ui);
        MultiStorage().SingleModeFolder = Folder.path();
        MultiStorage().Mode = TMultiStorageMode::Single;
        EquipmentRecord();
        auto book = MakeStoredBook(2026, 1);
        TBookMonth& march = *book->Months->FindMonth(3);
        for (int i = 0; i < kEntries; ++i) {
            TBookItem& e = *march.Items->CreateItem();
            e.SetInserted(true);
            e.Account.SetValue(i % 3 ? 6u : 1u);
            e.Amount.SetValue(FloatToCurr(100.0 + i));
            e.EventDate.SetValue(EncodeDate(2026, 3, 1 + i % 31));
            e.EventDescription.SetAsString(u"Zakup towarów handlowych"_s);
            e.DocumentSeqNo.SetAsString(u"FV/%1/03/2026"_s.arg(i + 1));
            e.CustomerObject->Name.SetAsString(u"Przedsiębiorstwo Handlowe „Źródło” sp. z o.o."_s);
            e.CustomerObject->VatId.SetAsString(u"5250001234"_s);
            for (TDateProperty* d :
                 {&e.VatRecordObject->VatDate, &e.VatRecordObject->InvoiceDate,
                  &e.VatRecordObject->DateOfSale, &e.VatRecordObject->ReceptionDate})
                d->SetValue(e.EventDate.GetValue());
            TVatItem& line = *e.VatRecordObject->Items->CreateItem();
            line.SetInserted(true);
            line.NetValue.SetValue(e.Amount.GetValue());
            line.TaxAmount.SetValue(Currency::FromRaw(e.Amount.GetValue().Raw() / 5));
            line.GrossValue.SetValue(Currency::FromRaw(e.Amount.GetValue().Raw() * 6 / 5));
        }
        book->Months->RenumberAll();
        StoreWholeBook(*book);
        Id = book->Id();
    }

    ~BookFixture() { SetShellUi(nullptr); }

    std::unique_ptr<TBookWnd> Open()
    {
        auto wnd = std::make_unique<TBookWnd>(Scripted, Ui, Printing, Signature);
        wnd->resize(1280, 700);
        wnd->ObjectId = Id;
        wnd->UpdateControls(TObjectBaseWnd::kOwnObject);
        wnd->show();
        QApplication::processEvents();
        return wnd;
    }

    QTemporaryDir Folder;
    LedgerDatabase Db;
    ScriptedUi Ui;
    ScriptedBookServices Scripted;
    FakePrinting Printing;
    FakeSignaturePrompts Signature;
    std::uint32_t Id = 0;
};

BookFixture& Fixture()
{
    static BookFixture fixture;
    return fixture;
}

void BM_OpenMonth(benchmark::State& state)
{
    BookFixture& f = Fixture();
    for (auto _ : state) {
        auto wnd = f.Open();
        benchmark::DoNotOptimize(wnd->BookItemsFrame->RowCount());
        state.PauseTiming();
        wnd.reset();
        state.ResumeTiming();
    }
}

void BM_SwitchView(benchmark::State& state)
{
    BookFixture& f = Fixture();
    auto wnd = f.Open();
    int mode = 1;
    for (auto _ : state) {
        wnd->BookItemsViewModeFrame->CBOptions->setCurrentIndex(mode);
        wnd->ViewModeSelected();
        QApplication::processEvents();
        mode = 1 - mode;
    }
}

void BM_AddEntryStored(benchmark::State& state)
{
    BookFixture& f = Fixture();
    auto wnd = f.Open();
    for (auto _ : state) {
        wnd->BookItemsFrame->AAddSales->trigger();
        QApplication::processEvents();
    }
    state.counters["rows"] = wnd->BookItemsFrame->RowCount();
}

// The whole data file of the company the fixture filled, for comparison: what every stored
// change cost before edit sessions.
void BM_SaveDataFile(benchmark::State& state)
{
    BookFixture& f = Fixture();
    const QString path = f.Folder.filePath(u"lg.dat"_s);
    for (auto _ : state)
        f.Db.Store.SaveToFile(path, false);
    state.counters["bytes"] = double(QFileInfo(path).size());
}

} // namespace

BENCHMARK(BM_OpenMonth)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SwitchView)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AddEntryStored)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveDataFile)->Unit(benchmark::kMillisecond);
