#pragma once

#include "RemoteFileStorageLogic.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Remotefilestorage {

class TRemoteItem;

// Above this many messages whose header is still to be read, the user is asked first.
inline constexpr std::int64_t kLargeNewCount = 2500;

// The mailbox window's rules that need no window: what an archive sent this session cannot do
// yet, which of the selected items a delete takes, and the question before a large examination.
class EmailFileStorageLogic : public RemoteFileStorageLogic
{
public:
    // What the user asked of the selected item.
    enum class Use
    {
        Retrieve,
        Delete,
        Properties
    };

    explicit EmailFileStorageLogic(UiServices& ui);

    // A message sent this session is not on the server's list until the next listing: it is
    // neither retrieved, deleted nor shown until then (says so). True for anything else.
    bool MayUse(const TRemoteItem* item, Use use) const;
    // The files a delete takes from the selection, directories passed over; nullopt, told, when
    // one of them is no archive of this program.
    std::optional<std::vector<TRemoteItem*>>
    FilesToDelete(const std::vector<TRemoteItem*>& selected) const;
    // More new messages than kLargeNewCount are examined only after a Yes.
    bool ConfirmExamination(std::int64_t total) const;
};

} // namespace Remotefilestorage
