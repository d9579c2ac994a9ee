#pragma once

#include <cstdint>

class QWidget;
class TCostUpdateReceiptWnd;
class TInternalReceiptWnd;
class TReceiptWnd;
class UiServices;

namespace Lgdataspace {
class TBasicDocument;
}

// A new receipt in its edit window, stored when the user accepts it. Each gives the stored
// receipt's id, or 0 when the window was cancelled. The window is a popup of owner (may be
// null) while it runs and keeps no pointer to the receipt afterwards.

// receipt is the caller's, not yet stored.
std::uint32_t EditNewReceipt(UiServices& ui, Lgdataspace::TBasicDocument& receipt,
                             TReceiptWnd& window, QWidget* owner);
// A receipt of type with today's dates.
std::uint32_t CreateInternalReceipt(UiServices& ui, TInternalReceiptWnd& window, std::uint32_t type,
                                    QWidget* owner);
// Month and year 0 keep today's period and leave it open to change; otherwise the receipt
// falls on that month's last day and the window holds the period fixed. 0 without a window
// when month and year give no valid date.
std::uint32_t CreateCostUpdateReceipt(UiServices& ui, TCostUpdateReceiptWnd& window,
                                      std::uint32_t type, QWidget* owner, int month, int year);
