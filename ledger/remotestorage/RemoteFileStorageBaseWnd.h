#pragma once

#include "BaseForm.h"

#include <functional>

class QAction;

namespace Remotefilestorage {

class TRemoteFileStorageClient;
class TRemoteFileStorageDirectoryFrame;
class TRemoteItem;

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

// The common base of the storage windows: the ten actions, their texts and states, and a hook
// per action for the concrete window.
class TRemoteFileStorageBaseWnd : public TBaseForm
{
    Q_OBJECT
public:
    explicit TRemoteFileStorageBaseWnd(QWidget* parent = nullptr);

    virtual void ExecuteConnect() = 0;
    virtual void ExecuteDisconnect() = 0;
    virtual void ExecuteDelete() = 0;
    virtual void ExecuteRetrieve(bool saveToFile) = 0;
    virtual void ExecuteRestore() { ExecuteRetrieve(false); }
    virtual void ExecuteSave() { ExecuteRetrieve(true); }
    virtual void ExecuteStoreSettings() = 0;
    virtual void ExecuteStoreDatabase() = 0;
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

    void OnShellLoaded() override;

    TRemoteFileStorageClient* StorageClient = nullptr; // not owned
    bool ShowActionCaptions = false;
    bool ShowActionHints = true;
    TRemoteFileStorageDirectoryFrame* DirectoryFrame = nullptr;
    bool Initializing = false;
    std::function<void(QObject* sender)> OnSettingsChanged;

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

    // Runs an action's work as the program's top level would: an abort by the user is shown to
    // nobody, any other failure in an error box.
    static void RunGuarded(const std::function<void()>& work);

protected:
    // Caption and hint of an action from its text, as the two options say.
    void ApplyActionText(QAction* action, const QString& text) const;
};

} // namespace Remotefilestorage
