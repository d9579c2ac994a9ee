// The VAT register as the main window drives it, on a real ledger store: the dialog's choices,
// the register of a month and of a quarter with its sums, and the printed and saved table with
// its ordinal column, sum row and summary by rate, read back by a real HTML parser.
#include "BookPrintingTestSupport.h"
#include "BookTestSupport.h"
#include "HtmlVatRegisterWnd.h"
#include "NewVatRegisterWnd.h"
#include "PdfVatRegisterWnd.h"
#include "PrintVatRegisterFormatWnd.h"
#include "PrintVatRegisterWnd.h"
#include "PrintingTestEnvironment.h"
#include "TableColumnFit.h"
#include "TypesetterScriptBase.h"
#include "VatRegisterLayout.h"
#include "VatRegisterWnd.h"
#include "WindowsTestSupport.h"

#include "AppPrinter.h"
#include "AppSettings.h"
#include "Book.h"
#include "BookPickFrames.h"
#include "BookWndLogic.h"
#include "CalendarWnd.h"
#include "DocumentOutput.h"
#include "HtmlReportWnd.h"
#include "ListOutputSettings.h"
#include "ScriptedUi.h"
#include "SelectQuery.h"
#include "SelectResultFrame.h"
#include "SelectResultGrid.h"
#include "TaxationPeriodFrame.h"
#include "TempDir.h"
#include "ToolRun.h"
#include "XlsReportWnd.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>

#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace Lgdataspace;

namespace {

// One rate line: rate, net, VAT in grosze.
struct Line
{
    double Rate;
    std::int64_t Net;
    std::int64_t Vat;
};

struct Entry
{
    int Month;
    const char16_t* Number;
    const char16_t* Customer;
    std::uint32_t Qualification; // 1 domestic sales, 1024 other acquisitions
    std::uint32_t SalesType;     // purchases: 1 taxed, 2 exempt
    std::vector<Line> Lines;
    int Day = 10; // of every date of the entry and its VAT record
    const char16_t* VatId = u"5260001234";
    const char16_t* Address = u"ul. Długa 1, 00-001 Warszawa";
};

constexpr std::int64_t kGrosz = 100; // currency units of one grosz

// March 2024: three sales (one with two rates, one exempt) and two purchases, one of them for
// exempt sales only; April holds one sale outside the period.
const std::vector<Entry>& Entries()
{
    static const std::vector<Entry> entries{
        {3, u"FV/1/03/2024", u"Hurtownia Łódź", 1, 1, {{23, 10000, 2300}, {8, 5000, 400}}},
        {3, u"FV/2/03/2024", u"Szkoła Żak", 1, 1, {{-1, 20000, 0}}},
        {3, u"FV/3/03/2024", u"Kowalski & <Syn>", 1, 1, {{23, 1000, 230}}},
        {3, u"Z/1/03/2024", u"Apteka Źródło", 1024, 2, {{8, 4000, 320}}},
        {3, u"Z/2/03/2024", u"Paliwa Ślęża", 1024, 1, {{23, 30000, 6900}}},
        {4, u"FV/1/04/2024", u"Hurtownia Łódź", 1, 1, {{23, 77700, 17871}}},
    };
    return entries;
}

std::uint32_t StoreRegisterBook(int year, bool vatTaxable, const std::vector<Entry>& entries)
{
    ScriptedBookServices services;
    auto book = MakeStoredBook(year, 1, vatTaxable);
    for (const Entry& e : entries) {
        TBookMonth& month = *book->Months->FindMonth(e.Month);
        TBookItem& item = *month.Items->CreateItem();
        item.SetInserted(true);
        item.Account.SetValue(e.Qualification == 1 ? 1u : 6u);
        item.EventDate.SetValue(EncodeDate(year, e.Month, e.Day));
        item.DocumentSeqNo.SetAsString(QString::fromUtf16(e.Number));
        item.CustomerObject->Name.SetAsString(QString::fromUtf16(e.Customer));
        item.CustomerObject->Address.SetAsString(QString::fromUtf16(e.Address));
        item.CustomerObject->VatId.SetAsString(QString::fromUtf16(e.VatId));
        TVatRecord& vat = *item.VatRecordObject;
        for (TDateProperty* d :
             {&vat.VatDate, &vat.InvoiceDate, &vat.DateOfSale, &vat.ReceptionDate})
            d->SetValue(item.EventDate.GetValue());
        vat.VatQualification.SetValue(e.Qualification);
        vat.VatSalesType.SetValue(e.SalesType);
        std::int64_t net = 0;
        for (const Line& l : e.Lines) {
            TVatItem& line = *vat.Items->CreateItem();
            line.SetInserted(true);
            line.TaxRate.SetValue(l.Rate);
            line.NetValue.SetValue(Currency::FromRaw(l.Net * kGrosz));
            line.TaxAmount.SetValue(Currency::FromRaw(l.Vat * kGrosz));
            line.GrossValue.SetValue(Currency::FromRaw((l.Net + l.Vat) * kGrosz));
            net += l.Net;
        }
        item.Amount.SetValue(Currency::FromRaw(net * kGrosz));
    }
    book->Months->RenumberAll();
    StoreWholeBook(*book);
    return book->Id();
}

// The text of every node that an XPath expression selects in an HTML file, one per line, read
// by libxml2's HTML parser.
QStringList HtmlTexts(const QString& path, const QString& xpath)
{
    QProcess xmllint;
    xmllint.start(u"xmllint"_s, {u"--html"_s, u"--xpath"_s, xpath, path});
    if (!xmllint.waitForStarted())
        ADD_FAILURE() << "xmllint cannot be started";
    xmllint.waitForFinished();
    QStringList texts;
    for (const QString& line : QString::fromUtf8(xmllint.readAllStandardOutput()).split(u'\n'))
        if (!line.trimmed().isEmpty())
            texts << line.trimmed();
    return texts;
}

class VatRegisterScenarios : public testing::Test
{
protected:
    static void SetUpTestSuite() { UseBookPrintingTestEnvironment(); }

