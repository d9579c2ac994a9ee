// The month printouts of the book and of the lump-sum record over 500 to 5,000 entries: the
// markup with its measuring layout and page split (Markup), and the PDF of the finished markup
// (Pdf). Each case runs in a process of its own (FreshProcess.h), which sets up the application
// itself, so that its peak memory is the case's: the counters give milliseconds and the growth of
// the peak per entry, which stay flat when time and memory grow linearly.
#include "FreshProcess.h"

#include "AppSettings.h"
#include "BookMonthScript.h"
#include "DocumentOutput.h"
#include "EwBookMonthScript.h"
#include "GuiLingo.h"
#include "LedgerTestSupport.h"
#include "PdfParams.h"
#include "PrintingTestEnvironment.h"
#include "ScriptedUi.h"

#include "Book.h"
#include "BookMonth.h"
#include "Company.h"
#include "EwBook.h"
#include "EwBookItem.h"

#include <QDate>
#include <QDir>
#include <QGuiApplication>
#include <QLocale>

#include <benchmark/benchmark.h>

using namespace Lgdataspace;
using namespace Qt::StringLiterals;

namespace {

// Made in each child: the parent stays without an application, so that every child starts
// alike.
void SetUpApplication()
{
    static int argc = 1;
    static char name[] = "bench";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(argc, argv);
    UseLedgerFactory();
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    SetUpPrintingEnvironment();
    InstallLingoLanguageTexts();
    ResetApplicationPrinter(QDir::temp().filePath(u"lg-bench-month-printout.pdf"_s));
}

// A book of 2025 whose March holds the entries: all columns in turn, every tenth with a longer
// description that takes two or three lines. Numbers and amounts are as wide at every size, so a
// larger month only has more rows of the same kind.
std::unique_ptr<TBook> BookWith(int entries)
{
    auto book = std::make_unique<TBook>();
    book->Year.SetValue(2025);
    book->Company->FullName.SetAsString(u"Przedsiębiorstwo Handlowe „Żuraw”"_s);
    book->Company->Vatid.SetAsString(u"7251234567"_s);
    for (int i = 0; i < book->Months->GetCount(); ++i)
        book->Months->GetItem(i)->Status.SetValue(TBookMonth::Open);
    TBookMonth& month = *book->Months->FindMonth(3);
    const int columns[] = {Sales, OtherRevenue,  GoodsPurchase, SideCosts,
                           Wages, OtherExpenses, ResearchCosts};
    for (int i = 0; i < entries; ++i) {
        TBookItem* item = month.Items->CreateItem();
        item->Account.SetValue(std::uint32_t(columns[i % 7]));
        item->Amount.SetValue(FloatToCurr(12.34 * (i % 499 + 1)));
        item->DocumentSeqNo.SetAsString(u"FV %1/03/2025"_s.arg(i + 1, 5, 10, QChar(u'0')));
        item->EventDescription.SetAsString(
            i % 10 ? u"Sprzedaż towarów"_s
                   : u"Zakup materiałów biurowych i środków czystości do sklepu"_s);
        item->CustomerObject->Name.SetAsString(u"Zakład Usługowy nr %1"_s.arg(i % 97));
        item->CustomerObject->Address.SetAsString(u"ul. Długa %1, Łódź"_s.arg(i % 50));
    }
    book->Months->RenumberAll();
    return book;
}

// A lump-sum record of 2025 whose March holds the entries: the rates in turn, every fifth with a
// second amount at 3 %.
std::unique_ptr<TEwBook> EwBookWith(int entries)
{
    auto book = std::make_unique<TEwBook>();
    book->Year.SetValue(2025);
    book->Company->FullName.SetAsString(u"Przedsiębiorstwo Handlowe „Żuraw”"_s);
    for (int i = 0; i < book->Months->GetCount(); ++i)
        book->Months->GetItem(i)->Status.SetValue(TEwBookMonth::Open);
    TEwBookMonth& month = *book->Months->FindMonth(3);
    const double date = double(QDate(1899, 12, 30).daysTo(QDate(2025, 3, 10)));
    constexpr std::size_t kRates = std::size(TEwBookMonthScript::kRates);
    for (int i = 0; i < entries; ++i) {
        TEwBookItem* item = month.Items->CreateItem();
        item->BookingDate.SetValue(date + i % 20);
        item->RevenueDate.SetValue(date + i % 20);
        item->DocumentSeqNo.SetAsString(u"FV %1/03/2025"_s.arg(i + 1, 5, 10, QChar(u'0')));
        item->Amounts->SetAmountAtRate(Currency::FromRaw(std::int64_t(i % 499) * 1234 + 5),
                                       TEwBookMonthScript::kRates[std::size_t(i) % kRates]);
        if (i % 5 == 0)
            item->Amounts->SetAmountAtRate(Currency::FromRaw(50000), 3.0);
    }
    book->Months->RenumberItems();
    return book;
}

// The month's script and its record, made alike for both printouts.
struct BookMonth
{
    explicit BookMonth(int entries) : Book(BookWith(entries))
    {
        Script.FBookMonth = Book->Months->FindMonth(3);
    }
    std::unique_ptr<TBook> Book;
    TBookMonthScript Script;
};

struct EwBookMonth
{
    explicit EwBookMonth(int entries) : Book(EwBookWith(entries))
    {
        Script.FEwBookMonth = Book->Months->FindMonth(3);
    }
    std::unique_ptr<TEwBook> Book;
    TEwBookMonthScript Script;
};

void Report(bench::FreshCase& c, int entries, double pages)
{
    c.Counter("ms_per_entry", c.Seconds() * 1e3 / entries);
    // Wider running totals of a larger month can take more pages for the same entries.
    if (pages > 0)
        c.Counter("ms_per_page", c.Seconds() * 1e3 / pages);
    c.Counter("peak_growth_KiB_per_entry", c.PeakGrowthMiB() * 1024 / entries);
    c.Counter("peak_MiB", c.PeakRssMiB());
    c.Counter("pages", pages);
}

template <typename Month> void Markup(benchmark::State& state)
{
    const int entries = int(state.range(0));
    bench::RunFresh(state, [entries](bench::FreshCase& c) {
        SetUpApplication();
        Month month(entries);
        month.Script.LoadLayoutParams(Settings());
        TScriptLines out;
        c.Start();
        month.Script.Make(out);
        c.Stop();
        Report(c, entries, double(out.count(R"(<div breakable="off">)"_ba)));
    });
}

template <typename Month> void Pdf(benchmark::State& state)
{
    const int entries = int(state.range(0));
    bench::RunFresh(state, [entries](bench::FreshCase& c) {
        SetUpApplication();
        Month month(entries);
        month.Script.LoadLayoutParams(Settings());
        TScriptLines out;
        month.Script.Make(out);
        ScriptedUi ui;
        DocumentOutput output(ui, nullptr);
        const QString file = QDir::temp().filePath(u"lg-bench-month-printout-out.pdf"_s);
        TPDFParams params;
        InitPDFParamsFromPrinter(params);
        c.Start();
        const bool saved = output.SaveDocumentToPDF(out, file, params, false);
        c.Stop();
        if (!saved)
            return c.Fail("no PDF");
        Report(c, entries, double(out.count(R"(<div breakable="off">)"_ba)));
    });
}

void BookMonthMarkup(benchmark::State& state)
{
    Markup<BookMonth>(state);
}
void BookMonthPdf(benchmark::State& state)
{
    Pdf<BookMonth>(state);
}
void EwBookMonthMarkup(benchmark::State& state)
{
    Markup<EwBookMonth>(state);
}
void EwBookMonthPdf(benchmark::State& state)
{
    Pdf<EwBookMonth>(state);
}

// One fresh process per size: a PDF of 5,000 entries takes seconds.
void EntryCounts(benchmark::internal::Benchmark* b)
{
    b->Arg(500)->Arg(1000)->Arg(2000)->Arg(5000);
    b->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
}

} // namespace

BENCHMARK(BookMonthMarkup)->Apply(EntryCounts);
BENCHMARK(BookMonthPdf)->Apply(EntryCounts);
BENCHMARK(EwBookMonthMarkup)->Apply(EntryCounts);
BENCHMARK(EwBookMonthPdf)->Apply(EntryCounts);
