#pragma once

#include "BaseForm.h"

class QLabel;
class QPushButton;

namespace Remotefilestorage {

class TEmailFileStorageAccountsFrame;
class TEmailFileStorageAccountWnd;
class TEmailStorageClient;

// The mailbox accounts: add, edit and delete, each change made at once in the client's list.
class TEmailFileStorageSettingsWnd : public TBaseForm
{
    Q_OBJECT
public:
    // accountWnd: the account window it opens (lives as long as this one).
    TEmailFileStorageSettingsWnd(TEmailFileStorageAccountWnd& accountWnd,
                                 QWidget* parent = nullptr);

    virtual void UpdateButtons();
    virtual void Initialize();

    void BAddClick();
    void BEditClick();
    void BDeleteClick();
    void BCloseClick() { done(1); }

    TEmailStorageClient* Client = nullptr; // not owned
    QLabel* LAccounts;
    TEmailFileStorageAccountsFrame* EmailFileStorageAccountsFrame;
    QPushButton* BAdd;
    QPushButton* BEdit;
    QPushButton* BDelete;
    QPushButton* BClose;

private:
    int ShowAccountWnd();

    TEmailFileStorageAccountWnd& FAccountWnd;
};

} // namespace Remotefilestorage
