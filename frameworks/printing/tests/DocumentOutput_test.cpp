// Printing and PDF output through the real typeset.so, checked with poppler's tools.
#include "AppPrinter.h"
#include "DocumentOutput.h"
#include "DocumentPreview.h"
#include "PrintPreviewWnd.h"
#include "PrintRangeWnd.h"
#include "PrintingTestEnvironment.h"
#include "RendererBinding.h"
#include "RendererDocument.h"
#include "ScriptedUi.h"
#include "TableScript.h"
#include "TempDir.h"
#include "ToolRun.h"

#include <QBuffer>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Counts GoOn calls and cancels at the given one (0: never).
class CountingProgress : public OutputProgress
{
public:
    int CancelAt = 0;
    int Calls = 0;
    int Starts = 0;
    int Finishes = 0;
    void Start(Operation) override { ++Starts; }
    bool GoOn() override { return CancelAt == 0 || ++Calls < CancelAt; }
    void Finish() override { ++Finishes; }
};

class DocumentOutputTest : public testing::Test
{
protected:
    void SetUp() override
    {
        SetUpPrintingEnvironment();
        ResetApplicationPrinter(Dir.File(u"printed.pdf"_s));
    }
    void TearDown() override { ResetApplicationPrinter(); }

    // A table of rows × 3 cells: about 45 rows fit an A4 page.
    static TScriptLines Table(int rows)
    {
        QStringList cells{u"Lp."_s, u"Kontrahent"_s, u"Kwota"_s};
        for (int i = 1; i <= rows; ++i)
            cells << QString::number(i) << u"Zakład Usługowy nr %1"_s.arg(i) << u"100,00"_s;
        TTableScriptParams p;
        InitTableScriptParams(p);
        TScriptLines out;
        p.Fields = &cells;
        p.ColCount = 3;
        p.HasHeadingRow = true;
        p.Title = u"Zestawienie 1/2024"_s;
        p.Output = &out;
        p.OutputForm = tsPDF;
        EXPECT_TRUE(MakeTableScript(p));
        return out;
    }

    TempDir Dir;
    ScriptedUi Ui;
    CountingProgress Progress;
    DocumentOutput Output{Ui, &Progress};
};

} // namespace

TEST(RendererBinding, RefusesWhatIsNotTheRenderer)
{
    SetUpPrintingEnvironment();
    TempDir dir;
    const struct
    {
        QString path;
        QString message;
    } cases[] = {
        {dir.Write(u"x.so"_s, "not a library"), u"Cannot initialize typeset.so"_s},
        {QStringLiteral(LG_BINARY_DIR "/lingo.so"), u"Cannot initialize typeset.so."_s},
    };
    for (const auto& c : cases) {
        try {
            InitTypesetter(c.path);
            ADD_FAILURE() << "bound " << c.path.toStdString();
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), c.message);
        }
        EXPECT_EQ(Typeset_CreateObject, nullptr);
        EXPECT_EQ(Typeset_FindPropertyIndex, nullptr);
    }
    InitTypesetter(QStringLiteral(LG_BINARY_DIR "/typeset.so"));
    const void* const all[] = {reinterpret_cast<void*>(Typeset_CreateObject),
                               reinterpret_cast<void*>(Typeset_FreeObject),
                               reinterpret_cast<void*>(Typeset_LoadXML),
                               reinterpret_cast<void*>(Typeset_BuildTree),
                               reinterpret_cast<void*>(Typeset_Paginate),
                               reinterpret_cast<void*>(Typeset_Render),
                               reinterpret_cast<void*>(Typeset_RenderRange),
                               reinterpret_cast<void*>(Typeset_Reset),
                               reinterpret_cast<void*>(Typeset_GetSavedPagesFileCount),
                               reinterpret_cast<void*>(Typeset_GetSavedPagesFiles),
                               reinterpret_cast<void*>(Typeset_GetDocTitle),
                               reinterpret_cast<void*>(Typeset_GetPageCount),
                               reinterpret_cast<void*>(Typeset_SetScale),
                               reinterpret_cast<void*>(Typeset_SetKey),
                               reinterpret_cast<void*>(Typeset_Encode),
                               reinterpret_cast<void*>(Typeset_Decode),
                               reinterpret_cast<void*>(Typeset_GetChildNodeCount),
                               reinterpret_cast<void*>(Typeset_GetChildNodes),
                               reinterpret_cast<void*>(Typeset_GetNodeType),
                               reinterpret_cast<void*>(Typeset_GetPropertyCount),
                               reinterpret_cast<void*>(Typeset_GetPropertyName),
                               reinterpret_cast<void*>(Typeset_GetPropertyValue),
                               reinterpret_cast<void*>(Typeset_FindPropertyIndex)};
    for (const void* entry : all)
        EXPECT_NE(entry, nullptr);
}

