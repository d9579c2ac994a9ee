/*
 * Ties three action names of the main window to the functions opening the matching record lists;
 * the handlers ignore the argument they are passed.
 */
#include "RecordsActions.h"

#include "MainActionHandlers.h"
#include "RecordsWindows.h"

void RegisterRecordsActions()
{
    RegisterMainActionHandler(u"ACustomers", [](TLG1260VR26&) { ShowCustomersList(); });
    RegisterMainActionHandler(u"AInternalReceiptsList",
                              [](TLG1260VR26&) { ShowInternalReceiptsList(); });
    RegisterMainActionHandler(u"ACostUpdateReceiptsList",
                              [](TLG1260VR26&) { ShowCostUpdateReceiptsList(); });
}
