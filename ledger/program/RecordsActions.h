#pragma once

// Enables the main window's actions of the auxiliary records: the contractors and the two
// receipt lists. lg's start calls it before it makes the main window.
void RegisterRecordsActions();
