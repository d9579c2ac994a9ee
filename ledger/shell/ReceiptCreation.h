#pragma once

namespace Lgdataspace {
class TCostUpdateReceipt;
class TCustomer;
class TInternalReceipt;
} // namespace Lgdataspace

// The parts of creating and cloning receipts that need no window, and the contractor copy of
// the book-entry windows.

// Month and year 0 change nothing (true); false when they give no valid date. Otherwise the
// issue date becomes the last day of that month and the update period that month.
bool SetCostUpdateReceiptPeriod(Lgdataspace::TCostUpdateReceipt& receipt, int month, int year);
// The source's values on the new receipt as a new document: no number, today's dates, not
// booked.
bool CloneInternalReceipt(Lgdataspace::TInternalReceipt& receipt,
                          const Lgdataspace::TInternalReceipt& source);
bool CloneCostUpdateReceipt(Lgdataspace::TCostUpdateReceipt& receipt,
                            const Lgdataspace::TCostUpdateReceipt& source);
// Stores a copy of the contractor in the contractors' dictionary; a stored contractor equal on
// the contractor's selected properties is updated instead of a second one added.
void SaveContractorCopy(const Lgdataspace::TCustomer& contractor);