TEST_F(DocumentOutputTest, PrintsPageRanges)
{
    const TScriptLines doc = Table(120);
    const QString printed = Dir.File(u"printed.pdf"_s);
    ASSERT_TRUE(Output.PrintDocument(doc, true));
    const int all = PdfInfoPageCount(printed);
    ASSERT_GE(all, 3);
    EXPECT_TRUE(PdfToText(printed).contains(u"Zakład Usługowy nr 120"_s));
    EXPECT_EQ(Progress.Starts, 1);
    EXPECT_EQ(Progress.Finishes, 1);

    const struct
    {
        std::uint32_t first, last;
        int pages;
    } ranges[] = {{2, 2, 1}, {2, 3, 2}, {3, 2, all}, {0, 2, all}, {2, 999, all - 1}};
    for (const auto& r : ranges) {
        SCOPED_TRACE(testing::Message() << r.first << ".." << r.last);
        QFile::remove(printed);
        ASSERT_TRUE(Output.PrintDocument(doc, false, r.first, r.last));
        EXPECT_EQ(PdfInfoPageCount(printed), r.pages);
    }
}

// Pages 2-2 of a document of three, chosen where a user chooses them: the preview's range window,
// the printer's dialog from the preview (its PDF printer given no file name, so that Qt leaves
// the home folder as its file) and from a window's "Drukarka...", and the PDF offered when the
// printer will not begin. Only page 2 is written, and the range is gone by the next print.
TEST_F(DocumentOutputTest, APageRangePrintsOnlyThosePages)
{
    const ScopedXdgHome home;
    const TScriptLines doc = Table(120);
    const QString printed = Dir.File(u"printed.pdf"_s);
    ASSERT_TRUE(Output.PrintOrOfferPdf(doc, false));
    const int all = PdfInfoPageCount(printed);
    ASSERT_GE(all, 3);
    TPrintRangeWnd range(Ui);
    TPrintPreviewWnd preview(Ui, range);
    // Pages 2-2 in Qt's print dialog, shown as the user sees it, on its PDF printer when asked.
    const auto choosePagesInTheDialog = [this](bool toPdfFile) {
        Ui.AnswerModal([toPdfFile](QDialog& dialog) {
            dialog.show();
            if (toPdfFile) {
                auto* printers = dialog.findChild<QComboBox*>(u"printers"_s);
                printers->setCurrentIndex(printers->count() - 1);
            }
            dialog.findChild<QRadioButton*>(u"printRange"_s)->setChecked(true);
            dialog.findChild<QSpinBox*>(u"from"_s)->setValue(2);
            dialog.findChild<QSpinBox*>(u"to"_s)->setValue(2);
            dialog.accept();
            return dialog.result();
        });
    };
    // Prints doc as a window does after its preview closed with Print.
    const auto printAfterPreview = [&](const std::function<void()>& choose) {
        Ui.AnswerModal([&](QDialog&) {
            EXPECT_TRUE(preview.findChild<QPushButton*>(u"BRange"_s)->isEnabled());
            choose();
            return 1;
        });
        TScriptLines shown = doc;
        EXPECT_EQ(PreviewDocument(Output, shown, false, preview, false), 1);
        return Output.PrintOrOfferPdf(doc, false);
    };
    struct Case
    {
        const char* Where;
        std::function<bool()> Print;
        QString File;
    };
    const auto chooseInTheRangeWindow = [&] {
        Ui.AnswerModal([&](QDialog&) {
            EXPECT_EQ(range.MaxPage(), all);
            range.SetPrintRange(TPrintRangeWnd::prPageNums);
            range.SetPageFrom(2);
            range.SetPageTo(2);
            return 1;
        });
        preview.RangeClick();
    };
    const QString homeFile = QDir(QDir::homePath()).filePath(u"Zestawienie 1_2024.pdf"_s);
    const QString offered = Dir.File(u"offered.pdf"_s);
    const Case cases[] = {
        {"the preview's range window", [&] { return printAfterPreview(chooseInTheRangeWindow); },
         printed},
        {"the dialog's PDF printer from the preview",
         [&] {
             // As on a system whose printer is not a file: the dialog proposes no file name.
             ApplicationPrinter().setOutputFileName(QString());
             SetPrintFileOfTheRun(false);
             return printAfterPreview([&] {
                 choosePagesInTheDialog(true);
                 preview.PrinterClick();
             });
         },
         homeFile},
        {"the dialog of a window's printer button",
         [&] {
             choosePagesInTheDialog(false);
             QPrintDialog dialog(&ApplicationPrinter());
             Ui.RunModal(dialog);
             return Output.PrintOrOfferPdf(doc, false);
         },
         printed},
        {"the PDF offered in place of a printer that will not begin",
         [&] {
             ApplicationPrinter().setOutputFileName(Dir.File(u"brak/printed.pdf"_s));
             Ui.AnswerMessage(kIdYes);
             Ui.AnswerSaveFile(FileDialogResult{{offered}, 1});
             EXPECT_FALSE(printAfterPreview(chooseInTheRangeWindow));
             return true;
         },
         offered},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Where);
        ResetApplicationPrinter(printed);
        QFile::remove(c.File);
        ASSERT_TRUE(c.Print());
        EXPECT_EQ(PdfInfoPageCount(c.File), 1);
        const QString text = PdfToText(c.File);
        EXPECT_TRUE(text.contains(u"Zakład Usługowy nr 60"_s)) << text.toStdString();
        EXPECT_FALSE(text.contains(u"Zakład Usługowy nr 20"_s));
        EXPECT_FALSE(text.contains(u"Zakład Usługowy nr 110"_s));
        // The next print has no range of its own.
        ResetApplicationPrinter(printed);
        ASSERT_TRUE(Output.PrintOrOfferPdf(doc, false));
        EXPECT_EQ(PdfInfoPageCount(printed), all);
    }
    EXPECT_TRUE(Ui.ScriptUsedUp());
}

