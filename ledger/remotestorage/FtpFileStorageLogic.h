#pragma once

#include "RemoteFileStorageLogic.h"

namespace Remotefilestorage {

class TFtpAccount;
class TRemoteItem;

// The FTP window's rules that need no window: the account's default directory and the items
// whose properties cannot be shown yet.
class FtpFileStorageLogic : public RemoteFileStorageLogic
{
public:
    explicit FtpFileStorageLogic(UiServices& ui);

    // The default directory can be opened when the active account names one.
    static bool HasDefaultDirectory(const TFtpAccount* account);
    // After a connection it is opened when the account asks so.
    static bool OpensDefaultDirectory(const TFtpAccount* account);
    // A file or directory made this session has no listing data yet: its properties are refused
    // (says so).
    bool MayShowProperties(const TRemoteItem& item) const;
};

} // namespace Remotefilestorage
