/*
 * Answers each dialog and message from the queue of its kind, first in, first out, after recording
 * what was asked together with the cursor shown. Answers have to be queued before the code that
 * asks runs. Notices with an action and shell openings take a fixed setting instead of a queued
 * answer. Cursor calls act on a list searched by shape, so wait and arrow may end in either order.
 */
#include "ScriptedUi.h"

#include "Exception.h"

#include <QDialog>

#include <algorithm>

using namespace Qt::StringLiterals;

ScriptedUi::ScriptedUi(QString programTitle) : FProgramTitle(std::move(programTitle))
{}

void ScriptedUi::AnswerModal(int result)
{
    FModals.push_back([result](QDialog&) { return result; });
}

bool ScriptedUi::ScriptUsedUp() const
{
    // The shell result and the notice action are settings that are not consumed, so they do not
    // count.
    return FMessages.empty() && FModals.empty() && FOpenFiles.empty() && FSaveFiles.empty() &&
           FFolders.empty();
}

void ScriptedUi::Record(AskKind kind, const QString& text, unsigned flags, const QString& caption,
                        const FileDialogRequest& file)
{
    Asked asked;
    asked.Kind = kind;
    asked.Text = text;
    asked.Flags = flags;
    asked.Caption = caption;
    asked.File = file;
    asked.Cursor = Cursor();
    FAsked.push_back(std::move(asked));
}

template <typename T> T ScriptedUi::Next(std::deque<T>& queue, const QString& what)
{
    if (queue.empty())
        throw Exception(u"No scripted answer for %1"_s.arg(what));
    T answer = std::move(queue.front());
    queue.pop_front();
    return answer;
}

int ScriptedUi::AskModal(QDialog& dialog)
{
    const QString name = dialog.objectName();
    // Recorded before the answer is looked for, so a question that throws is in Questions() too.
    Record(AskKind::Modal, name);
    // The answer has left the queue before it runs, so it may itself lead to further questions.
    return Next(FModals, u"dialog \"%1\""_s.arg(name))(dialog);
}

int ScriptedUi::AskMessage(const QString& text, unsigned flags, const QString& caption)
{
    Record(AskKind::Message, text, flags, caption.isEmpty() ? FProgramTitle : caption);
    return Next(FMessages, u"message \"%1\""_s.arg(text));
}

std::optional<FileDialogResult> ScriptedUi::AskOpenFile(const FileDialogRequest& request)
{
    Record(AskKind::OpenFile, request.Title, 0, {}, request);
    return Next(FOpenFiles, u"open dialog \"%1\""_s.arg(request.Title));
}

std::optional<FileDialogResult> ScriptedUi::AskSaveFile(const FileDialogRequest& request)
{
    Record(AskKind::SaveFile, request.Title, 0, {}, request);
    return Next(FSaveFiles, u"save dialog \"%1\""_s.arg(request.Title));
}

std::optional<QString> ScriptedUi::AskFolder(const QString& title, const QString& initialDir)
{
    FileDialogRequest request;
    request.Title = title;
    request.InitialDir = initialDir;
    Record(AskKind::Folder, title, 0, {}, request);
    return Next(FFolders, u"folder dialog \"%1\""_s.arg(title));
}

bool ScriptedUi::AskWithAction(const QString& text, const QString&, const QString&)
{
    FNotices.append(text);
    return FNoticeAction;
}

bool ScriptedUi::ShellOpen(const QString& target)
{
    Record(AskKind::ShellOpen, target);
    // A target that ShellOpenTarget refuses fails even when the script says success.
    return FShellResult && ShellOpenTarget(target).has_value();
}

int ScriptedUi::WaitCursorDepth() const
{
    return int(std::count(FCursors.begin(), FCursors.end(), CursorShape::Wait));
}

int ScriptedUi::ArrowCursorDepth() const
{
    return int(std::count(FCursors.begin(), FCursors.end(), CursorShape::Arrow));
}

void ScriptedUi::EndCursor(CursorShape shape)
{
    const auto it = std::find(FCursors.rbegin(), FCursors.rend(), shape);
    // A reverse iterator's base() lies one element further on, hence std::next: with Wait, Arrow,
    // Wait, ending Wait erases the last one and leaves Wait, Arrow.
    if (it != FCursors.rend())
        FCursors.erase(std::next(it).base());
}
