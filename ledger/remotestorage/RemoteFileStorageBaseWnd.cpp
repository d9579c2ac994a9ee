/*
 * Drives a storage window: turns actions, keys and double clicks into calls on the lent client and
 * shows the outcome in the directory frame. A store or retrieve lends the client handlers that
 * open the progress window, move it and close it, and a scope guard takes them back however the
 * call ends. Transfers run on the calling thread and pump Qt events, so the panels are disabled
 * meanwhile and FWorking holds the window open. An abort passes from the progress window through
 * TransferProgress to the client. A concrete window builds the panels first, places the directory
 * frame and sets TransferWnd before the first transfer.
 */
#include "RemoteFileStorageBaseWnd.h"

#include "AppCommons.h"
#include "AppTexts.h"
#include "AtomicFile.h"
#include "ChosenFile.h"
#include "CompanyFiles.h"
#include "FileUtils.h"
#include "HeldClose.h"
#include "MessageBoxes.h"
#include "NamedControls.h"
#include "ProgressWnd.h"
#include "RemoteFileStorageAccessAccountsFrame.h"
#include "RemoteFileStorageClient.h"
#include "RemoteFileStorageDirectoryFrame.h"
#include "ShellServices.h"
#include "Stream.h"
#include "UiServices.h"
#include "ValueWnd.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace Remotefilestorage {

namespace {

// Pads to two digits, so 7 gives "07"; a longer number is left whole, since rightJustified does
// not cut by default.
QString Two(int value)
{
    return QString::number(value).rightJustified(2, u'0');
}

} // namespace

int TransferPercent(std::int64_t done, std::int64_t total)
{
    // Half a percent rounds up: 1 of 200 is 0.5, plus 0.5 gives 1, while 1 of 3 is 33.33 and gives
    // 33. So 995 of 1000 already reads 100 before the transfer is complete. Working in double
    // keeps done * 100 from overflowing 64 bits.
    return total > 0 ? int(std::floor(double(done) * 100.0 / double(total) + 0.5)) : 0;
}

QString ProposedArchiveFileName(const QString& productName, const TRemoteFile& item)
{
    const DateParts d = DecodeDate(item.TimeStamp);
    const TimeParts t = DecodeTime(item.TimeStamp);
    // Fixed widths from the year down to the minute make names of one product and kind sort by
    // age. Hour 9 and minute 5 end the stamp with "0905". Two archives of the same minute get the
    // same proposal.
    const QString stamp = QString::number(d.Year).rightJustified(4, u'0') + Two(d.Month) +
                          Two(d.Day) + u' ' + Two(t.Hour) + Two(t.Minute);
    const bool database = item.Kind == akDatabase;
    // Only the product name needs cleaning; the other parts are fixed texts and digits. Every kind
    // but akDatabase is named as settings.
    return ValidFileName(productName) +
           (database ? u" - baza danych - "_s : u" - ustawienia - "_s) + stamp +
           (database ? u".bck"_s : u".ini"_s);
}

// The proposed name follows item.Kind, while the extension and the filter follow database, so a
// caller has to pass the two in agreement.
bool SaveArchiveToChosenFile(UiServices& ui, const TRemoteFile& item, TStream& source,
                             bool database)
{
    FileDialogRequest request;
    request.FileName = ProposedArchiveFileName(MyApp().ProductName(), item);
    request.InitialDir = CompanyFolder();
    request.DefaultExt = database ? u"bck"_s : u"ini"_s;
    request.Filter = database ? u"Kopie zapasowe (*.bck)|*.bck|Wszystkie pliki (*.*)|*.*"_s
                              : u"Pliki konfiguracyjne (*.ini)|*.ini|Wszystkie pliki (*.*)|*.*"_s;
    request.OverwritePrompt = true;
    const std::optional<QString> chosen = ChooseFile(ui, request, FileChoice::Save);
    if (!chosen)
        return false;
    // Rewound so that the copy does not depend on where the download left the stream.
    source.SetPosition(0);
    // Through a temporary file and a rename: a failed write leaves no half archive behind.
    AtomicWriteFile(*chosen, source.ReadAll());
    // Reached only after the write has returned: a failed write leaves by its exception, so false
    // means a cancelled dialog and nothing else.
    return true;
}

// The result is filled by position, so its order must match the fields of StorageActionStates.
// Connected with one file selected allows Save, Restore and Delete; with one directory, or with
// two files, only Delete of these three remains. Disconnected, just ConnectVisible is true.
StorageActionStates StorageActionStatesOf(const StorageActionState& s)
{
    const bool oneFile = s.Connected && s.Selected == 1 && s.SelectedDirectories == 0;
    return {!s.Connected, s.Connected, s.Connected && s.Selected > 0,
            oneFile,      oneFile,     s.Connected,
            s.Connected,  s.Connected, s.Connected};
}

