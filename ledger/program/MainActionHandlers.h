#pragma once

#include <QString>
#include <QStringView>

class TLG1260VR26;

// What an action of the main window does. An action without a handler is shown disabled: its
// feature window does not exist yet. The shell's own actions are a table in
// MainActionHandlers.cpp; a feature library enables its actions with one
// RegisterMainActionHandler call each, from its registration function that lg's start calls
// before the main window is made.
using TMainActionHandler = void (*)(TLG1260VR26& window);

// A later registration of the same action replaces the earlier one.
void RegisterMainActionHandler(QStringView action, TMainActionHandler handler);
// Null when the action has no handler.
TMainActionHandler FindMainActionHandler(QStringView action);
// Whether the action can work with the program in programFolder: it has a handler, and what it
// starts is there (a calculator's program file, the help file). The main window shows the others
// disabled rather than let them fail on a missing file.
bool MainActionAvailable(QStringView action, const QString& programFolder);