    void SetUp() override
    {
        RecreateSettings();
        Settings().CompanyFullName = u"Łąka & Syn sp. z o.o."_s;
        Settings().CompanyVatid = u"5250001234"_s;
        ResetVatRegisterLayout();
        FUi.SetNow(QDateTime(QDate(2024, 3, 20), QTime(10, 0)));
        FDialog = std::make_unique<TNewVatRegisterWnd>(FUi, FCalendar);
        FWindow = std::make_unique<TVatRegisterWnd>(FUi, FPrinting, *FDialog);
    }

    // The dialog as the user leaves it: kind, month (or quarter) of 2024, books loaded.
    void Choose(int kindIndex, int period, bool quarterly = false, bool positions = false)
    {
        FDialog->FormShow();
        FDialog->CBType->setCurrentIndex(kindIndex);
        FDialog->CBTypeSelect();
        TTaxationPeriodFrame& frame = *FDialog->TaxationPeriodFrame;
        frame.SetQuarterly(quarterly);
        frame.SetMonthly(!quarterly);
        (quarterly ? frame.CBQuarter : frame.CBMonth)->setCurrentIndex(period - 1);
        frame.DoChange();
        FDialog->CBShowBookItemPos->setChecked(positions);
    }

    void Build()
    {
        FWindow->RunQuery();
        FWindow->ReloadResults();
    }

    SelectResultGrid& Grid() { return FWindow->SelectResultFrame->Grid(); }

    QStringList Column(std::uint32_t id)
    {
        QStringList texts;
        const int c = Grid().Result()->FindColumn(id);
        for (int i = 0; i < Grid().RowCount(); ++i)
            texts << Grid().Row(i).Text(c).toString();
        return texts;
    }

    QStringList SumTexts()
    {
        QStringList texts;
        for (const SelectResultGrid::TSumCell& cell : Grid().SumCells)
            texts << cell.Text;
        return texts;
    }

    // The register's PDF as the window saves it, read back by pdftotext -layout.
    QString PdfText()
    {
        TempDir dir;
        FPrinting.SavePaths.push_back(QFile::encodeName(dir.File(u"recorded.pdf"_s)));
        FWindow->PdfAction->trigger();
        EXPECT_TRUE(FPrinting.LastParams.AsGraphics);
        ScriptedUi ui;
        DocumentOutput output(ui, nullptr);
        TPDFParams params = FPrinting.LastParams;
        params.AskForPath = false;
        TScriptLines markup;
        for (const QString& line : FPrinting.LastScript)
            markup << line.toUtf8();
        const QString pdf = dir.File(u"register.pdf"_s);
        EXPECT_TRUE(output.SaveDocumentToPDF(markup, pdf, params, false));
        EXPECT_GT(EmbeddedPdfFonts(pdf), 0);
        if (!FPictureName.isEmpty()) {
            // A picture of the first page beside the windows' screenshots, for a look.
            const QString folder = QStringLiteral(LG_BINARY_DIR "/screenshots");
            QDir().mkpath(folder);
            PopplerToolOutput(u"pdftoppm"_s, {u"-png"_s, u"-r"_s, u"100"_s, u"-singlefile"_s, pdf,
                                              folder + u'/' + FPictureName});
        }
        return PdfLayoutText(pdf);
    }

    // Saves the register as HTML through the export window, as the user fills it in.
    QString SaveHtml(bool selectedOnly)
    {
        const QString path = FDir.filePath(u"rejestr.html"_s);
        QFile::remove(path);
        FUi.AnswerModal([&](QDialog& dialog) {
            auto& wnd = static_cast<THtmlReportWnd&>(dialog);
            wnd.BuildColumnChecks(*wnd.GBColumns);
            wnd.SetFileName(path);
            wnd.SetRange(selectedOnly);
            if (wnd.CBShowSaved)
                wnd.CBShowSaved->setChecked(false);
            return kIdOk;
        });
        FUi.AnswerMessage(kIdOk);
        FWindow->AHtml->trigger();
        return path;
    }

