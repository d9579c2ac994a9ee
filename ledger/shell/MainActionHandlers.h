#pragma once

#include <QStringView>

class TLG1260VR26;

// What an action of the main window does. An action without a handler is shown disabled: its
// feature window does not exist yet. The window that builds a feature enables its actions by
// adding their rows to the table in MainActionHandlers.cpp.
using TMainActionHandler = void (*)(TLG1260VR26& window);

// Null when the action has no handler.
TMainActionHandler FindMainActionHandler(QStringView action);
