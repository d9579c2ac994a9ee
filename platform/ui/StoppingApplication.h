#pragma once

#include "ActionStop.h"

#include <QApplication>

// The programs' application: the last resort for an action stopped (TActionStop) that the
// program's own code did not end (the window bases' gate refuses a choice before Qt makes it, and
// the slots of what the gate cannot see end their stops themselves, StoppableSlot.h). A stop that
// gets here has passed through Qt's code, which is a fault of the program: it is counted, and the
// tests fail the test that brought one here.
class TStoppingApplication : public QApplication
{
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override;

    // How many stops came this far since the program started.
    static int StopsReached();
};
