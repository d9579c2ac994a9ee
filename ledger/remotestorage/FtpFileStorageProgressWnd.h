/*
 * Shows the progress of FTP transfers in a window of its own.
 */
#pragma once

#include "ProgressWnd.h"

namespace Remotefilestorage {

class TFtpFileStorageProgressWnd : public TProgressWnd
{
    Q_OBJECT
public:
    explicit TFtpFileStorageProgressWnd(QWidget* parent = nullptr);
};

} // namespace Remotefilestorage
