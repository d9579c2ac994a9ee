/*
 * Holds the main window's commands, menu tree, pop-up menus and tool bars as constant tables and
 * hands them out as spans. The tables are joined by name alone: menu lines, pop-up entries and
 * tool buttons repeat the name of an action, and drop-down buttons repeat the name of a pop-up
 * menu. The compiler does not check these names, so renaming an action means changing it in every
 * table that mentions it, the handler and icon tables included.
 */
#include "MainActions.h"

namespace {

// Columns follow MainActionDef: name, category, short-cut, caption, caption from language, hint,
// and the optional OverOpenWindows. ASettings, for example, has Ctrl+U and a hint, while
// ACompanies ends with a second true because it works over the open windows; the two view switches
// do the same. Rows that leave out the last column get false. A caption whose fifth column is
// false keeps the text written here. A literal ampersand is doubled, as in "SMTP && POP3", because
// Qt reads a single one as a keyboard mark.
constexpr MainActionDef kActions[] = {
    {u"ABooks", u"Books", u"", u"Księga przychodów i rozchodów...", true, u""},
    {u"AEwBooks", u"Books", u"", u"Ewidencja ryczałtu...", true, u""},
    {u"AVatRegisters", u"Books", u"", u"Rejestry VAT...", true, u""},
    {u"AJpkV7", u"Books", u"", u"JPK-V7M/K...", true, u""},
    {u"AJpkVat", u"Books", u"", u"JPK-VAT...", true, u""},
    {u"AJpkPkpir", u"Books", u"", u"JPK-PKPIR...", true, u""},
    {u"AAnnualReport", u"Reports", u"", u"Raport roczny...", false, u""},
    {u"ANewInternalPurchaseReceipt", u"Books", u"", u"Zakupu...", false, u""},
    {u"ANewInternalSalesReceipt", u"Books", u"", u"Sprzedaży...", false, u""},
    {u"AInternalReceiptsList", u"Books", u"", u"Dowody wewnętrzne...", false, u""},
    {u"ANewCostDecreaseReceipt24d", u"Books", u"", u"Zmniejszenia kosztów (art. 24d)...", false,
     u""},
    {u"ANewCostIncreaseReceipt24d", u"Books", u"", u"Zwiększenia kosztów  (art. 24d)...", false,
     u""},
    {u"ANewCostDecreaseReceipt22p", u"Books", u"", u"Zmniejszenia kosztów (art. 22p)...", false,
     u""},
    {u"ACostUpdateReceiptsList", u"Books", u"", u"Dowody aktualizacji kosztów...", false, u""},
    {u"AExit", u"Other", u"", u"Koniec", true, u""},
    {u"ADepreciationRecord", u"Records", u"", u"Ewidencja środków trwałych...", true, u""},
    {u"AEquipmentRecord", u"Records", u"", u"Ewidencja wyposażenia...", true, u""},
    {u"APayroll", u"Records", u"", u"Lista płac...", false, u""},
    {u"ACashRegisters", u"Records", u"", u"Ewidencje kasowe PIT...", true, u""},
    {u"AVat7", u"Declarations", u"", u"VAT-7 / VAT-7K...", false, u""},
    {u"ACustomers", u"Dictionaries", u"", u"Kontrahenci...", true, u""},
    {u"ABookItemTemplates", u"Dictionaries", u"", u"Szablony wpisów PKPiR...", true, u""},
    {u"AEwBookItemTemplates", u"Dictionaries", u"", u"Szablony wpisów ryczałt...", true, u""},
    {u"AFtpFileStorage", u"Tools", u"", u"File Transfer Protocol (FTP)...", true, u""},
    {u"AEmailFileStorage", u"Tools", u"", u"Skrzynka email (SMTP && POP3)...", true, u""},
    {u"AGoogleFileStorage", u"Tools", u"", u"Google Drive...", true, u""},
    {u"ABackup", u"Tools", u"", u"Archiwizacja lokalna...", true, u""},
    {u"AExchange", u"Tools", u"", u"Wymiana danych (CSV)...", true, u""},
    {u"ACCSalary", u"Calcs", u"", u"Wynagrodzenia cywilnoprawne...", true, u""},
    {u"ALCSalary", u"Calcs", u"", u"Wynagrodzenia wg prawa pracy...", true, u""},
    {u"ACInterest", u"Calcs", u"", u"Odsetki ustawowe...", true, u""},
    {u"ATInterest", u"Calcs", u"", u"Odsetki podatkowe...", true, u""},
    {u"AMInterest", u"Calcs", u"", u"Odsetki w transakcjach handlowych...", true, u""},
    {u"ANInterest", u"Calcs", u"", u"Odsetki umowne...", true, u""},
    {u"ADepreciation", u"Calcs", u"", u"Amortyzacja...", true, u""},
    {u"ACurrencies", u"Calcs", u"", u"Waluty...", true, u""},
    {u"AMileage", u"Calcs", u"", u"Kilometrówka...", true, u""},
    {u"ADomesticAllowance", u"Calcs", u"", u"Diety krajowe...", true, u""},
    {u"AAbroadAllowance", u"Calcs", u"", u"Diety zagraniczne...", true, u""},
    {u"AVerifier", u"Calcs", u"", u"Weryfikator NIP/REGON/PESEL...", true, u""},
    {u"ASettings", u"Tools", u"Ctrl+U", u"Ustawienia...", true, u"Ustawienia..."},
    {u"ACompanies", u"Tools", u"F10", u"Firmy...", true, u"", true},
    {u"ASimpleView", u"Other", u"", u"Interfejs uproszczony", true, u"", true},
    {u"AAdvancedView", u"Other", u"", u"Interfejs rozszerzony", true, u"", true},
    {u"AHelp", u"Other", u"F1", u"Pomoc", true, u"Pomoc"},
    {u"ALicence", u"Other", u"", u"Licencja...", true, u""},
    {u"AAbout", u"Other", u"", u"O programie...", true, u"Informacje i pomoc..."},
};

// The tree is written depth first, so a line belongs to the nearest line above it with a smaller
// level. MMJpk at level 1 owns the three JPK actions at level 2, and the separator after them,
// back at level 1, belongs to MMBooks again. Moving a line can therefore change its parent, and a
// sub-menu has to move together with its deeper lines. Action lines and separators have a null
// caption, not an empty one, so a reader must tell the kinds of line apart before using Caption.
// An action's caption comes from kActions.
constexpr MenuLine kMenu[] = {
    {0, u"MMBooks", u"Księgi"},
    {1, u"ABooks", nullptr},
    {1, u"AEwBooks", nullptr},
    {1, u"-", nullptr},
    {1, u"AVatRegisters", nullptr},
    {1, u"MMJpk", u"JPK"},
    {2, u"AJpkV7", nullptr},
    {2, u"AJpkVat", nullptr},
    {2, u"AJpkPkpir", nullptr},
    {1, u"-", nullptr},
    {1, u"AAnnualReport", nullptr},
    {1, u"-", nullptr},
    {1, u"MMNewInternalReceipt", u"Nowy dowód wewnętrzny", true},
    {2, u"ANewInternalPurchaseReceipt", nullptr},
    {2, u"ANewInternalSalesReceipt", nullptr},
    {1, u"AInternalReceiptsList", nullptr},
    {1, u"MMNewCostUpdateReceipt", u"Nowy dowód zmiany kosztów", true},
    {2, u"ANewCostDecreaseReceipt24d", nullptr},
    {2, u"ANewCostIncreaseReceipt24d", nullptr},
    {2, u"ANewCostDecreaseReceipt22p", nullptr},
    {1, u"ACostUpdateReceiptsList", nullptr},
    {1, u"-", nullptr},
    {1, u"AExit", nullptr},
    {0, u"MMRecords", u"Ewidencje"},
    {1, u"ADepreciationRecord", nullptr},
    {1, u"AEquipmentRecord", nullptr},
    {1, u"-", nullptr},
    {1, u"APayroll", nullptr},
    {1, u"-", nullptr},
    {1, u"ACashRegisters", nullptr},
    {0, u"MMDeclarations", u"Deklaracje"},
    {1, u"AVat7", nullptr},
    {0, u"MMDictionaries", u"Słowniki"},
    {1, u"ACustomers", nullptr},
    {1, u"-", nullptr},
    {1, u"ABookItemTemplates", nullptr},
    {1, u"AEwBookItemTemplates", nullptr},
    {0, u"MMTools", u"Narzędzia"},
    {1, u"MMRemoteFileStorage", u"Zdalny magazyn danych"},
    {2, u"AFtpFileStorage", nullptr},
    {2, u"AEmailFileStorage", nullptr},
    {2, u"AGoogleFileStorage", nullptr},
    {1, u"ABackup", nullptr},
    {1, u"-", nullptr},
    {1, u"AExchange", nullptr},
    {1, u"-", nullptr},
    {1, u"MMVerifiers", u"Kalkulatory i weryfikatory"},
    {2, u"ACCSalary", nullptr},
    {2, u"ALCSalary", nullptr},
    {2, u"-", nullptr},
    {2, u"ACInterest", nullptr},
    {2, u"ATInterest", nullptr},
    {2, u"AMInterest", nullptr},
    {2, u"ANInterest", nullptr},
    {2, u"-", nullptr},
    {2, u"ADepreciation", nullptr},
    {2, u"ACurrencies", nullptr},
    {2, u"-", nullptr},
    {2, u"AMileage", nullptr},
    {2, u"ADomesticAllowance", nullptr},
    {2, u"AAbroadAllowance", nullptr},
    {2, u"-", nullptr},
    {2, u"AVerifier", nullptr},
    {1, u"-", nullptr},
    {1, u"ASettings", nullptr},
    {1, u"ACompanies", nullptr},
    {0, u"MMView", u"Widok"},
    {1, u"ASimpleView", nullptr},
    {1, u"AAdvancedView", nullptr},
    {1, u"-", nullptr},
    {0, u"MMHelp", u"Pomoc"},
    {1, u"AHelp", nullptr},
    {1, u"-", nullptr},
    {1, u"ALicence", nullptr},
    {1, u"AAbout", nullptr},
};

// Repeats the lines under MMVerifiers in kMenu, separators included and in the same order. Nothing
// ties the two lists together, so a new calculator has to be entered in both, besides its row in
// kActions.
constexpr const char16_t* kCalcs[] = {
    u"ACCSalary",          u"ALCSalary",        u"-",          u"ACInterest",
    u"ATInterest",         u"AMInterest",       u"ANInterest", u"-",
    u"ADepreciation",      u"ACurrencies",      u"-",          u"AMileage",
    u"ADomesticAllowance", u"AAbroadAllowance", u"-",          u"AVerifier"};
// The same three actions as under MMJpk in kMenu; keep both in step.
constexpr const char16_t* kJpk[] = {u"AJpkV7", u"AJpkVat", u"AJpkPkpir"};
// The same three actions as under MMRemoteFileStorage in kMenu.
constexpr const char16_t* kRemote[] = {u"AFtpFileStorage", u"AEmailFileStorage",
                                       u"AGoogleFileStorage"};
constexpr const char16_t* kBooks[] = {u"ABooks", u"AEwBooks"};
constexpr const char16_t* kTemplates[] = {u"ABookItemTemplates", u"AEwBookItemTemplates"};

// Each row views one of the arrays above, and the span takes its length from the array, so an
// added entry needs no count changed. The arrays must have static storage, since the rows keep
// only a pointer to them. The names here are what the DropDown column of the tool bars and the
// icon table refer to.
constexpr PopupMenuDef kPopups[] = {
    {u"popCalcs", kCalcs},
    {u"JpkMenu", kJpk},
    {u"popRemoteFileStorage", kRemote},
    {u"BookMenu", kBooks},
    {u"TemplatesMenu", kTemplates},
};

// A button fills either Action or DropDown, and a separator leaves both empty. TBVat7 runs AVat7
// directly, while TBBooks opens BookMenu. TBHelp runs AAbout, not the help file action AHelp.
constexpr ToolButtonDef kSimple[] = {
    {u"TBBooks", u"", u"BookMenu"},
    {u"-", u"", u""},
    {u"TBJpk", u"", u"JpkMenu"},
    {u"TBVat7", u"AVat7", u""},
    {u"-", u"", u""},
    {u"TBDepreciationRecord", u"ADepreciationRecord", u""},
    {u"TBPayroll", u"APayroll", u""},
    {u"-", u"", u""},
    {u"TBRemoteFileStorage", u"", u"popRemoteFileStorage"},
    {u"TBSettings", u"ASettings", u""},
    {u"TBHelp", u"AAbout", u""},
    {u"-", u"", u""},
    {u"TBCalcs", u"", u"popCalcs"},
};

// Has a counterpart for every button of kSimple and adds five: VAT registers, equipment,
// customers, templates and backup. The names end in an extra 2, so TBVat7 becomes TBVat72, which
// keeps them distinct from those of the simple bar.
constexpr ToolButtonDef kAdvanced[] = {
    {u"TBBooks2", u"", u"BookMenu"},
    {u"-", u"", u""},
    {u"TBVatRegisters2", u"AVatRegisters", u""},
    {u"TBJpk2", u"", u"JpkMenu"},
    {u"TBVat72", u"AVat7", u""},
    {u"-", u"", u""},
    {u"TBDepreciationRecord2", u"ADepreciationRecord", u""},
    {u"TBEquipmentRecord2", u"AEquipmentRecord", u""},
    {u"TBPayroll2", u"APayroll", u""},
    {u"-", u"", u""},
    {u"TBCustomers2", u"ACustomers", u""},
    {u"TBBookItemTemplates2", u"", u"TemplatesMenu"},
    {u"-", u"", u""},
    {u"TBRemoteFileStorage2", u"", u"popRemoteFileStorage"},
    {u"TBBackup2", u"ABackup", u""},
    {u"TBSettings2", u"ASettings", u""},
    {u"TBHelp2", u"AAbout", u""},
    {u"-", u"", u""},
    {u"TBCalcs2", u"", u"popCalcs"},
};

// These must be names of sub-menu lines in kMenu. Sub-menus not listed, such as MMBooks, have only
// the caption written there.
constexpr const char16_t* kLanguageMenuItems[] = {u"MMTools", u"MMView", u"MMHelp",
                                                  u"MMRemoteFileStorage", u"MMVerifiers"};

} // namespace

// The span refers to a static array, so it stays valid for the whole run and the caller has
// nothing to free.
std::span<const MainActionDef> MainActionDefs()
{
    return kActions;
}
// The lines must be read in order: the level gives only the depth, and the parent follows from the
// position. Sorting or filtering them would break the tree.
std::span<const MenuLine> MainMenuLines()
{
    return kMenu;
}
// Copying a row copies only the view of its items, not the items.
std::span<const PopupMenuDef> MainPopupMenus()
{
    return kPopups;
}
std::span<const ToolButtonDef> SimpleToolButtons()
{
    return kSimple;
}
// Uses the same row type as the simple bar, so one routine can build either.
std::span<const ToolButtonDef> AdvancedToolButtons()
{
    return kAdvanced;
}
std::span<const char16_t* const> LanguageMenuItems()
{
    return kLanguageMenuItems;
}
