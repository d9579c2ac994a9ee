/*
 * Lets the user connect to an FTP account, browse its directories and manage the items there. Each
 * command calls the client, which keeps the directory tree, then fills Frame from that tree and
 * ends in UpdateActionStates. The client asks back through callbacks for a password, user name or
 * directory name, and these are set only while the command that needs them runs. Rows in Frame
 * point to items owned by the client's directories, so the order of clearing and listing matters.
 */
#include "FtpFileStorageWnd.h"

#include "AppCommons.h"
#include "AppTexts.h"
#include "AtomicFile.h"
#include "FileUtils.h"
#include "FtpFileStorageAccountWnd.h"
#include "FtpFileStorageAccountsFrame.h"
#include "FtpFileStorageDirNameWnd.h"
#include "FtpFileStorageDirectoryFrame.h"
#include "FtpFileStorageItemPropertiesWnd.h"
#include "FtpFileStoragePasswordWnd.h"
#include "FtpFileStorageProgressWnd.h"
#include "FtpFileStorageSettingsWnd.h"
#include "FtpFileStorageUsernameWnd.h"
#include "FtpStorageClient.h"
#include "MessageBoxes.h"
#include "NamedControls.h"
#include "ProgramServices.h"
#include "Stream.h"
#include "UiServices.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QStyle>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace Remotefilestorage {

// Walking the Parent links goes from the deepest directory up, so each name is put in front. Host
// "srv", port 21 and "backup" under an unnamed root give "srv:21\backup\"; a null directory gives
// just "srv:21".
QString FtpPathText(const QString& host, int port, const TRemoteDirectory* current)
{
    QStringList names;
    for (const TRemoteDirectory* d = current; d; d = d->Parent)
        names.prepend(d->Name + u'\\');
    return host + u':' + QString::number(port) + names.join(QString());
}

// SettingsWnd keeps a reference to *AccountWnd, so AccountWnd must stay declared before it in the
// class: that order makes it first and destroys it last.
TFtpFileStorageWnd::TFtpFileStorageWnd(UiServices& ui, QWidget* parent)
    : TRemoteFileStorageBaseWnd(
          ui, {u"FTPFILESTORAGEWND", u"SendingToFtpServer", u"RetrievingFromFtpServer"}, parent),
      PasswordWnd(std::make_unique<TFtpFileStoragePasswordWnd>()),
      UsernameWnd(std::make_unique<TFtpFileStorageUsernameWnd>()),
      DirNameWnd(std::make_unique<TFtpFileStorageDirNameWnd>()),
      ProgressWnd(std::make_unique<TFtpFileStorageProgressWnd>()),
      ItemPropertiesWnd(std::make_unique<TFtpFileStorageItemPropertiesWnd>()),
      AccountWnd(std::make_unique<TFtpFileStorageAccountWnd>(ui)),
      SettingsWnd(std::make_unique<TFtpFileStorageSettingsWnd>(ui, *AccountWnd)), FFtpLogic(ui)
{
    setObjectName(u"FtpFileStorageWnd"_s);
    setWindowTitle(u"Zdalny magazyn danych - FTP"_s);
    SetDynamicPopup(true);
    TransferWnd = ProgressWnd.get();
    resize(734, 561);
    setMinimumSize(700, 400);
    AItemProperties = AddOwnAction(ActionList, u"AItemProperties", u"Właściwości",
                                   [this] { AItemPropertiesExecute(); });

    BuildPanels(73, 114);
    auto* top = new QVBoxLayout(TopPanel);
    QHBoxLayout* pathRow = AddPathRow(*top);
    BGoToDefault = NamedButton(TopPanel, u"BGoToDefault"_s, u"Domyślny"_s);
    pathRow->addWidget(BGoToDefault);
    AddRecognizedFilesCheck(*top,
                            u"Pokazuj tylko pliki rozpoznane jako archiwa danych i ustawień"_s);
    Frame = new TFtpFileStorageDirectoryFrame(DirectoryPanel);
    PlaceDirectoryFrame(Frame, true);
    auto* bottom = new QVBoxLayout(BottomPanel);
    AccountsFrame = new TFtpFileStorageAccountsFrame(BottomPanel);
    bottom->addLayout(AccountRow(LAccount, AccountsFrame));
    bottom->addLayout(ToolRow({},
                              {{&SBCreateDirectory, u"SBCreateDirectory", ACreateDirectory,
                                QStyle::SP_FileDialogNewFolder}},
                              false));
    AccountsFrame->OnAccountSelected = [this] { AccountSelected(); };
    // The windows it opens have no parent until they are shown: each gets its texts here.
    for (QWidget* window : std::initializer_list<QWidget*>{
             PasswordWnd.get(), UsernameWnd.get(), DirNameWnd.get(), ProgressWnd.get(),
             ItemPropertiesWnd.get(), AccountWnd.get(), SettingsWnd.get()})
        ApplyProgramTexts(*window);
    connect(BGoToDefault, &QPushButton::clicked, this, &TFtpFileStorageWnd::BGoToDefaultClick);
}

