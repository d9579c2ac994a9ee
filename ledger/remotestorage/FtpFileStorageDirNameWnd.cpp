/*
 * Reuses the value window to ask for a new directory's name, changing only its identity, title and
 * popup mode.
 */
#include "FtpFileStorageDirNameWnd.h"

using namespace Qt::StringLiterals;

namespace Remotefilestorage {

TFtpFileStorageDirNameWnd::TFtpFileStorageDirNameWnd(QWidget* parent) : TValueWnd(parent)
{
    setObjectName(u"FtpFileStorageDirNameWnd"_s);
    setWindowTitle(u"Nazwa nowego katalogu"_s);
    SetDynamicPopup(true);
}

} // namespace Remotefilestorage
