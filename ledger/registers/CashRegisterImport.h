#pragma once

#include "CashRegisterBooking.h"

class TCashRegisterImportWnd;
class TCashRegisterMatchedPaymentsWnd;
class UiServices;

// "Rozliczenia z ewidencji kasowej PIT...": the user chooses registers and options, confirms the
// payments found and picks the entries to keep; the kept entries reach the book month, their
// payments become booked, and one write of the data file saves both. Nothing found, a refused
// confirmation or a cancelled pick bring the import window back; its cancel ends the run. True
// when entries were added. A failed request leaves the store as before the run and is raised.
bool ImportCashRegisterPayments(UiServices& ui, TCashRegisterImportWnd& importWnd,
                                TCashRegisterMatchedPaymentsWnd& matchedWnd,
                                CashRegisterBooking& booking);
