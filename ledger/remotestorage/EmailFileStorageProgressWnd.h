/*
 * Declares the mailbox window's progress window, which extends TProgressWnd by a constructor
 * alone.
 */
#pragma once

#include "ProgressWnd.h"

namespace Remotefilestorage {

class TEmailFileStorageProgressWnd : public TProgressWnd
{
    Q_OBJECT
public:
    explicit TEmailFileStorageProgressWnd(QWidget* parent = nullptr);
};

} // namespace Remotefilestorage
