#pragma once

#include "BaseForm.h"

class QLabel;
class QPushButton;

namespace Remotefilestorage {

class TFtpFileStorageAccountsFrame;
class TFtpFileStorageAccountWnd;
class TFtpStorageClient;

// The FTP accounts: add, edit and delete, each change made at once in the client's list.
class TFtpFileStorageSettingsWnd : public TBaseForm
{
    Q_OBJECT
public:
    // accountWnd: the account window it opens (lives as long as this one).
    TFtpFileStorageSettingsWnd(TFtpFileStorageAccountWnd& accountWnd, QWidget* parent = nullptr);

    virtual void UpdateButtons();
    virtual void Initialize();

    void BAddClick();
    void BEditClick();
    void BDeleteClick();
    void BCloseClick() { done(1); }

    TFtpStorageClient* Client = nullptr; // not owned
    QLabel* LAccounts;
    TFtpFileStorageAccountsFrame* FtpFileStorageAccountsFrame;
    QPushButton* BAdd;
    QPushButton* BEdit;
    QPushButton* BDelete;
    QPushButton* BClose;

private:
    int ShowAccountWnd();

    TFtpFileStorageAccountWnd& FAccountWnd;
};

} // namespace Remotefilestorage
