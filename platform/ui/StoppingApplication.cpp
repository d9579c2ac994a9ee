#include "StoppingApplication.h"

namespace {

int gStopsReached = 0;

} // namespace

bool TStoppingApplication::notify(QObject* receiver, QEvent* event)
{
    // The program goes on rather than end: Qt's code the stop passed did not finish its work
    // (its widget modules are built without exceptions), yet an action going on past the field
    // it could not read would be worse.
    try {
        return QApplication::notify(receiver, event);
    } catch (const TActionStop&) {
        ++gStopsReached;
        return true;
    }
}

int TStoppingApplication::StopsReached()
{
    return gStopsReached;
}
