/*
 * Binds main window actions to the settings, about, licence and book windows, and owns the set of
 * book, lump-sum and import windows. The accessors at the end all go through BookWindowSet, which
 * builds the whole set on the first request and wires its parts together. The set is taken apart
 * by a callback registered with AtProgramWindowsRelease, in an order that follows who refers to
 * whom.
 */
#include "ProgramActions.h"

#include "AboutLgWnd.h"
#include "AppSettings.h"
#include "AppSettingsWnd.h"
#include "AssetWindows.h"
#include "BookWindows.h"
#include "BooksListWnd.h"
#include "CompanyFiles.h"
#include "EwBookItemWindows.h"
#include "EwBookWindows.h"
#include "Ksef2Windows.h"
#include "KsefImportWindows.h"
#include "LG1260VR26.h"
#include "LicenceWnd.h"
#include "MainActionHandlers.h"
#include "PayrollWindows.h"
#include "ProgramServices.h"
#include "RecordsWindows.h"
#include "SettingsPages.h"
#include "ShellBookServices.h"
#include "SiblingImportWindows.h"
#include "UiServices.h"
#include "XDI.h"

#include <memory>

namespace {

// One licence window serves both the licence action and the about window, which receives a pointer
// to it.
TLicenceWnd& LicenceWindow()
{
    static std::unique_ptr<TLicenceWnd> licence;
    return ProgramWindow(licence, LicenceAgreementText());
}

void ShowLicence(TLG1260VR26& window)
{
    window.Ui().RunModal(LicenceWindow());
}

void ShowAbout(TLG1260VR26& window)
{
    static std::unique_ptr<TAboutLgWnd> about;
    TAboutLgWnd& wnd = ProgramWindow(about, window.Ui(), &LicenceWindow());
    const TDynamicPopupScope popup(wnd, &window);
    window.Ui().RunModal(wnd);
}

void OpenSettings(TLG1260VR26& window)
{
    // Made anew for each showing, unlike the windows kept in static slots. Settings are saved only
    // on acceptance, while the title is refreshed after either outcome.
    TAppSettingsWnd settingsWnd(window.Ui(), &window);
    if (window.Ui().RunModal(settingsWnd) == QDialog::Accepted) {
        WaitCursor wait(window.Ui());
        SaveSettings(false);
    }
    window.UpdateTitle();
}

// named: the kind the command names, 1 books, 2 lump-sum records; both in the one books list.
void OpenBooks(TLG1260VR26& window, int named)
{
    // Static because its address is handed to ShowForm and the next call looks here for a list
    // that is already open.
    static TXDIListWindow* books = nullptr;
    BookWindows& windows = ProgramBookWindows(window.Ui());
    // The list window has the last word on the kind; the command's number is only a request to it.
    const int kind = TBooksListWnd::KindToShow(named);
    // A list left open (advanced view keeps it) shows what it last loaded: turned to another
    // kind, it loads that kind's rows too.
    if (auto* list = dynamic_cast<TBooksListWnd*>(books); list && list->GetBookType() != kind) {
        // The type is set first, since BookTypeChanged takes no argument and has to work from what
        // the list holds.
        list->SetBookType(kind);
        list->BookTypeChanged();
    }
    // The factory hands over a raw pointer, so ownership leaves the unique_ptr here.
    XDI()->ShowForm([&windows, kind] { return windows.MakeBooksList(kind).release(); }, &books, 0);
}

struct ProgramBookWindowSet
{
    std::unique_ptr<BookWindows> Books;
    std::unique_ptr<EwBookWindows> EwBooks;         // borrows Books' services
    std::unique_ptr<EwBookItemWindows> EwBookItems; // answers Books' entry and template requests
    std::unique_ptr<KsefImportWindows> Imports;     // answers Books' import requests
    std::unique_ptr<SiblingImportWindows> SalesImports; // Imports' sales-document part
};

// Books doubles as the mark that the set exists: it is null before the first call and again after
// the release callback. The ui of the call that builds the set is the one its windows keep.
ProgramBookWindowSet& BookWindowSet(UiServices& ui)
{
    static ProgramBookWindowSet set;
    if (!set.Books) {
        // The lent windows are made first, so they are released after these.
        const BookWindowPeers peers{ProgramCalendar(), ZUSWnd(), InternalReceiptWnd(),
                                    CostUpdateReceiptWnd(), EquipmentRecordItemWnd()};
        TEwZUSWnd& ewZusWnd = EwZUSWnd();
        // Books comes first because the lump-sum windows are constructed with a reference to it.
        set.Books =
            std::make_unique<BookWindows>(ui, ProgramPrinting(), ProgramSignaturePrompts(), peers);
        set.EwBooks = std::make_unique<EwBookWindows>(*set.Books, ui, ProgramPrinting(),
                                                      ProgramSignaturePrompts(), ewZusWnd);
        set.EwBookItems = std::make_unique<EwBookItemWindows>(*set.Books, ui, ProgramPrinting(),
                                                              ProgramSignaturePrompts());
        // The settings are passed as a function, so they are looked up when asked for and not
        // bound to an object now.
        set.Imports = std::make_unique<KsefImportWindows>(
            ui, []() -> TMySettings& { return Settings(); }, ProgramKsef2Windows());
        // The page factory keeps a reference to ui beyond this call, so the services must outlive
        // the import windows.
        set.SalesImports = std::make_unique<SiblingImportWindows>(
            ui, SiblingImportWindows::Setup{
                    []() -> TMySettings& { return Settings(); },
                    [&ui](QWidget* panel) { return new TSettingsPageFv(Settings(), ui, panel); },
                    [](QWidget* panel) { return new TSettingsPageWm(Settings(), panel); },
                    [] { SaveSettings(false); }});
        // Wiring comes last, when both ends exist: the sales part is joined to the imports, and
        // the imports are then offered to the book services.
        set.Imports->SetSalesImport(set.SalesImports.get());
        ShellBookServices& services = set.Books->Services();
        services.ImportWindows = set.Imports.get();
        services.ImportedEntriesPicker = [](const TBasicObjectList& entries, bool vatColumns,
                                            const ImportedEntryNotes& notes) {
            return set.Imports->PickImportedEntries(entries, vatColumns, notes);
        };
        // Runs from the users to the used. The services first lose their picker and pointer, so
        // nothing reaches a released import window; Imports goes before the SalesImports it was
        // given; Books goes last, because the lump-sum windows refer to it.
        AtProgramWindowsRelease([] {
            ShellBookServices& shell = set.Books->Services();
            shell.ImportedEntriesPicker = nullptr;
            shell.ImportWindows = nullptr;
            set.Imports.reset();
            set.SalesImports.reset();
            set.EwBookItems.reset();
            set.EwBooks.reset();
            set.Books.reset();
        });
    }
    return set;
}

} // namespace

