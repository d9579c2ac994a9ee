/*
 * Exercises the small dialogs of the windows library: value entry, save path, progress, agreement
 * and the HTML frame with its zoom. Windows are built directly, shown and driven by clicks, sent
 * key events or their setters, then checked through result(), visibility and public fields. Where
 * a window asks the user something, ScriptedUi holds the answers queued beforehand and records the
 * questions in order.
 */
#include "AgreementWnd.h"
#include "HtmlFrame.h"
#include "ProgressBox.h"
#include "ProgressWnd.h"
#include "SaveFileWnd.h"
#include "ValueWnd.h"
#include "WindowsTestSupport.h"

#include "GuiLingo.h"
#include "LibraryUnits.h"
#include "LingoExports.h"
#include "ScriptedUi.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBrowser>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Sends the key straight to the widget, so the test does not depend on which window has the focus.
void PressEnter(QWidget* target)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
}

class SmallWindows : public testing::Test
{
protected:
    static void SetUpTestSuite() { LoadPolishTexts(); }
    // Fills in the Polish texts of a window; the titles checked by the tests come from here.
    static void ApplyTexts(QWidget& window) { LG_ENTRY(Guilingo(), GTL_UpdateMe)(&window); }
};

// A text of blanks counts as empty here, so BOK is off and Enter must not get round it by closing
// the window. For other text GetValue gives the trimmed value.
TEST_F(SmallWindows, ValueWindowKeepsOKOffForBlankTextWhenEmptyIsNotAllowed)
{
    TValueWnd wnd;
    ApplyTexts(wnd);
    EXPECT_EQ(wnd.windowTitle(), u"Wartość"_s);
    wnd.SetAllowEmpty(false);
    wnd.SetValue(u"   "_s);
    wnd.show();
    EXPECT_FALSE(wnd.BOK->isEnabled());
    PressEnter(wnd.EValue);
    EXPECT_TRUE(wnd.isVisible());
    wnd.SetValue(u"  Kraków  "_s);
    EXPECT_TRUE(wnd.BOK->isEnabled());
    EXPECT_EQ(wnd.GetValue(), u"Kraków"_s);
    SaveScreenshot(wnd, u"ValueWnd"_s);
    PressEnter(wnd.EValue);
    EXPECT_FALSE(wnd.isVisible());
    EXPECT_EQ(wnd.result(), 1);
}

// With a password character set, blanks are part of the value: they are kept by GetValue and are
// enough to enable BOK, unlike in the plain text case above.
TEST_F(SmallWindows, PasswordIsNeverTrimmed)
{
    TValueWnd wnd;
    wnd.SetAllowEmpty(false);
    wnd.SetPasswordChar('*');
    EXPECT_EQ(wnd.GetPasswordChar(), '*');
    EXPECT_EQ(wnd.EValue->echoMode(), QLineEdit::Password);
    wnd.SetValue(u" tajne "_s);
    EXPECT_EQ(wnd.GetValue(), u" tajne "_s);
    wnd.SetValue(u"  "_s);
    wnd.UpdateOKButton();
    EXPECT_TRUE(wnd.BOK->isEnabled()); // blanks are a password too
}

// Saving over an existing file needs a "Tak", and "Nie" leaves the window open to choose another
// path. A new name is accepted without a question, so the count stays at 2.
TEST_F(SmallWindows, SaveFileWindowAsksBeforeReplacing)
{
    QTemporaryDir dir;
    const QString existing = dir.filePath(u"księga.csv"_s);
    // Creates an empty file; the temporary QFile closes it at once.
    QFile(existing).open(QIODevice::WriteOnly);
    ScriptedUi ui;
    TSaveFileWnd wnd(ui);
    ApplyTexts(wnd);
    wnd.show();
    EXPECT_FALSE(wnd.BSave->isEnabled());
    wnd.SetPath(existing);
    EXPECT_TRUE(wnd.BSave->isEnabled());
    SaveScreenshot(wnd, u"SaveFileWnd"_s);
    // Answers are queued before the click, because the click asks and gets its reply before it
    // returns.
    ui.AnswerMessage(kIdNo);
    wnd.BSave->click();
    EXPECT_TRUE(wnd.isVisible());
    ASSERT_EQ(ui.Questions().size(), 1u);
    EXPECT_TRUE(ui.Questions()[0].Text.contains(existing));
    // "Tak" writes over the file: a hurried Enter keeps it.
    EXPECT_EQ(LayoutOfMessageBox(ui.Questions()[0].Flags).Default, kIdNo);
    ui.AnswerMessage(kIdYes);
    wnd.BSave->click();
    EXPECT_EQ(wnd.result(), 1);

    wnd.show();
    wnd.SetPath(dir.filePath(u"nowy.csv"_s));
    wnd.BSave->click();
    EXPECT_EQ(ui.Questions().size(), 2u);
    EXPECT_EQ(wnd.result(), 1);
    wnd.show();
    wnd.reject(); // the title bar
    EXPECT_EQ(wnd.result(), 2);
}

