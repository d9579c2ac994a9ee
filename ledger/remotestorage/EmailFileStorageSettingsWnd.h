#pragma once

#include "RemoteFileStorageSettingsWnd.h"

namespace Remotefilestorage {

class TEmailFileStorageAccountsFrame;
class TEmailFileStorageAccountWnd;
class TEmailStorageClient;

// The mailbox accounts: add, edit and delete, each change made at once in the client's list.
class TEmailFileStorageSettingsWnd : public TRemoteFileStorageSettingsWnd
{
    Q_OBJECT
public:
    // accountWnd: the account window it opens (lives as long as this one).
    TEmailFileStorageSettingsWnd(UiServices& ui, TEmailFileStorageAccountWnd& accountWnd,
                                 QWidget* parent = nullptr);

    TEmailStorageClient* Client = nullptr; // not owned
    TEmailFileStorageAccountsFrame* EmailFileStorageAccountsFrame;

protected:
    TAccessAccountsLib* GetAccounts() const override;
    void LoadAccount(TAccessAccount* account) override;
    void SaveAccount() override;

private:
    TEmailFileStorageAccountWnd& FAccountWnd;
};

} // namespace Remotefilestorage
