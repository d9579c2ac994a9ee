// The main program lg.
#include "AppCommons.h"
#include "Exception.h"
#include "GuiLingo.h"
#include "InstanceGuard.h"
#include "LG1260VR26.h"
#include "LibraryUnits.h"
#include "LingoExports.h"
#include "MessageBoxes.h"
#include "ProgramUi.h"
#include "ShellServices.h"
#include "SingleInstance.h"
#include "StartUp.h"

#include <QApplication>

LG_PROGRAM_VERSION_RESOURCE(u"12.6.0.26300", u"Varsona Ledgerline 2026", u"12.6",
                            u"Copyright \u00A9 2026 Varsona")

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    TProgramUi ui(MyApp().Title());
    SetShellUi(&ui);
    try {
        if (!InitializeApplication(true))
            return 0;
        // Windows other than the main one are made when first asked for.
        TLG1260VR26 mainWindow;
        LG_ENTRY(Guilingo(), GTL_UpdateAll)();
        CloseSplashWnd();
        mainWindow.show();
        // A read-only copy holds no lock and answers no one.
        if (InstanceGuard().Instance().IsLocked()) {
            QObject::connect(&InstanceGuard().Instance(), &TSingleInstance::CommandReceived,
                             &mainWindow, &TLG1260VR26::HandleCommand);
            InstanceGuard().Listen();
        }
        application.exec();
    } catch (const Exception& e) {
        ErrorMsg(ui, e.Message());
    } catch (const std::exception&) {
        ErrorMsg(ui, QString());
    }
    CloseSplashWnd(); // still open when the start failed after it
    return 0;
}
