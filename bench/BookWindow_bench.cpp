// A busy month in the book window: a 2026 book whose March holds 500 entries, opened in the
// window, switched between the book and the VAT view, and a new entry added and stored. The save
// of the data file is measured apart, so that the window's own share can be read off.
// Then the large company (100,000 entries in ten books) loaded from its data file with the
// journal attached, as the program opens it: one 10,000-entry book in the entry grid's logic,
// each edit of the window made and made durable (the journal appended and flushed).
#include "BookItemsFrame.h"
#include "BookItemsViewModeFrame.h"
#include "BookTestSupport.h"
#include "BookWnd.h"
#include "BookWndLogic.h"
#include "WindowsTestSupport.h"

#include "LargeCompany.h"

#include "AppSettings.h"
#include "Book.h"
#include "DataJournal.h"
#include "EquipmentRecord.h"
#include "MultiStorage.h"
#include "ShellServices.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <limits>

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

// The large company's first book opened in the book window, on December (833 entries): the
// operations go through the window's grid logic on the window's own tree. Each leaves the book as
// big as it found it, so that every iteration works on 10,000 entries.
struct LargeBookFixture
{
    LargeBookFixture()
    {
        UseBookTestLanguage();
        RecreateSettings();
        Ui.SetNow(QDateTime(QDate(2025, 12, 5), QTime(10, 0)));
        SetShellUi(&Ui);
        MultiStorage().SingleModeFolder = Folder.path();
        MultiStorage().Mode = TMultiStorageMode::Single;
        LargeCompany::Fill(Db.Store);
        const QString path = Folder.filePath(u"lg.dat"_s);
        Db.Store.SaveToFile(path, false);
        Db.Store.LoadDataFile(path);
        Db.Store.AttachJournal(path);
        Journal = Dbstorage::TDataJournal::PathFor(path);
        // The durable step itself, not the test's counter; and no compaction in the middle of a
        // measurement.
        Db.Store.OnEditCommitted = nullptr;
        Db.Store.CompactionFloor = std::numeric_limits<qint64>::max();
        Scripted.EditBook = [this](TBookItem& entry) {
            entry.Amount.SetValue(entry.Amount.GetValue() + Currency::FromRaw(100));
            if (FlipShown)
                entry.Investment.SetValue(!entry.Investment.GetValue());
            if (EarlyDate)
                entry.EventDate.SetValue(EncodeDate(2025, 12, 1));
            return true;
        };
    }
    ~LargeBookFixture() { SetShellUi(nullptr); }

    // The window opened anew: the book read as the window reads it.
    void Open()
    {
        Wnd.reset();
        Wnd = std::make_unique<TBookWnd>(Scripted, Ui, Printing, Signature);
        Wnd->ObjectId = Db.Store.FindContainer(21)->GetObject(0)->Id();
        Wnd->UpdateControls(TObjectBaseWnd::kOwnObject);
    }
    BookItemsFrameLogic& Grid() const { return Wnd->BookItemsFrame->Logic(); }
    const TBook& Book() const { return dynamic_cast<const TBook&>(*Wnd->Object); }

    int BookEntries() const
    {
        int count = 0;
        for (int i = 0; i < Book().Months->GetCount(); ++i)
            count += Book().Months->GetItem(i)->Items->GetActiveCount();
        return count;
    }
    // What was timed: the entries of the store and of the book, the month in the grid and the
    // journal's growth. The window closes while the application runs.
    void Report(benchmark::State& state, qint64 journalBefore)
    {
        state.counters["stored"] = double(Db.Store.FindContainer(18)->GetCount());
        state.counters["book"] = BookEntries();
        state.counters["month"] = Grid().MonthNumber();
        state.counters["journal/op"] = benchmark::Counter(
            double(QFileInfo(Journal).size() - journalBefore), benchmark::Counter::kAvgIterations);
        if (!Db.Store.IsJournalAttached() || BookEntries() != LargeCompany::kEntriesPerBook ||
            Grid().MonthNumber() != 12)
            state.SkipWithError("not December of a 10,000-entry book with the journal attached");
        Wnd.reset();
    }
    // Each grid operation stores what it changed and makes it durable.
    TBasicDataObject* Added() { return Grid().AddPurchase(); }
    void Delete(TBasicDataObject* entry) { Grid().DeleteEntries({entry}, false); }
    TBasicDataObject* Middle() const
    {
        const std::vector<TBasicDataObject*> rows = Grid().Rows();
        return rows[rows.size() / 2];
    }
    qint64 JournalSize() const { return QFileInfo(Journal).size(); }

