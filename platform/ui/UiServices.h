#pragma once

#include <QDateTime>
#include <QSize>
#include <QString>
#include <QUrl>

#include <optional>
#include <vector>

class QDialog;

// Message box flags and results with the Windows values, so call sites read as the system's
// code does: MessageBox(text, 36) == kIdYes.
namespace MessageFlags {
constexpr unsigned kOk = 0x0;
constexpr unsigned kOkCancel = 0x1;
constexpr unsigned kAbortRetryIgnore = 0x2;
constexpr unsigned kYesNoCancel = 0x3;
constexpr unsigned kYesNo = 0x4;
constexpr unsigned kRetryCancel = 0x5;
constexpr unsigned kButtonsMask = 0xF;
constexpr unsigned kIconError = 0x10;
constexpr unsigned kIconQuestion = 0x20;
constexpr unsigned kIconWarning = 0x30;
constexpr unsigned kIconInformation = 0x40;
constexpr unsigned kIconMask = 0xF0;
constexpr unsigned kDefaultButton2 = 0x100;
constexpr unsigned kDefaultButton3 = 0x200;
constexpr unsigned kDefaultMask = 0xF00;
} // namespace MessageFlags

constexpr int kIdOk = 1;
constexpr int kIdCancel = 2;
constexpr int kIdAbort = 3;
constexpr int kIdRetry = 4;
constexpr int kIdIgnore = 5;
constexpr int kIdYes = 6;
constexpr int kIdNo = 7;

enum class MessageIcon
{
    None,
    Error,
    Question,
    Warning,
    Information
};

// What a message box of some flags shows: its icon, its buttons by result code in order, the
// default one and the one Escape or closing answers.
struct MessageBoxLayout
{
    MessageIcon Icon = MessageIcon::None;
    std::vector<int> Buttons;
    int Default = kIdOk;
    int Escape = kIdOk;
};
MessageBoxLayout LayoutOfMessageBox(unsigned flags);

// One entry of a file dialog's filter, from the "description|patterns|..." form: patterns are
// separated by ';' there and by blanks here; "*.*" means every file.
struct FileFilter
{
    QString Description;
    QStringList Patterns;
};
std::vector<FileFilter> ParseFileFilter(const QString& filter);
// The Qt name filters of a parsed filter ("Text (*.txt *.csv)").
QStringList ToQtNameFilters(const std::vector<FileFilter>& filters);

struct FileDialogRequest
{
    QString Title;
    QString InitialDir;
    QString FileName;
    QString Filter;      // "description|patterns|..."
    int FilterIndex = 1; // 1-based, as the callers count
    QString DefaultExt;  // without the dot
    bool MultiSelect = false;
    bool OverwritePrompt = true; // save dialogs only
};

struct FileDialogResult
{
    QStringList Files;
    int FilterIndex = 1;
};

struct ScreenMetrics
{
    int DpiX = 96;
    int DpiY = 96;
    int ScrollBarWidth = 16;  // width of a vertical scroll bar
    int ScrollBarHeight = 16; // height of a horizontal one
    int EdgeX = 2;            // a 3-D border
    int EdgeY = 2;
    QSize ScreenSize;
};

// The URL "open" should hand on for a target: http, https and mailto URLs, file URLs and local
// paths. nullopt for anything else (other schemes could run code or reach unknown handlers).
std::optional<QUrl> ShellOpenTarget(const QString& target);

// What windows ask of the desktop. The program has one (QtUiServices); tests install a
// ScriptedUi that answers from a script and records what was asked. Every question (a message
// box, a dialog run modally, a file or folder dialog, a notice with an action) passes one watched
// call here, which tells the program's watch while it is up; each kind of services answers it in
// its Ask... function.
class UiServices
{
public:
    // Told of every question as it comes up and once it is answered, also by a throw. Questions
    // nest: each Answered ends the latest Asking.
    class QuestionWatch
    {
    public:
        virtual ~QuestionWatch() = default;
        // dialog: the one run modally; null for the services' own boxes and file dialogs.
        virtual void Asking(const QDialog* dialog) = 0;
        virtual void Answered() = 0;
    };
    // The program's one watch; null for none.
    static void SetQuestionWatch(QuestionWatch* watch);

    virtual ~UiServices() = default;

    // The program title, the caption of message boxes that give none.
    virtual QString ProgramTitle() const = 0;
    // Runs dialog modally; answers its result (QDialog::Accepted or Rejected, or the value
    // given to done()).
    int RunModal(QDialog& dialog);
    // Answers one of the kId... codes.
    int MessageBox(const QString& text, unsigned flags, const QString& caption = {});
    // nullopt when the user cancels.
    std::optional<FileDialogResult> OpenFile(const FileDialogRequest& request);
    std::optional<FileDialogResult> SaveFile(const FileDialogRequest& request);
    std::optional<QString> SelectFolder(const QString& title, const QString& initialDir);
    // An information box with OK and one more button, actionCaption, for a step the user may
    // take from it; true when that button was pressed. A notice: a script need not answer it.
    bool InformWithAction(const QString& text, const QString& actionCaption,
                          const QString& caption = {});
    // Opens a URL or a file with the desktop's handler; false when refused or not started.
    virtual bool ShellOpen(const QString& target) = 0;
    virtual QString ClipboardText() const = 0;
    virtual void SetClipboardText(const QString& text) = 0;
    // Nested: the wait cursor shows until every Begin has its End.
    virtual void BeginWaitCursor() = 0;
    virtual void EndWaitCursor() = 0;
    // Shows the default arrow, even over a wait cursor, until the matching End; the cursor
    // shown before comes back then. For boxes that wait for the user during a long operation.
    virtual void BeginArrowCursor() = 0;
    virtual void EndArrowCursor() = 0;
    virtual ScreenMetrics Metrics() const = 0;
    virtual QDateTime Now() const = 0;

protected:
    // The questions as each kind of services puts them, reached only through the watched calls
    // above.
    virtual int AskModal(QDialog& dialog) = 0;
    virtual int AskMessage(const QString& text, unsigned flags, const QString& caption) = 0;
    virtual std::optional<FileDialogResult> AskOpenFile(const FileDialogRequest& request) = 0;
    virtual std::optional<FileDialogResult> AskSaveFile(const FileDialogRequest& request) = 0;
    virtual std::optional<QString> AskFolder(const QString& title, const QString& initialDir) = 0;
    virtual bool AskWithAction(const QString& text, const QString& actionCaption,
                               const QString& caption) = 0;
};

// Shows a cursor for its lifetime.
template <void (UiServices::*Begin)(), void (UiServices::*End)()> class CursorScope
{
public:
    explicit CursorScope(UiServices& ui) : FUi(ui) { (FUi.*Begin)(); }
    ~CursorScope() { (FUi.*End)(); }
    CursorScope(const CursorScope&) = delete;
    CursorScope& operator=(const CursorScope&) = delete;

private:
    UiServices& FUi;
};

using WaitCursor = CursorScope<&UiServices::BeginWaitCursor, &UiServices::EndWaitCursor>;
using ArrowCursor = CursorScope<&UiServices::BeginArrowCursor, &UiServices::EndArrowCursor>;
