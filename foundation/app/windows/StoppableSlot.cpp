#include "StoppableSlot.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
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
    QVariant Kept;
    QVariant Seen;
    bool Refused = false;
};

QHash<const QObject*, KeptState>& KeptStates()
{
    static QHash<const QObject*, KeptState> states;
    return states;
}

int gHandling = 0;

// The buttons of which one is on: an option's group, or the options sharing its parent.
QList<QAbstractButton*> OneOfGroup(QAbstractButton& button)
{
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

std::vector<QSignalBlocker> Blocked(const QList<QAbstractButton*>& buttons)
{
    std::vector<QSignalBlocker> blockers;
    blockers.reserve(std::size_t(buttons.size()));
    for (QAbstractButton* button : buttons)
        blockers.emplace_back(button);
    return blockers;
}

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

std::optional<QVariant> Shown(QObject& control)
{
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
        return QPoint(current.column(), current.row());
    }
    if (QVariant value = UserValue(control); value.isValid())
        return value;
    return std::nullopt;
}

void KeepAllShown()
{
    for (auto it = KeptStates().begin(); it != KeptStates().end(); ++it) {
        const std::optional<QVariant> shown = Shown(*const_cast<QObject*>(it.key()));
        it->Refused = false;
        if (shown) {
            it->Kept = *shown;
            it->Seen = *shown;
        }
    }
}

// Keeps every kept control anew as an event that may change one begins, unless a handler runs
// (a message it shows runs events of its own).
class TKeepingFilter : public QObject
{
public:
    static void Install()
    {
        static QPointer<TKeepingFilter> filter;
        if (filter || !qApp)
            return;
        filter = new TKeepingFilter(qApp);
        qApp->installEventFilter(filter);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::Wheel:
        case QEvent::Shortcut:
        case QEvent::Timer:
        case QEvent::MetaCall:
        case QEvent::SockAct:
            if (gHandling == 0)
                KeepAllShown();
            break;
        default:
            break;
        }
        return false;
    }

private:
    using QObject::QObject;
};

KeptState& StateOf(QObject& control)
{
    auto found = KeptStates().find(&control);
    if (found == KeptStates().end()) {
        found = KeptStates().insert(&control, {});
        QObject::connect(&control, &QObject::destroyed,
                         [key = &control] { KeptStates().remove(key); });
        TKeepingFilter::Install();
    }
    return *found;
}

} // namespace

void KeepShown(QObject& control)
{
    if (const std::optional<QVariant> shown = Shown(control)) {
        KeptState& state = StateOf(control);
        state = {*shown, *shown, false};
    }
    // A handler of the option's group puts the group back.
    if (auto* button = qobject_cast<QAbstractButton*>(&control); button && button->group())
        KeepShown(*button->group());
}

namespace StoppableDetail {

Handling::Handling()
{
    ++gHandling;
}

Handling::~Handling()
{
    --gHandling;
}

bool BeginHandling(QObject& control)
{
    const std::optional<QVariant> shown = Shown(control);
    const auto found = KeptStates().find(&control);
    if (!shown || found == KeptStates().end())
        return true;
    if (*shown == found->Seen)
        // The change the handlers before this one were told of: refused, it went no further.
        return !found->Refused;
    // Another change: what the last one left is what this one would put back.
    found->Kept = found->Seen;
    found->Refused = false;
    return true;
}

void EndHandling(QObject& control, bool stopped)
{
    if (stopped)
        ShowKept(control);
    const auto found = KeptStates().find(&control);
    if (found == KeptStates().end())
        return;
    if (const std::optional<QVariant> shown = Shown(control))
        found->Seen = *shown;
    found->Refused = stopped;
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
        view->viewport()->update();
    } else if (const QMetaProperty user = control.metaObject()->userProperty(); user.isValid()) {
        user.write(&control, kept);
    }
}
