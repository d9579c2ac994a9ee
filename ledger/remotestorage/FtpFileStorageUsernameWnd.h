/*
 * Asks for the FTP user name in a window built on TValueWnd.
 */
#pragma once

#include "ValueWnd.h"

namespace Remotefilestorage {

class TFtpFileStorageUsernameWnd : public TValueWnd
{
    Q_OBJECT
public:
    explicit TFtpFileStorageUsernameWnd(QWidget* parent = nullptr);
};

} // namespace Remotefilestorage
