#include "BrowserMenuFilter.h"

#include <QEvent>
#include <QTextBrowser>

bool BrowserMenuFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::ContextMenu)
        return false;
    // The browser's view receives the event; the browser itself is its parent.
    for (QObject* o = watched; o; o = o->parent())
        if (qobject_cast<QTextBrowser*>(o))
            return true;
    return false;
}
