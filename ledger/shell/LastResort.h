#pragma once

#include <QString>

// What the user reads of an error of the program's own that no handler took and that reached the
// application's last resort (error: its text, empty when it has none). The program goes on, every
// open window with what was typed in it; first the data set with every change not yet saved is
// kept in a file of its own, as when another copy took the data (KeepUnsavedWorkSomewhere), and
// the message says where, or why it could not be kept.
QString KeepWorkPastError(const QString& error);
