/*
 * Creates the windows for fixed assets and equipment on first use and keeps them for the rest of
 * the program. Each function passes ProgramWindow the slot to fill together with the services and
 * other windows the new one works with. The windows for single entries come from their own
 * functions, so the record windows share them with other callers.
 */
#include "AssetWindows.h"

#include "EquipmentRecordForm.h"
#include "EquipmentRecordItemForm.h"
#include "FirstDepreciationYearForm.h"
#include "FixedAssetForm.h"
#include "FixedAssetPrintSettingsForm.h"
#include "FixedAssetsRecordForm.h"
#include "FixedAssetsRecordPrintSettingsForm.h"
#include "NextDepreciationYearForm.h"
#include "ProgramServices.h"
#include "RecalculateDepreciationForm.h"
#include "SaveBookWnds.h"
#include "ShellServices.h"

#include <QPushButton>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The order of the members matters. They are destroyed from last to first, so a window goes before
// those it was given: FixedAssetsRecord before FixedAsset, and that before its four dialogs. A new
// window belongs below the ones it uses.
struct Windows
{
    std::unique_ptr<TFirstDepreciationYearWnd> FirstDepreciationYear;
    std::unique_ptr<TNextDepreciationYearWnd> NextDepreciationYear;
    std::unique_ptr<TRecalculateDepreciationWnd> RecalculateDepreciation;
    std::unique_ptr<TFixedAssetPrintSettingsWnd> FixedAssetPrintSettings;
    std::unique_ptr<TFixedAssetWnd> FixedAsset;
    std::unique_ptr<TFixedAssetsRecordPrintSettingsWnd> FixedAssetsRecordPrintSettings;
    std::unique_ptr<TFixedAssetsRecordWnd> FixedAssetsRecord;
    std::unique_ptr<TEquipmentRecordItemWnd> EquipmentRecordItem;
    std::unique_ptr<TSaveHtmlBookWnd> SaveHtml;
    std::unique_ptr<TSaveXlsBookWnd> SaveXls;
    std::unique_ptr<TSaveCsvBookWnd> SaveCsv;
    std::unique_ptr<TEquipmentRecordWnd> EquipmentRecord;
};

Windows& Made()
{
    static Windows windows;
    return windows;
}

} // namespace

TFixedAssetWnd& FixedAssetWnd()
{
    Windows& made = Made();
    // The guard keeps the dialogs and the calculator button from being set up again on later
    // calls.
    if (!made.FixedAsset) {
        const FixedAssetDialogs dialogs{ProgramWindow(made.FirstDepreciationYear),
                                        ProgramWindow(made.NextDepreciationYear),
                                        ProgramWindow(made.RecalculateDepreciation),
                                        ProgramWindow(made.FixedAssetPrintSettings)};
        TFixedAssetWnd& wnd = ProgramWindow(made.FixedAsset, ShellUi(), ProgramPrinting(),
                                            ProgramCalendar(), dialogs);
        wnd.RunCalculator = [] { RunProgramCalc(cvtDepreciation); };
        // Looked up only while the window is being made, so a calculator installed afterwards does
        // not enable the button until the program is started again.
        wnd.BCalculator->setEnabled(ProgramCalcInstalled(cvtDepreciation));
    }
    return *made.FixedAsset;
}

TFixedAssetsRecordWnd& FixedAssetsRecordWnd()
{
    Windows& made = Made();
    return ProgramWindow(made.FixedAssetsRecord, ShellUi(), ProgramPrinting(),
                         ProgramSignaturePrompts(), FixedAssetWnd(),
                         ProgramWindow(made.FixedAssetsRecordPrintSettings));
}

TEquipmentRecordItemWnd& EquipmentRecordItemWnd()
{
    return ProgramWindow(Made().EquipmentRecordItem, ShellUi(), ProgramCalendar());
}

TEquipmentRecordWnd& EquipmentRecordWnd()
{
    Windows& made = Made();
    if (!made.EquipmentRecord) {
        // The three export windows have to exist before the record window, which receives them in
        // this struct.
        const TEquipmentRecordWnd::ExportWindows exports{ProgramWindow(made.SaveHtml, ShellUi()),
                                                         ProgramWindow(made.SaveXls, ShellUi()),
                                                         ProgramWindow(made.SaveCsv, ShellUi())};
        ProgramWindow(made.EquipmentRecord, ShellUi(), ProgramPrinting(), ProgramSignaturePrompts(),
                      EquipmentRecordItemWnd(), exports);
    }
    return *made.EquipmentRecord;
}