TRemoteFileStorageBaseWnd::TRemoteFileStorageBaseWnd(UiServices& ui,
                                                     const StorageTransferTexts& texts,
                                                     QWidget* parent)
    : TBaseForm(ui, parent), ActionList(new QObject(this)), FUi(ui), TransferTexts(texts),
      FLogic(ui, texts.Section)
{
    // Every upload, download and change of the storage is made as it is asked for.
    CloseQuestion().SetDropsNothing();
    setObjectName(u"RemoteFileStorageBaseWnd"_s);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    resize(635, 299);
    setFont(QFont(u"Tahoma"_s, 8));
    ActionList->setObjectName(u"ActionList"_s);
    // One row ties an action's member, its object name, its built-in text and its hook together.
    // The name and the text become the defaults that OnShellLoaded replaces.
    struct ActionDef
    {
        QAction* TRemoteFileStorageBaseWnd::*Member;
        const char16_t* Name;
        const char16_t* Text;
        void (TRemoteFileStorageBaseWnd::*Hook)();
    };
    static constexpr ActionDef kActions[] = {
        {&TRemoteFileStorageBaseWnd::AConnect, u"AConnect", u"Połącz",
         &TRemoteFileStorageBaseWnd::ExecuteConnect},
        {&TRemoteFileStorageBaseWnd::ADisconnect, u"ADisconnect", u"Rozłącz",
         &TRemoteFileStorageBaseWnd::ExecuteDisconnect},
        {&TRemoteFileStorageBaseWnd::ADelete, u"ADelete", u"Usuń",
         &TRemoteFileStorageBaseWnd::ExecuteDelete},
        {&TRemoteFileStorageBaseWnd::AStoreSettings, u"AStoreSettings", u"Archiwizuj ustawienia",
         &TRemoteFileStorageBaseWnd::ExecuteStoreSettings},
        {&TRemoteFileStorageBaseWnd::AStoreDatabase, u"AStoreDatabase", u"Archiwizuj dane",
         &TRemoteFileStorageBaseWnd::ExecuteStoreDatabase},
        {&TRemoteFileStorageBaseWnd::ARefresh, u"ARefresh", u"Odśwież",
         &TRemoteFileStorageBaseWnd::ExecuteRefresh},
        {&TRemoteFileStorageBaseWnd::ASettings, u"ASettings", u"Konfiguracja",
         &TRemoteFileStorageBaseWnd::ExecuteSettings},
        {&TRemoteFileStorageBaseWnd::ASave, u"ASave", u"Pobierz i zapisz",
         &TRemoteFileStorageBaseWnd::ExecuteSave},
        {&TRemoteFileStorageBaseWnd::ARestore, u"ARestore", u"Pobierz i przywróć",
         &TRemoteFileStorageBaseWnd::ExecuteRestore},
        {&TRemoteFileStorageBaseWnd::ACreateDirectory, u"ACreateDirectory", u"Utwórz katalog",
         &TRemoteFileStorageBaseWnd::ExecuteCreateDirectory},
    };
    // This loop gives the ten action pointers their first value; they have no initializer in the
    // class. A new action therefore needs a row here as well as a line in OnShellLoaded.
    for (const ActionDef& def : kActions) {
        auto* action = new QAction(QString::fromUtf16(def.Text), ActionList);
        action->setObjectName(QString::fromUtf16(def.Name));
        this->*def.Member = action;
        const auto hook = def.Hook;
        // The hooks are virtual, so the call through the member pointer runs the concrete window's
        // override, even though the connection is made in the base constructor. By the time an
        // action is triggered the window is fully built.
        connect(action, &QAction::triggered, this,
                [this, hook] { RunGuarded([this, hook] { (this->*hook)(); }); });
        ApplyActionText(action, QString::fromUtf16(def.Text));
    }
}

// Slots and event handlers do their work through this, because Qt does not support an exception
// that leaves a slot into its event loop. After a caught failure the caller simply goes on, so
// work must leave the window in order by itself, as the scope guards below do.
void TRemoteFileStorageBaseWnd::RunGuarded(const std::function<void()>& work) const
{
    try {
        work();
    } catch (const EAbort&) {
    } catch (const Exception& e) {
        ErrorMsg(FUi, e.Message());
    }
}

void TRemoteFileStorageBaseWnd::ApplyActionText(QAction* action, const QString& text) const
{
    action->setText(ShowActionCaptions ? text : QString());
    action->setToolTip(ShowActionHints ? text : QString());
    action->setIconText(text);
}

