#pragma once

#include "Vat7Forms.h"

#include <functional>

class QWidget;
class TMySettings;
class TVat7CreateWnd;
class UiServices;
class Vat7Wnd;

namespace Lgdataspace {
class TBook;
}

// What the main window's VAT-7 command works with.
struct Vat7CommandParts
{
    UiServices& Ui;
    TVat7CreateWnd& CreateWnd;
    std::function<Vat7Wnd&(const Vat7Form& form)> WindowOf;
    TMySettings& Settings;
    // Reads a whole book (months, entries and their VAT) of the id the book carries.
    std::function<void(Lgdataspace::TBook& book)> LoadBook;
    // Opens the JPK_V7 window, which the dialog offers for a period filed through it.
    std::function<void()> OpenJpkV7 = {};
};

// The VAT-7 command: the creation dialog, then the declaration of the form of the period, filled
// from the chosen books and the settings, in the window of its form; the declaration is gone
// when the window closes.
void ExecuteVat7(const Vat7CommandParts& parts, QWidget* mainWindow);

// The program's own windows and command.
TVat7CreateWnd& ProgramVat7CreateWnd();
Vat7Wnd& ProgramVat7Wnd(const Vat7Form& form);
void ExecuteProgramVat7(QWidget* mainWindow, std::function<void()> openJpkV7);
