/*
 * Drives a calculator's window as a user would and reports what its fields do, as tab-separated
 * UTF-8 text. ListTypedFields walks the radio buttons to find the fields each choice brings up;
 * TryTypedText puts one text into one field, calculates, prints and gathers the outcome. The
 * checked radio buttons' names link the two: the list gives them as a field's setup, and the trial
 * clicks them again to reach that field. Both act on the live window and leave their changes in
 * it.
 */
#include "FieldProbe.h"

#include "AppPrinter.h"
#include "CalcMainWindow.h"
#include "FieldKinds.h"
#include "InputGuard.h"
#include "NotePlace.h"
#include "NumberUtils.h"
#include "PrintResultsFrm.h"
#include "StoppableSlot.h"
#include "TDateFrame.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// A spin box's or a list's own edit belongs to that control, not to a field of the window.
bool TakesInput(const QLineEdit& edit)
{
    return edit.isEnabled() && edit.isVisible() && !edit.isReadOnly() &&
           !qobject_cast<const QAbstractSpinBox*>(edit.parentWidget()) &&
           !qobject_cast<const QComboBox*>(edit.parentWidget());
}

// A field is what its maker says it is; one made by no maker that says so is "unmarked".
QString KindOf(const QLineEdit& edit)
{
    // The date frame is tested first, so an edit inside one counts as "date" even when it also has
    // a guard.
    if (qobject_cast<const TTDateFrame*>(edit.parentWidget()))
        return u"date"_s;
    if (TInputGuard::Of(edit))
        return u"number"_s;
    return IsFreeText(edit) ? u"text"_s : u"unmarked"_s;
}

QStringList CheckedButtons(const CalcMainWindow& window)
{
    QStringList names;
    for (const QRadioButton* button : window.findChildren<QRadioButton*>())
        if (button->isChecked())
            names << button->objectName();
    return names;
}

// Clicks in the order given, which matters when one choice enables or shows the next; names not
// found and buttons already checked are passed over.
void Click(CalcMainWindow& window, const QStringList& names)
{
    for (const QString& name : names)
        if (auto* button = window.findChild<QRadioButton*>(name); button && !button->isChecked())
            button->click();
}

// Closes every modal window that opens while it lives, keeping the messages' texts.
class ModalCloser
{
public:
    ModalCloser()
    {
        // A modal dialog holds up the code that opened it but still runs an event loop, so this
        // timer keeps firing there and can close it.
        FTimer.setInterval(20);
        // Closing a window runs its own handlers, which may stop.
        QObject::connect(&FTimer, &QTimer::timeout, Stoppable(nullptr, [this] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            auto* box = qobject_cast<QMessageBox*>(dialog);
            Messages << (box ? box->text() : dialog->objectName());
            dialog->done(0);
        }));
        FTimer.start();
    }
    QStringList Messages;

private:
    QTimer FTimer;
};

// Inputs that let OBLICZ give a result.
void FillForAResult(CalcMainWindow& window)
{
    // Only number fields whose taken value is 0 are filled, so figures already there stay; 1 also
    // avoids a zero among the inputs.
    for (QLineEdit* edit : window.findChildren<QLineEdit*>())
        if (TakesInput(*edit) && KindOf(*edit) == u"number"_s && TakenNumber(GuardOf(*edit)) == 0)
            edit->setText(u"1"_s);
    for (QComboBox* list : window.findChildren<QComboBox*>())
        if (list->isEnabled() && list->currentIndex() < 0 && list->count() > 0)
            list->setCurrentIndex(0);
}

bool PressPrint(CalcMainWindow& window)
{
    const QString pdf = qEnvironmentVariable(kPrintToPdfVariable);
    // A file left from an earlier print would pass for a new one, so it goes first and its
    // existence afterwards proves this print.
    QFile::remove(pdf);
    Calcframe::TPrintResultsFrame* frame = window.PrintResultsFrame();
    auto* print = frame ? frame->findChild<QPushButton*>(u"BPrint"_s) : nullptr;
    if (print && print->isEnabled())
        print->click();
    return QFile::exists(pdf);
}

} // namespace

