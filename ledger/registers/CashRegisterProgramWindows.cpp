/*
 * Makes the register windows when first needed, keeps them for the program's run and passes them
 * to the list window.
 */
#include "CashRegisterProgramWindows.h"

#include "CashRegisterItemWnd.h"
#include "CashRegisterWnd.h"
#include "CashRegistersListWnd.h"
#include "NewCashRegisterWnd.h"
#include "PrintCashRegisterWnd.h"
#include "ProgramServices.h"
#include "ShellServices.h"
#include "XDI.h"

#include <memory>

TXDIListWindow* CashRegistersListWnd = nullptr;

namespace {

// Members are destroyed in reverse order, so Register goes before the Item and Print windows it
// was given; keep it declared after them.
struct Windows
{
    std::unique_ptr<TCashRegisterItemWnd> Item;
    std::unique_ptr<TPrintCashRegisterWnd> Print;
    std::unique_ptr<TCashRegisterWnd> Register;
    std::unique_ptr<TNewCashRegisterWnd> New;
};

Windows& Made()
{
    static Windows windows;
    return windows;
}

TCashRegisterWnd& RegisterWnd()
{
    Windows& made = Made();
    // The item and print windows come first because the register window is constructed with them.
    TCashRegisterItemWnd& item = ProgramWindow(made.Item, ShellUi(), ProgramPrinting(),
                                               ProgramSignaturePrompts(), ProgramCalendar());
    TPrintCashRegisterWnd& print = ProgramWindow(made.Print, ShellUi());
    return ProgramWindow(made.Register, ShellUi(), ProgramPrinting(), ProgramSignaturePrompts(),
                         item, print);
}

} // namespace

void ShowCashRegistersList()
{
    XDI()->ShowForm(
        [] {
            // The list is built inside the callback, so the windows it needs are requested only
            // when the callback runs.
            return new TCashRegistersListWnd(ShellUi(), ProgramPrinting(), RegisterWnd(),
                                             ProgramWindow(Made().New, ShellUi()));
        },
        &CashRegistersListWnd, 0);
}
