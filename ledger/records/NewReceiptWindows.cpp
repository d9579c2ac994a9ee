/*
 * Runs a new receipt through its edit window and gives back its id once accepted. The two Create
 * functions build the receipt as a local and pass it to EditNewReceipt, which lends it to the
 * window for one modal run. Two scope guards undo what they set on the window, so a plain return
 * and an exception alike leave it without the receipt and with its period unlocked.
 */
#include "NewReceiptWindows.h"

#include "BasicDocument.h"
#include "CostUpdateReceipt.h"
#include "ReceiptCreation.h"
#include "ReceiptWnd.h"
#include "UiServices.h"

namespace {

// The receipt lives only as long as the call; a window kept for the program's life must not
// point at it afterwards.
class EditSession
{
public:
    EditSession(TReceiptWnd& window, Lgdataspace::TBasicDocument& receipt, QWidget* owner)
        : FWindow(window), FPopup(window, owner)
    {
        FWindow.ExternalObject = &receipt;
        FWindow.ObjectId = 0;
    }
    // This body runs before FPopup is destroyed, so the window lets go of the receipt while it is
    // still a popup of its owner.
    ~EditSession()
    {
        FWindow.ExternalObject = nullptr;
        FWindow.Object = nullptr;
    }
    EditSession(const EditSession&) = delete;
    EditSession& operator=(const EditSession&) = delete;

private:
    TReceiptWnd& FWindow;
    TDynamicPopupScope FPopup;
};

// Holds the window's update period fixed while it runs, released on every way out.
class MonthLock
{
public:
    MonthLock(TReceiptWnd& window, bool locked) : FWindow(window) { FWindow.FMonthLocked = locked; }
    ~MonthLock() { FWindow.FMonthLocked = false; }
    MonthLock(const MonthLock&) = delete;
    MonthLock& operator=(const MonthLock&) = delete;

private:
    TReceiptWnd& FWindow;
};

} // namespace

std::uint32_t EditNewReceipt(UiServices& ui, Lgdataspace::TBasicDocument& receipt,
                             TReceiptWnd& window, QWidget* owner)
{
    const EditSession session(window, receipt, owner);
    window.UpdateControls(TObjectBaseWnd::kStoredOnOK);
    // The id is read only after the run, since the receipt is not yet stored when it comes in.
    return ui.RunModal(window) == kIdOk ? receipt.Id() : 0;
}

std::uint32_t CreateInternalReceipt(UiServices& ui, TInternalReceiptWnd& window, std::uint32_t type,
                                    QWidget* owner)
{
    // A local is enough: the session inside EditNewReceipt ends, and clears the window's pointers,
    // before this receipt is destroyed.
    Lgdataspace::TInternalReceipt receipt;
    receipt.DocumentData->DocumentType.SetValue(type);
    return EditNewReceipt(ui, receipt, window, owner);
}

std::uint32_t CreateCostUpdateReceipt(UiServices& ui, TCostUpdateReceiptWnd& window,
                                      std::uint32_t type, QWidget* owner, int month, int year)
{
    Lgdataspace::TCostUpdateReceipt receipt;
    receipt.DocumentData->DocumentType.SetValue(type);
    if (!SetCostUpdateReceiptPeriod(receipt, month, year))
        return 0;
    // Has to be a named object, so that the lock lasts until EditNewReceipt has returned. If
    // either month or year is 0 the period stays open.
    const MonthLock lock(window, month != 0 && year != 0);
    return EditNewReceipt(ui, receipt, window, owner);
}