// Fields are collected for the initial choice, then after clicking each enabled, unchecked radio
// button. A field is listed once, under the first setup that showed it, so names must be unique to
// be told apart.
QByteArray ListTypedFields(CalcMainWindow& window)
{
    const QStringList initial = CheckedButtons(window);
    QStringList seen;
    QByteArray lines;
    const auto collect = [&] {
        const QStringList setup = CheckedButtons(window);
        for (const QLineEdit* edit : window.findChildren<QLineEdit*>())
            if (TakesInput(*edit) && !seen.contains(edit->objectName())) {
                seen << edit->objectName();
                lines += (edit->objectName() + u'\t' + KindOf(*edit) + u'\t' + setup.join(u','))
                             .toUtf8() +
                         '\n';
            }
        for (const QSpinBox* box : window.findChildren<QSpinBox*>())
            if (box->isEnabled() && box->isVisible() && !seen.contains(box->objectName())) {
                seen << box->objectName();
                const QString kind = IsWholeInRange(*box) ? u"whole"_s : u"unmarked"_s;
                // Widened before adding, because a maximum of 2147483647 would overflow an int; a
                // maximum of 99 gives "100", the first value out of range.
                const QString overTheTop = QString::number(qint64(box->maximum()) + 1);
                lines += (box->objectName() + u'\t' + kind + u'\t' + setup.join(u',') + u'\t' +
                          overTheTop)
                             .toUtf8() +
                         '\n';
            }
    };
    collect();
    for (QRadioButton* button : window.findChildren<QRadioButton*>()) {
        if (!button->isEnabled() || button->isChecked())
            continue;
        button->click();
        collect();
        // Going back to the initial choice makes each button tried as a single change from the
        // same start.
        Click(window, initial);
    }
    return lines;
}

QByteArray TryTypedText(CalcMainWindow& window, const QStringList& setup, const QString& field,
                        const QString& text)
{
    auto* edit = window.findChild<QLineEdit*>(field);
    // A spin box is typed into through its own edit.
    if (const auto* box = edit ? nullptr : window.findChild<QSpinBox*>(field))
        edit = box->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
    if (!edit)
        return {};
    // Must exist before the first calculation: a message box opened there would otherwise wait for
    // an answer.
    ModalCloser closer;
    Click(window, setup);
    FillForAResult(window);
    window.RunCalculation();
    const QString before = window.ShownResult();
    // Messages from the preparing calculation are dropped, so those reported come from the typed
    // text onwards.
    closer.Messages.clear();

    edit->setFocus();
    edit->selectAll();
    // Replaces the selected text and runs the edit's validator on the outcome, closer to typing
    // than setText.
    edit->insert(text);
    window.RunCalculation();
    TInputGuard* guard = TInputGuard::Of(*edit);
    const QLabel* note = guard ? guard->Note() : nullptr;
    // The reason itself: a note away from its field begins with the field's name.
    const QString reason = note && note->isVisible() ? guard->Refusal() : QString();
    const QString covered =
        note && note->isVisible() ? ControlsUnderNote(*note, *edit).join(u", "_s) : QString();
    // Printing is tried while a refused text is still in the field, so the flag tells whether that
    // text stops a printout.
    const bool printed = PressPrint(window);
    if (guard && !guard->Refusal().isEmpty())
        guard->Restore();
    // Read once the field has its last text back: a field may be where the result shows.
    const QString after = window.ShownResult();
    // Six columns: result before, result after, refusal reason, messages joined by "|", 1 or 0 for
    // printed, and controls under the note. Empty ones keep their tabs, so positions are fixed.
    return QStringList{before, after, reason, closer.Messages.join(u'|'), printed ? u"1"_s : u"0"_s,
                       covered}
        .join(u'\t')
        .toUtf8();
}
