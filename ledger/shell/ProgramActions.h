#pragma once

// Enables the main window's actions whose windows live outside the shell's core. lg's start
// calls it before it makes the main window.
void RegisterProgramActions();

class BookWindows;
class UiServices;
// The program's book windows, made on first use.
BookWindows& ProgramBookWindows(UiServices& ui);
class EwBookItemWindows;
// The program's lump-sum entry editor and template windows, made with the book windows.
EwBookItemWindows& ProgramEwBookItemWindows(UiServices& ui);