TFtpFileStorageWnd::~TFtpFileStorageWnd() = default;

TRemoteFileStorageClient* TFtpFileStorageWnd::SetClient(TRemoteFileStorageClient* client)
{
    return AdoptClient(client, FClient);
}

void TFtpFileStorageWnd::resizeEvent(QResizeEvent* event)
{
    TRemoteFileStorageBaseWnd::resizeEvent(event);
    UpdatePath(); // the ellipsis follows the label's width
}

void TFtpFileStorageWnd::FormShow()
{
    Initializing = true;
    // The guard drops the flag on every way out, even when filling the window throws.
    const auto done = qScopeGuard([this] { Initializing = false; });
    if (FClient) {
        AccountsFrame->SetAccounts(FClient->GetAccountsLib());
        // The list is filled before the active account is selected, so that there is an entry to
        // select.
        AccountsFrame->FillAccounts();
        AccountsFrame->SelectAccount(FClient->GetAccountsLib()->ActiveAccount);
    }
    ShowCurrentDirectory();
    CBShowOnlyRecognizedFiles->setChecked(Frame->ShowOnlyRecognizedFiles);
    UpdateActionStates();
}

// Brings the whole window in line with the connection; commands call it through scope guards so
// that it also runs after an error, when the connection may be gone.
void TFtpFileStorageWnd::UpdateActionStates()
{
    const bool connected = FClient && FClient->IsConnected();
    // Without a connection the rows have nothing behind them, so they are dropped before the base
    // works out its states.
    if (!connected && Frame->GetShownCount() > 0)
        Frame->ClearList();
    TRemoteFileStorageBaseWnd::UpdateActionStates();
    // The buttons copy the visibility of their actions, so this must follow the base call.
    SBConnect->setVisible(AConnect->isVisible());
    SBDisconnect->setVisible(ADisconnect->isVisible());
    TRemoteItem* selected = GetSelectedItem();
    AItemProperties->setEnabled(connected && GetSelectedCount() == 1 &&
                                !dynamic_cast<TFtpUpDirectory*>(selected));
    // The choice of account is locked while connected, because the path and the keep-alive
    // settings are read from the active account.
    AccountsFrame->setEnabled(!connected);
    TopPanel->setVisible(connected);
    UpdatePath();
    const TFtpAccount* active = FClient ? FClient->Accounts.GetActiveFtpAccount() : nullptr;
    BGoToDefault->setEnabled(FtpFileStorageLogic::HasDefaultDirectory(active));
}

void TFtpFileStorageWnd::UpdatePath()
{
    if (!FClient || !FClient->IsConnected())
        return;
    const TFtpAccount* account = FClient->Accounts.GetActiveFtpAccount();
    if (!account)
        return;
    const QString path = FtpPathText(account->Host, account->Port, FClient->CurrentDirectory);
    // A deep path keeps its start and loses its end to an ellipsis; the whole path is the hint.
    LPath->setText(LPath->fontMetrics().elidedText(path, Qt::ElideRight, LPath->width()));
    LPath->setToolTip(path);
}

// Runs the whole connection: choose the account, connect, list the first directory, then open the
// default one if the account asks for it. A failure at any step leaves through the guards.
void TFtpFileStorageWnd::ExecuteConnect()
{
    if (!FClient || FClient->IsConnected())
        return;
    TFtpAccountsLib& accounts = *FClient->GetAccountsLib();
    if (!FLogic.ChooseAccount(accounts, AccountsFrame->GetSelectedAccount()))
        return;
    {
        // The inner block ends the wait cursor and removes the callbacks before GoToDefault starts
        // with a cursor of its own.
        WaitCursor cursor(FUi);
        FClient->OnGetPassword = [this](TRemoteFileStorageClient* s, QString& v, bool& a) {
            QueryPassword(s, v, a);
        };
        FClient->OnGetUsername = [this](TRemoteFileStorageClient* s, QString& v, bool& a) {
            QueryUsername(s, v, a);
        };
        // The callbacks capture this window, so they are removed however the attempt ends.
        const auto clear = qScopeGuard([this] {
            FClient->OnGetPassword = nullptr;
            FClient->OnGetUsername = nullptr;
            UpdateActionStates();
        });
        // The rows go before Connect, which clears the root directory they may point into.
        Frame->ClearList();
        if (!FClient->Connect())
            return;
        // Connect has set the client's CurrentDirectory to the root; the frame needs it before
        // FillList.
        Frame->Directory = FClient->CurrentDirectory;
        FClient->Refresh();
        Frame->FillList();
    }
    if (FtpFileStorageLogic::OpensDefaultDirectory(accounts.GetActiveFtpAccount()))
        GoToDefault();
}