    LedgerDatabase FDb;
    ScriptedUi FUi;
    FakePrinting FPrinting;
    TCalendarWnd FCalendar;
    QTemporaryDir FDir;
    QString FPictureName; // where PdfText leaves a picture of the first page, when set
    std::unique_ptr<TNewVatRegisterWnd> FDialog;
    std::unique_ptr<TVatRegisterWnd> FWindow;
};

// The summary goes before the first "</body>", inside the line that holds it; a text without one
// stays as it was.
TEST(VatRegisterSummary, InsertedBeforeTheFirstBodyEnd)
{
    TScriptLines page{"<body>", "<table>", "</table>", "</div></body></html>", "</body>"};
    InsertBeforeBodyEnd(page, {"<p>a</p>", "<p>b</p>"});
    EXPECT_EQ(page.join("\r\n"), "<body>\r\n<table>\r\n</table>\r\n</div><p>a</p>\r\n<p>b</p>\r\n"
                                 "</body></html>\r\n</body>");
    TScriptLines bare{"<table>", "</table>"};
    InsertBeforeBodyEnd(bare, {"<p>a</p>"});
    EXPECT_EQ(bare, TScriptLines({"<table>", "</table>"}));
}

TEST_F(VatRegisterScenarios, DialogTicksTransactionsByKindAndBooksByYear)
{
    StoreRegisterBook(2024, true, {});
    const std::uint32_t book2025 = StoreRegisterBook(2025, true, {});
    StoreRegisterBook(2024, false, {}); // no VAT payer: not listed
    TNewVatRegisterWnd& dialog = *FDialog;
    EXPECT_EQ(dialog.TransactionMask(), 767u);
    EXPECT_FALSE(dialog.BCreate->isEnabled()); // no books loaded yet

    dialog.FormShow();
    EXPECT_EQ(dialog.BooksFrame->RowCount(), 2);
    EXPECT_EQ(dialog.BookCount(), 1);
    EXPECT_TRUE(dialog.BCreate->isEnabled());
    EXPECT_EQ(dialog.PeriodNumber(), 3);
    EXPECT_EQ(dialog.PeriodStart(), EncodeDate(2024, 3, 1));
    EXPECT_EQ(dialog.PeriodEnd(), EncodeDate(2024, 3, 31));

    dialog.CBType->setCurrentIndex(1);
    dialog.CBTypeSelect();
    EXPECT_EQ(dialog.Kind(), 2);
    EXPECT_EQ(dialog.TransactionMask(), 16u + 32 + 64 + 256 + 512 + 1024);

    dialog.TaxationPeriodFrame->EYearM->setValue(2025);
    ASSERT_EQ(dialog.BookCount(), 1);
    EXPECT_EQ(dialog.BookIdAt(0), book2025);
    EXPECT_EQ(dialog.BookIdAt(1), 0u);
    EXPECT_EQ(dialog.PeriodYear(), 2025);

    dialog.TaxationPeriodFrame->EYearM->setValue(2030);
    EXPECT_EQ(dialog.BookCount(), 0);
    EXPECT_FALSE(dialog.BCreate->isEnabled());
    dialog.TaxationPeriodFrame->EYearM->setValue(2024);
    EXPECT_TRUE(dialog.BCreate->isEnabled());

    // Unticking a box by itself does not run the check: OK stays as it was.
    for (QCheckBox* box : dialog.GBTransactions->findChildren<QCheckBox*>())
        box->setChecked(false);
    EXPECT_EQ(dialog.TransactionMask(), 0u);
    EXPECT_TRUE(dialog.BCreate->isEnabled());
    dialog.UpdateControls();
    EXPECT_FALSE(dialog.BCreate->isEnabled());
    dialog.show();
    SaveScreenshot(dialog, u"vat-register-dialog"_s);
}

// In December the dialog opens on April, the book's last month with entries; after a register of
// March, a new dialog (as after a restart) opens on March, and a dialog shown again keeps the
// month the user left.
TEST_F(VatRegisterScenarios, DialogOpensOnTheLastMonthWithEntriesThenOnTheMonthChosen)
{
    FUi.SetNow(QDateTime(QDate(2024, 12, 28), QTime(9, 0)));
    StoreRegisterBook(2024, true, Entries());
    TNewVatRegisterWnd first(FUi, FCalendar);
    first.FormShow();
    EXPECT_FALSE(first.IsQuarterly());
    EXPECT_EQ(first.PeriodStart(), EncodeDate(2024, 4, 1));
    EXPECT_EQ(first.PeriodEnd(), EncodeDate(2024, 4, 30));
    EXPECT_EQ(first.BookCount(), 1);
    first.TaxationPeriodFrame->CBMonth->setCurrentIndex(2);
    first.BCreate->click();

    TNewVatRegisterWnd next(FUi, FCalendar);
    next.FormShow();
    EXPECT_EQ(next.PeriodStart(), EncodeDate(2024, 3, 1));
    next.TaxationPeriodFrame->CBMonth->setCurrentIndex(4);
    next.FormShow();
    EXPECT_EQ(next.PeriodNumber(), 5);
}

TEST_F(VatRegisterScenarios, SalesRegisterOfAMonth)
{
    const std::uint32_t id = StoreRegisterBook(2024, true, Entries());
    Choose(0, 3);
    Build();
    EXPECT_EQ(FWindow->Query->Params(), QStringList({u"1"_s, u"2024-03-01"_s, u"2024-03-31"_s,
                                                     QString::number(id), u"767"_s}));
    EXPECT_EQ(FWindow->windowTitle(), u"Rejestr sprzedaży VAT marzec 2024"_s);
    ASSERT_EQ(Grid().RowCount(), 4);
    EXPECT_EQ(Grid().ShownColumnCount(), 13);
    EXPECT_EQ(Column(482), QStringList({u"FV/1/03/2024"_s, u"FV/1/03/2024"_s, u"FV/2/03/2024"_s,
                                        u"FV/3/03/2024"_s}));
    // The lines of a record in the record's order.
    EXPECT_EQ(Column(488), QStringList({u"23%"_s, u"8%"_s, u"zw."_s, u"23%"_s}));
    // Both lines of a record repeat the record's totals.
    EXPECT_EQ(Column(492)[0], Column(492)[1]);
    // The period's totals show whatever is selected; the sum panel adds the selected rows.
    EXPECT_EQ(FWindow->LPeriodTotals->text(),
              u"Razem w okresie: netto 360,00, VAT 29,30, brutto 389,30"_s);
    EXPECT_EQ(SumTexts(), QStringList({u"0,00"_s, u"0,00"_s, u"0,00"_s}));
    FWindow->ASelectAll->trigger();
    EXPECT_EQ(SumTexts(), QStringList({u"360,00"_s, u"29,30"_s, u"389,30"_s}));
    double total = 0;
    for (double share : Grid().ColumnProportions)
        total += share;
    EXPECT_EQ(Grid().ColumnProportions.size(), 13u);
    EXPECT_NEAR(total, 1.0, 1e-9);
    EXPECT_NEAR(Grid().ColumnProportions[0], 0.06 / 0.99, 1e-9);

    // The rate keeps its value: sorting by it puts 23 % before 8 % before exempt, descending.
    Grid().SetSort(488, false);
    EXPECT_EQ(Column(488), QStringList({u"23%"_s, u"23%"_s, u"8%"_s, u"zw."_s}));
    FWindow->resize(1100, 448);
    FWindow->show();
    SaveScreenshot(*FWindow, u"vat-register-sales"_s);
    // Every column as wide as its caption; the list scrolls where the window cannot hold them.
    QHeaderView& header = *FWindow->SelectResultFrame->List->horizontalHeader();
    for (int c = 0; c < header.count(); ++c) {
        if (!header.isSectionHidden(c)) {
            EXPECT_GE(header.sectionSize(c), FWindow->SelectResultFrame->Header().CaptionWidth(c))
                << c;
        }
    }
    EXPECT_GT(FWindow->SelectResultFrame->List->horizontalScrollBar()->maximum(), 0);
    const auto* caption =
        FWindow->SelectResultFrame->SumPanel->findChild<QLabel*>(u"SumsCaption"_s);
    ASSERT_NE(caption, nullptr);
    EXPECT_TRUE(caption->isVisible());
    EXPECT_EQ(caption->text(), u"Suma zaznaczonych:"_s);
}

// The register lists a month as it was booked, not by document number ("FK" before "FV");
// sorted by a date column it reads day by day, documents of one day in the book's order, and
// the printout follows the list.
TEST_F(VatRegisterScenarios, RowsComeAsBookedAndSortByDateInTheBooksOrder)
{
    const std::vector<Entry> entries{
        {4, u"FV 1/04/2024", u"Hurtownia Łódź", 1, 1, {{23, 1000, 230}}, 2},
        {4, u"FV 2/04/2024", u"Szkoła Żak", 1, 1, {{23, 2000, 460}}, 3},
        {4, u"FV 10/04/2024", u"Apteka Źródło", 1, 1, {{23, 3000, 690}}, 3},
        {4, u"FV 3/04/2024", u"Paliwa Ślęża", 1, 1, {{23, 4000, 920}}, 9},
        {4, u"FK 1/04/2024", u"Hurtownia Łódź", 1, 1, {{23, -500, -115}}, 5},
    };
    StoreRegisterBook(2024, true, entries);
    Choose(0, 4);
    Build();
    EXPECT_EQ(Column(482), QStringList({u"FV 1/04/2024"_s, u"FV 2/04/2024"_s, u"FV 10/04/2024"_s,
                                        u"FV 3/04/2024"_s, u"FK 1/04/2024"_s}));
    const QStringList byDate{u"FV 1/04/2024"_s, u"FV 2/04/2024"_s, u"FV 10/04/2024"_s,
                             u"FK 1/04/2024"_s, u"FV 3/04/2024"_s};
    for (const std::uint32_t dateColumn : {483u, 498u}) {
        SCOPED_TRACE(dateColumn);
        Grid().SortByColumn(int(dateColumn));
        EXPECT_EQ(Column(482), byDate);
        Grid().SetSort(482, true); // away, for the next date column
    }
    Grid().SortByColumn(483);
    FWindow->BPrint->click();
    const QString script = FPrinting.LastScript.join(u'\n');
    qsizetype at = 0;
    for (const QString& number : byDate) {
        const qsizetype next =
            script.indexOf(QString::fromUtf8(StrForRender(UnbreakableText(number))), at);
        EXPECT_GT(next, at) << number.toStdString();
        at = next;
    }
}

// At the window's own size the list is wider than the window; the sums of the selection stay in
// the strip under it all the same, and stand under their columns once those are in view.
TEST_F(VatRegisterScenarios, SelectionSumsStayInsideTheWindowAtItsSize)
{
    StoreRegisterBook(2024, true, Entries());
    Choose(1, 1, true, true); // the purchase register with positions: the widest
    Build();
    FWindow->ASelectAll->trigger();
    FWindow->show();
    ASSERT_EQ(FWindow->size(), QSize(946, 448));
    QApplication::processEvents();
    TSelectResultFrame& frame = *FWindow->SelectResultFrame;
    QScrollBar& scroll = *frame.List->horizontalScrollBar();
    ASSERT_GT(scroll.maximum(), 0);
    SaveScreenshot(*FWindow, u"vat-register-purchases-default-size"_s);
    const auto boxes = frame.SumPanel->findChildren<QLabel*>(u"SumCell"_s);
    ASSERT_EQ(boxes.size(), 3);
    for (const int at : {0, scroll.maximum() / 2, scroll.maximum()}) {
        SCOPED_TRACE(at);
        scroll.setValue(at);
        QApplication::processEvents();
        int left = 0;
        for (const QLabel* box : boxes) {
            EXPECT_TRUE(box->isVisible());
            EXPECT_GE(box->x(), left);
            EXPECT_LE(box->geometry().right(), frame.SumPanel->width() - 1);
            left = box->geometry().right();
        }
    }
    // Scrolled to the end the amounts are in view: each sum under its column.
    const QHeaderView& header = *frame.List->horizontalHeader();
    const int origin = frame.List->viewport()->mapTo(&frame, QPoint(0, 0)).x();
    for (int k = 0; k < 3; ++k) {
        int section = 0;
        while (section < header.count() &&
               Grid().ColumnIdAt(section) != int(kVatLineAmountColumns[k]))
            ++section;
        EXPECT_EQ(boxes[k]->x(), origin + header.sectionViewportPosition(section)) << k;
    }
}

// Each register the window shows opens at its first column, with the thumb of its scroll bar at
// the left, drawn darker than the rest of the groove so that it reads as the thumb.
TEST_F(VatRegisterScenarios, RegistersOpenAtTheirFirstColumnWithTheThumbAtTheLeft)
{
    StoreRegisterBook(2024, true, Entries());
    Choose(1, 1, true, true);
    Build();
    FWindow->show();
    QApplication::processEvents();
    QScrollBar& scroll = *FWindow->SelectResultFrame->List->horizontalScrollBar();
    ASSERT_GT(scroll.maximum(), 0);
    scroll.setValue(scroll.maximum());
    Choose(0, 1, true, true);
    Build();
    QApplication::processEvents();
    EXPECT_EQ(scroll.value(), 0);
    const QImage bar = scroll.grab().toImage();
    const int middle = bar.height() / 2;
    const int thumb = qGray(bar.pixel(bar.width() / 10, middle));
    const int groove = qGray(bar.pixel(bar.width() - bar.height() - 4, middle));
    EXPECT_LT(thumb + 16, groove);
    SaveScreenshot(*FWindow, u"vat-register-opened-after-another"_s);
}

TEST_F(VatRegisterScenarios, PurchaseRegisterOfAQuarterLeavesExemptSalesOutOfTheSums)
{
    StoreRegisterBook(2024, true, Entries());
    Choose(1, 1, true, true);
    Build();
    EXPECT_EQ(FWindow->windowTitle(), u"Rejestr zakupów VAT I kwartał 2024"_s);
    ASSERT_EQ(Grid().RowCount(), 2);
    EXPECT_EQ(Grid().ShownColumnCount(), 15);
    EXPECT_EQ(Column(501), QStringList({u"zwoln."_s, u"opodatk."_s}));
    EXPECT_EQ(Column(496), QStringList({u"4"_s, u"5"_s}));
    EXPECT_EQ(FWindow->LPeriodTotals->text(),
              u"Razem w okresie: netto 300,00, VAT 69,00, brutto 369,00"_s);
    FWindow->ASelectAll->trigger();
    EXPECT_EQ(SumTexts(), QStringList({u"300,00"_s, u"69,00"_s, u"369,00"_s}));
    EXPECT_EQ(Grid().ColumnProportions.size(), 15u);

    // Without the positions the column goes; the choices stay for the next run.
    FDialog->CBShowBookItemPos->setChecked(false);
    FWindow->ARefresh->trigger();
    EXPECT_EQ(Grid().ShownColumnCount(), 14);
    EXPECT_EQ(FWindow->FPeriod, 1);
    EXPECT_TRUE(FWindow->FQuarterly);
}

TEST_F(VatRegisterScenarios, SavedHtmlHasOrdinalsSumRowAndSummaryByRate)
{
    StoreRegisterBook(2024, true, Entries());
    Choose(0, 3);
    Build();
    const QString path = SaveHtml(false);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray page = file.readAll();
    // The whole page is UTF-8, the summary included.
    EXPECT_TRUE(QString::fromUtf8(page).toUtf8() == page);
    EXPECT_TRUE(page.contains("charset=utf-8"));
    EXPECT_TRUE(page.contains(u"Szkoła Żak"_s.toUtf8()));
    EXPECT_LT(page.indexOf("Podsumowanie wg stawek:"), page.indexOf("</body>"));

    EXPECT_EQ(HtmlTexts(path, u"//p[1]/text()"_s),
              QStringList(u"Rejestr sprzedaży VAT marzec 2024 dla Łąka &amp; Syn sp. z o.o. NIP "
                          u"5250001234"_s));
    const QStringList ordinals = HtmlTexts(path, u"(//table)[1]//tr/td[1]/text()"_s);
    EXPECT_EQ(ordinals, QStringList({u"L.p."_s, u"1"_s, u"2"_s, u"3"_s, u"4"_s}));
    EXPECT_EQ(HtmlTexts(path, u"(//table)[1]//tr[last()]/td/text()"_s),
              QStringList({u"360,00"_s, u"29,30"_s, u"389,30"_s}));
    EXPECT_EQ(HtmlTexts(path, u"(//table)[1]//tr[5]/td[5]/text()"_s),
              QStringList(u"Kowalski &amp; &lt;Syn&gt;"_s));
    EXPECT_EQ(HtmlTexts(path, u"(//table)[2]//tr/td/text()"_s),
              QStringList({u"Stawka VAT"_s, u"Netto"_s, u"VAT"_s,    u"Brutto"_s, u"23%"_s,
                           u"110,00"_s,     u"25,30"_s, u"135,30"_s, u"8%"_s,     u"50,00"_s,
                           u"4,00"_s,       u"54,00"_s, u"zw."_s,    u"200,00"_s, u"0,00"_s,
                           u"200,00"_s,     u"Razem"_s, u"360,00"_s, u"29,30"_s,  u"389,30"_s}));
}

TEST_F(VatRegisterScenarios, SavedHtmlOfSelectedRowsCoversOnlyThem)
{
    StoreRegisterBook(2024, true, Entries());
    Choose(0, 3);
    Build();
    Grid().SetRowSelected(1, true); // 8 %
    Grid().SetRowSelected(3, true); // 23 %
    const QString path = SaveHtml(true);
    EXPECT_EQ(HtmlTexts(path, u"(//table)[1]//tr/td[1]/text()"_s),
              QStringList({u"L.p."_s, u"1"_s, u"2"_s}));
    EXPECT_EQ(HtmlTexts(path, u"(//table)[1]//tr[last()]/td/text()"_s),
              QStringList({u"60,00"_s, u"6,30"_s, u"66,30"_s}));
    EXPECT_EQ(HtmlTexts(path, u"(//table)[2]//tr/td/text()"_s).mid(4),
              QStringList({u"23%"_s, u"10,00"_s, u"2,30"_s, u"12,30"_s, u"8%"_s, u"50,00"_s,
                           u"4,00"_s, u"54,00"_s, u"Razem"_s, u"60,00"_s, u"6,30"_s, u"66,30"_s}));
    // Sums count rows, not records: the other line of the first record stays out.
}

TEST_F(VatRegisterScenarios, PrintoutUsesTheRegisterLayoutAndEndsWithTheSummary)
{
    // Only the exempt-sales purchase: its rate shows with zero sums.
    StoreRegisterBook(2024, true,
                      {{3, u"Z/1/03/2024", u"Apteka Źródło", 1024, 2, {{8, 4000, 320}}}});
    LoadVatRegisterLayout(Settings()); // a new settings file: Times New Roman 7
    Choose(1, 3);
    Build();
    FWindow->BPrint->click();
    ASSERT_EQ(FPrinting.Calls, QStringList(u"print 0-0"_s));
    const QString script = FPrinting.LastScript.join(u'\n');
    EXPECT_TRUE(script.contains(u"fontface=\"Times New Roman\" fontsize=\"7pt\""_s))
        << script.toStdString();
    EXPECT_TRUE(script.contains(u"<tcell >L.p.</tcell>"_s) ||
                script.contains(u"<tcell fontbold=\"on\">L.p.</tcell>"_s));
    const qsizetype summary = script.indexOf(u"Podsumowanie wg stawek:"_s);
    ASSERT_GT(summary, 0);
    EXPECT_LT(summary, script.indexOf(u"</body>"_s));
    EXPECT_TRUE(script.contains(
        u"<trow><tcell>8%</tcell><tcell>0,00</tcell><tcell>0,00</tcell><tcell>0,00</tcell></trow>"_s));
    EXPECT_TRUE(
        script.contains(u"<trow fontbold=\"on\"><tcell>Razem</tcell><tcell>0,00</tcell>"_s));
    // The sum row leaves the line out as well.
    EXPECT_TRUE(script.contains(u"<tcell fontbold=\"on\">0,00</tcell>"_s));
}

// The register's PDF as the window writes it, every page a picture: the register's text lies
// under the pictures with its fonts, so its figures can be searched and copied.
TEST_F(VatRegisterScenarios, PdfCarriesTheRegistersTextUnderItsPages)
{
    StoreRegisterBook(2024, true, Entries());
    Choose(0, 3);
    Build();
    const QString page = PdfText();
    // The names may wrap at their spaces: the figures take the width first.
    for (const QString& figure : {u"Rejestr sprzedaży VAT marzec 2024"_s, u"Hurtownia"_s, u"Łódź"_s,
                                  u"Szkoła Żak"_s, u"5260001234"_s, u"177,00"_s, u"360,00"_s,
                                  u"29,30"_s, u"389,30"_s, u"Podsumowanie wg stawek:"_s})
        EXPECT_TRUE(page.contains(figure)) << figure.toStdString() << "\n" << page.toStdString();
}

// Long document numbers, foreign VAT numbers and large amounts on the printed register: every
// one reads whole on the page (a number broken over two lines reads as two), and so does every
// word of the column captions; names and addresses may wrap at their spaces.
TEST_F(VatRegisterScenarios, PrintedRegistersKeepNumbersAndCaptionWordsWhole)
{
    const std::vector<Entry> entries{
        {4, u"INV-2026-0419", u"Hurtownia Łódź", 1, 1, {{23, 12345678, 2839506}}, 2},
        {4, u"FS 77/04/2026", u"Szkoła Żak", 1, 1, {{8, 5000, 400}}, 3, u"SE556677889901"},
        {4, u"PAL/0415/2026", u"Paliwa Ślęża", 1024, 1, {{23, 9876543, 2271604}}, 4},
        {4,
         u"KOR/FZ/00123/04/2026",
         u"Apteka Źródło",
         1024,
         3,
         {{8, 4000, 320}},
         5,
         u"DE123456789"},
    };
    struct Case
    {
        const char* Name;
        int KindIndex;
        QStringList Values;
    };
    const Case cases[] = {
        {"sales",
         0,
         {u"INV-2026-0419"_s, u"FS 77/04/2026"_s, u"SE556677889901"_s, u"5260001234"_s,
          u"02.04.2026"_s, u"03.04.2026"_s, u"123 456,78"_s, u"28 395,06"_s, u"151 851,84"_s,
          u"123 506,78"_s, u"Stawka"_s, u"wystawienia"_s, u"sprzedaży"_s, u"Kontrahent"_s,
          u"brutto"_s}},
        {"purchases",
         1,
         {u"PAL/0415/2026"_s, u"KOR/FZ/00123/04/2026"_s, u"DE123456789"_s, u"98 765,43"_s,
          u"121 481,47"_s, u"04.04.2026"_s, u"Stawka"_s, u"otrzymania"_s, u"rozliczenia"_s,
          u"Sprzedaż"_s, u"opodatk."_s, u"zwoln."_s}},
    };
    StoreRegisterBook(2026, true, entries);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        FUi.SetNow(QDateTime(QDate(2026, 4, 20), QTime(10, 0)));
        FPictureName = u"vat-register-printout-"_s + QString::fromLatin1(c.Name);
        Choose(c.KindIndex, 4);
        FDialog->TaxationPeriodFrame->EYearM->setValue(2026);
        Build();
        ASSERT_EQ(Grid().RowCount(), 2);
        QString page = PdfText();
        // The table only: the summary by rate repeats some captions.
        page = page.left(page.indexOf(u"Podsumowanie wg stawek:"_s));
        page.replace(QChar(0x00A0), u' ').replace(QChar(0x202F), u' ');
        for (const QString& value : c.Values)
            EXPECT_TRUE(page.contains(value)) << value.toStdString() << "\n" << page.toStdString();
    }
}

