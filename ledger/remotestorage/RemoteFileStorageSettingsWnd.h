#pragma once

#include "BaseForm.h"

class QLabel;
class QPushButton;
class UiServices;

namespace Remotefilestorage {

class TAccessAccount;
class TAccessAccountsLib;
class TRemoteFileStorageAccessAccountsFrame;

// What tells one storage's settings window from another's.
struct RemoteSettingsWndTexts
{
    const char16_t* Name;
    const char16_t* Title;
    // The section of the program's texts with the delete question.
    const char16_t* Section;
    int Height;
};

// A storage's accounts: add, edit and delete, each change made at once in the client's list.
// The concrete window knows its client and its account window.
class TRemoteFileStorageSettingsWnd : public TBaseForm
{
    Q_OBJECT
public:
    // accountsFrame: the storage's frame, taken over; accountWnd: the account window it opens
    // (lives as long as this one).
    TRemoteFileStorageSettingsWnd(UiServices& ui, const RemoteSettingsWndTexts& texts,
                                  TRemoteFileStorageAccessAccountsFrame* accountsFrame,
                                  TBaseForm& accountWnd, QWidget* parent = nullptr);

    virtual void UpdateButtons();
    virtual void Initialize();

    void BAddClick();
    void BEditClick();
    void BDeleteClick();
    void BCloseClick() { done(1); }

    QLabel* LAccounts;
    TRemoteFileStorageAccessAccountsFrame* AccountsFrame;
    QPushButton* BAdd;
    QPushButton* BEdit;
    QPushButton* BDelete;
    QPushButton* BClose;

protected:
    // The client's accounts; null without a client.
    virtual TAccessAccountsLib* GetAccounts() const = 0;
    // The account window shows the account / writes its values back into it.
    virtual void LoadAccount(TAccessAccount* account) = 0;
    virtual void SaveAccount() = 0;

private:
    int ShowAccountWnd();

    UiServices& FUi;
    const RemoteSettingsWndTexts FTexts;
    TBaseForm& FAccountWnd;
};

} // namespace Remotefilestorage
