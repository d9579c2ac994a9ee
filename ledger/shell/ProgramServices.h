#pragma once

#include "Calcs.h"

#include <QWidget>

#include <functional>
#include <memory>

class PrintingServices;
class SignaturePrompts;
class TCalendarWnd;

// What the program lends the windows of its feature libraries: printing, the signature prompts,
// the shared calendar, the calculators and the database save. Each is made on first use and
// lives until ReleaseProgramWindows.

PrintingServices& ProgramPrinting();
SignaturePrompts& ProgramSignaturePrompts();
// The program's own signature windows in place of the plain file and password boxes.
void InstallProgramSignaturePrompts(std::unique_ptr<SignaturePrompts> prompts);
TCalendarWnd& ProgramCalendar();
// Activates a running calculator or starts it; tells the user when it cannot be started.
void RunProgramCalc(TCalcType type);
// The calculator's program file is beside the program; its commands are offered only then.
bool ProgramCalcInstalled(TCalcType type);

// The active language's texts on a window the program made.
void ApplyProgramTexts(QWidget& window);

// The windows the program makes on first use and keeps, one of each; they must go before the
// application object does, so their keepers register how to free them.
void AtProgramWindowsRelease(std::function<void()> release);
// Frees the registered windows, latest first, then the services above.
void ReleaseProgramWindows();

// Makes window on first use, with the language's texts, and registers its release.
template <typename T, typename... Args> T& ProgramWindow(std::unique_ptr<T>& window, Args&&... args)
{
    if (!window) {
        window = std::make_unique<T>(std::forward<Args>(args)...);
        ApplyProgramTexts(*window);
        AtProgramWindowsRelease([&window] { window.reset(); });
    }
    return *window;
}