// Names and addresses in the narrow columns of the purchase register wrap between their words and
// after the hyphens joining them; a word too long for its column gets the room, the page's font
// shrinking when it must. The printer
// decides the page: one printing to the paper's edges and ones that keep margins (as a printer
// not yet set up does).
TEST_F(VatRegisterScenarios, PrintedNamesAndAddressesKeepTheirWordsWhole)
{
    // Long numbers take the page first, as in a busy month.
    const std::vector<Entry> entries{
        {7,
         u"KOR/FZ/00123/07/2026",
         u"Zakład Przemysłowy Wschód",
         1024,
         1,
         {{23, 120000, 27600}},
         2,
         u"5260001234",
         u"ul. Przemysłowa 9, 35-105 Rzeszów"},
        {7,
         u"FZ/2/07/2026/IMPORT",
         u"Maschinenbau Oberpfalz GmbH",
         1024,
         1,
         {{23, 980000, 225400}},
         3,
         u"DE123456789",
         u"Donaustraße 12, 93059 Regensburg"},
        {7,
         u"FZ/3/07/2026/HURT",
         u"Hurtownia Lubelska",
         1024,
         2,
         {{8, 4500, 360}},
         4,
         u"9460001234",
         u"ul. Lubelska 30, 20-001 Lublin"},
        {7,
         u"FZ/4/07/2026",
         u"Spółdzielnia Mleczarsko-Spożywcza",
         1024,
         1,
         {{5, 3000, 150}},
         6,
         u"5470001234",
         u"ul. Kasprowicza 2, 43-300 Bielsko-Biała"},
    };
    StoreRegisterBook(2026, true, entries);
    FUi.SetNow(QDateTime(QDate(2026, 7, 20), QTime(10, 0)));
    Choose(1, 7, false, true);
    FDialog->TaxationPeriodFrame->EYearM->setValue(2026);
    Build();
    ASSERT_EQ(Grid().RowCount(), 4);
    struct Printer
    {
        const char* Name;
        QPageSize::PageSizeId Paper;
        bool ToTheEdges;
    };
    const Printer printers[] = {{"a4-edges", QPageSize::A4, true},
                                {"a4-margins", QPageSize::A4, false},
                                {"letter-margins", QPageSize::Letter, false}};
    for (const Printer& printer : printers) {
        SCOPED_TRACE(printer.Name);
        ResetApplicationPrinter();
        ApplicationPrinter().setPageSize(QPageSize(printer.Paper));
        ApplicationPrinter().setFullPage(printer.ToTheEdges);
        FPictureName = u"vat-register-printout-addresses-"_s + QLatin1StringView(printer.Name);
        QString page = PdfText();
        page = page.left(page.indexOf(u"Podsumowanie wg stawek:"_s));
        page.replace(QChar(0x00A0), u' ');
        for (const QString& word : {u"Przemysłowa"_s,
                                    u"Rzeszów"_s,
                                    u"Donaustraße"_s,
                                    u"Regensburg"_s,
                                    u"Lubelska"_s,
                                    u"Przemysłowy"_s,
                                    u"Maschinenbau"_s,
                                    u"Oberpfalz"_s,
                                    u"Hurtownia"_s,
                                    u"35-105"_s,
                                    u"93059"_s,
                                    u"20-001"_s,
                                    u"KOR/FZ/00123/07/2026"_s,
                                    u"1 200,00"_s,
                                    u"Spółdzielnia"_s,
                                    u"Mleczarsko-"_s,
                                    u"Spożywcza"_s,
                                    u"Kasprowicza"_s,
                                    u"43-300"_s,
                                    u"Bielsko-"_s,
                                    u"Biała"_s})
            EXPECT_TRUE(page.contains(word)) << word.toStdString() << "\n" << page.toStdString();
    }
    ResetApplicationPrinter();
}

