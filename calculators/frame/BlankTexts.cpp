/*
 * Collects the names of windows without a title and of labels and buttons that would appear empty.
 */
#include "BlankTexts.h"

#include <QAbstractButton>
#include <QLabel>

using namespace Qt::StringLiterals;

namespace {

bool ShowsNothing(const QWidget& control)
{
    if (const auto* label = qobject_cast<const QLabel*>(&control))
        return label->text().isEmpty() && label->pixmap().isNull() && !label->movie();
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control))
        return button->text().isEmpty() && button->icon().isNull();
    // Other kinds of control, such as an edit field, are not judged and so are never reported.
    return false;
}

} // namespace

QStringList BlankTexts(const QList<QWidget*>& windows)
{
    QStringList blank;
    for (const QWidget* window : windows) {
        if (window->windowTitle().isEmpty())
            blank << window->objectName();
        // isVisibleTo tells whether the control would show if the window were shown, so windows
        // that are not open can be checked too.
        for (const QWidget* control : window->findChildren<QWidget*>())
            if (control->isVisibleTo(window) && ShowsNothing(*control))
                blank << window->objectName() + u'/' + control->objectName();
    }
    return blank;
}
