// The e-invoice windows: the errors window's two modes, the preview with its errors and sealed
// warning (once per showing), and the XML confirmation with its temporary file.
#include "KsefFaTestSupport.h"
#include "KsefInvoiceErrorsWnd.h"
#include "KsefInvoicePreviewWnd.h"
#include "KsefXmlConfirmWnd.h"
#include "ListViewEx.h"
#include "ScriptedUi.h"
#include "WindowsTestSupport.h"
#include "XsdFrame.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// isVisibleTo tells whether the control would show if the window did, so the checks also hold
// while the window itself is still hidden.
bool Shown(const QWidget& window, const QWidget* control)
{
    return control->isVisibleTo(&window);
}

constexpr unsigned kWarningFlags = 0x30; // MB_ICONWARNING | MB_OK

} // namespace

// Continue mode offers BOK and BCancel, view mode only BClose, and the report can be saved in
// both. The loop ends on false, which leaves the window in view mode for the BClose click further
// down.
TEST(KsefInvoiceErrorsWndTest, ViewModeOnlyClosesContinueModeAsks)
{
    LoadPolishTexts();
    ScriptedUi ui;
    TKsefInvoiceErrorsWnd window(ui);
    EXPECT_FALSE(window.ContinueMode);
    for (bool mode : {true, false}) {
        SCOPED_TRACE(mode);
        window.SetContinueMode(mode);
        EXPECT_EQ(Shown(window, window.BOK), mode);
        EXPECT_EQ(Shown(window, window.BCancel), mode);
        EXPECT_EQ(Shown(window, window.BClose), !mode);
        EXPECT_TRUE(Shown(window, window.BSaveReport));
    }
    // The window takes a pointer to the list, so the list has to stay alive while the window may
    // read it. Two lines must give two top-level items.
    const QStringList lines{u"value: Faktura/Fa/P_2 ''"_s, u"element: Faktura/Naglowek"_s};
    window.Report = &lines;
    window.LoadReport();
    EXPECT_EQ(window.ReportList->topLevelItemCount(), 2);
    window.show();
    SaveScreenshot(window, u"KsefInvoiceErrorsWnd"_s);
    window.BClose->click();
    EXPECT_EQ(window.result(), 2);
    EXPECT_FALSE(window.isVisible());
}

TEST(KsefInvoicePreviewWndTest, ErrorsButtonFollowsTheErrors)
{
    ScriptedUi ui;
    TKsefInvoiceErrorsWnd errors(ui);
    TKsefInvoicePreviewWnd preview(ui, errors);
    EXPECT_FALSE(preview.BErrors->isEnabled());
    // An empty list counts the same as no list at all: the button stays disabled in both cases.
    const QStringList none;
    preview.Errors = &none;
    preview.UpdateInterface();
    EXPECT_FALSE(preview.BErrors->isEnabled());
    preview.show();
    preview.FormActivate(); // opens nothing: the scripted desktop would throw if it did
    EXPECT_TRUE(ui.Questions().empty());
    const QStringList two{u"Pierwszy"_s, u"Drugi"_s};
    preview.Errors = &two;
    preview.UpdateInterface();
    EXPECT_TRUE(preview.BErrors->isEnabled());
}

// One invoice with one error goes through two showings. Each asks two things in a fixed order,
// first the sealed warning and then the errors window, so the count of questions goes from 2 to 4.
TEST(KsefInvoicePreviewWndTest, ActivationWarnsOfASealedInvoiceThenShowsTheErrorsOnce)
{
    LoadPolishTexts();
    ScriptedUi ui;
    TKsefInvoiceErrorsWnd errors(ui);
    TKsefInvoicePreviewWnd preview(ui, errors);
    ReportingKsefFa invoice;
    QByteArray xml = MinimalInvoice();
    // Without its P_2 element the invoice gives exactly one report, the one line the errors window
    // must list later.
    xml.replace("<P_2>FV/1/2026</P_2>", "");
    invoice.Read(xml);
    ASSERT_EQ(invoice.Reports.size(), 1);
    preview.Structure = &invoice;
    preview.Errors = &invoice.Reports;
    preview.Sealed = true;
    preview.ShowStructure();
    EXPECT_EQ(preview.XsdFrame->ExpandLevel, 3);
    // Answers are queued before the window is shown, in the order the questions will come up: the
    // message first, the modal second.
    ui.AnswerMessage(1);
    bool checked = false;
    // The lambda runs while the errors window counts as open, the only time its temporary parent
    // and its view mode can be checked together. The 2 it returns stands for the window's result.
    ui.AnswerModal([&](QDialog& dialog) {
        EXPECT_EQ(&dialog, &errors);
        EXPECT_EQ(errors.parentWidget(), &preview);
        EXPECT_EQ(errors.ReportList->topLevelItemCount(), 1);
        EXPECT_TRUE(Shown(errors, errors.BClose));
        EXPECT_FALSE(Shown(errors, errors.BOK));
        EXPECT_FALSE(Shown(errors, errors.BCancel));
        checked = true;
        return 2;
    });
    preview.show();
    preview.FormActivate();
    // Without this flag the expectations inside the lambda would pass unnoticed if it never ran.
    EXPECT_TRUE(checked);
    ASSERT_EQ(ui.Questions().size(), 2u);
    EXPECT_EQ(ui.Questions()[0].Kind, ScriptedUi::AskKind::Message);
    EXPECT_TRUE(ui.Questions()[0].Text.startsWith(u"W przypadku faktury, która została wysłana"_s));
    EXPECT_TRUE(ui.Questions()[0].Flags & kWarningFlags);
    EXPECT_EQ(ui.Questions()[1].Kind, ScriptedUi::AskKind::Modal);
    // The preview must give the errors window back. Both live on the stack and the preview is
    // destroyed first, so as its child the errors window would be deleted by Qt and then destroyed
    // a second time.
    EXPECT_EQ(errors.parentWidget(), nullptr);
    // Closing the boxes gives the activation back: nothing comes up again in this showing.
    preview.FormActivate();
    EXPECT_EQ(ui.Questions().size(), 2u);
    SaveScreenshot(preview, u"KsefInvoicePreviewWnd"_s);
    // The next showing asks again.
    preview.hide();
    // Hiding has ended the first showing, so both answers are needed again.
    ui.AnswerMessage(1);
    ui.AnswerModal(2);
    preview.show();
    preview.FormActivate();
    EXPECT_EQ(ui.Questions().size(), 4u);
    EXPECT_TRUE(ui.ScriptUsedUp());
}

