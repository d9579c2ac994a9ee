#pragma once

#include "RemoteFileStorageAccessAccountsFrame.h"

namespace Remotefilestorage {

class TEmailFileStorageAccountsFrame : public TRemoteFileStorageAccessAccountsFrame
{
    Q_OBJECT
public:
    explicit TEmailFileStorageAccountsFrame(QWidget* parent = nullptr);
    // "Name <address>", or whichever of the two is set, or "<unknown>".
    QString GetAccountCaption(const TAccessAccount* account) const override;
    // Takes only mailbox accounts.
    void SetAccounts(TAccessAccountsLib* accounts) override;
};

} // namespace Remotefilestorage
