#pragma once

#include "JpkV7Gui.h"

class QWidget;

// The program's JPK_V7 command and its windows, made on first use and kept for the program's
// life.

// The report and confirmation windows the command shows. Until the program installs its own,
// the report asks in a message box whether to go on and the XML is taken as confirmed.
void SetProgramJpkResultWindows(JpkResultWindows windows);
const JpkResultWindows& ProgramJpkResultWindows();

// The main window's JPK_V7 command: one creation over mainWindow.
void ExecuteProgramJpkV7(QWidget* mainWindow);
