#include "GoogleDriveFileStorageLogic.h"

#include "GoogleDriveStorageClient.h"
#include "MessageBoxes.h"
#include "UiServices.h"

namespace Remotefilestorage {

GoogleDriveFileStorageLogic::GoogleDriveFileStorageLogic(UiServices& ui)
    : RemoteFileStorageLogic(ui, u"GOOGLEDRIVEFILESTORAGEWND")
{}

bool GoogleDriveFileStorageLogic::RefreshesBeforeProperties(const TRemoteItem& item)
{
    const auto* file = dynamic_cast<const TGoogleDriveFile*>(&item);
    return dynamic_cast<const TGoogleDriveDirectory*>(&item) || (file && file->IsNew);
}

bool GoogleDriveFileStorageLogic::AskStoreSessions() const
{
    ArrowCursor arrow(FUi);
    return ConfirmMsg(FUi, Text(u"ConfirmSessionStorage"));
}

bool GoogleDriveFileStorageLogic::AskRestoreSession() const
{
    ArrowCursor arrow(FUi);
    return ConfirmMsg(FUi, Text(u"SessionRecoverPrompt"));
}

void GoogleDriveFileStorageLogic::ReportRestore(bool accepted, bool restored) const
{
    if (accepted && !restored)
        ErrorMsg(FUi, Text(u"ErrorSessionRecover"));
}

bool GoogleDriveFileStorageLogic::ConfirmDisconnect(bool autoStoreSessions) const
{
    return !autoStoreSessions || ConfirmMsg(FUi, Text(u"DisconnectPrompt"));
}

} // namespace Remotefilestorage
