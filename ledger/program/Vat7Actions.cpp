/*
 * Registers the VAT-7 classes and printouts, then a command handler whose callback lets the VAT-7
 * flow trigger the main window's AJpkV7 action.
 */
#include "Vat7Actions.h"

#include "LG1260VR26.h"
#include "MainActionHandlers.h"
#include "Vat7Command.h"
#include "Vat7Declarations.h"
#include "Vat7Scripts.h"

#include <QAction>

using namespace Qt::StringLiterals;

void RegisterVat7Actions()
{
    Lgdataspace::RegisterVat7Classes();
    RegisterVat7Printouts();
    RegisterMainActionHandler(u"AVat7", [](TLG1260VR26& w) {
        ExecuteProgramVat7(&w, [&w] { w.Action(u"AJpkV7"_s)->trigger(); });
    });
}
