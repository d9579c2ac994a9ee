#pragma once

#include "RemoteFileStorageSettingsWnd.h"

namespace Remotefilestorage {

class TFtpFileStorageAccountsFrame;
class TFtpFileStorageAccountWnd;
class TFtpStorageClient;

// The FTP accounts: add, edit and delete, each change made at once in the client's list.
class TFtpFileStorageSettingsWnd : public TRemoteFileStorageSettingsWnd
{
    Q_OBJECT
public:
    // accountWnd: the account window it opens (lives as long as this one).
    TFtpFileStorageSettingsWnd(UiServices& ui, TFtpFileStorageAccountWnd& accountWnd,
                               QWidget* parent = nullptr);

    TFtpStorageClient* Client = nullptr; // not owned
    TFtpFileStorageAccountsFrame* FtpFileStorageAccountsFrame;

protected:
    TAccessAccountsLib* GetAccounts() const override;
    void LoadAccount(TAccessAccount* account) override;
    void SaveAccount() override;

private:
    TFtpFileStorageAccountWnd& FAccountWnd;
};

} // namespace Remotefilestorage
