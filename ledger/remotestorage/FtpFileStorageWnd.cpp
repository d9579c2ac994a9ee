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
#include "ShellServices.h"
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

namespace {

QToolButton* ToolButton(QWidget* parent, const QString& name, QAction* action,
                        QStyle::StandardPixmap icon)
{
    action->setIcon(parent->style()->standardIcon(icon));
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setDefaultAction(action);
    button->setFixedSize(48, 48);
    button->setIconSize(QSize(32, 32));
    button->setAutoRaise(true);
    return button;
}

QFrame* Panel(QWidget* parent, const QString& name)
{
    auto* panel = new QFrame(parent);
    panel->setObjectName(name);
    return panel;
}

} // namespace

QString FtpPathText(const QString& host, int port, const TRemoteDirectory* current)
{
    QStringList names;
    for (const TRemoteDirectory* d = current; d; d = d->Parent)
        names.prepend(d->Name + u'\\');
    return host + u':' + QString::number(port) + names.join(QString());
}

TFtpFileStorageWnd::TFtpFileStorageWnd(QWidget* parent)
    : TRemoteFileStorageBaseWnd(parent),
      PasswordWnd(std::make_unique<TFtpFileStoragePasswordWnd>()),
      UsernameWnd(std::make_unique<TFtpFileStorageUsernameWnd>()),
      DirNameWnd(std::make_unique<TFtpFileStorageDirNameWnd>()),
      ProgressWnd(std::make_unique<TFtpFileStorageProgressWnd>()),
      ItemPropertiesWnd(std::make_unique<TFtpFileStorageItemPropertiesWnd>()),
      AccountWnd(std::make_unique<TFtpFileStorageAccountWnd>()),
      SettingsWnd(std::make_unique<TFtpFileStorageSettingsWnd>(*AccountWnd))
{
    setObjectName(u"FtpFileStorageWnd"_s);
    setWindowTitle(u"Zdalny magazyn danych - FTP"_s);
    SetDynamicPopup(true);
    TransferWnd = ProgressWnd.get();
    TransferTexts = {u"FTPFILESTORAGEWND", u"SendingToFtpServer", u"RetrievingFromFtpServer"};
    resize(734, 561);
    setMinimumSize(700, 400);
    AItemProperties = new QAction(ActionList);
    AItemProperties->setObjectName(u"AItemProperties"_s);
    ApplyActionText(AItemProperties, u"Właściwości"_s);
    connect(AItemProperties, &QAction::triggered, this,
            [this] { RunGuarded([this] { AItemPropertiesExecute(); }); });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    TopPanel = Panel(this, u"TopPanel"_s);
    TopPanel->setFixedHeight(73);
    auto* top = new QVBoxLayout(TopPanel);
    auto* pathRow = new QHBoxLayout;
    LPath = NamedLabel(TopPanel, u"LPath"_s, {});
    QFont bold(u"Arial"_s, 9);
    bold.setBold(true);
    LPath->setFont(bold);
    LPath->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    BReturnToRoot = NamedButton(TopPanel, u"BReturnToRoot"_s, u"/"_s);
    BReturnToRoot->setFixedWidth(32);
    BGoToDefault = NamedButton(TopPanel, u"BGoToDefault"_s, u"Domyślny"_s);
    pathRow->addWidget(LPath, 1);
    pathRow->addWidget(BReturnToRoot);
    pathRow->addWidget(BGoToDefault);
    top->addLayout(pathRow);
    CBShowOnlyRecognizedFiles = NewNamed<QCheckBox>(
        u"CBShowOnlyRecognizedFiles"_s,
        u"Pokazuj tylko pliki rozpoznane jako archiwa danych i ustawień"_s, TopPanel);
    top->addWidget(CBShowOnlyRecognizedFiles);
    layout->addWidget(TopPanel);

    DirectoryPanel = Panel(this, u"DirectoryPanel"_s);
    auto* directory = new QVBoxLayout(DirectoryPanel);
    directory->setContentsMargins(4, 0, 4, 0);
    Frame = new TFtpFileStorageDirectoryFrame(DirectoryPanel);
    directory->addWidget(Frame);
    DirectoryFrame = Frame;
    layout->addWidget(DirectoryPanel, 1);

    BottomPanel = Panel(this, u"BottomPanel"_s);
    BottomPanel->setFixedHeight(114);
    auto* bottom = new QVBoxLayout(BottomPanel);
    auto* accountRow = new QHBoxLayout;
    LAccount = NamedLabel(BottomPanel, u"LAccount"_s, u"Konto:"_s);
    AccountsFrame = new TFtpFileStorageAccountsFrame(BottomPanel);
    AccountsFrame->setObjectName(u"AccountsFrame"_s);
    accountRow->addWidget(LAccount);
    accountRow->addWidget(AccountsFrame, 1);
    bottom->addLayout(accountRow);
    auto* tools = new QHBoxLayout;
    tools->setSpacing(2);
    SBConnect = ToolButton(BottomPanel, u"SBConnect"_s, AConnect, QStyle::SP_DriveNetIcon);
    SBDisconnect =
        ToolButton(BottomPanel, u"SBDisconnect"_s, ADisconnect, QStyle::SP_DialogCloseButton);
    SBStoreData = ToolButton(BottomPanel, u"SBStoreData"_s, AStoreDatabase, QStyle::SP_ArrowUp);
    SBStoreSettings = ToolButton(BottomPanel, u"SBStoreSettings"_s, AStoreSettings,
                                 QStyle::SP_FileDialogDetailedView);
    SBRestore = ToolButton(BottomPanel, u"SBRestore"_s, ARestore, QStyle::SP_ArrowDown);
    SBRetrieve = ToolButton(BottomPanel, u"SBRetrieve"_s, ASave, QStyle::SP_DialogSaveButton);
    SBDelete = ToolButton(BottomPanel, u"SBDelete"_s, ADelete, QStyle::SP_TrashIcon);
    SBItemProperties = ToolButton(BottomPanel, u"SBItemProperties"_s, AItemProperties,
                                  QStyle::SP_FileDialogInfoView);
    SBCreateDirectory = ToolButton(BottomPanel, u"SBCreateDirectory"_s, ACreateDirectory,
                                   QStyle::SP_FileDialogNewFolder);
    SBRefresh = ToolButton(BottomPanel, u"SBRefresh"_s, ARefresh, QStyle::SP_BrowserReload);
    SBSettings = ToolButton(BottomPanel, u"SBSettings"_s, ASettings, QStyle::SP_FileDialogListView);
    for (QToolButton* button :
         {SBConnect, SBDisconnect, SBStoreData, SBStoreSettings, SBRestore, SBRetrieve, SBDelete,
          SBItemProperties, SBCreateDirectory, SBRefresh, SBSettings})
        tools->addWidget(button);
    tools->addStretch();
    bottom->addLayout(tools);
    layout->addWidget(BottomPanel);
    ContentPanels = {TopPanel, DirectoryPanel, BottomPanel};

    Frame->OnItemDblClick = [this] { DirectoryDblClick(); };
    Frame->OnSelectionChanged = [this] { DirectorySelectionChanged(); };
    Frame->OnListKeyDown = [this](int& key, Qt::KeyboardModifiers shift) {
        DirectoryKeyDown(key, shift);
    };
    AccountsFrame->OnAccountSelected = [this] { AccountSelected(); };
    // The windows it opens have no parent until they are shown: each gets its texts here.
    for (QWidget* window : std::initializer_list<QWidget*>{
             PasswordWnd.get(), UsernameWnd.get(), DirNameWnd.get(), ProgressWnd.get(),
             ItemPropertiesWnd.get(), AccountWnd.get(), SettingsWnd.get()})
        ApplyProgramTexts(*window);
    connect(CBShowOnlyRecognizedFiles, &QCheckBox::toggled, this,
            &TFtpFileStorageWnd::CBShowOnlyRecognizedFilesClick);
    connect(BReturnToRoot, &QPushButton::clicked, this, &TFtpFileStorageWnd::BReturnToRootClick);
    connect(BGoToDefault, &QPushButton::clicked, this, &TFtpFileStorageWnd::BGoToDefaultClick);
}

