#pragma once

#include "Exception.h"
#include "MessageBoxes.h"

#include <QString>

class UiServices;

// Runs what a button or menu item does; a failure it raises (a ledger request, a paper too small
// to print on) is shown to the user and the window stays as it is, instead of leaving the event
// loop.
template <typename Action> void RunShowingFailures(UiServices& ui, Action&& action)
{
    try {
        action();
    } catch (const Exception& e) {
        ErrorMsg(ui, e.Message());
    } catch (const std::exception& e) {
        ErrorMsg(ui, QString::fromLocal8Bit(e.what()));
    }
}