void TRemoteFileStorageBaseWnd::OnShellLoaded()
{
    // The base goes first, then the texts set by the constructor are replaced. ApplyActionText
    // reads the caption and hint options again here, so a concrete window that changes them in its
    // constructor is still heeded.
    TBaseForm::OnShellLoaded();
    // Keys written out, so that the language check finds each one in the section.
    const std::pair<QAction*, QString> texts[] = {
        {AConnect, LanguageText(u"REMOTEFILESTORAGEBASEWND", u"AConnect")},
        {ADisconnect, LanguageText(u"REMOTEFILESTORAGEBASEWND", u"ADisconnect")},
        {ADelete, LanguageText(u"REMOTEFILESTORAGEBASEWND", u"ADelete")},
        {AStoreSettings, LanguageText(u"REMOTEFILESTORAGEBASEWND", u"AStoreSettings")},
        {AStoreDatabase, LanguageText(u"REMOTEFILESTORAGEBASEWND", u"AStoreDatabase")},
        {ARefresh, LanguageText(u"REMOTEFILESTORAGEBASEWND", u"ARefresh")},
        {ASettings, LanguageText(u"REMOTEFILESTORAGEBASEWND", u"ASettings")},
        {ASave, LanguageText(u"REMOTEFILESTORAGEBASEWND", u"ASave")},
        {ARestore, LanguageText(u"REMOTEFILESTORAGEBASEWND", u"ARestore")},
        {ACreateDirectory, LanguageText(u"REMOTEFILESTORAGEBASEWND", u"ACreateDirectory")},
    };
    for (const auto& [action, text] : texts)
        ApplyActionText(action, text);
    // The object name serves as the text key, so the name given to AddOwnAction must exist in the
    // storage's own section and not in the common one.
    for (QAction* action : FOwnActions)
        ApplyActionText(action, LanguageText(TransferTexts.Section, action->objectName()));
}

void TRemoteFileStorageBaseWnd::showEvent(QShowEvent* event)
{
    TBaseForm::showEvent(event);
    // Runs on each show event, also when the window is shown again after hiding, so an override of
    // FormShow must bear being repeated.
    RunGuarded([this] { FormShow(); });
}

// The action belongs to list, while the window keeps a bare pointer for OnShellLoaded. The list
// must therefore live at least until the texts have been applied.
QAction* TRemoteFileStorageBaseWnd::AddOwnAction(QObject* list, const char16_t* name,
                                                 const char16_t* text,
                                                 std::function<void()> execute)
{
    auto* action = new QAction(list);
    action->setObjectName(QString::fromUtf16(name));
    ApplyActionText(action, QString::fromUtf16(text));
    connect(action, &QAction::triggered, this,
            [this, execute = std::move(execute)] { RunGuarded(execute); });
    FOwnActions.push_back(action);
    return action;
}

// Works from the current client and selection each time and keeps nothing, so it can be called at
// any point once the actions exist. No client counts as disconnected. ASettings is not touched:
// RunAccountsSettings decides on that when asked.
void TRemoteFileStorageBaseWnd::UpdateActionStates()
{
    StorageActionState state;
    state.Connected = StorageClient && StorageClient->IsConnected();
    state.Selected = GetSelectedCount();
    state.SelectedDirectories = GetSelectedDirectoryCount();
    const StorageActionStates s = StorageActionStatesOf(state);
    AConnect->setVisible(s.ConnectVisible);
    ADisconnect->setVisible(s.DisconnectVisible);
    ADelete->setEnabled(s.Delete);
    ASave->setEnabled(s.Save);
    ARestore->setEnabled(s.Restore);
    AStoreSettings->setEnabled(s.StoreSettings);
    AStoreDatabase->setEnabled(s.StoreDatabase);
    ARefresh->setEnabled(s.Refresh);
    ACreateDirectory->setEnabled(s.CreateDirectory);
}

// This and the four selection queries after it answer 0 or null until PlaceDirectoryFrame has set
// the frame, which lets UpdateActionStates run earlier.
int TRemoteFileStorageBaseWnd::GetSelectedCount() const
{
    return DirectoryFrame ? DirectoryFrame->GetSelectedCount() : 0;
}

int TRemoteFileStorageBaseWnd::GetSelectedFileCount() const
{
    return DirectoryFrame ? DirectoryFrame->GetSelectedFileCount() : 0;
}

int TRemoteFileStorageBaseWnd::GetSelectedDirectoryCount() const
{
    return DirectoryFrame ? DirectoryFrame->GetSelectedDirectoryCount() : 0;
}

