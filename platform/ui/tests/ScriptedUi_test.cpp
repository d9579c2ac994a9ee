/*
 * Checks the services that answer from a script, and through them the watch calls of UiServices.
 * The tests queue answers, put questions through the public calls, then read what was recorded; a
 * question without an answer must throw. For the last test RecordingWatch counts the questions
 * that are up, and WatchedUi reads that count just before it passes a message or a notice on to
 * ScriptedUi.
 */
#include "Exception.h"
#include "ScriptedUi.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QLineEdit>

#include <functional>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

TEST(ScriptedUi, AnswersInOrderAndRecordsWhatWasAsked)
{
    ScriptedUi ui(u"Księga"_s);
    // Answers are taken in the order they were queued: kIdYes goes to the first question and kIdNo
    // to the second. The flags of both, 0x24 and 0x34, ask for Yes and No.
    ui.AnswerMessage(kIdYes);
    ui.AnswerMessage(kIdNo);
    EXPECT_EQ(ui.MessageBox(u"Zapisać?"_s, 36), kIdYes);
    EXPECT_EQ(ui.MessageBox(u"Na pewno?"_s, 52, u"Uwaga"_s), kIdNo);
    ASSERT_EQ(ui.Questions().size(), 2u);
    EXPECT_EQ(ui.Questions()[0].Caption, u"Księga"_s); // the program title
    EXPECT_EQ(ui.Questions()[0].Flags, 36u);
    EXPECT_EQ(ui.Questions()[1].Caption, u"Uwaga"_s);
    EXPECT_TRUE(ui.ScriptUsedUp());
}

TEST(ScriptedUi, UnscriptedQuestionThrows)
{
    ScriptedUi ui;
    // Caught by hand rather than with EXPECT_THROW because the message is checked too: it must
    // quote the question, so that a failing test shows which one had no answer.
    try {
        ui.MessageBox(u"Nieoczekiwane"_s, 16);
        FAIL() << "no exception";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().contains(u"Nieoczekiwane"_s));
    }
    EXPECT_THROW(ui.OpenFile({}), Exception);
    EXPECT_EQ(ui.Questions().size(), 2u); // still recorded
}

TEST(ScriptedUi, DialogsAreFilledByTheScript)
{
    ScriptedUi ui;
    QDialog dialog;
    dialog.setObjectName(u"TPasswordDlg"_s);
    auto* edit = new QLineEdit(&dialog);
    // The script finds the field by this object name, so the two must match.
    edit->setObjectName(u"PasswordEdit"_s);
    // An answer for a dialog is either a function, which works on the dialog as a user would and
    // returns the result, or just a result, as in the second answer below.
    ui.AnswerModal([](QDialog& d) {
        d.findChild<QLineEdit*>(u"PasswordEdit"_s)->setText(u"tajne"_s);
        return int(QDialog::Accepted);
    });
    ui.AnswerModal(QDialog::Rejected);
    EXPECT_EQ(ui.RunModal(dialog), QDialog::Accepted);
    EXPECT_EQ(edit->text(), u"tajne"_s);
    EXPECT_EQ(ui.RunModal(dialog), QDialog::Rejected);
    // A dialog is recorded under its object name.
    EXPECT_EQ(ui.Questions()[0].Text, u"TPasswordDlg"_s);
}

TEST(ScriptedUi, FileDialogsShellClipboardCursorClock)
{
    ScriptedUi ui;
    // The index 2 differs from the default 1 of both request and result, so the check below can
    // pass only with the script's value.
    ui.AnswerOpenFile(FileDialogResult{{u"/tmp/a.xml"_s}, 2});
    // nullopt plays the user cancelling.
    ui.AnswerSaveFile(std::nullopt);
    ui.AnswerFolder(u"/tmp"_s);
    FileDialogRequest request;
    request.Title = u"Import"_s;
    request.Filter = u"XML|*.xml|Wszystkie|*.*"_s;
    EXPECT_EQ(ui.OpenFile(request)->FilterIndex, 2);
    EXPECT_FALSE(ui.SaveFile(request));
    EXPECT_EQ(*ui.SelectFolder(u"Folder"_s, u"/"_s), u"/tmp"_s);
    // Questions of all kinds share one list in the order asked: open is 0, save is 1 and folder is
    // 2.
    EXPECT_EQ(ui.Questions()[0].File.Filter, request.Filter);
    EXPECT_EQ(ui.Questions()[2].Kind, ScriptedUi::AskKind::Folder);

    EXPECT_TRUE(ui.ShellOpen(u"https://example.com"_s));
    // Refused while the scripted result still lets the https target through, so the target itself
    // decides here. After SetShellOpenResult(false) the https target fails as well.
    EXPECT_FALSE(ui.ShellOpen(u"javascript:x"_s));
    ui.SetShellOpenResult(false);
    EXPECT_FALSE(ui.ShellOpen(u"https://example.com"_s));
    EXPECT_EQ(ui.Questions().back().Kind, ScriptedUi::AskKind::ShellOpen);

    ui.SetClipboardText(u"ąę"_s);
    EXPECT_EQ(ui.ClipboardText(), u"ąę"_s);
    {
        WaitCursor outer(ui);
        WaitCursor inner(ui);
        EXPECT_EQ(ui.WaitCursorDepth(), 2);
    }
    EXPECT_EQ(ui.WaitCursorDepth(), 0);
    ui.EndWaitCursor(); // unbalanced: stays at 0
    EXPECT_EQ(ui.WaitCursorDepth(), 0);
    EXPECT_EQ(ui.Cursor(), ScriptedUi::CursorShape::Default);
    {
        WaitCursor busy(ui);
        {
            ArrowCursor arrow(ui);
            EXPECT_EQ(ui.Cursor(), ScriptedUi::CursorShape::Arrow);
            // The latest Begin decides the shape, so a wait cursor begun over the arrow shows. At
            // the end of the block this one ends first and the arrow after it, which leaves the
            // outer wait cursor.
            WaitCursor again(ui);
            EXPECT_EQ(ui.Cursor(), ScriptedUi::CursorShape::Wait);
        }
        EXPECT_EQ(ui.Cursor(), ScriptedUi::CursorShape::Wait);
        EXPECT_EQ(ui.ArrowCursorDepth(), 0);
        ui.EndArrowCursor(); // unbalanced: leaves the wait cursor alone
        EXPECT_EQ(ui.WaitCursorDepth(), 1);
    }
    EXPECT_EQ(ui.Cursor(), ScriptedUi::CursorShape::Default);
    const QDateTime now(QDate(2027, 3, 1), QTime(8, 30));
    ui.SetNow(now);
    EXPECT_EQ(ui.Now(), now);
}

