#pragma once

// Enables the main window's actions of the auxiliary records: the contractors and the two
// receipt lists; installs the contractor picker behind every contractor frame. lg's start calls
// it before it makes the main window.
void RegisterRecordsActions();

class TCustomersPickWnd;
// The contractor picker window behind the frames' "..." buttons, made on first use.
TCustomersPickWnd& ProgramCustomersPickWnd();