TEST_F(VatRegisterScenarios, SpreadsheetExportGetsNoneOfTheAdditions)
{
    StoreRegisterBook(2024, true, Entries());
    Choose(0, 3);
    Build();
    const QString path = FDir.filePath(u"rejestr.xls"_s);
    FUi.AnswerModal([&](QDialog& dialog) {
        auto& wnd = static_cast<TXlsReportWnd&>(dialog);
        wnd.BuildColumnChecks(*wnd.GBColumns);
        wnd.SetFileName(path);
        if (wnd.CBShowSaved)
            wnd.CBShowSaved->setChecked(false);
        return kIdOk;
    });
    FUi.AnswerMessage(kIdOk);
    FWindow->AXls->trigger();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray sheet = file.readAll();
    EXPECT_FALSE(sheet.contains("L.p."));
    EXPECT_FALSE(sheet.contains("Podsumowanie"));
    EXPECT_FALSE(sheet.contains(" dla "));
    EXPECT_EQ(sheet.count("<Row"), 5); // the heading and four lines, no sum row
}

TEST_F(VatRegisterScenarios, EmptyRegisterStillHasItsSumRowAndTotals)
{
    StoreRegisterBook(2024, true, Entries());
    Choose(0, 7);
    Build();
    EXPECT_EQ(Grid().RowCount(), 0);
    EXPECT_EQ(FWindow->windowTitle(), u"Rejestr sprzedaży VAT lipiec 2024"_s);
    FWindow->APreview->trigger();
    const QString script = FPrinting.LastScript.join(u'\n');
    EXPECT_TRUE(script.contains(u"<tcell>Stawka VAT</tcell>"_s));
    EXPECT_TRUE(script.contains(u"<trow fontbold=\"on\"><tcell>Razem</tcell><tcell>0,00</tcell>"
                                u"<tcell>0,00</tcell><tcell>0,00</tcell></trow>"_s));
}