TRemoteItem* TRemoteFileStorageBaseWnd::GetSelectedItem() const
{
    return DirectoryFrame ? DirectoryFrame->GetSelectedItem() : nullptr;
}

TRemoteItem* TRemoteFileStorageBaseWnd::GetSelectedItemAt(int index) const
{
    return DirectoryFrame ? DirectoryFrame->GetSelectedItemAt(index) : nullptr;
}

void TRemoteFileStorageBaseWnd::NotifySettingsChanged()
{
    if (OnSettingsChanged)
        OnSettingsChanged(this);
}

bool TRemoteFileStorageBaseWnd::QueryValue(TValueWnd& prompt, QString& value)
{
    TDynamicPopupScope popup(prompt, this);
    // The prompt is the caller's and outlives this call, so an earlier entry is wiped before it is
    // shown, and an accepted one is wiped again once it has been copied out.
    prompt.SetValue({});
    ArrowCursor arrow(FUi);
    // Only the result 1 counts as acceptance; with any other the caller's value keeps what it
    // held.
    if (FUi.RunModal(prompt) != 1)
        return false;
    value = prompt.GetValue();
    prompt.SetValue({});
    return true;
}

// Every store and retrieve lends the client the window's transfer handlers for the one call.
void TRemoteFileStorageBaseWnd::StoreArchive(bool database)
{
    // A local copy, so that the guard clears the handlers of the very client that got them, even
    // if StorageClient changes while events are handled. The refusal is asked for database backups
    // only, and only when there is a client.
    TRemoteFileStorageClient* client = StorageClient;
    if (!client || (database && RefuseBackupOfNothing(FUi)))
        return;
    WaitCursor cursor(FUi);
    client->OnStoreBegin = [this](TRemoteFileStorageClient* s) { StoreBegin(s); };
    client->OnStoreProgress = [this](TRemoteFileStorageClient* s, bool& a, std::int64_t d,
                                     std::int64_t t) { TransferProgress(s, a, d, t); };
    client->OnStoreEnd = [this](TRemoteFileStorageClient* s) { TransferEnd(s); };
    (database ? client->OnStoreDatabase : client->OnStoreSettings) =
        database ? OnStoreDatabase : OnStoreSettings;
    LendStoreHandlers(true);
    // Chooses the abort question for this transfer: the upload one here, the download one in
    // ExecuteRetrieve.
    FUploading = true;
    // Runs on return and on an exception alike. The handlers capture this window, so they must not
    // stay in a client that may outlive it. They are taken back before CloseProgress, which
    // handles events. CloseProgress is repeated here because a failed store may never reach
    // TransferEnd.
    const auto clear = qScopeGuard([this, client] {
        client->OnStoreBegin = nullptr;
        client->OnStoreProgress = nullptr;
        client->OnStoreEnd = nullptr;
        client->OnStoreDatabase = nullptr;
        client->OnStoreSettings = nullptr;
        LendStoreHandlers(false);
        CloseProgress();
        UpdateActionStates();
        if (DirectoryFrame)
            DirectoryFrame->RepaintList();
    });
    // Stays null unless the client reports a new item. ArchiveStored then runs before the guard,
    // so the new row is already there when the list is repainted.
    TRemoteFile* created = nullptr;
    const bool stored =
        database ? client->StoreDatabaseArchive(&created) : client->StoreSettingsArchive(&created);
    if (stored && created)
        ArchiveStored(created);
}

void TRemoteFileStorageBaseWnd::ExecuteRetrieve(bool saveToFile)
{
    TRemoteFileStorageClient* client = StorageClient;
    // The cast gives null for a directory as well as for no selection. CanRetrieve comes last
    // because it may tell the user a reason, which makes sense only for a real file.
    auto* item = dynamic_cast<TRemoteFile*>(GetSelectedItem());
    if (!client || !item || !CanRetrieve(*item))
        return;
    WaitCursor cursor(FUi);
    client->OnRetrieveBegin = [this](TRemoteFileStorageClient* s) { RetrieveBegin(s); };
    client->OnRetrieveProgress = [this](TRemoteFileStorageClient* s, bool& a, std::int64_t d,
                                        std::int64_t t) { TransferProgress(s, a, d, t); };
    client->OnRetrieveEnd = [this](TRemoteFileStorageClient* s) { TransferEnd(s); };
    FUploading = false;
    // Both ways download alike and differ only in who receives the stream: a file the user
    // chooses, or the restore handlers set on this window from outside.
    if (saveToFile) {
        client->OnRestoreDatabase = [this](TRemoteFileStorageClient* s, TRemoteFile* i,
                                           TStream* src) { return SaveDatabaseToFile(s, i, src); };
        client->OnRestoreSettings = [this](TRemoteFileStorageClient* s, TRemoteFile* i,
                                           TStream* src) { return SaveSettingsToFile(s, i, src); };
    } else {
        client->OnRestoreDatabase = OnRestoreDatabase;
        client->OnRestoreSettings = OnRestoreSettings;
    }
    // The same duty as in StoreArchive: no handler may remain that points to this window, and the
    // panels must come back to life after a failure too.
    const auto clear = qScopeGuard([this, client] {
        client->OnRetrieveBegin = nullptr;
        client->OnRetrieveProgress = nullptr;
        client->OnRetrieveEnd = nullptr;
        client->OnRestoreDatabase = nullptr;
        client->OnRestoreSettings = nullptr;
        CloseProgress();
        UpdateActionStates();
    });
    client->RestoreArchive(item);
}