// What the program's watch hears: how many questions are up, and the dialogs run.
class RecordingWatch : public UiServices::QuestionWatch
{
public:
    // Null is noted too, so Dialogs gets one entry for each question, which the size check of the
    // test relies on.
    void Asking(const QDialog* dialog) override
    {
        ++Up;
        Dialogs.push_back(dialog);
    }
    void Answered() override { --Up; }
    int Up = 0;
    std::vector<const QDialog*> Dialogs;
};

// Notes how many questions the watch has up as each message is answered.
class WatchedUi : public ScriptedUi
{
public:
    // Only a reference is kept, so the watch must outlive this object; the test declares it first.
    explicit WatchedUi(const RecordingWatch& watch) : FWatch(watch) {}
    std::vector<int> UpAtAnswers;

protected:
    // The count is taken before the script is asked, so a question whose answer throws leaves its
    // entry too.
    int AskMessage(const QString& text, unsigned flags, const QString& caption) override
    {
        UpAtAnswers.push_back(FWatch.Up);
        return ScriptedUi::AskMessage(text, flags, caption);
    }
    bool AskWithAction(const QString& text, const QString& action, const QString& caption) override
    {
        UpAtAnswers.push_back(FWatch.Up);
        return ScriptedUi::AskWithAction(text, action, caption);
    }

private:
    const RecordingWatch& FWatch;
};

// Every question of the services, of any kind, is up for the watch while it is answered and no
// longer, also when its answer throws; a dialog run modally is named.
TEST(UiServices, EveryQuestionIsWatchedWhileItIsUp)
{
    RecordingWatch watch;
    UiServices::SetQuestionWatch(&watch);
    WatchedUi ui(watch);
    QDialog dialog;
    // Each entry queues the answer it needs and asks one question, so the number of entries is
    // also the number of Asking calls expected.
    const std::function<void()> questions[] = {
        [&] {
            // WatchedUi does not override AskModal, so the answer itself notes the count; it runs
            // while the dialog is up.
            ui.AnswerModal([&](QDialog&) {
                ui.UpAtAnswers.push_back(watch.Up);
                return 1;
            });
            ui.RunModal(dialog);
        },
        [&] {
            ui.AnswerMessage(kIdYes);
            ui.MessageBox(u"Usunąć?"_s, 36);
        },
        [&] {
            ui.AnswerOpenFile(std::nullopt);
            ui.OpenFile({});
        },
        [&] {
            ui.AnswerSaveFile(std::nullopt);
            ui.SaveFile({});
        },
        [&] {
            ui.AnswerFolder(std::nullopt);
            ui.SelectFolder(u"Folder"_s, {});
        },
        [&] { ui.InformWithAction(u"Zapisano"_s, u"Otwórz"_s); },
        [&] { EXPECT_THROW(ui.MessageBox(u"Nieoczekiwane"_s, 16), Exception); },
    };
    for (const auto& question : questions) {
        question();
        // Holds after the throwing question as well, since the destructor of WatchedQuestion sends
        // Answered while the exception passes.
        EXPECT_EQ(watch.Up, 0);
    }
    // Done before the ASSERT below, which can leave the test early: the services would then keep a
    // pointer to a destroyed watch.
    UiServices::SetQuestionWatch(nullptr);
    // The four entries are the dialog, the message, the notice and the message that throws. The
    // file and folder dialogs note no count; they show in watch.Dialogs.
    EXPECT_EQ(ui.UpAtAnswers, (std::vector<int>{1, 1, 1, 1}));
    ASSERT_EQ(watch.Dialogs.size(), std::size(questions));
    EXPECT_EQ(watch.Dialogs.front(), &dialog);
    for (std::size_t i = 1; i < watch.Dialogs.size(); ++i)
        EXPECT_EQ(watch.Dialogs[i], nullptr);
    // The notice had no scripted answer and the throwing message found none, so neither leaves
    // anything in the script.
    EXPECT_TRUE(ui.ScriptUsedUp());
}

} // namespace
