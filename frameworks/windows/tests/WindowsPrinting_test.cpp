/*
 * Drives the print previews and the printing services end to end without a user, using a scripted
 * interface in place of a person. A test first queues an answer with AnswerModal, then calls a
 * preview; the answer runs while the dialog is up, checks it, and its return value comes back as
 * the preview's result. Documents start as a flat list of cells that MakeTableScript turns into
 * script lines. Output goes to a temporary folder, and the application printer is pointed there
 * only around the one print.
 */
#include "PdfPreviewWnd.h"
#include "PrintingCoreServices.h"
#include "WindowsTestSupport.h"

#include "DocumentOutput.h"
#include "DocumentPreview.h"
#include "Exception.h"
#include "GuiLingo.h"
#include "LibraryUnits.h"
#include "LingoExports.h"
#include "PreviewProgressWnd.h"
#include "PrintRangeWnd.h"
#include "PrintingTestEnvironment.h"
#include "ScriptedUi.h"
#include "StringList.h"
#include "TableScript.h"
#include "TempDir.h"

#include <QFile>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class PdfPreview : public testing::Test
{
protected:
    // Runs after the members below are built, so Ui and Range exist before the printing
    // environment is set up.
    void SetUp() override { SetUpPrintingEnvironment(); }

    // Must stay above Range, which is built from it and destroyed before it.
    ScriptedUi Ui;
    TPrintRangeWnd Range{Ui};
};

TEST_F(PdfPreview, PageSizeInScreenPixels)
{
    TPdfPreviewWnd wnd(Ui, Range);
    const struct
    {
        int dpi;
        // Fractions of a pixel are dropped, not rounded: 210 mm at 96 dpi is 210 * 96 / 25.4 =
        // 793.7, giving 793.
        QSize a4;
    } cases[] = {{96, {793, 1122}}, {120, {992, 1403}}};
    for (const auto& c : cases) {
        // One window serves both passes, so this also shows that the resolution is read anew at
        // each SetPageSizeMm.
        ScreenMetrics metrics = Ui.Metrics();
        metrics.DpiX = metrics.DpiY = c.dpi;
        Ui.SetMetrics(metrics);
        wnd.SetPageSizeMm(210, 297);
        EXPECT_EQ(wnd.PageSize(), c.a4) << c.dpi;
    }
    // A size set in millimetres outlasts SetPage; the expected value is the one left by the last
    // pass, at 120 dpi.
    wnd.SetPage(100, 50);
    EXPECT_EQ(wnd.PageSize(), QSize(992, 1403));
}

TEST_F(PdfPreview, PagesKeepThePdfSizeAndPrintSaves)
{
    TPdfPreviewWnd wnd(Ui, Range);
    LG_ENTRY(Guilingo(), GTL_UpdateMe)(&wnd);
    // The window is not shown yet, so isVisible would be false for every button; isVisibleTo tells
    // whether this one would show along with it.
    EXPECT_FALSE(wnd.findChild<QPushButton*>(u"BPrinter"_s)->isVisibleTo(&wnd));
    EXPECT_EQ(wnd.findChild<QPushButton*>(u"BPrint"_s)->text(), u"Zapisz"_s);

    QStringList cells{u"Lp."_s, u"Kontrahent"_s};
    for (int i = 1; i <= 40; ++i)
        cells << QString::number(i) << u"Zakład Usług Różnych nr %1"_s.arg(i);
    TTableScriptParams p;
    InitTableScriptParams(p);
    TScriptLines script;
    p.Fields = &cells;
    p.ColCount = 2;
    p.Title = u"Kontrahenci"_s;
    p.Output = &script;
    ASSERT_TRUE(MakeTableScript(p));

    // A landscape A4 PDF while the printer holds portrait A4 paper.
    wnd.SetPageSizeMm(297, 210);
    const QSize pdfPage = wnd.PageSize();
    TPreviewProgressWnd progress;
    DocumentOutput output(Ui, &progress);
    // Queued before PreviewDocument, which does not return until the dialog is answered. The click
    // on BPrint sets the result that is handed back, 1.
    Ui.AnswerModal([&](QDialog&) {
        EXPECT_EQ(wnd.PageSize(), pdfPage);
        wnd.resize(900, 700);
        SaveScreenshot(wnd, u"PdfPreviewWnd"_s);
        wnd.findChild<QPushButton*>(u"BPrint"_s)->click();
        return wnd.result();
    });
    EXPECT_EQ(PreviewDocument(output, script, false, wnd, false), 1);
}

