/*
 * Binds main window actions to the contractor, cash register and receipt lists, the new-receipt
 * windows and the CSV exchange, and installs the contractor picker. Two small helpers pass the
 * receipt kind on to the right creator. The CSV and picker windows are kept in static slots and
 * shown as pop-ups of the window they are asked from.
 */
#include "RecordsActions.h"

#include "BaseForm.h"
#include "CashRegisterProgramWindows.h"
#include "CsvWnd.h"
#include "CustomerFrame.h"
#include "CustomersPickWnd.h"
#include "LG1260VR26.h"
#include "LgDBStorage.h"
#include "LgDataExchange.h"
#include "MainActionHandlers.h"
#include "NewReceiptWindows.h"
#include "ProgramServices.h"
#include "RecordsWindows.h"
#include "ShellServices.h"

#include <cstdint>
#include <memory>

namespace {

// An open receipts list hears of the new receipt from the commit of its save.
void NewInternalReceipt(TLG1260VR26& main, std::uint32_t kind)
{
    CreateInternalReceipt(ShellUi(), InternalReceiptWnd(), kind, &main);
}

void NewCostUpdateReceipt(TLG1260VR26& main, std::uint32_t kind)
{
    CreateCostUpdateReceipt(ShellUi(), CostUpdateReceiptWnd(), kind, &main, 0, 0);
}

void ShowCsvExchange(TLG1260VR26& main)
{
    static std::unique_ptr<TCsvWnd> csv;
    TCsvWnd& wnd = ProgramWindow(csv, ShellUi());
    // The CSV window outlives this call, so the caption callbacks refer to the storage object
    // itself and not to anything local. They are bound before SetUtility and RunModal, so they are
    // in place whenever the window needs a caption.
    const Dbstorage::TLgDBStorage& storage = Dbstorage::LgDBStorage();
    wnd.QueryCaption = [&storage](std::uint32_t id) { return storage.GetQueryAlias(id); };
    wnd.ColumnCaption = [&storage](std::uint32_t id) { return storage.GetColumnAlias(id); };
    wnd.SetUtility(&Lgdataexchange::LgCsvExchangeUtility());
    const TDynamicPopupScope popup(wnd, &main);
    ShellUi().RunModal(wnd);
}

// The contractor frames' "..." buttons: the picker window shown over the window of the frame
// that asked.
std::uint32_t PickCustomer(std::uint32_t column, QWidget* parent)
{
    TCustomersPickWnd& wnd = ProgramCustomersPickWnd();
    // The pop-up is tied to the asking window, which need not be the main one, and the scope lasts
    // until the picker has returned its answer.
    const TDynamicPopupScope popup(wnd, parent);
    // CustomerPicker gives back a callable bound to this window; it is called at once with the
    // column and the parent.
    return CustomerPicker(wnd, ShellUi())(column, parent);
}

} // namespace

TCustomersPickWnd& ProgramCustomersPickWnd()
{
    // The slot is shared by all contractor frames, so they reuse one picker window.
    static std::unique_ptr<TCustomersPickWnd> picker;
    return ProgramWindow(picker, ShellUi(), ProgramPrinting());
}

void RegisterRecordsActions()
{
    // PickCustomer is installed once for the frames, which therefore need no knowledge of the
    // picker window.
    InstallCustomerPicker(&PickCustomer);
    RegisterMainActionHandler(u"AExchange", &ShowCsvExchange);
    RegisterMainActionHandler(u"ACustomers", [](TLG1260VR26&) { ShowCustomersList(); });
    RegisterMainActionHandler(u"ACashRegisters", [](TLG1260VR26&) { ShowCashRegistersList(); });
    RegisterMainActionHandler(u"AInternalReceiptsList",
                              [](TLG1260VR26&) { ShowInternalReceiptsList(); });
    RegisterMainActionHandler(u"ACostUpdateReceiptsList",
                              [](TLG1260VR26&) { ShowCostUpdateReceiptsList(); });
    // Kinds: 1 purchase, 2 sales; 3 cost decrease and 4 increase (art. 24d), 5 decrease (art. 22p).
    RegisterMainActionHandler(u"ANewInternalPurchaseReceipt",
                              [](TLG1260VR26& main) { NewInternalReceipt(main, 1); });
    // The kind decides the helper as well: 1 and 2 go to NewInternalReceipt, 3 to 5 to
    // NewCostUpdateReceipt. An increase under art. 24d, for example, passes 4 to the latter.
    RegisterMainActionHandler(u"ANewInternalSalesReceipt",
                              [](TLG1260VR26& main) { NewInternalReceipt(main, 2); });
    RegisterMainActionHandler(u"ANewCostDecreaseReceipt24d",
                              [](TLG1260VR26& main) { NewCostUpdateReceipt(main, 3); });
    RegisterMainActionHandler(u"ANewCostIncreaseReceipt24d",
                              [](TLG1260VR26& main) { NewCostUpdateReceipt(main, 4); });
    RegisterMainActionHandler(u"ANewCostDecreaseReceipt22p",
                              [](TLG1260VR26& main) { NewCostUpdateReceipt(main, 5); });
}
