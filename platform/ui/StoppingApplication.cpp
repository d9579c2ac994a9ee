#include "StoppingApplication.h"

#include "Exception.h"

#include <QScopedValueRollback>

#include <utility>

namespace {

int gStopsReached = 0;
QStringList gErrorsReached;
std::function<void(const QString&)> gLastResort;
bool gInLastResort = false;

void ErrorReached(const QString& message)
{
    gErrorsReached.push_back(message);
    // The same error again (a timer's each time it runs) was told and its work kept already.
    static QStringList handled;
    if (!gLastResort || gInLastResort || handled.contains(message))
        return;
    handled.push_back(message);
    const QScopedValueRollback running(gInLastResort, true);
    try {
        gLastResort(message);
    } catch (...) {
        // Nothing is left to tell it: the program goes on rather than end with the windows'
        // work.
    }
}

} // namespace

bool TStoppingApplication::notify(QObject* receiver, QEvent* event)
{
    // The program goes on rather than end: Qt's code the stop or the error passed did not finish
    // its work (its widget modules are built without exceptions), yet an action going on past the
    // field it could not read would be worse, and an end would lose what every window holds.
    try {
        return QApplication::notify(receiver, event);
    } catch (const TActionStop&) {
        ++gStopsReached;
        return true;
    } catch (const Exception& e) {
        ErrorReached(e.Message());
        return true;
    } catch (const std::exception&) {
        ErrorReached(QString());
        return true;
    }
}

int TStoppingApplication::StopsReached()
{
    return gStopsReached;
}

QStringList TStoppingApplication::TakeErrorsReached()
{
    return std::exchange(gErrorsReached, {});
}

void TStoppingApplication::SetLastResort(std::function<void(const QString& message)> handler)
{
    gLastResort = std::move(handler);
}
