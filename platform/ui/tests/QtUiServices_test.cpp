// The Qt implementation on the offscreen platform: boxes are answered by clicking their buttons
// from the event loop once they are shown.
#include "QtUiServices.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// Clicks the button with text on the next modal box and notes its caption and text.
struct BoxAnswer
{
    explicit BoxAnswer(QString buttonText) : ButtonText(std::move(buttonText)) {}
    QString ButtonText;
    QString SeenCaption;
    QString SeenText;
    QStringList SeenButtons;

    // Call it before the box is asked for: that call blocks, and the timer fires from the event
    // loop running inside it. The lambda holds this, so the object must live until the box is
    // answered.
    void Arm()
    {
        QTimer::singleShot(0, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            SeenCaption = box->windowTitle();
            SeenText = box->text();
            // Button texts may carry '&' shortcut marks, so "&No" is noted, and compared below, as
            // "No". All texts are noted before the click, which ends the box.
            for (QAbstractButton* b : box->buttons())
                SeenButtons.append(b->text().remove(u'&'));
            for (QAbstractButton* b : box->buttons())
                if (b->text().remove(u'&') == ButtonText)
                    b->click();
        });
    }
};

TEST(QtUiServices, MessageBoxAnswersWindowsCodesWithProgramTitle)
{
    QtUiServices ui(u"Księga przychodów"_s);
    BoxAnswer answer(u"No"_s);
    answer.Arm();
    // 36 is 0x24, kIconQuestion with kYesNo, hence the two buttons. The tags and the '&' must come
    // back from the box as they were given.
    EXPECT_EQ(ui.MessageBox(u"Usunąć <b>wpis</b> & zapisać?"_s, 36), kIdNo);
    EXPECT_EQ(answer.SeenCaption, u"Księga przychodów"_s);
    EXPECT_EQ(answer.SeenText, u"Usunąć <b>wpis</b> & zapisać?"_s);
    EXPECT_EQ(answer.SeenButtons.size(), 2);

    BoxAnswer retry(u"Retry"_s);
    retry.Arm();
    // 0x2 | 16 is the abort, retry, ignore set with the error icon. The caption given here takes
    // the place of the program title.
    EXPECT_EQ(ui.MessageBox(u"Błąd zapisu"_s, 0x2 | 16, u"Błąd"_s), kIdRetry);
    EXPECT_EQ(retry.SeenCaption, u"Błąd"_s);
}

TEST(QtUiServices, RunModalAnswersTheDialogResult)
{
    QtUiServices ui(u"T"_s);
    QDialog dialog;
    // 5 is neither Accepted nor Rejected, so the test shows that a value given to done() comes
    // through unchanged. The timer is set first because RunModal blocks.
    QTimer::singleShot(0, &dialog, [&dialog] { dialog.done(5); });
    EXPECT_EQ(ui.RunModal(dialog), 5);
}

TEST(QtUiServices, ClipboardMetricsClockCursor)
{
    QtUiServices ui(u"T"_s);
    ui.SetClipboardText(u"zażółć"_s);
    EXPECT_EQ(ui.ClipboardText(), u"zażółć"_s);
    const ScreenMetrics m = ui.Metrics();
    EXPECT_GT(m.DpiX, 0);
    EXPECT_GT(m.ScrollBarWidth, 0);
    EXPECT_FALSE(ui.ShellOpen(u"javascript:alert(1)"_s));
    const QDateTime before = QDateTime::currentDateTime();
    // Not strictly greater, as both readings can fall in the same millisecond.
    EXPECT_GE(ui.Now(), before);
    ui.BeginWaitCursor();
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    // The arrow goes over the wait cursor, and its End must bring the wait cursor back rather than
    // clear both.
    ui.BeginArrowCursor();
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::ArrowCursor);
    ui.EndArrowCursor();
    // Qt answers null when no override cursor is set, so this must stop the test before the next
    // line follows the pointer.
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    ui.EndWaitCursor();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    ui.EndWaitCursor(); // unbalanced: harmless
}

} // namespace