bool TRemoteFileStorageBaseWnd::CanRetrieve(const TRemoteFile& item)
{
    return FLogic.CanRetrieve(item);
}

// Nothing to lend by default. An override gets true before the client is called and false from the
// guard, so the second call comes after a failed store too.
void TRemoteFileStorageBaseWnd::LendStoreHandlers(bool)
{}

void TRemoteFileStorageBaseWnd::ArchiveStored(TRemoteFile* created)
{
    if (DirectoryFrame)
        DirectoryFrame->AddItem(created, true);
}

bool TRemoteFileStorageBaseWnd::SaveDatabaseToFile(TRemoteFileStorageClient*, TRemoteFile* item,
                                                   TStream* source)
{
    return SaveArchiveToChosenFile(FUi, *item, *source, true);
}

bool TRemoteFileStorageBaseWnd::SaveSettingsToFile(TRemoteFileStorageClient*, TRemoteFile* item,
                                                   TStream* source)
{
    return SaveArchiveToChosenFile(FUi, *item, *source, false);
}

void TRemoteFileStorageBaseWnd::SetContentEnabled(bool enabled)
{
    // reject looks at this flag, so an override has to call this version or the window could be
    // closed during the work. The flag is set even when ContentPanels is empty.
    FWorking = !enabled;
    for (QWidget* panel : ContentPanels)
        panel->setEnabled(enabled);
}

// TransferWnd is used unchecked here and in CloseProgress, so the concrete window must have set it
// before a store or retrieve starts.
void TRemoteFileStorageBaseWnd::PrepareProgress()
{
    TransferWnd->Reset();
    TransferWnd->SetStatus(u"0%"_s);
    TransferWnd->InitializeDynamicPopup(this);
    // A consent given during the last transfer must not stop the next one unasked.
    FAbortConfirmed = false;
}

void TRemoteFileStorageBaseWnd::TransferBegin(const char16_t* captionKey)
{
    PrepareProgress();
    FTransferring = true;
    TransferWnd->setWindowTitle(LanguageText(TransferTexts.Section, captionKey));
    TransferWnd->show();
    // Disabled before events are handled below, so a click already waiting in the queue cannot
    // start a second transfer inside this one.
    SetContentEnabled(false);
    // Lets the progress window be painted before the client keeps the thread busy.
    QApplication::processEvents();
}

void TRemoteFileStorageBaseWnd::StoreBegin(TRemoteFileStorageClient*)
{
    TransferBegin(TransferTexts.Sending);
}

void TRemoteFileStorageBaseWnd::RetrieveBegin(TRemoteFileStorageClient*)
{
    TransferBegin(TransferTexts.Retrieving);
}

void TRemoteFileStorageBaseWnd::TransferProgress(TRemoteFileStorageClient*, bool& abort,
                                                 std::int64_t done, std::int64_t total)
{
    // Lets the Abort button of the progress window be pressed.
    QApplication::processEvents();
    const int percent = TransferPercent(done, total);
    TransferWnd->SetStatus(QString::number(percent) + u'%');
    TransferWnd->SetPosition(percent);
    // Stopped by a way out of the progress window whose question was answered there.
    if (TransferWnd->AbortConfirmed)
        FAbortConfirmed = true;
    // Judged after the events were handled, so a press of Abort counts in this same report. The
    // client's flag is written only for Abort; otherwise it keeps the value it came with.
    switch (FLogic.TransferAbort(TransferWnd->Aborted, FUploading, FAbortConfirmed)) {
    case RemoteFileStorageLogic::AbortStep::Abort:
        abort = true;
        break;
    case RemoteFileStorageLogic::AbortStep::Resume:
        // The user chose to go on: without clearing the press, the next report would take it for a
        // new one.
        TransferWnd->Aborted = false;
        break;
    case RemoteFileStorageLogic::AbortStep::GoOn:
        break;
    }
}

