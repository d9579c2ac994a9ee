#pragma once

#include <QString>

class Exception;
class QObject;

// Tells the user text through the services of where's window (TBaseForm::UiOf), where null is
// no window in particular: the active one's, else the program's. An error found while the user
// reads of another (a timer's, a repaint's) is not told over it.
void TellError(const QObject* where, const QString& text);
// A handler's error (Exception) that ends the command where it was thrown: the user hears that
// the command was not done, and why.
void TellFailed(const QObject* where, const Exception& error);
