/*
 * Decides whether an action on the mailbox may go ahead, using FUi for messages and questions.
 * MayUse looks at a single item, FilesToDelete at a whole selection, and ConfirmExamination at a
 * number of messages. When either of the first two refuses, the user has already been told, so a
 * caller just stops.
 */
#include "EmailFileStorageLogic.h"

#include "AppTexts.h"
#include "EmailStorageClient.h"
#include "MessageBoxes.h"
#include "UiServices.h"

namespace Remotefilestorage {

namespace {

bool SentHere(const TRemoteItem* item)
{
    // A null item, a directory and a file that is no TEmailFile all end up as null and count as
    // not sent here.
    const auto* file = item && item->IsFile() ? dynamic_cast<const TEmailFile*>(item) : nullptr;
    return file && file->CreatedHere;
}

} // namespace

EmailFileStorageLogic::EmailFileStorageLogic(UiServices& ui)
    : RemoteFileStorageLogic(ui, u"EMAILFILESTORAGEWND")
{}

bool EmailFileStorageLogic::MayUse(const TRemoteItem* item, Use use) const
{
    // This lets a null item through as well, so callers have to check the selection themselves.
    if (!SentHere(item))
        return true;
    // Written out, so that the language files' check sees each key.
    ErrorMsg(FUi, use == Use::Retrieve
                      ? LanguageText(u"EMAILFILESTORAGEWND", u"ErrorNoRetrieveAvailable")
                  : use == Use::Delete
                      ? LanguageText(u"EMAILFILESTORAGEWND", u"ErrorNoDeleteAvailable")
                      : LanguageText(u"EMAILFILESTORAGEWND", u"ErrorNoItemPropertiesAvailable"));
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
        // One unrecognized message refuses the whole delete: two archives and one such message
        // give nullopt, not the two archives. A selection of directories alone gives an empty
        // vector instead.
        if (!file->IsArchive()) {
            ErrorMsg(FUi, LanguageText(u"EMAILFILESTORAGEWND", u"ErrorUnrecognizedDelete"));
            return std::nullopt;
        }
        files.push_back(item);
    }
    return files;
}

bool EmailFileStorageLogic::ConfirmExamination(std::int64_t total) const
{
    // The limit itself passes: 2500 messages raise no question, 2501 do.
    if (total <= kLargeNewCount)
        return true;
    // The question can come up while a connection shows the wait cursor; the arrow lasts until it
    // is answered.
    ArrowCursor arrow(FUi);
    return ConfirmMsg(FUi, LanguageText(u"EMAILFILESTORAGEWND", u"LargeNewCountWarning",
                                        {QString::number(total)}));
}

} // namespace Remotefilestorage
