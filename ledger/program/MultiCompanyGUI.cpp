/*
 * Runs the modal dialogues that create a company, open another one or switch between single and
 * multiple mode, and applies the outcome to the company store. Execute picks the flow by the
 * store's mode. Each switch follows one pattern: collect the answers, let the before event stop
 * it, change the store, then ask the after event whether it failed and, if so, put the mode or
 * selection back and tell the undone event. FStore.Save is reached only when no failure was
 * reported. The windows sit in slots filled on demand, and their Choice, Action and getters carry
 * the answers from step to step.
 */
#include "MultiCompanyGUI.h"

#include "AppTexts.h"
#include "CompanyWindows.h"
#include "MessageBoxes.h"
#include "MultiStorage.h"
#include "ShellServices.h"
#include "UiServices.h"

#include <QDialog>

namespace {

// Yes/No with the exclamation icon; false for No.
bool Confirm(UiServices& ui, const QString& text)
{
    return MsgBox(ui, text, MessageFlags::kYesNo | MessageFlags::kIconWarning) != kIdNo;
}

} // namespace

TMultiCompanyGUI& MultiCompanyGUI()
{
    // The first call binds the services and the store for the life of the process; later calls
    // return the same object.
    static TMultiCompanyGUI controller(ShellUi(), MultiStorage());
    return controller;
}

TMultiCompanyGUI::TMultiCompanyGUI(UiServices& ui, TMultiStorage& store) : FUi(ui), FStore(store)
{}

// Defined here, where the window types are complete: the unique_ptr members need that to delete
// them, and the header only forward-declares the types.
TMultiCompanyGUI::~TMultiCompanyGUI() = default;

void TMultiCompanyGUI::ReleaseWindows()
{
    // References obtained earlier from the window getters dangle once the slots are emptied, so
    // none may be kept across this call.
    FSingleCompanyWnd.reset();
    FSingleToMultipleCompaniesWnd.reset();
    FNewCompanyParamsWnd.reset();
    FMultipleCompaniesWnd.reset();
    FMultipleToSingleCompanyWnd.reset();
}

// The arguments count only when the slot is empty; a window that already exists is returned as it
// is and they are ignored.
template <typename T, typename... Args> static T& Made(std::unique_ptr<T>& window, Args&&... args)
{
    if (!window)
        window = std::make_unique<T>(std::forward<Args>(args)...);
    return *window;
}

TSingleCompanyWnd& TMultiCompanyGUI::SingleCompanyWnd()
{
    return Made(FSingleCompanyWnd);
}
TSingleToMultipleCompaniesWnd& TMultiCompanyGUI::SingleToMultipleCompaniesWnd()
{
    return Made(FSingleToMultipleCompaniesWnd, FStore);
}
TNewCompanyParamsWnd& TMultiCompanyGUI::NewCompanyParamsWnd()
{
    return Made(FNewCompanyParamsWnd);
}
TMultipleCompaniesWnd& TMultiCompanyGUI::MultipleCompaniesWnd()
{
    return Made(FMultipleCompaniesWnd, FUi, FStore);
}
TMultipleToSingleCompanyWnd& TMultiCompanyGUI::MultipleToSingleCompanyWnd()
{
    return Made(FMultipleToSingleCompanyWnd, FStore);
}

// The handler overwrites the flag through its reference. With no handler bound the starting value
// stands: an unbound before event (true) lets the switch go on, an unbound after event (false)
// reports no failure.
bool TMultiCompanyGUI::Fire(const TContinueEvent& event, bool flag)
{
    if (event)
        event(flag);
    return flag;
}

void TMultiCompanyGUI::Execute()
{
    if (FStore.Mode == TMultiStorageMode::Multiple)
        ExecuteMultiple();
    else
        ExecuteSingle();
}

bool TMultiCompanyGUI::ReplaceRefusedCompany()
{
    const TMultiStorage::TRefusedSelection refused = FStore.RefusedSelection;
    if (refused.Folder.isEmpty())
        return true;
    const QString text = LanguageText(u"MULTICOMPANYGUI", u"ChosenCompanyUnavailablePrompt",
                                      {refused.Folder, refused.Why});
    // No by default: nothing is opened that the user did not choose.
    if (MsgBox(FUi, text,
               MessageFlags::kYesNo | MessageFlags::kIconWarning | MessageFlags::kDefaultButton2) !=
        kIdYes)
        return false;
    for (;;) {
        ExecuteMultiple();
        // The store, not the dialog result, tells whether the matter is settled. If the user picks
        // the mode switch (Action 1) and then answers No, the mode is still Multiple with nothing
        // selected and Action is not 0, so the window is shown again.
        if (FStore.Mode != TMultiStorageMode::Multiple || FStore.SelectedItem) {
            FStore.RefusedSelection = {};
            return true;
        }
        // Closed without a choice: the program ends, as the question said.
        if (MultipleCompaniesWnd().Action == 0)
            return false;
    }
}