TEST_F(VatRegisterScenarios, FormatWindowEditsTheRegisterLayout)
{
    TPrintVatRegisterFormatWnd& format = *FWindow->FormatWnd;
    EXPECT_EQ(format.EFontSize->maximum(), 10);
    FUi.AnswerModal([&](QDialog&) {
        EXPECT_EQ(format.GetFontSize(), 8);
        format.SetFontSize(12); // beyond the range: 10
        format.SetMarginLeft(25);
        return kIdOk;
    });
    FWindow->APrintFormat->trigger();
    EXPECT_EQ(GetVatRegisterFontSize(), 10);
    EXPECT_EQ(GetVatRegisterMarginLeft(), 25);
    EXPECT_EQ(Settings().VatRegisterMarginLeft, 25u);
    // This screen has no "Arial": the window shows no font, and the layout keeps its own.
    if (format.CBFonts->findText(u"Arial"_s) < 0) {
        EXPECT_EQ(GetVatRegisterFontName(), u"Arial"_s);
    }
    ASSERT_GT(format.CBFonts->count(), 0);
    const QString font = format.CBFonts->itemText(0);
    FUi.AnswerModal([&](QDialog&) {
        format.SetFontName(font);
        return kIdOk;
    });
    FWindow->APrintFormat->trigger();
    EXPECT_EQ(GetVatRegisterFontName(), font);
    EXPECT_EQ(Settings().VatRegisterFontName, font);

    FUi.AnswerModal([&](QDialog&) {
        format.BDefault->click();
        return kIdOk;
    });
    FWindow->APrintFormat->trigger();
    EXPECT_EQ(GetVatRegisterFontSize(), 8);
    EXPECT_EQ(GetVatRegisterMarginLeft(), 10);

    FUi.AnswerModal([&](QDialog&) {
        format.SetMarginTop(30);
        return kIdCancel;
    });
    FWindow->APrintFormat->trigger();
    EXPECT_EQ(GetVatRegisterMarginTop(), 10);
}