void TRemoteFileStorageBaseWnd::TransferEnd(TRemoteFileStorageClient*)
{
    CloseProgress();
}

// A normal transfer comes here twice, from TransferEnd and from the caller's guard, and a failed
// one perhaps without TransferBegin, so each step must bear being repeated or having nothing to
// undo.
void TRemoteFileStorageBaseWnd::CloseProgress()
{
    FTransferring = false;
    SetContentEnabled(true);
    TransferWnd->hide();
    TransferWnd->UninitializeDynamicPopup();
    QApplication::processEvents();
}

// Without an override every directory counts as a child to enter; a storage that lists an entry
// for the parent must recognize it here.
bool TRemoteFileStorageBaseWnd::IsUpEntry(const TRemoteItem*) const
{
    return false;
}

void TRemoteFileStorageBaseWnd::ShowCurrentDirectory()
{
    DirectoryFrame->Directory = StorageClient ? StorageClient->CurrentDirectory : nullptr;
    DirectoryFrame->FillList();
}

void TRemoteFileStorageBaseWnd::ShowRelisted(const QString& selectName)
{
    // The rows point into the tree that is about to be listed anew.
    DirectoryFrame->Directory = nullptr;
    // The rows go before the items they point to: clearing the directory first would leave the
    // list with dangling pointers. The client, its current directory and the frame must all exist
    // by now, which the callers have checked for the client.
    DirectoryFrame->ClearList();
    StorageClient->CurrentDirectory->Clear();
    // Shows the directory even when Refresh throws, so the list is never left without one; the
    // exception then travels on to RunGuarded. A name that is no longer found selects nothing.
    const auto show = qScopeGuard([this, &selectName] {
        ShowCurrentDirectory();
        if (!selectName.isEmpty())
            if (TRemoteItem* left = StorageClient->CurrentDirectory->FindByName(selectName))
                DirectoryFrame->SelectItem(left, true, true);
        UpdateActionStates();
    });
    StorageClient->Refresh();
}

void TRemoteFileStorageBaseWnd::OpenSelected()
{
    if (!StorageClient || GetSelectedCount() != 1)
        return;
    auto* directory = dynamic_cast<TRemoteDirectory*>(GetSelectedItem());
    if (!directory)
        return;
    WaitCursor cursor(FUi);
    QString left;
    bool changed = false;
    if (IsUpEntry(directory)) {
        // Copied before the move, because CurrentDirectory is the parent afterwards. Going up from
        // "a" to its parent thus selects the row "a" there. Going down leaves the name empty and
        // selects nothing.
        left = StorageClient->CurrentDirectory->Name;
        changed = StorageClient->ChangeToParentDirectory();
    } else {
        changed = StorageClient->ChangeDirectory(directory);
    }
    if (changed)
        ShowRelisted(left);
}

void TRemoteFileStorageBaseWnd::ReturnToRoot()
{
    // At the root already, nothing is listed anew, which spares a request to the storage.
    if (!StorageClient || StorageClient->CurrentDirectory == StorageClient->RootDirectory.get())
        return;
    WaitCursor cursor(FUi);
    if (StorageClient->ChangeDirectory(StorageClient->RootDirectory.get()))
        ShowRelisted({});
}

void TRemoteFileStorageBaseWnd::DirectoryDblClick()
{
    RunGuarded([this] { OpenSelected(); });
}

void TRemoteFileStorageBaseWnd::DirectorySelectionChanged()
{
    UpdateActionStates();
}

void TRemoteFileStorageBaseWnd::DirectoryKeyDown(int& key, Qt::KeyboardModifiers shift)
{
    const bool ctrl = shift.testFlag(Qt::ControlModifier);
    // A return inside the lambda leaves only the lambda. It skips the line that zeroes key, so
    // Backspace in a directory without a parent and keys not handled here stay with the caller
    // unchanged.
    RunGuarded([&] {
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
            OpenSelected();
        } else if (key == Qt::Key_Backspace) {
            TRemoteFileStorageClient* client = StorageClient;
            if (!client || !client->CurrentDirectory || !client->CurrentDirectory->Parent)
                return;
            WaitCursor cursor(FUi);
            const QString left = client->CurrentDirectory->Name;
            if (client->ChangeToParentDirectory())
                ShowRelisted(left);
        } else if (key == Qt::Key_Delete) {
            // The hooks are called directly, so the enabled state that UpdateActionStates gave the
            // actions plays no part for keys.
            ExecuteDelete();
        } else if (ctrl && key == Qt::Key_R) {
            ExecuteRefresh();
        } else if (ctrl && (key == Qt::Key_Slash || key == Qt::Key_Backslash)) {
            ReturnToRoot();
        } else {
            return;
        }
        // Zero marks the key as used. Return on a file gets here too, although OpenSelected did
        // nothing.
        key = 0;
    });
}

