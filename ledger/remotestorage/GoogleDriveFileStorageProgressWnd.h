#pragma once

#include "ProgressWnd.h"

namespace Remotefilestorage {

// The progress of a transfer to or from the cloud drive; its caption is set for each one.
class TGoogleDriveFileStorageProgressWnd : public TProgressWnd
{
    Q_OBJECT
public:
    explicit TGoogleDriveFileStorageProgressWnd(QWidget* parent = nullptr);
};

} // namespace Remotefilestorage
