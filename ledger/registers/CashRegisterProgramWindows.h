#pragma once

class TXDIListWindow;

// The registers list the open-window registry opens on demand; null while none is open.
extern TXDIListWindow* CashRegistersListWnd;

// Opens the list of cash-basis registers through the registry, with the program's register,
// item, print-options and new-register windows (made on first use).
void ShowCashRegistersList();
