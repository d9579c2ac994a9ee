#pragma once

#include <QList>

class TBaseForm;

// The window bases the program shows now, wherever they are: top-level windows, windows opened
// over others (owned by them), windows in the main window's area. The one on top comes first:
// the active modal window, then each window before the one it was opened from.
QList<TBaseForm*> OpenWindowsTopFirst();

// The program's own closes (the main window's close, the command channel's, the desktop's
// logout) leave every open window base as its close box does, top first: each asks once when it
// holds typed changes, and "Tak" leaves it by its own cancel. False as soon as one stays: that
// window, its typed work and every window not yet left stay open.
bool LeaveOpenWindows();
