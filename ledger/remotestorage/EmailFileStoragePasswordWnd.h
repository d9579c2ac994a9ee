#pragma once

#include "ValueWnd.h"

namespace Remotefilestorage {

// Its caption is set by the mailbox window before each use (POP3 or SMTP).
class TEmailFileStoragePasswordWnd : public TValueWnd
{
    Q_OBJECT
public:
    explicit TEmailFileStoragePasswordWnd(QWidget* parent = nullptr);
};

} // namespace Remotefilestorage
