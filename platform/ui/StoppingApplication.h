#pragma once

#include "ActionStop.h"

#include <QApplication>

// The programs' application: an action stopped (TActionStop) in whatever started it (a timer, a
// key, a choice, a command triggered by the program) ends there and the program goes on.
class TStoppingApplication : public QApplication
{
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override;
};
