// The ledger's table printouts with wide figures, rendered to PDF and read back by pdftotext: no
// amount, date, number or caption word breaks over lines, and the table opens with a captioned
// column.
#include "BookMonthScript.h"
#include "BookSummaryScript.h"
#include "CashRegisterScript.h"
#include "EquipmentRecordScript.h"
#include "EwBookMonthScript.h"
#include "FixedAssetScript.h"
#include "FixedAssetsRecordScript.h"
#include "PrintingTestEnvironment.h"
#include "PrintoutTestSupport.h"

#include "AppPrinter.h"
#include "AppSettings.h"
#include "DocumentOutput.h"
#include "EwAnnualBookReportWnd.h"
#include "PrintPreviewWnd.h"
#include "PrintRangeWnd.h"
#include "PrintingCoreServices.h"
#include "ScriptedUi.h"
#include "SelectResultFrame.h"
#include "SelectResultGrid.h"
#include "TempDir.h"
#include "WindowsTestSupport.h"

#include "BookMonth.h"
#include "CashRegister.h"
#include "EquipmentRecord.h"
#include "EwBook.h"
#include "FixedAsset.h"
#include "StockTakingTable.h"

#include <QAction>
#include <QDate>
#include <QDir>
#include <QFile>

#include <functional>
#include <tuple>

#include <gtest/gtest.h>

using namespace Lgdataspace;
using namespace Qt::StringLiterals;