// The dialog starts from the path typed so far, trimmed, and the chosen path replaces it in the
// window.
TEST_F(SmallWindows, SaveFileWindowTakesThePathFromTheDialog)
{
    ScriptedUi ui;
    TSaveFileWnd wnd(ui);
    wnd.Filter = u"Pliki CSV (*.csv)|*.csv"_s;
    wnd.DefaultExt = u"csv"_s;
    wnd.SetPath(u"  a.csv "_s);
    ui.AnswerSaveFile(FileDialogResult{{u"/tmp/b.csv"_s}, 1});
    wnd.SBPathClick();
    EXPECT_EQ(wnd.GetPath(), u"/tmp/b.csv"_s);
    EXPECT_EQ(ui.Questions()[0].File.FileName, u"a.csv"_s);
    EXPECT_EQ(ui.Questions()[0].File.DefaultExt, u"csv"_s);
}

// Esc (or the program's close) while the operation runs keeps the progress window: it says so,
// naming itself, and offers what its Anuluj does; where the operation cannot be stopped it only
// says so.
TEST_F(SmallWindows, ProgressWindowStaysWhileItsOperationRuns)
{
    ScriptedUi ui;
    TBaseForm owner(ui);
    TProgressWnd wnd;
    TDynamicPopupScope popup(wnd, &owner);
    wnd.setWindowTitle(u"Eksport ksiąg"_s);
    wnd.show();
    // The key goes to the window itself, as Esc would; the form decides whether it may close.
    const auto escape = [&] {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&wnd, &key);
    };
    const QString held =
        u"Okno „Eksport ksiąg” nie może teraz zostać zamknięte: operacja jeszcze trwa."_s;
    // With aborting enabled the window asks whether to stop, and the answer decides Aborted. With
    // it disabled there is one reply, OK, and the operation goes on. In no case does the window
    // close.
    const struct
    {
        const char* Name;
        bool AbortEnabled;
        int Answer;
        bool Aborted;
        QString Text;
    } cases[] = {
        {"Nie goes on", true, kIdNo, false, held + u"\n\nPrzerwać ją?"_s},
        {"Tak stops it", true, kIdYes, true, held + u"\n\nPrzerwać ją?"_s},
        {"no stop to offer", false, kIdOk, false, held + u" Zaczekaj, aż się zakończy."_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Clears the Aborted left by the "Tak" case, which would otherwise spoil the next one.
        wnd.Reset();
        wnd.SetAbortEnabled(c.AbortEnabled);
        ui.AnswerMessage(c.Answer);
        escape();
        EXPECT_TRUE(wnd.isVisible());
        EXPECT_EQ(wnd.Aborted, c.Aborted);
        EXPECT_EQ(wnd.AbortConfirmed, c.Aborted);
        ASSERT_FALSE(ui.Questions().empty());
        EXPECT_EQ(ui.Questions().back().Text, c.Text);
    }
    // A leftover answer would mean that one of the cases did not ask.
    EXPECT_TRUE(ui.ScriptUsedUp());
    wnd.hide();
}

// Clicking BAbort marks the operation as aborted but leaves the window visible; a second click
// changes nothing. Reset clears the flag, the status and the position, and enables aborting again,
// so one window can serve several operations in a row.
TEST_F(SmallWindows, ProgressWindowResetAndAbort)
{
    TProgressWnd wnd;
    ApplyTexts(wnd);
    EXPECT_EQ(wnd.windowTitle(), u"Postęp operacji"_s);
    wnd.SetStatus(u"Eksport ksiąg..."_s);
    wnd.SetPosition(40);
    wnd.show();
    EXPECT_EQ(wnd.GetPosition(), 0); // showing starts the bar at 0
    wnd.SetPosition(40);
    SaveScreenshot(wnd, u"ProgressWnd"_s);
    wnd.BAbort->click();
    wnd.BAbort->click();
    EXPECT_TRUE(wnd.Aborted);
    EXPECT_TRUE(wnd.isVisible());
    wnd.Reset();
    EXPECT_FALSE(wnd.Aborted);
    EXPECT_EQ(wnd.GetStatus(), QString());
    EXPECT_EQ(wnd.GetPosition(), 0);
    wnd.SetAbortEnabled(false);
    EXPECT_FALSE(wnd.GetAbortEnabled());
    wnd.Reset(); // the next operation may be aborted again
    EXPECT_TRUE(wnd.GetAbortEnabled());
}

