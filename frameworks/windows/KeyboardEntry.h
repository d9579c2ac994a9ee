#pragma once

#include <QObject>
#include <QStringList>

#include <functional>
#include <memory>

class QDialog;
class QKeyEvent;
class UiServices;

// Keyboard entry in a dialog of fields: Enter moves to the next field (buttons passed over)
// instead of pressing the dialog's default button (a focused button takes it as a press),
// Ctrl+Enter confirms wherever the focus is (on a button too, which never sees it), and Esc
// asks before it drops what was changed since the last snapshot, as the title bar's close (×)
// does. Multi-line fields give Tab back
// to the focus chain. The dialog hands its key events to KeyPress.
class KeyboardEntry
{
public:
    // confirm: what Ctrl+Enter does; question: asked on Esc or the title bar's close when a field
    // changed (empty: both close without asking).
    KeyboardEntry(QDialog& dialog, UiServices& ui, std::function<void()> confirm, QString question);
    ~KeyboardEntry();
    KeyboardEntry(const KeyboardEntry&) = delete;
    KeyboardEntry& operator=(const KeyboardEntry&) = delete;

    // The fields' values as they are now: Esc drops these without asking.
    void TakeSnapshot();
    bool Changed() const;
    // True when the key was handled here; the dialog passes the others on.
    bool KeyPress(QKeyEvent& event);

    // The values a user set in the dialog's fields, one text per field in child order.
    static QStringList FieldValues(const QDialog& dialog);

private:
    // Whether what was changed may go: nothing was, or the user said so.
    bool MayDrop() const;

    QDialog& FDialog;
    UiServices& FUi;
    std::function<void()> FConfirm;
    QString FQuestion;
    QStringList FSnapshot;
    // Sees Ctrl+Enter before the focused control: a button would take it as its own press.
    std::unique_ptr<QObject> FConfirmKeys;
    std::unique_ptr<QObject> FCloseAsks;
};