// The stream (read from its start wherever it stands) and the text form give what the list gives.
TEST_F(DocumentOutputTest, StreamAndTextFormsAsTheList)
{
    const TScriptLines doc = Table(120);
    const QByteArray text = doc.join('\n');
    QBuffer stream;
    stream.setData(RendererDocument::JoinLines(doc));
    ASSERT_TRUE(stream.open(QIODevice::ReadOnly));
    TPDFParams params;
    InitPDFParams(params);
    const QString list = Dir.File(u"list.pdf"_s);
    ASSERT_TRUE(Output.SaveDocumentToPDF(doc, list, params, false));
    const int pages = PdfInfoPageCount(list);
    ASSERT_GE(pages, 3);
    for (int form = 0; form < 2; ++form) {
        SCOPED_TRACE(form == 0 ? "stream" : "text");
        stream.seek(stream.size());
        const QString file = Dir.File(u"form.pdf"_s);
        ASSERT_TRUE(form == 0 ? Output.SaveDocumentToPDF(stream, file, params, false)
                              : Output.SaveDocumentToPDF(text, file, params, false));
        EXPECT_EQ(PdfInfoPageCount(file), pages);
        EXPECT_TRUE(PdfToText(file).contains(u"Zakład Usługowy nr 120"_s));
    }
    const QString printed = Dir.File(u"printed.pdf"_s);
    stream.seek(stream.size());
    ASSERT_TRUE(Output.PrintDocument(stream, false, 2, 2));
    EXPECT_EQ(PdfInfoPageCount(printed), 1);
    QFile::remove(printed);
    Output.PrintDocument(text, false);
    EXPECT_EQ(PdfInfoPageCount(printed), pages);
    QBuffer unopened;
    unopened.setData(RendererDocument::JoinLines(doc));
    EXPECT_FALSE(Output.PrintDocument(unopened, false));
}

