// The VAT register of a year with 20,000 entries: a 2024 book whose every entry carries a sales
// VAT record of one rate line, registered for the whole year. Measured apart: the query with the
// window's handlers around it, the fill of the window's grid, and the HTML export of all rows
// with its ordinal column, sum row and summary by rate.
#include "BookPrintingTestSupport.h"
#include "BookTestSupport.h"
#include "BookWndLogic.h"
#include "NewVatRegisterWnd.h"
#include "VatRegisterLayout.h"
#include "VatRegisterWnd.h"
#include "WindowsTestSupport.h"

#include "AppSettings.h"
#include "Book.h"
#include "BookPickFrames.h"
#include "CalendarWnd.h"
#include "SelectQuery.h"
#include "SelectResultFrame.h"
#include "SelectResultGrid.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

using namespace Qt::StringLiterals;
using namespace Lgdataspace;

namespace {

constexpr int kEntries = 20000;
constexpr double kRates[] = {23, 8, 5, 0, -1};

// The dialog's answers for the whole year: the register's query takes any period.
class YearDialog : public TNewVatRegisterWnd
{
public:
    using TNewVatRegisterWnd::TNewVatRegisterWnd;
    TDateTime PeriodStart() const override { return EncodeDate(2024, 1, 1); }
    TDateTime PeriodEnd() const override { return EncodeDate(2024, 12, 31); }
};

struct RegisterFixture
{
    RegisterFixture()
    {
        UseBookPrintingTestEnvironment();
        RecreateSettings();
        Ui.SetNow(QDateTime(QDate(2024, 6, 5), QTime(10, 0)));
        auto book = MakeStoredBook(2024, 1);
        for (int i = 0; i < kEntries; ++i) {
            const int month = 1 + i * 12 / kEntries;
            TBookItem& e = *book->Months->FindMonth(month)->Items->CreateItem();
            e.SetInserted(true);
            e.Account.SetValue(1u);
            e.Amount.SetValue(FloatToCurr(100.0 + i % 977));
            e.EventDate.SetValue(EncodeDate(2024, month, 1 + i % 28));
            e.DocumentSeqNo.SetAsString(u"FV/%1/2024"_s.arg(i + 1));
            e.CustomerObject->Name.SetAsString(
                u"Przedsiębiorstwo Handlowe „Źródło” %1"_s.arg(i % 500));
            e.CustomerObject->Address.SetAsString(u"ul. Długa %1, 00-001 Warszawa"_s.arg(i % 90));
            e.CustomerObject->VatId.SetAsString(u"5250001234"_s);
            TVatRecord& vat = *e.VatRecordObject;
            for (TDateProperty* d :
                 {&vat.VatDate, &vat.InvoiceDate, &vat.DateOfSale, &vat.ReceptionDate})
                d->SetValue(e.EventDate.GetValue());
            vat.VatQualification.SetValue(1u);
            TVatItem& line = *vat.Items->CreateItem();
            line.SetInserted(true);
            line.TaxRate.SetValue(kRates[i % 5]);
            line.NetValue.SetValue(e.Amount.GetValue());
            line.TaxAmount.SetValue(
                kRates[i % 5] > 0 ? Currency::FromRaw(e.Amount.GetValue().Raw() / 5) : Currency());
            line.GrossValue.SetValue(e.Amount.GetValue() + line.TaxAmount.GetValue());
        }
        book->Months->RenumberAll();
        StoreWholeBook(*book);
        Dialog.FormShow();
        Dialog.BooksFrame->CheckYear(2024);
        Window.RunQuery();
        Window.ReloadResults();
    }

    LedgerDatabase Db;
    ScriptedUi Ui;
    ScriptedBookServices Scripted;
    FakePrinting Printing;
    TCalendarWnd Calendar;
    YearDialog Dialog{Ui, Calendar};
    TVatRegisterWnd Window{Ui, Printing, Dialog};
    QTemporaryDir Folder;
};

std::unique_ptr<RegisterFixture> theFixture;

// Made on first use and gone before the application object: the windows and the dialog must
// not outlive it (the application calls its post routines first thing in its destructor).
RegisterFixture& Fixture()
{
    if (!theFixture) {
        theFixture = std::make_unique<RegisterFixture>();
        qAddPostRoutine([] { theFixture.reset(); });
    }
    return *theFixture;
}

void BM_QueryOfAYear(benchmark::State& state)
{
    RegisterFixture& f = Fixture();
    for (auto _ : state)
        f.Window.RunQuery();
    state.counters["rows"] = f.Window.Query->Result().GetRecordCount();
    f.Window.ReloadResults();
}

void BM_FillWindow(benchmark::State& state)
{
    RegisterFixture& f = Fixture();
    for (auto _ : state) {
        f.Window.ReloadResults();
        QApplication::processEvents();
    }
    state.counters["rows"] = f.Window.SelectResultFrame->Grid().RowCount();
}

void BM_HtmlExport(benchmark::State& state)
{
    RegisterFixture& f = Fixture();
    ListExportChoices choices;
    const TSelectResult& result = f.Window.Query->Result();
    for (int c = 0; c < result.GetColumnCount(); ++c)
        choices.CheckedColumnIds.push_back(int(result.GetColumnId(c)));
    choices.FileName = f.Folder.filePath(u"rejestr.html"_s);
    f.Window.RegisterOutput().Caption = f.Window.windowTitle();
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(choices.FileName);
        state.ResumeTiming();
        f.Window.RegisterOutput().WriteHtml(choices);
    }
    state.counters["bytes"] = double(QFile(choices.FileName).size());
}

} // namespace

BENCHMARK(BM_QueryOfAYear)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FillWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HtmlExport)->Unit(benchmark::kMillisecond);
