#pragma once

#include "CashRegisterBooking.h"

class TCashRegisterImportWnd;
class TCashRegisterMatchedPaymentsWnd;
class UiServices;

// "Rozliczenia z ewidencji kasowej PIT...": the user chooses registers and options, confirms the
// payments found, and the accepted entries reach the book month; their payments become booked
// and the registers and the database are saved. True when entries were added.
bool ImportCashRegisterPayments(UiServices& ui, TCashRegisterImportWnd& importWnd,
                                TCashRegisterMatchedPaymentsWnd& matchedWnd,
                                CashRegisterBooking& booking);