void TRemoteFileStorageBaseWnd::CBShowOnlyRecognizedFilesClick()
{
    // The toggled signal also comes when code sets the box, so loading options under Initializing
    // must not refill the list. The comparison drops a change the frame already has.
    if (Initializing ||
        CBShowOnlyRecognizedFiles->isChecked() == DirectoryFrame->ShowOnlyRecognizedFiles)
        return;
    WaitCursor cursor(FUi);
    DirectoryFrame->ShowOnlyRecognizedFiles = CBShowOnlyRecognizedFiles->isChecked();
    DirectoryFrame->FillList();
}

void TRemoteFileStorageBaseWnd::BuildPanels(int topHeight, int bottomHeight)
{
    const auto panel = [this](const QString& name) {
        auto* made = new QFrame(this);
        made->setObjectName(name);
        return made;
    };
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    TopPanel = panel(u"TopPanel"_s);
    TopPanel->setFixedHeight(topHeight);
    layout->addWidget(TopPanel);
    DirectoryPanel = panel(u"DirectoryPanel"_s);
    // The only panel with a stretch: it takes all the height the two fixed panels leave.
    layout->addWidget(DirectoryPanel, 1);
    BottomPanel = panel(u"BottomPanel"_s);
    BottomPanel->setFixedHeight(bottomHeight);
    layout->addWidget(BottomPanel);
    // The panels SetContentEnabled switches. The progress window is not among them, so its Abort
    // button stays usable.
    ContentPanels = {TopPanel, DirectoryPanel, BottomPanel};
}

void TRemoteFileStorageBaseWnd::PlaceDirectoryFrame(TRemoteFileStorageDirectoryFrame* frame,
                                                    bool navigable)
{
    auto* directory = new QVBoxLayout(DirectoryPanel);
    directory->setContentsMargins(4, 0, 4, 0);
    directory->addWidget(frame);
    DirectoryFrame = frame;

    // Connected for a frame that is not navigable as well, since the actions depend on the
    // selection either way.
    frame->OnSelectionChanged = [this] { DirectorySelectionChanged(); };
    if (!navigable)
        return;
    frame->OnItemDblClick = [this] { DirectoryDblClick(); };
    frame->OnListKeyDown = [this](int& key, Qt::KeyboardModifiers shift) {
        DirectoryKeyDown(key, shift);
    };
}

QHBoxLayout* TRemoteFileStorageBaseWnd::AddPathRow(QVBoxLayout& top)
{
    auto* row = new QHBoxLayout;
    LPath = NamedLabel(TopPanel, u"LPath"_s, {});
    QFont bold(u"Arial"_s, 9);
    bold.setBold(true);
    LPath->setFont(bold);
    // Ignored makes the layout disregard the width of the text, so a long path is cut off instead
    // of widening the window.
    LPath->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    BReturnToRoot = NamedButton(TopPanel, u"BReturnToRoot"_s, u"/"_s);
    BReturnToRoot->setFixedWidth(32);
    row->addWidget(LPath, 1);
    row->addWidget(BReturnToRoot);
    top.addLayout(row);
    connect(BReturnToRoot, &QPushButton::clicked, this,
            &TRemoteFileStorageBaseWnd::BReturnToRootClick);
    return row;
}

void TRemoteFileStorageBaseWnd::AddRecognizedFilesCheck(QVBoxLayout& top, const QString& text)
{
    CBShowOnlyRecognizedFiles = NewNamed<QCheckBox>(u"CBShowOnlyRecognizedFiles"_s, text, TopPanel);
    top.addWidget(CBShowOnlyRecognizedFiles);
    connect(CBShowOnlyRecognizedFiles, &QCheckBox::toggled, this,
            &TRemoteFileStorageBaseWnd::CBShowOnlyRecognizedFilesClick);
}

// The row is returned without a parent layout, unlike that of AddPathRow, so the caller has to
// place it. BuildPanels must have made BottomPanel.
QHBoxLayout* TRemoteFileStorageBaseWnd::AccountRow(QLabel*& label, QWidget* accountsFrame)
{
    auto* row = new QHBoxLayout;
    label = NamedLabel(BottomPanel, u"LAccount"_s, u"Konto:"_s);
    accountsFrame->setObjectName(u"AccountsFrame"_s);
    row->addWidget(label);
    row->addWidget(accountsFrame, 1);
    return row;
}