TEST(KsefXmlConfirmWndTest, ShowsTheXmlFromAFileThatGoesWithTheWindow)
{
    LoadPolishTexts();
    ScriptedUi ui;
    ReportingKsefFa invoice;
    invoice.Read(MinimalInvoice());
    // The written XML is cut at its CRLF line ends, and empty parts such as the one after a final
    // line end are dropped.
    const QStringList lines =
        QString::fromUtf8(invoice.Written()).split(u"\r\n"_s, Qt::SkipEmptyParts);
    struct Case
    {
        const char* Button;
        int Result;
    };
    // Each way out gets a fresh window: BSave ends with 1, BCancel and closing the window both
    // with 2.
    for (const Case c : {Case{"BSave", 1}, Case{"BCancel", 2}, Case{"close", 2}}) {
        SCOPED_TRACE(c.Button);
        TKsefXmlConfirmWnd window(ui);
        window.ShowXml({u"<Faktura/>"_s});
        const QString first = window.TempFileName;
        window.ShowXml(lines);
        const QString second = window.TempFileName;
        // A second showing takes the place of the first: its file does not stay behind.
        EXPECT_FALSE(QFile::exists(first));
        ASSERT_TRUE(QFile::exists(second));
        // Masking leaves only the read rights of group and others, and neither may be set on a
        // file that holds a whole invoice.
        EXPECT_EQ(QFile::permissions(second) & (QFileDevice::ReadGroup | QFileDevice::ReadOther),
                  QFileDevice::Permissions());
        EXPECT_TRUE(window.Browser->toPlainText().contains(u"<P_2>FV/1/2026</P_2>"_s));
        window.show();
        if (c.Result == 1)
            SaveScreenshot(window, u"KsefXmlConfirmWnd"_s);
        // "close" names no button but stands for closing the window itself; the other names are
        // looked up as object names.
        if (qstrcmp(c.Button, "close") == 0)
            window.close();
        else
            window.findChild<QPushButton*>(QString::fromLatin1(c.Button))->click();
        EXPECT_EQ(window.result(), c.Result);
        EXPECT_FALSE(QFile::exists(second));
        EXPECT_TRUE(window.TempFileName.isEmpty());
    }
    // Neither button saves anything.
    EXPECT_TRUE(ui.Questions().empty());
}

TEST(KsefXmlConfirmWndTest, SealedWarningOncePerShowing)
{
    ScriptedUi ui;
    TKsefXmlConfirmWnd window(ui);
    window.Sealed = true;
    // A single answer is queued for three activations, so a repeated warning would find the script
    // empty.
    ui.AnswerMessage(1);
    window.show();
    // Each closing box gives the activation back; the warning comes once all the same.
    for (int i = 0; i < 3; ++i) {
        QEvent activate(QEvent::WindowActivate);
        // sendEvent delivers the activation at once, and processEvents then runs what the window
        // may have put off to the event loop.
        QCoreApplication::sendEvent(&window, &activate);
        QCoreApplication::processEvents();
    }
    ASSERT_EQ(ui.Questions().size(), 1u);
    EXPECT_TRUE(ui.Questions()[0].Text.startsWith(u"W przypadku faktury"_s));
    // A new showing would warn again if the invoice were still sealed; with Sealed off the count
    // stays at 1.
    window.Sealed = false;
    window.hide();
    window.show();
    window.FormActivate();
    EXPECT_EQ(ui.Questions().size(), 1u);
    EXPECT_EQ(window.SaveDialog.DefaultExt, u"xml"_s);
}