TFtpFileStorageWnd::~TFtpFileStorageWnd() = default;

TRemoteFileStorageClient* TFtpFileStorageWnd::SetClient(TRemoteFileStorageClient* client)
{
    auto* ftp = dynamic_cast<TFtpStorageClient*>(client);
    if (!ftp)
        return nullptr;
    FClient = ftp;
    StorageClient = ftp;
    return ftp;
}

void TFtpFileStorageWnd::OnShellLoaded()
{
    TRemoteFileStorageBaseWnd::OnShellLoaded();
    ApplyActionText(AItemProperties, LanguageText(u"FTPFILESTORAGEWND", u"AItemProperties"));
}

void TFtpFileStorageWnd::showEvent(QShowEvent* event)
{
    TRemoteFileStorageBaseWnd::showEvent(event);
    RunGuarded([this] { FormShow(); });
}

void TFtpFileStorageWnd::resizeEvent(QResizeEvent* event)
{
    TRemoteFileStorageBaseWnd::resizeEvent(event);
    UpdatePath(); // the ellipsis follows the label's width
}

void TFtpFileStorageWnd::FormShow()
{
    Initializing = true;
    const auto done = qScopeGuard([this] { Initializing = false; });
    if (FClient) {
        AccountsFrame->SetAccounts(FClient->GetAccountsLib());
        AccountsFrame->FillAccounts();
        AccountsFrame->SelectAccount(FClient->GetAccountsLib()->ActiveAccount);
    }
    ShowCurrentDirectory();
    CBShowOnlyRecognizedFiles->setChecked(Frame->ShowOnlyRecognizedFiles);
    UpdateActionStates();
}

