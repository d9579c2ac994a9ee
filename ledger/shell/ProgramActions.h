#pragma once

// Enables the main window's actions whose windows live outside the shell's core. lg's start
// calls it before it makes the main window.
void RegisterProgramActions();
