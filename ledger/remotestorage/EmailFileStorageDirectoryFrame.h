#pragma once

#include "RemoteFileStorageDirectoryFrame.h"

namespace Remotefilestorage {

// The messages of the mailbox: archives with their product, time stamp and sizes, other
// messages by subject and date; newest first at the start.
class TEmailFileStorageDirectoryFrame : public TRemoteFileStorageDirectoryFrame
{
    Q_OBJECT
public:
    explicit TEmailFileStorageDirectoryFrame(QWidget* parent = nullptr);

    DirectoryRow FillListItem(TRemoteItem* item) const override;
    void SetupColumns() override;
    int CompareItems(TRemoteItem* a, TRemoteItem* b) const override;
};

} // namespace Remotefilestorage
