/*
 * Takes the default role from a window's push buttons and makes Enter click a focused, enabled,
 * non-checkable button or do nothing.
 */
#include "DefaultButtons.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QPushButton>
#include <QWidget>

void DropDefaultButtons(QWidget& window)
{
    for (QPushButton* button : window.findChildren<QPushButton*>()) {
        // Auto-default goes too, or a QDialog could make a focused button its default again.
        button->setAutoDefault(false);
        button->setDefault(false);
    }
}

bool TakeEnterKey(QWidget& window, QKeyEvent& event)
{
    if (event.key() != Qt::Key_Return && event.key() != Qt::Key_Enter)
        return false;
    auto* button = qobject_cast<QAbstractButton*>(window.focusWidget());
    if (button && !button->isCheckable() && button->isEnabled())
        button->click();
    event.accept();
    return true;
}
