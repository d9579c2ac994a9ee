/*
 * Binds three main window actions to the fixed assets, equipment and payroll record windows, all
 * opened through OpenRecord.
 */
#include "PayrollActions.h"

#include "AssetWindows.h"
#include "CompanyRecordWnd.h"
#include "EquipmentRecordForm.h"
#include "FixedAssetsRecordForm.h"
#include "LG1260VR26.h"
#include "LedgerRequests.h"
#include "MainActionHandlers.h"
#include "PayrollForm.h"
#include "PayrollWindows.h"
#include "UiServices.h"

namespace {

// The record window loads its own object and runs modally as a pop-up of the main window.
void OpenRecord(TLG1260VR26& window, TCompanyRecordWnd& record)
{
    // The popup scope must enclose RunModal, so it is a named local that lasts until the window
    // closes.
    const TDynamicPopupScope popup(record, &window);
    record.UpdateControls(TObjectBaseWnd::kOwnObject);
    window.Ui().RunModal(record);
}

} // namespace

void RegisterPayrollActions()
{
    RegisterMainActionHandler(u"ADepreciationRecord",
                              [](TLG1260VR26& w) { OpenRecord(w, FixedAssetsRecordWnd()); });
    RegisterMainActionHandler(u"AEquipmentRecord", [](TLG1260VR26& w) {
        // The equipment items are synchronised first, because OpenRecord then loads the record
        // into the controls.
        SyncEquipmentRecordItems();
        OpenRecord(w, EquipmentRecordWnd());
    });
    RegisterMainActionHandler(u"APayroll", [](TLG1260VR26& w) { OpenRecord(w, PayrollWnd()); });
}
