#include "RemoteFileStorageBaseWnd.h"

#include "AppTexts.h"
#include "MessageBoxes.h"
#include "RemoteFileStorageClient.h"
#include "RemoteFileStorageDirectoryFrame.h"
#include "ShellServices.h"

#include <QAction>

using namespace Qt::StringLiterals;

namespace Remotefilestorage {

StorageActionStates StorageActionStatesOf(const StorageActionState& s)
{
    const bool oneFile = s.Connected && s.Selected == 1 && s.SelectedDirectories == 0;
    return {!s.Connected, s.Connected, s.Connected && s.Selected > 0,
            oneFile,      oneFile,     s.Connected,
            s.Connected,  s.Connected, s.Connected};
}

TRemoteFileStorageBaseWnd::TRemoteFileStorageBaseWnd(QWidget* parent)
    : TBaseForm(parent), ActionList(new QObject(this))
{
    setObjectName(u"RemoteFileStorageBaseWnd"_s);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    resize(635, 299);
    setFont(QFont(u"Tahoma"_s, 8));
    ActionList->setObjectName(u"ActionList"_s);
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
    for (const ActionDef& def : kActions) {
        auto* action = new QAction(QString::fromUtf16(def.Text), ActionList);
        action->setObjectName(QString::fromUtf16(def.Name));
        this->*def.Member = action;
        const auto hook = def.Hook;
        connect(action, &QAction::triggered, this,
                [this, hook] { RunGuarded([this, hook] { (this->*hook)(); }); });
        ApplyActionText(action, QString::fromUtf16(def.Text));
    }
}

void TRemoteFileStorageBaseWnd::RunGuarded(const std::function<void()>& work)
{
    try {
        work();
    } catch (const EAbort&) {
    } catch (const Exception& e) {
        ErrorMsg(ShellUi(), e.Message());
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
    TBaseForm::OnShellLoaded();
    ApplyActionText(AConnect, LanguageText(u"REMOTEFILESTORAGEBASEWND", u"AConnect"));
    ApplyActionText(ADisconnect, LanguageText(u"REMOTEFILESTORAGEBASEWND", u"ADisconnect"));
    ApplyActionText(ADelete, LanguageText(u"REMOTEFILESTORAGEBASEWND", u"ADelete"));
    ApplyActionText(AStoreSettings, LanguageText(u"REMOTEFILESTORAGEBASEWND", u"AStoreSettings"));
    ApplyActionText(AStoreDatabase, LanguageText(u"REMOTEFILESTORAGEBASEWND", u"AStoreDatabase"));
    ApplyActionText(ARefresh, LanguageText(u"REMOTEFILESTORAGEBASEWND", u"ARefresh"));
    ApplyActionText(ASettings, LanguageText(u"REMOTEFILESTORAGEBASEWND", u"ASettings"));
    ApplyActionText(ASave, LanguageText(u"REMOTEFILESTORAGEBASEWND", u"ASave"));
    ApplyActionText(ARestore, LanguageText(u"REMOTEFILESTORAGEBASEWND", u"ARestore"));
    ApplyActionText(ACreateDirectory,
                    LanguageText(u"REMOTEFILESTORAGEBASEWND", u"ACreateDirectory"));
}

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

} // namespace Remotefilestorage
