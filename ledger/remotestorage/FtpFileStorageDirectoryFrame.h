#pragma once

#include "RemoteFileStorageDirectoryFrame.h"

#include <cstdint>

namespace Remotefilestorage {

// "???" for an unknown size, else whole kilobytes rounded half up with "K".
QString SizeText(std::uint32_t size);

class TFtpFileStorageDirectoryFrame : public TRemoteFileStorageDirectoryFrame
{
    Q_OBJECT
public:
    explicit TFtpFileStorageDirectoryFrame(QWidget* parent = nullptr);

    DirectoryRow FillListItem(TRemoteItem* item) const override;
    bool IsItemShown(TRemoteItem* item) const override;
    void SetupColumns() override;
    int CompareItems(TRemoteItem* a, TRemoteItem* b) const override;
};

} // namespace Remotefilestorage
