#pragma once

#include <functional>
#include <memory>

class TMultiStorage;
class TMultipleCompaniesWnd;
class TMultipleToSingleCompanyWnd;
class TNewCompanyParamsWnd;
class TSingleCompanyWnd;
class TSingleToMultipleCompaniesWnd;
class UiServices;

// The dialogue about companies: creating, editing and deleting companies, opening another one
// and switching between single and multiple mode. It changes the company store and leaves the
// closing and reopening of the program's data to whoever binds its events.
class TMultiCompanyGUI
{
public:
    using TContinueEvent = std::function<void(bool& flag)>;
    using TNotifyEvent = std::function<void()>;

    // Both lent; the windows are made on first use.
    TMultiCompanyGUI(UiServices& ui, TMultiStorage& store);
    virtual ~TMultiCompanyGUI();

    virtual void Execute();
    // At the start, where the company the store chose cannot be opened: it is told by name and
    // why, and the user chooses the company to open (or another mode) in the companies window,
    // or the program ends. True when a company is chosen (also when none was refused).
    bool ReplaceRefusedCompany();
    // Frees the windows while the application object still exists; they are made again on use.
    void ReleaseWindows();

    TContinueEvent OnBeforeModeSwitch; // flag: continue, in true
    TContinueEvent OnAfterModeSwitch;  // flag: failed, in false
    TContinueEvent OnBeforeCompanySwitch;
    TContinueEvent OnAfterCompanySwitch;
    TNotifyEvent OnCompaniesChanged;
    TNotifyEvent OnCompanySwitchUndone;
    TNotifyEvent OnModeSwitchUndone;

    TSingleCompanyWnd& SingleCompanyWnd();
    TSingleToMultipleCompaniesWnd& SingleToMultipleCompaniesWnd();
    TNewCompanyParamsWnd& NewCompanyParamsWnd();
    TMultipleCompaniesWnd& MultipleCompaniesWnd();
    TMultipleToSingleCompanyWnd& MultipleToSingleCompanyWnd();

private:
    void ExecuteSingle();
    void ExecuteMultiple();
    static bool Fire(const TContinueEvent& event, bool flag);

    UiServices& FUi;
    TMultiStorage& FStore;
    std::unique_ptr<TSingleCompanyWnd> FSingleCompanyWnd;
    std::unique_ptr<TSingleToMultipleCompaniesWnd> FSingleToMultipleCompaniesWnd;
    std::unique_ptr<TNewCompanyParamsWnd> FNewCompanyParamsWnd;
    std::unique_ptr<TMultipleCompaniesWnd> FMultipleCompaniesWnd;
    std::unique_ptr<TMultipleToSingleCompanyWnd> FMultipleToSingleCompanyWnd;
};

// The process-wide controller over the program's services and company store.
TMultiCompanyGUI& MultiCompanyGUI();
