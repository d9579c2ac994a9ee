#include "FtpFileStorageSettingsWnd.h"

#include "AppTexts.h"
#include "FtpFileStorageAccountWnd.h"
#include "FtpFileStorageAccountsFrame.h"
#include "FtpStorageClient.h"
#include "MessageBoxes.h"
#include "NamedControls.h"
#include "ShellServices.h"
#include "UiServices.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace Remotefilestorage {

TFtpFileStorageSettingsWnd::TFtpFileStorageSettingsWnd(TFtpFileStorageAccountWnd& accountWnd,
                                                       QWidget* parent)
    : TBaseForm(parent), FAccountWnd(accountWnd)
{
    setObjectName(u"FtpFileStorageSettingsWnd"_s);
    setWindowTitle(u"Konfiguracja FTP"_s);
    SetDynamicPopup(true);
    setFixedSize(424, 157);
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    LAccounts = NamedLabel(this, u"LAccounts"_s, u"Konta:"_s);
    FtpFileStorageAccountsFrame = new TFtpFileStorageAccountsFrame(this);
    FtpFileStorageAccountsFrame->setFixedWidth(320);
    top->addWidget(LAccounts);
    top->addStretch();
    top->addWidget(FtpFileStorageAccountsFrame);
    layout->addLayout(top);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    BAdd = NamedButton(this, u"BAdd"_s, u"Nowe..."_s);
    BEdit = NamedButton(this, u"BEdit"_s, u"Edytuj..."_s);
    BDelete = NamedButton(this, u"BDelete"_s, u"Usuń"_s);
    for (QPushButton* button : {BAdd, BEdit, BDelete})
        buttons->addWidget(button);
    layout->addLayout(buttons);
    layout->addStretch();
    auto* bevel = new QFrame(this);
    bevel->setFrameShape(QFrame::HLine);
    bevel->setFrameShadow(QFrame::Sunken);
    layout->addWidget(bevel);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    BClose = NamedButton(this, u"BClose"_s, u"Zamknij"_s);
    bottom->addWidget(BClose);
    layout->addLayout(bottom);
    FtpFileStorageAccountsFrame->OnAccountSelected = [this] { UpdateButtons(); };
    connect(BAdd, &QPushButton::clicked, this, &TFtpFileStorageSettingsWnd::BAddClick);
    connect(BEdit, &QPushButton::clicked, this, &TFtpFileStorageSettingsWnd::BEditClick);
    connect(BDelete, &QPushButton::clicked, this, &TFtpFileStorageSettingsWnd::BDeleteClick);
    connect(BClose, &QPushButton::clicked, this, &TFtpFileStorageSettingsWnd::BCloseClick);
}

void TFtpFileStorageSettingsWnd::UpdateButtons()
{
    const bool selected = FtpFileStorageAccountsFrame->GetSelectedAccount() != nullptr;
    BEdit->setEnabled(selected);
    BDelete->setEnabled(selected);
}

void TFtpFileStorageSettingsWnd::Initialize()
{
    if (Client)
        FtpFileStorageAccountsFrame->SetAccounts(Client->GetAccountsLib());
    FtpFileStorageAccountsFrame->FillAccounts();
    UpdateButtons();
}

int TFtpFileStorageSettingsWnd::ShowAccountWnd()
{
    TDynamicPopupScope popup(FAccountWnd, this);
    return ShellUi().RunModal(FAccountWnd);
}

void TFtpFileStorageSettingsWnd::BAddClick()
{
    if (!Client)
        return;
    TFtpAccountsLib& accounts = *Client->GetAccountsLib();
    auto* account = static_cast<TFtpAccount*>(accounts.AddAccount());
    FAccountWnd.Account = account;
    FAccountWnd.LoadFromAccount();
    if (ShowAccountWnd() != 1) {
        accounts.DeleteAccount(account);
        return;
    }
    if (!accounts.ActiveAccount)
        accounts.SetActiveAccount(account);
    FAccountWnd.SaveToAccount();
    FtpFileStorageAccountsFrame->FillAccounts();
    FtpFileStorageAccountsFrame->SelectAccount(account);
    UpdateButtons();
}

void TFtpFileStorageSettingsWnd::BEditClick()
{
    auto* account = dynamic_cast<TFtpAccount*>(FtpFileStorageAccountsFrame->GetSelectedAccount());
    if (!account)
        return;
    FAccountWnd.Account = account;
    FAccountWnd.LoadFromAccount();
    if (ShowAccountWnd() == 1) {
        FAccountWnd.SaveToAccount();
        FtpFileStorageAccountsFrame->RefreshCaptions();
    }
}

void TFtpFileStorageSettingsWnd::BDeleteClick()
{
    TAccessAccount* account = FtpFileStorageAccountsFrame->GetSelectedAccount();
    if (!account || !Client)
        return;
    if (!ConfirmMsg(ShellUi(), LanguageText(u"FTPFILESTORAGESETTINGSWND", u"DeleteAccountPrompt")))
        return;
    TFtpAccountsLib& accounts = *Client->GetAccountsLib();
    accounts.DeleteAccount(account);
    FtpFileStorageAccountsFrame->FillAccounts();
    if (accounts.GetCount() > 0)
        FtpFileStorageAccountsFrame->SelectAccount(accounts.GetAccount(0));
    UpdateButtons();
}

} // namespace Remotefilestorage
