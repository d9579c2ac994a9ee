#include "RemoteFileStorageLogic.h"

#include "AppTexts.h"
#include "MessageBoxes.h"
#include "RemoteFileStorageClient.h"
#include "UiServices.h"

namespace Remotefilestorage {

RemoteFileStorageLogic::RemoteFileStorageLogic(UiServices& ui, const char16_t* section)
    : FUi(ui), FSection(section)
{}

QString RemoteFileStorageLogic::Text(const char16_t* key, const QStringList& args) const
{
    return LanguageText(FSection, key, args);
}

bool RemoteFileStorageLogic::ChooseAccount(TAccessAccountsLib& accounts,
                                           TAccessAccount* picked) const
{
    if (picked)
        accounts.SetActiveAccount(picked);
    if (accounts.ActiveAccount)
        return true;
    ErrorMsg(FUi, Text(u"ErrorNoAccountConnect"));
    return false;
}

bool RemoteFileStorageLogic::CanRetrieve(const TRemoteFile& item) const
{
    if (item.Kind == akDatabase || item.Kind == akSettings)
        return true;
    if (item.Damaged) {
        ErrorMsg(FUi, LanguageText(u"REMOTEFILESTORAGEERRORS", u"ErrorDamagedArchive",
                                   {item.Name, QString::number(item.StoredSize),
                                    QString::number(item.DataSize)}));
        return false;
    }
    ErrorMsg(FUi, Text(u"ErrorUnsupportedFileType"));
    return false;
}

bool RemoteFileStorageLogic::CanConfigure(bool connected) const
{
    if (!connected)
        return true;
    ErrorMsg(FUi, Text(u"ErrorConfigurationConnected"));
    return false;
}

bool RemoteFileStorageLogic::ConfirmDelete() const
{
    return ConfirmDeleteMsg(FUi, Text(u"DeleteItemPrompt"));
}

RemoteFileStorageLogic::AbortStep
RemoteFileStorageLogic::TransferAbort(bool pressed, bool uploading, bool& confirmed) const
{
    if (confirmed)
        return AbortStep::Abort;
    if (!pressed)
        return AbortStep::GoOn;
    ArrowCursor arrow(FUi);
    if (!ConfirmMsg(FUi, Text(uploading ? u"UploadAbortPrompt" : u"DownloadAbortPrompt")))
        return AbortStep::Resume;
    confirmed = true;
    return AbortStep::Abort;
}

} // namespace Remotefilestorage
