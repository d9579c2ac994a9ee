#pragma once

#include "Calcs.h"

#include <QString>

#include <functional>
#include <memory>

class CalcPrintServices;
class QWidget;
class UiServices;

namespace Calcframe {
class TAboutWnd;
class TLicenceWnd;
} // namespace Calcframe

// What a calculator's main window is given: the user interface and the windows made at start-up.
// Printing is null in a calculator that prints nothing.
struct CalcEnvironment
{
    explicit CalcEnvironment(UiServices& ui);
    ~CalcEnvironment();
    CalcEnvironment(const CalcEnvironment&) = delete;
    CalcEnvironment& operator=(const CalcEnvironment&) = delete;

    UiServices& Ui;
    std::unique_ptr<Calcframe::TLicenceWnd> Licence;
    std::unique_ptr<Calcframe::TAboutWnd> About;
    std::unique_ptr<CalcPrintServices> Printing;

    // Shows the about window modally.
    void ShowAbout();
};

// How one calculator program starts.
struct CalcProgramSpec
{
    TCalcType Type;              // its main-window class and on-line number
    QString FixedTitle;          // the application title; empty: the identity's title
    bool LoadsLibraries = true;  // textcodec, typeset, shapemath and pixkit
    bool LibrariesFirst = false; // bound before anything else, even the title
    bool UserLocale = false;     // numbers and dates in the user's regional settings
    bool Prints = true;          // makes the preview, progress and page-range windows
    // The program's own start-up after the libraries and before any window; false ends the
    // program (exit code 0).
    std::function<bool(UiServices&)> StartUp;
    std::function<std::unique_ptr<QWidget>(CalcEnvironment&)> MakeMainWindow;
};

// The on-line number of a calculator: its launcher type number.
int CalcIdOf(TCalcType type);

// The program entry of every calculator: title, libraries and the program's own start-up, the
// main window and the shared windows, the launcher's channel, the message loop. A library that
// cannot be bound ends the program (exit code 0) after its error box, before any window exists.
// An exception that escapes is shown in an error box. Returns the exit code.
int RunCalculator(int argc, char** argv, const CalcProgramSpec& spec);
// Runs run; whatever it throws ends in the error box: the message of the platform's exception,
// an empty message for any other thrown object.
void RunShowingErrors(UiServices& ui, const std::function<void()>& run);
