#pragma once

#include "RemoteFileStorageLogic.h"

namespace Remotefilestorage {

class TRemoteItem;

// The drive window's rules that need no window: which items are read anew before their
// properties show, and the questions and the refusal around a stored session.
class GoogleDriveFileStorageLogic : public RemoteFileStorageLogic
{
public:
    explicit GoogleDriveFileStorageLogic(UiServices& ui);

    // A folder, or a file made this session, is read from the drive before its properties show.
    static bool RefreshesBeforeProperties(const TRemoteItem& item);
    // Whether the sessions are to be stored on this computer.
    bool AskStoreSessions() const;
    // Whether the session found on this computer is to be restored.
    bool AskRestoreSession() const;
    // A session the user wanted restored and that could not be is told.
    void ReportRestore(bool accepted, bool restored) const;
    // With stored sessions a disconnect asks first, as the stored session is forgotten.
    bool ConfirmDisconnect(bool autoStoreSessions) const;
};

} // namespace Remotefilestorage
