#include "StoppingApplication.h"

bool TStoppingApplication::notify(QObject* receiver, QEvent* event)
{
    // Qt's widget modules are built without exceptions: a stop that comes this far skips their
    // clean-up of the event (a few bytes each time), which is far less than an action going on
    // past the field it could not read. The window bases catch their own stops before Qt's code.
    try {
        return QApplication::notify(receiver, event);
    } catch (const TActionStop&) {
        return true;
    }
}
