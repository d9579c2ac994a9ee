#include "KeyboardEntry.h"

#include "BaseForm.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <utility>

using namespace Qt::StringLiterals;

namespace {

bool IsConfirmKey(const QKeyEvent& event)
{
    return (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) &&
           event.modifiers().testFlag(Qt::ControlModifier);
}

// Ctrl+Enter on any control of the dialog, taken before the control sees it.
class ConfirmKeyFilter : public QObject
{
public:
    ConfirmKeyFilter(QDialog& dialog, const std::function<void()>& confirm)
        : FDialog(dialog), FConfirm(confirm)
    {
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || !IsConfirmKey(*static_cast<QKeyEvent*>(event)))
            return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || (widget != &FDialog && !FDialog.isAncestorOf(widget)) ||
            !FDialog.isVisible())
            return false;
        if (FConfirm)
            FConfirm();
        return true;
    }

private:
    QDialog& FDialog;
    const std::function<void()>& FConfirm;
};

} // namespace

KeyboardEntry::KeyboardEntry(TBaseForm& window, std::function<void()> confirm,
                             const QString& question)
    : FWindow(window), FConfirm(std::move(confirm)),
      FConfirmKeys(std::make_unique<ConfirmKeyFilter>(window, FConfirm))
{
    window.CloseQuestion().SetText(question);
}

KeyboardEntry::~KeyboardEntry() = default;

void KeyboardEntry::TakeSnapshot()
{
    for (auto* memo : FWindow.findChildren<QPlainTextEdit*>())
        memo->setTabChangesFocus(true);
    for (auto* text : FWindow.findChildren<QTextEdit*>())
        text->setTabChangesFocus(true);
    FWindow.CloseQuestion().TakeSnapshot();
}

bool KeyboardEntry::Changed() const
{
    return FWindow.CloseQuestion().Changed();
}

bool KeyboardEntry::KeyPress(QKeyEvent& event)
{
    const int key = event.key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return false;
    if (IsConfirmKey(event)) {
        if (FConfirm)
            FConfirm();
        return true;
    }
    QWidget* focused = QApplication::focusWidget();
    // A check box is a field (Space ticks it); a push button takes Enter as a press.
    if (auto* button = qobject_cast<QAbstractButton*>(focused); button && !button->isCheckable()) {
        if (button->isEnabled())
            button->click();
        return true;
    }
    // A field that finishes with Enter has had it; the next field in Tab order takes the focus.
    // Buttons are passed over, so that Enter through a form never presses one by the way.
    for (QWidget* next = focused; focused && FWindow.isAncestorOf(focused);) {
        next = next->nextInFocusChain();
        if (next == focused)
            break;
        const auto* button = qobject_cast<const QAbstractButton*>(next);
        if (FWindow.isAncestorOf(next) && next->isVisible() && next->isEnabled() &&
            (next->focusPolicy() & Qt::TabFocus) && !next->focusProxy() &&
            (!button || button->isCheckable())) {
            next->setFocus(Qt::TabFocusReason);
            break;
        }
    }
    return true;
}