// The area runs from 10 to 39 and from 10 to 30, both ends included, so a 15-pixel box starts at
// 10 + (30 − 15) / 2 = 17 and 10 + (21 − 15) / 2 = 13 and ends at 31 and 27. The pixels just
// outside those corners must stay red. State 2 is unknown, so the area around (45, 5) stays red
// too.
TEST_F(SmallWindows, ProgressBoxIsCentredAndUnknownStatesDrawNothing)
{
    QImage canvas(60, 40, QImage::Format_RGB32);
    canvas.fill(Qt::red);
    {
        // The inner block ends the painter before the pixels are read.
        QPainter p(&canvas);
        DrawProgressBoxCentered(p, 10, 10, 39, 30, 0); // 30 × 21
        DrawProgressBox(p, 40, 0, 2);
    }
    EXPECT_EQ(canvas.pixel(16, 12), qRgb(255, 0, 0));
    EXPECT_NE(canvas.pixel(17, 13), qRgb(255, 0, 0));
    EXPECT_NE(canvas.pixel(31, 27), qRgb(255, 0, 0));
    EXPECT_EQ(canvas.pixel(32, 28), qRgb(255, 0, 0));
    EXPECT_EQ(canvas.pixel(45, 5), qRgb(255, 0, 0));
}

// The text is shown through a temporary file that the window keeps for its lifetime: a second
// SetText writes to the same name, and destroying the window removes the file. The inner block is
// there to end that lifetime before the last check.
TEST_F(SmallWindows, AgreementReusesItsTemporaryFile)
{
    QString file;
    {
        TAgreementWnd wnd;
        ApplyTexts(wnd);
        wnd.show();
        // A notice of blanks hides the panel; a long one must make it grow to fit the wrapped
        // text.
        wnd.SetNotice(u"   "_s);
        EXPECT_FALSE(wnd.NoticePanel->isVisible());
        wnd.SetNotice(
            QString(u"Przed użyciem usługi należy zaakceptować regulamin. "_s).repeated(6));
        EXPECT_TRUE(wnd.NoticePanel->isVisible());
        EXPECT_GT(wnd.NoticePanel->height(), 33);
        // A longer caption widens the button to the left: its right edge stays put and the gap of
        // 9 pixels to BCancel is kept.
        const int right = wnd.BAccept->x() + wnd.BAccept->width();
        wnd.SetAcceptCaption(u"Akceptuję warunki korzystania z usługi"_s);
        EXPECT_EQ(wnd.BAccept->x() + wnd.BAccept->width(), right);
        EXPECT_EQ(wnd.BCancel->x() - (wnd.BAccept->x() + wnd.BAccept->width()), 9);
        wnd.SetText(u"<h1>Regulamin</h1><p>Zażółć gęślą jaźń.</p>"_s);
        file = wnd.TempFileName;
        ASSERT_TRUE(QFileInfo::exists(file));
        wnd.SetText(u"<p>Druga wersja</p>"_s);
        EXPECT_EQ(wnd.TempFileName, file);
        EXPECT_TRUE(wnd.Browser->toPlainText().contains(u"Druga wersja"_s));
        EXPECT_EQ(wnd.BCancel->text(), u"Anuluj"_s);
        SaveScreenshot(wnd, u"AgreementWnd"_s);
    }
    EXPECT_FALSE(QFileInfo::exists(file));
}

// Zoom is held between 10 and 500: 600 becomes 500, and zooming out at 10 stays there. The 120
// given at the start becomes 125, which is also what ResetZoom returns to. A step of −1 selects
// the default step of 25.
TEST_F(SmallWindows, HtmlFrameZoomIsClamped)
{
    THtmlFrame frame(120);
    EXPECT_EQ(frame.Zoom, 125);
    EXPECT_TRUE(frame.SetZoom(600));
    EXPECT_EQ(frame.GetZoom(), 500);
    frame.SetZoom(10);
    frame.ZoomOut();
    EXPECT_EQ(frame.Zoom, 10);
    EXPECT_EQ(frame.ZoomStep, 5);
    frame.SetZoomStep(-1);
    EXPECT_EQ(frame.ZoomStep, 25);
    frame.ResetZoom();
    EXPECT_EQ(frame.Zoom, 125);
    frame.FileName = u"/nonexistent/report.html"_s;
    EXPECT_FALSE(frame.ShowFile());
}

} // namespace