TEST_F(DocumentOutputTest, CancelAndUnreadableMarkupAreFalse)
{
    Progress.CancelAt = 3;
    EXPECT_FALSE(Output.PrintDocument(Table(120), true));
    EXPECT_EQ(Progress.Finishes, 1);
    Progress.CancelAt = 0;
    EXPECT_FALSE(Output.PrintDocument(TScriptLines{"<document><body><p>"_ba}, false));
    // Without progress shown nothing can cancel.
    Progress.CancelAt = 1;
    EXPECT_TRUE(Output.PrintDocument(Table(5), false));
}

// A printout that wants landscape has it for its job; the printer is portrait again after.
TEST_F(DocumentOutputTest, LandscapeJobLeavesThePrinterPortrait)
{
    const QString printed = Dir.File(u"printed.pdf"_s);
    {
        PrinterOrientationScope landscape(QPageLayout::Landscape);
        ASSERT_TRUE(Output.PrintDocument(Table(3), false));
    }
    EXPECT_TRUE(PopplerToolOutput(u"pdfinfo"_s, {printed}).contains(u"842 x 595 pts"_s));
    ASSERT_TRUE(Output.PrintDocument(Table(3), false));
    EXPECT_TRUE(PopplerToolOutput(u"pdfinfo"_s, {printed}).contains(u"595 x 842 pts"_s));
}

TEST_F(DocumentOutputTest, DrawnPdfIsSearchableText)
{
    TPDFParams params;
    InitPDFParams(params);
    const QString file = Dir.File(u"drawn.pdf"_s);
    ASSERT_TRUE(Output.SaveDocumentToPDF(Table(120), file, params, true));
    EXPECT_GE(PdfInfoPageCount(file), 3);
    const QString text = PdfToText(file);
    EXPECT_TRUE(text.contains(u"Zestawienie 1/2024"_s));
    EXPECT_TRUE(text.contains(u"Zakład Usługowy nr 77"_s));
    EXPECT_GT(EmbeddedPdfFonts(file), 0);
    const QString info = PopplerToolOutput(u"pdfinfo"_s, {file});
    EXPECT_TRUE(info.contains(QRegularExpression(u"Title:\\s+Zestawienie 1/2024"_s)))
        << info.toStdString();
    EXPECT_TRUE(PopplerToolOutput(u"pdfimages"_s, {u"-list"_s, file}).count(u'\n') <= 2);
}