namespace {

// Dates are stored as a count of days from 30 December 1899, so 5 June 2026 becomes 46178. An
// invalid date gives 0 instead of an error, because daysTo returns 0 for one.
double Day(int y, int m, int d)
{
    return double(QDate(1899, 12, 30).daysTo(QDate(y, m, d)));
}

// The layout parameters are read from the settings at this point, so a builder that needs another
// layout must change the settings before it calls Run. The callers' records are locals that the
// script only points to; they have to live until Make returns, and the lines are handed back by
// value.
TScriptLines Run(TDesignedDocumentScript& script)
{
    script.LoadLayoutParams(Settings());
    TScriptLines out;
    script.Make(out);
    return out;
}

TScriptLines CashRegisterPrintout()
{
    TCashRegister reg;
    TCashRegisterItem& item = *reg.Items->CreateItem();
    item.ItemType.SetValue(1);
    // The issue, maturity and payment dates all differ, so that each one can be looked for in the
    // PDF on its own.
    item.IssueDate.SetValue(Day(2026, 6, 5));
    item.SeqNo.SetAsString(u"FV 1234/06/2026/KOR"_s);
    item.TotalNetAmount.SetValue(FloatToCurr(1234567.89));
    item.PaymentMaturity.SetValue(Day(2026, 6, 19));
    item.Customer->Name.SetAsString(u"Hurtownia pod Jaworem sp. z o.o."_s);
    item.Customer->VatId.SetAsString(u"5261040828"_s);
    TCashRegisterPayment& payment = *item.Payments->CreateItem();
    payment.PaymentDate.SetValue(Day(2026, 6, 12));
    // The payment equals the invoice total, so the same wide figure is wanted both as the amount
    // due and as the amount paid.
    payment.Amount.SetValue(FloatToCurr(1234567.89));
    TCashRegisterScript script;
    script.CashRegister = &reg;
    script.KindMask = 3;
    script.SetTitle(u"Rejestr PIT - czerwiec 2026"_s);
    return Run(script);
}

TScriptLines EquipmentRecordPrintout()
{
    TEquipmentRecord record;
    TEquipmentRecordItem& item = *record.Items->CreateItem();
    item.AcquisitionDate.SetValue(Day(2026, 6, 3));
    item.DocumentSeqNo.SetAsString(u"FV 1234/06/2026/MAG"_s);
    item.Name.SetAsString(u"Regał magazynowy"_s);
    item.Price.SetValue(FloatToCurr(1234567.89));
    item.BookItemPos.SetValue(123456);
    // The item is liquidated so that the liquidation date and reason are filled in too; the test
    // looks for 31.12.2026, which no other field here holds.
    item.Liquidated.SetValue(true);
    item.LiquidationDate.SetValue(Day(2026, 12, 31));
    item.LiquidationReason.SetAsString(u"zużycie"_s);
    TEquipmentRecordScript script;
    script.FEquipmentRecord = &record;
    return Run(script);
}

// Builds one asset with a year of write-offs, shared by the record and the card printouts. The
// returned reference points into the given record, so that record must outlive its use.
TFixedAsset& AddAsset(TFixedAssetsRecord& record)
{
    TFixedAsset& asset = *record.Assets->CreateItem();
    asset.Name.SetAsString(u"Hala produkcyjna"_s);
    asset.AcquisitionDate.SetValue(Day(2026, 1, 10));
    asset.UseDate.SetValue(Day(2026, 1, 12));
    asset.RegistrationDate.SetValue(Day(2026, 1, 12));
    asset.DepreciationStart.SetValue(Day(2026, 2, 28));
    asset.AcquisitionDocument.SetAsString(u"FV 1234/01/2026/INW"_s);
    asset.Symbol.SetAsString(u"101"_s);
    asset.InitialValue.SetValue(FloatToCurr(12345678.90));
    // The record is expected to print 13 691 356,90, which is this value plus the improvement of 1
    // 234 567,89.
    asset.UpdatedInitialValue.SetValue(FloatToCurr(12456789.01));
    asset.ImprovementValue.SetValue(FloatToCurr(1234567.89));
    asset.DepreciationRate.SetValue(0.025);
    TDepreciationYear& year = *asset.Years->CreateItem();
    year.Year.SetValue(2026);
    // Depreciation starts on 28 February, so 11 months are written off: 11 x 25 951,64 = 285
    // 468,04, the yearly sum both printouts must show.
    for (std::uint32_t m = 2; m <= 12; ++m) {
        TDepreciationMonth* month = year.Months->FindMonth(m);
        // A month the year already holds is reused, so none is entered twice.
        if (!month)
            month = year.Months->CreateItem();
        month->Month.SetValue(m);
        month->Amount.SetValue(FloatToCurr(25951.64));
    }
    return asset;
}

TScriptLines FixedAssetsRecordPrintout()
{
    TFixedAssetsRecord record;
    AddAsset(record);
    TFixedAssetsRecordScript script;
    script.FixedAssetsRecord = &record;
    // Matches the year AddAsset fills with write-offs, from which the expected sums come.
    script.Year = 2026;
    return Run(script);
}

TScriptLines FixedAssetCardPrintout()
{
    TFixedAssetsRecord record;
    TFixedAssetScript script;
    // The card takes a single asset by pointer, yet the whole record stays alive in this function
    // until Run has finished.
    script.Asset = &AddAsset(record);
    script.Year = 2026;
    return Run(script);
}

// A month of the revenue-and-expense book and of the lump-sum record.
TScriptLines BookMonthPrintout()
{
    const auto book = MakeBook(2026);
    TBookMonth& june = *book->Months->FindMonth(6);
    TBookItem& sale = AddBookEntry(june, Sales, 1234567.89, u"Sprzedaż towarów"_s);
    sale.DocumentSeqNo.SetAsString(u"FV 1234/06/2026/KOR"_s);
    sale.CustomerObject->Name.SetAsString(u"Hurtownia pod Jaworem sp. z o.o."_s);
    sale.CustomerObject->VatId.SetAsString(u"5261040828"_s);
    // Numbering comes after the entry is added, so that it covers the entry before the month is
    // printed.
    book->Months->RenumberAll();
    TBookMonthScript script;
    script.FBookMonth = &june;
    return Run(script);
}

TScriptLines EwBookMonthPrintout()
{
    const auto book = MakeEwBook(2026);
    TEwBookMonth& june = *book->Months->FindMonth(6);
    TEwBookItem& item = *june.Items->CreateItem();
    item.BookingDate.SetValue(Day(2026, 6, 10));
    item.RevenueDate.SetValue(Day(2026, 6, 10));
    item.DocumentSeqNo.SetAsString(u"R 1234/06/2026/KOR"_s);
    // One entry split between two rates; the printout must also carry their sum, 105 137,00 + 24
    // 316,80 = 129 453,80.
    item.Amounts->SetAmountAtRate(FloatToCurr(105137.00), 8.5);
    item.Amounts->SetAmountAtRate(FloatToCurr(24316.80), 3);
    book->Months->RenumberItems();
    TEwBookMonthScript script;
    script.FEwBookMonth = &june;
    return Run(script);
}

// The year's income of the book in the largest font the user may set for it.
TScriptLines BookSummaryPrintout()
{
    TBookSummary summary;
    summary.Year.SetValue(2026);
    summary.TotalRevenues.SetValue(FloatToCurr(12345678.90));
    summary.GoodsAcquisition.SetValue(FloatToCurr(9876543.21));
    summary.TotalCosts.SetValue(FloatToCurr(9876543.21));
    // The figures are set by hand and kept consistent: 12 345 678,90 less 9 876 543,21 gives 2 469
    // 135,69.
    summary.Income.SetValue(FloatToCurr(2469135.69));
    // Has to come before Run, which loads the layout from these same settings.
    Settings().BookSummaryLayout().SetFontSize(20);
    TBookSummaryScript script;
    script.FSummary = &summary;
    return Run(script);
}

// Fills the book for both annual report tests. January gets two entries, 24 316,80 at 3% and 105
// 137,00 at 8.5%, together 129 453,80; June gets 987 654,32 at 17%. The year's total is therefore
// 1 117 108,12.
void FillAnnualBook(TEwBook& book)
{
    book.Year.SetValue(2026);
    for (int i = 0; i < book.Months->GetCount(); ++i)
        book.Months->GetItem(i)->Status.SetValue(TEwBookMonth::Closed);
    for (const auto& [month, rate, amount] :
         {std::tuple{1, 3.0, 24316.80}, std::tuple{1, 8.5, 105137.00},
          std::tuple{6, 17.0, 987654.32}}) {
        TEwBookItem& item = *book.Months->FindMonth(month)->Items->CreateItem();
        item.Amounts->SetAmountAtRate(FloatToCurr(amount), rate);
    }
}

// The lump-sum record's annual structure as its window prints it: every rate, the
// contributions and the tax on a portrait page.
TScriptLines EwAnnualReportPrintout()
{
    TEwBook book;
    FillAnnualBook(book);
    ScriptedUi ui;
    FakePrinting printing;
    // Declared after the book, the user interface and the printing service, so it is destroyed
    // before the objects it refers to.
    TEwAnnualBookReportWnd wnd(ui, printing);
    wnd.Book = &book;
    wnd.Detailed = true;
    wnd.IncludeContributions = true;
    // The query runs and its results are loaded before the print action is triggered, since the
    // action prints what the window holds.
    wnd.RunQuery();
    wnd.ReloadResults();
    wnd.APrint->trigger();
    TScriptLines out;
    // The fake service keeps the script as strings; they are turned back into UTF-8 lines so that
    // this printout goes through the same rendering as the others.
    for (const QString& line : printing.LastScript)
        out << line.toUtf8();
    return out;
}

// The line of the PDF's text that holds text, trimmed; empty when none does.
QString LineWith(const QString& pdfText, const QString& text)
{
    // The first match wins. Trimming drops the page margin, so a caller can test whether the text
    // stands leftmost on its line.
    for (const QString& line : pdfText.split(u'\n'))
        if (line.contains(text))
            return line.trimmed();
    return {};
}

class TablePrintouts : public testing::Test
{
protected:
    void SetUp() override { SetUpPrintouts(); }
};

TEST_F(TablePrintouts, WideFiguresDatesNumbersAndCaptionWordsStayWhole)
{
    struct Case
    {
        const char* Name;
        // Kept as a function and called inside the loop, so each printout is built only after the
        // printer has been reset for its case.
        std::function<TScriptLines()> Make;
        QString First; // the caption the table opens with
        QStringList Whole;
    };
    // Some expected values are sums no builder sets directly, such as 285 468,04 or 1 117 108,12.
    // The annual structure must show 12,5% although nothing is booked at that rate.
    const Case cases[] = {
        {"cash-register",
         CashRegisterPrintout,
         u"L.p."_s,
         {u"1 234 567,89"_s, u"FV 1234/06/2026/KOR"_s, u"05.06.2026"_s, u"19.06.2026"_s,
          u"12.06.2026"_s, u"5261040828"_s, u"Należność"_s, u"Zaksięgowano"_s}},
        {"equipment-record",
         EquipmentRecordPrintout,
         u"L.p."_s,
         {u"1 234 567,89"_s, u"FV 1234/06/2026/MAG"_s, u"03.06.2026"_s, u"31.12.2026"_s,
          u"123456"_s, u"likwidacji"_s}},
        {"fixed-assets-record",
         FixedAssetsRecordPrintout,
         u"L.p."_s,
         {u"13 691 356,90"_s, u"12 456 789,01"_s, u"1 234 567,89"_s, u"285 468,04"_s,
          u"FV 1234/01/2026/INW"_s, u"10.01.2026"_s, u"12.01.2026"_s, u"2,5000%"_s,
          u"Zaktualizowana"_s, u"amortyzacji"_s, u"narastająco"_s}},
        {"fixed-asset-card",
         FixedAssetCardPrintout,
         u"Miesiąc"_s,
         {u"25 951,64"_s, u"285 468,04"_s, u"Pozostało do umorzenia"_s}},
        {"book-month",
         BookMonthPrintout,
         u"L.p."_s,
         {u"1 234 567,89"_s, u"FV 1234/06/2026/KOR"_s, u"5261040828"_s}},
        {"lump-sum-month",
         EwBookMonthPrintout,
         u"L.p."_s,
         {u"105 137,00"_s, u"24 316,80"_s, u"129 453,80"_s, u"R 1234/06/2026/KOR"_s,
          u"10.06.2026"_s}},
        {"book-summary",
         BookSummaryPrintout,
         u"1) Przychód"_s,
         {u"12 345 678,90"_s, u"9 876 543,21"_s, u"2 469 135,69"_s}},
        {"lump-sum-annual-structure",
         EwAnnualReportPrintout,
         u"Miesiąc"_s,
         {u"24 316,80"_s, u"105 137,00"_s, u"129 453,80"_s, u"987 654,32"_s, u"1 117 108,12"_s,
          u"Miesiąc"_s, u"Razem"_s, u"Podatek"_s, u"12,5%"_s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ResetApplicationPrinter(QDir::temp().filePath(u"lg-table-printouts-printed.pdf"_s));
        const TScriptLines out = c.Make();
        // The case name goes into the file name, so the cases do not overwrite each other's PDF.
        const QString pdf =
            QDir::temp().filePath(u"lg-table-%1.pdf"_s.arg(QLatin1StringView(c.Name)));
        QString text = RenderToPdfText(out, pdf);
        SavePdfPicture(pdf);
        // Joining the broken values into one string makes a failure list them all at once; an
        // empty list joins to an empty string and passes.
        EXPECT_EQ(ValuesNotWhole(text, c.Whole).join(u" | "_s).toStdString(), "")
            << text.toStdString();
        // The caption "1) Przychód" is written with a plain space and would not match text holding
        // a no-break space. A caption that is missing altogether fails too, as LineWith then
        // returns an empty string.
        text.replace(QChar(0x00A0), u' ');
        EXPECT_TRUE(LineWith(text, c.First).startsWith(c.First))
            << LineWith(text, c.First).toStdString();
    }
}

// "Drukuj..." where the printer will not start: the user is told and offered the PDF instead, the
// window stays as it was, and declining writes nothing.
TEST_F(TablePrintouts, APrinterThatWillNotStartOffersThePdfAndKeepsTheWindow)
{
    TEwBook book;
    FillAnnualBook(book);
    ScriptedUi ui;
    // The real output and printing services are used here instead of the fake, so the failure to
    // start travels the whole way from the print action to the question.
    DocumentOutput output(ui, nullptr);
    TPrintRangeWnd range(ui);
    TPrintPreviewWnd preview(ui, range);
    PrintingCoreServices printing(output, preview);
    TEwAnnualBookReportWnd wnd(ui, printing);
    wnd.Book = &book;
    wnd.Detailed = true;
    wnd.RunQuery();
    wnd.ReloadResults();
    const int rows = wnd.SelectResultFrame->Grid().RowCount();
    // With an empty grid, the later check that the row count is unchanged would prove nothing.
    ASSERT_GT(rows, 0);
    wnd.show();

    TempDir dir;
    // A printer whose output cannot even be opened: the job never begins.
    ResetApplicationPrinter(dir.File(u"no-such-folder/printed.pdf"_s));
    const QString pdf = dir.File(u"roczna.pdf"_s);
    struct Case
    {
        const char* Name;
        int Answer;
        bool Written;
    };
    // Declining comes first because both rounds share one path: the file must still be absent
    // then, and exists after the second round.
    for (const Case& c : {Case{"declined", kIdNo, false}, Case{"saved as PDF", kIdYes, true}}) {
        SCOPED_TRACE(c.Name);
        // Questions pile up over the rounds, so this count is also the index of the first question
        // of the current one.
        const std::size_t asked = ui.Questions().size();
        // Answers are queued before the trigger, which needs them while it runs. ScriptUsedUp then
        // shows that every queued answer was asked for.
        ui.AnswerMessage(c.Answer);
        if (c.Written)
            ui.AnswerSaveFile(FileDialogResult{{pdf}});
        EXPECT_NO_THROW(wnd.APrint->trigger());
        EXPECT_TRUE(ui.ScriptUsedUp());
        // The save dialog follows the question.
        ASSERT_EQ(ui.Questions().size(), asked + (c.Written ? 2 : 1));
        EXPECT_EQ(ui.Questions()[asked].Text, u"Nie można rozpocząć wydruku na wybranej drukarce."
                                              u"\n\nCzy zapisać wydruk do pliku PDF?"_s);
        EXPECT_TRUE(wnd.isVisible());
        EXPECT_EQ(wnd.SelectResultFrame->Grid().RowCount(), rows);
        EXPECT_EQ(QFile::exists(pdf), c.Written);
        if (c.Written) {
            ASSERT_FALSE(ui.Notices().isEmpty());
            EXPECT_TRUE(ui.Notices().back().contains(u"roczna.pdf"_s));
        }
    }
    // Reads the file saved in the second round, to show that the PDF offered in place of paper
    // holds the real report with its figures whole.
    const QString text = PdfLayoutText(pdf);
    EXPECT_TRUE(text.contains(u"Roczna struktura przychodu"_s)) << text.toStdString();
    EXPECT_EQ(ValuesNotWhole(text, {u"105 137,00"_s, u"987 654,32"_s}).join(u" | "_s), QString())
        << text.toStdString();
    // The printer is shared by the application, so the one that cannot start must not be left for
    // later tests.
    ResetApplicationPrinter();
    wnd.hide();
}

} // namespace
