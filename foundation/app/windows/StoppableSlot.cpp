#include "StoppableSlot.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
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

constexpr const char* kKept = "keptShown";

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

} // namespace

void KeepShown(QObject& control)
{
    if (const std::optional<QVariant> shown = Shown(control))
        control.setProperty(kKept, *shown);
    // A handler of the option's group puts the group back.
    if (auto* button = qobject_cast<QAbstractButton*>(&control); button && button->group())
        KeepShown(*button->group());
}

void ShowKept(QObject& control)
{
    const QVariant kept = control.property(kKept);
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