// The object windows' printing services carried out by the printing core.
TEST_F(PdfPreview, CoreServicesPrintPreviewWriteAndSign)
{
    QStringList cells{u"Lp."_s, u"Opis"_s, u"1"_s, u"Usługa księgowa"_s};
    TTableScriptParams p;
    InitTableScriptParams(p);
    TScriptLines markup;
    p.Fields = &cells;
    p.ColCount = 2;
    p.Title = u"Faktura"_s;
    p.Output = &markup;
    ASSERT_TRUE(MakeTableScript(p));
    TStringList script;
    for (const QByteArray& line : markup)
        script.Add(QString::fromUtf8(line));

    TPreviewProgressWnd progress;
    DocumentOutput output(Ui, &progress);
    TPrintPreviewWnd shared(Ui, Range);
    PrintingCoreServices services(output, shared);

    TempDir dir;
    const QString printed = dir.Path() + u"/wydruk.pdf"_s;
    // Sends the application printer's output to a file, so PrintDocument leaves something to
    // check; the reset below ends that before the previews.
    ResetApplicationPrinter(printed);
    EXPECT_EQ(services.PrintDocument(script, false, 0, 0), 1);
    EXPECT_TRUE(QFile::exists(printed));
    ResetApplicationPrinter();

    Ui.AnswerModal([&](QDialog& dialog) {
        EXPECT_EQ(&dialog, &shared);
        return 1;
    });
    EXPECT_EQ(services.PreviewDocument(script, false, nullptr, false), 1);

    // A PDF is previewed on pages of its own size; without a PDF preview, in the shared one.
    Ui.AnswerModal([&](QDialog& dialog) {
        EXPECT_EQ(&dialog, &shared);
        // Differs from the 1 of the other answers, so a fixed return value could not pass.
        return 2;
    });
    EXPECT_EQ(services.PreviewPdfDocument(script, false, 297, 210, false), 2);
    TPdfPreviewWnd pdfPreview(Ui, Range);
    PrintingCoreServices withPdfPreview(output, shared, &pdfPreview);
    Ui.AnswerModal([&](QDialog& dialog) {
        EXPECT_EQ(&dialog, &pdfPreview);
        EXPECT_GT(pdfPreview.PageSize().width(), pdfPreview.PageSize().height()) << "landscape";
        return 1;
    });
    EXPECT_EQ(withPdfPreview.PreviewPdfDocument(script, false, 297, 210, false), 1);
    // Fails if a queued answer was never asked for, that is, if a preview returned without showing
    // its dialog.
    EXPECT_TRUE(Ui.ScriptUsedUp());

    TPDFParams params;
    services.InitPDFParams(params);
    const QByteArray file = (dir.Path() + u"/faktura.pdf"_s).toUtf8();
    ASSERT_TRUE(services.SaveDocumentToPDF(script, file, params, false));
    QFile pdf(QString::fromUtf8(file));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5) == "%PDF-");

    TPDFSignatureParams signing;
    // Neither this input nor the certificate file exists in the new folder, so signing has to end
    // in an exception.
    signing.InputFileName = dir.Path() + u"/brak.pdf"_s;
    signing.OutputFileName = signing.InputFileName;
    signing.PFXFileName = dir.Path() + u"/brak.p12"_s;
    EXPECT_THROW(services.SignPDF(signing), Exception);
}

} // namespace