BookWindows& ProgramBookWindows(UiServices& ui)
{
    return *BookWindowSet(ui).Books;
}

EwBookWindows& ProgramEwBookWindows(UiServices& ui)
{
    return *BookWindowSet(ui).EwBooks;
}

EwBookItemWindows& ProgramEwBookItemWindows(UiServices& ui)
{
    return *BookWindowSet(ui).EwBookItems;
}

// Asking for the import windows builds the book windows too, since the set is made as a whole.
KsefImportWindows& ProgramKsefImportWindows(UiServices& ui)
{
    return *BookWindowSet(ui).Imports;
}

void RegisterProgramActions()
{
    RegisterMainActionHandler(u"ASettings", &OpenSettings);
    RegisterMainActionHandler(u"AAbout", &ShowAbout);
    RegisterMainActionHandler(u"ALicence", &ShowLicence);
    // Both commands open the same list: ABooks passes 1 and AEwBooks passes 2 as the wanted kind.
    RegisterMainActionHandler(u"ABooks", [](TLG1260VR26& window) { OpenBooks(window, 1); });
    RegisterMainActionHandler(u"AEwBooks", [](TLG1260VR26& window) { OpenBooks(window, 2); });
    RegisterMainActionHandler(u"ABookItemTemplates", [](TLG1260VR26& window) {
        ProgramBookWindows(window.Ui()).ShowTemplatesList();
    });
    RegisterMainActionHandler(u"AVatRegisters", [](TLG1260VR26& window) {
        ProgramBookWindows(window.Ui()).ShowVatRegisters(&window);
    });
    RegisterMainActionHandler(u"AAnnualReport", [](TLG1260VR26& window) {
        ProgramBookWindows(window.Ui()).RunAnnualReport(nullptr, &window);
    });
    RegisterMainActionHandler(u"AEwBookItemTemplates", [](TLG1260VR26& window) {
        ProgramEwBookItemWindows(window.Ui()).ShowTemplatesList();
    });
}
