#pragma once

#include "JpkCreationDriver.h"

class QWidget;

// The program's JPK commands and their windows, made on first use and kept for the program's
// life.

// The report and confirmation windows the command shows. Until the program installs its own,
// the report asks in a message box whether to go on and the XML is taken as confirmed.
void SetProgramJpkResultWindows(JpkResultWindows windows);
const JpkResultWindows& ProgramJpkResultWindows();

// The main window's JPK commands: one creation over mainWindow each.
void ExecuteProgramJpkV7(QWidget* mainWindow);
void ExecuteProgramJpkPkpir(QWidget* mainWindow);
void ExecuteProgramJpkVat(QWidget* mainWindow);
