/*
 * Supplies the gestures by which a test changes a choice control, and the means to read and
 * restore what that control holds. A table pairs a predicate, which accepts a widget by its type
 * and state, with a function that makes the change on it. The predicates come first because the
 * functions downcast without checking and rely on there being another value, item or row to go to.
 * Some gestures send key events before returning, while others queue the change for the event
 * loop, so a caller has to let events run before comparing what ChoiceOf reads before and after.
 */
#include "ChoiceWays.h"

#include "InputGuard.h"
#include "TDateFrame.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

// A number of the box's range other than the one it shows.
int OtherValue(const QSpinBox& box)
{
    // Steps down unless the box is at its minimum: in a range of 1 to 12, 7 gives 6 and 1 gives 2.
    // With minimum equal to maximum the result would lie outside the range, which is why
    // IsTypedSpin demands a wider one.
    return box.value() > box.minimum() ? box.value() - 1 : box.value() + 1;
}

bool IsTypedSpin(const QWidget& control)
{
    const auto* box = qobject_cast<const QSpinBox*>(&control);
    return box && !box->isReadOnly() && box->minimum() < box->maximum();
}

// A date field whose calendar button may be pressed.
bool IsDateWithCalendar(const QWidget& control)
{
    const auto* frame = qobject_cast<const TTDateFrame*>(&control);
    // isVisibleTo(frame) ignores whether the frame itself is on screen, so a field on a hidden
    // page still counts as long as its button is not hidden within it.
    return frame && frame->BChange->isEnabled() && frame->BChange->isVisibleTo(frame);
}

// An editable combo box whose text is the user's to type (not a guarded field of its own).
bool IsEditableCombo(const QWidget& control)
{
    const auto* combo = qobject_cast<const QComboBox*>(&control);
    // More than one item is needed because TypeOtherItem takes the next index modulo the count,
    // which for a single item is that item again.
    return combo && combo->isEditable() && combo->count() > 1 && combo->lineEdit() &&
           !TInputGuard::Of(*combo->lineEdit());
}

bool IsCombo(const QWidget& control)
{
    const auto* combo = qobject_cast<const QComboBox*>(&control);
    return combo && combo->count() > 1;
}

bool IsCheckable(const QWidget& control)
{
    if (qobject_cast<const QCheckBox*>(&control))
        return true;
    // An option the program turns on (one that is on cannot be turned off alone).
    const auto* option = qobject_cast<const QRadioButton*>(&control);
    return option && !option->isChecked();
}

bool IsList(const QWidget& control)
{
    const auto* view = qobject_cast<const QAbstractItemView*>(&control);
    // Header views and a combo box's drop-down list are item views too, but no lists of choices in
    // their own right. The drop-down's class is private to Qt, so it is told by its class name.
    return view && !control.inherits("QHeaderView") && !control.inherits("QComboBoxListView") &&
           view->model() && view->model()->rowCount() > 1;
}

// Types another item's text over an editable combo box's text.
void TypeOtherItem(QComboBox& combo)
{
    combo.setFocus();
    // Selects the old text so that the typed text replaces it rather than joining it.
    QTest::keyClick(&combo, Qt::Key_A, Qt::ControlModifier);
    // Wraps at the end: with three items, index 2 leads to 0, and so does -1, when no item is
    // current.
    QTest::keyClicks(&combo, combo.itemText((combo.currentIndex() + 1) % combo.count()));
}

// Keeps Enter, once the control had it, from the window's default button: what is looked at is
// what Enter does to the control itself.
class EnterKeptFromWindow final : public QObject
{
public:
    explicit EnterKeptFromWindow(QWidget& window) : FWindow(window)
    {
        // A key press the combo box leaves unaccepted travels up its parents. Filtering at the
        // window stops it there, after the combo box has handled it.
        FWindow.installEventFilter(this);
    }
    ~EnterKeptFromWindow() override { FWindow.removeEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        return key == Qt::Key_Return || key == Qt::Key_Enter;
    }

private:
    QWidget& FWindow;
};

// A change the program makes in a queued call, as its timers and queued handlers make one.
template <typename Change> void ByTheProgram(QWidget& control, Change change)
{
    // The change is copied into the closure because this function returns before it runs. With the
    // control as context, Qt drops the call if the control is destroyed first.
    QTimer::singleShot(0, &control, [&control, change] { change(control); });
}