    QTemporaryDir Folder;
    LedgerDatabase Db;
    ScriptedUi Ui;
    ScriptedBookServices Scripted;
    FakePrinting Printing;
    FakeSignaturePrompts Signature;
    std::unique_ptr<TBookWnd> Wnd;
    QString Journal;
    bool FlipShown = false;
    bool EarlyDate = false;
};

LargeBookFixture& Large()
{
    static LargeBookFixture fixture;
    return fixture;
}

// Opens the large book, readies it (untimed), runs step once an iteration and reports what the
// journal grew by.
template <class Step>
void TimeLarge(benchmark::State& state, Step step, void (*ready)(LargeBookFixture&) = nullptr)
{
    LargeBookFixture& f = Large();
    f.Open();
    if (ready)
        ready(f);
    const qint64 before = f.JournalSize();
    for (auto _ : state)
        step(f, state);
    f.Report(state, before);
}

// Outside the timing: the entry an add made goes again.
void DeleteUntimed(LargeBookFixture& f, benchmark::State& state, TBasicDataObject* entry)
{
    state.PauseTiming();
    f.Delete(entry);
    state.ResumeTiming();
}

void BM_LargeAdd(benchmark::State& state)
{
    TimeLarge(state,
              [](LargeBookFixture& f, benchmark::State& s) { DeleteUntimed(f, s, f.Added()); });
}

void ChangeMiddle(LargeBookFixture& f, benchmark::State&)
{
    bool renumbered = false;
    f.Grid().EditEntry(*f.Middle(), renumbered);
}

void BM_LargeChange(benchmark::State& state)
{
    TimeLarge(state, ChangeMiddle);
}

void BM_LargeDelete(benchmark::State& state)
{
    TimeLarge(state, [](LargeBookFixture& f, benchmark::State& s) {
        s.PauseTiming();
        TBasicDataObject* entry = f.Added();
        s.ResumeTiming();
        f.Delete(entry);
    });
}

// An edit that takes an entry out of the book's numbering (or puts it back): the entries after
// it in the month move by one.
void BM_LargeRenumber(benchmark::State& state)
{
    TimeLarge(state, [](LargeBookFixture& f, benchmark::State& s) {
        f.FlipShown = true;
        ChangeMiddle(f, s);
        f.FlipShown = false;
    });
}

void Sort(LargeBookFixture& f)
{
    f.Ui.AnswerMessage(6);
    f.Grid().SortByDate();
}

// A sorted month with one entry of its first day added last, sorted again: the entries of the
// days between move up by one each (28 entries change).
void BM_LargeSort(benchmark::State& state)
{
    TimeLarge(
        state,
        [](LargeBookFixture& f, benchmark::State& s) {
            s.PauseTiming();
            f.EarlyDate = true;
            TBasicDataObject* entry = f.Added();
            f.EarlyDate = false;
            s.ResumeTiming();
            Sort(f);
            DeleteUntimed(f, s, entry);
        },
        Sort);
}

// A sorted month whose first and last entries were exchanged, sorted again: the exchanges the
// sort makes leave 804 of its 833 entries with other data.
void BM_LargeSortReshuffled(benchmark::State& state)
{
    TimeLarge(
        state,
        [](LargeBookFixture& f, benchmark::State& s) {
            s.PauseTiming();
            const std::vector<TBasicDataObject*> rows = f.Grid().Rows();
            f.Grid().ExchangeEntries(*rows.front(), *rows.back());
            s.ResumeTiming();
            Sort(f);
        },
        Sort);
}

// The first edit after the window opened the book.
void BM_LargeFirstAdd(benchmark::State& state)
{
    TimeLarge(state, [](LargeBookFixture& f, benchmark::State& s) {
        s.PauseTiming();
        f.Open();
        s.ResumeTiming();
        DeleteUntimed(f, s, f.Added());
    });
}

} // namespace

BENCHMARK(BM_OpenMonth)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SwitchView)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AddEntryStored)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveDataFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LargeAdd)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LargeChange)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LargeDelete)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LargeRenumber)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LargeSort)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LargeSortReshuffled)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LargeFirstAdd)->Unit(benchmark::kMillisecond)->Iterations(10);
