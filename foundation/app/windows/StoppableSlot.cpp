/*
 * Lets a handler refuse a change and have its control show again what it showed before. A table
 * holds, for each kept control, the value to go back to, the value seen as the last handler ended
 * and whether that one refused. A begin step compares the shown value with the seen one and says
 * whether the handler is to run; an end step restores after a refusal, then records what is shown.
 * Options of one group and the group itself go through these steps together. A control never kept
 * is always handled and has nothing to go back to.
 */
#include "StoppableSlot.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QHash>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMetaProperty>
#include <QPoint>
#include <QSignalBlocker>
#include <QVariant>

#include <optional>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// What a kept control is to show again, what it showed as its last handler ended, and whether
// that handler refused the change under way.
struct KeptState
{
    // Moves only when a new change comes, so several handlers of one change share the same value
    // to go back to.
    QVariant Kept;
    QVariant Seen;
    bool Refused = false;
};

QHash<const QObject*, KeptState>& KeptStates()
{
    static QHash<const QObject*, KeptState> states;
    return states;
}

// Handlers running: the focus a message of theirs moves keeps nothing.
int gHandling = 0;

// The buttons of which one is on: an option's group, or the options sharing its parent.
QList<QAbstractButton*> OneOfGroup(QAbstractButton& button)
{
    // A group decides alone: when it is not exclusive the list is empty, which callers read as a
    // button that stands for itself.
    if (QButtonGroup* group = button.group())
        return group->exclusive() ? group->buttons() : QList<QAbstractButton*>{};
    if (!button.autoExclusive() || !button.parentWidget())
        return {};
    QList<QAbstractButton*> options;
    for (QAbstractButton* other :
         button.parentWidget()->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly))
        if (other->autoExclusive())
            options.push_back(other);
    return options;
}

// The signals stay blocked for as long as the caller holds the returned vector.
std::vector<QSignalBlocker> Blocked(const QList<QAbstractButton*>& buttons)
{
    std::vector<QSignalBlocker> blockers;
    blockers.reserve(std::size_t(buttons.size()));
    for (QAbstractButton* button : buttons)
        blockers.emplace_back(button);
    return blockers;
}

// The answer is a position in the list, not a group's id: with the second of three options on it
// is 1, with none on it is -1.
int CheckedOf(const QList<QAbstractButton*>& options)
{
    for (int i = 0; i < options.size(); ++i)
        if (options[i]->isChecked())
            return i;
    return -1;
}

QVariant UserValue(const QObject& control)
{
    const QMetaProperty user = control.metaObject()->userProperty();
    return user.isValid() ? user.read(&control) : QVariant();
}

// The value's type depends on the kind of control, and ShowKept must read it back by the same
// order of casts. No value means that the control cannot be kept.
std::optional<QVariant> Shown(QObject& control)
{
    // Tested first, because a line edit has a user property (its text) and would otherwise be kept
    // by the last branch.
    if (qobject_cast<QLineEdit*>(&control))
        return std::nullopt;
    if (auto* combo = qobject_cast<QComboBox*>(&control))
        return combo->currentIndex();
    if (auto* group = qobject_cast<QButtonGroup*>(&control))
        return group->checkedId();
    if (auto* button = qobject_cast<QAbstractButton*>(&control)) {
        const QList<QAbstractButton*> options = OneOfGroup(*button);
        return options.isEmpty() ? QVariant(button->isChecked()) : QVariant(CheckedOf(options));
    }
    if (auto* action = qobject_cast<QAction*>(&control))
        return action->isCheckable() ? std::optional<QVariant>(action->isChecked()) : std::nullopt;
    if (auto* view = qobject_cast<QAbstractItemView*>(&control)) {
        const QModelIndex current = view->currentIndex();
        // Column goes in x and row in y: row 4, column 1 is kept as (1, 4).
        return QPoint(current.column(), current.row());
    }
    if (QVariant value = UserValue(control); value.isValid())
        return value;
    return std::nullopt;
}

// Use the reference at once: a later insert into the hash may move the states.
KeptState& StateOf(QObject& control)
{
    auto found = KeptStates().find(&control);
    if (found == KeptStates().end()) {
        found = KeptStates().insert(&control, {});
        // Without this a new object at the same address would take over the dead one's state. The
        // pointer serves as a key only.
        QObject::connect(&control, &QObject::destroyed,
                         [key = &control] { KeptStates().remove(key); });
    }
    return *found;
}

// control and the kept controls that show what it shows: the other options of its group and the
// group, or a group's options. A change of one is a change of each, whichever handler sees it.
std::vector<QObject*> Sharing(QObject& control)
{
    // The control itself comes first, kept or not, so a size above 1 means that a partner is kept.
    std::vector<QObject*> sharing{&control};
    const auto add = [&](QObject* other) {
        if (other && other != &control && KeptStates().contains(other))
            sharing.push_back(other);
    };
    if (auto* group = qobject_cast<QButtonGroup*>(&control)) {
        for (QAbstractButton* option : group->buttons())
            add(option);
    } else if (auto* button = qobject_cast<QAbstractButton*>(&control)) {
        for (QAbstractButton* option : OneOfGroup(*button))
            add(option);
        add(button->group());
    }
    return sharing;
}

} // namespace

