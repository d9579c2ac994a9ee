#pragma once

#include "ActionStop.h"

#include <QApplication>
#include <QStringList>

#include <functional>

// The programs' application: the last resort for an action stopped (TActionStop) that the
// program's own code did not end (the window bases' gate refuses a choice before Qt makes it, and
// the slots of what the gate cannot see end their stops themselves, StoppableSlot.h), and for an
// error of the program's (Exception, or any std::exception) that no handler of its own took. Either
// got here through Qt's code, which is a fault of the program: it is counted, and the tests fail
// the test that brought one here. The program goes on with every window as it is.
class TStoppingApplication : public QApplication
{
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override;

    // How many stops came this far since the program started.
    static int StopsReached();
    // The messages of the errors that came this far since the last call (empty for an error
    // without one), taken: the test harness fails the test they came in.
    static QStringList TakeErrorsReached();
    // What the program does with an error that came this far, given its message: keep what the
    // user has not saved and tell where. It runs for every failing command, one at a time: an
    // error while it runs is counted only, and so is a timer's run failing as its earlier run
    // did (the same timer, the same message).
    static void SetLastResort(std::function<void(const QString& message)> handler);
};
