#pragma once

#include "ValueWnd.h"

namespace Remotefilestorage {

// Its caption is set by the mailbox window before each use (POP3 or SMTP).
class TEmailFileStorageUsernameWnd : public TValueWnd
{
    Q_OBJECT
public:
    explicit TEmailFileStorageUsernameWnd(QWidget* parent = nullptr);
};

} // namespace Remotefilestorage
