#pragma once

// Enables the main window's actions whose windows live outside the shell's core. lg's start
// calls it before it makes the main window.
void RegisterProgramActions();

class BookWindows;
class EwBookItemWindows;
class EwBookWindows;
class KsefImportWindows;
class UiServices;
// The program's book windows, lump-sum record windows, lump-sum entry and template windows and
// e-invoice import windows, made together on first use.
BookWindows& ProgramBookWindows(UiServices& ui);
EwBookWindows& ProgramEwBookWindows(UiServices& ui);
EwBookItemWindows& ProgramEwBookItemWindows(UiServices& ui);
KsefImportWindows& ProgramKsefImportWindows(UiServices& ui);
