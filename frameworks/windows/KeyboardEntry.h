#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QKeyEvent;
class TBaseForm;

// Keyboard entry in a window of fields: Enter moves to the next field (buttons passed over)
// instead of pressing the window's default button (a focused button takes it as a press),
// Ctrl+Enter confirms wherever the focus is (on a button too, which never sees it), and Esc and
// the title bar's close (×) ask before they drop what was changed since the last snapshot, as in
// every window (CloseQuestion.h). Multi-line fields give Tab back to the focus chain. The window
// hands its key events to KeyPress.
class KeyboardEntry
{
public:
    // confirm: what Ctrl+Enter does; question: the window's wording of what Esc and × ask when a
    // field changed (empty: the window question).
    KeyboardEntry(TBaseForm& window, std::function<void()> confirm, const QString& question);
    ~KeyboardEntry();
    KeyboardEntry(const KeyboardEntry&) = delete;
    KeyboardEntry& operator=(const KeyboardEntry&) = delete;

    // The fields' values as they are now: Esc drops these without asking.
    void TakeSnapshot();
    bool Changed() const;
    // True when the key was handled here; the window passes the others on.
    bool KeyPress(QKeyEvent& event);

private:
    TBaseForm& FWindow;
    std::function<void()> FConfirm;
    // Sees Ctrl+Enter before the focused control: a button would take it as its own press.
    std::unique_ptr<QObject> FConfirmKeys;
};
