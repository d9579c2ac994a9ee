#pragma once

#include "UiServices.h"

#include <QStringList>

#include <deque>
#include <functional>

// The UiServices of tests: every question is answered from a script queued beforehand and
// recorded. A question without a scripted answer throws Exception naming it, so a test that
// did not expect a message box fails instead of hanging.
class ScriptedUi : public UiServices
{
public:
    enum class AskKind
    {
        Modal,
        Message,
        OpenFile,
        SaveFile,
        Folder,
        ShellOpen
    };
    enum class CursorShape
    {
        Default,
        Wait,
        Arrow
    };
    struct Asked
    {
        AskKind Kind = AskKind::Message;
        QString Text;           // message text, dialog title or object name, shell target
        unsigned Flags = 0;     // message boxes
        QString Caption;        // message boxes: the caption shown
        FileDialogRequest File; // file dialogs
        CursorShape Cursor = CursorShape::Default; // the cursor shown while asking
    };

    explicit ScriptedUi(QString programTitle = QStringLiteral("Test"));

    // Script. Answers are used in the order queued, one per question of their kind.
    void AnswerMessage(int result) { FMessages.push_back(result); }
    // fill may set the dialog's controls as a user would, then answers its result.
    void AnswerModal(std::function<int(QDialog&)> fill) { FModals.push_back(std::move(fill)); }
    void AnswerModal(int result);
    void AnswerOpenFile(std::optional<FileDialogResult> result)
    {
        FOpenFiles.push_back(std::move(result));
    }
    void AnswerSaveFile(std::optional<FileDialogResult> result)
    {
        FSaveFiles.push_back(std::move(result));
    }
    void AnswerFolder(std::optional<QString> folder) { FFolders.push_back(std::move(folder)); }
    void SetShellOpenResult(bool result) { FShellResult = result; }
    // Whether the notices with an action have it taken.
    void SetNoticeAction(bool taken) { FNoticeAction = taken; }
    void SetNow(const QDateTime& now) { FNow = now; }
    void SetMetrics(const ScreenMetrics& metrics) { FMetrics = metrics; }

    // Record.
    const std::vector<Asked>& Questions() const { return FAsked; }
    // The texts of the notices with an action, in order.
    const QStringList& Notices() const { return FNotices; }
    int WaitCursorDepth() const;
    int ArrowCursorDepth() const;
    // The cursor shown now: the latest Begin without its End wins.
    CursorShape Cursor() const { return FCursors.empty() ? CursorShape::Default : FCursors.back(); }
    // True when every scripted answer was used.
    bool ScriptUsedUp() const;

    QString ProgramTitle() const override { return FProgramTitle; }
    bool ShellOpen(const QString& target) override;
    QString ClipboardText() const override { return FClipboard; }
    void SetClipboardText(const QString& text) override { FClipboard = text; }
    void BeginWaitCursor() override { FCursors.push_back(CursorShape::Wait); }
    void EndWaitCursor() override { EndCursor(CursorShape::Wait); }
    void BeginArrowCursor() override { FCursors.push_back(CursorShape::Arrow); }
    void EndArrowCursor() override { EndCursor(CursorShape::Arrow); }
    ScreenMetrics Metrics() const override { return FMetrics; }
    QDateTime Now() const override { return FNow; }

protected:
    int AskModal(QDialog& dialog) override;
    int AskMessage(const QString& text, unsigned flags, const QString& caption) override;
    std::optional<FileDialogResult> AskOpenFile(const FileDialogRequest& request) override;
    std::optional<FileDialogResult> AskSaveFile(const FileDialogRequest& request) override;
    std::optional<QString> AskFolder(const QString& title, const QString& initialDir) override;
    // Recorded in Notices(), not among the questions; answers NoticeAction().
    bool AskWithAction(const QString& text, const QString& actionCaption,
                       const QString& caption) override;

private:
    void Record(AskKind kind, const QString& text, unsigned flags = 0, const QString& caption = {},
                const FileDialogRequest& file = {});
    // Removes the latest Begin of shape; an End without one is ignored.
    void EndCursor(CursorShape shape);
    template <typename T> T Next(std::deque<T>& queue, const QString& what);

    QString FProgramTitle;
    std::deque<int> FMessages;
    std::deque<std::function<int(QDialog&)>> FModals;
    std::deque<std::optional<FileDialogResult>> FOpenFiles;
    std::deque<std::optional<FileDialogResult>> FSaveFiles;
    std::deque<std::optional<QString>> FFolders;
    bool FShellResult = true;
    bool FNoticeAction = false;
    QStringList FNotices;
    std::vector<Asked> FAsked;
    QString FClipboard;
    std::vector<CursorShape> FCursors;
    ScreenMetrics FMetrics{96, 96, 16, 16, 2, 2, QSize(1920, 1080)};
    QDateTime FNow = QDateTime(QDate(2026, 1, 15), QTime(10, 0));
};