void TFtpFileStorageWnd::UpdateActionStates()
{
    const bool connected = FClient && FClient->IsConnected();
    if (!connected && Frame->GetShownCount() > 0)
        Frame->ClearList();
    TRemoteFileStorageBaseWnd::UpdateActionStates();
    SBConnect->setVisible(AConnect->isVisible());
    SBDisconnect->setVisible(ADisconnect->isVisible());
    TRemoteItem* selected = GetSelectedItem();
    AItemProperties->setEnabled(connected && GetSelectedCount() == 1 &&
                                !dynamic_cast<TFtpUpDirectory*>(selected));
    AccountsFrame->setEnabled(!connected);
    TopPanel->setVisible(connected);
    UpdatePath();
    const TFtpAccount* active = FClient ? FClient->Accounts.GetActiveFtpAccount() : nullptr;
    BGoToDefault->setEnabled(active && !active->DefaultDir.isEmpty());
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

void TFtpFileStorageWnd::ExecuteConnect()
{
    if (!FClient || FClient->IsConnected())
        return;
    TFtpAccountsLib& accounts = *FClient->GetAccountsLib();
    if (TAccessAccount* chosen = AccountsFrame->GetSelectedAccount())
        accounts.SetActiveAccount(chosen);
    if (!accounts.ActiveAccount) {
        ErrorMsg(ShellUi(), LanguageText(u"FTPFILESTORAGEWND", u"ErrorNoAccountConnect"));
        return;
    }
    {
        WaitCursor cursor(ShellUi());
        FClient->OnGetPassword = [this](TRemoteFileStorageClient* s, QString& v, bool& a) {
            QueryPassword(s, v, a);
        };
        FClient->OnGetUsername = [this](TRemoteFileStorageClient* s, QString& v, bool& a) {
            QueryUsername(s, v, a);
        };
        const auto clear = qScopeGuard([this] {
            FClient->OnGetPassword = nullptr;
            FClient->OnGetUsername = nullptr;
            UpdateActionStates();
        });
        Frame->ClearList();
        if (!FClient->Connect())
            return;
        Frame->Directory = FClient->CurrentDirectory;
        FClient->Refresh();
        Frame->FillList();
    }
    const TFtpAccount* account = accounts.GetActiveFtpAccount();
    if (account && account->AutoUseDefaultDir && !account->DefaultDir.isEmpty())
        GoToDefault();
}

void TFtpFileStorageWnd::ExecuteDisconnect()
{
    if (!FClient || !FClient->IsConnected())
        return;
    WaitCursor cursor(ShellUi());
    if (FClient->Disconnect()) {
        ShowCurrentDirectory();
        UpdateActionStates();
    }
}

void TFtpFileStorageWnd::ExecuteRefresh()
{
    if (!FClient || !FClient->IsConnected())
        return;
    WaitCursor cursor(ShellUi());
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
    WaitCursor cursor(ShellUi());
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
    if (!ConfirmMsg(ShellUi(), LanguageText(u"FTPFILESTORAGEWND", u"DeleteItemPrompt")))
        return;
    const auto update = qScopeGuard([this] { UpdateActionStates(); });
    WaitCursor cursor(ShellUi());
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
    WaitCursor cursor(ShellUi());
    FClient->OnGetDirectoryName = [this](TRemoteFileStorageClient* s, QString& v, bool& a) {
        QueryDirectoryName(s, v, a);
    };
    const auto clear = qScopeGuard([this] {
        FClient->OnGetDirectoryName = nullptr;
        UpdateActionStates();
    });
    TRemoteDirectory* created = nullptr;
    if (FClient->CreateRemoteDirectory(&created) && created)
        Frame->AddItem(created, true);
}

void TFtpFileStorageWnd::QueryPassword(TRemoteFileStorageClient*, QString& value, bool& abort)
{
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
    if (FClient->IsConnected()) {
        ErrorMsg(ShellUi(), LanguageText(u"FTPFILESTORAGEWND", u"ErrorConfigurationConnected"));
        return;
    }
    {
        TDynamicPopupScope popup(*SettingsWnd, this);
        SettingsWnd->Client = FClient;
        SettingsWnd->Initialize();
        ShellUi().RunModal(*SettingsWnd);
    }
    AccountsFrame->FillAccounts();
    AccountsFrame->SelectAccount(FClient->GetAccountsLib()->ActiveAccount);
    UpdateActionStates();
    NotifySettingsChanged();
}

void TFtpFileStorageWnd::AItemPropertiesExecute()
{
    TRemoteItem* item = GetSelectedItem();
    if (!item)
        return;
    const auto* file = dynamic_cast<const TFtpFile*>(item);
    const auto* directory = dynamic_cast<const TFtpDirectory*>(item);
    if ((file && file->CreatedHere) || (directory && directory->CreatedHere)) {
        ErrorMsg(ShellUi(), LanguageText(u"FTPFILESTORAGEWND", u"ErrorNoItemPropertiesAvailable"));
        return;
    }
    TDynamicPopupScope popup(*ItemPropertiesWnd, this);
    ItemPropertiesWnd->Item = item;
    ItemPropertiesWnd->ShowItem();
    ShellUi().RunModal(*ItemPropertiesWnd);
}

} // namespace Remotefilestorage