TEST_F(VatRegisterScenarios, OptionWindowVariantsEditTheRegisterLayoutNotTheListLayout)
{
    const int listMargin = GetReportMarginTop();
    const auto formatStep = [&](const std::function<void()>& click) {
        FUi.AnswerModal([&](QDialog& dialog) {
            static_cast<TPrintReportFormatWnd&>(dialog).SetMarginTop(33);
            return kIdOk;
        });
        click();
        EXPECT_EQ(GetVatRegisterMarginTop(), 33);
        EXPECT_EQ(GetReportMarginTop(), listMargin);
        ResetVatRegisterLayout();
    };
    formatStep([&] { FWindow->PrintVatRegisterWnd->BFormatClick(); });
    formatStep([&] { FWindow->PdfVatRegisterWnd->BFormatClick(); });
    EXPECT_EQ(FWindow->HtmlVatRegisterWnd->windowTitle(), u"Zapisz zestawienie jako HTML"_s);
}

TEST_F(VatRegisterScenarios, MainWindowLoopBuildsRegistersUntilTheDialogIsCancelled)
{
    StoreRegisterBook(2024, true, Entries());
    QStringList captions;
    FUi.AnswerModal([&](QDialog&) {
        Choose(0, 3);
        return kIdOk;
    });
    FUi.AnswerModal([&](QDialog& wnd) {
        captions << wnd.windowTitle() << QString::number(Grid().RowCount());
        return kIdOk;
    });
    FUi.AnswerModal([&](QDialog&) {
        // The dialog comes back as it was left.
        EXPECT_EQ(FDialog->Kind(), 1);
        EXPECT_EQ(FDialog->PeriodNumber(), 3);
        return kIdCancel;
    });
    QWidget mainWindow;
    RunVatRegisters(FUi, *FDialog, *FWindow, &mainWindow);
    EXPECT_EQ(captions, QStringList({u"Rejestr sprzedaży VAT marzec 2024"_s, u"4"_s}));
}

} // namespace
