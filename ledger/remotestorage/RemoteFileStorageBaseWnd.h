#pragma once

#include "BaseForm.h"
#include "RemoteFileStorageClient.h"
#include "RemoteFileStorageLogic.h"

#include <QStyle>

#include <functional>
#include <initializer_list>
#include <vector>

class QAction;
class QCheckBox;
class QFrame;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QToolButton;
class QVBoxLayout;
class TProgressWnd;
class TValueWnd;
class UiServices;

namespace Remotefilestorage {

class TRemoteFileStorageAccessAccountsFrame;
class TRemoteFileStorageDirectoryFrame;

// What the action states depend on.
struct StorageActionState
{
    bool Connected = false;
    int Selected = 0;
    int SelectedDirectories = 0;
};

// Enabled and visible of the storage actions for a state, in the order of the actions.
struct StorageActionStates
{
    bool ConnectVisible, DisconnectVisible, Delete, Save, Restore, StoreSettings, StoreDatabase,
        Refresh, CreateDirectory;
};
StorageActionStates StorageActionStatesOf(const StorageActionState& state);

// The proposed file name of a downloaded archive: the product name made safe for a file name,
// the kind's middle part, the archive's time stamp to the minute and the kind's extension.
QString ProposedArchiveFileName(const QString& productName, const TRemoteFile& item);

// The share done in whole percent, rounded; 0 while the total is unknown.
int TransferPercent(std::int64_t done, std::int64_t total);

// Asks where to save a downloaded archive and writes it there; false when the user cancelled.
bool SaveArchiveToChosenFile(UiServices& ui, const TRemoteFile& item, TStream& source,
                             bool database);

// Where a storage's transfer texts are: its section of the program's texts and the keys of the
// progress window's captions (the abort questions have the same keys in every section).
struct StorageTransferTexts
{
    const char16_t* Section;
    const char16_t* Sending;
    const char16_t* Retrieving;
};

// The common base of the storage windows: the ten actions, their texts and states, a hook per
// action for the concrete window, and the store and retrieve flows with their progress window.
class TRemoteFileStorageBaseWnd : public TBaseForm
{
    Q_OBJECT
public:
    TRemoteFileStorageBaseWnd(UiServices& ui, const StorageTransferTexts& texts,
                              QWidget* parent = nullptr);

    virtual void ExecuteConnect() = 0;
    virtual void ExecuteDisconnect() = 0;
    virtual void ExecuteDelete() = 0;
    virtual void ExecuteRetrieve(bool saveToFile);
    virtual void ExecuteRestore() { ExecuteRetrieve(false); }
    virtual void ExecuteSave() { ExecuteRetrieve(true); }
    virtual void ExecuteStoreSettings() { StoreArchive(false); }
    virtual void ExecuteStoreDatabase() { StoreArchive(true); }
    virtual void ExecuteRefresh() = 0;
    virtual void ExecuteSettings() = 0;
    virtual void ExecuteCreateDirectory() = 0;
    virtual void UpdateActionStates();
    virtual int GetSelectedCount() const;
    virtual int GetSelectedFileCount() const;
    virtual int GetSelectedDirectoryCount() const;
    virtual TRemoteItem* GetSelectedItem() const;
    virtual TRemoteItem* GetSelectedItemAt(int index) const;
    virtual TRemoteFileStorageClient* SetClient(TRemoteFileStorageClient* client) = 0;
    virtual void NotifySettingsChanged();

    virtual void StoreBegin(TRemoteFileStorageClient* sender);
    virtual void RetrieveBegin(TRemoteFileStorageClient* sender);
    virtual void TransferProgress(TRemoteFileStorageClient* sender, bool& abort, std::int64_t done,
                                  std::int64_t total);
    virtual void TransferEnd(TRemoteFileStorageClient* sender);
    virtual void PrepareProgress();
    virtual void CloseProgress();
    virtual bool SaveDatabaseToFile(TRemoteFileStorageClient* sender, TRemoteFile* item,
                                    TStream* source);
    virtual bool SaveSettingsToFile(TRemoteFileStorageClient* sender, TRemoteFile* item,
                                    TStream* source);

    virtual void ReturnToRoot();
    virtual void OpenSelected();
    virtual void DirectoryDblClick();
    virtual void DirectorySelectionChanged();
    virtual void DirectoryKeyDown(int& key, Qt::KeyboardModifiers shift);

    void OnShellLoaded() override;
    // Every way out but acceptance (Esc, ×, Zamknij, the program's close) ends here: while a
    // transfer or a sign-in runs, the window asks LeaveWhileWorking instead of going.
    void reject() override;
    // While a transfer or a sign-in runs: the content disabled, the window not closed.
    bool IsWorking() const { return FWorking; }
    // Fills the window when it is shown.
    virtual void FormShow() {}
    void CBShowOnlyRecognizedFilesClick();
    void BReturnToRootClick()
    {
        RunGuarded([this] { ReturnToRoot(); });
    }

    TRemoteFileStorageClient* StorageClient = nullptr; // not owned
    bool ShowActionCaptions = false;
    bool ShowActionHints = true;
    TRemoteFileStorageDirectoryFrame* DirectoryFrame = nullptr;
    bool Initializing = false;
    std::function<void(QObject* sender)> OnSettingsChanged;
    TStoreHandler OnStoreDatabase;
    TRestoreHandler OnRestoreDatabase;
    TStoreHandler OnStoreSettings;
    TRestoreHandler OnRestoreSettings;
    bool FUploading = false;
    bool FAbortConfirmed = false;