void TMultiCompanyGUI::ExecuteSingle()
{
    TSingleCompanyWnd& single = SingleCompanyWnd();
    if (FUi.RunModal(single) != QDialog::Accepted || single.Choice != 1)
        return;
    // Every supported system shares folders: the old-system refusal has nothing to refuse.
    TSingleToMultipleCompaniesWnd& toMultiple = SingleToMultipleCompaniesWnd();
    if (FUi.RunModal(toMultiple) != QDialog::Accepted)
        return;
    const int choice = toMultiple.Choice;
    // Choice 3 creates no company, so it needs at least one already in the store.
    if (choice == 3 && FStore.GetCount() == 0)
        return;
    TNewCompanyParamsWnd& params = NewCompanyParamsWnd();
    if (choice == 1 || choice == 2) {
        // Asks until the name is neither empty nor taken. An empty name asks again without a
        // message, a taken one after an error; cancelling leaves the flow before anything in the
        // store has changed.
        for (;;) {
            params.SetCompanyName(QString());
            if (FUi.RunModal(params) != QDialog::Accepted)
                return;
            const QString name = params.GetCompanyName();
            if (name.isEmpty())
                continue;
            if (!FStore.FindItemByDescription(name))
                break;
            ErrorMsg(FUi, LanguageText(u"MULTICOMPANYGUI", u"ErrorCompanyAlreadyExists"));
        }
    }
    if (!Confirm(FUi, choice == 2   ? LanguageText(u"MULTICOMPANYGUI", u"StmCreateEmptyPrompt")
                      : choice == 1 ? LanguageText(u"MULTICOMPANYGUI", u"StmCreateWithImportPrompt")
                                    : LanguageText(u"MULTICOMPANYGUI", u"StmSwitchOnlyPrompt")))
        return;
    WaitCursor wait(FUi);
    // The last point where the switch can be stopped before a company is created.
    if (!Fire(OnBeforeModeSwitch, true))
        return;
    TMultiStorageItem* created = nullptr;
    if (choice == 1 || choice == 2) {
        created = FStore.NewItem();
        if (!created) {
            ErrorMsg(FUi, LanguageText(u"MULTICOMPANYGUI", u"ErrorSavingCompanyInformation"));
            return;
        }
        // The company is filled and saved while the mode is still Single; when the import or the
        // save fails, the new item is deleted again and the mode never changes.
        created->Description = params.GetCompanyName();
        if (choice == 1 && !created->ImportFromSingle()) {
            ErrorMsg(FUi, LanguageText(u"MULTICOMPANYGUI", u"ErrorImportingFromSingle"));
            FStore.DeleteItem(created);
            return;
        }
        if (!created->SaveInfo()) {
            ErrorMsg(FUi, LanguageText(u"MULTICOMPANYGUI", u"ErrorSavingCompanyInformation"));
            FStore.DeleteItem(created);
            return;
        }
    }
    FStore.Mode = TMultiStorageMode::Multiple;
    // A new company becomes the selected one. Without one, an existing selection is kept and the
    // first company is taken only when there is none.
    if (created)
        created->Select();
    else if (!FStore.SelectedItem && FStore.GetCount() > 0)
        FStore.GetItem(0)->Select();
    // The handler runs with the new mode and selection already in place, so it can act on them;
    // true from it means failure.
    if (Fire(OnAfterModeSwitch, false)) {
        FStore.Mode = TMultiStorageMode::Single;
        if (OnModeSwitchUndone)
            OnModeSwitchUndone();
        return;
    }
    if (!FStore.Save(false))
        WarnMsg(FUi, LanguageText(u"MULTICOMPANYGUI", u"WarnErrorSavingMultiModeInfo"));
}

void TMultiCompanyGUI::ExecuteMultiple()
{
    TMultipleCompaniesWnd& companies = MultipleCompaniesWnd();
    if (FUi.RunModal(companies) != QDialog::Accepted)
        return;
    switch (companies.Action) {
    case 1: {
        TMultipleToSingleCompanyWnd& toSingle = MultipleToSingleCompanyWnd();
        if (FUi.RunModal(toSingle) != QDialog::Accepted)
            return;
        const bool takeData = toSingle.Choice == 1;
        if (!Confirm(FUi, takeData
                              ? LanguageText(u"MULTICOMPANYGUI", u"MtsImportFromSelectedPrompt")
                              : LanguageText(u"MULTICOMPANYGUI", u"MtsSwitchOnlyPrompt")))
            return;
        if (!Fire(OnBeforeModeSwitch, true))
            return;
        // The export runs before the mode changes, so a missing choice or a failed export leaves
        // the store in Multiple mode.
        if (takeData) {
            TMultiStorageItem* chosen = toSingle.GetSelectedItem();
            if (!chosen || !chosen->ExportToSingle()) {
                ErrorMsg(FUi, LanguageText(u"MULTICOMPANYGUI", u"ErrorImportingFromSelected"));
                return;
            }
        }
        FStore.Mode = TMultiStorageMode::Single;
        if (Fire(OnAfterModeSwitch, false)) {
            FStore.Mode = TMultiStorageMode::Multiple;
            if (OnModeSwitchUndone)
                OnModeSwitchUndone();
            return;
        }
        if (!FStore.Save(false))
            WarnMsg(FUi, LanguageText(u"MULTICOMPANYGUI", u"WarnErrorSavingSingleModeInfo"));
        return;
    }
    case 2: {
        if (!Fire(OnBeforeCompanySwitch, true))
            return;
        // Remembered before Select replaces it, for the way back if the after event reports
        // failure; null when nothing was selected.
        TMultiStorageItem* previous = FStore.SelectedItem;
        if (TMultiStorageItem* chosen = companies.GetSelectedItem())
            chosen->Select();
        if (Fire(OnAfterCompanySwitch, false)) {
            if (previous)
                previous->Select();
            if (OnCompanySwitchUndone)
                OnCompanySwitchUndone();
            return;
        }
        (void)FStore.Save(false);
        return;
    }
    // An accepted window that asks for neither switch only tells the listener that the companies
    // may have changed.
    default:
        if (OnCompaniesChanged)
            OnCompaniesChanged();
    }
}