// Takes what is shown now as accepted: both values become the same and an earlier refusal is
// forgotten. The call for the group goes one level deep, as a group is no button.
void KeepShown(QObject& control)
{
    for (QObject* kept : Sharing(control))
        if (const std::optional<QVariant> shown = Shown(*kept))
            StateOf(*kept) = {*shown, *shown, false};
    // A handler of the option's group puts the group back.
    if (auto* button = qobject_cast<QAbstractButton*>(&control); button && button->group())
        KeepShown(*button->group());
}

void KeepShownIfKept(QObject& control)
{
    if (gHandling == 0 && (KeptStates().contains(&control) || Sharing(control).size() > 1))
        KeepShown(control);
}

namespace StoppableDetail {

// A count rather than a flag, so a handler that ends inside another does not let the focus keep
// values while the outer one still runs.
Handling::Handling()
{
    ++gHandling;
}

Handling::~Handling()
{
    --gHandling;
}

// Returns false only for a change already refused by an earlier handler. Take a combo kept at 0
// where the user picks 2: 2 differs from Seen 0, so Kept is 0 and the first handler runs. If it
// refuses, the combo shows 0 again and Seen is 0, so the next handler finds them equal and is
// skipped. If it accepts, Seen is 2 and the next handler runs, still with 0 to go back to.
bool BeginHandling(QObject& control)
{
    bool handles = true;
    for (QObject* kept : Sharing(control)) {
        const std::optional<QVariant> shown = Shown(*kept);
        const auto found = KeptStates().find(kept);
        if (!shown || found == KeptStates().end())
            continue;
        if (*shown == found->Seen) {
            // The change the handlers before this one were told of: refused, it went no further.
            if (kept == &control)
                handles = !found->Refused;
            continue;
        }
        // Another change: what the last one left is what this one would put back.
        found->Kept = found->Seen;
        found->Refused = false;
    }
    return handles;
}

void EndHandling(QObject& control, bool stopped)
{
    // Restored before the loop reads the controls, so Seen holds the value put back and not the
    // refused one.
    if (stopped)
        ShowKept(control);
    for (QObject* kept : Sharing(control)) {
        const auto found = KeptStates().find(kept);
        if (found == KeptStates().end())
            continue;
        if (const std::optional<QVariant> shown = Shown(*kept))
            found->Seen = *shown;
        // Partners take the mark too: after an option's handler refused, a handler of its kept
        // group is skipped for the same change.
        found->Refused = stopped;
    }
}

} // namespace StoppableDetail

void ShowKept(QObject& control)
{
    const auto found = KeptStates().constFind(&control);
    if (found == KeptStates().cend())
        return;
    const QVariant kept = found->Kept;
    if (!kept.isValid())
        return;
    // Putting the value back must not look like a new change to the control's own handlers.
    const QSignalBlocker blocker(control);
    if (auto* combo = qobject_cast<QComboBox*>(&control)) {
        combo->setCurrentIndex(kept.toInt());
    } else if (auto* group = qobject_cast<QButtonGroup*>(&control)) {
        if (QAbstractButton* button = group->button(kept.toInt())) {
            // The option that goes off tells no one either.
            const std::vector<QSignalBlocker> blockers = Blocked(group->buttons());
            button->setChecked(true);
        }
    } else if (auto* button = qobject_cast<QAbstractButton*>(&control)) {
        const QList<QAbstractButton*> options = OneOfGroup(*button);
        if (options.isEmpty()) {
            button->setChecked(kept.toBool());
        } else if (const int index = kept.toInt(); index >= 0 && index < options.size()) {
            const std::vector<QSignalBlocker> blockers = Blocked(options);
            // Options that are exclusive through their parent have no group; QSignalBlocker
            // accepts the null.
            const QSignalBlocker groupBlocker(button->group());
            options[index]->setChecked(true);
        }
    } else if (auto* action = qobject_cast<QAction*>(&control)) {
        action->setChecked(kept.toBool());
    } else if (auto* view = qobject_cast<QAbstractItemView*>(&control)) {
        const QPoint at = kept.toPoint();
        if (QItemSelectionModel* selection = view->selectionModel(); selection && view->model()) {
            const QSignalBlocker selectionBlocker(selection);
            selection->setCurrentIndex(view->model()->index(at.y(), at.x()),
                                       QItemSelectionModel::ClearAndSelect |
                                           QItemSelectionModel::Rows);
        }
        // The blocked selection model told the view nothing, so the view is asked to repaint.
        view->viewport()->update();
    } else if (const QMetaProperty user = control.metaObject()->userProperty(); user.isValid()) {
        // Covers the other kinds through the property Shown read, such as a spin box's value.
        user.write(&control, kept);
    }
}
