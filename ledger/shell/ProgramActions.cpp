/*
 * Ties the main window's action names to handlers and holds the program's two sets of entry
 * windows, each made on first use. The two accessors call each other, so that the book windows
 * exist first and the entry windows that refer to them are made along with them.
 */
#include "ProgramActions.h"

#include "AppSettingsWnd.h"
#include "BookWindows.h"
#include "BooksListWnd.h"
#include "CompanyFiles.h"
#include "EwBookItemWindows.h"
#include "LG1260VR26.h"
#include "MainActionHandlers.h"
#include "ProgramServices.h"
#include "UiServices.h"
#include "XDI.h"

#include <memory>

namespace {

void OpenSettings(TLG1260VR26& window)
{
    TAppSettingsWnd settingsWnd(window.Ui(), &window);
    if (window.Ui().RunModal(settingsWnd) == QDialog::Accepted) {
        // The wait cursor covers only the save. The title is refreshed after the dialog whether or
        // not it was accepted.
        WaitCursor wait(window.Ui());
        SaveSettings(false);
    }
    window.UpdateTitle();
}

void OpenBooks(TLG1260VR26& window)
{
    static TXDIListWindow* books = nullptr;
    BookWindows& windows = ProgramBookWindows(window.Ui());
    // release gives up ownership, so whoever takes the raw pointer from the lambda has to own the
    // window.
    XDI()->ShowForm([&windows] { return windows.MakeBooksList(1).release(); }, &books, 0);
}

} // namespace

BookWindows& ProgramBookWindows(UiServices& ui)
{
    static std::unique_ptr<BookWindows> windows;
    if (!windows) {
        windows = std::make_unique<BookWindows>(ui, ProgramPrinting(), ProgramSignaturePrompts());
        AtProgramWindowsRelease([] { windows.reset(); });
        // Must come after windows is filled: the function called here calls back into this one,
        // which then returns at once instead of starting over.
        ProgramEwBookItemWindows(ui);
    }
    return *windows;
}

EwBookItemWindows& ProgramEwBookItemWindows(UiServices& ui)
{
    static std::unique_ptr<EwBookItemWindows> windows;
    // The book windows make these on their first use: ask for them first.
    BookWindows& books = ProgramBookWindows(ui);
    // Tested only after the call above. When that call has just made the book windows, it has
    // already come back through this function and filled the pointer; a test made earlier would
    // lead to a second set.
    if (!windows) {
        // Made after the book windows whose requests they answer, so released before them.
        windows = std::make_unique<EwBookItemWindows>(books, ui, ProgramPrinting(),
                                                      ProgramSignaturePrompts());
        AtProgramWindowsRelease([] { windows.reset(); });
    }
    return *windows;
}

void RegisterProgramActions()
{
    RegisterMainActionHandler(u"ASettings", &OpenSettings);
    RegisterMainActionHandler(u"ABooks", &OpenBooks);
    RegisterMainActionHandler(u"ABookItemTemplates", [](TLG1260VR26& window) {
        ProgramBookWindows(window.Ui()).ShowTemplatesList();
    });
    RegisterMainActionHandler(u"AEwBookItemTemplates", [](TLG1260VR26& window) {
        ProgramEwBookItemWindows(window.Ui()).ShowTemplatesList();
    });
}
