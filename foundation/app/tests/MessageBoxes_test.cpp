#include "AppCommons.h"
#include "MessageBoxes.h"
#include "ScriptedUi.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(Messageboxes, FlagsCaptionAndAnswers)
{
    ScriptedUi ui;
    ui.AnswerMessage(kIdOk);
    ui.AnswerMessage(kIdOk);
    ui.AnswerMessage(kIdOk);
    ui.AnswerMessage(kIdYes);
    ui.AnswerMessage(kIdNo);
    ui.AnswerMessage(kIdCancel); // the caption's close box
    ErrorMsg(ui, u"Błąd"_s);
    WarnMsg(ui, u"Uwaga"_s);
    NotifyMsg(ui, u"Informacja"_s);
    EXPECT_TRUE(ConfirmMsg(ui, u"Czy?"_s));
    EXPECT_FALSE(ConfirmMsg(ui, u"Czy?"_s));
    EXPECT_FALSE(ConfirmMsg(ui, u"Czy?"_s));
    ASSERT_EQ(ui.Questions().size(), 6u);
    const unsigned flags[] = {16, 48, 64, 36, 36, 36};
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(ui.Questions()[i].Flags, flags[i]);
        EXPECT_EQ(ui.Questions()[i].Caption, MyApp().Title());
    }
    EXPECT_EQ(ui.Questions()[0].Text, u"Błąd"_s);
}

// A box shown during a long operation shows the arrow; the hourglass comes back afterwards,
// also when the box fails.
TEST(Messageboxes, ArrowCursorOverWaitCursor)
{
    ScriptedUi ui;
    ui.AnswerMessage(kIdOk);
    WaitCursor busy(ui);
    NotifyMsg(ui, u"Gotowe"_s);
    ASSERT_EQ(ui.Questions().size(), 1u);
    EXPECT_EQ(ui.Questions()[0].Cursor, ScriptedUi::CursorShape::Arrow);
    EXPECT_EQ(ui.Cursor(), ScriptedUi::CursorShape::Wait);

    EXPECT_ANY_THROW(ErrorMsg(ui, u"Bez odpowiedzi"_s)); // nothing scripted
    EXPECT_EQ(ui.Cursor(), ScriptedUi::CursorShape::Wait);
    EXPECT_EQ(ui.ArrowCursorDepth(), 0);
}

// A saved file is reported with its full path in a notice; its button opens the folder.
TEST(Messageboxes, FileSavedNamesThePathAndOpensItsFolder)
{
    ScriptedUi ui;
    const QString folder = QDir::tempPath() + u"/Raporty Łódź"_s;
    const QString path = folder + u"/JPK_V7M_02_2026.xml"_s;
    FileSavedMsg(ui, path);
    ui.SetNoticeAction(true);
    FileSavedMsg(ui, path);
    ASSERT_EQ(ui.Notices().size(), 2);
    for (const QString& notice : ui.Notices())
        EXPECT_TRUE(notice.contains(QDir::toNativeSeparators(path))) << notice.toStdString();
    ASSERT_EQ(ui.Questions().size(), 1u);
    EXPECT_EQ(ui.Questions()[0].Kind, ScriptedUi::AskKind::ShellOpen);
    EXPECT_EQ(ui.Questions()[0].Text, folder);
    EXPECT_TRUE(ui.ScriptUsedUp());
}

} // namespace
