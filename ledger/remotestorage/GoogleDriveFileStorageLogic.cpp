/*
 * Decides which items need a fresh read and puts the questions and the message about stored
 * sessions to the user. It adds no state to its base class: what a decision depends on comes in as
 * arguments.
 */
#include "GoogleDriveFileStorageLogic.h"

#include "AppTexts.h"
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
    // A file qualifies only while IsNew is set; the window clears that flag after a successful
    // read.
    return dynamic_cast<const TGoogleDriveDirectory*>(&item) || (file && file->IsNew);
}

bool GoogleDriveFileStorageLogic::AskStoreSessions() const
{
    // The question can come up while the caller shows a wait cursor; the arrow lasts until the
    // answer is in.
    ArrowCursor arrow(FUi);
    return ConfirmMsg(FUi, LanguageText(u"GOOGLEDRIVEFILESTORAGEWND", u"ConfirmSessionStorage"));
}

bool GoogleDriveFileStorageLogic::AskRestoreSession() const
{
    ArrowCursor arrow(FUi);
    return ConfirmMsg(FUi, LanguageText(u"GOOGLEDRIVEFILESTORAGEWND", u"SessionRecoverPrompt"));
}

void GoogleDriveFileStorageLogic::ReportRestore(bool accepted, bool restored) const
{
    // A restore the user declined is no failure and stays silent.
    if (accepted && !restored)
        ErrorMsg(FUi, LanguageText(u"GOOGLEDRIVEFILESTORAGEWND", u"ErrorSessionRecover"));
}

bool GoogleDriveFileStorageLogic::ConfirmDisconnect(bool autoStoreSessions) const
{
    return !autoStoreSessions ||
           ConfirmMsg(FUi, LanguageText(u"GOOGLEDRIVEFILESTORAGEWND", u"DisconnectPrompt"));
}

} // namespace Remotefilestorage
