#include "CalcProgram.h"

#include "AboutForm.h"
#include "AppCommons.h"
#include "CalcCommandServer.h"
#include "CalcPrinting.h"
#include "Exception.h"
#include "LicenceForm.h"
#include "MessageBoxes.h"
#include "NumberUtils.h"
#include "QtUiServices.h"
#include "SharedLibraries.h"

#include <QApplication>
#include <QLocale>

CalcEnvironment::CalcEnvironment(UiServices& ui) : Ui(ui)
{}

CalcEnvironment::~CalcEnvironment() = default;

void CalcEnvironment::ShowAbout()
{
    if (About)
        Ui.RunModal(*About);
}

int CalcIdOf(TCalcType type)
{
    return int(type);
}

namespace {

int Run(QApplication& application, QtUiServices& ui, const CalcProgramSpec& spec)
{
    if (spec.LibrariesFirst && !LoadSharedLibraries(ui))
        return 0;
    const QString title = spec.FixedTitle.isEmpty() ? MyApp().Title() : spec.FixedTitle;
    QGuiApplication::setApplicationDisplayName(title);
    if (spec.LoadsLibraries && !spec.LibrariesFirst && !LoadSharedLibraries(ui))
        return 0;
    if (spec.UserLocale)
        QLocale::setDefault(QLocale::system());
    // No language file: numbers are always written with the regional settings' separators.
    SetLanguageSeparatorsAvailable(false);
    if (spec.StartUp && !spec.StartUp(ui))
        return 0;

    CalcEnvironment environment(ui);
    std::unique_ptr<QWidget> mainWindow = spec.MakeMainWindow(environment);
    environment.Licence = std::make_unique<Calcframe::TLicenceWnd>();
    environment.About = std::make_unique<Calcframe::TAboutWnd>(ui, *environment.Licence);
    if (spec.Prints)
        environment.Printing = std::make_unique<CalcPrinting>(ui);

    QWidget* window = mainWindow.get();
    CalcCommandServer commands(
        [window] {
            window->showNormal();
            window->raise();
            window->activateWindow();
        },
        [window] { window->close(); });
    mainWindow->show();
    // Listening last: a launcher that finds the program finds its window shown.
    commands.Listen(CalcWindowClass(spec.Type));
    const int result = application.exec();
    // The main window may hold the windows of the environment; it goes first.
    mainWindow.reset();
    return result;
}

} // namespace

int RunCalculator(int argc, char** argv, const CalcProgramSpec& spec)
{
    QApplication application(argc, argv);
    QtUiServices ui(spec.FixedTitle.isEmpty() ? MyApp().Title() : spec.FixedTitle);
    try {
        Run(application, ui, spec);
    } catch (const Exception& e) {
        ErrorMsg(ui, e.Message());
    } catch (const std::exception&) {
        ErrorMsg(ui, QString());
    }
    return 0;
}
