// The book month printout over 500 and 5,000 entries: the markup with its measuring layout and
// page split (Make), and the PDF of the finished markup. Run with QT_QPA_PLATFORM=offscreen.
#include "AppSettings.h"
#include "BookMonthScript.h"
#include "DocumentOutput.h"
#include "GuiLingo.h"
#include "LedgerTestSupport.h"
#include "PdfParams.h"
#include "PrintingTestEnvironment.h"
#include "ScriptedUi.h"

#include "Book.h"
#include "BookMonth.h"
#include "Company.h"

#include <QDir>
#include <QGuiApplication>
#include <QLocale>

#include <benchmark/benchmark.h>

using namespace Lgdataspace;
using namespace Qt::StringLiterals;

namespace {

// Can be called by each benchmark: the statics are set up on the first call only, while the
// printer is reset every time.
void SetUp()
{
    // QGuiApplication keeps references to argc and argv, which must stay valid as long as the
    // application exists, hence the statics.
    static int argc = 1;
    static char name[] = "bench";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
    static const bool done = [] {
        UseLedgerFactory();
        QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
        SetUpPrintingEnvironment();
        InstallLingoLanguageTexts();
        return true;
    }();
    (void)done;
    ResetApplicationPrinter(QDir::temp().filePath(u"lg-bench-book-month.pdf"_s));
}

// A book of 2025 whose March holds the entries: all columns in turn, every tenth with a longer
// description that takes two or three lines.
std::unique_ptr<TBook> BookWith(int entries)
{
    auto book = std::make_unique<TBook>();
    book->Year.SetValue(2025);
    book->Company->FullName.SetAsString(u"Przedsiębiorstwo Handlowe „Żuraw”"_s);
    book->Company->Vatid.SetAsString(u"7251234567"_s);
    for (int i = 0; i < book->Months->GetCount(); ++i)
        book->Months->GetItem(i)->Status.SetValue(TBookMonth::Open);
    TBookMonth& month = *book->Months->FindMonth(3);
    // The index i % 7 below relies on there being seven columns here. Entries 0 and 7 both go to
    // Sales.
    const int columns[] = {Sales, OtherRevenue,  GoodsPurchase, SideCosts,
                           Wages, OtherExpenses, ResearchCosts};
    for (int i = 0; i < entries; ++i) {
        TBookItem* item = month.Items->CreateItem();
        item->Account.SetValue(std::uint32_t(columns[i % 7]));
        // Amounts grow with the entry, from 12.34 for the first to 6,170.00 for the 500th, so the
        // printed figures also grow in width.
        item->Amount.SetValue(Raw(12.34 * (i + 1)));
        item->DocumentSeqNo.SetAsString(u"FV %1/03/2025"_s.arg(i + 1));
        item->EventDescription.SetAsString(
            i % 10 ? u"Sprzedaż towarów"_s
                   : u"Zakup materiałów biurowych i środków czystości do sklepu"_s);
        // Names repeat after 97 entries and addresses after 50, so a pair of both comes back only
        // after 4,850. All customers differ in the small book, and 150 entries repeat one in the
        // large book.
        item->CustomerObject->Name.SetAsString(u"Zakład Usługowy nr %1"_s.arg(i % 97));
        item->CustomerObject->Address.SetAsString(u"ul. Długa %1, Łódź"_s.arg(i % 50));
    }
    // Run once, after the last entry is added, so that the numbering covers them all.
    book->Months->RenumberAll();
    return book;
}

void BM_BookMonthMarkup(benchmark::State& state)
{
    SetUp();
    auto book = BookWith(int(state.range(0)));
    std::size_t pages = 0;
    for (auto _ : state) {
        // A new script for each iteration, so the time includes loading the layout parameters but
        // not building the book.
        TBookMonthScript script;
        script.LoadLayoutParams(Settings());
        script.FBookMonth = book->Months->FindMonth(3);
        TScriptLines out;
        script.Make(out);
        // Counts the pages by the opening tag of their blocks in the markup. If Make writes that
        // tag differently, the counter falls to 0 while the timing still looks normal.
        pages = std::size_t(out.count(R"(<div breakable="off">)"_ba));
        benchmark::DoNotOptimize(out);
    }
    state.counters["pages"] = double(pages);
    state.SetComplexityN(state.range(0));
}

// The markup is made once before the loop, so the time covers only the parameters and the PDF.
// Each iteration writes to the same file name.
void BM_BookMonthPdf(benchmark::State& state)
{
    SetUp();
    auto book = BookWith(int(state.range(0)));
    TBookMonthScript script;
    script.LoadLayoutParams(Settings());
    script.FBookMonth = book->Months->FindMonth(3);
    TScriptLines out;
    script.Make(out);
    ScriptedUi ui;
    DocumentOutput output(ui, nullptr);
    const QString file = QDir::temp().filePath(u"lg-bench-book-month-out.pdf"_s);
    for (auto _ : state) {
        TPDFParams params;
        InitPDFParamsFromPrinter(params);
        benchmark::DoNotOptimize(output.SaveDocumentToPDF(out, file, params, false));
    }
    state.SetComplexityN(state.range(0));
}

} // namespace

// Two sizes a factor of ten apart let the library fit a growth curve: a linear cost shows as about
// ten times the time.
BENCHMARK(BM_BookMonthMarkup)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_BookMonthPdf)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond)->Complexity();
