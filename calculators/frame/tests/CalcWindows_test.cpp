#include "AboutForm.h"
#include "AppCommons.h"
#include "CalcPrinting.h"
#include "CalcProgram.h"
#include "CalcTesting.h"
#include "Calcs.h"
#include "Exception.h"
#include "GoOnlineFrm.h"
#include "LicenceForm.h"
#include "LicenceWnd.h"
#include "LinkLabel.h"
#include "PrintResultsFrm.h"
#include "PrintingTestEnvironment.h"
#include "ScriptedUi.h"
#include "TempDir.h"

#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

using namespace Qt::StringLiterals;
using namespace Calcframe;

namespace {

QPushButton* Button(QWidget& parent, const char16_t* name)
{
    return parent.findChild<QPushButton*>(QString::fromUtf16(name));
}

constexpr const char16_t* kPrintButtons[] = {u"BPrint", u"BPreview", u"BPrinter", u"BPdf"};

TEST(PrintResultsFrameTest, PrintsOnlyADocumentThatMatchesTheInputs)
{
    RecordingPrint print;
    TPrintResultsFrame frame(print);
    for (const char16_t* name : kPrintButtons) {
        ASSERT_NE(Button(frame, name), nullptr) << QString::fromUtf16(name).toStdString();
        EXPECT_FALSE(Button(frame, name)->isEnabled()) << QString::fromUtf16(name).toStdString();
    }

    frame.Document() = {"<document>", "</document>"};
    frame.SetEnabled(true);
    for (const char16_t* name : kPrintButtons)
        EXPECT_TRUE(Button(frame, name)->isEnabled());
    Button(frame, u"BPdf")->click();
    ASSERT_EQ(print.Saved.size(), 1u);
    EXPECT_EQ(print.Saved[0], frame.Document());
    EXPECT_TRUE(print.Printed.empty());

    Button(frame, u"BPreview")->click(); // cancelled preview: nothing printed
    EXPECT_EQ(print.Previewed.size(), 1u);
    EXPECT_TRUE(print.Printed.empty());
    print.PreviewResult = 1; // print chosen in the preview: printed once
    Button(frame, u"BPreview")->click();
    ASSERT_EQ(print.Printed.size(), 1u);
    EXPECT_EQ(print.Printed[0].size(), 2);
    Button(frame, u"BPrinter")->click();
    EXPECT_EQ(print.SetUps, 1);

    frame.ClearDocument();
    EXPECT_TRUE(frame.Document().isEmpty());
    for (const char16_t* name : kPrintButtons)
        EXPECT_FALSE(Button(frame, name)->isEnabled());
}

TEST(GoOnlineFrameTest, OpensTheCalculatorsOnlineVersion)
{
    ScriptedUi ui;
    TGoOnlineFrame frame(ui);
    EXPECT_EQ(frame.CalcId(), 0);
    frame.SetCalcId(cvtCurrencies);
    frame.findChild<LinkLabel*>(u"LLink"_s)->clicked();
    ASSERT_EQ(ui.Questions().size(), 1u);
    EXPECT_EQ(ui.Questions()[0].Kind, ScriptedUi::AskKind::ShellOpen);
    EXPECT_EQ(ui.Questions()[0].Text, u"http://www.varsona.pl/runcalc.php?id=7"_s);
}

TEST(AboutWndTest, ShowsTheProgramAndOpensTheCalculatorsPage)
{
    ScriptedUi ui;
    Calcframe::TLicenceWnd licence;
    TAboutWnd about(ui, licence);
    EXPECT_EQ(about.windowTitle(), u"O programie..."_s);
    EXPECT_EQ(about.findChild<QLabel*>(u"LTitle"_s)->text(), u"Varsona Calcdeck 2026"_s);
    EXPECT_EQ(about.findChild<QLabel*>(u"LVersion"_s)->text(),
              MyApp().ProductName() + u" 3.0.0.26012"_s);
    EXPECT_EQ(about.findChild<QLabel*>(u"LWebsite"_s)->text(), u"www.varsona.pl/kalkulatory"_s);
    EXPECT_FALSE(Button(about, u"BLicence")->isHidden());

    about.LWebsiteClick();
    ui.AnswerModal(QDialog::Accepted);
    Button(about, u"BLicence")->click();
    ASSERT_EQ(ui.Questions().size(), 2u);
    EXPECT_EQ(ui.Questions()[0].Text, u"https://www.varsona.pl/kalkulatory/"_s);
    EXPECT_EQ(ui.Questions()[1].Kind, ScriptedUi::AskKind::Modal);
    EXPECT_EQ(ui.Questions()[1].Text, u"LicenceWnd"_s);
}

// The programs' licence: the GNU GPL version 3 of the LICENSE file, shown whole.
TEST(LicenceWndTest, ShowsTheProgramsLicence)
{
    QFile file(QStringLiteral(LG_SOURCE_DIR "/LICENSE"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray licence = file.readAll();
    EXPECT_EQ(LicenceAgreementText(), licence);

    Calcframe::TLicenceWnd window;
    window.show();
    const QString text = window.Memo()->toPlainText();
    EXPECT_EQ(text, QString::fromLatin1(licence));
    EXPECT_TRUE(text.startsWith(u"                    GNU GENERAL PUBLIC LICENSE\n"_s));
    EXPECT_TRUE(window.Memo()->isReadOnly());
    EXPECT_EQ(window.windowTitle(), u"Licencja"_s);
}

} // namespace

namespace {

TEST(CalcPrintingTest, PrintsTheDocumentOnTheApplicationPrinter)
{
    SetUpCalcTests();
    TempDir folder;
    const QString pdf = folder.File(u"printed.pdf"_s);
    ResetApplicationPrinter(pdf);
    ScriptedUi ui;
    CalcPrinting printing(ui);
    const TScriptLines document = {
        R"(<document><head><title>Próba</title></head><page width="210mm" height="297mm" )"
        R"(fontface="Arial" fontsize="12"/><body><p>Należna dieta: 104,12 EUR</p></body>)"
        R"(</document>)"_ba};
    printing.Print(document);
    EXPECT_TRUE(PdfToText(pdf).contains(u"Należna dieta: 104,12 EUR"_s));
    ResetApplicationPrinter();
}

// A printer that will not begin the job: the user is told and offered the PDF instead; the
// printout goes where the user chose.
TEST(CalcPrintingTest, APrinterThatWillNotStartOffersThePdf)
{
    SetUpCalcTests();
    TempDir folder;
    ResetApplicationPrinter(folder.File(u"no-such-folder/printed.pdf"_s));
    const QString pdf = folder.File(u"dieta.pdf"_s);
    ScriptedUi ui;
    CalcPrinting printing(ui);
    const TScriptLines document = {
        R"(<document><head><title>Dieta</title></head><page width="210mm" height="297mm" )"
        R"(fontface="Arial" fontsize="12"/><body><p>Należna dieta: 45,00</p></body>)"
        R"(</document>)"_ba};
    ui.AnswerMessage(kIdYes);
    ui.AnswerSaveFile(FileDialogResult{{pdf}, 1});
    EXPECT_NO_THROW(printing.Print(document));
    EXPECT_TRUE(ui.ScriptUsedUp());
    ASSERT_FALSE(ui.Questions().empty());
    EXPECT_EQ(ui.Questions().front().Text, u"Nie można rozpocząć wydruku na wybranej drukarce."
                                           u"\n\nCzy zapisać wydruk do pliku PDF?"_s);
    EXPECT_TRUE(PdfToText(pdf).contains(u"Należna dieta: 45,00"_s));
    ResetApplicationPrinter();
}

// "PDF...": the file goes where the user chose, is opened, and the user is told its path; a
// cancelled choice writes nothing and tells nothing.
TEST(CalcPrintingTest, SavesThePdfWhereTheUserChoseAndTellsWhere)
{
    SetUpCalcTests();
    TempDir folder;
    const QString pdf = folder.File(u"dieta krajowa.pdf"_s);
    ScriptedUi ui;
    CalcPrinting printing(ui);
    const TScriptLines document = {
        R"(<document><head><title>Dieta</title></head><page width="210mm" height="297mm" )"
        R"(fontface="Arial" fontsize="12"/><body><p>Należna dieta: 45,00</p></body>)"
        R"(</document>)"_ba};
    ui.AnswerSaveFile(std::nullopt);
    printing.SavePdf(document);
    EXPECT_TRUE(ui.Notices().isEmpty());
    EXPECT_TRUE(QDir(folder.Path()).isEmpty());

    ui.AnswerSaveFile(FileDialogResult{{pdf}, 1});
    printing.SavePdf(document);
    EXPECT_TRUE(PdfToText(pdf).contains(u"Należna dieta: 45,00"_s));
    ASSERT_EQ(ui.Notices().size(), 1);
    EXPECT_EQ(ui.Notices()[0], u"Plik został zapisany:\n"_s + pdf);
    ASSERT_FALSE(ui.Questions().empty());
    EXPECT_EQ(ui.Questions().back().Kind, ScriptedUi::AskKind::ShellOpen);
    EXPECT_EQ(ui.Questions().back().Text, pdf);
}

} // namespace

namespace {

// Whatever escapes a calculator's run ends in its error box, never in a silent exit.
TEST(CalcProgramTest, AnythingThrownEndsInTheErrorBox)
{
    const struct
    {
        std::function<void()> Run;
        QString Shown;
    } cases[] = {
        {[] { throw Exception(u"Brak pliku."_s); }, u"Brak pliku."_s},
        {[] { throw std::runtime_error("lost"); }, QString()},
        {[] { throw 42; }, QString()},
    };
    for (const auto& c : cases) {
        ScriptedUi ui;
        ui.AnswerMessage(kIdOk);
        RunShowingErrors(ui, c.Run);
        ASSERT_EQ(ui.Questions().size(), 1u);
        EXPECT_EQ(ui.Questions()[0].Kind, ScriptedUi::AskKind::Message);
        EXPECT_EQ(ui.Questions()[0].Text, c.Shown);
    }
}

} // namespace
