#include "StoppingApplication.h"

#include "Exception.h"

#include <QPointer>
#include <QScopedValueRollback>
#include <QTimerEvent>

#include <utility>
#include <vector>

namespace {

int gStopsReached = 0;
QStringList gErrorsReached;
std::function<void(const QString&)> gLastResort;
bool gInLastResort = false;

// A timer whose run failed and was told: the same failure of its next runs is counted only, or a
// repeating timer would bury the user under one message a run. A run that goes well ends it, so
// the next failure is told again.
struct ToldTimer
{
    QPointer<QObject> Receiver;
    int TimerId;
    QString Message;
};
std::vector<ToldTimer> gToldTimers;

// Whether the failure of a run of a timer was told already: the same timer, the same sentence.
bool ToldBefore(QObject* receiver, const QEvent& event, const QString& message)
{
    if (event.type() != QEvent::Timer)
        return false;
    const int timerId = static_cast<const QTimerEvent&>(event).timerId();
    std::erase_if(gToldTimers, [](const ToldTimer& told) { return told.Receiver.isNull(); });
    for (const ToldTimer& told : gToldTimers)
        if (told.Receiver == receiver && told.TimerId == timerId && told.Message == message)
            return true;
    gToldTimers.push_back({receiver, timerId, message});
    return false;
}

void ErrorReached(QObject* receiver, const QEvent& event, const QString& message)
{
    gErrorsReached.push_back(message);
    if (!gLastResort || gInLastResort || ToldBefore(receiver, event, message))
        return;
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
        const bool taken = QApplication::notify(receiver, event);
        if (!gToldTimers.empty() && event->type() == QEvent::Timer) {
            const int timerId = static_cast<const QTimerEvent*>(event)->timerId();
            std::erase_if(gToldTimers, [&](const ToldTimer& told) {
                return told.Receiver == receiver && told.TimerId == timerId;
            });
        }
        return taken;
    } catch (const TActionStop&) {
        ++gStopsReached;
        return true;
    } catch (const Exception& e) {
        ErrorReached(receiver, *event, e.Message());
        return true;
    } catch (const std::exception&) {
        ErrorReached(receiver, *event, QString());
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
