/*
 * Shows the value-entry window with which the user names a directory.
 */
#pragma once

#include "ValueWnd.h"

namespace Remotefilestorage {

class TFtpFileStorageDirNameWnd : public TValueWnd
{
    Q_OBJECT
public:
    explicit TFtpFileStorageDirNameWnd(QWidget* parent = nullptr);
};

} // namespace Remotefilestorage
