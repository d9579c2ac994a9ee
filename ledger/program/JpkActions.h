#pragma once

// Enables the main window's JPK_V7 command. lg's start calls it before it makes the main window.
void RegisterJpkActions();
