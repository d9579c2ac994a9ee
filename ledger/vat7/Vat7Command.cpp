/*
 * Runs the VAT-7 command from the choice of a period to the declaration window. ExecuteVat7 shows
 * the creation dialog, picks the form by the first day of the period, fills a new declaration from
 * the chosen books and the settings, and lends it to the window of that form. ExecuteProgramVat7
 * supplies the program's own services and windows, which are kept for reuse between calls.
 */
#include "Vat7Command.h"

#include "JpkV7PeriodNotice.h"
#include "Vat7CreateForm.h"
#include "Vat7Declarations.h"
#include "Vat7Form.h"

#include "AppSettings.h"
#include "Book.h"
#include "CompanyData.h"
#include "ProgramServices.h"
#include "ShellServices.h"
#include "UiServices.h"

#include <array>
#include <memory>
#include <utility>

using namespace Lgdataspace;

void ExecuteVat7(const Vat7CommandParts& parts, QWidget* mainWindow)
{
    TBooksList books;
    TVat7CreateWnd& dialog = parts.CreateWnd;
    // The dialog outlives this call but the list does not, so the pointer is taken back right
    // after the modal run.
    dialog.FResultBooks = &books;
    int result = 0;
    {
        const TDynamicPopupScope popup(dialog, mainWindow);
        result = parts.Ui.RunModal(dialog);
    }
    dialog.FResultBooks = nullptr;
    // This result is not Accepted, so the function returns below without making a declaration.
    if (result == TJpkV7PeriodNotice::kOpenJpkV7 && parts.OpenJpkV7)
        parts.OpenJpkV7();
    if (result != QDialog::Accepted)
        return;

    const TDateTime from = dialog.GetDateFrom();
    const TDateTime to = dialog.GetDateTo();
    const Vat7Form& form = Vat7FormForPeriodStart(from);
    const std::unique_ptr<Vat7Declaration> declaration = MakeVat7Declaration(form);
    Vat7Data& data = *declaration->Data();
    data.TaxOffice = dialog.GetTaxOffice();
    data.Correction.SetValue(dialog.IsCorrection());
    // The books are loaded before the declaration is filled from them.
    for (int i = 0; i < books.GetCount(); ++i)
        parts.LoadBook(*books.GetItem(i));
    declaration->FillFromBooks(from, to, books);

    const TMySettings& settings = parts.Settings;
    const std::pair<Vat7FieldKind, QString> signatory[] = {
        {Vat7FieldKind::FirstName, settings.Vat7FirstName},
        {Vat7FieldKind::LastName, settings.Vat7LastName},
        {Vat7FieldKind::Phone, settings.Vat7Phone},
        {Vat7FieldKind::Email, settings.Vat7Email},
    };
    // A declaration without a field of some kind gives null for it, and that setting is passed
    // over.
    for (const auto& [kind, text] : signatory)
        if (TObjectProperty* field = data.FieldOfKind(kind))
            field->SetAsString(text);
    AssignCompanyFromSettings(settings, *declaration->GetDeclarationData());

    Vat7Wnd& window = parts.WindowOf(form);
    window.ExternalObject = declaration.get();
    window.UpdateControls(TObjectBaseWnd::kCallersObject);
    {
        const TDynamicPopupScope popup(window, mainWindow);
        parts.Ui.RunModal(window);
    }
    // The window outlives the declaration, which is destroyed at the end of this function, so it
    // has to let go of it first.
    window.ReleaseDeclaration();
}

namespace {

struct Windows
{
    std::unique_ptr<TVat7CreateWnd> Create;
    std::array<std::unique_ptr<Vat7Wnd>, kVat7VersionCount> Declarations;
};

Windows& Made()
{
    static Windows windows;
    return windows;
}

} // namespace

TVat7CreateWnd& ProgramVat7CreateWnd()
{
    return ProgramWindow(Made().Create, ShellUi(), ProgramCalendar(), Settings());
}

Vat7Wnd& ProgramVat7Wnd(const Vat7Form& form)
{
    // The version serves as the index, so each form version has a window of its own.
    std::unique_ptr<Vat7Wnd>& window = Made().Declarations[std::size_t(form.Version)];
    return ProgramWindow(window, form, ShellUi(), ProgramPrinting(), ProgramSignaturePrompts(),
                         ProgramCalendar(), Settings());
}

void ExecuteProgramVat7(QWidget* mainWindow, std::function<void()> openJpkV7)
{
    const Vat7CommandParts parts{ShellUi(),
                                 ProgramVat7CreateWnd(),
                                 &ProgramVat7Wnd,
                                 Settings(),
                                 [](TBook& book) { book.Retrieve(0); },
                                 std::move(openJpkV7)};
    ExecuteVat7(parts, mainWindow);
}
