#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>

class TBaseForm;

// The window bases the program shows now, wherever they are: top-level windows, windows opened
// over others (owned by them), windows in the main window's area. The one on top comes first:
// the active modal window, then each window before the one it was opened from.
QList<TBaseForm*> OpenWindowsTopFirst();

// The program's own closes (the main window's close, the command channel's, the desktop's
// logout) leave every open window base as its close box does, top first: each asks once when it
// holds typed changes, and "Tak" leaves it by its own cancel. False as soon as one stays: that
// window, its typed work and every window not yet left stay open. False at once, with nothing
// asked or left, while a window asks (TCloseUnderway): a window base is in the middle of its
// close, or any window's question is up, and the user's answer to it decides; carryOn, the
// caller's close, then goes on after "Tak" (TCloseUnderway::StopsTheProgramsClose).
bool LeaveOpenWindows(std::function<void()> carryOn = {});

// Marks window as in the middle of its close for the life of the scope: its close question is
// up, or its leaving runs. Qt answers a close of a widget already closing with "closed" at
// once, without an event; the program's closes ask this instead. A question the UI services put
// up (WatchQuestions) marks its window the same way, for as long as it is up.
class TCloseUnderway
{
public:
    explicit TCloseUnderway(QWidget& window);
    ~TCloseUnderway();
    TCloseUnderway(const TCloseUnderway&) = delete;
    TCloseUnderway& operator=(const TCloseUnderway&) = delete;

    // Whether window is in the middle of its close, or asking.
    static bool Of(const QWidget& window);
    // Whether any window is, the main window among them.
    static bool Anywhere();
    // Whether a close of the program's stops at a window asking: a window base in the middle of
    // its close, or any window with a question up. The close stopped goes on by carryOn, by a
    // queued call once nothing asks any more, when the asking window has gone ("Tak" to its
    // close question), and is dropped when it stays ("Nie", or its own other question
    // answered). One is kept, the first, however many closes come while the question is up;
    // none while a close of the program's began before the question (the main window's, asking
    // its windows), as that one goes on by itself.
    static bool StopsTheProgramsClose(std::function<void()> carryOn);
    // From now on every question of the UI services (a message box, a file dialog, one of the
    // program's own message windows, a dialog but another window base, which the program's close
    // asks and leaves itself) marks its window as asking while it is up: the dialog's owner, else
    // the active window (in the main window's area, its active one). A question while no window is
    // active stops the program's closes too, and keeps none.
    static void WatchQuestions();

private:
    class TQuestionWatch;
    TCloseUnderway(const QWidget* window, bool asks);
    static bool AnyAsking();
    static void DecideStoppedClose();

    QPointer<const QWidget> FWindow;
    bool FAsks; // a close of the program's stops at it
};

// The program ends by Qt's quit (its last window closed, a quit asked for) only while no window
// is in the middle of its close: a quit meanwhile is refused, and the user's answer decides
// (after "Tak" the quit goes on).
void KeepTheProgramWhileAWindowCloses();
