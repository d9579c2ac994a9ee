#include "EmailFileStorageLogic.h"

#include "EmailStorageClient.h"
#include "MessageBoxes.h"
#include "UiServices.h"

namespace Remotefilestorage {

namespace {

bool SentHere(const TRemoteItem* item)
{
    const auto* file = item && item->IsFile() ? dynamic_cast<const TEmailFile*>(item) : nullptr;
    return file && file->CreatedHere;
}

} // namespace

EmailFileStorageLogic::EmailFileStorageLogic(UiServices& ui)
    : RemoteFileStorageLogic(ui, u"EMAILFILESTORAGEWND")
{}

bool EmailFileStorageLogic::MayUse(const TRemoteItem* item, Use use) const
{
    if (!SentHere(item))
        return true;
    static constexpr const char16_t* kRefusals[] = {
        u"ErrorNoRetrieveAvailable", u"ErrorNoDeleteAvailable", u"ErrorNoItemPropertiesAvailable"};
    ErrorMsg(FUi, Text(kRefusals[int(use)]));
    return false;
}

std::optional<std::vector<TRemoteItem*>>
EmailFileStorageLogic::FilesToDelete(const std::vector<TRemoteItem*>& selected) const
{
    std::vector<TRemoteItem*> files;
    for (TRemoteItem* item : selected) {
        const auto* file = dynamic_cast<const TRemoteFile*>(item);
        if (!file)
            continue;
        if (!file->IsArchive()) {
            ErrorMsg(FUi, Text(u"ErrorUnrecognizedDelete"));
            return std::nullopt;
        }
        files.push_back(item);
    }
    return files;
}

bool EmailFileStorageLogic::ConfirmExamination(std::int64_t total) const
{
    if (total <= kLargeNewCount)
        return true;
    ArrowCursor arrow(FUi);
    return ConfirmMsg(FUi, Text(u"LargeNewCountWarning", {QString::number(total)}));
}

} // namespace Remotefilestorage
