#include "KeyboardEntry.h"

#include "MessageBoxes.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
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

// The title bar's close (×), the window system's and a close() drop the typed work as Esc does:
// they ask the same question first. Accepting and rejecting (done) are no such close.
class CloseAsksFilter : public QObject
{
public:
    CloseAsksFilter(QDialog& dialog, std::function<bool()> mayClose)
        : FMayClose(std::move(mayClose))
    {
        dialog.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* dialog = static_cast<QDialog*>(watched);
        if (event->type() != QEvent::Close || !dialog->isVisible() || FMayClose())
            return false;
        event->ignore();
        return true;
    }

private:
    std::function<bool()> FMayClose;
};

} // namespace

KeyboardEntry::KeyboardEntry(QDialog& dialog, UiServices& ui, std::function<void()> confirm,
                             QString question)
    : FDialog(dialog), FUi(ui), FConfirm(std::move(confirm)), FQuestion(std::move(question)),
      FConfirmKeys(std::make_unique<ConfirmKeyFilter>(dialog, FConfirm)),
      FCloseAsks(std::make_unique<CloseAsksFilter>(dialog, [this] { return MayDrop(); }))
{}

bool KeyboardEntry::MayDrop() const
{
    // Its Yes throws the typed work away: a hurried Enter keeps it.
    return FQuestion.isEmpty() || !Changed() || ConfirmDeleteMsg(FUi, FQuestion);
}

KeyboardEntry::~KeyboardEntry() = default;

namespace {

// A grid opens editors only for the rows in view, so how many there are follows the window's
// size and scrolling (a long list of VAT lines had fewer before the window was first shown);
// their values are the grid's own, read through its model.
bool IsCellEditor(const QWidget& field, const QDialog& dialog)
{
    for (const QWidget* up = field.parentWidget(); up && up != &dialog; up = up->parentWidget())
        if (qobject_cast<const QAbstractItemView*>(up))
            return true;
    return false;
}

} // namespace

QStringList KeyboardEntry::FieldValues(const QDialog& dialog)
{
    QStringList values;
    for (const QWidget* field : dialog.findChildren<QWidget*>()) {
        if (IsCellEditor(*field, dialog))
            continue;
        if (const auto* edit = qobject_cast<const QLineEdit*>(field)) {
            // A combo box's own line edit is read through the combo box.
            if (!qobject_cast<const QComboBox*>(edit->parentWidget()))
                values << edit->text();
        } else if (const auto* memo = qobject_cast<const QPlainTextEdit*>(field)) {
            values << memo->toPlainText();
        } else if (const auto* text = qobject_cast<const QTextEdit*>(field)) {
            values << text->toPlainText();
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(field)) {
            if (button->isCheckable())
                values << (button->isChecked() ? u"1"_s : u"0"_s);
        } else if (const auto* combo = qobject_cast<const QComboBox*>(field)) {
            values << QString::number(combo->currentIndex()) + u'|' + combo->currentText();
        } else if (const auto* view = qobject_cast<const QAbstractItemView*>(field)) {
            const QAbstractItemModel* model = view->model();
            for (int row = 0; model && row < model->rowCount(); ++row)
                for (int column = 0; column < model->columnCount(); ++column)
                    values << model->index(row, column).data().toString();
        }
    }
    return values;
}

void KeyboardEntry::TakeSnapshot()
{
    for (auto* memo : FDialog.findChildren<QPlainTextEdit*>())
        memo->setTabChangesFocus(true);
    for (auto* text : FDialog.findChildren<QTextEdit*>())
        text->setTabChangesFocus(true);
    FSnapshot = FieldValues(FDialog);
}

bool KeyboardEntry::Changed() const
{
    return FieldValues(FDialog) != FSnapshot;
}

bool KeyboardEntry::KeyPress(QKeyEvent& event)
{
    const int key = event.key();
    if (key == Qt::Key_Escape && event.modifiers() == Qt::NoModifier) {
        if (MayDrop())
            FDialog.reject();
        return true;
    }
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
    for (QWidget* next = focused; focused && FDialog.isAncestorOf(focused);) {
        next = next->nextInFocusChain();
        if (next == focused)
            break;
        const auto* button = qobject_cast<const QAbstractButton*>(next);
        if (FDialog.isAncestorOf(next) && next->isVisible() && next->isEnabled() &&
            (next->focusPolicy() & Qt::TabFocus) && !next->focusProxy() &&
            (!button || button->isCheckable())) {
            next->setFocus(Qt::TabFocusReason);
            break;
        }
    }
    return true;
}
