#pragma once

#include <QObject>

// Keeps every embedded browser of the program from showing its own context menu: a right click
// or a menu request inside a browser's view is swallowed; everywhere else it is left alone.
class BrowserMenuFilter : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override;
};
