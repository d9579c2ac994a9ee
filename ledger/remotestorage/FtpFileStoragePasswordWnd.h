/*
 * Asks for the FTP password in a window built on TValueWnd.
 */
#pragma once

#include "ValueWnd.h"

namespace Remotefilestorage {

class TFtpFileStoragePasswordWnd : public TValueWnd
{
    Q_OBJECT
public:
    explicit TFtpFileStoragePasswordWnd(QWidget* parent = nullptr);
};

} // namespace Remotefilestorage
