#include "RemoteFileStorageSettingsWnd.h"

#include "AppTexts.h"
#include "MessageBoxes.h"
#include "NamedControls.h"
#include "RemoteFileStorageAccessAccountsFrame.h"
#include "RemoteFileStorageClient.h"
#include "UiServices.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace Remotefilestorage {

TRemoteFileStorageSettingsWnd::TRemoteFileStorageSettingsWnd(
    UiServices& ui, const RemoteSettingsWndTexts& texts,
    TRemoteFileStorageAccessAccountsFrame* accountsFrame, TBaseForm& accountWnd, QWidget* parent)
    : TBaseForm(ui, parent), AccountsFrame(accountsFrame), FUi(ui), FTexts(texts),
      FAccountWnd(accountWnd)
{
    setObjectName(QString::fromUtf16(texts.Name));
    setWindowTitle(QString::fromUtf16(texts.Title));
    SetDynamicPopup(true);
    setFixedSize(424, texts.Height);
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    LAccounts = NamedLabel(this, u"LAccounts"_s, u"Konta:"_s);
    AccountsFrame->setParent(this);
    AccountsFrame->setFixedWidth(320);
    top->addWidget(LAccounts);
    top->addStretch();
    top->addWidget(AccountsFrame);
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
    AccountsFrame->OnAccountSelected = [this] { UpdateButtons(); };
    connect(BAdd, &QPushButton::clicked, this, &TRemoteFileStorageSettingsWnd::BAddClick);
    connect(BEdit, &QPushButton::clicked, this, &TRemoteFileStorageSettingsWnd::BEditClick);
    connect(BDelete, &QPushButton::clicked, this, &TRemoteFileStorageSettingsWnd::BDeleteClick);
    connect(BClose, &QPushButton::clicked, this, &TRemoteFileStorageSettingsWnd::BCloseClick);
}

void TRemoteFileStorageSettingsWnd::UpdateButtons()
{
    const bool selected = AccountsFrame->GetSelectedAccount() != nullptr;
    BEdit->setEnabled(selected);
    BDelete->setEnabled(selected);
}

void TRemoteFileStorageSettingsWnd::Initialize()
{
    if (TAccessAccountsLib* accounts = GetAccounts())
        AccountsFrame->SetAccounts(accounts);
    AccountsFrame->FillAccounts();
    UpdateButtons();
}

int TRemoteFileStorageSettingsWnd::ShowAccountWnd()
{
    TDynamicPopupScope popup(FAccountWnd, this);
    return FUi.RunModal(FAccountWnd);
}

void TRemoteFileStorageSettingsWnd::BAddClick()
{
    TAccessAccountsLib* accounts = GetAccounts();
    if (!accounts)
        return;
    TAccessAccount* account = accounts->AddAccount();
    LoadAccount(account);
    if (ShowAccountWnd() != 1) {
        accounts->DeleteAccount(account);
        return;
    }
    if (!accounts->ActiveAccount)
        accounts->SetActiveAccount(account);
    SaveAccount();
    AccountsFrame->FillAccounts();
    AccountsFrame->SelectAccount(account);
    UpdateButtons();
}

void TRemoteFileStorageSettingsWnd::BEditClick()
{
    TAccessAccount* account = AccountsFrame->GetSelectedAccount();
    if (!account)
        return;
    LoadAccount(account);
    if (ShowAccountWnd() == 1) {
        SaveAccount();
        AccountsFrame->RefreshCaptions();
    }
}

void TRemoteFileStorageSettingsWnd::BDeleteClick()
{
    TAccessAccount* account = AccountsFrame->GetSelectedAccount();
    TAccessAccountsLib* accounts = GetAccounts();
    if (!account || !accounts)
        return;
    if (!ConfirmDeleteMsg(FUi, LanguageText(FTexts.Section, u"DeleteAccountPrompt")))
        return;
    accounts->DeleteAccount(account);
    AccountsFrame->FillAccounts();
    if (accounts->GetCount() > 0)
        AccountsFrame->SelectAccount(accounts->GetAccount(0));
    UpdateButtons();
}

} // namespace Remotefilestorage
