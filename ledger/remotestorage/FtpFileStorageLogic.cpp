/*
 * Decides from account and item data alone when the FTP window may open a default directory or
 * show properties.
 */
#include "FtpFileStorageLogic.h"

#include "AppTexts.h"
#include "FtpStorageClient.h"
#include "MessageBoxes.h"

namespace Remotefilestorage {

FtpFileStorageLogic::FtpFileStorageLogic(UiServices& ui)
    : RemoteFileStorageLogic(ui, u"FTPFILESTORAGEWND")
{}

bool FtpFileStorageLogic::HasDefaultDirectory(const TFtpAccount* account)
{
    return account && !account->DefaultDir.isEmpty();
}

bool FtpFileStorageLogic::OpensDefaultDirectory(const TFtpAccount* account)
{
    return HasDefaultDirectory(account) && account->AutoUseDefaultDir;
}

bool FtpFileStorageLogic::MayShowProperties(const TRemoteItem& item) const
{
    const auto* file = dynamic_cast<const TFtpFile*>(&item);
    const auto* directory = dynamic_cast<const TFtpDirectory*>(&item);
    // Only items with CreatedHere set are refused, with a message; an item of another class, such
    // as the up entry, passes.
    if (!(file && file->CreatedHere) && !(directory && directory->CreatedHere))
        return true;
    ErrorMsg(FUi, LanguageText(u"FTPFILESTORAGEWND", u"ErrorNoItemPropertiesAvailable"));
    return false;
}

} // namespace Remotefilestorage