void TFtpFileStorageWnd::ExecuteDisconnect()
{
    if (!FClient || !FClient->IsConnected())
        return;
    WaitCursor cursor(FUi);
    // Disconnect empties the tree and returns to the root, so the list is drawn again from there.
    if (FClient->Disconnect()) {
        ShowCurrentDirectory();
        UpdateActionStates();
    }
}

void TFtpFileStorageWnd::ExecuteRefresh()
{
    if (!FClient || !FClient->IsConnected())
        return;
    WaitCursor cursor(FUi);
    const auto update = qScopeGuard([this] { UpdateActionStates(); });
    if (FClient->Refresh())
        Frame->FillList();
}

void TFtpFileStorageWnd::AccountSelected()
{
    UpdateActionStates();
}

bool TFtpFileStorageWnd::IsUpEntry(const TRemoteItem* item) const
{
    return dynamic_cast<const TFtpUpDirectory*>(item) != nullptr;
}

void TFtpFileStorageWnd::GoToDefault()
{
    if (!FClient)
        return;
    WaitCursor cursor(FUi);
    // The walk may stop halfway or throw, so the guard shows whatever directory the client has
    // reached.
    const auto show = qScopeGuard([this] {
        ShowCurrentDirectory();
        UpdateActionStates();
    });
    FClient->GoToDefaultDirectory();
}

void TFtpFileStorageWnd::ExecuteDelete()
{
    if (!FClient || GetSelectedCount() == 0)
        return;
    if (!FLogic.ConfirmDelete())
        return;
    const auto update = qScopeGuard([this] { UpdateActionStates(); });
    WaitCursor cursor(FUi);
    // The selection is taken as a copy. DeleteItem removes things on the server only, so these
    // pointers stay valid until Refresh lists the directory anew.
    const std::vector<TRemoteItem*> selected = Frame->SelectedItems();
    for (TRemoteItem* item : selected)
        FClient->DeleteItem(item);
    if (!selected.empty()) {
        // The list goes first: its rows point into the directory that is listed anew.
        Frame->ClearList();
        if (FClient->Refresh())
            ShowCurrentDirectory();
    }
}

void TFtpFileStorageWnd::ExecuteCreateDirectory()
{
    if (!FClient)
        return;
    WaitCursor cursor(FUi);
    FClient->OnGetDirectoryName = [this](TRemoteFileStorageClient* s, QString& v, bool& a) {
        QueryDirectoryName(s, v, a);
    };
    // The client refuses to create a directory without this callback, so it must be set before the
    // call and stay until it returns.
    const auto clear = qScopeGuard([this] {
        FClient->OnGetDirectoryName = nullptr;
        UpdateActionStates();
    });
    TRemoteDirectory* created = nullptr;
    // The new item already belongs to the client's current directory; the frame only gets a row
    // for it.
    if (FClient->CreateRemoteDirectory(&created) && created)
        Frame->AddItem(created, true);
}

void TFtpFileStorageWnd::QueryPassword(TRemoteFileStorageClient*, QString& value, bool& abort)
{
    // A false answer from QueryValue becomes abort, which makes the client's Connect give up
    // before it contacts the server.
    abort = !QueryValue(*PasswordWnd, value);
}

void TFtpFileStorageWnd::QueryUsername(TRemoteFileStorageClient*, QString& value, bool& abort)
{
    abort = !QueryValue(*UsernameWnd, value);
}

void TFtpFileStorageWnd::QueryDirectoryName(TRemoteFileStorageClient*, QString& value, bool& abort)
{
    abort = !QueryValue(*DirNameWnd, value);
}

void TFtpFileStorageWnd::ExecuteSettings()
{
    if (!FClient)
        return;
    RunAccountsSettings(*SettingsWnd, *AccountsFrame, *FClient->GetAccountsLib(), [this] {
        // The client goes in first, since the settings window finds its account list through it.
        SettingsWnd->Client = FClient;
        SettingsWnd->Initialize();
    });
}

void TFtpFileStorageWnd::AItemPropertiesExecute()
{
    TRemoteItem* item = GetSelectedItem();
    // A refusal has already told the user why, so nothing more is said here.
    if (!item || !FFtpLogic.MayShowProperties(*item))
        return;
    TDynamicPopupScope popup(*ItemPropertiesWnd, this);
    // Item must be set before ShowItem, which reads all its values from it.
    ItemPropertiesWnd->Item = item;
    ItemPropertiesWnd->ShowItem();
    FUi.RunModal(*ItemPropertiesWnd);
}

} // namespace Remotefilestorage