TEST_F(DocumentOutputTest, GraphicsPdfHasOneImagePerPage)
{
    TPDFParams params;
    InitPDFParams(params);
    params.AsGraphics = true;
    params.Orientation = poLandscape;
    params.Resolution = 150;
    const QString file = Dir.File(u"graphics.pdf"_s);
    ASSERT_TRUE(Output.SaveDocumentToPDF(Table(60), file, params, false));
    const int pages = PdfInfoPageCount(file);
    ASSERT_GE(pages, 2);
    const QStringList images = PopplerToolOutput(u"pdfimages"_s, {u"-list"_s, file})
                                   .split(u'\n', Qt::SkipEmptyParts)
                                   .mid(2);
    ASSERT_EQ(images.size(), pages);
    for (int i = 0; i < pages; ++i) {
        const QStringList f = images[i].simplified().split(u' ');
        EXPECT_EQ(f[0].toInt(), i + 1);
        EXPECT_EQ(f[3], u"1753"_s); // 297 mm at 150 dpi
        EXPECT_EQ(f[4], u"1240"_s); // 210 mm
    }
    EXPECT_TRUE(PopplerToolOutput(u"pdfinfo"_s, {file}).contains(u"842 x 595 pts"_s));
    // Under each page's picture lies its text, with its fonts: searchable and copyable.
    const QString text = PdfToText(file);
    EXPECT_TRUE(text.contains(u"Zestawienie 1/2024"_s));
    for (int row : {1, 20, 50, 60})
        EXPECT_TRUE(text.contains(u"Zakład Usługowy nr %1\n"_s.arg(row))) << row;
    EXPECT_GT(EmbeddedPdfFonts(file), 0);
}

// The page's pixels: floor(mm × dpi ÷ 25.4), landscape swapping the sides.
TEST_F(DocumentOutputTest, PdfPageSizeFromTheParameters)
{
    TPDFParams params;
    InitPDFParams(params);
    params.AsGraphics = true;
    params.Orientation = poLandscape;
    const QString file = Dir.File(u"one.pdf"_s);
    ASSERT_TRUE(Output.SaveDocumentToPDF(Table(2), file, params, false));
    const QStringList image = PopplerToolOutput(u"pdfimages"_s, {u"-list"_s, file})
                                  .split(u'\n', Qt::SkipEmptyParts)
                                  .value(2)
                                  .simplified()
                                  .split(u' ');
    EXPECT_EQ(image.value(3), u"3507"_s);
    EXPECT_EQ(image.value(4), u"2480"_s);
}

TEST_F(DocumentOutputTest, FailedWriteIsAnErrorNotACancel)
{
    TPDFParams params;
    InitPDFParams(params);
    const QString file = Dir.File(u"missing/folder/out.pdf"_s);
    EXPECT_THROW(Output.SaveDocumentToPDF(Table(3), file, params, true), EStreamError);
    EXPECT_EQ(Progress.Finishes, 1);
    EXPECT_FALSE(QFile::exists(file));
}

TEST_F(DocumentOutputTest, CancelledPdfWritesNothing)
{
    TPDFParams params;
    InitPDFParams(params);
    Progress.CancelAt = 4;
    const QString file = Dir.File(u"cancel.pdf"_s);
    EXPECT_FALSE(Output.SaveDocumentToPDF(Table(200), file, params, true));
    EXPECT_FALSE(QFile::exists(file));
}

TEST_F(DocumentOutputTest, AsksForThePath)
{
    TPDFParams params;
    InitPDFParams(params);
    params.AskForPath = true;
    // The progress waits for the save dialog: a cancelled dialog never showed it.
    Ui.AnswerSaveFile(std::nullopt);
    EXPECT_FALSE(Output.SaveDocumentToPDF(Table(3), u"Raport"_s, params, true));
    EXPECT_EQ(Progress.Starts, 0);
    const QString chosen = Dir.File(u"chosen.pdf"_s);
    Ui.AnswerSaveFile(FileDialogResult{{chosen}, 1});
    ASSERT_TRUE(Output.SaveDocumentToPDF(Table(3), u"Raport"_s, params, true));
    EXPECT_EQ(Progress.Starts, 1);
    EXPECT_EQ(params.UsersPath, chosen);
    EXPECT_TRUE(QFile::exists(chosen));
}

