#pragma once

#include "ValueWnd.h"

namespace Remotefilestorage {

// The name of a new or renamed folder; the value comes back trimmed.
class TGoogleDriveFileStorageDirNameWnd : public TValueWnd
{
    Q_OBJECT
public:
    explicit TGoogleDriveFileStorageDirNameWnd(QWidget* parent = nullptr);
};

} // namespace Remotefilestorage