const ChoiceGesture kWays[] = {
    {u"digits typed"_s, IsTypedSpin,
     [](QWidget& control) {
         auto& box = static_cast<QSpinBox&>(control);
         box.setFocus();
         QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
         QTest::keyClicks(&box, QString::number(OtherValue(box)));
     },
     false, false},
    {u"F4"_s, IsDateWithCalendar,
     [](QWidget& control) {
         QLineEdit& edit = *static_cast<TTDateFrame&>(control).EDate;
         edit.setFocus();
         QTest::keyClick(&edit, Qt::Key_F4);
     },
     true, false},
    {u"Alt+Down"_s, IsDateWithCalendar,
     [](QWidget& control) {
         QLineEdit& edit = *static_cast<TTDateFrame&>(control).EDate;
         edit.setFocus();
         QTest::keyClick(&edit, Qt::Key_Down, Qt::AltModifier);
     },
     true, false},
    {u"Enter after another item's text"_s, IsEditableCombo,
     [](QWidget& control) {
         auto& combo = static_cast<QComboBox&>(control);
         TypeOtherItem(combo);
         // Lives until the lambda ends, so it covers just the Enter below.
         const EnterKeptFromWindow kept(*combo.window());
         QTest::keyClick(&combo, Qt::Key_Return);
     },
     false, false},
    {u"leaving after another item's text"_s, IsEditableCombo,
     [](QWidget& control) {
         auto& combo = static_cast<QComboBox&>(control);
         TypeOtherItem(combo);
         combo.clearFocus();
     },
     false, false},
    {u"an item the program chooses"_s, IsCombo,
     [](QWidget& control) {
         ByTheProgram(control, [](QWidget& c) {
             auto& combo = static_cast<QComboBox&>(c);
             combo.setCurrentIndex((combo.currentIndex() + 1) % combo.count());
         });
     },
     false, false},
    {u"checked by the program"_s, IsCheckable,
     [](QWidget& control) {
         ByTheProgram(control, [](QWidget& c) {
             auto& button = static_cast<QAbstractButton&>(c);
             button.setChecked(!button.isChecked());
         });
     },
     false, false},
    {u"a value the program sets"_s, IsTypedSpin,
     [](QWidget& control) {
         ByTheProgram(control, [](QWidget& c) {
             auto& box = static_cast<QSpinBox&>(c);
             box.setValue(OtherValue(box));
         });
     },
     false, false},
    {u"a row the program chooses"_s, IsList,
     [](QWidget& control) {
         ByTheProgram(control, [](QWidget& c) {
             auto& view = static_cast<QAbstractItemView&>(c);
             const int rows = view.model()->rowCount();
             // With no current row, -1 makes the next line choose row 0; in a list of five, row 4
             // wraps to 0 as well.
             const int current = view.currentIndex().isValid() ? view.currentIndex().row() : -1;
             view.setCurrentIndex(view.model()->index((current + 1) % rows, 0));
         });
     },
     false, false},
};

} // namespace

const std::vector<ChoiceGesture>& ChoiceWaysBesideTheGate()
{
    static const std::vector<ChoiceGesture> ways(std::begin(kWays), std::end(kWays));
    return ways;
}

QVariant ChoiceOf(const QWidget& control)
{
    if (const auto* combo = qobject_cast<const QComboBox*>(&control))
        return combo->currentIndex();
    if (const auto* box = qobject_cast<const QSpinBox*>(&control))
        return box->value();
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control))
        return button->isChecked();
    if (const auto* view = qobject_cast<const QAbstractItemView*>(&control))
        return view->currentIndex().isValid() ? view->currentIndex().row() : -1;
    // Other controls, date fields among them, give an invalid QVariant; ShownDate reads those.
    return {};
}

// Takes a value from ChoiceOf for the same control. A stored -1 leaves a combo box or list with no
// current item, and a list gets its row back in column 0.
void ChooseAgain(QWidget& control, const QVariant& choice)
{
    if (auto* combo = qobject_cast<QComboBox*>(&control))
        combo->setCurrentIndex(choice.toInt());
    else if (auto* box = qobject_cast<QSpinBox*>(&control))
        box->setValue(choice.toInt());
    else if (auto* button = qobject_cast<QAbstractButton*>(&control))
        button->setChecked(choice.toBool());
    else if (auto* view = qobject_cast<QAbstractItemView*>(&control); view && view->model())
        view->setCurrentIndex(view->model()->index(choice.toInt(), 0));
}

QString ShownDate(const QWidget& control)
{
    const auto* frame = qobject_cast<const TTDateFrame*>(&control);
    return frame ? frame->EDate->text() : QString();
}