// A file printer the user chose writes over its last file only after the user agrees ("Nie" the
// default), and names the file it wrote; the run's own file (a test's, the program's start
// variable's) is written over as before.
TEST_F(DocumentOutputTest, AFilePrinterAsksBeforeWritingOverItsFileAndNamesIt)
{
    struct FileCase
    {
        const char* Name;
        bool Exists;
        std::optional<int> Answer; // to the question; none: no question
        bool Printed;
    };
    const FileCase cases[] = {
        {"a new file", false, std::nullopt, true},
        {"an old file kept", true, kIdNo, false},
        {"an old file written over", true, kIdYes, true},
    };
    for (const FileCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const QString file = Dir.File(u"print.pdf"_s);
        QFile::remove(file);
        ResetApplicationPrinter(file);
        SetPrintFileOfTheRun(false);
        if (c.Exists) {
            QFile old(file);
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write("earlier printout");
        }
        const std::size_t asked = Ui.Questions().size();
        const qsizetype told = Ui.Notices().size();
        if (c.Answer)
            Ui.AnswerMessage(*c.Answer);
        EXPECT_EQ(Output.PrintDocument(Table(3), false), c.Printed);
        ASSERT_EQ(Ui.Questions().size(), asked + (c.Answer ? 1 : 0));
        if (c.Answer) {
            const ScriptedUi::Asked& question = Ui.Questions().back();
            EXPECT_TRUE(question.Text.contains(QDir::toNativeSeparators(file)))
                << question.Text.toStdString();
            EXPECT_EQ(LayoutOfMessageBox(question.Flags).Default, kIdNo);
        }
        QFile written(file);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        EXPECT_EQ(written.readAll().startsWith("%PDF"), c.Printed);
        ASSERT_EQ(Ui.Notices().size(), told + (c.Printed ? 1 : 0));
        if (c.Printed) {
            EXPECT_TRUE(Ui.Notices().back().contains(QDir::toNativeSeparators(file)))
                << Ui.Notices().back().toStdString();
        }
    }
    // The run's own file is written over without a word.
    ResetApplicationPrinter(Dir.File(u"print.pdf"_s));
    const std::size_t asked = Ui.Questions().size();
    const qsizetype told = Ui.Notices().size();
    EXPECT_TRUE(Output.PrintDocument(Table(3), false));
    EXPECT_EQ(Ui.Questions().size(), asked);
    EXPECT_EQ(Ui.Notices().size(), told);
    EXPECT_TRUE(Ui.ScriptUsedUp());
}

TEST(ProposedPdfName, FromTheNameOrTheTitle)
{
    const struct
    {
        QString name, title, proposed;
    } cases[] = {
        {u"Raport"_s, u"T"_s, u"Raport.pdf"_s},
        {u"Raport.PDF"_s, u"T"_s, u"Raport.PDF.pdf"_s},
        {u"Raport.pdf"_s, u"T"_s, u"Raport.pdf"_s},
        {u"  "_s, u"Zestawienie 1/2024"_s, u"Zestawienie 1_2024.pdf"_s},
        {u""_s, u"a\\b:c"_s, u"a_b_c.pdf"_s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DocumentOutput::ProposedPdfName(c.name, c.title), c.proposed);
}

TEST(PdfParams, FromThePrinter)
{
    SetUpPrintingEnvironment();
    TPDFParams params;
    params.UsersPath = u"kept"_s;
    InitPDFParams(params);
    EXPECT_EQ(params.PageWidth, 210u);
    EXPECT_EQ(params.PageHeight, 297u);
    EXPECT_EQ(params.Resolution, 300u);
    EXPECT_EQ(params.UsersPath, u"kept"_s);
    ApplicationPrinter().setPageOrientation(QPageLayout::Landscape);
    InitPDFParamsFromPrinter(params);
    EXPECT_EQ(params.Orientation, poLandscape);
    EXPECT_EQ(params.PageWidth, 209u); // given for portrait
    EXPECT_EQ(params.PageHeight, 297u);
    ResetApplicationPrinter();
}
