#pragma once

#include "RemoteFileStorageAccessAccountsFrame.h"

namespace Remotefilestorage {

class TFtpFileStorageAccountsFrame : public TRemoteFileStorageAccessAccountsFrame
{
    Q_OBJECT
public:
    explicit TFtpFileStorageAccountsFrame(QWidget* parent = nullptr);
    // Session name, " <", host, ":", port, ">".
    QString GetAccountCaption(const TAccessAccount* account) const override;
    // Takes only FTP accounts.
    void SetAccounts(TAccessAccountsLib* accounts) override;
};

} // namespace Remotefilestorage
