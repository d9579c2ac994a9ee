// The main program lg.
#include "AppCommons.h"
#include "AppSettings.h"
#include "ApplicationWindows.h"
#include "BundledPictures.h"
#include "Exception.h"
#include "FeatureActions.h"
#include "GuiLingo.h"
#include "InstanceGuard.h"
#include "LG1260VR26.h"
#include "LastResort.h"
#include "LazyStandardIconStyle.h"
#include "LibraryUnits.h"
#include "LingoExports.h"
#include "MainWindowIcons.h"
#include "MessageBoxes.h"
#include "MultiCompanyGUI.h"
#include "ProgramServices.h"
#include "ProgramUi.h"
#include "QtTexts.h"
#include "ScreenCapture.h"
#include "ShellServices.h"
#include "SingleInstance.h"
#include "StartUp.h"
#include "StoppableSlot.h"
#include "StoppingApplication.h"
#include "WindowPlacementKeeper.h"
#include "XDI.h"

#include <QApplication>
#include <QIcon>
#include <QTimer>

LG_PROGRAM_VERSION_RESOURCE(u"12.6.0.26300", u"Varsona Ledgerline 2026", u"12.6",
                            u"Copyright \u00A9 2026 Varsona")

int main(int argc, char** argv)
{
    TStoppingApplication application(argc, argv);
    // QApplication takes ownership of the style passed here, so nothing in main deletes it.
    QApplication::setStyle(new LazyStandardIconStyle(QApplication::style()));
    QApplication::setWindowIcon(QIcon(ReadBundledPng(QStringLiteral(":/IDB_ABOUT_LOGO"))));
    InstallQtPolishTexts();
    TProgramUi ui(MyApp().Title());
    // The shell gets a pointer to a local of main, so ui is declared outside the try block: the
    // catch clauses below still need it.
    SetShellUi(&ui);
    // The process-wide windows go before the application object does.
    struct ReleaseProcessWindows
    {
        // Locals are destroyed in reverse order, so this runs on every return from main, the early
        // one included, while ui and the application object still exist.
        ~ReleaseProcessWindows()
        {
            ReleaseProgramWindows();
            MultiCompanyGUI().ReleaseWindows();
        }
    } releaseWindows;
    try {
        if (!InitializeApplication(true))
            return 0;
        TStoppingApplication::SetLastResort(
            [&ui](const QString& error) { ErrorMsg(ui, KeepWorkPastError(error)); });
        // Windows other than the main one are made when first asked for.
        RegisterFeatureActions();
        // Declared before the main window and the placement keeper, so it is destroyed after both.
        // The pointers handed out below refer to this local and are set back to null before it
        // goes.
        TApplicationWindows windows(ui);
        SetApplicationWindows(&windows);
        XDI()->SetHost(&windows);
        TLG1260VR26 mainWindow(ui);
        windows.AddWindow(&mainWindow);
        windows.SetMdiArea(mainWindow.MdiArea());
        TWindowPlacementKeeper placements(&mainWindow);
        application.installEventFilter(&placements);
        LG_ENTRY(Guilingo(), GTL_UpdateAll)();
        CloseSplashWnd();
        XDI()->SetMode(Settings().View);
        mainWindow.show();
        // LG_SCREENS_DIR: write pictures of the windows there and end.
        if (const QString screens = qEnvironmentVariable("LG_SCREENS_DIR"); !screens.isEmpty()) {
            // A zero timer fires only once exec() below runs, which matters because exit() has no
            // effect before the event loop starts. The exit code is 0 when the pictures were
            // saved, else 1.
            QTimer::singleShot(0, &mainWindow, Stoppable(nullptr, [&] {
                                   const bool saved = CaptureScreens(mainWindow, screens);
                                   application.exit(saved ? 0 : 1);
                               }));
            const int result = application.exec();
            InstanceGuard().CloseChannel();
            XDI()->SetHost(nullptr);
            SetApplicationWindows(nullptr);
            return result;
        }
        // A read-only copy holds no lock and answers no one.
        if (InstanceGuard().Instance().IsLocked()) {
            // Connected before Listen(), so a command that arrives at once already has its
            // receiver.
            QObject::connect(&InstanceGuard().Instance(), &TSingleInstance::CommandReceived,
                             &mainWindow, &TLG1260VR26::HandleCommand);
            InstanceGuard().Listen();
        }
        application.exec();
        // The channel closes while the main window, the receiver of its commands, is still alive.
        InstanceGuard().CloseChannel();
        XDI()->SetHost(nullptr);
        SetApplicationWindows(nullptr);
    } catch (const Exception& e) {
        ErrorMsg(ui, e.Message());
    } catch (const std::exception& e) {
        ErrorMsg(ui, UnexpectedStartFailureText(e));
    }
    // The handler holds ui by reference, so it is removed before ui is destroyed.
    TStoppingApplication::SetLastResort(nullptr);
    CloseSplashWnd(); // still open when the start failed after it
    return 0;
}
