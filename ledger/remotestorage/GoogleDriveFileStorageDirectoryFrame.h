#pragma once

#include "RemoteFileStorageDirectoryFrame.h"

namespace Remotefilestorage {

// The cloud drive's current folder as a list: name, creation date, archive size, kind and
// description; folders first, the up entry on top, starred rows with their own image.
class TGoogleDriveFileStorageDirectoryFrame : public TRemoteFileStorageDirectoryFrame
{
    Q_OBJECT
public:
    explicit TGoogleDriveFileStorageDirectoryFrame(QWidget* parent = nullptr);

    DirectoryRow FillListItem(TRemoteItem* item) const override;
    void SetupColumns() override;
    int CompareItems(TRemoteItem* a, TRemoteItem* b) const override;
};

} // namespace Remotefilestorage