    QFrame* TopPanel = nullptr;
    QLabel* LPath = nullptr;
    QPushButton* BReturnToRoot = nullptr;
    QCheckBox* CBShowOnlyRecognizedFiles = nullptr;
    QFrame* DirectoryPanel = nullptr;
    QFrame* BottomPanel = nullptr;
    // The tool buttons every storage shows, made by the concrete window.
    QToolButton* SBConnect = nullptr;
    QToolButton* SBDisconnect = nullptr;
    QToolButton* SBStoreData = nullptr;
    QToolButton* SBStoreSettings = nullptr;
    QToolButton* SBRestore = nullptr;
    QToolButton* SBRetrieve = nullptr;
    QToolButton* SBDelete = nullptr;
    QToolButton* SBItemProperties = nullptr;
    QToolButton* SBRefresh = nullptr;
    QToolButton* SBSettings = nullptr;
    QObject* ActionList;
    QAction* AConnect;
    QAction* ADisconnect;
    QAction* ADelete;
    QAction* AStoreSettings;
    QAction* AStoreDatabase;
    QAction* ARefresh;
    QAction* ASettings;
    QAction* ASave;
    QAction* ARestore;
    QAction* ACreateDirectory;
    QAction* AItemProperties = nullptr;

    // Runs an action's work as the program's top level would: an abort by the user is shown to
    // nobody, any other failure in an error box.
    void RunGuarded(const std::function<void()>& work) const;

protected:
    // Caption and hint of an action from its text, as the two options say.
    void ApplyActionText(QAction* action, const QString& text) const;
    void showEvent(QShowEvent* event) override;
    // An action of the concrete window in list: its text in the window's section of the
    // program's texts under its name, its work run guarded.
    QAction* AddOwnAction(QObject* list, const char16_t* name, const char16_t* text,
                          std::function<void()> execute);
    // The client when it is the storage's own kind, kept as typed and as StorageClient.
    template <typename Client>
    TRemoteFileStorageClient* AdoptClient(TRemoteFileStorageClient* client, Client*& typed)
    {
        auto* own = dynamic_cast<Client*>(client);
        if (!own)
            return nullptr;
        typed = own;
        StorageClient = own;
        return own;
    }
    // A prompt for one value run modally; false when cancelled.
    bool QueryValue(TValueWnd& prompt, QString& value);

    // Stores the database or the settings archive with the window's transfer handlers lent to
    // the client for the one call.
    void StoreArchive(bool database);
    // Whether the item may be retrieved; says why not.
    virtual bool CanRetrieve(const TRemoteFile& item);
    // Handlers a storage lends the client for a store besides the transfer ones; unset after it.
    virtual void LendStoreHandlers(bool lend);
    // A stored archive's new item shown in the list.
    virtual void ArchiveStored(TRemoteFile* created);
    // While a transfer or a sign-in runs, the content is disabled but the window is not: the
    // progress window is its child while shown and its Abort button must stay alive.
    virtual void SetContentEnabled(bool enabled);
    // Whether the window may go now that a way out reached it while its work runs. It tells why
    // it holds and offers to stop the transfer (when it may be stopped): the window stays until
    // the transfer has ended.
    virtual bool LeaveWhileWorking();

    // The entry that leads to the parent directory.
    virtual bool IsUpEntry(const TRemoteItem* item) const;
    void ShowCurrentDirectory();
    // The current directory listed anew and shown; selects the child named selectName.
    void ShowRelisted(const QString& selectName);

    // The window's three panels, top to bottom, still empty.
    void BuildPanels(int topHeight, int bottomHeight);
    // The directory frame in the middle panel. A navigable frame opens directories on a double
    // click and takes the keys.
    void PlaceDirectoryFrame(TRemoteFileStorageDirectoryFrame* frame, bool navigable);
    // The path label and the root button in a row of the top panel.
    QHBoxLayout* AddPathRow(QVBoxLayout& top);
    // The check box of the top panel that hides what is no archive.
    void AddRecognizedFilesCheck(QVBoxLayout& top, const QString& text);
    // A row of the bottom panel: a label and the accounts frame.
    QHBoxLayout* AccountRow(QLabel*& label, QWidget* accountsFrame);
    struct StorageTool
    {
        QToolButton** Button;
        const char16_t* Name;
        QAction* Action;
        QStyle::StandardPixmap Icon;
    };
    // The tool buttons of every storage's actions in a row, pushed to the left or, with
    // alignRight, to the right; a storage's own tools go before and after "Właściwości".
    QHBoxLayout* ToolRow(std::initializer_list<StorageTool> beforeProperties,
                         std::initializer_list<StorageTool> afterProperties, bool alignRight);
    // The accounts window while disconnected; afterwards the accounts frame shows the active
    // account.
    void RunAccountsSettings(TBaseForm& settings, TRemoteFileStorageAccessAccountsFrame& frame,
                             const TAccessAccountsLib& accounts,
                             const std::function<void()>& initialize);

    UiServices& FUi;
    const StorageTransferTexts TransferTexts;
    RemoteFileStorageLogic FLogic;
    // Set by the concrete window.
    TProgressWnd* TransferWnd = nullptr;
    std::vector<QWidget*> ContentPanels;

private:
    void TransferBegin(const char16_t* captionKey);

    bool FWorking = false;
    // Between the beginning of a store or retrieve and its progress window's closing.
    bool FTransferring = false;

    std::vector<QAction*> FOwnActions;
};

} // namespace Remotefilestorage
