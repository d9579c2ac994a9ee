#include "ProgramActions.h"

#include "AppSettingsWnd.h"
#include "CompanyFiles.h"
#include "LG1260VR26.h"
#include "MainActionHandlers.h"
#include "UiServices.h"

namespace {

void OpenSettings(TLG1260VR26& window)
{
    TAppSettingsWnd settingsWnd(window.Ui(), &window);
    if (window.Ui().RunModal(settingsWnd) == QDialog::Accepted) {
        WaitCursor wait(window.Ui());
        SaveSettings(false);
    }
    window.UpdateTitle();
}

} // namespace

void RegisterProgramActions()
{
    RegisterMainActionHandler(u"ASettings", &OpenSettings);
}
