#include "EmailFileStorageSettingsWnd.h"

#include "AppTexts.h"
#include "EmailFileStorageAccountWnd.h"
#include "EmailFileStorageAccountsFrame.h"
#include "EmailStorageClient.h"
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

TEmailFileStorageSettingsWnd::TEmailFileStorageSettingsWnd(TEmailFileStorageAccountWnd& accountWnd,
                                                           QWidget* parent)
    : TBaseForm(parent), FAccountWnd(accountWnd)
{
    setObjectName(u"EmailFileStorageSettingsWnd"_s);
    setWindowTitle(u"Konfiguracja email"_s);
    SetDynamicPopup(true);
    setFixedSize(424, 160);
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    LAccounts = NamedLabel(this, u"LAccounts"_s, u"Konta:"_s);
    EmailFileStorageAccountsFrame = new TEmailFileStorageAccountsFrame(this);
    EmailFileStorageAccountsFrame->setFixedWidth(320);
    top->addWidget(LAccounts);
    top->addStretch();
    top->addWidget(EmailFileStorageAccountsFrame);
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
    EmailFileStorageAccountsFrame->OnAccountSelected = [this] { UpdateButtons(); };
    connect(BAdd, &QPushButton::clicked, this, &TEmailFileStorageSettingsWnd::BAddClick);
    connect(BEdit, &QPushButton::clicked, this, &TEmailFileStorageSettingsWnd::BEditClick);
    connect(BDelete, &QPushButton::clicked, this, &TEmailFileStorageSettingsWnd::BDeleteClick);
    connect(BClose, &QPushButton::clicked, this, &TEmailFileStorageSettingsWnd::BCloseClick);
}

void TEmailFileStorageSettingsWnd::UpdateButtons()
{
    const bool selected = EmailFileStorageAccountsFrame->GetSelectedAccount() != nullptr;
    BEdit->setEnabled(selected);
    BDelete->setEnabled(selected);
}

void TEmailFileStorageSettingsWnd::Initialize()
{
    if (Client)
        EmailFileStorageAccountsFrame->SetAccounts(Client->GetAccountsLib());
    EmailFileStorageAccountsFrame->FillAccounts();
    UpdateButtons();
}

int TEmailFileStorageSettingsWnd::ShowAccountWnd()
{
    TDynamicPopupScope popup(FAccountWnd, this);
    return ShellUi().RunModal(FAccountWnd);
}

void TEmailFileStorageSettingsWnd::BAddClick()
{
    if (!Client)
        return;
    TEmailAccountsLib& accounts = *Client->GetAccountsLib();
    auto* account = static_cast<TEmailAccount*>(accounts.AddAccount());
    FAccountWnd.Account = account;
    FAccountWnd.LoadFromAccount();
    if (ShowAccountWnd() != 1) {
        accounts.DeleteAccount(account);
        return;
    }
    if (!accounts.ActiveAccount)
        accounts.SetActiveAccount(account);
    FAccountWnd.SaveToAccount();
    EmailFileStorageAccountsFrame->FillAccounts();
    EmailFileStorageAccountsFrame->SelectAccount(account);
    UpdateButtons();
}

void TEmailFileStorageSettingsWnd::BEditClick()
{
    auto* account =
        dynamic_cast<TEmailAccount*>(EmailFileStorageAccountsFrame->GetSelectedAccount());
    if (!account)
        return;
    FAccountWnd.Account = account;
    FAccountWnd.LoadFromAccount();
    if (ShowAccountWnd() == 1) {
        FAccountWnd.SaveToAccount();
        EmailFileStorageAccountsFrame->RefreshCaptions();
    }
}

void TEmailFileStorageSettingsWnd::BDeleteClick()
{
    TAccessAccount* account = EmailFileStorageAccountsFrame->GetSelectedAccount();
    if (!account || !Client)
        return;
    if (!ConfirmMsg(ShellUi(),
                    LanguageText(u"EMAILFILESTORAGESETTINGSWND", u"DeleteAccountPrompt")))
        return;
    TEmailAccountsLib& accounts = *Client->GetAccountsLib();
    accounts.DeleteAccount(account);
    EmailFileStorageAccountsFrame->FillAccounts();
    if (accounts.GetCount() > 0)
        EmailFileStorageAccountsFrame->SelectAccount(accounts.GetAccount(0));
    UpdateButtons();
}

} // namespace Remotefilestorage