QHBoxLayout* TRemoteFileStorageBaseWnd::ToolRow(std::initializer_list<StorageTool> beforeProperties,
                                                std::initializer_list<StorageTool> afterProperties,
                                                bool alignRight)
{
    std::vector<StorageTool> tools = {
        {&SBConnect, u"SBConnect", AConnect, QStyle::SP_DriveNetIcon},
        {&SBDisconnect, u"SBDisconnect", ADisconnect, QStyle::SP_DialogCloseButton},
        {&SBStoreData, u"SBStoreData", AStoreDatabase, QStyle::SP_ArrowUp},
        {&SBStoreSettings, u"SBStoreSettings", AStoreSettings, QStyle::SP_FileDialogDetailedView},
        {&SBRestore, u"SBRestore", ARestore, QStyle::SP_ArrowDown},
        {&SBRetrieve, u"SBRetrieve", ASave, QStyle::SP_DialogSaveButton},
        {&SBDelete, u"SBDelete", ADelete, QStyle::SP_TrashIcon}};
    tools.insert(tools.end(), beforeProperties);
    // AItemProperties is null until the concrete window creates it, and each action is used
    // unchecked below, so it has to exist before this call. With two tools before and none after,
    // this button is the tenth of twelve: seven common ones, the two, this one, then refresh and
    // settings.
    tools.push_back(
        {&SBItemProperties, u"SBItemProperties", AItemProperties, QStyle::SP_FileDialogInfoView});
    tools.insert(tools.end(), afterProperties);
    tools.push_back({&SBRefresh, u"SBRefresh", ARefresh, QStyle::SP_BrowserReload});
    tools.push_back({&SBSettings, u"SBSettings", ASettings, QStyle::SP_FileDialogListView});
    auto* row = new QHBoxLayout;
    row->setSpacing(2);
    if (alignRight)
        row->addStretch();
    for (const StorageTool& tool : tools) {
        tool.Action->setIcon(style()->standardIcon(tool.Icon));
        auto* button = new QToolButton(BottomPanel);
        button->setObjectName(QString::fromUtf16(tool.Name));
        // The button takes over the action's icon, text and enabled state and follows later
        // changes, so UpdateActionStates needs to know the actions only.
        button->setDefaultAction(tool.Action);
        button->setFixedSize(48, 48);
        button->setIconSize(QSize(32, 32));
        button->setAutoRaise(true);
        *tool.Button = button;
        row->addWidget(button);
    }
    if (!alignRight)
        row->addStretch();
    return row;
}

void TRemoteFileStorageBaseWnd::RunAccountsSettings(TBaseForm& settings,
                                                    TRemoteFileStorageAccessAccountsFrame& frame,
                                                    const TAccessAccountsLib& accounts,
                                                    const std::function<void()>& initialize)
{
    if (!StorageClient || !FLogic.CanConfigure(StorageClient->IsConnected()))
        return;
    {
        // The block ends the popup scope before the accounts frame is filled again. initialize
        // runs inside the scope, just before the window is shown.
        TDynamicPopupScope popup(settings, this);
        initialize();
        FUi.RunModal(settings);
    }
    // Done whatever the modal result was. The entries must be in the list before the active one
    // can be selected.
    frame.FillAccounts();
    frame.SelectAccount(accounts.ActiveAccount);
    UpdateActionStates();
    NotifySettingsChanged();
}

void TRemoteFileStorageBaseWnd::reject()
{
    if (FWorking && !LeaveWhileWorking())
        return;
    TBaseForm::reject();
}

bool TRemoteFileStorageBaseWnd::LeaveWhileWorking()
{
    const QString why = u"trwa operacja „%1”"_s.arg(TransferWnd->windowTitle());
    // Work that cannot be aborted is only explained; no offer to stop it is made.
    if (!TransferWnd->GetAbortEnabled()) {
        TellHeldClose(FUi, *this, why);
        return false;
    }
    // Working without FTransferring means some other operation, such as a sign-in, which has no
    // abort question of its own among the texts and gets the general one.
    const QString offer =
        !FTransferring ? u"Przerwać ją?"_s
                       : LanguageText(TransferTexts.Section,
                                      FUploading ? u"UploadAbortPrompt" : u"DownloadAbortPrompt");
    if (TellHeldClose(FUi, *this, why, offer)) {
        // Answered here once: the next report of the transfer stops it without asking again.
        TransferWnd->BAbortClick();
        FAbortConfirmed = true;
    }
    // False even after a yes: the close request arrived through events handled inside the running
    // transfer, whose calls still use this window. It has to stay until they have returned, and
    // the user closes it again afterwards.
    return false;
}

} // namespace Remotefilestorage
